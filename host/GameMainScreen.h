#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/FadeView.h"
#include "frame/GameScreenBase.h"
#include "frame/ResourceManager.h"
#include "frame/TransitionView.h"
#include "host/Achievements.h"
#include "host/GameMainPads.h"
#include "host/GameMainView.h"
#include "host/GameMainWallpapers.h"
#include "host/GameTitle.h"
#include "host/OptionMenuWork.h"
#include "platform/assets/AssetLoader.h"

// The game screen: runs one cartridge. It loads the cartridge image (and its
// text overlay table), the title's music bundle, the battery RAM file, the
// two wallpapers and the five virtual pad parts; creates the emulator host;
// restores the suspend state it was handed; and from then on, every frame,
// hands the key pad bits to the host, reacts to its buttons and hot keys,
// follows the orientation and the settings, and writes the battery RAM file
// two frames after the game last wrote its RAM. The suspend file is written
// when the application goes to the background or quits. The option menu
// (a child screen) and the back key lead to the title selection or the main
// title.
//
// The core is held while any pause bit is set: the option menu is open, the
// application is in the background, or the screen is on its way out (from
// the choice to leave on, so the core never runs again once the suspend
// file was dropped or the last battery RAM image taken).
class GameMainScreen : public GameScreenBase {
public:
    using Label = Define::ViewLabel::GameMain;

    // Pause bits of m_pauseFlag.
    static constexpr int PauseOptionMenu = 0;
    static constexpr int PauseBackground = 1;
    static constexpr int PauseLeaving = 2;

    // `quickSaveData`: none for a fresh start, else suspend bytes checked by
    // GBE::Gameboy::CheckSaveBuff (their file already deleted).
    GameMainScreen(GameTitle gameTitle, std::optional<std::vector<std::uint8_t>> quickSaveData);
    ~GameMainScreen() override;

    // The view's click listener.
    void OnClick(Label label, int index);
    // The button actions; hot keys come with `isGamePad` true.
    void OnClickProc(Label label, int index, bool isGamePad);
    // Sets or clears pause bit `id` (taken modulo 32); the host's system
    // pause follows whether any bit is set.
    void SetPause(int id, bool flag);
    // The battery RAM image first when one is pending or the core wrote its
    // RAM since the last update (not while the broken-save dialog waits for
    // its answer), then the suspend file; nothing without a host or once the
    // screen is leaving. A suspend file that could not be written takes the
    // older one with it.
    void MakeQuickSaveData();
    // The back-to-title-selection confirmation.
    void OpenBackTitleSelectDialog();
    // The screen size and speed into the settings record in memory.
    void UpdateScreenSaveData();

    // The suspend file of a title ("Qrn1/Qrn1.qsv"); "" for a value outside
    // 0 .. 5.
    static std::string GetSuspendFilename(GameTitle title);
    static bool HasSuspendSaveData(GameTitle title);
    // The file's bytes when they can be read and pass the core's state-image
    // check; none otherwise.
    static std::optional<std::vector<std::uint8_t>> LoadSuspendSaveData(GameTitle title);
    // Deletes the file when it exists; a removal that fails is reported on
    // stderr and otherwise survived.
    static void DeleteSuspendSaveData(GameTitle title);

    // ---- state, for the tests ----
    GameTitle Title() const { return m_gameTitle; }
    const std::string& RomName() const { return m_romName; }
    int PauseFlag() const { return m_pauseFlag; }
    int LandscapeScreenNo() const { return m_landscapeScreenNo; }
    const std::shared_ptr<OptionMenuWork>& GetOptionMenuWork() const { return m_optionMenuWork; }
    bool IsLeaving() const { return m_leaving; }
    bool IsSaveDataBrokenDialogOpen() const { return m_enableSaveDataBrokenDialog; }
    // The cartridge did not load (or the view has no layout): no host runs.
    bool IsLoadFailed() const { return m_loadFailed; }
    const std::shared_ptr<GameMainView>& View() const { return m_gameMainView; }

    GameMainPads pads;
    GameMainWallpapers wallpapers;

protected:
    std::vector<ViewType> GetBindViewList() override;
    void Load() override;
    bool LoadWait() override;
    void Start() override;
    bool StartWait() override;
    void UpdateFirst() override;
    void Update() override;
    void End() override;
    bool EndWait() override;
    void Release() override;
    void OnChangeLanguage(SystemSave::Language language) override;
    void OnApplicationQuit() override;
    void OnApplicationPause(bool pauseStatus) override;

private:
    using TextHandle = std::shared_ptr<ResourceHandle<std::shared_ptr<platform::TextAsset>>>;
    using TemplateHandle = std::shared_ptr<ResourceHandle<platform::TemplateAsset>>;

    // Whether the host was made; false leaves the screen to the load-failed
    // dialog.
    bool CreateHost();
    void OpenLoadFailedDialog();
    void OpenSaveDataBrokenDialog();
    void OnOptionMenuClosed();
    void OnUpdateSaveDataCallback();
    // Replaces this screen with the registered screen `name` (nothing when
    // none can be made); the suspend file goes too when `deleteSuspend`.
    void Leave(const char* name, bool deleteSuspend);
    // Writes the battery RAM image now when a write is pending or the core
    // flagged one; a write that fails stays pending. Neither this nor the
    // write-back writes while the broken-save dialog is unanswered.
    void WriteBackupRamNow();
    void UpdateBackupRam();
    void UpdateKeys();
    void UpdateScreenOrientation();
    void UpdateGbScreen();
    void UpdateGameSpdText();
    void UpdateGameScreenText();
    void UpdateOptionMenuText();
    // The view interactable again (not once the screen is leaving).
    void EnableInput();

    GameTitle m_gameTitle;
    std::string m_romName;
    std::shared_ptr<FadeView> m_fadeView;
    std::shared_ptr<GameMainView> m_gameMainView;
    std::shared_ptr<TransitionView> m_transitionView;
    std::shared_ptr<OptionMenuWork> m_optionMenuWork;
    std::optional<std::vector<std::uint8_t>> m_quickSaveData;
    TextHandle m_romAsset;
    TextHandle m_overlayAsset;
    TemplateHandle m_audioDataAsset;
    std::optional<std::vector<std::uint8_t>> m_saveRamData;
    // The battery RAM file is there but could not be read: broken.
    bool m_saveRamUnreadable = false;
    int m_landscapeScreenNo = 0;
    int m_backupRamSaveWait = 0;
    std::vector<std::uint8_t> m_backupRamData;
    // The last write of the battery RAM file answered false: written again at
    // the next pause, quit or end (or by the next write-back).
    bool m_backupRamWriteFailed = false;
    bool m_enableSaveDataBrokenDialog = false;
    int m_pauseFlag = 0;
    bool m_loadFailed = false;
    bool m_leaving = false;
};
