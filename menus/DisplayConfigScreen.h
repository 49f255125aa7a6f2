#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "frame/GameScreenBase.h"
#include "frame/SubMenu.h"
#include "frame/TextObject.h"
#include "platform/ui/Geometry.h"

// The desktop display settings: a chain of pick-one lists that choose how
// the window is shown (exclusive full screen, full-screen window, window)
// and, for a window, its size from fixed landscape and portrait lists. Each
// accepted choice goes into the settings record (ScreenType, ScreenWidth,
// ScreenHeight; in memory only, written with the next save of the record)
// and is applied to the window at once.
//
// The flow is never opened as a screen: it only holds the flow's state and
// opens the lists (without a parent). The callbacks of its lists own it, so
// it lives until its end; backing out of any list ends the whole flow and
// calls the end callback, once. A size larger than the display is refused
// with a notice before anything is written, and the size list comes back.
class DisplayConfigScreen : public GameScreenBase, public std::enable_shared_from_this<DisplayConfigScreen> {
public:
    // Item text and size (width, height), in list order.
    using SizeList = std::vector<std::pair<TextObjectPtr, platform::Vector2>>;

    explicit DisplayConfigScreen(std::function<void()> endCallback);

    // Opens the first list (display type or window size).
    void StartDisplayConfigScreen();

    std::shared_ptr<SubMenuWork> OptionSizeOrTypeSelectSetting();
    std::shared_ptr<SubMenuWork> OptionDisplayTypeSetting();
    std::shared_ptr<SubMenuWork> OptionDisplayOrientationSetting();
    std::shared_ptr<SubMenuWork> OptionDisplaySizeSetting(bool verticalFlag);

    // The end callbacks of the four lists.
    void SelectSizeOrTypeAction(const std::shared_ptr<SubMenuWork>& typeSubMenuWork);
    void SelectDisplayTypeAction(const std::shared_ptr<SubMenuWork>& typeSubMenuWork);
    void OptionDisplayOrientationAction(const std::shared_ptr<SubMenuWork>& orientationSubMenuWork);
    void SelectDisplaySizeAction(const std::shared_ptr<SubMenuWork>& sizeSubMenuWork, bool verticalFlag);

    // The saved size (truncated) and full-screen mode, applied to the window.
    static void SetResolutionDisplayData();

    const SizeList& HorizontalSizeList() const { return m_horizontalSizeList; }
    const SizeList& VerticalSizeList() const { return m_verticalSizeList; }
    bool IsEnded() const { return m_ended; }

private:
    using Action = void (DisplayConfigScreen::*)(const std::shared_ptr<SubMenuWork>&);
    // Opens a list over `work`; `action` runs with it once the list is gone.
    void Open(const std::shared_ptr<SubMenuWork>& work, std::function<void(DisplayConfigScreen&)> action);
    void Open(const std::shared_ptr<SubMenuWork>& work, Action action);
    // The end of the flow: the caller's callback, once.
    void EndFlow();

    SizeList m_horizontalSizeList;
    SizeList m_verticalSizeList;
    std::function<void()> m_EndCallback;
    bool m_ended = false;
    std::shared_ptr<SubMenuWork> m_SelectSizeOrTypeWork;
    std::shared_ptr<SubMenuWork> m_OptionDisplayTypeWork;
    std::shared_ptr<SubMenuWork> m_OptionDisplayOrientationWork;
    std::shared_ptr<SubMenuWork> m_OptionDisplaySizeWork;
};
