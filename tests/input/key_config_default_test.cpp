/*
 * Checks the six default maps from pad buttons to game keys, and the function that builds such a
 * map from a list of definitions. Each getter takes a flag: true yields a separate copy for the
 * caller, false the one shared map of that table. The tests compare the returned pointers to tell
 * objects apart and the dereferenced maps to compare contents. A change to a default table has to
 * be matched in the sizes and the sample assignments here.
 */
#include <gtest/gtest.h>

#include <functional>

#include "input/KeyConfigDefault.h"

using B = SystemSave::ButtonId;
using Key = GameInputManager::Key;
using Getter = std::function<SystemSave::KeyMapPtr(bool)>;

namespace {

// The size counts buttons, not keys: in Single, for example, both Up and B send GameStart. Getter
// returns a KeyMapPtr, so the getters' own result type is converted on the way out.
const struct {
    const char* name;
    Getter get;
    std::size_t size;
} kMaps[] = {
    {"Dual", &KeyConfigDefault::GetDefaultDual, 19},
    {"Single", &KeyConfigDefault::GetDefaultSingle, 22},
    {"VPad", &KeyConfigDefault::GetDefaultVPad, 8},
    {"Dual_B", &KeyConfigDefault::GetDefaultDual_B, 19},
    {"Single_B", &KeyConfigDefault::GetDefaultSingle_B, 22},
    {"VPad_B", &KeyConfigDefault::GetDefaultVPad_B, 8},
};

}  // namespace

TEST(KeyConfigDefault, SharedMapsAreOneObjectAndCopiesAreTheCallersOwn)
{
    for (const auto& m : kMaps) {
        // Copies are taken on both sides of the shared call, so that neither turns out to be the
        // shared object.
        const SystemSave::KeyMapPtr copy1 = m.get(true);
        const SystemSave::KeyMapPtr shared = m.get(false);
        const SystemSave::KeyMapPtr copy2 = m.get(true);
        ASSERT_TRUE(copy1 && copy2 && shared) << m.name;
        // This compares pointers: asking again must hand out the same object, not merely an equal
        // one.
        EXPECT_EQ(m.get(false), shared) << m.name;
        EXPECT_NE(copy1, copy2) << m.name;
        EXPECT_NE(copy1, shared) << m.name;
        // Here the contents are compared, which must agree although the objects differ.
        EXPECT_EQ(*copy1, *shared) << m.name;
        EXPECT_EQ(shared->size(), m.size) << m.name;

    }
}

TEST(KeyConfigDefault, ACopyIsTheCallersToChangeAndTheSharedMapIsNot)
{
    const struct {
        const char* name;
        // A plain function pointer keeps the Map return type, and with it Own, which the Getter
        // used above converts away.
        KeyConfigDefault::Map (*get)(bool);
        std::size_t size;
    } maps[] = {
        {"Dual", &KeyConfigDefault::GetDefaultDual, 19},     {"Single", &KeyConfigDefault::GetDefaultSingle, 22},
        {"VPad", &KeyConfigDefault::GetDefaultVPad, 8},      {"Dual_B", &KeyConfigDefault::GetDefaultDual_B, 19},
        {"Single_B", &KeyConfigDefault::GetDefaultSingle_B, 22}, {"VPad_B", &KeyConfigDefault::GetDefaultVPad_B, 8},
    };
    for (const auto& m : maps) {
        const KeyConfigDefault::Map shared = m.get(false);
        // A shared map gives out no pointer for changing it, so a caller cannot alter the defaults
        // for everyone.
        EXPECT_EQ(shared.Own(), nullptr) << m.name;

        const KeyConfigDefault::Map copy = m.get(true);
        const std::shared_ptr<SystemSave::KeyMap> mine = copy.Own();
        ASSERT_NE(mine, nullptr) << m.name;
        // Own points at the same object the copy shows, so changes made through it are seen
        // through the copy.
        EXPECT_EQ(copy, SystemSave::KeyMapPtr(mine)) << m.name;

        // Changing a copy leaves the shared map and later copies alone.
        (*mine)[B::ZL] = Key::GameOptionMenu;
        // Growing by one relies on ZL being absent from all six tables. If a table assigned ZL,
        // the write would replace that entry and the size would stay the same.
        EXPECT_EQ(copy->size(), m.size + 1) << m.name;
        mine->clear();
        EXPECT_TRUE(copy->empty()) << m.name;
        EXPECT_EQ(shared->size(), m.size) << m.name;
        EXPECT_EQ(m.get(false), shared) << m.name;
        // A copy asked for now is full size again, untouched by the clearing of the earlier one.
        EXPECT_EQ(m.get(true)->size(), m.size) << m.name;
    }
    // The six tables give six distinct shared maps.
    for (const auto& a : kMaps)
        for (const auto& b : kMaps)
            if (&a != &b) {
                // VPad and VPad_B hold equal contents, so only comparing pointers shows that they
                // are separate objects.
                EXPECT_NE(a.get(false), b.get(false)) << a.name << " " << b.name;
            }
}

