#pragma once

#include <any>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include <msgpack.hpp>

#include "save/SystemSaveData.h"

// The MessagePack form of the save types. Nothing saves the settings record
// this way (its file is JSON); the form is complete so that the record, its
// key configuration and its pad positions can travel as MessagePack:
// - the enumerations and GameInputManager::Key as integers (shortest
//   encoding), ButtonId as a 64-bit integer; readers take any integer encoding
//   that fits and do no range checks;
// - floats always as 32-bit floats;
// - Vector2 as an array of two floats (x, y);
// - VPadPos as an array of two: Position, Scale (32-bit float);
// - KeyConfigData as an array of three maps (Dual, Single, VPad; nil for an
//   absent map);
// - SystemSaveData as a map of 25 entries keyed by field name (see
//   SaveFormatters.cpp); ScreenType, the screen size and the desktop lists have
//   no key;
// - an absent record (an empty std::shared_ptr, an empty std::optional map) as
//   nil.
// Readers of arrays take their elements in order, skip extra ones and leave
// missing ones zero or absent; the record reader skips unknown keys.

namespace SystemSave::detail {

template <typename T>
inline constexpr bool IsSaveEnum = false;

template <> inline constexpr bool IsSaveEnum<Language> = true;
template <> inline constexpr bool IsSaveEnum<GameVersion> = true;
template <> inline constexpr bool IsSaveEnum<GameTitle> = true;
template <> inline constexpr bool IsSaveEnum<GameSpeed> = true;
template <> inline constexpr bool IsSaveEnum<GameViewSize> = true;
template <> inline constexpr bool IsSaveEnum<VPadVisible> = true;
template <> inline constexpr bool IsSaveEnum<VPadPosList> = true;
template <> inline constexpr bool IsSaveEnum<PortraitWallpaper> = true;
template <> inline constexpr bool IsSaveEnum<LandscapeWallpaper> = true;
template <> inline constexpr bool IsSaveEnum<GBMode> = true;
template <> inline constexpr bool IsSaveEnum<KeyPreset> = true;
template <> inline constexpr bool IsSaveEnum<GameClear> = true;
template <> inline constexpr bool IsSaveEnum<ButtonId> = true;
template <> inline constexpr bool IsSaveEnum<GameInputManager::Key> = true;

// Writes a float always as a 32-bit float. The packer's own float writer
// turns whole numbers into integers (1.0f becomes 0x01, -0.0f loses its
// sign), so the five bytes go through its raw body writer.
template <typename Stream>
msgpack::packer<Stream>& PackFloat32(msgpack::packer<Stream>& o, float f)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    const char bytes[5] = {static_cast<char>(0xca), static_cast<char>(bits >> 24), static_cast<char>(bits >> 16),
                           static_cast<char>(bits >> 8), static_cast<char>(bits)};
    return o.pack_bin_body(bytes, sizeof bytes);
}

}  // namespace SystemSave::detail

namespace msgpack {
MSGPACK_API_VERSION_NAMESPACE(MSGPACK_DEFAULT_API_NS)
{
namespace adaptor {

template <typename E>
struct convert<E, std::enable_if_t<SystemSave::detail::IsSaveEnum<E>>> {
    const msgpack::object& operator()(const msgpack::object& o, E& v) const
    {
        v = static_cast<E>(o.as<std::underlying_type_t<E>>());
        return o;
    }
};

template <typename E>
struct pack<E, std::enable_if_t<SystemSave::detail::IsSaveEnum<E>>> {
    template <typename Stream>
    msgpack::packer<Stream>& operator()(msgpack::packer<Stream>& o, const E& v) const
    {
        return o.pack(static_cast<std::underlying_type_t<E>>(v));
    }
};

template <>
struct convert<SystemSave::Vector2> {
    const msgpack::object& operator()(const msgpack::object& o, SystemSave::Vector2& v) const;
};

template <>
struct pack<SystemSave::Vector2> {
    template <typename Stream>
    msgpack::packer<Stream>& operator()(msgpack::packer<Stream>& o, const SystemSave::Vector2& v) const
    {
        o.pack_array(2);
        SystemSave::detail::PackFloat32(o, v.x);
        return SystemSave::detail::PackFloat32(o, v.y);
    }
};

template <>
struct convert<SystemSave::VPadPos> {
    const msgpack::object& operator()(const msgpack::object& o, SystemSave::VPadPos& v) const;
};

template <>
struct pack<SystemSave::VPadPos> {
    template <typename Stream>
    msgpack::packer<Stream>& operator()(msgpack::packer<Stream>& o, const SystemSave::VPadPos& v) const
    {
        o.pack_array(2);
        o.pack(v.Position);
        return SystemSave::detail::PackFloat32(o, v.Scale);
    }
};

template <>
struct convert<SystemSave::KeyConfigData> {
    const msgpack::object& operator()(const msgpack::object& o, SystemSave::KeyConfigData& v) const;
};

template <>
struct pack<SystemSave::KeyConfigData> {
    template <typename Stream>
    msgpack::packer<Stream>& operator()(msgpack::packer<Stream>& o, const SystemSave::KeyConfigData& v) const
    {
        o.pack_array(3);
        for (const SystemSave::KeyMapPtr* map : {&v.Dual, &v.Single, &v.VPad}) {
            if (*map) {
                o.pack(**map);
            } else {
                o.pack_nil();
            }
        }
        return o;
    }
};

template <>
struct convert<SystemSaveData> {
    const msgpack::object& operator()(const msgpack::object& o, SystemSaveData& v) const;
};

template <>
struct pack<SystemSaveData> {
    template <typename Stream>
    msgpack::packer<Stream>& operator()(msgpack::packer<Stream>& o, const SystemSaveData& v) const;
};

}  // namespace adaptor
}  // MSGPACK_API_VERSION_NAMESPACE
}  // namespace msgpack

