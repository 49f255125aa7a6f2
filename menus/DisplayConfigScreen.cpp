/*
 * Runs a chain of selection lists that change the window's mode and size. The Option methods each
 * fill a SubMenuWork with the rows and a preselected index, Open shows it, and the matching action
 * reads isDecide and selectIndex back from that same object. The type branch returns to the first
 * list and the size branch to the orientation list, while a list left without a decision leads to
 * EndFlow. Choices are written to the shared settings record first, and SetResolutionDisplayData
 * then applies that record. The object must already be owned by a shared_ptr when the first list
 * opens, because Open calls shared_from_this.
 */
#include "menus/DisplayConfigScreen.h"

#include <cmath>

#include "frame/DialogScreen.h"
#include "frame/MessageManager.h"
#include "platform/Screen.h"
#include "save/SaveDataManager.h"

using M = MenuMessage::Label;
using platform::FullScreenMode;

namespace {

TextObjectPtr Text(M label) { return std::make_shared<MenuMessageTextObject>(label); }

std::vector<TextObjectPtr> Texts(std::initializer_list<M> labels)
{
    std::vector<TextObjectPtr> texts;
    for (M label : labels) texts.push_back(Text(label));
    return texts;
}

struct SizeItem {
    M horizontal;
    M vertical;
    float width, height;  // of the landscape size
};

// The order here is the order of the rows, and selectIndex is used as an index into the lists
// built from it. It also decides the preselected row, since OptionDisplaySizeSetting keeps the
// last entry that fits.
constexpr SizeItem kSizes[] = {
    {M::OPTION_DISPLAY_HORIZONTAL_SIZE_WSVGA, M::OPTION_DISPLAY_VERTICAL_SIZE_WSVGA, 1024, 576},
    {M::OPTION_DISPLAY_HORIZONTAL_SIZE_HDTV, M::OPTION_DISPLAY_VERTICAL_SIZE_HDTV, 1280, 720},
    {M::OPTION_DISPLAY_HORIZONTAL_SIZE_FULLHDTV, M::OPTION_DISPLAY_VERTICAL_SIZE_FULLHDTV, 1920, 1080},
    {M::OPTION_DISPLAY_HORIZONTAL_SIZE_WQHD, M::OPTION_DISPLAY_VERTICAL_SIZE_WQHD, 2560, 1440},
    {M::OPTION_DISPLAY_HORIZONTAL_SIZE_4K, M::OPTION_DISPLAY_VERTICAL_SIZE_4K, 3840, 2160},
    {M::OPTION_DISPLAY_HORIZONTAL_SIZE_FHD_PLUS, M::OPTION_DISPLAY_VERTICAL_SIZE_FHD_PLUS, 2520, 1080},
    {M::OPTION_DISPLAY_HORIZONTAL_SIZE_FHD, M::OPTION_DISPLAY_VERTICAL_SIZE_FHD, 2560, 1080},
    {M::OPTION_DISPLAY_HORIZONTAL_SIZE_QHD_PLUS, M::OPTION_DISPLAY_VERTICAL_SIZE_QHD_PLUS, 3840, 1600},
    {M::OPTION_DISPLAY_HORIZONTAL_SIZE_4KQHD, M::OPTION_DISPLAY_VERTICAL_SIZE_4KQHD, 3840, 1644},
};

// Guards the cast against a stored number outside 0 to 3: both -1 and 7 give Windowed.
FullScreenMode ModeOf(std::int32_t screenType)
{
    return screenType >= 0 && screenType <= 3 ? static_cast<FullScreenMode>(screenType) : FullScreenMode::Windowed;
}

}  // namespace

DisplayConfigScreen::DisplayConfigScreen(std::function<void()> endCallback) : m_EndCallback(std::move(endCallback))
{
    for (const SizeItem& s : kSizes) {
        m_horizontalSizeList.emplace_back(Text(s.horizontal), platform::Vector2{s.width, s.height});
        // The portrait entry swaps the sides, so 1280 x 720 becomes 720 x 1280. Both lists keep
        // the same length and order.
        m_verticalSizeList.emplace_back(Text(s.vertical), platform::Vector2{s.height, s.width});
    }
    // The display as it is now, the same (not turned) in both lists.
    const platform::Resolution display = platform::Screen::CurrentResolution();
    // Read once, when the flow is made. SelectDisplaySizeAction asks for the display size again,
    // so this entry can still be refused if the display has changed in between.
    const platform::Vector2 max{static_cast<float>(display.width), static_cast<float>(display.height)};
    m_horizontalSizeList.emplace_back(Text(M::OPTION_DISPLAY_SIZE_MAX), max);
    m_verticalSizeList.emplace_back(Text(M::OPTION_DISPLAY_SIZE_MAX), max);
}

