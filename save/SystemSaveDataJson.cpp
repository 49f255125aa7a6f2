/*
 * Turns the settings record into JSON text and back by way of a flat file record of numbers and
 * lists. A save goes through Import and then ToText; a load goes through FromText and then Export.
 * Loading overlooks a bad single member, yet throws FormatError for text that is no JSON object
 * and for a key listed twice in one map; saving throws it when a position map or the on-screen key
 * map is absent. Enumerations cross as bare numbers, and range repairs are left to
 * SystemSaveData::Validate. Member names in ToText and FromText must be kept equal by hand.
 */
#include "save/SystemSaveDataJson.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/Screen.h"

using namespace SystemSave;
using OrderedJson = nlohmann::ordered_json;
using Json = nlohmann::json;

namespace {

using FormatError = SystemSaveDataJson::FormatError;

// ---- writing ----

// A float goes out as the shortest decimal text of its 32-bit value (0.1f is
// written 0.1, not 0.10000000149011612). The reader takes numbers as doubles
// and rounds them to float; for the rare value where that double rounding of
// the short text lands on a neighbour (7.038531e-26 is one), the exact value
// of the float is written instead.
OrderedJson FloatValue(float f)
{
    // The library writes a number that is not finite as null, and null is read back as missing, so
    // such a field returns as 0.
    if (!std::isfinite(f)) {
        return static_cast<double>(f);
    }
    // A sign, nine digits, a point and an exponent such as e-38 make 15 characters, so 32 are
    // enough. to_chars adds no closing zero, hence the explicit end.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, f).ptr;
    double d = 0.0;
    std::from_chars(text, end, d);
    // This is the same step ReadFloat takes, so the check tells whether the text will come back as
    // f.
    return static_cast<float>(d) == f ? d : static_cast<double>(f);
}

// A list member: one object per entry, made by `fill`.
template <typename Entry, typename Fill>
OrderedJson ListOf(const std::vector<Entry>& list, Fill fill)
{
    // Starting as an array makes an empty list come out as []; a value left unset would be written
    // as null.
    OrderedJson out = OrderedJson::array();
    for (const Entry& e : list) {
        OrderedJson entry = OrderedJson::object();
        fill(entry, e);
        out.push_back(std::move(entry));
    }
    return out;
}

OrderedJson PositionList(const std::vector<SystemSaveDataJson::VPadPosJson>& list)
{
    return ListOf(list, [](OrderedJson& entry, const SystemSaveDataJson::VPadPosJson& e) {
        entry["m_VPadPosList"] = e.m_VPadPosList;
        OrderedJson position = OrderedJson::object();
        position["x"] = FloatValue(e.m_Position.x);
        position["y"] = FloatValue(e.m_Position.y);
        entry["m_Position"] = std::move(position);
        entry["m_Scale"] = FloatValue(e.m_Scale);
    });
}

OrderedJson KeyList(const std::vector<SystemSaveDataJson::KeyConfigDatasJson>& list)
{
    return ListOf(list, [](OrderedJson& entry, const SystemSaveDataJson::KeyConfigDatasJson& e) {
        entry["m_buttonId"] = e.m_buttonId;
        entry["m_key"] = e.m_key;
    });
}

// Serves both the keyboard and the pad button list, so pad entries carry the member names
// InputKeyboard and KeyboardCode as well.
OrderedJson ButtonList(const std::vector<SystemSaveDataJson::ButtonPosJson>& list)
{
    return ListOf(list, [](OrderedJson& entry, const SystemSaveDataJson::ButtonPosJson& e) {
        entry["InputKeyboard"] = e.InputKeyboard;
        entry["KeyboardCode"] = e.KeyboardCode;
    });
}

OrderedJson AxisList(const std::vector<SystemSaveDataJson::AxisJsonData>& list)
{
    return ListOf(list, [](OrderedJson& entry, const SystemSaveDataJson::AxisJsonData& e) {
        entry["AxisCode"] = e.AxisCode;
        entry["IsPositive"] = e.IsPositive;
        entry["AxixName"] = e.AxixName;
    });
}

// ---- reading ----
//
// Members are taken by key. A member that is missing, null, of the wrong kind
// (text for a number, a number for a list) or out of its field's width (2^40
// for a 32-bit field, 1.5 for a whole number, 1e39 for a float) is read as
// missing: the field keeps 0, false or empty, and Validate repairs what it
// covers. A list element that is not an object is skipped.

// The member `key` of an object, or none when it is missing or null.
const Json* Member(const Json& object, const char* key)
{
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) {
        return nullptr;
    }
    // The pointer leads into the parsed document and is good only while that document lives.
    return &*it;
}

