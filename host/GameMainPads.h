#pragma once

#include <array>
#include <memory>

#include "frame/ResourceManager.h"
#include "platform/GameObject.h"
#include "platform/assets/AssetLoader.h"
#include "save/SystemSave.h"

// The game screen's virtual pad: five part templates (cross, A, B, Start,
// Select), a set of parts made from them under each orientation's attach
// point, their placement from the saved positions of the pad preset in force
// (portrait, landscape at size x1 or at x2) and their visibility. The game
// screen calls these steps; each is complete on its own.
//
// A part whose template did not load is left out (one line on stderr); the
// steps skip its slot.
class GameMainPads {
public:
    static constexpr int vpadBtnUDRL = 0;
    static constexpr int vpadBtnA = 1;
    static constexpr int vpadBtnB = 2;
    static constexpr int vpadBtnStart = 3;
    static constexpr int vpadBtnSelect = 4;
    static constexpr int vpadBtnNum = 5;
    // The scale a part is placed at lies within these (a hand-edited settings
    // file may hold any number; the pad editor keeps the same limits).
    static constexpr float MinScale = 0.8f;
    static constexpr float MaxScale = 2.0f;
    // The template addresses, by part.
    static constexpr std::array<const char*, vpadBtnNum> VPadAddress{"VPad/VPadUDRL", "VPad/VPadA", "VPad/VPadB",
                                                                      "VPad/VPadStart", "VPad/VPadSelect"};

    using Handle = std::shared_ptr<ResourceHandle<platform::TemplateAsset>>;
    using Parts = std::array<platform::Ref<platform::GameObject>, vpadBtnNum>;
    using KeyList = std::array<SystemSave::VPadPosList, vpadBtnNum>;

    // The load step: asks for the five templates; the screen waits for them
    // (its load list).
    const std::array<Handle, vpadBtnNum>& LoadVPadRes();
    // Makes one object of each template under `parent` (keeping its local
    // placement) into the slots of `vpads`.
    void InstantinateVPad(platform::GameObject* parent, Parts& vpads);
    // Places and scales both sets: the portrait parts by portraitKeyList, the
    // landscape parts by landscape2KeyList for landscape screen 1 (size x2),
    // else by landscape1KeyList. A saved position of the preset in force
    // first, else the preset's default, else the part stays where it is; the
    // scale within MinScale .. MaxScale.
    // Remembers the preset it placed for.
    void UpdateVPadPosition(int landscapeScreenNo);
    // Each of the ten parts active exactly when the saved pad visibility is
    // not Off (only parts whose state differs are changed).
    void UpdateVPadVisible();
    // The end: the parts destroyed, the templates released.
    void Release();

    Parts m_landscapeVPads, m_portraitVPads;
    std::array<Handle, vpadBtnNum> m_vpadRes;
    KeyList landscape1KeyList{SystemSave::VPadPosList::L1_Cross, SystemSave::VPadPosList::L1_A,
                              SystemSave::VPadPosList::L1_B, SystemSave::VPadPosList::L1_Start,
                              SystemSave::VPadPosList::L1_Select};
    KeyList landscape2KeyList{SystemSave::VPadPosList::L2_Cross, SystemSave::VPadPosList::L2_A,
                              SystemSave::VPadPosList::L2_B, SystemSave::VPadPosList::L2_Start,
                              SystemSave::VPadPosList::L2_Select};
    KeyList portraitKeyList{SystemSave::VPadPosList::P1_Cross, SystemSave::VPadPosList::P1_A,
                            SystemSave::VPadPosList::P1_B, SystemSave::VPadPosList::P1_Start,
                            SystemSave::VPadPosList::P1_Select};
    SystemSave::KeyPreset m_saveKeyPreset = SystemSave::KeyPreset::User;

    // A stored scale as placed: within MinScale..MaxScale, 1 for no number.
    static float PlacedScale(float scale);

private:
    static void Place(Parts& parts, const KeyList& keys);
};
