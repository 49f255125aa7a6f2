// The label enumerations: their members, the rules on their numbers and
// the type ids.
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "frame/ViewLabel.h"

namespace {

using Define::ViewLabel;

TEST(ViewLabelTest, TwentyTwoEnumerationsWithTheirMemberCountsAndTypeIds)
{
    // Enumeration name to its type id and member count. Loading has no members but still needs an
    // id and an entry.
    const std::map<std::string, std::pair<int, std::size_t>> expected = {
        {"Debug", {-1553439571, 2}},        {"TapEffect", {-1119776711, 3}},    {"Fade", {-1639815190, 1}},
        {"Loading", {671210904, 0}},        {"Transition", {-1968944968, 2}},   {"Logo", {758496324, 6}},
        {"MainTitle", {-1248358187, 19}},   {"TitleSelect", {-902165632, 33}},  {"GameMain", {856317360, 22}},
        {"OptionMenu", {-1067483287, 6}},   {"SubMenu", {-1159839797, 12}},     {"Dialog", {1423822146, 8}},
        {"KeyConfig", {-1170616007, 19}},   {"OpManual", {1388659423, 25}},     {"ScrollDialog", {-397787728, 8}},
        {"VPadEdit", {-714086534, 33}},     {"Volume", {-389531970, 9}},        {"DebugWindow", {1074620127, 2}},
        {"MenuSound", {1995363374, 6}},     {"Description", {-238061333, 2}},   {"OpManualMenu", {-303794945, 11}},
        {"KeyConfigSteam", {642690569, 27}},
    };
    // The loop goes from the registered ids to this table, so it would not notice an expected
    // enumeration that is absent. The count does.
    ASSERT_EQ(ViewLabel::TypeIds().size(), expected.size());
    for (std::int32_t id : ViewLabel::TypeIds()) {
        const std::string name(ViewLabel::EnumName(id));
        // Has to stop the test here, because at() below throws for an unknown name.
        ASSERT_TRUE(expected.count(name)) << name;
        EXPECT_EQ(id, expected.at(name).first) << name;
        EXPECT_EQ(ViewLabel::Members(id).size(), expected.at(name).second) << name;
        EXPECT_EQ(ViewLabel::FindEnum(name), id);
        ASSERT_NE(ViewLabel::ToType(id), nullptr);
        EXPECT_EQ(ViewLabel::ToHash(*ViewLabel::ToType(id)), id);
    }
    EXPECT_EQ(ViewLabel::ToHash<ViewLabel::Dialog>(), 1423822146);
    // An unrelated type hashes to 0 and 0 maps back to no type, so 0 can stand for "no
    // enumeration" in both directions.
    EXPECT_EQ(ViewLabel::ToHash(typeid(int)), 0);
    EXPECT_EQ(ViewLabel::ToType(0), nullptr);
    EXPECT_EQ(ViewLabel::ToType(12345), nullptr);
}

TEST(ViewLabelTest, OneNumberPerNameAndOneNamePerNumberAndNeverZero)
{
    // Collected across all enumerations, once by name and once by number. A name used in several
    // of them adds the same number again and its set stays at size 1; a differing number makes it
    // grow.
    std::map<std::string, std::set<std::int32_t>> numbers;
    std::map<std::int32_t, std::set<std::string>> names;
    for (std::int32_t id : ViewLabel::TypeIds())
        for (const auto& m : ViewLabel::Members(id)) {
            // Zero must stay free: a component table's Contains reports label 0 when it finds
            // nothing.
            EXPECT_NE(m.label, 0) << m.name;
            numbers[std::string(m.name)].insert(m.label);
            names[m.label].insert(std::string(m.name));
        }
    for (const auto& [name, set] : numbers) {
        // SwitchOnly, for example, is -2085198412 in GameMain and -1271155750 in VPadEdit, so
        // these two names need their enumeration to be resolved.
        if (name == "NonSwitchOnly" || name == "SwitchOnly")
            EXPECT_EQ(set.size(), 2u) << name;  // GameMain and VPadEdit differ
        else
            EXPECT_EQ(set.size(), 1u) << name;
    }
    // Different names never share a number, so a number leads back to one name even without its
    // enumeration.
    for (const auto& [number, set] : names) EXPECT_EQ(set.size(), 1u) << number;
    // Also requires the name to exist, as at() throws when no enumeration has it.
    EXPECT_EQ(numbers.at("BackButton").size(), 1u);
}

TEST(ViewLabelTest, NumbersTheLayoutsCarry)
{
    // Layout records refer to labels by these values, so renumbering a member would detach the
    // records that store its number.
    EXPECT_EQ(static_cast<int>(ViewLabel::Dialog::Button), 195668541);
    EXPECT_EQ(static_cast<int>(ViewLabel::SubMenu::Cursor), static_cast<int>(ViewLabel::MainTitle::Cursor));
    EXPECT_EQ(static_cast<int>(ViewLabel::DebugWindow::Window), -335787892);
    EXPECT_EQ(static_cast<int>(ViewLabel::GameMain::SwitchOnly), -2085198412);
    EXPECT_EQ(static_cast<int>(ViewLabel::VPadEdit::SwitchOnly), -1271155750);
    // The menu sound effects carry the numbers of their sound types.
    EXPECT_EQ(static_cast<int>(ViewLabel::MenuSound::SeCancel), -383156857);
    EXPECT_EQ(static_cast<int>(ViewLabel::MenuSound::SeCursor), 361108500);
    EXPECT_EQ(static_cast<int>(ViewLabel::MenuSound::SeDecision), -1584224833);
    EXPECT_EQ(static_cast<int>(ViewLabel::MenuSound::SeDecisionTitle), -1696262388);
    EXPECT_EQ(ViewLabel::FindMember(ViewLabel::FindEnum("KeyConfigSteam"), "MenuItemTop"), 1422389041);
    // Button is a member of Dialog, but the search stays inside the enumeration it is given.
    EXPECT_FALSE(ViewLabel::FindMember(ViewLabel::FindEnum("Fade"), "Button"));
    // The opposite direction, from number to name, which writing a layout with label names depends
    // on.
    EXPECT_EQ(ViewLabel::MemberName(ViewLabel::FindEnum("Volume"), 823487432), "Slider");
}

}  // namespace