// The whole number `v` when it is one between lo and hi.
std::optional<std::int64_t> IntegerValue(const Json& v, std::int64_t lo, std::int64_t hi)
{
    // Unsigned comes first because the library counts it as an integer too, and a value above
    // 2^63-1 would turn negative when fetched as signed. Only hi is tested: both callers pass a
    // negative lo, and a hi that is not negative, which the cast relies on.
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(hi)) {
            return std::nullopt;
        }
        return static_cast<std::int64_t>(u);
    }
    if (v.is_number_integer()) {
        const auto n = v.get<std::int64_t>();
        if (n < lo || n > hi) {
            return std::nullopt;
        }
        return n;
    }
    if (v.is_number_float()) {
        // A whole number written with a fraction part ("2.0") is taken. hi +
        // 1.0 is exact for a 32-bit bound and rounds to 2^63 for the 64-bit
        // one, so the cast below is always defined.
        const double d = v.get<double>();
        // 2.0 gives 2, while 1.5 fails the trunc test. With the 32-bit hi of 2147483647,
        // 2147483648.0 is refused as it is not below hi + 1. The negated range test also refuses a
        // value that is not a number.
        if (!(d >= static_cast<double>(lo) && d < static_cast<double>(hi) + 1.0) || std::trunc(d) != d) {
            return std::nullopt;
        }
        return static_cast<std::int64_t>(d);
    }
    return std::nullopt;
}

void ReadInt32(const Json& object, const char* key, std::int32_t& out)
{
    if (const Json* v = Member(object, key)) {
        if (const auto n = IntegerValue(*v, std::numeric_limits<std::int32_t>::min(),
                                        std::numeric_limits<std::int32_t>::max())) {
            out = static_cast<std::int32_t>(*n);
        }
    }
}

void ReadInt64(const Json& object, const char* key, std::int64_t& out)
{
    if (const Json* v = Member(object, key)) {
        if (const auto n = IntegerValue(*v, std::numeric_limits<std::int64_t>::min(),
                                        std::numeric_limits<std::int64_t>::max())) {
            out = *n;
        }
    }
}

void ReadFloat(const Json& object, const char* key, float& out)
{
    const Json* v = Member(object, key);
    // Asking for a double from text or a list would throw, so the kind is tested first; whole
    // numbers are accepted, 1 as 1.0.
    if (!v || !v->is_number()) {
        return;
    }
    // Anything below the midpoint between the largest float and the next
    // power of two rounds to a finite float.
    constexpr double limit = 0x1.ffffffp127;
    const double d = v->get<double>();
    // Strictly below, because the midpoint itself would round to infinity: 3.4e38 is stored,
    // 3.5e38 leaves out as it was.
    if (std::fabs(d) < limit) {
        out = static_cast<float>(d);
    }
}

// The object member `key`, or none when it is missing, null or no object.
const Json* ObjectMember(const Json& object, const char* key)
{
    const Json* v = Member(object, key);
    return v && v->is_object() ? v : nullptr;
}

