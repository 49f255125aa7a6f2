/*
 * Reads the save types from MessagePack and finds, by C++ type, the formatter that moves a value
 * of that type through a std::any. Each reader checks the outer shape, then hands the elements to
 * their own converters, so a type error at any depth ends the whole read. Deserialize enters these
 * same readers through as<T>(). The lookup runs over one table, built on first use and unchanged
 * afterwards.
 */
#include "save/SaveFormatters.h"

#include <functional>

using namespace SystemSave;

namespace msgpack {
MSGPACK_API_VERSION_NAMESPACE(MSGPACK_DEFAULT_API_NS)
{
namespace adaptor {

namespace {

// The elements of an array; anything else is a type error.
const msgpack::object_array& ArrayOf(const msgpack::object& o)
{
    if (o.type != msgpack::type::ARRAY) {
        throw msgpack::type_error();
    }
    return o.via.array;
}

}  // namespace

const msgpack::object& convert<Vector2>::operator()(const msgpack::object& o, Vector2& v) const
{
    const auto& a = ArrayOf(o);
    // Clearing first keeps a reused v from retaining an old y: an array holding only 1.5 gives x =
    // 1.5 and y = 0.
    v = Vector2{};
    if (a.size > 0) {
        a.ptr[0].convert(v.x);
    }
    if (a.size > 1) {
        a.ptr[1].convert(v.y);
    }
    return o;
}

const msgpack::object& convert<VPadPos>::operator()(const msgpack::object& o, VPadPos& v) const
{
    const auto& a = ArrayOf(o);
    v = VPadPos{};
    if (a.size > 0) {
        a.ptr[0].convert(v.Position);
    }
    if (a.size > 1) {
        a.ptr[1].convert(v.Scale);
    }
    return o;
}

const msgpack::object& convert<KeyConfigData>::operator()(const msgpack::object& o, KeyConfigData& v) const
{
    const auto& a = ArrayOf(o);
    // The order must match the one the packer writes, since position alone tells the maps apart.
    // An array of two fills Dual and Single and leaves VPad empty.
    KeyMapPtr* maps[] = {&v.Dual, &v.Single, &v.VPad};
    for (std::uint32_t i = 0; i < 3; ++i) {
        maps[i]->reset();
        if (i < a.size && !a.ptr[i].is_nil()) {
            *maps[i] = std::make_shared<const KeyMap>(a.ptr[i].as<KeyMap>());
        }
    }
    return o;
}

const msgpack::object& convert<SystemSaveData>::operator()(const msgpack::object& o, SystemSaveData& v) const
{
    if (o.type != msgpack::type::MAP) {
        throw msgpack::type_error();
    }
    // Zero values and absent maps; only the keyed fields are then set.
    SystemSaveData record;
    const msgpack::object_map& m = o.via.map;
    for (std::uint32_t i = 0; i < m.size; ++i) {
        if (m.ptr[i].key.type != msgpack::type::STR) {
            throw msgpack::type_error();
        }
        const std::string_view key(m.ptr[i].key.via.str.ptr, m.ptr[i].key.via.str.size);
        const msgpack::object& value = m.ptr[i].val;
        // Every entry is compared with each field key, so entries may come in any order; a
        // repeated key is converted again over the earlier value.
        SystemSave::detail::ForEachKeyedField(record, [&](std::string_view fieldKey, auto& field) {
            if (fieldKey == key) {
                value.convert(field);
            }
        });
    }
    // Reached only once all entries have converted, so an exception leaves v as it was.
    v = std::move(record);
    return o;
}

}  // namespace adaptor
}  // MSGPACK_API_VERSION_NAMESPACE
}  // namespace msgpack

namespace {

// The any_cast needs exactly T: a formatter made for std::shared_ptr<VPadPos> rejects a bare
// VPadPos.
template <typename T>
class Formatter final : public IMessagePackFormatter {
public:
    void Serialize(msgpack::packer<msgpack::sbuffer>& writer, const std::any& value) const override
    {
        writer.pack(std::any_cast<const T&>(value));
    }
    std::any Deserialize(const msgpack::object& reader) const override { return reader.as<T>(); }
};

// A record travels as a shared pointer; nil is an empty one.
template <typename T>
using RecordFormatter = Formatter<std::shared_ptr<T>>;

struct Entry {
    int index;
    std::type_index type;
    std::function<std::unique_ptr<IMessagePackFormatter>()> make;
};

// T is the type looked up, F the formatter made. They differ for the records: VPadPos is found
// under its own typeid, but its formatter handles the shared pointer.
template <typename T, typename F = Formatter<T>>
Entry Make(int index)
{
    return Entry{index, std::type_index(typeid(T)), [] { return std::make_unique<F>(); }};
}

const std::vector<Entry>& Table()
{
    static const std::vector<Entry> table = [] {
        std::vector<Entry> t;
        t.reserve(22);
        t.push_back(Make<KeyMap>(1));
        t.push_back(Make<VPadPosMap>(2));
        t.push_back(Make<ButtonId>(3));
        t.push_back(Make<GameInputManager::Key>(4));
        t.push_back(Make<Language>(5));
        t.push_back(Make<GameVersion>(6));
        t.push_back(Make<GameTitle>(7));
        t.push_back(Make<GameSpeed>(8));
        t.push_back(Make<GameViewSize>(9));
        t.push_back(Make<VPadVisible>(10));
        t.push_back(Make<VPadPosList>(11));
        t.push_back(Make<PortraitWallpaper>(12));
        t.push_back(Make<LandscapeWallpaper>(13));
        t.push_back(Make<GBMode>(14));
        t.push_back(Make<KeyPreset>(15));
        t.push_back(Make<GameClear>(16));
        t.push_back(Make<VPadPos, RecordFormatter<VPadPos>>(19));
        t.push_back(Make<KeyConfigData, RecordFormatter<KeyConfigData>>(20));
        t.push_back(Make<SystemSaveData, RecordFormatter<SystemSaveData>>(21));
        return t;
    }();
    return table;
}

// The returned pointer stays valid because the table never changes once built.
const Entry* Find(std::type_index t)
{
    for (const Entry& e : Table()) {
        if (e.type == t) {
            return &e;
        }
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<IMessagePackFormatter> GeneratedResolverGetFormatterHelper::GetFormatter(std::type_index t)
{
    const Entry* e = Find(t);
    return e ? e->make() : nullptr;
}

int GeneratedResolverGetFormatterHelper::IndexOf(std::type_index t)
{
    const Entry* e = Find(t);
    // This is the stored number, not the position in the vector: VPadPos is the seventeenth entry
    // yet answers 19.
    return e ? e->index : -1;
}
