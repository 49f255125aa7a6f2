/*
 * Turns JSON documents into live object trees, writes trees back as documents, and clones trees.
 * Reading and cloning both work in two passes: first every object and component is created, then
 * the fields are read, so a reference may point to something that comes later in the tree. The
 * components' own Serialize does the field work in all three cases; what differs is the archive
 * context, which decides how references and assets are expressed: as paths and names in documents,
 * as indices in clones. A new root stays inactive until all fields are in, and a failure on the
 * way destroys the partial tree before the exception leaves.
 */
#include "platform/Layout.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "platform/Engine.h"

namespace platform {

namespace {

// `object` and every live object below it, depth first, parents before their
// children.
void Collect(GameObject* object, std::vector<GameObject*>& out)
{
    // The explicit stack keeps the call depth constant however deep the tree is. `object` itself
    // goes out without a check whether it is destroyed.
    std::vector<GameObject*> stack{object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        out.push_back(o);
        // Children are pushed last to first so that the first is popped first: with children A and
        // B, A and all below it come out before B. The test decrements after comparing, so an
        // unsigned index works for zero children too.
        for (std::size_t i = o->GetChildCount(); i-- > 0;)
            if (GameObject* child = o->GetChild(i); !child->IsDestroyed()) stack.push_back(child);
    }
}

// typeid on the reference gives the run-time class, not Component. The empty text stands for an
// unregistered class, and being static it can be returned by reference.
const std::string& TypeNameOf(const Component& c)
{
    static const std::string none;
    const ComponentRegistry::Entry* e = ComponentRegistry::Find(typeid(c));
    return e ? e->name : none;
}

// Accepts null because a build can fail before it has made a root. Without a current engine
// nothing is destroyed.
void DestroyNow(GameObject* object)
{
    if (!object) return;
    if (Engine* e = Engine::Current()) e->DestroyImmediate(object);
}

// ---- reading a document --------------------------------------------------

class ReadContext : public ArchiveContext {
public:
    // The document is kept by reference and has to outlive the context.
    ReadContext(const Json& document, std::string where) : m_document(document), m_where(std::move(where)) {}

    // Has to be called before the first reference is read, since paths are followed from this
    // root.
    void SetRoot(GameObject* root) { m_root = root; }

    // Only reading archives are made with this context, so the two write calls merely complete the
    // interface.
    Json WriteRef(Object*) override { return nullptr; }
    Json WriteAsset(const std::shared_ptr<Asset>&) override { return nullptr; }

    // "Panel/OK:Button" splits into the path "Panel/OK" and the type "Button"; without a colon the
    // object itself is meant, and ":Button" means the Button on the root. Only a JSON null yields
    // null; a target that can't be found is an error.
    Object* ReadRef(const Json& value) override
    {
        if (value.is_null()) return nullptr;
        if (!value.is_string()) throw SerializationError("a reference is a path text or null");
        std::string path = value.get<std::string>();
        std::string type;
        // Build refuses names that contain a colon, so the last colon can only be the one before
        // the type.
        if (auto colon = path.rfind(':'); colon != std::string::npos) {
            type = path.substr(colon + 1);
            path = path.substr(0, colon);
        }
        if (path.empty()) path = ".";
        GameObject* object = Resolve(path);
        if (type.empty()) return object;
        const ComponentRegistry::Entry* entry = ComponentRegistry::Find(type);
        if (!entry) throw SerializationError("no component kind \"" + type + "\"");
        for (std::size_t i = 0; i < object->GetComponentCount(); ++i) {
            Component* c = object->GetComponentAt(i);
            // The class has to match exactly, so a class derived from the named one doesn't count.
            // With several of the same class, the first live one is taken.
            if (!c->IsDestroyed() && std::type_index(typeid(*c)) == entry->type) return c;
        }
        throw SerializationError("the object \"" + path + "\" has no " + type);
    }