void DisplayConfigScreen::EndFlow()
{
    m_ended = true;
    // Moved out and cleared before the call, so a second EndFlow, even one made from inside the
    // callback, finds nothing to run. The local copy also keeps the callable alive until it
    // returns.
    std::function<void()> callback = std::move(m_EndCallback);
    m_EndCallback = nullptr;
    if (callback) callback();
}

void DisplayConfigScreen::Open(const std::shared_ptr<SubMenuWork>& work, std::function<void(DisplayConfigScreen&)> action)
{
    // The list's end callback holds the flow until it has run.
    std::shared_ptr<DisplayConfigScreen> self = shared_from_this();
    AddScreen(std::make_shared<SubMenuScreen>(work), [self, action = std::move(action)] { action(*self); });
}

void DisplayConfigScreen::Open(const std::shared_ptr<SubMenuWork>& work, Action action)
{
    // The lambda holds the work object itself, so the action receives the one that was shown even
    // if the member has since been given a new one.
    Open(work, [work, action](DisplayConfigScreen& flow) { (flow.*action)(work); });
}

// ---- the lists -----------------------------------------------------------------------

std::shared_ptr<SubMenuWork> DisplayConfigScreen::OptionSizeOrTypeSelectSetting()
{
    auto work = std::make_shared<SubMenuWork>();
    work->title = Text(M::OPTION_DISPLAY_TYPE_CONFIG_TITLE);
    work->buttons = Texts({M::OPTION_DISPLAY_TYPE_CONFIG, M::OPTION_DISPLAY_SIZE_CONFIRM});
    work->descriptions = Texts({M::OPTION_DISPLAY_TYPE_HELP, M::OPTION_DISPLAY_SIZE_HELP});
    const SystemSaveData* save = SaveDataManager::SystemSaveData();
    const std::int32_t type = save ? save->ScreenType : 0;
    work->selectIndex = type == 0 || type == 1 ? type : 0;
    return work;
}

std::shared_ptr<SubMenuWork> DisplayConfigScreen::OptionDisplayTypeSetting()
{
    auto work = std::make_shared<SubMenuWork>();
    work->title = Text(M::OPTION_DISPLAY_CONFIG_CONFIRM_TITLE);
    work->buttons =
        Texts({M::OPTION_DISPLAY_SIZE_FULL_SCREEN, M::OPTION_DISPLAY_SIZE_EXCLUSIVE, M::OPTION_DISPLAY_SIZE_WINDOW});
    work->descriptions = Texts({M::OPTION_DISPLAY_SIZE_FULL_SCREEN_HELP, M::OPTION_DISPLAY_SIZE_EXCLUSIVE_HELP,
                                M::OPTION_DISPLAY_SIZE_WINDOW_HELP});
    const SystemSaveData* save = SaveDataManager::SystemSaveData();
    // The reverse of the mapping in SelectDisplayTypeAction: types 0, 1 and 3 are rows 0, 1 and 2.
    // Type 2 has no row and falls back to the first, as does a missing record. Change both places
    // together.
    switch (save ? save->ScreenType : 0) {
    case 1: work->selectIndex = 1; break;
    case 3: work->selectIndex = 2; break;
    default: work->selectIndex = 0; break;
    }
    return work;
}

std::shared_ptr<SubMenuWork> DisplayConfigScreen::OptionDisplayOrientationSetting()
{
    auto work = std::make_shared<SubMenuWork>();
    work->title = Text(M::OPTION_DISPLAY_SIZE_CONFIRM_TITLE);
    work->buttons = Texts({M::OPTION_HORIZONTAL_DISPLAY, M::OPTION_VERTICAL_DISPLAY});
    work->descriptions = Texts({M::OPTION_DISPLAY_SIZE_HORIZONTAL_HELP, M::OPTION_DISPLAY_SIZE_VERTICAL_HELP});
    const SystemSaveData* save = SaveDataManager::SystemSaveData();
    // Landscape needs a width strictly greater than the height: 1920 x 1080 selects row 0, while a
    // square size or a missing record selects row 1.
    work->selectIndex = save && save->ScreenHeight < save->ScreenWidth ? 0 : 1;
    return work;
}

