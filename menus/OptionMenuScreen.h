#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "frame/DescriptionView.h"
#include "frame/FadeView.h"
#include "frame/GameScreenBase.h"
#include "host/OptionMenuWork.h"
#include "menus/OptionMenuView.h"

// The option menu: a list of actions that slides in over the screen that
// opened it (the main title, the title selection or the running game), as a
// child screen of it. Which rows it lists depends on the opener. The actions
// change the message language, the wallpaper, the display mode and the
// virtual pad's visibility, open sub-screens (volume, manual, pad editor,
// key guide, credits, licences, desktop display settings), quit, or ask the
// opener through the request record to go back to the title selection or
// to the main title. While the menu is open the screen rotation is locked;
// its release applies the saved display mode again.
//
// One action runs at a time: the view takes no input from the choice of a
// row until the action is over. Every callback of an action (a dialog's
// answer, a list's choice, a fade, a sub-screen's release, the language
// load) does nothing to the menu once it has been released: the view is
// shared and lives on.
class OptionMenuScreen : public GameScreenBase {
public:
    using ButtonType = OptionMenuView::ButtonType;

    // `work` may be none (the main title passes none).
    OptionMenuScreen(OptionMenuType type, std::shared_ptr<OptionMenuWork> work);

    // A row was chosen (touch or key).
    void OnClickButton(ButtonType type, int index);
    // A back button was chosen; other labels are ignored.
    void OnClick(OptionMenuView::Label label, int index);
    // Runs the action of a type and calls `endCallback` once it is over
    // (not at all when the opener is asked to change screens).
    void OnClickButtonEvent(ButtonType type, std::function<void()> endCallback);

    OptionMenuType GetOptionMenuType() const { return m_optionMenuType; }
    const std::shared_ptr<OptionMenuWork>& GetOptionMenuWork() const { return m_optionMenuWork; }
    const std::shared_ptr<OptionMenuView>& View() const { return m_optionMenuView; }
    bool IsFixGBMode() const { return m_fixGBMode; }

protected:
    std::vector<ViewType> GetBindViewList() override
    {
        return {ViewTypeOf<OptionMenuView>(), ViewTypeOf<FadeView>()};
    }
    void Start() override;
    bool StartWait() override;
    void UpdateFirst() override;
    void Update() override;
    void End() override;
    bool EndWait() override;
    void Release() override;

private:
    // The screen of a token while it is neither dying nor released.
    static OptionMenuScreen* Live(const std::weak_ptr<GameScreenBase*>& token);
    // Wraps a callback of an action so that it runs only while this screen
    // is neither dying nor released.
    std::function<void()> WhileAlive(std::function<void(OptionMenuScreen&)> call);
    void SetInteractable(bool interactable);
    // Opens the pick-one list; `decided` runs with the chosen row when the
    // user picked one, and `endCallback` after it, unless `decided`
    // answered true (it ends the action itself then).
    void OpenList(MenuMessage::Label title, const std::vector<MenuMessage::Label>& items,
                  const std::vector<MenuMessage::Label>& helps, int selectIndex, std::function<bool(int)> decided,
                  std::function<void()> endCallback);
    void ChangeLanguage(SystemSave::Language language, std::function<void()> endCallback);
    // The confirmation of going back; a yes with a record sets `flag` and
    // leaves the menu as it is (the opener changes screens).
    void ConfirmBack(MenuMessage::Label title, MenuMessage::Label text, bool OptionMenuWork::*flag,
                     std::function<void()> endCallback);
    // Fades out, opens the full-screen screen (made from the registry; none
    // opens nothing), and fades in again once it has been released.
    void OpenFullScreen(GameScreenPtr screen, std::function<void()> endCallback);

    OptionMenuType m_optionMenuType;
    std::shared_ptr<OptionMenuWork> m_optionMenuWork;
    std::shared_ptr<FadeView> m_fadeView;
    std::shared_ptr<OptionMenuView> m_optionMenuView;
    std::shared_ptr<DescriptionSetTextWork> m_descriptionWork;
    bool m_fixGBMode = false;
    bool m_released = false;
};