    std::shared_ptr<Asset> ReadAsset(const Json& value, const std::type_info& type) override
    {
        if (value.is_null()) return nullptr;
        if (!value.is_string()) throw SerializationError("an asset is named by a text or null");
        const std::string name = value.get<std::string>();
        // A leading '#' names an asset defined in this document; any other text is an address for
        // the loader of the wanted kind.
        if (!name.empty() && name[0] == '#') return Local(name.substr(1));
        const AssetKinds::Entry* kind = AssetKinds::Find(type);
        if (!kind || !kind->loadByAddress) throw SerializationError("assets of this kind are not loaded by address");
        std::string error;
        std::shared_ptr<Asset> asset = kind->loadByAddress(name, error);
        if (!asset) throw SerializationError("asset \"" + name + "\": " + error);
        return asset;
    }

private:
    // The one object at `path` below the root. Followed name by name through
    // every object the names so far lead to, as two siblings may share a name.
    GameObject* Resolve(const std::string& path)
    {
        if (path == ".") return m_root;
        // The index is filled once and not updated afterwards, so it relies on names and parents
        // staying as they are while fields are read.
        if (m_children.empty()) {
            std::vector<GameObject*> all;
            Collect(m_root, all);
            for (GameObject* o : all)
                if (o != m_root) m_children[{o->GetParent(), o->GetName()}].push_back(o);
        }
        // `at` holds every object that the names so far can mean. With two siblings "Row" of which
        // only the second has a child "OK", the path "Row/OK" goes from the root to both rows and
        // then to the single OK, so it is accepted.
        std::vector<GameObject*> at{m_root}, next;
        for (std::size_t start = 0; !at.empty();) {
            const std::size_t slash = path.find('/', start);
            const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            next.clear();
            for (GameObject* o : at)
                if (auto it = m_children.find({o, name}); it != m_children.end())
                    next.insert(next.end(), it->second.begin(), it->second.end());
            at.swap(next);
            // The last name has no slash after it. A path that ends in a slash gives one more,
            // empty name, which finds nothing because Build refuses empty names.
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        if (at.empty()) throw SerializationError("no object at \"" + path + "\"");
        // Ambiguity is judged only at the end of the path; several matches halfway are fine as
        // long as one object remains.
        if (at.size() > 1) throw SerializationError("the path \"" + path + "\" names several objects");
        return at.front();
    }

    // An asset is read at its first use and kept, so all references to the same name in a layout
    // share one instance.
    std::shared_ptr<Asset> Local(const std::string& name)
    {
        if (auto it = m_local.find(name); it != m_local.end()) {
            // A null entry means that the asset is still being read further up the call stack. If
            // a refers to b and b to a, the second request for a ends here instead of recursing
            // without end.
            if (!it->second) throw SerializationError("the asset \"#" + name + "\" refers to itself");
            return it->second;
        }
        // operator[] on a const Json needs an existing key, hence the contains test before it.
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
        // The archive gets a copy, as the document itself is const.
        Json copy = def;
        Archive ar(copy, true, *this, m_where + ": asset #" + name);
        kind->serialize(*asset, ar);
        // "kind" was read directly above and not through the archive, so it has to be excepted
        // from the check for unused members.
        ar.CheckAllUsed({"kind"});
        m_local[name] = asset;
        return asset;
    }

    const Json& m_document;
    std::string m_where;
    // Null until SetRoot, as the tree doesn't exist when the context is made.
    GameObject* m_root = nullptr;
    // The live children of each object by name; made at the first reference.
    std::map<std::pair<const GameObject*, std::string>, std::vector<GameObject*>> m_children;
    // By name without the '#'; a null value marks an asset whose reading has begun but not ended.
    std::map<std::string, std::shared_ptr<Asset>> m_local;
};

// `fields` points into the document, which must stay alive and unchanged until ReadFields is done.
// It is null for a RectTransform that the document didn't list.
struct PendingComponent {
    SerializedComponent* component;
    const Json* fields;
};

// Reads the objects of a document, depth first, and creates them with their
// components; the fields are read once every object exists. Places in
// messages are worked out only when there is something to say, so a deep
// tree costs no copy of its growing path per level.
class TreeBuilder {
public:
    explicit TreeBuilder(const std::string& where) : m_where(where) {}

