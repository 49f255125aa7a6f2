/*
 * Runs the game screen: it loads the cartridge image and its companions, starts the emulator host,
 * feeds it keys and keeps the battery RAM and suspend files up to date. Load gathers assets and
 * bytes, Start builds view and host from them, Update does the work of a frame, and End and
 * Release take it down. m_loadFailed marks a start without a running game and switches the frame
 * work off. m_leaving stops button handling and suspend files once the way out is taken. Pause
 * reasons are bits of one flag, and the core is held while one is set.
 */
#include "host/GameMainScreen.h"

#include <array>
#include <cstdio>
#include <exception>
#include <utility>

#include "core/Gameboy.h"
#include "frame/ConstParams.h"
#include "frame/DialogScreen.h"
#include "frame/MessageManager.h"
#include "frame/ScreenRegistry.h"
#include "frame/SystemManager.h"
#include "host/GbEmulator.h"
#include "input/GameInputManager.h"
#include "platform/DataFolder.h"
#include "save/SaveDataManager.h"
#include "save/SystemSaveData.h"

using Key = GameInputManager::Key;
using MsgLabel = MenuMessage::Label;

namespace {

// The image name and the play achievement of each title.
struct TitleEntry {
    GameTitle title;
    Achievements::Achievement achievement;
};
// The constructor uses the GameTitle value as an index here, so the rows must keep the order of
// that enum. Both editions of a title share one achievement: Qrn2 and Wtb2 both give PlayZolt2.
constexpr std::array<TitleEntry, 6> kTitles{{
    {GameTitle::Qrn1, Achievements::Achievement::PlayZolt1},
    {GameTitle::Qrn2, Achievements::Achievement::PlayZolt2},
    {GameTitle::Qrn3, Achievements::Achievement::PlayZolt3},
    {GameTitle::Wtb1, Achievements::Achievement::PlayZolt1},
    {GameTitle::Wtb2, Achievements::Achievement::PlayZolt2},
    {GameTitle::Wtb3, Achievements::Achievement::PlayZolt3},
}};

// The game keys and their pad bits.
struct KeyBit {
    Key key;
    int bit;
};
constexpr std::array<KeyBit, 8> kPadKeys{{
    {Key::GameRight, GbEmulator::PadBit_Right},
    {Key::GameLeft, GbEmulator::PadBit_Left},
    {Key::GameUp, GbEmulator::PadBit_Up},
    {Key::GameDown, GbEmulator::PadBit_Down},
    {Key::GameA, GbEmulator::PadBit_A},
    {Key::GameB, GbEmulator::PadBit_B},
    {Key::GameSelect, GbEmulator::PadBit_Select},
    {Key::GameStart, GbEmulator::PadBit_Start},
}};

// Passes a missing component on as a null object, so callers need not test each view part.
platform::GameObject* ObjectOf(const platform::Component* component)
{
    return component ? component->GetGameObject() : nullptr;
}

// False also for a handle that was never asked for, such as the music bundle's when its path is
// empty.
template <class THandle>
bool Succeeded(const THandle& handle)
{
    return handle && handle->Succeeded();
}

template <class THandle>
void DisposeHandle(THandle& handle)
{
    // The reset after disposing lets Release run twice without disposing a handle again.
    if (handle) handle->Dispose();
    handle.reset();
}

// Deletes a suspend file; a removal that fails leaves it and says so. Whether
// a file was deleted.
bool DeleteSuspendFile(const std::string& file)
{
    // GetSuspendFilename gives an empty name for a title without an image name; there is nothing
    // to delete then.
    if (file.empty()) return false;
    try {
        if (!SaveDataManager::IsExist(file)) return false;
        SaveDataManager::Delete(file);
        // Looks again after deleting, so true means the file was there and is gone.
        // MakeQuickSaveData prints its message on that answer.
        return !SaveDataManager::IsExist(file);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: the suspend file \"%s\" could not be deleted: %s\n", file.c_str(), e.what());
        return false;
    }
}

}  // namespace

// ---- Construction ----------------------------------------------------------------

