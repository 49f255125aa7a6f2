/*
 * Runs the option menu from slide-in to release and turns a chosen row into an action. Start
 * prepares the shared view, UpdateFirst listens to it, and a row click travels through
 * OnClickButton to OnClickButtonEvent, which opens a list, dialog, fade or sub-screen.
 * OnClickButton also builds the end callback that the action receives, and running it gives input
 * back. Such callbacks can arrive after the screen is gone, so they check a token through Live
 * first. The rotation lock taken in the constructor is given back in Release.
 */
#include "menus/OptionMenuScreen.h"

#include <cstdio>
#include <utility>

#include "frame/ConstParams.h"
#include "frame/DialogScreen.h"
#include "frame/MessageManager.h"
#include "frame/ScreenRegistry.h"
#include "frame/SubMenu.h"
#include "frame/SystemManager.h"
#include "host/Achievements.h"
#include "menus/CreditScreen.h"
#include "menus/DisplayConfigScreen.h"
#include "menus/LicenseScreen.h"
#include "menus/VolumeScreen.h"
#include "platform/Application.h"
#include "save/SaveDataManager.h"

using M = MenuMessage::Label;
using ButtonType = OptionMenuScreen::ButtonType;

namespace {

std::vector<TextObjectPtr> Texts(const std::vector<M>& labels)
{
    std::vector<TextObjectPtr> texts;
    texts.reserve(labels.size());
    for (M label : labels) texts.push_back(std::make_shared<MenuMessageTextObject>(label));
    return texts;
}

}  // namespace

OptionMenuScreen::OptionMenuScreen(OptionMenuType type, std::shared_ptr<OptionMenuWork> work)
    : m_optionMenuType(type), m_optionMenuWork(std::move(work))
{
    Achievements::UnlockAchievement(Achievements::Achievement::OptionMenu);
    // The orientation in force now holds until the release.
    SystemManager::FixGBMode();
}

// The token leads to a pointer to the screen, so the screen can be gone in two ways: the holder
// has expired, or it holds null. The downcast relies on the token coming from this class's own
// Token().
OptionMenuScreen* OptionMenuScreen::Live(const std::weak_ptr<GameScreenBase*>& token)
{
    auto s = token.lock();
    if (!s || !*s) return nullptr;
    auto* screen = static_cast<OptionMenuScreen*>(*s);
    // Going or gone: the shared view belongs to nobody now.
    return screen->m_released || screen->IsDead() ? nullptr : screen;
}

std::function<void()> OptionMenuScreen::WhileAlive(std::function<void(OptionMenuScreen&)> call)
{
    // Captures the token instead of this, so a late callback neither keeps the screen alive nor
    // touches a destroyed one. A call that comes too late is dropped silently, together with
    // whatever it would have called next.
    return [self = Token(), call = std::move(call)] {
        if (OptionMenuScreen* screen = Live(self)) call(*screen);
    };
}

void OptionMenuScreen::SetInteractable(bool interactable)
{
    if (m_optionMenuView) m_optionMenuView->SetInteractable(interactable);
}

// ---- steps ----------------------------------------------------------------------------

void OptionMenuScreen::Start()
{
    m_descriptionWork = ViewBase::OpenDescription(this);
    m_fadeView = GetView<FadeView>();
    m_optionMenuView = GetView<OptionMenuView>();
    if (!m_optionMenuView || !m_optionMenuView->Collection()) {
        // Nothing to show or touch: the opener gets its screen back at once.
        std::fprintf(stderr, "error: the layout \"UI/OptionMenu\" is not loaded: the option menu closes at once\n");
        // With the pointer empty, both waits report false and UpdateFirst, End and the click
        // handlers return early, so the closing screen needs no view.
        m_optionMenuView.reset();
        CloseScreen();
        return;
    }
    // The order matters. The description target must be in place before SelectIndex writes the
    // row's help text into it, and Setup must have built the row list, because SelectIndex refuses
    // an index outside that list.
    m_optionMenuView->SetDescriptionWork(m_descriptionWork);
    m_optionMenuView->Setup(m_optionMenuType);
    m_optionMenuView->SetActive(true);
    m_optionMenuView->SelectIndex(0);
    m_optionMenuView->PlayInAnim();
}

