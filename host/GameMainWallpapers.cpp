/*
 * Loads, shows and swaps one wallpaper object per screen orientation. Load starts two asynchronous
 * template requests, the caller polls IsLoading, and Create then copies each finished template
 * under its root in the view. After that the two Update steps compare the saved index with the
 * loaded one and drive a two-state machine in Reload, which serves either orientation through a
 * Side of references. During a reload the handle of the object still shown waits in resPrev until
 * the swap. Release gives up objects before handles and returns both machines to Wait.
 */
#include "host/GameMainWallpapers.h"

#include <cstdio>
#include <exception>

#include "host/GameMainView.h"
#include "host/WallpaperBundle.h"
#include "platform/Engine.h"
#include "platform/Layout.h"
#include "save/SaveDataManager.h"
#include "save/SystemSaveData.h"

using platform::GameObject;

namespace {

// Indices count from 0 and file numbers from 1: the stem "Wallpaper/WallpaperL00" with index 2
// gives "Wallpaper/WallpaperL003", while 0, 8 and -1 all end in 1.
std::string Address(const char* stem, int index)
{
    // Type1 .. Type8 are 0 .. 7; anything else stands for the first.
    const int n = index >= 1 && index <= 7 ? index + 1 : 1;
    return std::string(stem) + std::to_string(n);
}

// Passes a missing control on as null, which Instantiate reports as a missing root.
GameObject* ObjectOf(platform::ui::RectTransform* rect) { return rect ? rect->GetGameObject() : nullptr; }

void Destroy(platform::Ref<GameObject>& object)
{
    if (GameObject* o = object.Get()) o->GetEngine().Destroy(o);
    object.Reset();
}

// Dispose acts on the shared handle itself, not just on this pointer, so it must not run while
// another member still needs the same handle.
void Dispose(GameMainWallpapers::Handle& handle)
{
    if (handle) handle->Dispose();
    handle.reset();
}

// Completion is not enough: the request must have succeeded and its result must hold a root object
// to copy.
bool Loaded(const GameMainWallpapers::Handle& handle)
{
    return handle && handle->Succeeded() && handle->Result().root;
}

void ReportNotLoaded(const GameMainWallpapers::Handle& handle, const char* otherwise)
{
    const std::string address = handle ? handle->LoaderHandle().Address() : std::string("?");
    const std::string why = handle ? handle->OperationException().value_or("no template") : std::string("never asked for");
    std::fprintf(stderr, "error: the wallpaper \"%s\" did not load (%s): %s\n", address.c_str(), otherwise, why.c_str());
}

}  // namespace

std::string GameMainWallpapers::GetLandscapeWallpaperFilename(int index) { return Address("Wallpaper/WallpaperL00", index); }
std::string GameMainWallpapers::GetPortraitWallpaperFilename(int index) { return Address("Wallpaper/WallpaperP00", index); }

// The order must match Side's members. res and resPrev have the same type, so exchanging them
// would still compile.
GameMainWallpapers::Side GameMainWallpapers::Landscape()
{
    return {m_landscapeWallpaperRes, m_landscapeWallpaperResPrev, m_landscaleWallpaperObject, m_landscapeWallpaperStatus};
}

GameMainWallpapers::Side GameMainWallpapers::Portrait()
{
    return {m_portraitWallpaperRes, m_portraitWallpaperResPrev, m_portraitWallpaperObject, m_portraitWallpaperStatus};
}

// The types are recorded when the request is made, so the Update steps later compare against what
// was asked for. Without a settings record they keep their present values.
void GameMainWallpapers::Load()
{
    SystemSaveData* save = SaveDataManager::SystemSaveData();
    if (save) {
        m_landscapeWallpaperType = save->LandscapeWallpaper;
        m_portraitWallpaperType = save->PortraitWallpaper;
    }
    Dispose(m_landscapeWallpaperRes);
    Dispose(m_portraitWallpaperRes);
    m_landscapeWallpaperRes = ResourceManager::LoadAssetAsync<platform::TemplateAsset>(
        GetLandscapeWallpaperFilename(static_cast<int>(m_landscapeWallpaperType)));
    m_portraitWallpaperRes = ResourceManager::LoadAssetAsync<platform::TemplateAsset>(
        GetPortraitWallpaperFilename(static_cast<int>(m_portraitWallpaperType)));
}