    // Also valid after a failed Build: it gives the partial tree to destroy, or null if no object
    // was made.
    GameObject* Root() const { return m_root; }

    // "where: Root/Panel/OK" for an object of the tree; `where` alone for none.
    std::string Place(const GameObject* object) const
    {
        if (!object || !m_root) return m_where;
        if (object == m_root) return m_where + ": " + m_root->GetName();
        return m_where + ": " + m_root->GetName() + "/" + PathBelow(m_root, object);
    }

    // The first call makes the root, under a `parent` that may belong to a tree outside the
    // document; the recursive calls pass objects made here. The depth limit also bounds this
    // recursion.
    void Build(const Json& node, GameObject* parent, int depth)
    {
        // For the root, `parent` is not part of the document, so messages leave it out.
        GameObject* const inTree = m_root ? parent : nullptr;  // the parent as far as messages go
        if (depth > kMaxLayoutDepth)
            throw SerializationError(m_where + ": the object tree is deeper than " + std::to_string(kMaxLayoutDepth) +
                                     " levels");
        if (!node.is_object()) throw SerializationError(Place(inTree) + ": an object is a JSON object");
        // Refusing unknown members reports a misspelt "childs" instead of silently dropping the
        // children.
        for (auto it = node.begin(); it != node.end(); ++it)
            if (it.key() != "name" && it.key() != "active" && it.key() != "components" && it.key() != "children")
                throw SerializationError(Place(inTree) + ": unknown member \"" + it.key() + "\"");
        if (!node.contains("name") || !node["name"].is_string())
            throw SerializationError(Place(inTree) + ": an object needs a name");
        const std::string& name = node["name"].get_ref<const std::string&>();
        // '/' and ':' separate the parts of a reference and "." means the root, so an object with
        // such a name could not be referred to.
        if (name.empty() || name.find('/') != std::string::npos || name.find(':') != std::string::npos || name == ".")
            throw SerializationError(Place(inTree) + ": \"" + name + "\" is not a usable object name");
        bool active = true;
        if (node.contains("active")) {
            if (!node["active"].is_boolean())
                throw SerializationError((inTree ? Place(inTree) + "/" : m_where + ": ") + name + ": active is true or false");
            active = node["active"].get<bool>();
        }
        GameObject* object = GameObject::Create(name, parent);
        if (!m_root) {
            // Recorded before anything else can throw, so that BuildLayout can destroy the tree.
            // The root's own "active" value is checked above but applied only at the end of
            // BuildLayout.
            m_root = object;
            object->SetActive(false);  // the root wakes when everything is read
        } else {
            object->SetActive(active);
        }
        bool hasRect = false;
        if (node.contains("components")) {
            const Json& list = node["components"];
            if (!list.is_array()) throw SerializationError(Place(object) + ": components is a list");
            for (const Json& c : list) {
                if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                    throw SerializationError(Place(object) + ": a component needs a type");
                const std::string& type = c["type"].get_ref<const std::string&>();
                const ComponentRegistry::Entry* entry = ComponentRegistry::Find(type);
                if (!entry) throw SerializationError(Place(object) + ": unknown component type \"" + type + "\"");
                if (type == "RectTransform") {
                    if (hasRect) throw SerializationError(Place(object) + ": two RectTransforms");
                    hasRect = true;
                }
                // The component is created now, so references to it can be resolved, but its
                // fields wait for ReadFields.
                m_pending.push_back({entry->create(*object), &c});
            }
        }
        // An object that lists no RectTransform gets one after its listed components, provided
        // that kind is registered.
        if (!hasRect)
            if (const ComponentRegistry::Entry* rect = ComponentRegistry::Find("RectTransform"))
                m_pending.push_back({rect->create(*object), nullptr});
        if (node.contains("children")) {
            const Json& children = node["children"];
            if (!children.is_array()) throw SerializationError(Place(object) + ": children is a list");
            for (const Json& child : children) Build(child, object, depth + 1);
        }
    }

