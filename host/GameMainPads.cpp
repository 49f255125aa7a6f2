/*
 * Makes, places, shows and drops the on-screen pad parts of both orientations. The templates asked
 * for by LoadVPadRes must have finished loading before InstantinateVPad makes parts from them;
 * placing and visibility then work on the filled slots and skip the empty ones. One index, 0 for
 * the cross to 4 for Select, runs through addresses, handles, parts and key lists, so their orders
 * must agree.
 */
#include "host/GameMainPads.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>

#include "platform/Engine.h"
#include "platform/Layout.h"
#include "platform/ui/RectTransform.h"
#include "save/SaveDataManager.h"
#include "save/SystemSaveData.h"

using platform::GameObject;

const std::array<GameMainPads::Handle, GameMainPads::vpadBtnNum>& GameMainPads::LoadVPadRes()
{
    for (std::size_t i = 0; i < m_vpadRes.size(); ++i) {
        // Lets go of the handle of an earlier call before the slot is overwritten.
        if (m_vpadRes[i]) m_vpadRes[i]->Dispose();
        m_vpadRes[i] = ResourceManager::LoadAssetAsync<platform::TemplateAsset>(VPadAddress[i]);
    }
    return m_vpadRes;
}

void GameMainPads::InstantinateVPad(GameObject* parent, Parts& vpads)
{
    for (std::size_t i = 0; i < vpads.size(); ++i) {
        const Handle& res = m_vpadRes[i];
        const bool loaded = res && res->Succeeded() && res->Result().root;
        if (!loaded) {
            const std::string why = res ? res->OperationException().value_or("no template") : std::string("never asked for");
            std::fprintf(stderr, "error: the pad part \"%s\" did not load (left out): %s\n", VPadAddress[i], why.c_str());
            continue;
        }
        // A part that throws leaves its own slot empty, and the loop goes on with the others.
        try {
            vpads[i] = platform::Instantiate(res->Result().root, parent);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "error: the pad part \"%s\" could not be made (left out): %s\n", VPadAddress[i], e.what());
        }
    }
}

float GameMainPads::PlacedScale(float scale)
{
    // NaN needs its own test: its comparisons are false, so min and max would pass it through.
    // Otherwise 5 becomes 2, and 0.1 becomes 0.8.
    if (std::isnan(scale)) return 1.0f;
    return std::min(std::max(scale, MinScale), MaxScale);
}

void GameMainPads::Place(Parts& parts, const KeyList& keys)
{
    SystemSaveData* save = SaveDataManager::SystemSaveData();
    if (!save) return;
    const SystemSave::VPadPosMap* positions = save->GetCurVPadPos();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        GameObject* part = parts[i].Get();
        platform::ui::RectTransform* rect = part ? platform::ui::RectOf(part) : nullptr;
        if (!rect) continue;
        const SystemSave::VPadPosList key = keys[i];
        // The map may be missing or lack this key; both cases fall through to the preset's default
        // below.
        if (positions) {
            if (auto it = positions->find(key); it != positions->end()) {
                rect->SetLocalPosition({it->second.Position.x, it->second.Position.y});
                const float s = PlacedScale(it->second.Scale);
                rect->localScale = {s, s};
                continue;
            }
        }
        if (const SystemSaveData::DefaultVPadPos* d = save->GetDefaultVPadPos(key)) {
            rect->SetLocalPosition({d->m_pos.x, d->m_pos.y});
            const float s = PlacedScale(d->m_scl);
            rect->localScale = {s, s};
        }
        // Neither: the part keeps its place.
    }
}

void GameMainPads::UpdateVPadPosition(int landscapeScreenNo)
{
    // GameMainScreen::Update compares this with the saved preset and places the parts again when
    // they differ; left stale, it would do so in each frame.
    if (const SystemSaveData* save = SaveDataManager::SystemSaveData()) m_saveKeyPreset = save->KeyPresetVPad;
    Place(m_portraitVPads, portraitKeyList);
    Place(m_landscapeVPads, landscapeScreenNo == 1 ? landscape2KeyList : landscape1KeyList);
}

void GameMainPads::UpdateVPadVisible()
{
    const SystemSaveData* save = SaveDataManager::SystemSaveData();
    if (!save) return;
    const bool visible = save->VPadVisible != SystemSave::VPadVisible::Off;
    for (Parts* parts : {&m_landscapeVPads, &m_portraitVPads})
        for (auto& ref : *parts)
            if (GameObject* part = ref.Get(); part && part->GetActiveSelf() != visible) part->SetActive(visible);
}

void GameMainPads::Release()
{
    for (Parts* parts : {&m_landscapeVPads, &m_portraitVPads})
        for (auto& ref : *parts) {
            // Parts go before the templates they were made from. Emptied references and handles
            // leave a second call nothing to do.
            if (GameObject* part = ref.Get()) part->GetEngine().Destroy(part);
            ref.Reset();
        }
    for (Handle& res : m_vpadRes) {
        if (res) res->Dispose();
        res.reset();
    }
}
