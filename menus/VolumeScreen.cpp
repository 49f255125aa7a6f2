/*
 * Runs the volume panel from opening to closing and stands between the view and the settings
 * record. Start notes the two volumes and hands the view a value listener, UpdateFirst connects
 * the buttons, and End undoes that before playing the out-clip. Slider values flow from the view
 * into the record in memory, and the back button compares them with the noted ones to decide on a
 * save. Without a view the screen closes itself, and the later steps do nothing.
 */
#include "menus/VolumeScreen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "frame/DialogScreen.h"
#include "frame/MessageManager.h"
#include "platform/Time.h"
#include "save/SaveDataManager.h"

using Item = VolumeView::SelectItem;

bool VolumeScreen::Approximately(float a, float b)
{
    // Keeps the tolerance above zero, since the comparison is strict and two volumes of exactly 0
    // would otherwise count as different. For 0.5 against 0.51 the tolerance is about 0.0000005,
    // so they differ.
    const float tiny = std::numeric_limits<float>::denorm_min() * 8;
    return std::fabs(b - a) < std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), tiny);
}

void VolumeScreen::Start()
{
    m_descriptionWork = ViewBase::OpenDescription(this);
    const SystemSaveData* save = SaveDataManager::SystemSaveData();
    m_initVolumeBGM = save ? save->VolumeBGM : 0.0f;
    m_initVolumeSE = save ? save->VolumeSE : 0.0f;
    m_volumeView = GetView<VolumeView>();
    if (!m_volumeView || !m_volumeView->Collection()) {
        // Nothing to show or touch: the menu gets its screen back at once.
        std::fprintf(stderr, "error: the layout \"UI/Volume\" is not loaded: the volume panel closes at once\n");
        // A null view is the mark the other methods test; AnimWait then returns false, so neither
        // wait holds the closing screen.
        m_volumeView.reset();
        CloseScreen();
        return;
    }
    // Must come before Setup, which selects the BGM slider: the selection writes its help text
    // only if the description work is already there.
    m_volumeView->SetDescriptionWork(m_descriptionWork);
    m_volumeView->SetActive(true);
    m_volumeView->Setup(m_initVolumeBGM, m_initVolumeSE,
                        [this](Item select, float volume) { OnVolumeChange(select, volume); });
    m_animTime = 0;
    m_volumeView->PlayInAnim();
}

bool VolumeScreen::AnimWait()
{
    // One timer serves both waits, so Start and End each set it to 0 before they start a clip.
    if (!m_volumeView) return false;
    m_animTime += platform::Time::DeltaTime();
    if (m_animTime >= MaxAnimWait) return false;
    return m_volumeView->IsPlayAnim();
}

bool VolumeScreen::StartWait() { return AnimWait(); }

void VolumeScreen::UpdateFirst()
{
    if (!m_volumeView) return;
    m_volumeView->SetInteractable(true);
    // Button reports reach OnClick from here until End removes the listener.
    m_volumeView->AddListener([this](VolumeView::Label label, int index) { OnClick(label, index); });
}

void VolumeScreen::OnVolumeChange(Item select, float volume)
{
    SystemSaveData* save = SaveDataManager::SystemSaveData();
    if (!save) return;
    // Clamped before it is stored, so the record stays within 0 to 1 whatever the caller passes:
    // 1.2 is kept as 1.0.
    const float v = std::clamp(volume, 0.0f, 1.0f);
    switch (select) {
    case Item::BGM: save->VolumeBGM = v; break;
    case Item::SE: save->VolumeSE = v; break;
    default: break;
    }
}

void VolumeScreen::OnClick(VolumeView::Label label, int)
{
    if (!m_volumeView) return;
    // The callbacks below can run after this screen is gone, so they hold a weak token instead of
    // this and look the screen up again each time.
    std::weak_ptr<GameScreenBase*> self = Token();
    auto alive = [self]() -> VolumeScreen* {
        auto s = self.lock();
        return s && *s ? static_cast<VolumeScreen*>(*s) : nullptr;
    };
    switch (label) {
    case VolumeView::Label::BackButton:
        ViewBase::PlayMenuSe(MenuSeType::Cancel);
        m_volumeView->SetInteractable(false);
        // After a key press the callback is handed to the button's animation; after a touch it
        // runs inside this call, so CloseScreen may already have been called when it returns.
        m_volumeView->SelectCloseButton(true, [alive] {
            VolumeScreen* screen = alive();
            if (!screen) return;
            const SystemSaveData* save = SaveDataManager::SystemSaveData();
            // Written once, and only when a volume moved. A failed write
            // keeps the new volumes in memory.
            if (save && (!Approximately(save->VolumeBGM, screen->m_initVolumeBGM) ||
                         !Approximately(save->VolumeSE, screen->m_initVolumeSE)))
                SaveDataManager::SaveSystem();
            screen->CloseScreen();
        });
        break;
    case VolumeView::Label::ResetButton:
        ViewBase::PlayMenuSe(MenuSeType::Decision);
        m_volumeView->SetInteractable(false);
        DialogScreen::CreateDialog(this, "", MessageManager::GetText(MenuMessage::Label::VPADEDIT_DIALOG_RESET),
                                   DialogButtonSet::YesNo, [alive](DialogButtonId answer) {
                                       VolumeScreen* screen = alive();
                                       if (!screen || !screen->m_volumeView) return;
                                       VolumeView& view = *screen->m_volumeView;
                                       if (answer == DialogButtonId::Positive) {
                                           // Notifies on purpose: the slider's listener is what
                                           // carries the 0.5 through OnVolumeChange into the
                                           // record.
                                           view.SetVolume(Item::BGM, ResetVolume, true);
                                           view.SetVolume(Item::SE, ResetVolume, true);
                                       }
                                       // Reached for either answer, because the panel stays open
                                       // after the dialog.
                                       view.SetInteractable(true);
                                       view.SelectResetButton(true, [alive] {
                                           if (VolumeScreen* again = alive(); again && again->m_volumeView)
                                               again->m_volumeView->SelectResetButton(false);
                                       });
                                   });
        break;
    default: break;
    }
}

void VolumeScreen::End()
{
    if (!m_volumeView) return;
    m_volumeView->RemoveAllListeners();
    m_volumeView->SetInteractable(false);
    m_animTime = 0;
    m_volumeView->PlayOutAnim();
}

bool VolumeScreen::EndWait() { return AnimWait(); }

void VolumeScreen::Release()
{
    // Hidden here and not in End, which has only started the out-clip and needs the view still
    // active.
    if (m_volumeView) m_volumeView->SetActive(false);
}
