#!/usr/bin/env python3
"""Writes License.txt next to this script: the copyright lines and the whole
licence texts of the libraries the executable is built with (linked, or
compiled in from their headers) and of the font the window draws its texts
with, taken from the Debian packages' copyright files (machine-readable
format) of the build machine. Run it again when a library changes; the file
is committed."""

import os
import re
import textwrap

# (name shown, Debian package whose copyright file describes it, what it is here)
PACKAGES = [
    ("SDL2", "libsdl2-2.0-0", "the window, input and audio"),
    ("SDL2_ttf", "libsdl2-ttf-2.0-0", "the texts in the window"),
    ("FreeType", "libfreetype6", "font rendering, through SDL2_ttf"),
    ("HarfBuzz", "libharfbuzz0b", "text shaping, through SDL2_ttf"),
    ("stb", "libstb0", "PNG pictures"),
    ("JSON for Modern C++", "nlohmann-json3-dev", "the settings file and the layouts"),
    ("msgpack-c (C++)", "libmsgpack-cxx-dev", "the message tables"),
    ("Noto Sans CJK", "fonts-noto-cjk", "the font"),
]


def paragraphs(path):
    """The paragraphs of a copyright file, each a list of (field, value lines)."""
    with open(path, encoding="utf-8") as f:
        blocks = re.split(r"\n\s*\n", f.read())
    out = []
    for block in blocks:
        fields = []
        for line in block.splitlines():
            if not line.strip():
                continue
            if line[0] in " \t" and fields:
                fields[-1][1].append(line)
            elif ":" in line:
                name, value = line.split(":", 1)
                fields.append((name.strip(), [value.strip()] if value.strip() else []))
        if fields:
            out.append(fields)
    return out


def field(paragraph, name):
    for n, v in paragraph:
        if n == name:
            return v
    return None


def body(lines):
    """A field's continuation lines as text: the common indent goes, "." is an empty line."""
    text = ["" if line.strip() == "." else line.rstrip() for line in lines]
    return textwrap.dedent("\n".join(text)).strip("\n")


def licence_names(expression):
    names = re.split(r"\s+(?:and|or)\s+|,\s*", expression)
    return [n.strip() for n in names if n.strip()]


def section(title, package, use):
    paras = paragraphs(os.path.join("/usr/share/doc", package, "copyright"))
    main = next(p for p in paras if (field(p, "Files") or [""])[0] == "*")
    copyright_lines = [l.strip() for l in field(main, "Copyright") if l.strip()]
    licence = field(main, "License")
    expression = licence[0]
    texts = []
    if len(licence) > 1:  # the text right in the paragraph
        texts.append((expression, body(licence[1:])))
    else:
        for name in licence_names(expression):
            for p in paras:
                if field(p, "Files") is None and (field(p, "License") or [""])[0] == name:
                    texts.append((name, body(field(p, "License")[1:])))
                    break
            else:
                raise SystemExit("%s: no text for the licence %s" % (package, name))
    out = ["=" * 40, "%s (%s)" % (title, use), "=" * 40, ""]
    out += ["Copyright " + l for l in copyright_lines]
    out += ["", "Licence: " + expression, ""]
    for name, text in texts:
        if len(texts) > 1:
            out += ["--- " + name + " ---", ""]
        out += [text, ""]
    return "\n".join(out)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parts = ["Licences",
             "",
             "This application is built with the following software. Each is",
             "listed with its copyright lines and the whole text of its licence.",
             ""]
    parts += [section(*p) for p in PACKAGES]
    with open(os.path.join(here, "License.txt"), "w", encoding="utf-8") as f:
        f.write("\n".join(parts).rstrip("\n") + "\n")


if __name__ == "__main__":
    main()
