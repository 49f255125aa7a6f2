/*
 * Pins down the enum numbers, copy rules and built-in pad layouts that saved settings depend on.
 * The tests build their own values or read fixed tables, so none relies on another having run. Key
 * maps are held through shared pointers, which is why the copy tests compare pointers as well as
 * contents.
 */
#include <gtest/gtest.h>

#include "save/SystemSave.h"
#include "save/VPadInitPosData.h"

using namespace SystemSave;
using Key = GameInputManager::Key;

TEST(SaveTypes, StoredNumbersAreTheValues)
{
    // On is 0, so the stored number does not work as a truth value for visibility.
    EXPECT_EQ(static_cast<int>(VPadVisible::On), 0);
    EXPECT_EQ(static_cast<int>(VPadVisible::Off), 1);
    EXPECT_EQ(static_cast<int>(VPadPosList::L2_Select), 14);
    // 4294967296 is 2^32 and 549755813888 is 2^39, so pad button ids need a type wider than 32
    // bits.
    EXPECT_EQ(static_cast<std::int64_t>(ButtonId::VPadA), 4294967296ll);
    EXPECT_EQ(static_cast<std::int64_t>(ButtonId::VPadDown), 549755813888ll);
    EXPECT_EQ(static_cast<std::int64_t>(ButtonId::RightSR), 134217728ll);
    const VPadPos fresh;
    EXPECT_EQ(fresh.Position, (Vector2{0.0f, 0.0f}));
    EXPECT_EQ(fresh.Scale, 0.0f);
}

TEST(SaveTypes, CloneCopiesEveryPresentMapAndSharesNone)
{
    KeyConfigData source;
    source.VPad = std::make_shared<const KeyMap>(KeyMap{
        {ButtonId::VPadUp, Key::GameUp},         {ButtonId::VPadDown, Key::GameDown},
        {ButtonId::VPadLeft, Key::GameLeft},     {ButtonId::VPadRight, Key::GameRight},
        {ButtonId::VPadA, Key::GameA},           {ButtonId::VPadB, Key::GameB},
        {ButtonId::VPadStart, Key::GameStart},   {ButtonId::VPadSelect, Key::GameSelect},
    });
    const std::shared_ptr<KeyConfigData> copy = source.Clone();
    // Maps absent from the source stay null in the copy instead of becoming empty maps.
    EXPECT_EQ(copy->Dual, nullptr);
    EXPECT_EQ(copy->Single, nullptr);
    ASSERT_NE(copy->VPad, nullptr);
    EXPECT_NE(copy->VPad, source.VPad);
    EXPECT_EQ(*copy->VPad, *source.VPad);
    // Equality holds although the two VPad pointers differ, so it compares map contents.
    EXPECT_EQ(*copy, source);

    // A new map stored into the copy leaves the source as it was.
    auto changed = std::make_shared<KeyMap>(*copy->VPad);
    (*changed)[ButtonId::A] = Key::GameA;
    copy->VPad = changed;
    EXPECT_EQ(source.VPad->size(), 8u);
    EXPECT_FALSE(*copy == source);

    KeyConfigData assigned;
    assigned = source;
    // Assignment clones as well; a shared pointer would fail here.
    EXPECT_NE(assigned.VPad, source.VPad);
    EXPECT_EQ(assigned, source);
}

TEST(VPadInitPosData, FourTablesOfFifteenKeysInOrderWithTheirRelations)
{
    const VPadInitPosData::Table* tables[] = {&VPadInitPosData::defaultVPadPosUser, &VPadInitPosData::defaultVPadPosA,
                                              &VPadInitPosData::defaultVPadPosB,
                                              &VPadInitPosData::defaultVPadPosB_OneHand};
    for (const auto* table : tables) {
        // Stops the test before the loop below can index past the end of a shorter table.
        ASSERT_EQ(table->size(), 15u);
        for (int i = 0; i < 15; ++i) {
            EXPECT_EQ(static_cast<int>((*table)[i].m_key), i);
            EXPECT_EQ((*table)[i].m_scl, 1.0f);
        }
    }
    for (int i = 0; i < 15; ++i) {
        const auto& user = VPadInitPosData::defaultVPadPosUser[i];
        const auto& a = VPadInitPosData::defaultVPadPosA[i];
        const auto& b = VPadInitPosData::defaultVPadPosB[i];
        const auto& oneHand = VPadInitPosData::defaultVPadPosB_OneHand[i];
        EXPECT_EQ(user.m_pos, a.m_pos) << i;
        // Mirrored about x = -2 for the left hand.
        EXPECT_EQ(b.m_pos, (Vector2{-a.m_pos.x - 4.0f, a.m_pos.y})) << i;
        // The one-hand layout may differ from PresetB only in keys 0 to 4, as key 0 does below:
        // 300, -500 against 296, -440.
        if (i >= 5) {
            EXPECT_EQ(oneHand.m_pos, b.m_pos) << i;
        }
    }
    // PresetA has x = -300 for this key, and 300 - 4 = 296.
    EXPECT_EQ(VPadInitPosData::defaultVPadPosB[0].m_pos, (Vector2{296.0f, -440.0f}));
    EXPECT_EQ(VPadInitPosData::defaultVPadPosB_OneHand[0].m_pos, (Vector2{300.0f, -500.0f}));
    EXPECT_EQ(VPadInitPosData::defaultVPadPosB_OneHand[3].m_pos, (Vector2{100.0f, -725.0f}));
    EXPECT_EQ(VPadInitPosData::defaultVPadPosA[10].m_pos, (Vector2{-755.0f, -195.0f}));
}