std::shared_ptr<SubMenuWork> DisplayConfigScreen::OptionDisplaySizeSetting(bool verticalFlag)
{
    const SizeList& sizes = verticalFlag ? m_verticalSizeList : m_horizontalSizeList;
    auto work = std::make_shared<SubMenuWork>();
    work->title = Text(M::OPTION_DISPLAY_SIZE_CONFIRM_TITLE);
    // The descriptions are optional in the work object, so the list has to be created before the
    // loop can add to it.
    work->descriptions.emplace();
    const M help = verticalFlag ? M::OPTION_DISPLAY_SIZE_VERTICAL_HELP : M::OPTION_DISPLAY_SIZE_HORIZONTAL_HELP;
    const SystemSaveData* save = SaveDataManager::SystemSaveData();
    // Without a record the saved size counts as 0 x 0, which no fixed size fits into, so the
    // selection stays on the first row.
    const float savedWidth = save ? save->ScreenWidth : 0.0f, savedHeight = save ? save->ScreenHeight : 0.0f;
    work->selectIndex = 0;
    // With 2560 x 1080 saved and a 3840 x 2160 display, the landscape entries 0, 1, 2, 5 and 6
    // fit, and the loop ends on 6, the 2560 x 1080 entry.
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        work->buttons.push_back(sizes[i].first);
        work->descriptions->push_back(Text(help));
        // The last one in list order that fits into the saved size.
        if (savedWidth >= sizes[i].second.x && savedHeight >= sizes[i].second.y) work->selectIndex = static_cast<int>(i);
    }
    return work;
}

// ---- the steps -------------------------------------------------------------------------

void DisplayConfigScreen::StartDisplayConfigScreen()
{
    // Kept in a member because SelectDisplayTypeAction opens this same object again after a
    // choice.
    m_SelectSizeOrTypeWork = OptionSizeOrTypeSelectSetting();
    Open(m_SelectSizeOrTypeWork, &DisplayConfigScreen::SelectSizeOrTypeAction);
}

void DisplayConfigScreen::SelectSizeOrTypeAction(const std::shared_ptr<SubMenuWork>& typeSubMenuWork)
{
    if (!typeSubMenuWork || !typeSubMenuWork->isDecide) {
        EndFlow();
        return;
    }
    // Row 0 leads to the display type, the other row to the window size. The next list is built
    // only now, so its preselection reflects the record as it stands after earlier choices.
    if (typeSubMenuWork->selectIndex == 0) {
        m_OptionDisplayTypeWork = OptionDisplayTypeSetting();
        Open(m_OptionDisplayTypeWork, &DisplayConfigScreen::SelectDisplayTypeAction);
    } else {
        m_OptionDisplayOrientationWork = OptionDisplayOrientationSetting();
        Open(m_OptionDisplayOrientationWork, &DisplayConfigScreen::OptionDisplayOrientationAction);
    }
}

void DisplayConfigScreen::SelectDisplayTypeAction(const std::shared_ptr<SubMenuWork>& typeSubMenuWork)
{
    SystemSaveData* save = SaveDataManager::SystemSaveData();
    // A missing record ends the flow just like backing out, since there would be nowhere to store
    // the choice.
    if (!typeSubMenuWork || !typeSubMenuWork->isDecide || !save) {
        EndFlow();
        return;
    }
    const int item = typeSubMenuWork->selectIndex;
    // Row 2 is the window. It takes over whatever size is saved: after a full-screen choice that
    // is the display's size, until another one is picked from the size list.
    if (item == 2) {
        if (platform::Screen::GetFullScreenMode() != FullScreenMode::Windowed)
            platform::Screen::SetFullScreenMode(FullScreenMode::Windowed);
        save->ScreenType = 3;  // the saved size stays
    } else {
        // Item 0 exclusive full screen, item 1 full-screen window: the index is the mode.
        save->ScreenType = item == 1 ? 1 : 0;
        // Full-screen types save the display's own size, because SetResolutionDisplayData below
        // takes its width and height from the record.
        const platform::Resolution display = platform::Screen::CurrentResolution();
        save->ScreenWidth = static_cast<float>(display.width);
        save->ScreenHeight = static_cast<float>(display.height);
        const FullScreenMode mode = ModeOf(save->ScreenType);
        if (platform::Screen::GetFullScreenMode() != mode) platform::Screen::SetFullScreenMode(mode);
    }
    // Must come after the writes above, as it reads size and mode back from the record and not
    // from arguments.
    SetResolutionDisplayData();
    Open(m_SelectSizeOrTypeWork, &DisplayConfigScreen::SelectSizeOrTypeAction);
}