// The entries of the list member `key`; a missing list, or a member that is
// no list, has none.
template <typename Entry, typename ReadEntry>
std::vector<Entry> ReadList(const Json& object, const char* key, ReadEntry readEntry)
{
    std::vector<Entry> out;
    const Json* v = Member(object, key);
    if (!v || !v->is_array()) {
        return out;
    }
    out.reserve(v->size());
    for (const Json& item : *v) {
        // Read anyway, such an element would become an entry of zeros, and two of them would make
        // Export throw for a key listed twice.
        if (item.is_object()) {
            out.push_back(readEntry(item));
        }
    }
    return out;
}

SystemSaveDataJson::VPadPosJson ReadPosition(const Json& item)
{
    SystemSaveDataJson::VPadPosJson e;
    // An element without this member counts as position 0, P1_Cross; if the list also has a real
    // P1_Cross, Export throws.
    ReadInt32(item, "m_VPadPosList", e.m_VPadPosList);
    if (const Json* position = ObjectMember(item, "m_Position")) {
        ReadFloat(*position, "x", e.m_Position.x);
        ReadFloat(*position, "y", e.m_Position.y);
    }
    ReadFloat(item, "m_Scale", e.m_Scale);
    return e;
}

SystemSaveDataJson::KeyConfigDatasJson ReadKey(const Json& item)
{
    SystemSaveDataJson::KeyConfigDatasJson e;
    // Must be read at 64 bits: the on-screen buttons start at bit 32, and ReadInt32 would take
    // them as missing.
    ReadInt64(item, "m_buttonId", e.m_buttonId);
    ReadInt32(item, "m_key", e.m_key);
    return e;
}

// ---- record <-> file record ----

std::vector<SystemSaveDataJson::VPadPosJson> PositionsOf(const std::optional<VPadPosMap>& map, const char* name)
{
    // An empty map passes and gives an empty list; only an absent one is refused, since the list
    // could not tell the two apart.
    if (!map) {
        throw FormatError(std::string("the record has no ") + name + " map");
    }
    std::vector<SystemSaveDataJson::VPadPosJson> out;
    out.reserve(map->size());
    // A std::map is walked in ascending key order, so equal maps give the same list whatever order
    // their entries were added in.
    for (const auto& [key, pos] : *map) {
        out.emplace_back(key, pos.Position, pos.Scale);
    }
    return out;
}

std::vector<SystemSaveDataJson::KeyConfigDatasJson> KeysOf(const KeyMapPtr& map)
{
    std::vector<SystemSaveDataJson::KeyConfigDatasJson> out;
    // An absent map becomes an empty list, which KeyMapOf turns into an empty map. An absent Dual
    // or Single therefore returns as present, and the loaded record does not compare equal to the
    // saved one.
    if (map) {
        out.reserve(map->size());
        for (const auto& [button, key] : *map) {
            out.emplace_back(button, key);
        }
    }
    return out;
}

VPadPosMap PositionMapOf(const std::vector<SystemSaveDataJson::VPadPosJson>& list, const char* name)
{
    VPadPosMap map;
    for (const auto& e : list) {
        // emplace leaves the first entry alone and reports false for a second with the same key.
        // Numbers outside 0..14 are stored as keys like the rest.
        if (!map.emplace(VPadPosList{e.m_VPadPosList}, VPadPos(e.m_Position, e.m_Scale)).second) {
            throw FormatError(std::string("\"") + name + "\" lists position " + std::to_string(e.m_VPadPosList) +
                              " twice");
        }
    }
    return map;
}

KeyMapPtr KeyMapOf(const std::vector<SystemSaveDataJson::KeyConfigDatasJson>& list, const char* name)
{
    // Filled while still changeable, then handed out as a pointer to const; an empty list gives an
    // empty map, not a null pointer.
    auto map = std::make_shared<KeyMap>();
    for (const auto& e : list) {
        if (!map->emplace(ButtonId{e.m_buttonId}, GameInputManager::Key{e.m_key}).second) {
            throw FormatError(std::string("\"") + name + "\" lists button " + std::to_string(e.m_buttonId) +
                              " twice");
        }
    }
    return map;
}