// Tests completion, not success; Instantiate decides later whether a template arrived. A null
// handle counts as finished, so the result is false before Load and after Release.
bool GameMainWallpapers::IsLoading() const
{
    return (m_landscapeWallpaperRes && !m_landscapeWallpaperRes->IsCompleted()) ||
           (m_portraitWallpaperRes && !m_portraitWallpaperRes->IsCompleted());
}

// Each failure ends in a line on stderr and a null result, so callers need to test only the
// pointer. It does not wait for a running request.
GameObject* GameMainWallpapers::Instantiate(const Handle& handle, GameObject* root, const char* otherwise)
{
    if (!Loaded(handle)) {
        ReportNotLoaded(handle, otherwise);
        return nullptr;
    }
    const std::string address = handle->LoaderHandle().Address();
    if (!root) {
        std::fprintf(stderr, "error: the wallpaper \"%s\" has no root to go under (%s)\n", address.c_str(), otherwise);
        return nullptr;
    }
    // An exception from the copy becomes the same null result, which lets Reload fall back to the
    // wallpaper shown.
    try {
        return platform::Instantiate(handle->Result().root, root);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: the wallpaper \"%s\" could not be made (%s): %s\n", address.c_str(), otherwise,
                     e.what());
        return nullptr;
    }
}

void GameMainWallpapers::Create(GameMainView& view)
{
    // The old objects go first, so a second call does not stack wallpapers under the same root.
    Destroy(m_portraitWallpaperObject);
    Destroy(m_landscaleWallpaperObject);
    m_portraitWallpaperObject = Instantiate(m_portraitWallpaperRes, ObjectOf(view.GetObjPortraitWallpaperRoot()), "left out");
    m_landscaleWallpaperObject = Instantiate(m_landscapeWallpaperRes, ObjectOf(view.GetObjLandscapeWallpaperRoot()), "left out");
}

WallpaperBundle* GameMainWallpapers::BundleOf(const platform::Ref<GameObject>& object)
{
    GameObject* o = object.Get();
    return o ? o->GetComponent<WallpaperBundle>() : nullptr;
}

// Screen numbers count from 0 and variants from 1, so number 1 means Screen2.
void GameMainWallpapers::UpdateWallpaperGbScreenVisible(int landscapeScreenNo)
{
    WallpaperBundle* bundle = BundleOf(m_landscaleWallpaperObject);
    if (!bundle) return;
    if (landscapeScreenNo == 1)
        bundle->SetScreen2Visible();
    else
        bundle->SetScreen1Visible();
}

// Makes two independent choices: with the English setting and "Qrn1", both SetEnglishVisible and
// SetQrnVisible run. Without a settings record only the edition is set.
void GameMainWallpapers::ApplyLanguage(WallpaperBundle* bundle, const std::string& romName)
{
    if (!bundle) return;
    if (const SystemSaveData* save = SaveDataManager::SystemSaveData()) {
        if (save->Language == SystemSave::Language::Japanese)
            bundle->SetJapanVisible();
        else if (save->Language == SystemSave::Language::English)
            bundle->SetEnglishVisible();
    }
    if (romName == "Wtb1" || romName == "Wtb2" || romName == "Wtb3")
        bundle->SetWtbVisible();
    else
        bundle->SetQrnVisible();
}

void GameMainWallpapers::UpdateWallpaperLanguageVisible(const std::string& romName)
{
    ApplyLanguage(BundleOf(m_landscaleWallpaperObject), romName);
    ApplyLanguage(BundleOf(m_portraitWallpaperObject), romName);
}

