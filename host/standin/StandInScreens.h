#pragma once

// Stand-ins for the menus' screens that the game screen opens by name, until
// the menus register the real ones (a later registration replaces these).
// They live in a namespace of their own so that they never clash with the
// real classes of the same names.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frame/GameScreenBase.h"
#include "frame/SystemManager.h"
#include "frame/ViewBase.h"
#include "host/Achievements.h"
#include "host/OptionMenuWork.h"

namespace standin {

// The title selection: an ordinary screen that stays open.
class TitleSelectScreen : public GameScreenBase {
};

// The main title: an ordinary screen that stays open.
class MainTitleScreen : public GameScreenBase {
};

// The option menu's view as far as the stand-in needs it: the (empty)
// option menu layout, which takes the back key while interactable.
class OptionMenuView : public ViewBase {
public:
    std::string ResourceName() const override { return "UI/OptionMenu"; }
    void OnInput(int, int, const InputState& inputState) override
    {
        if (inputState.IsBackButton() && onBack) onBack();
    }
    std::function<void()> onBack;
};

// The option menu: keeps where it was opened from and the opener's request
// record (which the opener polls; nothing here sets it), unlocks the
// OptionMenu achievement, fixes the screen rotation while open and closes on
// the back key.
class OptionMenuScreen : public GameScreenBase {
public:
    OptionMenuScreen(OptionMenuType type, std::shared_ptr<OptionMenuWork> work) : m_type(type), m_work(std::move(work))
    {
        Achievements::UnlockAchievement(Achievements::Achievement::OptionMenu);
    }

    OptionMenuType Type() const { return m_type; }
    const std::shared_ptr<OptionMenuWork>& Work() const { return m_work; }

protected:
    std::vector<ViewType> GetBindViewList() override { return {ViewTypeOf<OptionMenuView>()}; }
    void Initialize() override { SystemManager::FixGBMode(); }
    void Start() override
    {
        if (auto view = GetView<OptionMenuView>()) view->SetActive(true);
    }
    void UpdateFirst() override
    {
        auto view = GetView<OptionMenuView>();
        if (!view) return;
        view->SetInteractable(true);
        view->onBack = [this] { CloseScreen(); };
    }
    void End() override
    {
        if (auto view = GetView<OptionMenuView>()) {
            view->onBack = nullptr;
            view->SetInteractable(false);
        }
    }
    void Release() override
    {
        if (auto view = GetView<OptionMenuView>()) view->onBack = nullptr;
        SystemManager::RestoreGBMode();
    }

private:
    OptionMenuType m_type;
    std::shared_ptr<OptionMenuWork> m_work;
};

}  // namespace standin