GameMainScreen::GameMainScreen(GameTitle gameTitle, std::optional<std::vector<std::uint8_t>> quickSaveData)
    : m_gameTitle(gameTitle), m_quickSaveData(std::move(quickSaveData))
{
    const auto index = static_cast<std::int32_t>(gameTitle);
    // A number outside the table starts the Qrn1 image and unlocks nothing.
    if (index >= 0 && index < static_cast<std::int32_t>(kTitles.size())) {
        const TitleEntry& entry = kTitles[static_cast<std::size_t>(index)];
        m_romName = GameTitleImageName(entry.title);
        Achievements::UnlockAchievement(entry.achievement);
    } else {
        m_romName = GameTitleImageName(GameTitle::Qrn1);
    }
    // Must come before Load, which asks GbEmulator for its file paths without naming a title.
    GbEmulator::SetRomName(m_romName);
}

GameMainScreen::~GameMainScreen() = default;

std::vector<ViewType> GameMainScreen::GetBindViewList()
{
    return {ViewTypeOf<FadeView>(), ViewTypeOf<GameMainView>(), ViewTypeOf<TransitionView>()};
}

// ---- Load ----------------------------------------------------------------------

void GameMainScreen::Load()
{
    m_romAsset = ResourceManager::LoadAssetAsync<platform::TextAsset>(GbEmulator::GetRomFilePath());
    AddLoadAwaitable(m_romAsset);
    // The overlay is optional: if it does not load, CreateHost passes none on and reports no
    // error.
    m_overlayAsset = ResourceManager::LoadAssetAsync<platform::TextAsset>(GbEmulator::GetRomFilePath() + ".overlay");
    AddLoadAwaitable(m_overlayAsset);
    // With an empty path the handle stays null, and the host is later created without a bundle.
    if (const std::string bundle = GbEmulator::GetBgmDataFilePath(); !bundle.empty()) {
        m_audioDataAsset = ResourceManager::LoadAssetAsync<platform::TemplateAsset>(bundle);
        AddLoadAwaitable(m_audioDataAsset);
    }
    // A file that is there but cannot be read (a read error, over its
    // limit, a FIFO, a folder in its place) is as broken as one that fails
    // its checks: the user is told, rather than the game starting as if
    // nothing had been saved.
    const std::string backup = GbEmulator::GetBackupFileName();
    std::string unreadable;
    try {
        // No bytes and nothing at that path is the plain first start: no dialog opens and the game
        // begins without a battery file. No bytes with something at the path counts as unreadable.
        m_saveRamData = SaveDataManager::Load(backup, SaveDataManager::BatteryRamFileLimit);
        if (!m_saveRamData && platform::DataFolder::Exists(SaveDataManager::SaveDirPath() + backup))
            unreadable = "not a file";
    } catch (const std::exception& e) {
        m_saveRamData.reset();
        unreadable = e.what();
    }
    m_saveRamUnreadable = !unreadable.empty();
    if (m_saveRamUnreadable)
        std::fprintf(stderr, "error: the battery RAM file \"%s\" cannot be read (%s); it is taken as broken\n",
                     backup.c_str(), unreadable.c_str());
    wallpapers.Load();
    for (const GameMainPads::Handle& handle : pads.LoadVPadRes()) AddLoadAwaitable(handle);
}

// The wallpapers are not in the load list as the other assets are, so their loading is polled
// here.
bool GameMainScreen::LoadWait() { return wallpapers.IsLoading(); }

// ---- Start ---------------------------------------------------------------------

bool GameMainScreen::CreateHost()
{
    // Needs a view with a layout; Start tests that before calling. False means no host is running,
    // and Start then takes its failure path.
    GameMainView& view = *m_gameMainView;
    const std::shared_ptr<platform::TextAsset> rom = Succeeded(m_romAsset) ? m_romAsset->Result() : nullptr;
    if (!rom || rom->bytes.empty()) {
        std::fprintf(stderr, "error: the cartridge image \"%s\" did not load: %s\n", GbEmulator::GetRomFilePath().c_str(),
                     m_romAsset ? m_romAsset->OperationException().value_or("no bytes").c_str() : "never asked for");
        return false;
    }
    std::optional<std::vector<std::uint8_t>> overlay;
    if (Succeeded(m_overlayAsset))
        if (const std::shared_ptr<platform::TextAsset> table = m_overlayAsset->Result()) overlay = table->bytes;
    // A bundle that did not load is none: the game runs silent.
    platform::GameObject* bundle = Succeeded(m_audioDataAsset) ? m_audioDataAsset->Result().root : nullptr;
    // The order of the three pictures is the numbering SetActiveScreenNo is used with: 0 landscape
    // x1, 1 landscape x2, 2 portrait.
    GbEmulator::Create(rom->bytes,
                       {view.GetObjLandscapeGbScreen1RawImg(), view.GetObjLandscapeGbScreen2RawImg(),
                        view.GetObjPortraitGbScreen1RawImg()},
                       view.GetObjPrevGbScreenRawImg(), ObjectOf(view.GetObjRootTransform()), bundle, std::move(overlay));
    // Create's outcome is read from IsExist here.
    if (!GbEmulator::IsExist()) return false;
    // Pauses that came before the host (the application went to the
    // background while loading) hold it from its first frame.
    GbEmulator::SetSystemPause(m_pauseFlag != 0);
    return true;
}