// A change takes at least two calls. When the saved index goes from 0 to 3, the first call sets
// loadedIndex to 3 and starts the request; later calls return false until it completes, and then
// one swaps and returns true. The saved index is not looked at in Load, so a further change waits
// until the side is back in Wait.
bool GameMainWallpapers::Reload(Side side, int savedIndex, int& loadedIndex, GameObject* root, const std::string& address)
{
    if (side.status == WallpaperStatus::Wait) {
        if (savedIndex == loadedIndex) return false;
        side.resPrev = side.res;
        side.status = WallpaperStatus::Load;
        // Set at the request, not on success: after a failure the indices already match, so the
        // next call does not ask again.
        loadedIndex = savedIndex;
        side.res = ResourceManager::LoadAssetAsync<platform::TemplateAsset>(address);
        return false;
    }
    // A null handle passes this test and takes the failure path, so the side cannot stay in Load
    // for ever.
    if (side.res && !side.res->IsCompleted()) return false;
    // Completed: the new one takes the old one's place in this step, or the
    // old one stays when the new one cannot be made.
    side.status = WallpaperStatus::Wait;
    GameObject* made = Instantiate(side.res, root, "the one shown stays");
    if (!made) {
        // Only the new handle is disposed. The old one returns to res, and resPrev is emptied so
        // that Release does not dispose the same handle twice.
        Dispose(side.res);
        side.res = side.resPrev;  // the one shown stays in force
        side.resPrev.reset();
        return false;
    }
    Destroy(side.object);
    Dispose(side.resPrev);
    side.object = made;
    return true;
}

void GameMainWallpapers::UpdateLandscapeWallpaper(GameMainView& view, int landscapeScreenNo, const std::string& romName)
{
    const SystemSaveData* save = SaveDataManager::SystemSaveData();
    const int saved = save ? static_cast<int>(save->LandscapeWallpaper) : static_cast<int>(m_landscapeWallpaperType);
    int loaded = static_cast<int>(m_landscapeWallpaperType);
    const bool made = Reload(Landscape(), saved, loaded, ObjectOf(view.GetObjLandscapeWallpaperRoot()),
                             GetLandscapeWallpaperFilename(saved));
    // Written back even when nothing was made, because the index changes in the call that starts
    // the request.
    m_landscapeWallpaperType = static_cast<SystemSave::LandscapeWallpaper>(loaded);
    // A new object starts with its template's variants, so the screen and language choices have to
    // be applied again after each swap.
    if (!made) return;
    UpdateWallpaperGbScreenVisible(landscapeScreenNo);
    ApplyLanguage(BundleOf(m_landscaleWallpaperObject), romName);
}

void GameMainWallpapers::UpdatePortraitWallpaper(GameMainView& view, const std::string& romName)
{
    const SystemSaveData* save = SaveDataManager::SystemSaveData();
    const int saved = save ? static_cast<int>(save->PortraitWallpaper) : static_cast<int>(m_portraitWallpaperType);
    int loaded = static_cast<int>(m_portraitWallpaperType);
    const bool made = Reload(Portrait(), saved, loaded, ObjectOf(view.GetObjPortraitWallpaperRoot()),
                             GetPortraitWallpaperFilename(saved));
    m_portraitWallpaperType = static_cast<SystemSave::PortraitWallpaper>(loaded);
    if (made) ApplyLanguage(BundleOf(m_portraitWallpaperObject), romName);
}

void GameMainWallpapers::Release()
{
    Destroy(m_landscaleWallpaperObject);
    Destroy(m_portraitWallpaperObject);
    // These are set only in the middle of a reload; an unfinished one is cleaned up here too.
    Dispose(m_landscapeWallpaperResPrev);
    Dispose(m_portraitWallpaperResPrev);
    Dispose(m_landscapeWallpaperRes);
    Dispose(m_portraitWallpaperRes);
    // A side left in Load would take its null handle for a finished request at the next update and
    // report a failure.
    m_landscapeWallpaperStatus = WallpaperStatus::Wait;
    m_portraitWallpaperStatus = WallpaperStatus::Wait;
}
