#pragma once

#include <array>

#include "save/SystemSaveData.h"

// The four built-in pad layouts: fifteen entries each, one per pad part key
// in key order, all at scale 1. Positions are in the layout units of the pad's
// parent. The PresetB layout is the PresetA one mirrored for the left hand
// (x becomes -x - 4); its one-hand variant, used on a screen taller than wide,
// differs only in the portrait rows. The entries are shared and never change.
struct VPadInitPosData {
    using Table = std::array<SystemSaveData::DefaultVPadPos, static_cast<int>(SystemSave::VPadPosList::_Count)>;
    using K = SystemSave::VPadPosList;

    static constexpr Table defaultVPadPosUser = {{
        {K::P1_Cross, {-300.0f, -440.0f}, 1.0f},
        {K::P1_A, {390.0f, -400.0f}, 1.0f},
        {K::P1_B, {210.0f, -470.0f}, 1.0f},
        {K::P1_Start, {150.0f, -690.0f}, 1.0f},
        {K::P1_Select, {-30.0f, -690.0f}, 1.0f},
        {K::L1_Cross, {-690.0f, -200.0f}, 1.0f},
        {K::L1_A, {825.0f, -40.0f}, 1.0f},
        {K::L1_B, {590.0f, -115.0f}, 1.0f},
        {K::L1_Start, {825.0f, -345.0f}, 1.0f},
        {K::L1_Select, {590.0f, -345.0f}, 1.0f},
        {K::L2_Cross, {-755.0f, -195.0f}, 1.0f},
        {K::L2_A, {825.0f, -40.0f}, 1.0f},
        {K::L2_B, {645.0f, -115.0f}, 1.0f},
        {K::L2_Start, {825.0f, -345.0f}, 1.0f},
        {K::L2_Select, {645.0f, -345.0f}, 1.0f},
    }};

    static constexpr Table defaultVPadPosA = defaultVPadPosUser;

    static constexpr Table defaultVPadPosB = {{
        {K::P1_Cross, {296.0f, -440.0f}, 1.0f},
        {K::P1_A, {-394.0f, -400.0f}, 1.0f},
        {K::P1_B, {-214.0f, -470.0f}, 1.0f},
        {K::P1_Start, {-154.0f, -690.0f}, 1.0f},
        {K::P1_Select, {26.0f, -690.0f}, 1.0f},
        {K::L1_Cross, {686.0f, -200.0f}, 1.0f},
        {K::L1_A, {-829.0f, -40.0f}, 1.0f},
        {K::L1_B, {-594.0f, -115.0f}, 1.0f},
        {K::L1_Start, {-829.0f, -345.0f}, 1.0f},
        {K::L1_Select, {-594.0f, -345.0f}, 1.0f},
        {K::L2_Cross, {751.0f, -195.0f}, 1.0f},
        {K::L2_A, {-829.0f, -40.0f}, 1.0f},
        {K::L2_B, {-649.0f, -115.0f}, 1.0f},
        {K::L2_Start, {-829.0f, -345.0f}, 1.0f},
        {K::L2_Select, {-649.0f, -345.0f}, 1.0f},
    }};

    static constexpr Table defaultVPadPosB_OneHand = [] {
        Table t = defaultVPadPosB;
        t[0] = {K::P1_Cross, {300.0f, -500.0f}, 1.0f};
        t[1] = {K::P1_A, {150.0f, -250.0f}, 1.0f};
        t[2] = {K::P1_B, {-50.0f, -375.0f}, 1.0f};
        t[3] = {K::P1_Start, {100.0f, -725.0f}, 1.0f};
        t[4] = {K::P1_Select, {-50.0f, -575.0f}, 1.0f};
        return t;
    }();
};