void GameMainScreen::Start()
{
    m_fadeView = GetView<FadeView>();
    m_gameMainView = GetView<GameMainView>();
    m_transitionView = GetView<TransitionView>();

    const bool hasLayout = m_gameMainView && m_gameMainView->Collection();
    if (!hasLayout) std::fprintf(stderr, "error: the game screen has no layout; no game runs\n");
    if (hasLayout) {
        GameMainView& view = *m_gameMainView;
        view.SetActive(true);
        view.Initialize();
        pads.InstantinateVPad(ObjectOf(view.GetObjLandscapeObjAttach()), pads.m_landscapeVPads);
        pads.InstantinateVPad(ObjectOf(view.GetObjPortraitObjAttach()), pads.m_portraitVPads);
        const SystemSaveData* save = SaveDataManager::SystemSaveData();
        // Set before the pad is placed and the orientation applied, as both go by this number.
        // Without a settings record it is 0, the x1 size.
        m_landscapeScreenNo = save && save->GameViewSize == SystemSave::GameViewSize::x2 ? 1 : 0;
        pads.UpdateVPadPosition(m_landscapeScreenNo);
        wallpapers.Create(view);
    }

    // The short circuit matters: CreateHost dereferences the view, so it must not run without a
    // layout.
    if (!hasLayout || !CreateHost()) {
        m_loadFailed = true;
        // Keeps MakeQuickSaveData and the buttons from acting although the screen is not being
        // left yet; the failure dialog's answer does that.
        m_leaving = true;
        SetPause(PauseLeaving, true);
        // The title selection deleted the file of the bytes handed over: they
        // go back to it, so the suspended game is still there next time.
        if (m_quickSaveData) {
            SaveDataManager::Save(GbEmulator::GetQuickSaveFileName(m_romName), *m_quickSaveData);
            m_quickSaveData.reset();
        }
        m_saveRamData.reset();
    } else {
        // The first SetSaveRamData doubles as the check of the file: a refusal is treated like an
        // unreadable file. The suspend bytes are dropped along with the battery RAM, so the game
        // starts from neither.
        if (m_saveRamUnreadable || (m_saveRamData && !GbEmulator::SetSaveRamData(*m_saveRamData))) {
            OpenSaveDataBrokenDialog();
            m_saveRamData.reset();
            m_quickSaveData.reset();
        }
        UpdateScreenOrientation();
        // The suspend state goes in before the second SetSaveRamData; the other way round the
        // state's older cartridge RAM would win.
        if (m_quickSaveData) GbEmulator::SetQuickSaveData(*m_quickSaveData);
        // Again after the suspend state: the battery RAM file prevails over
        // the cartridge RAM held in the state image.
        if (m_saveRamData) GbEmulator::SetSaveRamData(*m_saveRamData);
        const SystemSaveData* save = SaveDataManager::SystemSaveData();
        GbEmulator::SetPlaySpeed(save && save->GameSpeed == SystemSave::GameSpeed::x2 ? 2 : 1);

        UpdateGbScreen();
        UpdateGameSpdText();
        UpdateGameScreenText();
        UpdateOptionMenuText();
        pads.UpdateVPadVisible();
        wallpapers.UpdateWallpaperLanguageVisible(m_romName);
        // End and Release remove this callback by building an equal delegate from the same object
        // and method, so the three places must name the same pair.
        m_gameMainView->SetUpdateSaveDataCallback(
            GameMainView::UpdateSaveDataCallback::Member(this, &GameMainScreen::OnUpdateSaveDataCallback));
    }

    if (m_transitionView) {
        m_transitionView->SetActive(true);
        m_transitionView->PlayInAnimation();
    }
    if (m_fadeView) m_fadeView->FadeIn(0.0f);
    if (m_loadFailed) OpenLoadFailedDialog();
}