// For the 32-bit enumerations only. ButtonId would lose its upper half, turning VPadA (1 << 32)
// into 0.
template <typename E>
std::int32_t Num(E e)
{
    return static_cast<std::int32_t>(e);
}

}  // namespace

void SystemSaveDataJson::Import(const SystemSaveData& data)
{
    m_SaveDataVersion = data.SaveDataVersion;
    m_Language = Num(data.Language);
    m_GameVersion = Num(data.GameVersion);
    m_GameTitle = Num(data.GameTitle);
    m_GameSpeed = Num(data.GameSpeed);
    m_GameViewSize = Num(data.GameViewSize);
    m_VPadVisible = Num(data.VPadVisible);
    m_VPadPos = PositionsOf(data.VPadPos, "VPadPos");
    m_VPadPosA = PositionsOf(data.VPadPosA, "VPadPosA");
    m_VPadPosB = PositionsOf(data.VPadPosB, "VPadPosB");
    m_PortraitWallpaper = Num(data.PortraitWallpaper);
    m_LandscapeWallpaper = Num(data.LandscapeWallpaper);
    m_GBMode = Num(data.GBMode);
    m_KeyPresetDual = Num(data.KeyPresetDual);
    m_KeyPresetSingle = Num(data.KeyPresetSingle);
    m_KeyPresetVPad = Num(data.KeyPresetVPad);
    if (!data.KeyConfig || !data.KeyConfig->VPad) {
        throw FormatError("the record has no KeyConfig.VPad map");
    }
    m_KeyConfig.m_Dual = KeysOf(data.KeyConfig->Dual);
    m_KeyConfig.m_Single = KeysOf(data.KeyConfig->Single);
    m_KeyConfig.m_VPad = KeysOf(data.KeyConfig->VPad);
    m_Qrn1GameClear = Num(data.Qrn1GameClear);
    m_Qrn2GameClear = Num(data.Qrn2GameClear);
    m_Qrn3GameClear = Num(data.Qrn3GameClear);
    m_Wtb1GameClear = Num(data.Wtb1GameClear);
    m_Wtb2GameClear = Num(data.Wtb2GameClear);
    m_Wtb3GameClear = Num(data.Wtb3GameClear);
    m_VolumeBGM = data.VolumeBGM;
    m_VolumeSE = data.VolumeSE;
    m_ScreenType = data.ScreenType;
    m_ScreenWidth = data.ScreenWidth;
    m_ScreenHeight = data.ScreenHeight;
    m_KeyboardDataList.clear();
    m_PadButtonList.clear();
    m_PadStickList.clear();
}

