#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Renderer.h"
#include "platform/Texture.h"

// How components and assets are stored: in layout files (JSON) and when a
// scene object is cloned. Each storable class lists its fields once, in
// Serialize(Archive&); the archive either reads them (from a layout, or from
// the original while cloning) or writes them.

namespace platform {

using Json = nlohmann::json;

// A layout or asset that cannot be read; the message names where.
class SerializationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    friend bool operator==(const Vector3&, const Vector3&) = default;
};

// JSON forms of the value types: [x, y], [x, y, z], [r, g, b, a] (or
// "#rrggbb" / "#rrggbbaa"), [x, y, width, height].
void to_json(Json& j, const Vector2& v);
void from_json(const Json& j, Vector2& v);
void to_json(Json& j, const Vector3& v);
void from_json(const Json& j, Vector3& v);
void to_json(Json& j, const Color& c);
void from_json(const Json& j, Color& c);
void to_json(Json& j, const Rect& r);
void from_json(const Json& j, Rect& r);

// Names of an enumeration's members for layout files; without a
// specialisation an enumeration is stored as its number.
template <class E>
struct EnumNames {
    static constexpr bool defined = false;
};

#define GB_ENUM_NAMES(Enum, ...)                                                         \
    template <>                                                                          \
    struct platform::EnumNames<Enum> {                                                   \
        static constexpr bool defined = true;                                            \
        static constexpr std::pair<const char*, Enum> names[] = {__VA_ARGS__};           \
    }

// Resolves what fields refer to: objects of the tree being read or written,
// and assets.
class ArchiveContext {
public:
    virtual ~ArchiveContext() = default;
    virtual Json WriteRef(Object* object) = 0;
    // None for JSON null; raises SerializationError for a reference it cannot resolve.
    virtual Object* ReadRef(const Json& value) = 0;
    virtual Json WriteAsset(const std::shared_ptr<Asset>& asset) = 0;
    // None for JSON null; raises SerializationError when it cannot find it.
    virtual std::shared_ptr<Asset> ReadAsset(const Json& value, const std::type_info& type) = 0;
};

class Archive;

template <class T>
concept ArchiveRecord = requires(T& t, Archive& a) { t.Serialize(a); };
template <class T>
concept SerializationCallbacks = requires(T& t) {
    t.OnBeforeSerialize();
    t.OnAfterDeserialize();
};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using type = T;
};
template <class T>
struct IsAssetPtr : std::false_type {};
template <class T>
    requires std::is_base_of_v<Asset, T>
struct IsAssetPtr<std::shared_ptr<T>> : std::true_type {
    using type = T;
};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {
    using type = T;
};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {
    using type = T;
};

// One object's fields in JSON, read or written.
class Archive {
public:
    Archive(Json& node, bool reading, ArchiveContext& context, std::string where)
        : m_node(&node), m_reading(reading), m_context(&context), m_where(std::move(where))
    {
    }

    // While reading: raises SerializationError naming the first member of
    // the JSON object that no Field or Find asked for (a misspelt field),
    // except the names in `ignored`.
    void CheckAllUsed(std::initializer_list<std::string_view> ignored = {}) const
    {
        if (!m_reading || !m_node->is_object()) return;
        for (auto it = m_node->begin(); it != m_node->end(); ++it) {
            bool known = m_used.count(it.key()) != 0;
            for (std::string_view i : ignored)
                if (it.key() == i) known = true;
            if (!known) Fail(m_where, "unknown field \"" + it.key() + "\"");
        }
    }

    bool IsReading() const { return m_reading; }
    ArchiveContext& Context() { return *m_context; }
    const std::string& Where() const { return m_where; }
    Json& Node() { return *m_node; }

