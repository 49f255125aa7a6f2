#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "MenusFixture.h"
#include "frame/DialogScreen.h"
#include "frame/MenuSoundView.h"
#include "frame/SubMenu.h"
#include "input/GameInputManager.h"
#include "menus/LogoScreen.h"
#include "menus/MainTitleScreen.h"
#include "menus/OptionMenuScreen.h"
#include "platform/DataFolder.h"
#include "platform/Screen.h"

// The option menu in the running application: reached from the main title
// (through its options button, or opened for another opener as a child of
// the main title), with helpers for its rows, the pick-one lists and the
// dialogs it opens, the keys and the settings file.
class OptionMenuFixture : public MenusFixture {
protected:
    using O = SystemManager::ScreenOrientation;
    using ButtonType = ConstParams::OptionMenu::ButtonType;

    // Boots and skips the logos with the back key until the main title takes input.
    void ReachMainTitle(platform::HeadlessBackend::Options options = Landscape())
    {
        mainTitle = BootToMainTitle(options);
        ASSERT_NE(mainTitle, nullptr);
        ASSERT_GE(StepUntil([&] { return mainTitle->View()->IsInteractable(); }), 0);
    }
    // The menu through the main title's options button, once it takes input.
    void OpenFromMainTitle()
    {
        Touch(mainTitle->View()->GetOptionMenuButton());
        TakeMenu();
    }
    // The menu for another opener, as a child of the main title (whose view
    // takes no input meanwhile, as an opener's would not).
    void OpenAsChild(OptionMenuType type, std::shared_ptr<OptionMenuWork> work = std::make_shared<OptionMenuWork>())
    {
        mainTitle->View()->SetInteractable(false);
        menuEnded = 0;
        mainTitle->AddScreen(std::make_shared<OptionMenuScreen>(type, std::move(work)), [this] { ++menuEnded; });
        TakeMenu();
    }
    void TakeMenu()
    {
        ASSERT_GE(StepUntil([&] { return Open<OptionMenuScreen>() != nullptr; }), 0);
        menu = Open<OptionMenuScreen>();
        ASSERT_GE(StepUntil([&] { return menu->View() && menu->View()->IsInteractable(); }), 0);
        view = menu->View();
    }
    // The menu takes input again after an action.
    bool MenuReady() { return view && view->IsInteractable(); }
    ::testing::AssertionResult WaitMenuReady(int limit = 600)
    {
        if (StepUntil([&] { return MenuReady(); }, limit) < 0) return ::testing::AssertionFailure() << "the menu stays blocked";
        return ::testing::AssertionSuccess();
    }
    bool MenuOpen() { return Open<OptionMenuScreen>() != nullptr; }

    platform::ui::Button* Row(int index) { return view->GetButton(index, SystemManager::GetScreenOrientation()); }
    // The row of a type in the list shown, or -1.
    int RowOf(ButtonType type)
    {
        const auto& types = view->ButtonTypes();
        for (std::size_t i = 0; i < types.size(); ++i)
            if (types[i] == type) return static_cast<int>(i);
        return -1;
    }
    void TouchRow(ButtonType type)
    {
        const int row = RowOf(type);
        ASSERT_GE(row, 0);
        Touch(Row(row));
    }
    // One frame of keys, then none.
    void Press(KeyState keys, int frames = 1)
    {
        application->SetKeys(keys);
        ASSERT_TRUE(Frames(frames));
        application->SetKeys({});
        ASSERT_TRUE(Frames(1));
    }