void SystemSaveDataJson::Export(SystemSaveData& data) const
{
    data.SaveDataVersion = m_SaveDataVersion;
    // Each enumeration has a fixed underlying type, so it can hold a number beyond its members;
    // such a number goes into the record as it is.
    data.Language = Language{m_Language};
    data.GameVersion = GameVersion{m_GameVersion};
    data.GameTitle = GameTitle{m_GameTitle};
    data.GameSpeed = GameSpeed{m_GameSpeed};
    data.GameViewSize = GameViewSize{m_GameViewSize};
    data.VPadVisible = VPadVisible{m_VPadVisible};
    // When a doubled key throws here, data already has the fields above, so it is a mixture of old
    // and new.
    data.VPadPos = PositionMapOf(m_VPadPos, "m_VPadPos");
    data.VPadPosA = PositionMapOf(m_VPadPosA, "m_VPadPosA");
    data.VPadPosB = PositionMapOf(m_VPadPosB, "m_VPadPosB");
    data.PortraitWallpaper = PortraitWallpaper{m_PortraitWallpaper};
    data.LandscapeWallpaper = LandscapeWallpaper{m_LandscapeWallpaper};
    data.GBMode = GBMode{m_GBMode};
    data.KeyPresetDual = KeyPreset{m_KeyPresetDual};
    data.KeyPresetSingle = KeyPreset{m_KeyPresetSingle};
    data.KeyPresetVPad = KeyPreset{m_KeyPresetVPad};
    // The new configuration is stored only once its three maps are built, so a throw leaves the
    // previous KeyConfig in place.
    auto config = std::make_shared<KeyConfigData>();
    config->Dual = KeyMapOf(m_KeyConfig.m_Dual, "m_Dual");
    config->Single = KeyMapOf(m_KeyConfig.m_Single, "m_Single");
    config->VPad = KeyMapOf(m_KeyConfig.m_VPad, "m_VPad");
    data.KeyConfig = std::move(config);
    data.Qrn1GameClear = GameClear{m_Qrn1GameClear};
    data.Qrn2GameClear = GameClear{m_Qrn2GameClear};
    data.Qrn3GameClear = GameClear{m_Qrn3GameClear};
    data.Wtb1GameClear = GameClear{m_Wtb1GameClear};
    data.Wtb2GameClear = GameClear{m_Wtb2GameClear};
    data.Wtb3GameClear = GameClear{m_Wtb3GameClear};
    data.VolumeBGM = m_VolumeBGM;
    data.VolumeSE = m_VolumeSE;
    // The window's present mode wins over the file: with 3 in the file and a mode number of 1, the
    // record gets 1. m_ScreenType is written and read but does not reach the record.
    data.ScreenType = static_cast<std::int32_t>(platform::Screen::GetFullScreenMode());
    data.ScreenWidth = m_ScreenWidth;
    data.ScreenHeight = m_ScreenHeight;
    data.KeyboardDataList.reset();
    data.PadButtonDataList.reset();
    data.PadAxisDataList.reset();
}

std::string SystemSaveDataJson::ToText() const
{
    // This object keeps its members in the order they are added, so the order of these lines is
    // the order in the file.
    OrderedJson j = OrderedJson::object();
    j["m_SaveDataVersion"] = m_SaveDataVersion;
    j["m_Language"] = m_Language;
    j["m_GameVersion"] = m_GameVersion;
    j["m_GameTitle"] = m_GameTitle;
    j["m_GameSpeed"] = m_GameSpeed;
    j["m_GameViewSize"] = m_GameViewSize;
    j["m_VPadVisible"] = m_VPadVisible;
    j["m_VPadPos"] = PositionList(m_VPadPos);
    j["m_VPadPosA"] = PositionList(m_VPadPosA);
    j["m_VPadPosB"] = PositionList(m_VPadPosB);
    j["m_PortraitWallpaper"] = m_PortraitWallpaper;
    j["m_LandscapeWallpaper"] = m_LandscapeWallpaper;
    j["m_GBMode"] = m_GBMode;
    j["m_KeyPresetDual"] = m_KeyPresetDual;
    j["m_KeyPresetSingle"] = m_KeyPresetSingle;
    j["m_KeyPresetVPad"] = m_KeyPresetVPad;
    OrderedJson config = OrderedJson::object();
    config["m_Dual"] = KeyList(m_KeyConfig.m_Dual);
    config["m_Single"] = KeyList(m_KeyConfig.m_Single);
    config["m_VPad"] = KeyList(m_KeyConfig.m_VPad);
    j["m_KeyConfig"] = std::move(config);
    j["m_Qrn1GameClear"] = m_Qrn1GameClear;
    j["m_Qrn2GameClear"] = m_Qrn2GameClear;
    j["m_Qrn3GameClear"] = m_Qrn3GameClear;
    j["m_Wtb1GameClear"] = m_Wtb1GameClear;
    j["m_Wtb2GameClear"] = m_Wtb2GameClear;
    j["m_Wtb3GameClear"] = m_Wtb3GameClear;
    j["m_VolumeBGM"] = FloatValue(m_VolumeBGM);
    j["m_VolumeSE"] = FloatValue(m_VolumeSE);
    j["m_ScreenType"] = m_ScreenType;
    j["m_ScreenWidth"] = FloatValue(m_ScreenWidth);
    j["m_ScreenHeight"] = FloatValue(m_ScreenHeight);
    j["m_KeyboardDataList"] = ButtonList(m_KeyboardDataList);
    j["m_PadButtonList"] = ButtonList(m_PadButtonList);
    j["m_PadStickList"] = AxisList(m_PadStickList);
    return j.dump();
}