// Returns true while the start has to wait: first for the transition animation, then for the
// answer to the broken-file dialog. Update does not cover this time, which is why orientation and
// RAM are handled here as well.
bool GameMainScreen::StartWait()
{
    if (!m_loadFailed) {
        UpdateScreenOrientation();
        // The core runs from the start step on: its RAM writes reach the
        // disk as they do once the updates begin.
        UpdateBackupRam();
    }
    if (m_transitionView && m_transitionView->IsPlayAnimation()) return true;
    if (m_enableSaveDataBrokenDialog) return true;
    if (m_transitionView) m_transitionView->SetActive(false);
    return false;
}

void GameMainScreen::OpenSaveDataBrokenDialog()
{
    m_enableSaveDataBrokenDialog = true;
    // The answer may come when the screen is gone. The weak token then fails to lock or holds
    // null, and the lambda does nothing. Clearing the flag ends the wait in StartWait and lets
    // UpdateBackupRam write again.
    std::weak_ptr<GameScreenBase*> self = Token();
    DialogScreen::CreateDialog(this, "", MessageManager::GetText(MsgLabel::GAMEMAIN_SAVEDATA_BROKEN), DialogButtonSet::Ok,
                               [self](DialogButtonId) {
                                   if (auto s = self.lock(); s && *s)
                                       static_cast<GameMainScreen*>(*s)->m_enableSaveDataBrokenDialog = false;
                               });
}

void GameMainScreen::OpenLoadFailedDialog()
{
    // Leave tests IsDead and not m_leaving, so this way out works although Start has already set
    // m_leaving.
    std::weak_ptr<GameScreenBase*> self = Token();
    DialogScreen::CreateDialog(this, "", MessageManager::GetText(MsgLabel::GAMEMAIN_ROM_LOAD_FAILED), DialogButtonSet::Ok,
                               [self](DialogButtonId) {
                                   if (auto s = self.lock(); s && *s)
                                       static_cast<GameMainScreen*>(*s)->Leave("TitleSelectScreen", false);
                               });
}

void GameMainScreen::UpdateFirst()
{
    // After a failed start no listener is added and input is not opened; the dialog is the way
    // out.
    if (m_loadFailed) return;
    m_gameMainView->SetInteractable(true);
    m_gameMainView->AddListener(GameMainView::OnClickListenerDelegate::Member(this, &GameMainScreen::OnClick));
    if (SystemManager* system = SystemManager::Instance()) system->SetIsMouseOverButtons(false);
}

// ---- Every frame ---------------------------------------------------------------

void GameMainScreen::Update()
{
    // Also guards the dereference below: Start sets m_loadFailed when there is no view.
    if (m_loadFailed) return;
    GameMainView& view = *m_gameMainView;
    // Catches a preset changed elsewhere. Placing stores the new preset, so this runs once per
    // change.
    if (const SystemSaveData* save = SaveDataManager::SystemSaveData(); save && save->KeyPresetVPad != pads.m_saveKeyPreset)
        pads.UpdateVPadPosition(m_landscapeScreenNo);
    wallpapers.UpdateLandscapeWallpaper(view, m_landscapeScreenNo, m_romName);
    wallpapers.UpdatePortraitWallpaper(view, m_romName);

    // The option menu was handed this shared object when it was made, and its wishes are read
    // here. Both ways out delete the suspend file, and the return skips the rest of the frame, so
    // no keys reach the host after the choice.
    if (m_optionMenuWork) {
        if (m_optionMenuWork->mainTitleBack) {
            Leave("MainTitleScreen", true);
            return;
        }
        if (m_optionMenuWork->titleSelectBack) {
            Leave("TitleSelectScreen", true);
            return;
        }
    }

    pads.UpdateVPadVisible();
    UpdateScreenOrientation();
    UpdateKeys();
    UpdateBackupRam();
}

void GameMainScreen::UpdateKeys()
{
    const GameInputManager* input = GameInputManager::Instance();
    const bool enable = input && m_gameMainView->IsEnableInput();
    // Stays 0 while input is off and is still sent below, so a direction held when the menu opens
    // does not remain pressed in the game. Keys held together are joined: Right and A give both
    // bits.
    int pad = 0;
    if (enable)
        for (const KeyBit& k : kPadKeys)
            if (input->GetKey(k.key)) pad |= k.bit;
    GbEmulator::SetPadData(pad);
    if (!enable) return;
    // The shortcuts share the path of the on-screen buttons; the last argument makes OnClickProc
    // call the button's Decide method as well.
    if (input->GetKeyDown(Key::GameOptionMenu)) OnClickProc(Label::OptionMenuButton, 0, true);
    if (input->GetKeyDown(Key::GameDispSize)) OnClickProc(Label::ScreenSizeButton, 0, true);
    if (input->GetKeyDown(Key::GameGameSpeed)) OnClickProc(Label::GameSpeedButton, 0, true);
}

