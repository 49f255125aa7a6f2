#include "platform/Layout.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>

#include "platform/Engine.h"

namespace platform {

namespace {

void Collect(GameObject* object, std::vector<GameObject*>& out)
{
    out.push_back(object);
    for (std::size_t i = 0; i < object->GetChildCount(); ++i) {
        GameObject* child = object->GetChild(i);
        if (!child->IsDestroyed()) Collect(child, out);
    }
}

const std::string& TypeNameOf(const Component& c)
{
    static const std::string none;
    const ComponentRegistry::Entry* e = ComponentRegistry::Find(typeid(c));
    return e ? e->name : none;
}

void DestroyNow(GameObject* object)
{
    if (!object) return;
    if (Engine* e = Engine::Current()) e->DestroyImmediate(object);
}

// ---- reading a document --------------------------------------------------

class ReadContext : public ArchiveContext {
public:
    ReadContext(const Json& document, std::string where) : m_document(document), m_where(std::move(where)) {}

    void SetRoot(GameObject* root)
    {
        m_root = root;
        std::vector<GameObject*> all;
        Collect(root, all);
        for (GameObject* o : all) {
            const std::string path = PathBelow(root, o);
            if (!m_paths.emplace(path, o).second) m_ambiguous.insert(path);
        }
    }

    Json WriteRef(Object*) override { return nullptr; }
    Json WriteAsset(const std::shared_ptr<Asset>&) override { return nullptr; }

    Object* ReadRef(const Json& value) override
    {
        if (value.is_null()) return nullptr;
        if (!value.is_string()) throw SerializationError("a reference is a path text or null");
        std::string path = value.get<std::string>();
        std::string type;
        if (auto colon = path.rfind(':'); colon != std::string::npos) {
            type = path.substr(colon + 1);
            path = path.substr(0, colon);
        }
        if (path.empty()) path = ".";
        if (m_ambiguous.count(path)) throw SerializationError("the path \"" + path + "\" names several objects");
        auto it = m_paths.find(path);
        if (it == m_paths.end()) throw SerializationError("no object at \"" + path + "\"");
        if (type.empty()) return it->second;
        const ComponentRegistry::Entry* entry = ComponentRegistry::Find(type);
        if (!entry) throw SerializationError("no component kind \"" + type + "\"");
        for (std::size_t i = 0; i < it->second->GetComponentCount(); ++i) {
            Component* c = it->second->GetComponentAt(i);
            if (!c->IsDestroyed() && std::type_index(typeid(*c)) == entry->type) return c;
        }
        throw SerializationError("the object \"" + path + "\" has no " + type);
    }

    std::shared_ptr<Asset> ReadAsset(const Json& value, const std::type_info& type) override
    {
        if (value.is_null()) return nullptr;
        if (!value.is_string()) throw SerializationError("an asset is named by a text or null");
        const std::string name = value.get<std::string>();
        if (!name.empty() && name[0] == '#') return Local(name.substr(1));
        const AssetKinds::Entry* kind = AssetKinds::Find(type);
        if (!kind || !kind->loadByAddress) throw SerializationError("assets of this kind are not loaded by address");
        std::string error;
        std::shared_ptr<Asset> asset = kind->loadByAddress(name, error);
        if (!asset) throw SerializationError("asset \"" + name + "\": " + error);
        return asset;
    }

private:
    std::shared_ptr<Asset> Local(const std::string& name)
    {
        if (auto it = m_local.find(name); it != m_local.end()) {
            if (!it->second) throw SerializationError("the asset \"#" + name + "\" refers to itself");
            return it->second;
        }
        const Json* assets = m_document.is_object() && m_document.contains("assets") ? &m_document["assets"] : nullptr;
        if (!assets || !assets->is_object() || !assets->contains(name))
            throw SerializationError("no asset \"#" + name + "\" in the layout");
        const Json& def = (*assets)[name];
        if (!def.is_object() || !def.contains("kind") || !def["kind"].is_string())
            throw SerializationError("the asset \"#" + name + "\" has no kind");
        const AssetKinds::Entry* kind = AssetKinds::Find(def["kind"].get<std::string>());
        if (!kind || !kind->create)
            throw SerializationError("the asset \"#" + name + "\" is of an unknown kind \"" + def["kind"].get<std::string>() + "\"");
        m_local[name] = nullptr;  // marks it as being read
        std::shared_ptr<Asset> asset = kind->create();
        asset->name = name;
        Json copy = def;
        Archive ar(copy, true, *this, m_where + ": asset #" + name);
        kind->serialize(*asset, ar);
        ar.CheckAllUsed({"kind"});
        m_local[name] = asset;
        return asset;
    }