bool OptionMenuScreen::StartWait() { return m_optionMenuView && m_optionMenuView->IsPlayAnim(); }

void OptionMenuScreen::UpdateFirst()
{
    if (!m_optionMenuView) return;
    m_optionMenuView->SetInteractable(true);
    // Both listeners are told of a click. This one passes on rows alone; the next one sees all
    // labels and leaves rows to its default case.
    m_optionMenuView->AddListener(OptionMenuView::OnClickButtonDelegate(
        [this](ButtonType type, int index) { OnClickButton(type, index); }));
    m_optionMenuView->AddListener(OptionMenuView::OnClickListenerDelegate(
        [this](OptionMenuView::Label label, int index) { OnClick(label, index); }));
}

void OptionMenuScreen::Update()
{
    if (!m_fixGBMode) return;
    // The display mode was applied last frame; the rotation is locked again.
    SystemManager::FixGBMode();
    // One mode change locks once; without the reset FixGBMode would run every frame.
    m_fixGBMode = false;
}

void OptionMenuScreen::End()
{
    if (!m_optionMenuView) return;
    m_optionMenuView->SetInteractable(false);
    m_optionMenuView->PlayOutAnim();
}

bool OptionMenuScreen::EndWait() { return m_optionMenuView && m_optionMenuView->IsPlayAnim(); }

void OptionMenuScreen::Release()
{
    // Set first, so that anything the calls below set off already finds Live answering null.
    m_released = true;
    if (m_optionMenuView) {
        // The click lambdas hold a bare this, so they must come off the shared view before this
        // screen is destroyed.
        m_optionMenuView->RemoveAllListeners();
        m_optionMenuView->SetInteractable(false);
        m_optionMenuView->SetActive(false);
        m_optionMenuView->SetDescriptionWork(nullptr);
    }
    // Runs with or without a view, because the constructor took the lock in both cases.
    SystemManager::RestoreGBMode();
}

// ---- rows and back --------------------------------------------------------------------

void OptionMenuScreen::OnClickButton(ButtonType type, int index)
{
    if (!m_optionMenuView) return;
    SetInteractable(false);
    ViewBase::PlayMenuSe(MenuSeType::Decision);
    // The way back after the action: the row plays its deselect animation, then input returns and
    // the row is selected again, which also rewrites its help text. The inner step has its own
    // WhileAlive, since the screen may be released while the animation plays. An action that does
    // not call this leaves the menu without input.
    std::function<void()> endCallback = WhileAlive([type, index](OptionMenuScreen& screen) {
        if (!screen.m_optionMenuView) return;
        screen.m_optionMenuView->SelectButton(index, false, screen.WhileAlive([type](OptionMenuScreen& again) {
            if (!again.m_optionMenuView) return;
            again.m_optionMenuView->SetInteractable(true);
            again.m_optionMenuView->Select(type);
        }));
    });
    m_optionMenuView->SelectButton(index, true, WhileAlive([type, endCallback](OptionMenuScreen& screen) {
        screen.OnClickButtonEvent(type, endCallback);
    }));
}

void OptionMenuScreen::OnClick(OptionMenuView::Label label, int)
{
    if (!m_optionMenuView) return;
    // Both back labels end in CloseScreen. The first closes at once; the second goes through
    // SelectBackButton, which waits for an animation after a key but calls back immediately after
    // a click.
    switch (label) {
    case OptionMenuView::Label::BackButtonNoAnimation:
        ViewBase::PlayMenuSe(MenuSeType::Cancel);
        SetInteractable(false);
        CloseScreen();
        break;
    case OptionMenuView::Label::BackButton:
        ViewBase::PlayMenuSe(MenuSeType::Cancel);
        SetInteractable(false);
        m_optionMenuView->SelectBackButton(true, WhileAlive([](OptionMenuScreen& screen) { screen.CloseScreen(); }));
        break;
    default: break;
    }
}

// ---- actions --------------------------------------------------------------------------