    // Reads the fields of every component made, in the order they were made.
    void ReadFields(ArchiveContext& context)
    {
        for (PendingComponent& p : m_pending) {
            // A RectTransform added by Build has no fields and keeps its defaults, but it still
            // takes part in the last loop.
            if (!p.fields) continue;
            GameObject* object = p.component->GetGameObject();
            const std::string& type = (*p.fields)["type"].get_ref<const std::string&>();
            // The archive names the object and the field; the path to the
            // object is put in front when something is refused.
            const std::string here = object->GetName() + ":" + type;
            try {
                // "type" and "enabled" belong to the layout, not to the component: they are
                // handled here and excepted from the check for unused members.
                Json fields = *p.fields;
                if (fields.contains("enabled")) {
                    if (!fields["enabled"].is_boolean()) throw SerializationError(here + ": enabled is true or false");
                    p.component->SetEnabled(fields["enabled"].get<bool>());
                }
                Archive ar(fields, true, context, here);
                p.component->Serialize(ar);
                ar.CheckAllUsed({"type", "enabled"});
            } catch (const SerializationError& e) {
                throw SerializationError(Locate(object, here, e.what()));
            } catch (const Json::exception& e) {
                throw SerializationError(Locate(object, here, here + ": " + e.what()));
            }
        }
        // A separate loop, so that each component is called only after the fields of all others
        // have been read too.
        for (PendingComponent& p : m_pending) p.component->OnAfterDeserialize();
    }

private:
    // A message about the component `here` ("OK:Image") of `object` with the
    // path to the object in front.
    std::string Locate(GameObject* object, const std::string& here, const std::string& message) const
    {
        // A message can already start with the document's place, as for an inline asset, whose
        // archive is named "menu: asset #tint" when `where` is "menu". It stays as it is.
        if (message.compare(0, m_where.size() + 1, m_where + ":") == 0) return message;  // placed already
        // A message that doesn't start with `here` gets the full place: for "OK:Image" below Panel
        // that is "menu: Root/Panel/OK:Image: " and then the message. Object names hold no colon,
        // so the first one in `here` ends the name.
        if (message.compare(0, here.size(), here) != 0) return Place(object) + ":" + here.substr(here.find(':') + 1) + ": " + message;
        // The message already starts with "OK:Image", so only the path of the parent is missing:
        // "menu: Root/Panel/" goes in front, or just "menu: " for the root.
        GameObject* parent = object == m_root ? nullptr : object->GetParent();
        return (parent ? Place(parent) + "/" : m_where + ": ") + message;
    }

    const std::string& m_where;
    GameObject* m_root = nullptr;
    std::vector<PendingComponent> m_pending;
};

// ---- writing a document --------------------------------------------------

class WriteContext : public ArchiveContext {
public:
    explicit WriteContext(GameObject* root) : m_root(root) {}

    // Gives the form that ReadContext::ReadRef accepts, such as "Panel/OK:Button", or ".:Button"
    // for a component of the root. Anything outside the written tree, or of an unregistered class,
    // becomes null.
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