    const Json& m_document;
    std::string m_where;
    GameObject* m_root = nullptr;
    std::map<std::string, GameObject*> m_paths;
    std::set<std::string> m_ambiguous;
    std::map<std::string, std::shared_ptr<Asset>> m_local;
};

struct PendingComponent {
    SerializedComponent* component;
    const Json* fields;
    std::string where;
};

void BuildNode(const Json& node, GameObject* parent, const std::string& where, std::vector<PendingComponent>& pending,
               GameObject*& created)
{
    if (!node.is_object()) throw SerializationError(where + ": an object is a JSON object");
    for (auto it = node.begin(); it != node.end(); ++it)
        if (it.key() != "name" && it.key() != "active" && it.key() != "components" && it.key() != "children")
            throw SerializationError(where + ": unknown member \"" + it.key() + "\"");
    if (!node.contains("name") || !node["name"].is_string()) throw SerializationError(where + ": an object needs a name");
    const std::string name = node["name"].get<std::string>();
    if (name.empty() || name.find('/') != std::string::npos || name.find(':') != std::string::npos || name == ".")
        throw SerializationError(where + ": \"" + name + "\" is not a usable object name");
    bool active = true;
    if (node.contains("active")) {
        if (!node["active"].is_boolean()) throw SerializationError(where + "/" + name + ": active is true or false");
        active = node["active"].get<bool>();
    }
    GameObject* object = GameObject::Create(name, parent);
    if (!created) {
        created = object;
        object->SetActive(false);  // the root wakes when everything is read
    } else {
        object->SetActive(active);
    }
    const std::string here = created == object ? where + ": " + name : where + "/" + name;
    bool hasRect = false;
    if (node.contains("components")) {
        const Json& list = node["components"];
        if (!list.is_array()) throw SerializationError(here + ": components is a list");
        for (const Json& c : list) {
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                throw SerializationError(here + ": a component needs a type");
            const std::string type = c["type"].get<std::string>();
            const ComponentRegistry::Entry* entry = ComponentRegistry::Find(type);
            if (!entry) throw SerializationError(here + ": unknown component type \"" + type + "\"");
            if (type == "RectTransform") {
                if (hasRect) throw SerializationError(here + ": two RectTransforms");
                hasRect = true;
            }
            pending.push_back({entry->create(*object), &c, here + ":" + type});
        }
    }
    if (!hasRect)
        if (const ComponentRegistry::Entry* rect = ComponentRegistry::Find("RectTransform"))
            pending.push_back({rect->create(*object), nullptr, here + ":RectTransform"});
    if (node.contains("children")) {
        const Json& children = node["children"];
        if (!children.is_array()) throw SerializationError(here + ": children is a list");
        for (const Json& child : children) BuildNode(child, object, here, pending, created);
    }
}

// ---- writing a document --------------------------------------------------

class WriteContext : public ArchiveContext {
public:
    explicit WriteContext(GameObject* root) : m_root(root) {}

    Json WriteRef(Object* object) override
    {
        if (!object) return nullptr;
        if (auto* go = dynamic_cast<GameObject*>(object)) {
            const std::string path = PathBelow(m_root, go);
            return path.empty() ? Json(nullptr) : Json(path);
        }
        if (auto* c = dynamic_cast<Component*>(object)) {
            const std::string path = PathBelow(m_root, c->GetGameObject());
            const std::string& type = TypeNameOf(*c);
            if (path.empty() || type.empty()) return nullptr;
            return path + ":" + type;
        }
        return nullptr;
    }
    Object* ReadRef(const Json&) override { return nullptr; }