void OptionMenuScreen::OpenList(M title, const std::vector<M>& items, const std::vector<M>& helps, int selectIndex,
                                std::function<bool(int)> decided, std::function<void()> endCallback)
{
    // Shared with the list screen: it carries the starting row in, and after the list's release it
    // is read for the decision and the chosen row, so the callback holds it too.
    auto work = std::make_shared<SubMenuWork>();
    work->title = std::make_shared<MenuMessageTextObject>(title);
    work->buttons = Texts(items);
    work->descriptions = Texts(helps);
    work->selectIndex = selectIndex;
    AddScreen(std::make_shared<SubMenuScreen>(work),
              WhileAlive([work, decided = std::move(decided), endCallback = std::move(endCallback)](OptionMenuScreen&) {
                  // A decision may take the end of the action over (true).
                  if (work->isDecide && decided && decided(work->selectIndex)) return;
                  if (endCallback) endCallback();
              }));
}

void OptionMenuScreen::ChangeLanguage(SystemSave::Language language, std::function<void()> endCallback)
{
    SystemSaveData* save = SaveDataManager::SystemSaveData();
    // The choice is saved before the new tables are loaded, so releasing the menu during the load
    // does not lose it.
    if (save) save->Language = language;
    SaveDataManager::SaveSystem();
    AwaitablePtr load = MessageManager::ChangeLanguage(language);
    std::function<void()> done = WhileAlive([endCallback = std::move(endCallback)](OptionMenuScreen&) {
        if (endCallback) endCallback();
    });
    auto finish = [done] {
        // The tables are the new language's now, whether or not the menu is
        // still there: every view and screen follows them.
        SystemManager::ChangeLanguage();
        done();
    };
    // No handle means nothing to wait for, so the same finish runs on the spot.
    if (!load) {
        finish();
        return;
    }
    load->OnCompleted(finish);
}

void OptionMenuScreen::ConfirmBack(M title, M text, bool OptionMenuWork::*flag, std::function<void()> endCallback)
{
    DialogScreen::CreateDialog(this, MessageManager::GetText(title), MessageManager::GetText(text),
                               DialogButtonSet::DecideCancel,
                               [self = Token(), flag, endCallback = std::move(endCallback)](DialogButtonId answer) {
                                   OptionMenuScreen* screen = Live(self);
                                   if (!screen) return;
                                   // A yes without a record has nobody to tell, so it falls
                                   // through to the end callback and acts like a cancel.
                                   if (answer == DialogButtonId::Positive && screen->m_optionMenuWork) {
                                       // The menu stays as it is until the opener replaces itself.
                                       (*screen->m_optionMenuWork).*flag = true;
                                       return;
                                   }
                                   if (endCallback) endCallback();
                               });
}

// Built from back to front: fadeIn is the last step, open the middle one, and the fade-out at the
// bottom starts the chain. At run time the order is fade out, AddScreen, the other screen's
// release, fade in, end callback.
void OptionMenuScreen::OpenFullScreen(GameScreenPtr screen, std::function<void()> endCallback)
{
    auto fadeIn = WhileAlive([endCallback](OptionMenuScreen& menu) {
        if (!menu.m_fadeView) {
            if (endCallback) endCallback();
            return;
        }
        menu.m_fadeView->FadeIn(ConstParams::Common::FadeInTime, [endCallback] {
            if (endCallback) endCallback();  // guarded by the caller's own wrapper
        });
    });
    auto open = WhileAlive([screen, fadeIn](OptionMenuScreen& menu) {
        // Tested only after the fade-out, so even this case needs fadeIn to uncover the menu and
        // end the action.
        if (!screen) {
            fadeIn();  // nothing registered: the menu comes back as it was
            return;
        }
        menu.AddScreen(screen, fadeIn);
    });
    if (!m_fadeView) {
        open();
        return;
    }
    m_fadeView->FadeOut(ConstParams::Common::FadeOutTime, open);
}

