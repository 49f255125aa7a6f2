#pragma once

// The game view, its wallpapers and its virtual pad in the running
// application: a small screen that binds the view and drives the pad and
// wallpaper steps the way the game screen does, and a fixture that boots the
// application headless and touches the screen.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "frame/GameScreenBase.h"
#include "frame/GameScreenManager.h"
#include "host/GameMainPads.h"
#include "host/GameMainView.h"
#include "host/GameMainWallpapers.h"
#include "host/GbEmulator.h"
#include "platform/assets/AssetLoader.h"
#include "platform/ui/RectTransform.h"
#include "save/SaveDataManager.h"
#include "save/SystemSaveData.h"
#include "tests/AppTest.h"

// Binds the game view; loads, makes, places and shows the pad parts and the
// wallpapers; creates the host with the cartridge of `romName` (the demo
// cartridge stands under every name) on the view's pictures; follows the
// orientation and the settings every frame.
class GameViewScreen : public GameScreenBase {
public:
    using Label = GameMainView::Label;

    GameMainPads pads;
    GameMainWallpapers wallpapers;
    std::string romName = "Qrn1";
    int landscapeScreenNo = 0;
    bool started = false;
    std::vector<std::pair<Label, int>> clicks;  // what the view's listener heard

    std::shared_ptr<GameMainView> View() const { return GetView<GameMainView>(); }

    // The size switch: the pictures, the pad places and the wallpaper's
    // screen variant follow at once.
    void SetLandscapeScreenNo(int screenNo)
    {
        landscapeScreenNo = screenNo;
        UpdateGbScreen();
        pads.UpdateVPadPosition(landscapeScreenNo);
        if (SystemManager::GetScreenOrientation() == SystemManager::ScreenOrientation::Landscape)
            GbEmulator::SetActiveScreenNo(landscapeScreenNo);
    }
    void OnClick(Label label, int index) { clicks.emplace_back(label, index); }
    void OnUpdateSaveData() { pads.UpdateVPadPosition(landscapeScreenNo); }

protected:
    std::vector<ViewType> GetBindViewList() override { return {ViewTypeOf<GameMainView>()}; }
    void Load() override
    {
        GbEmulator::SetRomName(romName);
        m_romAsset = ResourceManager::LoadAssetAsync<platform::TextAsset>(GbEmulator::GetRomFilePath());
        AddLoadAwaitable(m_romAsset);
        for (const auto& handle : pads.LoadVPadRes()) AddLoadAwaitable(handle);
        wallpapers.Load();
    }
    bool LoadWait() override { return wallpapers.IsLoading(); }
    void Start() override
    {
        GameMainView& view = *View();
        view.SetActive(true);
        view.Initialize();
        pads.InstantinateVPad(Object(view.GetObjLandscapeObjAttach()), pads.m_landscapeVPads);
        pads.InstantinateVPad(Object(view.GetObjPortraitObjAttach()), pads.m_portraitVPads);
        if (const SystemSaveData* save = SaveDataManager::SystemSaveData())
            landscapeScreenNo = save->GameViewSize == SystemSave::GameViewSize::x2 ? 1 : 0;
        pads.UpdateVPadPosition(landscapeScreenNo);
        wallpapers.Create(view);
        if (auto rom = m_romAsset->Result())
            GbEmulator::Create(rom->bytes,
                               {view.GetObjLandscapeGbScreen1RawImg(), view.GetObjLandscapeGbScreen2RawImg(),
                                view.GetObjPortraitGbScreen1RawImg()},
                               view.GetObjPrevGbScreenRawImg(), Object(view.GetObjRootTransform()), nullptr);
        FollowOrientation();
        UpdateGbScreen();
        pads.UpdateVPadVisible();
        wallpapers.UpdateWallpaperLanguageVisible(romName);
        view.SetUpdateSaveDataCallback(GameMainView::UpdateSaveDataCallback::Member(this, &GameViewScreen::OnUpdateSaveData));
        started = true;
    }
    void UpdateFirst() override
    {
        View()->SetInteractable(true);
        View()->AddListener(GameMainView::OnClickListenerDelegate::Member(this, &GameViewScreen::OnClick));
    }
    void Update() override
    {
        const SystemSaveData* save = SaveDataManager::SystemSaveData();
        if (save && save->KeyPresetVPad != pads.m_saveKeyPreset) pads.UpdateVPadPosition(landscapeScreenNo);
        wallpapers.UpdateLandscapeWallpaper(*View(), landscapeScreenNo, romName);
        wallpapers.UpdatePortraitWallpaper(*View(), romName);
        pads.UpdateVPadVisible();
        FollowOrientation();
    }
    void End() override
    {
        View()->RemoveAllListeners();
        View()->RemoveUpdateSaveDataCallback(
            GameMainView::UpdateSaveDataCallback::Member(this, &GameViewScreen::OnUpdateSaveData));
    }
    void Release() override
    {
        wallpapers.Release();
        pads.Release();
    }

private:
    std::shared_ptr<ResourceHandle<std::shared_ptr<platform::TextAsset>>> m_romAsset;