SystemSaveDataJson SystemSaveDataJson::FromText(std::string_view text)
{
    Json j;
    try {
        // The library's own exceptions are turned into FormatError, so a caller has one type to
        // catch for bad text.
        j = Json::parse(text);
    } catch (const Json::exception& e) {
        throw FormatError(e.what());
    }
    // [] or 5 parses well but is refused here. {} passes: its fields are 0 and its lists empty, so
    // after Export the version of 0 makes Validate run its oldest migration.
    if (!j.is_object()) {
        throw FormatError("the text is not a JSON object");
    }
    SystemSaveDataJson r;
    ReadInt32(j, "m_SaveDataVersion", r.m_SaveDataVersion);
    ReadInt32(j, "m_Language", r.m_Language);
    ReadInt32(j, "m_GameVersion", r.m_GameVersion);
    ReadInt32(j, "m_GameTitle", r.m_GameTitle);
    ReadInt32(j, "m_GameSpeed", r.m_GameSpeed);
    ReadInt32(j, "m_GameViewSize", r.m_GameViewSize);
    ReadInt32(j, "m_VPadVisible", r.m_VPadVisible);
    r.m_VPadPos = ReadList<VPadPosJson>(j, "m_VPadPos", ReadPosition);
    r.m_VPadPosA = ReadList<VPadPosJson>(j, "m_VPadPosA", ReadPosition);
    r.m_VPadPosB = ReadList<VPadPosJson>(j, "m_VPadPosB", ReadPosition);
    ReadInt32(j, "m_PortraitWallpaper", r.m_PortraitWallpaper);
    ReadInt32(j, "m_LandscapeWallpaper", r.m_LandscapeWallpaper);
    ReadInt32(j, "m_GBMode", r.m_GBMode);
    ReadInt32(j, "m_KeyPresetDual", r.m_KeyPresetDual);
    ReadInt32(j, "m_KeyPresetSingle", r.m_KeyPresetSingle);
    ReadInt32(j, "m_KeyPresetVPad", r.m_KeyPresetVPad);
    // Without this member the three lists stay empty and Export builds three empty key maps.
    if (const Json* config = ObjectMember(j, "m_KeyConfig")) {
        r.m_KeyConfig.m_Dual = ReadList<KeyConfigDatasJson>(*config, "m_Dual", ReadKey);
        r.m_KeyConfig.m_Single = ReadList<KeyConfigDatasJson>(*config, "m_Single", ReadKey);
        r.m_KeyConfig.m_VPad = ReadList<KeyConfigDatasJson>(*config, "m_VPad", ReadKey);
    }
    ReadInt32(j, "m_Qrn1GameClear", r.m_Qrn1GameClear);
    ReadInt32(j, "m_Qrn2GameClear", r.m_Qrn2GameClear);
    ReadInt32(j, "m_Qrn3GameClear", r.m_Qrn3GameClear);
    ReadInt32(j, "m_Wtb1GameClear", r.m_Wtb1GameClear);
    ReadInt32(j, "m_Wtb2GameClear", r.m_Wtb2GameClear);
    ReadInt32(j, "m_Wtb3GameClear", r.m_Wtb3GameClear);
    // A volume of 1.5 is taken as it stands; Validate brings it down to 1.
    ReadFloat(j, "m_VolumeBGM", r.m_VolumeBGM);
    ReadFloat(j, "m_VolumeSE", r.m_VolumeSE);
    ReadInt32(j, "m_ScreenType", r.m_ScreenType);
    ReadFloat(j, "m_ScreenWidth", r.m_ScreenWidth);
    ReadFloat(j, "m_ScreenHeight", r.m_ScreenHeight);
    // The three desktop lists are never read back.
    return r;
}