void OptionMenuScreen::OnClickButtonEvent(ButtonType type, std::function<void()> endCallback)
{
    SystemSaveData* save = SaveDataManager::SystemSaveData();
    switch (type) {
    case ButtonType::Language: {
        // Row 0 is English and row 1 Japanese. Anything but a saved English, a missing record
        // included, starts on row 1.
        const bool english = save && save->Language == SystemSave::Language::English;
        // The end callback is copied into two places: the decision handler passes it on to
        // ChangeLanguage, and OpenList uses its own copy when the user cancels. The handler may
        // hold a bare this because OpenList calls it only from inside WhileAlive.
        OpenList(
            M::OPTION_TOP_LANGUAGE, {M::OPTION_SELECT_LANGUAGE_EN, M::OPTION_SELECT_LANGUAGE_JP},
            {M::OPTION_SELECT_LANGUAGE_EN_HELP, M::OPTION_SELECT_LANGUAGE_JP_HELP}, english ? 0 : 1,
            [this, endCallback](int chosen) {
                // Also when it is the language in force: saved, and everyone told.
                ChangeLanguage(chosen == 0 ? SystemSave::Language::English : SystemSave::Language::Japanese,
                               endCallback);
                return true;  // the end comes with the tables
            },
            endCallback);
        return;
    }
    case ButtonType::BackMainTitle:
        ConfirmBack(M::OPTION_BACK_MAIN_TITLE_CONFIRM_TITLE, M::OPTION_BACK_MAIN_TITLE_CONFIRM,
                    &OptionMenuWork::mainTitleBack, std::move(endCallback));
        return;
    case ButtonType::BackTitleSelect:
        ConfirmBack(M::OPTION_BACK_TITLE_SELECT_CONFIRM_TITLE, M::OPTION_BACK_TITLE_SELECT_CONFIRM,
                    &OptionMenuWork::titleSelectBack, std::move(endCallback));
        return;
    case ButtonType::OpManual: {
        const SystemSave::GameTitle title = save ? save->GameTitle : SystemSave::GameTitle::Zolt1;
        OpenFullScreen(ScreenRegistry::Make("OpManualScreen", title), std::move(endCallback));
        return;
    }
    case ButtonType::VPadPosition:
        OpenFullScreen(ScreenRegistry::Make("VPadEditScreen"), std::move(endCallback));
        return;
    case ButtonType::OpManualMenu:
        OpenFullScreen(ScreenRegistry::Make("OpManualMenuScreen"), std::move(endCallback));
        return;
    case ButtonType::WallpaperSelect:
        // The row number is the stored enum value: the third row, 2, is cast to value 2 of both
        // the landscape and the portrait wallpaper. The starting row is read from the landscape
        // value alone, so the two are written together. Reordering the rows would change what a
        // saved value selects.
        OpenList(M::OPTION_TOP_CHANGE_WALLPAPER,
                 {M::OPTION_WALLPAPER_TYPE_1, M::OPTION_WALLPAPER_TYPE_2, M::OPTION_WALLPAPER_TYPE_3,
                  M::OPTION_WALLPAPER_TYPE_4, M::OPTION_WALLPAPER_TYPE_5, M::OPTION_WALLPAPER_TYPE_6,
                  M::OPTION_WALLPAPER_TYPE_7, M::OPTION_WALLPAPER_TYPE_8},
                 {M::OPTION_WALLPAPER_TYPE_1_HELP, M::OPTION_WALLPAPER_TYPE_2_HELP, M::OPTION_WALLPAPER_TYPE_3_HELP,
                  M::OPTION_WALLPAPER_TYPE_4_HELP, M::OPTION_WALLPAPER_TYPE_5_HELP, M::OPTION_WALLPAPER_TYPE_6_HELP,
                  M::OPTION_WALLPAPER_TYPE_7_HELP, M::OPTION_WALLPAPER_TYPE_8_HELP},
                 save ? static_cast<int>(save->LandscapeWallpaper) : 0,
                 [](int chosen) {
                     SystemSaveData* record = SaveDataManager::SystemSaveData();
                     if (!record) return false;
                     record->LandscapeWallpaper = static_cast<SystemSave::LandscapeWallpaper>(chosen);
                     record->PortraitWallpaper = static_cast<SystemSave::PortraitWallpaper>(chosen);
                     SaveDataManager::SaveSystem();
                     // False makes OpenList run the end callback, after a successful save as well.
                     return false;
                 },
                 std::move(endCallback));
        return;
    case ButtonType::VPadOnOff:
        // Row 0 means visible and row 1 invisible. The comparison binds tighter than the
        // conditional, so a missing record starts on row 1.
        OpenList(M::OPTION_TOP_VISIBLE_VPAD, {M::OPTION_VISIBLE_PAD_VISIBLE, M::OPTION_VISIBLE_PAD_INVISIBLE},
                 {M::OPTION_VISIBLE_PAD_VISIBLE_HELP, M::OPTION_VISIBLE_PAD_INVISIBLE_HELP},
                 save && save->VPadVisible == SystemSave::VPadVisible::On ? 0 : 1,
                 [](int chosen) {
                     SystemSaveData* record = SaveDataManager::SystemSaveData();
                     if (!record) return false;
                     record->VPadVisible = chosen == 0 ? SystemSave::VPadVisible::On : SystemSave::VPadVisible::Off;
                     SaveDataManager::SaveSystem();
                     return false;
                 },
                 std::move(endCallback));
        return;
    case ButtonType::GBMode: {
        using Mode = SystemSave::GBMode;
        // Translates between row and mode in both directions, so its order must match the labels
        // of the list. A saved AutoRotation starts on row 2, and choosing row 1 stores Portrait.
        // Without a record the start stays at row 0.
        const Mode modes[3] = {Mode::Landscape, Mode::Portrait, Mode::AutoRotation};
        int initial = 0;
        for (int i = 0; i < 3; ++i)
            if (save && save->GBMode == modes[i]) initial = i;
        OpenList(M::OPTION_TOP_GBMODE, {M::OPTION_GBMODE_DEFAULT, M::OPTION_GBMODE_GBMODE, M::OPTION_GBMODE_AUTO},
                 {M::OPTION_GBMODE_DEFAULT_HELP, M::OPTION_GBMODE_GBMODE_HELP, M::OPTION_GBMODE_AUTO_HELP}, initial,
                 [this, modes](int chosen) {
                     SystemSaveData* record = SaveDataManager::SystemSaveData();
                     // The range test guards the lookup in modes, which the lambda holds as its
                     // own copy because the local array is gone by then.
                     if (!record || chosen < 0 || chosen > 2) return false;
                     record->GBMode = modes[chosen];
                     SaveDataManager::SaveSystem();
                     // The screen may turn at once; the next frame locks it again.
                     SystemManager::UpdateGBMode();
                     m_fixGBMode = true;
                     return false;
                 },
                 std::move(endCallback));
        return;
    }
    // Passed on without a new wrapper, here and in the next two cases: the callback from
    // OnClickButton was already made by WhileAlive and checks the screen itself.
    case ButtonType::Credit: AddScreen(std::make_shared<CreditScreen>(), std::move(endCallback)); return;
    case ButtonType::License: AddScreen(std::make_shared<LicenseScreen>(), std::move(endCallback)); return;
    case ButtonType::Volume: AddScreen(std::make_shared<VolumeScreen>(), std::move(endCallback)); return;
    case ButtonType::DisplayConfig: {
        // The flow lives in the callbacks of its lists until its end.
        auto flow = std::make_shared<DisplayConfigScreen>(std::move(endCallback));
        flow->StartDisplayConfigScreen();
        return;
    }
    case ButtonType::GameQuit:
        DialogScreen::CreateDialog(this, MessageManager::GetText(M::OPTION_QUIT_GAME_CONFIRM_TITLE),
                                   MessageManager::GetText(M::OPTION_QUIT_GAME_CONFIRM), DialogButtonSet::DecideCancel,
                                   [self = Token(), endCallback = std::move(endCallback)](DialogButtonId answer) {
                                       // A released menu drops the answer altogether, so a yes
                                       // that comes too late does not quit.
                                       if (!Live(self)) return;
                                       if (answer == DialogButtonId::Positive) {
                                           platform::Application::Quit();
                                           return;
                                       }
                                       if (endCallback) endCallback();
                                   });
        return;
    default:
        // A type without an action ends at once; otherwise the menu would stay without input.
        if (endCallback) endCallback();
        return;
    }
}
