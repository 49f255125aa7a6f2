#pragma once

#include <memory>
#include <vector>

#include "frame/DescriptionView.h"
#include "frame/GameScreenBase.h"
#include "menus/VolumeView.h"

// The volume panel: a dialog-shaped child screen of the option menu over
// its own view. Every slider movement goes into the settings record at
// once (VolumeBGM, VolumeSE), so the music and every effect started
// afterwards already play at the new level; the record is written only
// when the panel closes with a value other than the one it opened with.
// The reset button asks first and then sets both volumes to 0.5 (written
// with the next close, like any change).
//
// The waits on the panel's in- and out-clips end after MaxAnimWait
// seconds, so a clip that never ends cannot hold the screen.
class VolumeScreen : public GameScreenBase {
public:
    static constexpr float MaxAnimWait = 3.0f;
    static constexpr float ResetVolume = 0.5f;

    VolumeScreen() = default;

    void OnClick(VolumeView::Label label, int index);
    // The view's value listener: the volume (clamped to 0..1) into the
    // record; nothing is saved here.
    void OnVolumeChange(VolumeView::SelectItem select, float volume);

    // Equal within a relative millionth, or a few of the smallest float
    // steps near 0.
    static bool Approximately(float a, float b);

    const std::shared_ptr<VolumeView>& View() const { return m_volumeView; }
    float InitVolumeBGM() const { return m_initVolumeBGM; }
    float InitVolumeSE() const { return m_initVolumeSE; }

protected:
    std::vector<ViewType> GetBindViewList() override { return {ViewTypeOf<VolumeView>()}; }
    void Start() override;
    bool StartWait() override;
    void UpdateFirst() override;
    void End() override;
    bool EndWait() override;
    void Release() override;

private:
    // True while the current orientation's clip plays, at most MaxAnimWait.
    bool AnimWait();

    std::shared_ptr<VolumeView> m_volumeView;
    float m_initVolumeBGM = 0;
    float m_initVolumeSE = 0;
    std::shared_ptr<DescriptionSetTextWork> m_descriptionWork;
    float m_animTime = 0;
};
