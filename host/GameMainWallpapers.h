#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "frame/ResourceManager.h"
#include "platform/GameObject.h"
#include "platform/assets/AssetLoader.h"
#include "save/SystemSave.h"

class GameMainView;
class WallpaperBundle;

// The game screen's two wallpapers (one per orientation): their templates
// chosen by the saved wallpaper indices, the objects made from them under the
// view's wallpaper roots, the variants by screen size, language and edition,
// and the reload when the setting changes. The game screen calls these steps;
// each is complete on its own.
//
// A reload keeps the wallpaper shown until the new one has loaded and then
// swaps them within one step, so an orientation never shows two wallpapers
// or none. A wallpaper whose template does not load is left out (one line on
// stderr); a failed reload keeps the one shown and is not asked for again
// until the setting changes.
class GameMainWallpapers {
public:
    enum class WallpaperStatus : std::int32_t { Wait = 0, Load = 1 };
    using Handle = std::shared_ptr<ResourceHandle<platform::TemplateAsset>>;

    // "Wallpaper/WallpaperL001" .. "Wallpaper/WallpaperL008" for the indices
    // 0 .. 7 (any other index: 001); likewise "Wallpaper/WallpaperP00n".
    static std::string GetLandscapeWallpaperFilename(int index);
    static std::string GetPortraitWallpaperFilename(int index);

    // The load step: asks for both wallpapers of the saved indices.
    void Load();
    // The load wait: true while a requested wallpaper has not completed.
    bool IsLoading() const;
    // The start step: makes the portrait wallpaper under the view's portrait
    // wallpaper root, then the landscape one under its landscape root.
    void Create(GameMainView& view);

    // The landscape wallpaper's screen variant: x2 for landscape screen 1,
    // else x1. The portrait wallpaper keeps its x1 variant.
    void UpdateWallpaperGbScreenVisible(int landscapeScreenNo);
    // Language (saved) and edition (of the cartridge image `romName`: Wtb1,
    // Wtb2, Wtb3 the English edition, any other the Japanese) of both.
    void UpdateWallpaperLanguageVisible(const std::string& romName);

    // The per-frame reload steps, landscape first: in Wait a changed saved
    // index asks for the new wallpaper; in Load, once it has completed, the
    // old object goes and the new one comes with its variants.
    void UpdateLandscapeWallpaper(GameMainView& view, int landscapeScreenNo, const std::string& romName);
    void UpdatePortraitWallpaper(GameMainView& view, const std::string& romName);

    // The end: both objects destroyed, every handle released.
    void Release();

    Handle m_landscapeWallpaperRes, m_portraitWallpaperRes;
    platform::Ref<platform::GameObject> m_landscaleWallpaperObject, m_portraitWallpaperObject;
    SystemSave::LandscapeWallpaper m_landscapeWallpaperType = SystemSave::LandscapeWallpaper::Type1;
    SystemSave::PortraitWallpaper m_portraitWallpaperType = SystemSave::PortraitWallpaper::Type1;
    WallpaperStatus m_landscapeWallpaperStatus = WallpaperStatus::Wait;
    WallpaperStatus m_portraitWallpaperStatus = WallpaperStatus::Wait;
    Handle m_landscapeWallpaperResPrev, m_portraitWallpaperResPrev;

private:
    // One orientation's state, by reference.
    struct Side {
        Handle& res;
        Handle& resPrev;
        platform::Ref<platform::GameObject>& object;
        WallpaperStatus& status;
    };
    Side Landscape();
    Side Portrait();
    // The reload step of one side; true when a new object was made.
    bool Reload(Side side, int savedIndex, int& loadedIndex, platform::GameObject* root, const std::string& address);
    static platform::GameObject* Instantiate(const Handle& handle, platform::GameObject* root, const char* otherwise);
    static void ApplyLanguage(WallpaperBundle* bundle, const std::string& romName);
    static WallpaperBundle* BundleOf(const platform::Ref<platform::GameObject>& object);
};