    // A field: plain values, enumerations, value types, references
    // (Ref<T>), assets (shared_ptr of an Asset type), records with their own
    // Serialize, and vectors and optionals of these. Reading leaves a field
    // that the JSON does not hold as it was.
    template <class T>
    void Field(std::string_view name, T& value)
    {
        const std::string key(name);
        if (m_reading) {
            if (!m_node->is_object()) return;
            m_used.insert(key);
            auto it = m_node->find(key);
            if (it == m_node->end()) return;
            try {
                Read(*it, value, m_where + "." + key);
            } catch (const SerializationError&) {
                throw;
            } catch (const std::exception& e) {
                Fail(m_where + "." + key, e.what());
            }
        } else {
            (*m_node)[key] = Write(value, m_where + "." + key);
        }
    }

    // The raw JSON of a field while reading (none when absent).
    const Json* Find(std::string_view name)
    {
        if (!m_node->is_object()) return nullptr;
        m_used.emplace(name);
        auto it = m_node->find(std::string(name));
        return it == m_node->end() ? nullptr : &*it;
    }
    void Put(std::string_view name, Json value) { (*m_node)[std::string(name)] = std::move(value); }

    [[noreturn]] static void Fail(const std::string& where, const std::string& what)
    {
        throw SerializationError(where + ": " + what);
    }

    template <class T>
    void Read(const Json& j, T& value, const std::string& where);
    template <class T>
    Json Write(const T& value, const std::string& where);

private:
    Json* m_node;
    bool m_reading;
    ArchiveContext* m_context;
    std::string m_where;
    std::set<std::string, std::less<>> m_used;
};

// Reads a reference: a JSON value the context resolves to an object, then
// the object itself or its first component of the wanted type.
template <class T>
T* ResolveTyped(Object* object)
{
    if (!object) return nullptr;
    if (T* t = dynamic_cast<T*>(object)) return t;
    if constexpr (std::is_base_of_v<Component, T>) {
        if (auto* go = dynamic_cast<GameObject*>(object)) return go->GetComponent<T>();
    } else if constexpr (std::is_same_v<T, GameObject>) {
        if (auto* c = dynamic_cast<Component*>(object)) return c->GetGameObject();
    }
    return nullptr;
}

template <class T>
void Archive::Read(const Json& j, T& value, const std::string& where)
{
    if constexpr (IsRef<T>::value) {
        using U = typename IsRef<T>::type;
        Object* object = m_context->ReadRef(j);
        U* typed = ResolveTyped<U>(object);
        if (object && !typed) Fail(where, "the object " + j.dump() + " has nothing of the wanted kind");
        value = Ref<U>(typed);
    } else if constexpr (IsAssetPtr<T>::value) {
        using U = typename IsAssetPtr<T>::type;
        std::shared_ptr<Asset> asset = m_context->ReadAsset(j, typeid(U));
        auto typed = std::dynamic_pointer_cast<U>(asset);
        if (asset && !typed) Fail(where, "the asset " + j.dump() + " is of another kind");
        value = typed;
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) Fail(where, "expected a list");
        T items;
        items.resize(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) Read(j[i], items[i], where + "[" + std::to_string(i) + "]");
        value = std::move(items);
    } else if constexpr (IsOptional<T>::value) {
        if (j.is_null()) {
            value.reset();
        } else {
            typename IsOptional<T>::type inner{};
            Read(j, inner, where);
            value = std::move(inner);
        }
    } else if constexpr (ArchiveRecord<T>) {
        if (!j.is_object()) Fail(where, "expected an object");
        Json copy = j;
        Archive nested(copy, true, *m_context, where);
        value.Serialize(nested);
        nested.CheckAllUsed();
        if constexpr (SerializationCallbacks<T>) value.OnAfterDeserialize();
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (EnumNames<T>::defined) {
            if (j.is_string()) {
                const std::string s = j.get<std::string>();
                for (const auto& [n, v] : EnumNames<T>::names)
                    if (s == n) {
                        value = v;
                        return;
                    }
                Fail(where, "no member named \"" + s + "\"");
            }
        }
        if (!j.is_number_integer()) Fail(where, "expected a member name or number");
        value = static_cast<T>(j.get<std::int64_t>());
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) Fail(where, "expected true or false");
        value = j.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        if (!j.is_number_integer()) Fail(where, "expected a whole number");
        const auto v = j.get<std::int64_t>();
        if (v < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
            (v > 0 && static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(std::numeric_limits<T>::max())))
            Fail(where, "number out of range");
        value = static_cast<T>(v);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) Fail(where, "expected a number");
        value = j.get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) Fail(where, "expected a text");
        value = j.get<std::string>();
    } else {
        value = j.get<T>();
    }
}

