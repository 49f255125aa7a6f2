#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "frame/Awaitable.h"
#include "platform/assets/AssetLoader.h"

// Asset loading as awaitables: every load by address returns a handle that
// completes when the asset loader reports completion (on the main thread),
// runs its continuation from that report, and is disposed by its holder.
// (The phone's asset-pack delivery provider is not part of this build: the
// loader reads the assets folder directly.)
class ResourceManager {
public:
    enum class Status : std::int32_t { None = 0, Succeeded = 1, Failed = 2 };

    template <class TAsset>
    static auto LoadAssetAsync(const std::string& name);
    static auto InstantiateAsync(const std::string& name, platform::GameObject* parent, bool instantiateInWorldSpace = false);
};

class IResourceHandle {
public:
    virtual ~IResourceHandle() = default;
    // The loaded asset, untyped (empty until it succeeded).
    virtual std::any ResultUntyped() = 0;
    virtual ResourceManager::Status GetStatus() = 0;
    // The loader's error message of a failed operation, or none.
    virtual std::optional<std::string> OperationException() = 0;
    virtual bool IsCompleted() = 0;
    virtual void Dispose() = 0;
};

// The awaitable of one load. Complete once the loader has finished it,
// successfully or not (a disposed handle counts as complete, so nothing
// waits on it for ever). Dispose releases the loader's handle.
template <class T>
class ResourceHandle : public Awaitable<std::shared_ptr<ResourceHandle<T>>>, public IResourceHandle {
public:
    explicit ResourceHandle(platform::AssetHandle handle) : m_resHandle(std::move(handle)) {}
    ~ResourceHandle() override { Dispose(); }

    bool IsCompleted() override { return m_disposed || m_resHandle.IsDone(); }
    T Result() { return m_resHandle.ResultAs<T>(); }
    std::any ResultUntyped() override { return m_resHandle.Result(); }
    ResourceManager::Status GetStatus() override { return static_cast<ResourceManager::Status>(m_resHandle.Status()); }
    std::optional<std::string> OperationException() override { return m_resHandle.OperationException(); }
    std::shared_ptr<ResourceHandle<T>> AwaitResult() override
    {
        return std::static_pointer_cast<ResourceHandle<T>>(this->shared_from_this());
    }
    // At once when done; otherwise when the loader reports completion.
    void OnCompleted(std::function<void()> continuation) override
    {
        if (IsCompleted()) {
            continuation();
            return;
        }
        m_resHandle.AddCompleted(std::move(continuation));
    }
    void Dispose() override
    {
        if (m_disposed) return;
        m_disposed = true;
        platform::AssetLoader::Release(m_resHandle);
    }
    bool IsDisposed() const { return m_disposed; }
    // Finished, successfully, and not yet disposed: the result is there.
    bool Succeeded() { return !m_disposed && m_resHandle.IsDone() && GetStatus() == ResourceManager::Status::Succeeded; }
    const platform::AssetHandle& LoaderHandle() const { return m_resHandle; }

private:
    platform::AssetHandle m_resHandle;
    bool m_disposed = false;
};

class ResourceHandleList : public AwaitableListOf<ResourceHandleList, IResourceHandle> {
public:
    using AwaitableListOf::AwaitableListOf;
};

// The result type of a load: shared assets by pointer, templates by value.
template <class TAsset>
using AssetResult = std::conditional_t<std::is_base_of_v<platform::Asset, TAsset>, std::shared_ptr<TAsset>, TAsset>;

template <class TAsset>
auto ResourceManager::LoadAssetAsync(const std::string& name)
{
    return std::make_shared<ResourceHandle<AssetResult<TAsset>>>(platform::AssetLoader::LoadAssetAsync<TAsset>(name));
}

inline auto ResourceManager::InstantiateAsync(const std::string& name, platform::GameObject* parent,
                                              bool instantiateInWorldSpace)
{
    return std::make_shared<ResourceHandle<platform::GameObject*>>(
        platform::AssetLoader::InstantiateAsync(name, parent, instantiateInWorldSpace));
}