    // An asset with an address is stored as that address. One without is defined inline under a
    // unique name and referred to as "#name"; if its kind can't be serialized, the reference
    // becomes null.
    Json WriteAsset(const std::shared_ptr<Asset>& asset) override
    {
        if (!asset) return nullptr;
        if (!asset->address.empty()) return asset->address;
        // Compared by pointer, so an asset used in several places is defined once and stays shared
        // after reading.
        for (auto& [name, a] : m_written)
            if (a == asset) return "#" + name;
        const Asset& held = *asset;
        const AssetKinds::Entry* kind = AssetKinds::Find(typeid(held));
        if (!kind || !kind->serialize) return nullptr;
        std::string name = asset->name.empty() ? "asset" : asset->name;
        // Different assets may carry the same name: the second "tint" becomes "tint2", the third
        // "tint3". Unnamed ones are "asset", "asset2" and so on.
        for (int n = 2; m_written.count(name); ++n) name = (asset->name.empty() ? "asset" : asset->name) + std::to_string(n);
        // Entered before serializing, because the asset can refer to further assets through this
        // same context; their names must not collide, and a reference back to this one has to find
        // it.
        m_written[name] = asset;
        Json def = Json::object();
        def["kind"] = kind->name;
        Archive ar(def, false, *this, "#" + name);
        kind->serialize(*asset, ar);
        m_assets[name] = def;
        return "#" + name;
    }
    std::shared_ptr<Asset> ReadAsset(const Json&, const std::type_info&) override { return nullptr; }

    // Complete only when the whole tree has been written, as assets are gathered whenever a
    // component refers to one.
    const Json& Assets() const { return m_assets; }

private:
    GameObject* m_root;
    std::map<std::string, std::shared_ptr<Asset>> m_written;
    Json m_assets = Json::object();
};

// Values that equal the reader's defaults are left out: "active" and "enabled" appear only when
// false, "children" only when there are some.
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
        // A component of an unregistered class is skipped, since Build would refuse its type.
        if (type.empty()) continue;
        Json fields = Json::object();
        fields["type"] = type;
        if (!c->IsEnabled()) fields["enabled"] = false;
        // Has to come before Serialize, so that the component can still bring its fields up to
        // date.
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
    // Maps each source object and component to the position of its copy in `copies`. A reference
    // within the cloned tree thus turns from the source to the copy.
    std::unordered_map<const Object*, std::size_t> sourceIndex;
    std::vector<Object*> copies;  // parallel to the source index
    // Targets outside the cloned tree; the copy refers to the same ones as the source. Each
    // written reference adds an entry, even for a repeated target.
    std::vector<Object*> externals;
    // Assets are shared between source and copy, not duplicated; the JSON only carries the
    // position in this list.
    std::vector<std::shared_ptr<Asset>> assets;