template <class T>
Json Archive::Write(const T& value, const std::string& where)
{
    if constexpr (IsRef<T>::value) {
        return m_context->WriteRef(value.Get());
    } else if constexpr (IsAssetPtr<T>::value) {
        return m_context->WriteAsset(std::static_pointer_cast<Asset>(value));
    } else if constexpr (IsVector<T>::value) {
        Json out = Json::array();
        for (std::size_t i = 0; i < value.size(); ++i) {
            if constexpr (std::is_same_v<typename IsVector<T>::type, bool>) {
                out.push_back(static_cast<bool>(value[i]));
            } else {
                out.push_back(Write(value[i], where + "[" + std::to_string(i) + "]"));
            }
        }
        return out;
    } else if constexpr (IsOptional<T>::value) {
        return value ? Write(*value, where) : Json(nullptr);
    } else if constexpr (ArchiveRecord<T>) {
        T& record = const_cast<T&>(value);
        if constexpr (SerializationCallbacks<T>) record.OnBeforeSerialize();
        Json out = Json::object();
        Archive nested(out, false, *m_context, where);
        record.Serialize(nested);
        return out;
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (EnumNames<T>::defined) {
            for (const auto& [n, v] : EnumNames<T>::names)
                if (v == value) return Json(n);
        }
        return Json(static_cast<std::int64_t>(value));
    } else {
        return Json(value);
    }
}

// A component that layouts hold and that cloning copies: it lists its
// fields in Serialize. OnAfterDeserialize runs once every component of a new
// tree has its fields, before any of them wakes.
class SerializedComponent : public Component {
public:
    virtual void Serialize(Archive& archive) { (void)archive; }
    virtual void OnBeforeSerialize() {}
    virtual void OnAfterDeserialize() {}
};

// The component types layouts may name.
class ComponentRegistry {
public:
    struct Entry {
        std::string name;
        std::type_index type;
        SerializedComponent* (*create)(GameObject& object);
    };

    template <class T>
    static void Register(const std::string& name)
    {
        static_assert(std::is_base_of_v<SerializedComponent, T>);
        Add(Entry{name, std::type_index(typeid(T)), [](GameObject& o) -> SerializedComponent* { return o.AddComponent<T>(); }});
    }
    static const Entry* Find(std::string_view name);
    static const Entry* Find(const std::type_info& type);

private:
    static void Add(Entry entry);
};

// Asset kinds that layouts may define inside themselves ("assets" section)
// and the loader may read by address.
class AssetKinds {
public:
    struct Entry {
        std::string name;
        std::type_index type;
        // A new, empty asset of the kind; its fields are then read by Read.
        std::function<std::shared_ptr<Asset>()> create;
        std::function<void(Asset&, Archive&)> serialize;
        // Loads the kind by address (from the asset loader), or none.
        std::function<std::shared_ptr<Asset>(const std::string& address, std::string& error)> loadByAddress;
    };

    template <class T>
    static void Register(const std::string& name)
    {
        Add(Entry{name, std::type_index(typeid(T)), [] { return std::shared_ptr<Asset>(std::make_shared<T>()); },
                  [](Asset& a, Archive& ar) { static_cast<T&>(a).Serialize(ar); }, nullptr});
    }
    static void Register(Entry entry) { Add(std::move(entry)); }
    static void SetLoader(const std::type_info& type,
                          std::function<std::shared_ptr<Asset>(const std::string&, std::string&)> load);
    static const Entry* Find(std::string_view name);
    static const Entry* Find(const std::type_info& type);
    static std::vector<Entry>& Entries();

private:
    static void Add(Entry entry);
};

// The platform's own component and asset kinds; called before any lookup.
void RegisterPlatformKinds();

}  // namespace platform
