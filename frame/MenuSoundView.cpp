/*
 * Plays the menu sound effects and the background music, with volumes scaled by the saved
 * settings. An effect plays on a copy of its template, which an update function destroys when the
 * sound is over. The music uses one player: while m_playBgm is set, an update function follows
 * changes of the saved volume, and when StopBgm clears it, another fades the player out.
 */
#include "frame/MenuSoundView.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/Engine.h"
#include "platform/Layout.h"
#include "platform/Time.h"
#include "save/SaveDataManager.h"

using platform::AudioSource;

namespace {

float VolumeSE()
{
    const SystemSaveData* save = SaveDataManager::SystemSaveData();
    return save ? save->VolumeSE : 1.0f;
}

float VolumeBGM()
{
    const SystemSaveData* save = SaveDataManager::SystemSaveData();
    return save ? save->VolumeBGM : 1.0f;
}

// Equal within a relative millionth (or a few float steps near 0).
bool Approximately(float a, float b)
{
    // The fixed floor is needed at 0: for two zeros the relative bound is 0 too, and the strict
    // comparison would call them different.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.1754944e-38f * 8);
}

}  // namespace

AudioSource* MenuSoundView::Se(SeType seType)
{
    switch (seType) {
    case SeType::Cancel: return m_seCancel.Get();
    case SeType::Cursor: return m_seCursor.Get();
    case SeType::Decision: return m_seDecision.Get();
    case SeType::DecisionTitle: return m_seDecisionTitle.Get();
    }
    return nullptr;
}

void MenuSoundView::LoadEnd()
{
    // The layout's own volume is read before anything scales it; SetBgmVolume multiplies by it.
    if (AudioSource* bgm = Bgm()) m_defaultBgmVolume = bgm->GetVolume();
    if (platform::GameObject* root = SeRoot()) root->SetActive(false);
    SetActive(true);
}

void MenuSoundView::PlaySe(SeType seType, EndCallback callback)
{
    AudioSource* original = Se(seType);
    platform::GameObject* root = RootObject();
    if (!original || !root) {
        if (callback) callback();
        return;
    }
    // The copy goes under the view's root, not under SeRoot, which LoadEnd switched off.
    platform::GameObject* copy = platform::Instantiate(original->GetGameObject(), root);
    AudioSource* player = copy ? copy->GetComponent<AudioSource>() : nullptr;
    if (!player) {
        if (copy) copy->GetEngine().DestroyImmediate(copy);
        if (callback) callback();
        return;
    }
    player->SetVolume(original->GetVolume() * VolumeSE());
    player->Play();
    platform::Ref<platform::GameObject> ref(copy);
    AddUpdateFunc([ref, callback = std::move(callback)]() mutable {
        platform::GameObject* o = ref.Get();
        if (o) {
            if (AudioSource* p = o->GetComponent<AudioSource>(); p && p->IsPlaying()) return false;
            o->GetEngine().Destroy(o);
        }
        EndCallback cb = std::move(callback);  // taken out: it runs once
        callback = nullptr;
        if (cb) cb();
        return true;
    });
}

void MenuSoundView::SetBgmVolume()
{
    // For example, a fade factor of 0.5, a layout volume of 0.8 and a saved volume of 0.5 give
    // 0.2.
    if (AudioSource* bgm = Bgm()) bgm->SetVolume(m_playBgmVolume * m_defaultBgmVolume * VolumeBGM());
}

void MenuSoundView::PlayBgm(bool reset)
{
    if (!reset && m_playBgm) return;
    AudioSource* bgm = Bgm();
    if (bgm) bgm->Stop();
    m_playBgm = true;
    m_playBgmVolume = 1;
    SetBgmVolume();
    if (bgm) {
        bgm->SetTime(0);
        bgm->Play();
    }
    auto applied = std::make_shared<float>(VolumeBGM());
    AddUpdateFunc([this, applied] {
        if (!m_playBgm) return true;
        const float now = VolumeBGM();
        if (!Approximately(now, *applied)) {
            *applied = now;
            SetBgmVolume();
        }
        return false;
    });
}

void MenuSoundView::StopBgm(float fadeTime)
{
    if (!m_playBgm) return;
    // Ends the volume watcher that PlayBgm added, so that the fade takes over the volume.
    m_playBgm = false;
    auto remaining = std::make_shared<float>(fadeTime);
    AddUpdateFunc([this, remaining] {
        if (m_playBgm) return true;  // switched on again: the player is left alone
        const float dt = platform::Time::DeltaTime();
        // A fade time of 0 or less stops the music at the first step, before the division below.
        if (dt >= *remaining) {
            if (AudioSource* bgm = Bgm()) bgm->Stop();
            return true;
        }
        // Falls in a straight line: from 1 with 1 second left, a step of 0.25 gives 0.75, and the
        // next, with 0.75 left, gives 0.5.
        m_playBgmVolume -= dt * m_playBgmVolume / *remaining;
        SetBgmVolume();
        *remaining -= dt;
        return false;
    });
}