    Json WriteAsset(const std::shared_ptr<Asset>& asset) override
    {
        if (!asset) return nullptr;
        if (!asset->address.empty()) return asset->address;
        for (auto& [name, a] : m_written)
            if (a == asset) return "#" + name;
        const AssetKinds::Entry* kind = AssetKinds::Find(typeid(*asset));
        if (!kind || !kind->serialize) return nullptr;
        std::string name = asset->name.empty() ? "asset" : asset->name;
        for (int n = 2; m_written.count(name); ++n) name = (asset->name.empty() ? "asset" : asset->name) + std::to_string(n);
        m_written[name] = asset;
        Json def = Json::object();
        def["kind"] = kind->name;
        Archive ar(def, false, *this, "#" + name);
        kind->serialize(*asset, ar);
        m_assets[name] = def;
        return "#" + name;
    }
    std::shared_ptr<Asset> ReadAsset(const Json&, const std::type_info&) override { return nullptr; }

    const Json& Assets() const { return m_assets; }

private:
    GameObject* m_root;
    std::map<std::string, std::shared_ptr<Asset>> m_written;
    Json m_assets = Json::object();
};

Json WriteNode(GameObject* object, WriteContext& context, const std::string& where)
{
    Json node = Json::object();
    node["name"] = object->GetName();
    if (!object->GetActiveSelf()) node["active"] = false;
    Json components = Json::array();
    for (std::size_t i = 0; i < object->GetComponentCount(); ++i) {
        auto* c = dynamic_cast<SerializedComponent*>(object->GetComponentAt(i));
        if (!c || c->IsDestroyed()) continue;
        const std::string& type = TypeNameOf(*c);
        if (type.empty()) continue;
        Json fields = Json::object();
        fields["type"] = type;
        if (!c->IsEnabled()) fields["enabled"] = false;
        c->OnBeforeSerialize();
        Archive ar(fields, false, context, where + ":" + type);
        c->Serialize(ar);
        components.push_back(std::move(fields));
    }
    node["components"] = std::move(components);
    Json children = Json::array();
    for (std::size_t i = 0; i < object->GetChildCount(); ++i) {
        GameObject* child = object->GetChild(i);
        if (!child->IsDestroyed()) children.push_back(WriteNode(child, context, where + "/" + child->GetName()));
    }
    if (!children.empty()) node["children"] = std::move(children);
    return node;
}

// ---- cloning --------------------------------------------------------------

class CloneContext : public ArchiveContext {
public:
    std::unordered_map<const Object*, std::size_t> sourceIndex;
    std::vector<Object*> copies;  // parallel to the source index
    std::vector<Object*> externals;
    std::vector<std::shared_ptr<Asset>> assets;

    Json WriteRef(Object* object) override
    {
        if (!object) return nullptr;
        if (auto it = sourceIndex.find(object); it != sourceIndex.end()) return Json{{"i", it->second}};
        externals.push_back(object);
        return Json{{"e", externals.size() - 1}};
    }
    Object* ReadRef(const Json& value) override
    {
        if (value.is_null()) return nullptr;
        if (value.contains("i")) return copies.at(value["i"].get<std::size_t>());
        return externals.at(value["e"].get<std::size_t>());
    }
    Json WriteAsset(const std::shared_ptr<Asset>& asset) override
    {
        if (!asset) return nullptr;
        assets.push_back(asset);
        return Json{{"a", assets.size() - 1}};
    }
    std::shared_ptr<Asset> ReadAsset(const Json& value, const std::type_info&) override
    {
        if (value.is_null()) return nullptr;
        return assets.at(value["a"].get<std::size_t>());
    }
};

}  // namespace

std::string PathBelow(const GameObject* root, const GameObject* object)
{
    if (!root || !object) return {};
    if (object == root) return ".";
    std::vector<const GameObject*> chain;
    for (const GameObject* o = object; o; o = o->GetParent()) {
        if (o == root) {
            std::string path;
            for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
                if (!path.empty()) path += '/';
                path += (*it)->GetName();
            }
            return path;
        }
        chain.push_back(o);
    }
    return {};
}

