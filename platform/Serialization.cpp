/*
 * Converts vectors, colours and rectangles to and from JSON arrays, and holds the two process-wide
 * lists of component kinds and asset kinds. Lookups first make sure the platform's own kinds are
 * registered, while adding an entry or a loader does not trigger that. Find returns a pointer into
 * a growing vector, so it should not be kept across a later addition.
 */
#include "platform/Serialization.h"

#include <cstdio>
#include <mutex>

namespace platform {

void to_json(Json& j, const Vector2& v) { j = Json::array({v.x, v.y}); }
void to_json(Json& j, const Vector3& v) { j = Json::array({v.x, v.y, v.z}); }
void to_json(Json& j, const Color& c) { j = Json::array({c.r, c.g, c.b, c.a}); }
void to_json(Json& j, const Rect& r) { j = Json::array({r.x, r.y, r.width, r.height}); }

namespace {
// Demands exactly `count` numbers, integers included. A bad element throws after earlier ones were
// written to `out`, so callers read into a local array and their target stays untouched on
// failure.
void Numbers(const Json& j, std::size_t count, float* out, const char* what)
{
    if (!j.is_array() || j.size() != count) throw SerializationError(std::string("expected ") + what);
    for (std::size_t i = 0; i < count; ++i) {
        if (!j[i].is_number()) throw SerializationError(std::string("expected ") + what);
        out[i] = j[i].get<float>();
    }
}

int Hex(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

void from_json(const Json& j, Vector2& v)
{
    float f[2];
    Numbers(j, 2, f, "[x, y]");
    v = {f[0], f[1]};
}

void from_json(const Json& j, Vector3& v)
{
    float f[3];
    Numbers(j, 3, f, "[x, y, z]");
    v = {f[0], f[1], f[2]};
}

void from_json(const Json& j, Color& c)
{
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        // Seven or nine characters mean three or four whole digit pairs, which keeps s[i + 1] and
        // parts[k] in range. "#ff8000" gives 1, 128/255 (about 0.502) and 0, with alpha left at 1.
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            float parts[4] = {0, 0, 0, 1};
            bool ok = true;
            for (std::size_t i = 1, k = 0; i < s.size(); i += 2, ++k) {
                const int hi = Hex(s[i]), lo = Hex(s[i + 1]);
                // A bad digit leaves a meaningless part behind, but `ok` keeps it from reaching
                // the colour.
                if (hi < 0 || lo < 0) ok = false;
                parts[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
            }
            if (ok) {
                c = {parts[0], parts[1], parts[2], parts[3]};
                return;
            }
        }
        throw SerializationError("expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
    }
    // The array form needs all four numbers, alpha included, and takes them without clamping.
    float f[4];
    Numbers(j, 4, f, "[r, g, b, a]");
    c = {f[0], f[1], f[2], f[3]};
}

void from_json(const Json& j, Rect& r)
{
    float f[4];
    Numbers(j, 4, f, "[x, y, width, height]");
    r = {f[0], f[1], f[2], f[3]};
}

// ---- registries ------------------------------------------------------------

namespace {
// A static inside a function is built on first use, so Add also works when called during the
// static initialisation of another source file.
std::vector<ComponentRegistry::Entry>& Components()
{
    static std::vector<ComponentRegistry::Entry> entries;
    return entries;
}
std::vector<AssetKinds::Entry>& Kinds()
{
    static std::vector<AssetKinds::Entry> entries;
    return entries;
}
void EnsureRegistered()
{
    static std::once_flag once;
    // RegisterPlatformKinds must not call Find or Entries, which would enter this same call_once
    // before it has finished.
    std::call_once(once, [] { RegisterPlatformKinds(); });
}
}  // namespace

void ComponentRegistry::Add(Entry entry)
{
    // The name is the key: a repeated one replaces the entry in place, so the list holds no two
    // entries of one name.
    for (auto& e : Components())
        if (e.name == entry.name) {
            e = std::move(entry);
            return;
        }
    Components().push_back(std::move(entry));
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name)
{
    EnsureRegistered();
    for (const auto& e : Components())
        if (e.name == name) return &e;
    return nullptr;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(const std::type_info& type)
{
    EnsureRegistered();
    // Matches the exact type, so a derived class does not find its base's entry. If several names
    // share a type, the earliest in the list wins.
    for (const auto& e : Components())
        if (e.type == std::type_index(type)) return &e;
    return nullptr;
}

void AssetKinds::Add(Entry entry)
{
    for (auto& e : Kinds())
        if (e.type == entry.type) {
            // The assignment below overwrites the whole entry, so the old loader is taken out
            // first and put back unless the new entry brings its own. This lets SetLoader run
            // before or after Add.
            auto loader = std::move(e.loadByAddress);
            e = std::move(entry);
            if (!e.loadByAddress) e.loadByAddress = std::move(loader);
            return;
        }
    Kinds().push_back(std::move(entry));
}

void AssetKinds::SetLoader(const std::type_info& type,
                           std::function<std::shared_ptr<Asset>(const std::string&, std::string&)> load)
{
    for (auto& e : Kinds())
        if (e.type == std::type_index(type)) {
            e.loadByAddress = std::move(load);
            return;
        }
    // The type has no entry yet: one with just the loader holds its place until Add supplies the
    // rest.
    Kinds().push_back(Entry{"", std::type_index(type), nullptr, nullptr, std::move(load)});
}

const AssetKinds::Entry* AssetKinds::Find(std::string_view name)
{
    EnsureRegistered();
    // Entries without a name can be found by type but not by name.
    for (const auto& e : Kinds())
        if (!e.name.empty() && e.name == name) return &e;
    return nullptr;
}

const AssetKinds::Entry* AssetKinds::Find(const std::type_info& type)
{
    EnsureRegistered();
    for (const auto& e : Kinds())
        if (e.type == std::type_index(type)) return &e;
    return nullptr;
}

// Hands out the registry's own list, so changes made through it show in later lookups.
std::vector<AssetKinds::Entry>& AssetKinds::Entries()
{
    EnsureRegistered();
    return Kinds();
}

}  // namespace platform
