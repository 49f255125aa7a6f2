#pragma once

#include <string>

#include "frame/MenuSeType.h"
#include "frame/ViewBase.h"
#include "frame/ViewLabel.h"
#include "platform/audio/Audio.h"

// The menu sound effects and the menu music, at the volumes of the settings.
// The effect templates sit under an inactive object and never sound
// themselves: every effect plays on a copy of its template, so effects
// overlap freely. While the music is on, its volume follows the setting
// every frame; stopped, it fades out.
class MenuSoundView : public ViewBase {
public:
    using SeType = MenuSeType;

    std::string ResourceName() const override { return "MenuSound"; }
    void LoadEnd() override;

    // Plays an effect; `callback` (may be empty) once it has finished (at
    // once when the layout has no such player).
    void PlaySe(SeType seType, EndCallback callback = {});
    // Starts the music from the beginning at full volume; with `reset` false
    // music that is already on goes on.
    void PlayBgm(bool reset);
    // Fades the music out over `fadeTime` seconds and stops it.
    void StopBgm(float fadeTime);
    // Music volume = fade factor x the player's authored volume x the setting.
    void SetBgmVolume();
    bool IsPlayBgm() const { return m_playBgm; }
    float BgmFadeFactor() const { return m_playBgmVolume; }

    platform::AudioSource* Bgm() { return m_bgm.Get(); }
    platform::GameObject* SeRoot() { return m_seRoot.Get(); }
    platform::AudioSource* SeCancel() { return Se(SeType::Cancel); }
    platform::AudioSource* SeCursor() { return Se(SeType::Cursor); }
    platform::AudioSource* SeDecision() { return Se(SeType::Decision); }
    platform::AudioSource* SeDecisionTitle() { return Se(SeType::DecisionTitle); }

private:
    platform::AudioSource* Se(SeType seType);

    bool m_playBgm = false;
    float m_defaultBgmVolume = 1;
    float m_playBgmVolume = 1;
    CachedControl<platform::AudioSource> m_bgm{this, Define::ViewLabel::MenuSound::Bgm};
    CachedControl<platform::GameObject> m_seRoot{this, Define::ViewLabel::MenuSound::SeRoot};
    // The effect templates; each SeType is the label of its template.
    CachedControl<platform::AudioSource> m_seCancel{this, SeType::Cancel};
    CachedControl<platform::AudioSource> m_seCursor{this, SeType::Cursor};
    CachedControl<platform::AudioSource> m_seDecision{this, SeType::Decision};
    CachedControl<platform::AudioSource> m_seDecisionTitle{this, SeType::DecisionTitle};
};