    Json WriteRef(Object* object) override
    {
        if (!object) return nullptr;
        // The nested braces make a JSON object with one member, such as {"i": 3}; "i" leads to
        // `copies` and "e" to `externals`.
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

Json ParseJson(std::string_view text, const std::string& where)
{
    // The nesting is measured before anything is built: brackets outside
    // strings (a text that is no JSON is refused by the parser anyway).
    int depth = 0;
    // Brackets within a string don't nest, so the text "[[" adds nothing to the depth.
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so that \" doesn't end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Counted before comparing: exactly kMaxJsonDepth open levels pass, one more is
            // refused.
            if (++depth > kMaxJsonDepth)
                throw SerializationError(where + ": lists and objects nested deeper than " + std::to_string(kMaxJsonDepth) +
                                         " levels");
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    try {
        return Json::parse(text);
    } catch (const Json::exception& e) {
        // Not only syntax: a number too large for its type is an error too.
        throw SerializationError(where + " is not valid JSON (" + e.what() + ")");
    }
}

// The result tells three cases apart: "." for the root itself, a path such as "Panel/OK" for an
// object below it, and an empty text for an object that isn't below it or for null.
std::string PathBelow(const GameObject* root, const GameObject* object)
{
    if (!root || !object) return {};
    if (object == root) return ".";
    std::vector<const GameObject*> chain;
    // Climbs from the object to the root, collecting OK and then Panel, so the names are joined in
    // reverse. Reaching the top without meeting `root` means that the object lies elsewhere.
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

// Follows one child per name and doesn't try a sibling of the same name when the rest of the path
// fails, unlike ReadContext::Resolve. Gives null when a name isn't found.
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

// Returns the finished root. Bad content is reported as a SerializationError that starts with
// `where`.
GameObject* BuildLayout(const Json& document, GameObject* parent, const std::string& where)
{
    if (!document.is_object()) throw SerializationError(where + ": a layout is a JSON object");
    for (auto it = document.begin(); it != document.end(); ++it)
        if (it.key() != "root" && it.key() != "assets" && it.key() != "format")
            throw SerializationError(where + ": unknown member \"" + it.key() + "\"");
    if (!document.contains("root")) throw SerializationError(where + ": a layout needs a root object");
    if (document.contains("assets") && !document["assets"].is_object())
        throw SerializationError(where + ": assets is an object of named assets");

    TreeBuilder builder(where);
    ReadContext context(document, where);
    try {
        // The order matters: the root exists only after Build, and the fields can hold references
        // that need it.
        builder.Build(document["root"], parent, 1);
        context.SetRoot(builder.Root());
        builder.ReadFields(context);
    } catch (const Json::exception& e) {
        DestroyNow(builder.Root());
        throw SerializationError(where + ": " + e.what());
    } catch (...) {
        // Covers every other exception, which passes on unchanged once the partial tree is gone.
        DestroyNow(builder.Root());
        throw;
    }
    GameObject* root = builder.Root();
    const Json& rootNode = document["root"];
    // Done last, so nothing in the tree is active with half-read fields. Build has already checked
    // that "active" is a boolean; an absent one means true.
    root->SetActive(!rootNode.contains("active") || rootNode["active"].get<bool>());
    return root;
}

// `root` must not be null. The assets can be added only after the nodes, as writing the nodes is
// what collects them.
Json WriteLayout(GameObject* root)
{
    WriteContext context(root);
    Json document = Json::object();
    document["format"] = "gb-layout 1";
    document["root"] = WriteNode(root, context, root->GetName());
    if (!context.Assets().empty()) document["assets"] = context.Assets();
    return document;
}

// Null or a destroyed original gives null. Cloning uses the serialized fields, so state that a
// component doesn't serialize is not carried over.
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
            // Collect puts parents before children, so the copy of the parent is already in the
            // map. The original's own parent is not, hence the separate case.
            GameObject* copyParent = source == original ? parent : objectCopies.at(source->GetParent());
            GameObject* copy = GameObject::Create(source->GetName(), copyParent);
            if (source == original) {
                root = copy;
                copy->SetActive(false);
            } else {
                copy->SetActive(source->GetActiveSelf());
            }
            objectCopies[source] = copy;
            // The size before push_back is the position the copy will get: an original with one
            // component takes 0, the component 1 and the first child 2.
            context.sourceIndex[source] = context.copies.size();
            context.copies.push_back(copy);
            for (std::size_t i = 0; i < source->GetComponentCount(); ++i) {
                auto* c = dynamic_cast<SerializedComponent*>(source->GetComponentAt(i));
                if (!c || c->IsDestroyed()) continue;
                const ComponentRegistry::Entry* entry = ComponentRegistry::Find(typeid(*c));
                // A component of an unregistered class isn't copied. As it gets no index either,
                // references to it count as external and still lead to the source's component.
                if (!entry) continue;
                SerializedComponent* made = entry->create(*copy);
                made->SetEnabled(c->IsEnabled());
                context.sourceIndex[c] = context.copies.size();
                context.copies.push_back(made);
                pairs.emplace_back(c, made);
            }
        }
        // Starts only when all copies exist, as a field may refer to any of them. Each component
        // is written into a temporary JSON object and read back from it at once into its copy.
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
    // The copy takes the original's own active flag, held back until now so that the tree wakes
    // complete.
    root->SetActive(original->GetActiveSelf());
    return root;
}

}  // namespace platform