    static platform::GameObject* Object(platform::ui::RectTransform* rect) { return rect ? rect->GetGameObject() : nullptr; }
    void FollowOrientation()
    {
        if (SystemManager::GetScreenOrientation() == SystemManager::ScreenOrientation::Landscape) {
            View()->SetLandscapeMode();
            GbEmulator::SetActiveScreenNo(landscapeScreenNo);
        } else {
            View()->SetPortraitMode();
            GbEmulator::SetActiveScreenNo(2);
        }
    }
    void UpdateGbScreen()
    {
        GameMainView& view = *View();
        GameMainView::SetActive(view.LandscapeGbScreen1(), landscapeScreenNo != 1);
        GameMainView::SetActive(view.LandscapeGbScreen2(), landscapeScreenNo == 1);
        wallpapers.UpdateWallpaperGbScreenVisible(landscapeScreenNo);
    }
};

class GameViewTest : public AppTest {
protected:
    using Label = GameMainView::Label;
    using O = SystemManager::ScreenOrientation;

    void TearDown() override
    {
        AppTest::TearDown();
        platform::AssetLoader::SetCompletionFrames(1);
    }

    // Boots the application on a screen of that size (landscape by default).
    void Boot(int width = 960, int height = 540)
    {
        application = std::make_unique<app::HeadlessApp>(platform::HeadlessBackend::Options{.width = width, .height = height});
        ASSERT_TRUE(application->Step(4));
    }
    // Opens the screen and runs until it has started.
    void Open(std::shared_ptr<GameViewScreen> s = std::make_shared<GameViewScreen>())
    {
        screen = std::move(s);
        GameScreenManager::OpenScreen(screen);
        for (int i = 0; i < 60 && !screen->started; ++i) ASSERT_TRUE(application->Step(1));
        ASSERT_TRUE(screen->started);
        ASSERT_TRUE(application->Step(1));  // its first update
    }
    void Frames(int n = 1) { ASSERT_TRUE(application->Step(n)); }
    // Turns the device: the screen takes the other shape.
    void Rotate(int width, int height)
    {
        application->GetBackend().Resize(width, height);
        Frames(2);
    }
    static SystemSaveData& Save() { return *SaveDataManager::SystemSaveData(); }
    // The pad byte the demo cartridge read in the last frame (it stores it at
    // C000 every frame), or -1 without a host.
    static int DemoPad() { return GbEmulator::GetRam0().empty() ? -1 : GbEmulator::GetRam0()[0]; }
    GameMainView& View() { return *screen->View(); }

    // A touch at the centre of a control: down in one frame, up in the next.
    void Tap(const platform::Component* control) { Touches().Tap(control); }
    Fingers Touches()
    {
        return Fingers(Backend(), [this](int n) { Frames(n); });
    }

    std::shared_ptr<GameViewScreen> screen;
};
