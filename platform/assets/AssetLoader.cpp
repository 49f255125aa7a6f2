/*
 * Turns addresses into assets along two paths that share one static state. LoadNow reads a file on
 * the spot and returns a shared asset, remembered weakly by kind and address. Requests made
 * through handles become operations: Start queues one, a pump posted to the engine counts its
 * frames down, and Complete runs Load, sets the status and then calls the callbacks. Both paths
 * find their file through ResolveFile, but layouts are built into object trees only on the handle
 * path. An operation counts as live until Release, which also destroys the tree it produced.
 */
#include "platform/assets/AssetLoader.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <typeindex>

#include "platform/Engine.h"
#include "platform/Layout.h"
#include "platform/Serialization.h"
#include "platform/audio/Audio.h"

namespace platform {

namespace fs = std::filesystem;

namespace detail {
// Shared by all copies of a handle and, while it waits, by the pending list. Release empties it
// but the handles may keep it in memory, so `released` and `version` tell whether it may still be
// used.
struct AssetOperation {
    std::string address;
    const std::type_info* type = &typeid(void);
    bool instantiate = false;
    Ref<GameObject> parent;
    // Tells a request made without a parent from one whose parent was destroyed while it waited;
    // the second must fail instead of building at the top level.
    bool hadParent = false;
    int framesLeft = 0;

    bool done = false;
    bool released = false;
    // Raised by Release, so a handle that carries the earlier number stops matching.
    std::uint32_t version = 1;
    AsyncOperationStatus status = AsyncOperationStatus::None;
    // Complete judges success by this alone: an empty value means the load failed.
    std::any result;
    std::optional<std::string> error;
    std::vector<std::function<void()>> completed;
    Ref<GameObject> produced;  // a template or an instance, destroyed at release
};
}  // namespace detail

using detail::AssetOperation;

namespace {

#ifndef GB_GENERATED_ASSETS
#define GB_GENERATED_ASSETS ""
#endif

struct LoaderState {
    std::string root = "assets";
    std::string generatedRoot = GB_GENERATED_ASSETS;
    int completionFrames = 1;
    std::map<std::string, std::string> failures;
    // Kept in request order, so operations that fall due in the same pump complete in the order
    // they were made.
    std::vector<std::shared_ptr<AssetOperation>> pending;
    // Serves only for counting; the pointers are never followed.
    std::set<AssetOperation*> live;
    // The strong pointer lives in the posted pump's closure, so an expired token means that no
    // pump is waiting.
    std::weak_ptr<int> pumpToken;
    // Weak entries let an asset go with its last user. The kind is part of the key because one
    // address can name both a Texture2D and a Sprite.
    std::map<std::pair<std::type_index, std::string>, std::weak_ptr<Asset>> cache;
    Ref<GameObject> templateHolder;
};

LoaderState& State()
{
    static LoaderState state;
    return state;
}

bool Valid(const std::shared_ptr<AssetOperation>& op, std::uint32_t version)
{
    return op && !op->released && op->version == version;
}

// Result() returns a reference, so an invalid handle needs an empty value that outlives the call.
const std::any& NoResult()
{
    static const std::any none;
    return none;
}

// The order is the order of search: for a SpriteSheet, "UI/icons" finds UI/icons.sheet.json before
// UI/icons.png. A kind with no entry gets an empty list, so ResolveFile finds no file for it.
std::vector<std::string> Extensions(const std::type_info& type)
{
    if (type == typeid(TextAsset)) return {"", ".txt", ".bytes", ".json"};
    if (type == typeid(Texture2D)) return {".png"};
    if (type == typeid(Sprite)) return {".png"};
    if (type == typeid(SpriteSheet)) return {".sheet.json", ".png"};
    if (type == typeid(Material)) return {".material.json"};
    if (type == typeid(TemplateAsset)) return {".json"};
    if (type == typeid(AudioClip)) return {".wav"};
    return {};
}

// An empty file gives an empty vector, which is a success; only nullopt means failure.
std::optional<std::vector<std::uint8_t>> ReadBytes(const std::string& path, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open \"" + path + "\"";
        return std::nullopt;
    }
    // The extra parentheses around the first iterator are needed: without them the line would
    // declare a function.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = "cannot read \"" + path + "\"";
        return std::nullopt;
    }
    return bytes;
}