// The writing order of the record's keys and the writer itself.
namespace SystemSave::detail {

inline constexpr std::string_view kRecordKeys[] = {
    "SaveDataVersion", "Language",          "GameVersion",        "GameTitle",     "GameSpeed",
    "GameViewSize",    "VPadVisible",       "VPadPos",            "VPadPosA",      "VPadPosB",
    "PortraitWallpaper", "LandscapeWallpaper", "GBMode",          "KeyPresetDual", "KeyPresetSingle",
    "KeyPresetVPad",   "KeyConfig",         "Qrn1GameClear",      "Qrn2GameClear", "Qrn3GameClear",
    "Wtb1GameClear",   "Wtb2GameClear",     "Wtb3GameClear",      "VolumeBGM",     "VolumeSE",
};

// Calls `visit(key, field)` for the 25 keyed fields of a record, in writing
// order; `Record` is SystemSaveData or const SystemSaveData.
template <typename Record, typename Visit>
void ForEachKeyedField(Record& r, Visit&& visit)
{
    const auto* k = kRecordKeys;
    visit(k[0], r.SaveDataVersion);
    visit(k[1], r.Language);
    visit(k[2], r.GameVersion);
    visit(k[3], r.GameTitle);
    visit(k[4], r.GameSpeed);
    visit(k[5], r.GameViewSize);
    visit(k[6], r.VPadVisible);
    visit(k[7], r.VPadPos);
    visit(k[8], r.VPadPosA);
    visit(k[9], r.VPadPosB);
    visit(k[10], r.PortraitWallpaper);
    visit(k[11], r.LandscapeWallpaper);
    visit(k[12], r.GBMode);
    visit(k[13], r.KeyPresetDual);
    visit(k[14], r.KeyPresetSingle);
    visit(k[15], r.KeyPresetVPad);
    visit(k[16], r.KeyConfig);
    visit(k[17], r.Qrn1GameClear);
    visit(k[18], r.Qrn2GameClear);
    visit(k[19], r.Qrn3GameClear);
    visit(k[20], r.Wtb1GameClear);
    visit(k[21], r.Wtb2GameClear);
    visit(k[22], r.Wtb3GameClear);
    visit(k[23], r.VolumeBGM);
    visit(k[24], r.VolumeSE);
}

}  // namespace SystemSave::detail

template <typename Stream>
msgpack::packer<Stream>& msgpack::adaptor::pack<SystemSaveData>::operator()(msgpack::packer<Stream>& o,
                                                                          const SystemSaveData& v) const
{
    o.pack_map(static_cast<std::uint32_t>(std::size(SystemSave::detail::kRecordKeys)));
    SystemSave::detail::ForEachKeyedField(v, [&o](std::string_view key, const auto& field) {
        o.pack(key);
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, float>) {
            SystemSave::detail::PackFloat32(o, field);
        } else {
            o.pack(field);
        }
    });
    return o;
}

// One formatter of the lookup: writes and reads values of one type, handed
// over in a std::any. The value is the type itself, except for the three
// records (VPadPos, KeyConfigData, SystemSaveData), which travel as a
// std::shared_ptr that is empty for nil.
class IMessagePackFormatter {
public:
    virtual ~IMessagePackFormatter() = default;
    // Raises std::bad_any_cast when `value` holds another type.
    virtual void Serialize(msgpack::packer<msgpack::sbuffer>& writer, const std::any& value) const = 0;
    // Raises msgpack::type_error when the data does not fit the type.
    virtual std::any Deserialize(const msgpack::object& reader) const = 0;
};

// The table that tells which formatter serves which save type, by index.
// Indices 0, 17 and 18 stand for the message table records (the message
// array, one message, the message list). Those types belong to the
// application frame, a layer above this one, whose message table reader
// (frame/MessageTable.h) reads them itself; here the three indices stay
// unused and the look-up answers none for them.
class GeneratedResolverGetFormatterHelper {
public:
    // A new formatter for the type, or none when the table does not hold it
    // (the next resolver in the chain is then asked).
    static std::unique_ptr<IMessagePackFormatter> GetFormatter(std::type_index t);
    // The type's index in the table, or -1.
    static int IndexOf(std::type_index t);
};