void GameMainScreen::UpdateBackupRam()
{
    // Nothing goes over a broken file the user has not yet been told of; the
    // flag stays for when the dialog has been answered.
    if (m_enableSaveDataBrokenDialog) return;
    // The core flags a RAM write while it runs, after this update: a write
    // is seen in the next frame, and the file written in the frame after the
    // last frame in which a write was seen.
    if (GbEmulator::IsUpdateSaveRam()) {
        // Cleared before the image is taken, so that a later write by the core raises it anew.
        GbEmulator::ClearUpdateSaveRam();
        m_backupRamSaveWait = 2;
        if (std::optional<std::vector<std::uint8_t>> image = GbEmulator::GetSaveRamData())
            m_backupRamData = std::move(*image);
    }
    // Writes seen in frames 1, 2 and 3 each set the wait to 2, and this line takes it to 1. Frame
    // 4 sees none, takes it to 0 and saves, so a run of writes costs one file write. A failure is
    // remembered for WriteBackupRamNow to try again.
    if (m_backupRamSaveWait > 0 && --m_backupRamSaveWait == 0)
        m_backupRamWriteFailed = !SaveDataManager::Save(GbEmulator::GetBackupFileName(), m_backupRamData);
}

void GameMainScreen::WriteBackupRamNow()
{
    // As in UpdateBackupRam, a broken file is not overwritten before the user has answered the
    // dialog.
    if (!GbEmulator::IsExist() || m_enableSaveDataBrokenDialog) return;
    const bool flagged = GbEmulator::IsUpdateSaveRam();
    // Three reasons to write: a fresh flag, a write still waiting out its frames, or an earlier
    // save that failed. With none of them the file is up to date.
    if (!flagged && m_backupRamSaveWait <= 0 && !m_backupRamWriteFailed) return;
    if (flagged) GbEmulator::ClearUpdateSaveRam();
    // Takes the RAM as it is now, which may be newer than the image kept while waiting; if the
    // host gives none, the kept image is written.
    if (std::optional<std::vector<std::uint8_t>> image = GbEmulator::GetSaveRamData())
        m_backupRamData = std::move(*image);
    // Cancels the waiting write, or UpdateBackupRam would save the same image again.
    m_backupRamSaveWait = 0;
    m_backupRamWriteFailed = !SaveDataManager::Save(GbEmulator::GetBackupFileName(), m_backupRamData);
}

void GameMainScreen::UpdateScreenOrientation()
{
    if (!m_gameMainView) return;
    // Asked in each frame, so a turned screen is followed without a notice.
    if (SystemManager::GetScreenOrientation() == SystemManager::ScreenOrientation::Landscape) {
        m_gameMainView->SetLandscapeMode();
        GbEmulator::SetActiveScreenNo(m_landscapeScreenNo);
        UpdateGameScreenText();
    } else {
        m_gameMainView->SetPortraitMode();
        // m_landscapeScreenNo is left alone, so turning back to landscape restores the x1 or x2
        // picture.
        GbEmulator::SetActiveScreenNo(2);
    }
}

void GameMainScreen::UpdateGbScreen()
{
    GameMainView& view = *m_gameMainView;
    // The two tests are opposites, so one landscape picture is shown and the other hidden.
    GameMainView::SetActive(view.LandscapeGbScreen1(), m_landscapeScreenNo != 1);
    GameMainView::SetActive(view.LandscapeGbScreen2(), m_landscapeScreenNo == 1);
    wallpapers.UpdateWallpaperGbScreenVisible(m_landscapeScreenNo);
}

void GameMainScreen::UpdateGameSpdText()
{
    if (!m_gameMainView) return;
    // As the settings record it: x2 only at speed 2 (speed 0 runs as 1).
    m_gameMainView->SetGameSpeedButtonText(MessageManager::GetText(
        GbEmulator::GetPlaySpeed() == 2 ? MsgLabel::GAMEMAIN_GAME_SPPED_X2 : MsgLabel::GAMEMAIN_GAME_SPPED_X1));
}