// Only a SerializationError becomes `error` here; any other exception passes on to the caller.
std::optional<Json> ReadJson(const std::string& path, std::string& error)
{
    auto bytes = ReadBytes(path, error);
    if (!bytes) return std::nullopt;
    try {
        return ParseJson(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), "\"" + path + "\"");
    } catch (const SerializationError& e) {
        error = e.what();
        return std::nullopt;
    }
}

bool EndsWith(const std::string& s, const std::string& end)
{
    // The size test must come first, or the subtraction would wrap around for a string shorter
    // than the ending.
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

std::shared_ptr<Texture2D> ReadTexture(const std::string& path, std::string& error)
{
    auto bytes = ReadBytes(path, error);
    if (!bytes) return nullptr;
    auto texture = Texture2D::DecodePng(*bytes, error);
    if (!texture) error = "\"" + path + "\": " + error;
    return texture;
}

// A sprite sheet file: {"texture": address of a picture, "filter": "Point" or
// "Bilinear", "sprites": [{"name": ..., "rect": [x, y, w, h] from the
// picture's top-left corner}, ...]}.
std::shared_ptr<SpriteSheet> ReadSheet(const std::string& path, std::string& error)
{
    auto sheet = std::make_shared<SpriteSheet>();
    // A bare picture becomes a sheet with one sprite over the whole of it, named after the file:
    // "UI/icon.png" gives the sprite "icon", which "UI/icon#icon" then finds.
    if (EndsWith(path, ".png")) {
        auto texture = ReadTexture(path, error);
        if (!texture) return nullptr;
        auto sprite = std::make_shared<Sprite>(texture);
        sprite->name = fs::path(path).stem().string();
        sheet->sprites.push_back(sprite);
        return sheet;
    }
    auto json = ReadJson(path, error);
    if (!json) return nullptr;
    try {
        if (!json->is_object() || !json->contains("texture") || !(*json)["texture"].is_string())
            throw SerializationError("a sheet needs \"texture\", the address of its picture");
        std::string textureError;
        // Goes through LoadNow and not ReadTexture, so sheets that name the same picture share one
        // cached texture.
        auto asset = AssetLoader::LoadNow((*json)["texture"].get<std::string>(), typeid(Texture2D), textureError);
        auto texture = std::dynamic_pointer_cast<Texture2D>(asset);
        if (!texture) throw SerializationError(textureError);
        // The filter is set on that shared texture, so it holds for everything else that uses the
        // picture too. Without the field the texture keeps the mode it has.
        if (json->contains("filter")) {
            const std::string f = (*json)["filter"].get<std::string>();
            if (f == "Point")
                texture->filterMode = FilterMode::Point;
            else if (f == "Bilinear")
                texture->filterMode = FilterMode::Bilinear;
            else
                throw SerializationError("filter is \"Point\" or \"Bilinear\"");
        }
        if (!json->contains("sprites") || !(*json)["sprites"].is_array()) throw SerializationError("a sheet needs \"sprites\"");
        for (const Json& s : (*json)["sprites"]) {
            if (!s.is_object() || !s.contains("name") || !s.contains("rect"))
                throw SerializationError("a sprite needs a name and a rect");
            Rect r = s["rect"].get<Rect>();
            // In a picture 64 high, a rect with y 8 and height 16 ends up at 64 - 8 - 16 = 40.
            r.y = static_cast<float>(texture->Height()) - r.y - r.height;  // from the top to from the bottom
            auto sprite = std::make_shared<Sprite>(texture, r);
            sprite->name = s["name"].get<std::string>();
            sheet->sprites.push_back(sprite);
        }
    } catch (const std::exception& e) {
        // One bad sprite fails the whole sheet; the sprites read before it are dropped with it.
        error = "\"" + path + "\": " + e.what();
        return nullptr;
    }
    return sheet;
}

// An asset file of a kind the layouts know (a material): its fields as in a
// layout's "assets" section.
std::shared_ptr<Asset> ReadKindFile(const std::string& path, const std::type_info& type, std::string& error)
{
    const AssetKinds::Entry* kind = AssetKinds::Find(type);
    if (!kind || !kind->create) {
        error = "no reader for this kind";
        return nullptr;
    }
    auto json = ReadJson(path, error);
    if (!json) return nullptr;
    // Gives the archive a way to resolve references without a scene: object references must be
    // null, while assets are named by address and loaded at once.
    struct NoRefs : ArchiveContext {
        Json WriteRef(Object*) override { return nullptr; }
        Object* ReadRef(const Json& v) override
        {
            if (!v.is_null()) throw SerializationError("an asset file refers to no objects");
            return nullptr;
        }
        Json WriteAsset(const std::shared_ptr<Asset>&) override { return nullptr; }
        std::shared_ptr<Asset> ReadAsset(const Json& v, const std::type_info& t) override
        {
            if (v.is_null()) return nullptr;
            std::string e;
            // Loads the named asset inside the load of this one. A failure is raised, so an asset
            // file with a missing dependency fails as a whole.
            auto a = AssetLoader::LoadNow(v.get<std::string>(), t, e);
            if (!a) throw SerializationError(e);
            return a;
        }
    } context;
    try {
        std::shared_ptr<Asset> asset = kind->create();
        Archive ar(*json, true, context, path);
        kind->serialize(*asset, ar);
        ar.CheckAllUsed({"kind"});
        return asset;
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
}

// Makes the inactive parent of all templates on first use, and makes it anew when the earlier one
// is gone. It is switched off before any template is built under it and is kept across scene
// loads.
GameObject* TemplateHolder()
{
    LoaderState& s = State();
    if (!s.templateHolder) {
        GameObject* holder = GameObject::Create("AssetTemplates");
        holder->SetActive(false);
        holder->GetEngine().DontDestroyOnLoad(holder);
        s.templateHolder = holder;
    }
    return s.templateHolder.Get();
}

// Whatever std::exception the layout builder raises becomes `error` and a null result. The
// address, not the file path, is passed on to the builder.
GameObject* BuildFromFile(const std::string& address, const std::string& path, GameObject* parent, std::string& error)
{
    auto json = ReadJson(path, error);
    if (!json) return nullptr;
    try {
        return BuildLayout(*json, parent, address);
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
}

}  // namespace

// ---- handles ----------------------------------------------------------------

bool AssetHandle::IsValid() const { return Valid(m_op, m_version); }
// Turns false again after a release, even if the load had finished; Status() likewise goes back to
// None.
bool AssetHandle::IsDone() const { return IsValid() && m_op->done; }
AsyncOperationStatus AssetHandle::Status() const { return IsValid() ? m_op->status : AsyncOperationStatus::None; }
// The reference points into the operation, and Release empties it there; copy the value out if it
// must last longer.
const std::any& AssetHandle::Result() const { return IsValid() ? m_op->result : NoResult(); }
std::optional<std::string> AssetHandle::OperationException() const
{
    return IsValid() ? m_op->error : std::nullopt;
}
// Does not ask for a valid handle: a released operation still knows its address.
const std::string& AssetHandle::Address() const
{
    static const std::string none;
    return m_op ? m_op->address : none;
}

void AssetHandle::AddCompleted(std::function<void()> callback) const
{
    if (!IsValid() || !callback) return;
    // `done` is set before the callbacks run, so a callback added from within another one runs
    // right here and is not left in a list that has already been taken out.
    if (m_op->done) {
        callback();
        return;
    }
    m_op->completed.push_back(std::move(callback));
}

// ---- loader -------------------------------------------------------------------


std::shared_ptr<Sprite> SpriteSheet::Find(std::string_view spriteName) const
{
    // Names match exactly; with duplicates the first sprite in the list wins.
    for (const auto& s : sprites)
        if (s && s->name == spriteName) return s;
    return nullptr;
}

// The cache is keyed by address and not by folder, so it must be emptied or old files would answer
// for the new root. Assets already handed out stay alive, and requests still pending look in the
// new folder, since their file is resolved on completion.
void AssetLoader::SetRoot(const std::string& folder)
{
    State().root = folder;
    State().cache.clear();
}
const std::string& AssetLoader::Root() { return State().root; }
void AssetLoader::SetGeneratedRoot(const std::string& folder)
{
    State().generatedRoot = folder;
    State().cache.clear();
}
const std::string& AssetLoader::GeneratedRoot() { return State().generatedRoot; }
// A negative count becomes 0. Start copies the number into each operation, so a change leaves
// pending ones as they are.
void AssetLoader::SetCompletionFrames(int frames) { State().completionFrames = frames < 0 ? 0 : frames; }
int AssetLoader::CompletionFrames() { return State().completionFrames; }
void AssetLoader::InjectFailure(const std::string& address, const std::string& message)
{
    // Looked up when an operation completes, so a request already pending fails as well. A second
    // call for the same address replaces the message.
    State().failures[address] = message;
}
void AssetLoader::ClearInjectedFailures() { State().failures.clear(); }
int AssetLoader::LiveHandleCount() { return static_cast<int>(State().live.size()); }

std::optional<std::string> AssetLoader::CheckAddress(std::string_view address)
{
    if (address.empty()) return "an empty address";
    if (address.front() == '/') return "an address is relative to the assets folder";
    for (char c : address) {
        // A plain char may be signed; without the cast, UTF-8 bytes from 0x80 up would be negative
        // and be refused as control characters.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || c == '\\' || c == ':') return "an address has no control characters, \"\\\" or \":\"";
    }
    std::size_t start = 0;
    // The test is <= so that a trailing slash is caught: for "UI/" the last round starts at 3, the
    // size, and sees an empty part.
    while (start <= address.size()) {
        const std::size_t slash = address.find('/', start);
        const std::string_view part = address.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part.empty()) return "an address has no empty parts";
        if (part == "." || part == "..") return "an address has no \".\" or \"..\" parts";
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return std::nullopt;
}

std::optional<std::string> AssetLoader::ResolveFile(const std::string& address, const std::type_info& type,
                                                    std::string& error)
{
    if (auto bad = CheckAddress(address)) {
        error = "\"" + address + "\" is no address: " + *bad;
        return std::nullopt;
    }
    std::error_code ec;
    // Resolves links in the root itself, so that the files found, resolved the same way, can be
    // compared with it by prefix.
    const fs::path root = fs::weakly_canonical(fs::path(Root()), ec);
    if (ec) {
        error = "no assets folder \"" + Root() + "\"";
        return std::nullopt;
    }
    std::vector<fs::path> folders{root};
    if (!GeneratedRoot().empty()) {
        const fs::path generated = fs::weakly_canonical(fs::path(GeneratedRoot()), ec);
        // A generated folder that cannot be resolved is passed over without an error, and one
        // equal to the root is not searched twice.
        if (!ec && generated != root) folders.push_back(generated);
    }
    // The folder is the outer loop: any file name of the kind in the assets folder wins over every
    // one in the generated folder.
    for (const fs::path& folder : folders)
        for (const std::string& ext : Extensions(type)) {
            const fs::path candidate = folder / (address + ext);
            if (!fs::is_regular_file(candidate, ec)) continue;
            // A link inside the folder may point anywhere; only files inside count.
            const fs::path real = fs::weakly_canonical(candidate, ec);
            // The added "/" keeps a neighbour apart: "/data/assets-old/a.png" starts with
            // "/data/assets" but not with "/data/assets/".
            const std::string r = real.string(), base = folder.string() + "/";
            if (ec || r.compare(0, base.size(), base) != 0) {
                // Ends the search at once; later extensions and the second folder are not tried.
                error = "\"" + address + "\" leads outside the assets folder";
                return std::nullopt;
            }
            return real.string();
        }
    error = "no asset \"" + address + "\" in \"" + Root() + "\"";
    return std::nullopt;
}

namespace {

// Does the work of LoadNow and may raise, so call it only through LoadNow. A null result comes
// with `error` set.
std::shared_ptr<Asset> LoadOrRaise(const std::string& address, const std::type_info& type, std::string& error)
{
    LoaderState& s = State();
    const auto key = std::make_pair(std::type_index(type), address);
    // An asset still in use is returned before injected failures are looked at. An expired entry
    // falls through and is overwritten after the new read.
    if (auto it = s.cache.find(key); it != s.cache.end())
        if (auto cached = it->second.lock()) return cached;
    if (auto f = s.failures.find(address); f != s.failures.end()) {
        error = f->second;
        return nullptr;
    }
    std::shared_ptr<Asset> asset;
    // "UI/icons#ok" loads the sheet "UI/icons" and picks its sprite "ok". The first "#" splits, so
    // a sprite's name may contain another one.
    if (type == typeid(Sprite) && address.find('#') != std::string::npos) {
        const std::size_t hash = address.find('#');
        auto sheet = std::dynamic_pointer_cast<SpriteSheet>(AssetLoader::LoadNow(address.substr(0, hash), typeid(SpriteSheet), error));
        if (!sheet) return nullptr;
        asset = sheet->Find(address.substr(hash + 1));
        if (!asset) {
            error = "the sheet \"" + address.substr(0, hash) + "\" has no sprite \"" + address.substr(hash + 1) + "\"";
            return nullptr;
        }
        return asset;  // the sheet's own sprite; cached through the sheet
    }
    auto path = AssetLoader::ResolveFile(address, type, error);
    if (!path) return nullptr;
    if (type == typeid(TextAsset)) {
        auto bytes = ReadBytes(*path, error);
        if (!bytes) return nullptr;
        auto text = std::make_shared<TextAsset>();
        text->bytes = std::move(*bytes);
        asset = text;
    } else if (type == typeid(Texture2D)) {
        asset = ReadTexture(*path, error);
    } else if (type == typeid(Sprite)) {
        if (auto texture = ReadTexture(*path, error)) asset = std::make_shared<Sprite>(texture);
    } else if (type == typeid(SpriteSheet)) {
        asset = ReadSheet(*path, error);
    } else if (type == typeid(Material)) {
        asset = ReadKindFile(*path, type, error);
    } else if (type == typeid(AudioClip)) {
        if (auto bytes = ReadBytes(*path, error)) {
            asset = AudioClip::DecodeWav(*bytes, error);
            if (!asset) error = "\"" + *path + "\": " + error;
        }
    } else {
        // A TemplateAsset asked for through LoadNow ends here once its file is found: layouts are
        // built only by Load, for a handle.
        error = "assets of this kind are not loaded";
    }
    if (!asset) return nullptr;
    asset->address = address;
    // A name the reader has set stays; otherwise "UI/icon" gives "icon".
    if (asset->name.empty()) asset->name = fs::path(address).filename().string();
    // Only successes are stored, so a failed address is read again on the next call.
    s.cache[key] = asset;
    return asset;
}

}  // namespace

std::shared_ptr<Asset> AssetLoader::LoadNow(const std::string& address, const std::type_info& type, std::string& error)
{
    // Whatever a reader raises fails this load; it never reaches the caller.
    try {
        return LoadOrRaise(address, type, error);
    } catch (const std::exception& e) {
        error = "\"" + address + "\": " + e.what();
        return nullptr;
    }
}

AssetHandle AssetLoader::InstantiateAsync(const std::string& address, GameObject* parent, bool instantiateInWorldSpace)
{
    (void)instantiateInWorldSpace;  // layouts keep their local placement either way
    return Start(address, typeid(TemplateAsset), parent, true);
}

// Gives every request its operation and handle. With 0 frames or no engine to post to, the load
// completes before the handle is returned, and callbacks added later run at once.
AssetHandle AssetLoader::Start(const std::string& address, const std::type_info& type, GameObject* parent,
                               bool instantiate)
{
    LoaderState& s = State();
    auto op = std::make_shared<AssetOperation>();
    op->address = address;
    // The pointer stays good because type_info objects last until the program ends.
    op->type = &type;
    op->instantiate = instantiate;
    op->parent = parent;
    op->hadParent = parent != nullptr;
    op->framesLeft = s.completionFrames;
    s.live.insert(op.get());
    AssetHandle handle(op, op->version);
    if (op->framesLeft <= 0 || !Engine::Current()) {
        Complete(op);
    } else {
        s.pending.push_back(op);
        SchedulePump();
    }
    return handle;
}

void AssetLoader::SchedulePump()
{
    LoaderState& s = State();
    Engine* engine = Engine::Current();
    // At most one pump waits at a time, however many requests are made in a frame.
    if (!engine || !s.pumpToken.expired()) return;
    auto token = std::make_shared<int>(0);
    s.pumpToken = token;
    engine->Post([token] { Pump(); });
}

// Runs one countdown step for all pending operations and completes those that reach zero. The
// token has to be reset first, because the running closure still holds it: SchedulePump would
// otherwise see a waiting pump and post none, leaving the remaining operations stuck.
void AssetLoader::Pump()
{
    LoaderState& s = State();
    // This pump runs now: a request made while it completes others (a layout
    // whose components load assets) schedules the next pump.
    s.pumpToken.reset();
    // Due operations are moved out before any completes: a completion may start new loads, which
    // add to `pending` and would invalidate the iterator.
    std::vector<std::shared_ptr<AssetOperation>> due;
    for (auto it = s.pending.begin(); it != s.pending.end();) {
        if ((*it)->released) {
            // An operation released while it waited leaves the list here; Release does not touch
            // `pending`.
            it = s.pending.erase(it);
        } else if (--(*it)->framesLeft <= 0) {
            due.push_back(*it);
            it = s.pending.erase(it);
        } else {
            ++it;
        }
    }
    // Each completion is a boundary of its own: a continuation that raises
    // is reported and the others still complete.
    for (auto& op : due) {
        // The engine is asked for anew each time, as a completion may run arbitrary callbacks. An
        // operation released by an earlier one in this batch is skipped inside Complete.
        if (Engine* engine = Engine::Current())
            engine->Guard("an asset load's completion", [&] { Complete(op); });
        else
            Complete(op);
    }
    if (!s.pending.empty()) SchedulePump();  // nothing when one is scheduled already
}

namespace {

// Reads what the operation asks for into its result, or sets `error`.
void Load(AssetOperation& op, std::string& error)
{
    LoaderState& s = State();
    // Comes before the cache, so a request by handle fails on an injected address even when the
    // asset is already loaded.
    if (auto f = s.failures.find(op.address); f != s.failures.end()) {
        error = f->second;
    } else if (*op.type == typeid(TemplateAsset)) {
        // The parent is looked up now and not at the request, since it may have been destroyed in
        // between.
        GameObject* parent = op.parent.Get();
        if (op.hadParent && !parent) {
            error = "the parent of \"" + op.address + "\" is gone";
        } else if (auto path = AssetLoader::ResolveFile(op.address, typeid(TemplateAsset), error)) {
            if (!Engine::Current()) {
                error = "no engine to make \"" + op.address + "\" in";
            } else if (GameObject* root = BuildFromFile(op.address, *path, op.instantiate ? parent : TemplateHolder(), error)) {
                // Recorded before the result, so that Complete can destroy the tree if a later
                // step raises.
                op.produced = root;
                // An instance is stored as GameObject* and a template as TemplateAsset; ResultAs
                // must ask for that very type.
                if (op.instantiate)
                    op.result = root;
                else
                    op.result = TemplateAsset{root};
            }
        }
    } else if (auto asset = AssetLoader::LoadNow(op.address, *op.type, error)) {
        // std::any matches exact types only. Stored as a shared_ptr<Asset>, a texture would make
        // ResultAs<std::shared_ptr<Texture2D>> return null, so the pointer is cast back to its
        // kind first.
        if (*op.type == typeid(TextAsset))
            op.result = std::static_pointer_cast<TextAsset>(asset);
        else if (*op.type == typeid(Texture2D))
            op.result = std::static_pointer_cast<Texture2D>(asset);
        else if (*op.type == typeid(Sprite))
            op.result = std::static_pointer_cast<Sprite>(asset);
        else if (*op.type == typeid(SpriteSheet))
            op.result = std::static_pointer_cast<SpriteSheet>(asset);
        else if (*op.type == typeid(Material))
            op.result = std::static_pointer_cast<Material>(asset);
        else if (*op.type == typeid(AudioClip))
            op.result = std::static_pointer_cast<AudioClip>(asset);
        else
            op.result = asset;
    }
}

}  // namespace

// Finishes an operation once: a second call, or one after a release, does nothing. The order is
// load, status, callbacks, so a callback sees the final state.
void AssetLoader::Complete(const std::shared_ptr<AssetOperation>& op)
{
    if (op->released || op->done) return;
    std::string error;
    try {
        Load(*op, error);
    } catch (const std::exception& e) {
        // A load that raises still completes, as a failure.
        error = "\"" + op->address + "\": " + e.what();
        // The emptied result is what turns this into a failure below; a half-finished tree is
        // destroyed with it.
        op->result.reset();
        if (GameObject* produced = op->produced.Get())
            if (Engine* engine = Engine::Current()) engine->DestroyImmediate(produced);
        op->produced.Reset();
    }
    op->done = true;
    if (op->result.has_value()) {
        op->status = AsyncOperationStatus::Succeeded;
    } else {
        op->status = AsyncOperationStatus::Failed;
        // A failed operation always carries a message, even when the reader left none.
        op->error = error.empty() ? "the load of \"" + op->address + "\" failed" : error;
    }
    // Taken out before they run, so none runs twice; one may release the op.
    auto callbacks = std::move(op->completed);
    op->completed.clear();
    const std::uint32_t version = op->version;
    for (auto& cb : callbacks) {
        // After a callback has released the operation, the remaining ones are dropped.
        if (op->released || op->version != version) break;
        cb();
    }
}

// Marks the operation as released before freeing anything, so code that runs during the
// destruction already finds its handles invalid.
void AssetLoader::Release(const AssetHandle& handle)
{
    if (!handle.IsValid()) return;
    // A copy, because the handle passed in may live inside one of the callbacks cleared below; the
    // operation must outlast that.
    const std::shared_ptr<AssetOperation> op = handle.m_op;
    op->released = true;
    ++op->version;
    op->completed.clear();
    State().live.erase(op.get());
    // Null when nothing was built or the tree is already gone, for instance destroyed along with
    // its parent.
    if (GameObject* produced = op->produced.Get())
        if (Engine* engine = Engine::Current()) engine->DestroyImmediate(produced);
    op->produced.Reset();
    // Drops only this operation's share of a loaded asset; other holders keep theirs, and the
    // cache can still hand it out while they do.
    op->result.reset();
}

}  // namespace platform
