/*
 * Moves one visible point marker over a controller picture and reads the marker lists from layout
 * data. Set-up hides all markers; after that SetIcon hides the marker of the glyph held, shows
 * that of the new one and, for the drawn controllers, picks the front or top drawing. The glyph
 * held (with the side, for a split half) is the record of what is visible, so a marker switched on
 * by other means would not be hidden by the next move.
 */
#include "config/KeyConfigImage.h"

#include <string>

using Icon = SwitchButtonImage::Icon;

namespace {

Icon ReadIcon(const platform::Json& j, const std::string& where)
{
    // The code relies on Fail not returning: an unknown name would otherwise run on into the
    // integer read below.
    if (j.is_string()) {
        const std::string name = j.get<std::string>();
        if (name == "Invalid") return Icon::Invalid;
        for (int i = 0; i < SwitchButtonImage::IconCount; ++i)
            if (SwitchButtonImage::SpriteName[static_cast<std::size_t>(i)] == name) return static_cast<Icon>(i);
        platform::Archive::Fail(where, "no glyph named \"" + name + "\"");
    }
    if (!j.is_number_integer()) platform::Archive::Fail(where, "expected a glyph name or number");
    // Read as 64 bits so that a huge number meets the range test before it is narrowed to an Icon.
    const auto n = j.get<std::int64_t>();
    if (n < -1 || n >= SwitchButtonImage::IconCount) platform::Archive::Fail(where, "no glyph numbered " + std::to_string(n));
    return static_cast<Icon>(n);
}

platform::Json WriteIcon(Icon icon)
{
    const int n = static_cast<int>(icon);
    if (n >= 0 && n < SwitchButtonImage::IconCount) return std::string(SwitchButtonImage::SpriteName[static_cast<std::size_t>(n)]);
    return "Invalid";
}

void Show(const platform::Ref<platform::GameObject>& object, bool show)
{
    // A reference without an object is skipped, so a layout may leave out a marker or drawing.
    if (platform::GameObject* o = object.Get()) o->SetActive(show);
}

void HideAll(const std::vector<PointImage>& markers)
{
    for (const PointImage& p : markers) Show(p.obj, false);
}

// Shows or hides the first marker of `icon` (array order), when there is one.
void ShowFirst(const std::vector<PointImage>& markers, Icon icon, bool show)
{
    for (const PointImage& p : markers)
        if (p.iconType == icon) {
            Show(p.obj, show);
            return;
        }
}

void ShowDrawing(const platform::Ref<platform::GameObject>& front, const platform::Ref<platform::GameObject>& top,
                 Icon icon)
{
    const bool onTop = IsTopViewIcon(icon);
    Show(front, !onTop);
    Show(top, onTop);
}

}  // namespace

bool IsTopViewIcon(Icon icon) { return icon == Icon::L || icon == Icon::R || icon == Icon::ZL || icon == Icon::ZR; }

void PointImage::Serialize(platform::Archive& archive)
{
    // A missing iconType key leaves the field as it was, which is Invalid for a new marker.
    if (archive.IsReading()) {
        if (const platform::Json* j = archive.Find("iconType")) iconType = ReadIcon(*j, archive.Where() + ".iconType");
    } else {
        archive.Put("iconType", WriteIcon(iconType));
    }
    archive.Field("obj", obj);
}

// ---- what the pictures share -------------------------------------------------------

void KeyConfigImage::SetupOnce()
{
    // Set-up may be asked for twice, after reading and at wake. A second run would hide a marker
    // that m_iconType still names, and SetIcon with that glyph would then return early.
    if (m_setup) return;
    m_setup = true;
    Setup();
}

void KeyConfigImage::MoveMarker(const std::vector<PointImage>& from, const std::vector<PointImage>& to, Icon icon)
{
    // The old glyph is needed to find the marker to hide, so this comes before m_iconType changes.
    ShowFirst(from, m_iconType, false);
    m_iconType = icon;
    ShowFirst(to, icon, true);
}

// ---- the on-screen pad --------------------------------------------------------------

void KeyConfigImageVPad::Serialize(platform::Archive& archive) { archive.Field("m_pointImage", m_pointImage); }

void KeyConfigImageVPad::Setup() { HideAll(m_pointImage); }

void KeyConfigImageVPad::SetIcon(Icon icon)
{
    if (icon == m_iconType) return;
    MoveMarker(m_pointImage, m_pointImage, icon);
}

// ---- the two-handed controller ---------------------------------------------------------

void KeyConfigImageHandheld::Serialize(platform::Archive& archive)
{
    archive.Field("m_pointImage", m_pointImage);
    archive.Field("m_imageFront", m_imageFront);
    archive.Field("m_imageTop", m_imageTop);
}

void KeyConfigImageHandheld::Setup()
{
    HideAll(m_pointImage);
    Show(m_imageFront, true);
    Show(m_imageTop, false);
}

void KeyConfigImageHandheld::SetIcon(Icon icon)
{
    if (icon == m_iconType) return;
    MoveMarker(m_pointImage, m_pointImage, icon);
    ShowDrawing(m_imageFront, m_imageTop, icon);
}

// ---- one half held sideways ------------------------------------------------------------

void KeyConfigImageSingle::Serialize(platform::Archive& archive)
{
    archive.Field("m_pointImageLeft", m_pointImageLeft);
    archive.Field("m_pointImageRight", m_pointImageRight);
    archive.Field("m_imageFront", m_imageFront);
    archive.Field("m_imageTop", m_imageTop);
}

void KeyConfigImageSingle::Setup()
{
    HideAll(m_pointImageLeft);
    HideAll(m_pointImageRight);
    Show(m_imageFront, true);
    Show(m_imageTop, false);
}

void KeyConfigImageSingle::SetIcon(Icon icon, bool left)
{
    // The side counts too: the same glyph on the other half is a different marker.
    if (icon == m_iconType && left == m_left) return;
    // Chosen before m_left changes, because the marker to hide is in the old half's list. Going
    // from L on the left to L on the right hides in the left list and shows in the right one.
    const std::vector<PointImage>& from = m_left ? m_pointImageLeft : m_pointImageRight;
    m_left = left;
    MoveMarker(from, m_left ? m_pointImageLeft : m_pointImageRight, icon);
    ShowDrawing(m_imageFront, m_imageTop, icon);
}