    // ---- the pick-one list ----
    std::shared_ptr<SubMenuView> List()
    {
        auto list = Shared<SubMenuView>();
        return list && Open<SubMenuScreen>() && list->IsInteractable() ? list : nullptr;
    }
    ::testing::AssertionResult WaitList()
    {
        if (StepUntil([&] { return List() != nullptr; }) < 0) return ::testing::AssertionFailure() << "no list came up";
        return ::testing::AssertionSuccess();
    }
    // Whether `screen` is no longer open (released, or never opened).
    bool Closed(const std::shared_ptr<GameScreenBase>& screen)
    {
        GameScreenManager* manager = GameScreenManager::instance();
        if (!manager || !screen) return true;
        for (const auto& c : manager->Containers())
            if (c->m_screen == screen && c->m_state != GameScreenManager::eScreenState::Final) return false;
        return true;
    }
    void PickInList(int index)
    {
        ASSERT_TRUE(WaitList());
        std::shared_ptr<GameScreenBase> shown = Open<SubMenuScreen>();
        auto list = List();
        platform::ui::Button* row = list->GetMenuButton(index, SystemManager::GetScreenOrientation());
        ASSERT_NE(row, nullptr);
        row->Select();  // scrolled into view first
        ASSERT_TRUE(Frames(3));
        Touch(row);
        ASSERT_GE(StepUntil([&] { return Closed(shown); }), 0);
    }
    void BackOutOfList()
    {
        ASSERT_TRUE(WaitList());
        std::shared_ptr<GameScreenBase> shown = Open<SubMenuScreen>();
        Touch(List()->GetBackButton());
        ASSERT_GE(StepUntil([&] { return Closed(shown); }), 0);
    }

    // ---- the modal dialog ----
    std::shared_ptr<DialogView> Dialog()
    {
        auto dialog = Shared<DialogView>();
        return dialog && Open<DialogScreen>() && dialog->IsInteractable() ? dialog : nullptr;
    }
    ::testing::AssertionResult WaitDialog()
    {
        if (StepUntil([&] { return Dialog() != nullptr; }) < 0) return ::testing::AssertionFailure() << "no dialog came up";
        return ::testing::AssertionSuccess();
    }
    void Answer(DialogButtonId id)
    {
        ASSERT_TRUE(WaitDialog());
        auto dialog = Dialog();
        const int index = dialog->GetButtonIndex(id);
        ASSERT_GE(index, 0);
        std::shared_ptr<GameScreenBase> shown = Open<DialogScreen>();
        Touch(dialog->GetButton()[static_cast<std::size_t>(index)]);
        ASSERT_GE(StepUntil([&] { return Closed(shown); }), 0);
    }

    // ---- the settings file ----
    std::string SystemFile() const { return folder->DataPath() + "/" + SaveDataManager::SystemSaveDataName; }
    // Removes "System.dat", so that a write shows as the file coming back.
    void ForgetSystemFile() { platform::DataFolder::DeleteFile(SystemFile()); }
    bool SystemFileWritten() const { return platform::DataFolder::IsFile(SystemFile()); }
    SystemSaveData& Record() { return *SaveDataManager::SystemSaveData(); }

    // ---- the menu sounds ----
    // Every effect started since the last call whose template is `type`'s.
    int NewSounds(MenuSeType type)
    {
        auto sound = Shared<MenuSoundView>();
        if (!sound || !sound->RootObject()) return 0;
        platform::AudioSource* original = nullptr;
        switch (type) {
        case MenuSeType::Decision: original = sound->SeDecision(); break;
        case MenuSeType::Cancel: original = sound->SeCancel(); break;
        case MenuSeType::Cursor: original = sound->SeCursor(); break;
        case MenuSeType::DecisionTitle: original = sound->SeDecisionTitle(); break;
        }
        if (!original) return 0;
        int fresh = 0;
        std::erase_if(seen, [](const platform::Ref<platform::GameObject>& r) { return !r; });
        platform::GameObject* root = sound->RootObject();
        for (std::size_t i = 0; i < root->GetChildCount(); ++i) {
            platform::GameObject* child = root->GetChild(i);
            if (child == original->GetGameObject() || child->GetName() != original->GetGameObject()->GetName()) continue;
            if (child->IsDestroyed()) continue;
            bool known = false;
            for (const auto& r : seen) known = known || r.Get() == child;
            if (known) continue;
            seen.emplace_back(child);
            ++fresh;
        }
        return fresh;
    }

    // Runs `frames` frames and counts the effects of `type` started in them.
    int SoundsOver(MenuSeType type, int frames)
    {
        int n = 0;
        for (int i = 0; i < frames; ++i) {
            if (!Frames(1)) break;
            n += NewSounds(type);
        }
        return n;
    }

    std::shared_ptr<MainTitleScreen> mainTitle;
    std::shared_ptr<OptionMenuScreen> menu;
    std::shared_ptr<OptionMenuView> view;
    int menuEnded = 0;
    std::vector<platform::Ref<platform::GameObject>> seen;  // effects counted already
};