void DisplayConfigScreen::OptionDisplayOrientationAction(const std::shared_ptr<SubMenuWork>& orientationSubMenuWork)
{
    if (!orientationSubMenuWork || !orientationSubMenuWork->isDecide) {
        EndFlow();
        return;
    }
    // Row 1 is portrait, following the button order in OptionDisplayOrientationSetting.
    const bool verticalFlag = orientationSubMenuWork->selectIndex == 1;
    m_OptionDisplaySizeWork = OptionDisplaySizeSetting(verticalFlag);
    // Uses the general Open with a lambda because the size action needs the orientation as well,
    // which the member pointer form cannot pass.
    Open(m_OptionDisplaySizeWork, [work = m_OptionDisplaySizeWork, verticalFlag](DisplayConfigScreen& flow) {
        flow.SelectDisplaySizeAction(work, verticalFlag);
    });
}

void DisplayConfigScreen::SelectDisplaySizeAction(const std::shared_ptr<SubMenuWork>& sizeSubMenuWork, bool verticalFlag)
{
    SystemSaveData* save = SaveDataManager::SystemSaveData();
    // The flag must be the one the shown list was built with. Both lists are equally long, so the
    // range check below would not notice a mix-up and the size would come out turned.
    const SizeList& sizes = verticalFlag ? m_verticalSizeList : m_horizontalSizeList;
    if (!sizeSubMenuWork || !sizeSubMenuWork->isDecide || !save || sizeSubMenuWork->selectIndex < 0 ||
        sizeSubMenuWork->selectIndex >= static_cast<int>(sizes.size())) {
        EndFlow();
        return;
    }
    const platform::Vector2 size = sizes[static_cast<std::size_t>(sizeSubMenuWork->selectIndex)].second;
    const platform::Resolution display = platform::Screen::CurrentResolution();
    // One side too long is enough to refuse, and an exact match passes. On a 1920 x 1080 display,
    // 1920 x 1080 is accepted, but portrait 720 x 1280 is refused because 1280 exceeds 1080.
    if (size.x > static_cast<float>(display.width) || size.y > static_cast<float>(display.height)) {
        // Refused before anything is written: the notice says the settings
        // in force stay, and so they do.
        std::shared_ptr<DisplayConfigScreen> self = shared_from_this();
        // The answer callback holds the flow through self, since the list whose callback owned it
        // is already finished.
        DialogScreen::CreateDialog(nullptr, MessageManager::GetText(M::OPTION_DISPLAY_CONFIG_CONFIRM_TITLE),
                                   MessageManager::GetText(M::OPTION_DISPLAY_CONFIG_ERROR), DialogButtonSet::Ok,
                                   [self, sizeSubMenuWork, verticalFlag](DialogButtonId answer) {
                                       if (answer != DialogButtonId::Positive) {
                                           // Ending here still gives the caller its end callback;
                                           // a plain return would drop the flow without it.
                                           self->EndFlow();  // the notice went unanswered
                                           return;
                                       }
                                       // Reopens the same list with the same orientation, so
                                       // another size can be picked and is checked in the same
                                       // way.
                                       self->Open(sizeSubMenuWork, [sizeSubMenuWork, verticalFlag](DisplayConfigScreen& flow) {
                                           flow.SelectDisplaySizeAction(sizeSubMenuWork, verticalFlag);
                                       });
                                   });
        return;
    }
    save->ScreenWidth = size.x;
    save->ScreenHeight = size.y;
    save->ScreenType = 3;  // a window of that size
    SetResolutionDisplayData();
    // Goes back one step to the orientation list, not to the first one, reusing the object that
    // SelectSizeOrTypeAction stored.
    Open(m_OptionDisplayOrientationWork, &DisplayConfigScreen::OptionDisplayOrientationAction);
}

void DisplayConfigScreen::SetResolutionDisplayData()
{
    const SystemSaveData* save = SaveDataManager::SystemSaveData();
    if (!save) return;
    // Fractions are cut off, not rounded: a saved width of 1279.9 gives 1279.
    platform::Screen::SetResolution(static_cast<int>(std::trunc(save->ScreenWidth)),
                                    static_cast<int>(std::trunc(save->ScreenHeight)), ModeOf(save->ScreenType));
}
