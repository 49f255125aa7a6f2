#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Texture.h"

// The asset loader: assets are fetched by address ("UI/Dialog") from files
// under one assets folder. Every request returns a handle at once; the load
// itself completes later, on the main thread, in the posted-work phase of a
// frame (after a configurable number of frames), and the handle then holds
// the result or an error. A handle is released with Release; what it produced
// (a layout instance, a template) goes with it.
namespace platform {

// Raw bytes of a file, for text and binary data.
class TextAsset : public Asset {
public:
    std::vector<std::uint8_t> bytes;
    std::string_view Text() const
    {
        return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
};

// A list of named sprites cut from one picture (or the whole picture).
class SpriteSheet : public Asset {
public:
    std::vector<std::shared_ptr<Sprite>> sprites;
    std::shared_ptr<Sprite> Find(std::string_view spriteName) const;
};

// A template: a scene-object tree read from a layout, kept inactive, from
// which instances are cloned (see Instantiate in platform/Layout.h).
struct TemplateAsset {
    GameObject* root = nullptr;
};

enum class AsyncOperationStatus : std::int32_t { None = 0, Succeeded = 1, Failed = 2 };

namespace detail {
struct AssetOperation;
}

// One request's handle: an operation reference and the version it was made
// for. Copies refer to the same operation; once the operation is released
// every copy is invalid.
class AssetHandle {
public:
    AssetHandle() = default;

    bool IsValid() const;
    bool IsDone() const;
    AsyncOperationStatus Status() const;
    // The loaded asset (std::shared_ptr<TextAsset>, ... , GameObject* for
    // templates and instances); empty unless it succeeded.
    const std::any& Result() const;
    template <class T>
    T ResultAs() const
    {
        const std::any& r = Result();
        if (const T* t = std::any_cast<T>(&r)) return *t;
        return T{};
    }
    // The loader's error message of a failed operation, or none.
    std::optional<std::string> OperationException() const;
    // Runs `callback` when the operation completes (at once when it has);
    // callbacks of a released operation never run.
    void AddCompleted(std::function<void()> callback) const;
    const std::string& Address() const;
    std::uint32_t Version() const { return m_version; }

private:
    friend class AssetLoader;
    AssetHandle(std::shared_ptr<detail::AssetOperation> op, std::uint32_t version)
        : m_op(std::move(op)), m_version(version)
    {
    }
    std::shared_ptr<detail::AssetOperation> m_op;
    std::uint32_t m_version = 0;
};

class AssetLoader {
public:
    // The assets folder (default "assets", relative to the working folder).
    static void SetRoot(const std::string& folder);
    static const std::string& Root();
    // A second folder, searched after the assets folder: the assets the build
    // generates (the message tables, the stand-in sounds). By default the
    // build's own "assets" folder; empty searches only the assets folder.
    static void SetGeneratedRoot(const std::string& folder);
    static const std::string& GeneratedRoot();

    // Starts a load of `address` as one of the kinds: TextAsset, Texture2D,
    // Sprite, SpriteSheet, Material, AudioClip, TemplateAsset (a layout).
    template <class T>
    static AssetHandle LoadAssetAsync(const std::string& address)
    {
        return Start(address, typeid(T), nullptr, false);
    }
    // Starts making an instance of the layout at `address` under `parent`; the
    // result is the instance's root object, destroyed when the handle is
    // released.
    static AssetHandle InstantiateAsync(const std::string& address, GameObject* parent,
                                        bool instantiateInWorldSpace = false);
    // Releases the handle's operation: its callbacks are dropped and what it
    // produced is freed. Releasing an invalid handle does nothing.
    static void Release(const AssetHandle& handle);

    // Reads an asset now (layouts use this for the sprites, textures and
    // materials they name); none and `error` set when it cannot.
    static std::shared_ptr<Asset> LoadNow(const std::string& address, const std::type_info& type, std::string& error);

    // The file an address stands for as a kind (the first existing one of the
    // kind's file names), or none and `error` set. An address is a relative
    // path of names separated by "/" without "." or ".." parts; it never
    // leads outside the folder it is found in (the assets folder, then the
    // generated one).
    static std::optional<std::string> ResolveFile(const std::string& address, const std::type_info& type,
                                                  std::string& error);
    // Nothing when the address is well formed, else why not.
    static std::optional<std::string> CheckAddress(std::string_view address);

    // Frames from a request to its completion: 1 (the default) completes it in
    // the next frame's posted-work phase; 0 completes it inside the request.
    static void SetCompletionFrames(int frames);
    static int CompletionFrames();
    // Makes every later request of `address` fail with `message`.
    static void InjectFailure(const std::string& address, const std::string& message = "injected failure");
    static void ClearInjectedFailures();
    // Operations not yet released.
    static int LiveHandleCount();

private:
    static AssetHandle Start(const std::string& address, const std::type_info& type, GameObject* parent,
                             bool instantiate);
    static void Complete(const std::shared_ptr<detail::AssetOperation>& op);
    static void SchedulePump();
    static void Pump();
};

}  // namespace platform