void GameMainScreen::UpdateGameScreenText()
{
    if (!m_gameMainView) return;
    const int active = GbEmulator::GetActiveScreenNo();
    if (active == 1)
        m_gameMainView->SetScreenSizeButtonText(MessageManager::GetText(MsgLabel::GAMEMAIN_SCREEN_SIZE_X2));
    else if (active == 0)
        m_gameMainView->SetScreenSizeButtonText(MessageManager::GetText(MsgLabel::GAMEMAIN_SCREEN_SIZE_X1));
    // The portrait picture (2) leaves the text as it is.
}

void GameMainScreen::UpdateOptionMenuText()
{
    if (m_gameMainView) m_gameMainView->SetOptionMenuButtonText(MessageManager::GetText(MsgLabel::GAMEMAIN_OPTION_MENU));
}

void GameMainScreen::UpdateScreenSaveData()
{
    SystemSaveData* save = SaveDataManager::SystemSaveData();
    if (!save) return;
    // Goes by m_landscapeScreenNo, because the host's active number is 2 in portrait and says
    // nothing about the landscape size. This changes the record in memory; no file is written
    // here.
    save->GameViewSize = m_landscapeScreenNo == 1 ? SystemSave::GameViewSize::x2 : SystemSave::GameViewSize::x1;
    save->GameSpeed = GbEmulator::GetPlaySpeed() == 2 ? SystemSave::GameSpeed::x2 : SystemSave::GameSpeed::x1;
}

void GameMainScreen::SetPause(int id, bool flag)
{
    // Each reason has its own bit. If the application goes to the background with the menu open,
    // coming back clears one bit and the menu's still holds the core. The mask keeps the shift
    // within 0 to 31, as a larger one would be undefined.
    const int bit = 1 << (id & 31);
    if (flag)
        m_pauseFlag |= bit;
    else
        m_pauseFlag &= ~bit;
    GbEmulator::SetSystemPause(m_pauseFlag != 0);
}

void GameMainScreen::EnableInput()
{
    // The m_leaving test matters to dialogs and menus that close while the screen is on its way
    // out: input must not come back during the fade.
    if (m_gameMainView && !m_leaving) m_gameMainView->SetInteractable(true);
}

// ---- Buttons -------------------------------------------------------------------

void GameMainScreen::OnClick(Label label, int index) { OnClickProc(label, index, false); }

void GameMainScreen::OnClickProc(Label label, int index, bool isGamePad)
{
    (void)index;
    if (m_leaving || !m_gameMainView) return;
    GameMainView& view = *m_gameMainView;
    switch (label) {
    case Label::GameSpeedButton: {
        if (isGamePad) view.DecideSpdButton();
        view.playSeDisideButton();
        Achievements::UnlockAchievement(Achievements::Achievement::ChangeSpeed);
        const int speed = GbEmulator::GetPlaySpeed();
        // Steps 0 to 1, 1 to 2 and 2 back to 1.
        GbEmulator::SetPlaySpeed(speed == 2 ? 1 : speed + 1);
        UpdateGameSpdText();
        UpdateScreenSaveData();
        break;
    }
    case Label::OptionMenuButton: {
        if (m_optionMenuWork) break;  // open already
        // Input and core are held before the menu is made; if the registry has no such screen,
        // both are undone below.
        view.SetInteractable(false);
        SetPause(PauseOptionMenu, true);
        if (isGamePad) view.DecideOptionButton();
        view.playSeDisideButton();
        auto work = std::make_shared<OptionMenuWork>();
        GameScreenPtr menu = ScreenRegistry::Make("OptionMenuScreen", OptionMenuType::GameMain, work);
        if (!menu) {
            // Nothing to open: the game goes on.
            view.SetInteractable(true);
            SetPause(PauseOptionMenu, false);
            break;
        }
        // Kept only once the menu exists, since a set pointer means "open" to the test above and
        // makes Update read its flags.
        m_optionMenuWork = std::move(work);
        std::weak_ptr<GameScreenBase*> self = Token();
        AddScreen(std::move(menu), [self] {
            if (auto s = self.lock(); s && *s) static_cast<GameMainScreen*>(*s)->OnOptionMenuClosed();
        });
        break;
    }
    case Label::ScreenSizeButton: {
        if (isGamePad) view.DecideScreenSizeButton();
        const int active = GbEmulator::GetActiveScreenNo();
        if (active != 0 && active != 1) break;  // portrait: nothing more
        const int next = active == 1 ? 0 : 1;
        // Both numbers are set before the refresh calls: UpdateGbScreen reads m_landscapeScreenNo,
        // while UpdateGameScreenText asks the host for the active one.
        GbEmulator::SetActiveScreenNo(next);
        m_landscapeScreenNo = next;
        UpdateGbScreen();
        UpdateGameScreenText();
        pads.UpdateVPadPosition(m_landscapeScreenNo);
        UpdateScreenSaveData();
        view.playSeDisideButton();
        break;
    }
    case Label::BackTitleSelect: OpenBackTitleSelectDialog(); break;
    default: break;
    }
}

