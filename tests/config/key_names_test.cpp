// The names of the game keys per title and style, and the numbers of the
// labels the key configuration shows.
#include <cstdint>
#include <map>

#include <gtest/gtest.h>

#include "config/KeyConfigView.h"
#include "frame/MenuMessage.h"

namespace {

using Key = GameInputManager::Key;
using Title = SystemSave::GameTitle;
using TextType = KeyConfigView::TextType;

// The number of the label for a key without a name. The second test pins the same number to
// KEYCONFIG_CONTROL_NONE, so both tests have to change together.
constexpr std::int32_t NONE = -408657311;

// The label number each key gets in titles 0, 1, 2 (and in any other title).
struct Expected {
    // One column per title number from 0 to 2, and `other` for a title past those three.
    std::int32_t zolt1, zolt2, zolt3, other;
};

TEST(KeyNames, EveryKeyInEveryTitleAndStyleGetsItsName)
{
    // Only keys that have a name are listed; a key missing here is expected to give NONE. The
    // directions, the option menu, the display size and the game speed keep one number in all four
    // columns. A, B, Start and Select differ from title to title and lose their name in an unknown
    // one.
    const std::map<Key, Expected> named{
        {Key::GameUp, {1108649388, 1108649388, 1108649388, 1108649388}},
        {Key::GameDown, {322178306, 322178306, 322178306, 322178306}},
        {Key::GameLeft, {1078170980, 1078170980, 1078170980, 1078170980}},
        {Key::GameRight, {-2112942150, -2112942150, -2112942150, -2112942150}},
        {Key::GameA, {275046787, 1239066497, 2125489536, NONE}},
        {Key::GameB, {-1439307750, -208949736, -991859687, NONE}},
        {Key::GameStart, {-1813328954, 250618871, -1157933999, NONE}},
        {Key::GameSelect, {-131808156, 455298026, -2061246170, NONE}},
        {Key::GameOptionMenu, {1943243384, 1943243384, 1943243384, 1943243384}},
        {Key::GameDispSize, {-206421763, -206421763, -206421763, -206421763}},
        {Key::GameGameSpeed, {1619321601, 1619321601, 1619321601, 1619321601}},
    };
    // Starts at -1, so a value below the first real key is asked as well, and stops before the
    // _Count marker.
    for (int k = -1; k < static_cast<int>(Key::_Count); ++k) {
        const Key key = static_cast<Key>(k);
        // Title 3 lies past the three known titles and is compared with the `other` column.
        for (int t = 0; t <= 3; ++t)
            for (TextType style : {TextType::Default, TextType::VPad, TextType::Leak}) {
                SCOPED_TRACE("key " + std::to_string(k) + ", title " + std::to_string(t) + ", style " +
                             std::to_string(static_cast<int>(style)));
                std::int32_t want = NONE;  // menu keys, the desktop hot keys and None have no name
                if (auto it = named.find(key); it != named.end()) {
                    const Expected& e = it->second;
                    // For GameA, title 1 wants 1239066497 and title 3 falls through to `other`,
                    // which is NONE.
                    want = t == 0 ? e.zolt1 : t == 1 ? e.zolt2 : t == 2 ? e.zolt3 : e.other;
                }
                // The pad's style names B of the second title by its attack only.
                if (key == Key::GameB && t == 1 && style == TextType::VPad) want = -2133239550;
                EXPECT_EQ(static_cast<std::int32_t>(KeyConfigView::GetControlText(key, static_cast<Title>(t), style)), want);
            }
    }
}

TEST(KeyNames, TheLabelsTheScreensNameCarryTheirFixedNumbers)
{
    using M = MenuMessage::Label;
    // The numbers are written out and not taken from the enum, so a label that gets another number
    // fails here under its own name.
    const std::pair<M, std::int32_t> fixed[] = {
        {M::KEYCONFIG_SUB_MENU_TITLE, -1619217937},      {M::KEYCONFIG_SAVE_CONFIRM, 952625694},
        {M::KEYCONFIG_RESET_CONFIRM, -1311493299},       {M::KEYCONFIG_UNSAVE_CONFIRM, 1889030395},
        {M::KEYCONFIG_SET_LEAK_TITLE, 1477218489},       {M::KEYCONFIG_SET_LEAK_ITEM, -225582741},
        {M::KEYCONFIG_SET_LEAK_TYPE_HANDHELD, 1792304088}, {M::KEYCONFIG_SET_LEAK_TYPE_VPAD, -674317958},
        {M::KEYCONFIG_SET_LEAK_WARNING, 534423373},      {M::KEYCONFIG_VPAD_HELP, 207013595},
        {M::KEYCONFIG_CONTROLLER_HELP, -2123539301},     {M::KEYCONFIG_CONTROL_NONE, NONE},
    };
    for (const auto& [label, number] : fixed) EXPECT_EQ(static_cast<std::int32_t>(label), number) << MenuMessage::Name(label);
}

}  // namespace