// Samples each table where it differs from its neighbour: GameStart is on Up and B in Single, but
// on Right and Y in Single_B.
TEST(KeyConfigDefault, MapsAssignTheButtonsOfTheirTables)
{
    const struct {
        Getter get;
        B button;
        Key key;
    } cases[] = {
        {&KeyConfigDefault::GetDefaultDual, B::Y, Key::GameStart},
        {&KeyConfigDefault::GetDefaultDual, B::X, Key::GameSelect},
        {&KeyConfigDefault::GetDefaultDual, B::ZR, Key::GameOptionMenu},
        {&KeyConfigDefault::GetDefaultDual, B::R, Key::GameDispSize},
        {&KeyConfigDefault::GetDefaultDual, B::L, Key::GameGameSpeed},
        {&KeyConfigDefault::GetDefaultDual, B::StickRLeft, Key::GameLeft},
        {&KeyConfigDefault::GetDefaultDual_B, B::A, Key::GameRight},
        {&KeyConfigDefault::GetDefaultDual_B, B::Right, Key::GameA},
        {&KeyConfigDefault::GetDefaultDual_B, B::StickLUp, Key::GameUp},
        {&KeyConfigDefault::GetDefaultSingle, B::Up, Key::GameStart},
        {&KeyConfigDefault::GetDefaultSingle, B::B, Key::GameStart},
        {&KeyConfigDefault::GetDefaultSingle, B::Right, Key::GameSelect},
        {&KeyConfigDefault::GetDefaultSingle, B::Y, Key::GameSelect},
        {&KeyConfigDefault::GetDefaultSingle, B::StickLRight, Key::GameUp},
        {&KeyConfigDefault::GetDefaultSingle, B::StickRLeft, Key::GameUp},
        {&KeyConfigDefault::GetDefaultSingle, B::RightSR, Key::GameOptionMenu},
        {&KeyConfigDefault::GetDefaultSingle_B, B::Right, Key::GameStart},
        {&KeyConfigDefault::GetDefaultSingle_B, B::Y, Key::GameStart},
        {&KeyConfigDefault::GetDefaultSingle_B, B::Up, Key::GameSelect},
        {&KeyConfigDefault::GetDefaultSingle_B, B::B, Key::GameSelect},
        {&KeyConfigDefault::GetDefaultSingle_B, B::LeftSL, Key::GameDispSize},
        {&KeyConfigDefault::GetDefaultVPad, B::VPadA, Key::GameA},
        {&KeyConfigDefault::GetDefaultVPad, B::VPadDown, Key::GameDown},
        {&KeyConfigDefault::GetDefaultVPad_B, B::VPadSelect, Key::GameSelect},
    };
    for (const auto& c : cases) {
        // Held in a variable because the iterator found below points into this copy, which lives
        // only as long as its owner.
        const auto map = c.get(true);
        const auto it = map->find(c.button);
        ASSERT_NE(it, map->end()) << static_cast<long long>(c.button);
        EXPECT_EQ(it->second, c.key) << static_cast<long long>(c.button);
    }
    // This is 2 to the power of 32, too large for a 32-bit integer, which is why the messages
    // above print buttons as long long.
    EXPECT_EQ(static_cast<long long>(B::VPadA), 4294967296ll);
    EXPECT_EQ(*KeyConfigDefault::GetDefaultVPad(false), *KeyConfigDefault::GetDefaultVPad_B(false));
    // The on-screen pad has buttons of its own for the hot keys.
    for (const auto& [button, key] : *KeyConfigDefault::GetDefaultVPad(false))
        EXPECT_LT(static_cast<int>(key), static_cast<int>(Key::GameOptionMenu));
}

// Definitions list the buttons of each key, and Conv turns them round into one key per button.
// Button B is first given GameA and then overwritten with GameB, while A keeps GameA, so three
// listed buttons make two entries.
TEST(KeyConfigDefault, ConvLetsALaterDefinitionWin)
{
    const KeyConfigDefault::DefList defs{
        {Key::GameA, {B::A, B::B}},
        {Key::GameB, {B::B}},
    };
    const auto map = KeyConfigDefault::Conv(defs);
    EXPECT_EQ(*map, (SystemSave::KeyMap{{B::A, Key::GameA}, {B::B, Key::GameB}}));
}