void GameMainScreen::OnOptionMenuClosed()
{
    // Frees the button to open the menu again. Pad, texts and pause follow, as the settings may
    // have changed meanwhile. If the screen is leaving, input stays off and the PauseLeaving bit
    // goes on holding the core.
    m_optionMenuWork.reset();
    EnableInput();
    pads.UpdateVPadPosition(m_landscapeScreenNo);
    UpdateGameScreenText();
    UpdateGameSpdText();
    SetPause(PauseOptionMenu, false);
}

void GameMainScreen::OpenBackTitleSelectDialog()
{
    if (m_leaving || !m_gameMainView) return;
    m_gameMainView->SetInteractable(false);
    std::weak_ptr<GameScreenBase*> self = Token();
    DialogScreen::CreateDialog(this, MessageManager::GetText(MsgLabel::OPTION_BACK_TITLE_SELECT_CONFIRM_TITLE),
                               MessageManager::GetText(MsgLabel::OPTION_BACK_TITLE_SELECT_CONFIRM),
                               DialogButtonSet::DecideCancel, [self](DialogButtonId answer) {
                                   auto s = self.lock();
                                   if (!s || !*s) return;
                                   auto* screen = static_cast<GameMainScreen*>(*s);
                                   // The suspend file stays on this way out.
                                   if (answer == DialogButtonId::Positive) screen->Leave("TitleSelectScreen", false);
                                   // Brings input back after a refusal, or when Leave found no
                                   // screen to go to. After a successful Leave m_leaving makes it
                                   // do nothing.
                                   screen->EnableInput();
                               });
}

void GameMainScreen::Leave(const char* name, bool deleteSuspend)
{
    // A screen already dead must not ask for a second change.
    if (IsDead()) return;
    // Made before anything that cannot be undone: if there is no next screen, the suspend file is
    // still there and the core is not held.
    GameScreenPtr next = ScreenRegistry::Make(name);
    if (!next) {
        // Nowhere to go (reported by the registry): the game stays, and the
        // request is not asked again every frame.
        if (m_optionMenuWork) *m_optionMenuWork = OptionMenuWork{};
        return;
    }
    // From the choice on the core stays held and no suspend file is written:
    // the one dropped here must not come back from a pause during the fade.
    m_leaving = true;
    SetPause(PauseLeaving, true);
    if (deleteSuspend) DeleteSuspendFile(GbEmulator::GetQuickSaveFileName(m_romName));
    ChangeScreen(std::move(next));
}

void GameMainScreen::OnUpdateSaveDataCallback() { pads.UpdateVPadPosition(m_landscapeScreenNo); }

// ---- End -----------------------------------------------------------------------

void GameMainScreen::End()
{
    // Setting the flag and the pause bit again changes nothing, so this holds whether or not Leave
    // ran first. The core is held before its RAM is written out below.
    m_leaving = true;
    SetPause(PauseLeaving, true);
    // A RAM write the write-back has not yet put on disk (pending, or flagged
    // in the last frame the core ran) goes now.
    WriteBackupRamNow();
    if (m_gameMainView) {
        m_gameMainView->RemoveAllListeners();
        m_gameMainView->SetInteractable(false);
    }
    if (m_fadeView) m_fadeView->FadeOut(ConstParams::Common::FadeOutTime);
    if (m_gameMainView)
        m_gameMainView->RemoveUpdateSaveDataCallback(
            GameMainView::UpdateSaveDataCallback::Member(this, &GameMainScreen::OnUpdateSaveDataCallback));
    if (SystemManager* system = SystemManager::Instance()) system->SetIsMouseOverButtons(false);
}