GameObject* FindByPath(GameObject* root, std::string_view path)
{
    if (!root) return nullptr;
    if (path.empty() || path == ".") return root;
    GameObject* o = root;
    std::size_t start = 0;
    while (o && start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string name(path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        o = o->FindChild(name);
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return o;
}

GameObject* BuildLayout(const Json& document, GameObject* parent, const std::string& where)
{
    if (!document.is_object()) throw SerializationError(where + ": a layout is a JSON object");
    for (auto it = document.begin(); it != document.end(); ++it)
        if (it.key() != "root" && it.key() != "assets" && it.key() != "format")
            throw SerializationError(where + ": unknown member \"" + it.key() + "\"");
    if (!document.contains("root")) throw SerializationError(where + ": a layout needs a root object");
    if (document.contains("assets") && !document["assets"].is_object())
        throw SerializationError(where + ": assets is an object of named assets");

    std::vector<PendingComponent> pending;
    GameObject* root = nullptr;
    ReadContext context(document, where);
    try {
        BuildNode(document["root"], parent, where, pending, root);
        context.SetRoot(root);
        for (PendingComponent& p : pending) {
            if (!p.fields) continue;
            Json fields = *p.fields;
            if (fields.contains("enabled")) {
                if (!fields["enabled"].is_boolean()) throw SerializationError(p.where + ": enabled is true or false");
                p.component->SetEnabled(fields["enabled"].get<bool>());
            }
            Archive ar(fields, true, context, p.where);
            p.component->Serialize(ar);
            ar.CheckAllUsed({"type", "enabled"});
        }
        for (PendingComponent& p : pending) p.component->OnAfterDeserialize();
    } catch (...) {
        DestroyNow(root);
        throw;
    }
    const Json& rootNode = document["root"];
    root->SetActive(!rootNode.contains("active") || rootNode["active"].get<bool>());
    return root;
}

Json WriteLayout(GameObject* root)
{
    WriteContext context(root);
    Json document = Json::object();
    document["format"] = "gb-layout 1";
    document["root"] = WriteNode(root, context, root->GetName());
    if (!context.Assets().empty()) document["assets"] = context.Assets();
    return document;
}

GameObject* Instantiate(GameObject* original, GameObject* parent)
{
    if (!original || original->IsDestroyed()) return nullptr;
    std::vector<GameObject*> sources;
    Collect(original, sources);

    CloneContext context;
    std::vector<std::pair<SerializedComponent*, SerializedComponent*>> pairs;
    std::unordered_map<const GameObject*, GameObject*> objectCopies;
    GameObject* root = nullptr;
    try {
        for (GameObject* source : sources) {
            GameObject* copyParent = source == original ? parent : objectCopies.at(source->GetParent());
            GameObject* copy = GameObject::Create(source->GetName(), copyParent);
            if (source == original) {
                root = copy;
                copy->SetActive(false);
            } else {
                copy->SetActive(source->GetActiveSelf());
            }
            objectCopies[source] = copy;
            context.sourceIndex[source] = context.copies.size();
            context.copies.push_back(copy);
            for (std::size_t i = 0; i < source->GetComponentCount(); ++i) {
                auto* c = dynamic_cast<SerializedComponent*>(source->GetComponentAt(i));
                if (!c || c->IsDestroyed()) continue;
                const ComponentRegistry::Entry* entry = ComponentRegistry::Find(typeid(*c));
                if (!entry) continue;
                SerializedComponent* made = entry->create(*copy);
                made->SetEnabled(c->IsEnabled());
                context.sourceIndex[c] = context.copies.size();
                context.copies.push_back(made);
                pairs.emplace_back(c, made);
            }
        }
        for (auto& [source, copy] : pairs) {
            Json fields = Json::object();
            source->OnBeforeSerialize();
            Archive out(fields, false, context, "clone");
            source->Serialize(out);
            Archive in(fields, true, context, "clone");
            copy->Serialize(in);
        }
        for (auto& [source, copy] : pairs) copy->OnAfterDeserialize();
    } catch (...) {
        DestroyNow(root);
        throw;
    }
    root->SetActive(original->GetActiveSelf());
    return root;
}

}  // namespace platform