bool GameMainScreen::EndWait()
{
    // The wallpapers can still be seen while the fade runs, so they are let go after it. Release
    // calls wallpapers.Release again, which must therefore bear a second call.
    if (m_fadeView && m_fadeView->IsFading()) return true;
    wallpapers.Release();
    return false;
}

void GameMainScreen::Release()
{
    m_leaving = true;
    if (m_gameMainView) {
        m_gameMainView->RemoveAllListeners();
        m_gameMainView->RemoveUpdateSaveDataCallback(
            GameMainView::UpdateSaveDataCallback::Member(this, &GameMainScreen::OnUpdateSaveDataCallback));
    }
    // The host stops at once (its object goes with the view's at the end of
    // the frame).
    if (!m_loadFailed) GbEmulator::Release();
    // The assets go after the host has stopped, because it was given the bundle object that
    // m_audioDataAsset's template holds.
    wallpapers.Release();
    pads.Release();
    DisposeHandle(m_romAsset);
    DisposeHandle(m_overlayAsset);
    DisposeHandle(m_audioDataAsset);
}

// ---- Notices -------------------------------------------------------------------

void GameMainScreen::OnChangeLanguage(SystemSave::Language)
{
    // Before the host exists there is nothing to refresh; Start sets these texts itself.
    if (m_loadFailed || !m_gameMainView || !GbEmulator::IsExist()) return;
    UpdateGameSpdText();
    UpdateGameScreenText();
    UpdateOptionMenuText();
    wallpapers.UpdateWallpaperLanguageVisible(m_romName);
}

void GameMainScreen::OnApplicationPause(bool pauseStatus)
{
    // The core is held before its state is taken. On return this bit alone is cleared, so a menu
    // still open keeps the game paused.
    SetPause(PauseBackground, pauseStatus);
    if (pauseStatus) MakeQuickSaveData();
}

void GameMainScreen::OnApplicationQuit() { MakeQuickSaveData(); }

void GameMainScreen::MakeQuickSaveData()
{
    // While leaving, a suspend file that Leave deleted must not be made again; after a failed
    // start there is no game to record.
    if (m_leaving || m_loadFailed || !GbEmulator::IsExist()) return;
    // The battery RAM file first: it prevails at resume, so it must never
    // lag behind the suspend state.
    WriteBackupRamNow();
    // If the host gives no state, nothing is written and a suspend file already on disk stays.
    if (std::optional<std::vector<std::uint8_t>> bytes = GbEmulator::GetQuickSaveData()) {
        const std::string file = GbEmulator::GetQuickSaveFileName();
        // Not written (told by the store): an older suspend file must not
        // stay to be resumed, older than the battery RAM file written since.
        if (!SaveDataManager::Save(file, *bytes) && DeleteSuspendFile(file))
            std::fprintf(stderr,
                         "error: the older suspend file \"%s\" was deleted, so that no state older than the game's save "
                         "is resumed\n",
                         file.c_str());
    }
}

// ---- Suspend files ---------------------------------------------------------------

std::string GameMainScreen::GetSuspendFilename(GameTitle title)
{
    const std::string name = GameTitleImageName(title);
    // An empty result stands for a title without an image name; the functions below take it as "no
    // file".
    return name.empty() ? "" : GbEmulator::GetQuickSaveFileName(name);
}

bool GameMainScreen::HasSuspendSaveData(GameTitle title)
{
    const std::string file = GetSuspendFilename(title);
    if (file.empty()) return false;
    try {
        // Tells that a file exists, not that it is usable: LoadSuspendSaveData may still give none
        // for it. An error while looking counts as no file.
        return SaveDataManager::IsExist(file);
    } catch (const std::exception&) {
        return false;
    }
}

std::optional<std::vector<std::uint8_t>> GameMainScreen::LoadSuspendSaveData(GameTitle title)
{
    const std::string file = GetSuspendFilename(title);
    if (file.empty()) return std::nullopt;
    std::optional<std::vector<std::uint8_t>> bytes;
    try {
        bytes = SaveDataManager::Load(file, SaveDataManager::SuspendFileLimit);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // Bytes that fail the core's check are treated like a missing file, so a caller gets either a
    // state that passed or none. The file itself is left on disk.
    if (!bytes || !GBE::Gameboy::CheckSaveBuff(*bytes)) return std::nullopt;
    return bytes;
}

void GameMainScreen::DeleteSuspendSaveData(GameTitle title) { DeleteSuspendFile(GetSuspendFilename(title)); }
