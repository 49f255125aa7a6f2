/*
 * Opens the manual's view with the presets from the settings record, then turns each reported
 * button into a page change, a preset change, a visit to the key configuration or the way out.
 * Preset changes go to the view and to the record in memory, and a flag remembers that the file
 * still has to be written. The two ways off the page switch the view's input off first, then run
 * as a chain of callbacks: button look, fade where there is one, next screen.
 */
#include "config/OpManualScreen.h"

#include "config/KeyConfigScreen.h"
#include "frame/TextObject.h"
#include "save/SaveDataManager.h"

using P = SystemSave::KeyPreset;
using Tab = OpManualView::Tab;

void OpManualScreen::Start()
{
    if (!OpenView(m_opManualView, std::make_shared<MenuMessageTextObject>(MenuMessage::Label::OPMANUAL_HELP),
                  "the operation manual", "UI/OpManual"))
        return;
    m_opManualView->SetActive(true);
    const SystemSaveData* record = SaveDataManager::SystemSaveData();
    // Without a settings record both pages start on the user preset.
    m_opManualView->Setup(m_title, Tab::Handheld, record ? record->KeyPresetDual : P::User, P::User,
                          record ? record->KeyPresetVPad : P::User);
    FadeIn();
}

void OpManualScreen::OnClick(Label label, int index)
{
    if (!m_opManualView) return;
    switch (label) {
    case Label::TabButton:
        ViewBase::PlayMenuSe(MenuSeType::Cursor);
        // Index 0 is the handheld page; a higher one, such as the pad tab's 3, gives the pad page.
        m_opManualView->SetTab(index < 1 ? Tab::Handheld : Tab::VPad);
        break;
    case Label::PresetAButton:
        ViewBase::PlayMenuSe(MenuSeType::Cursor);
        UpdatePreset(P::PresetA);
        break;
    case Label::PresetBButton:
        ViewBase::PlayMenuSe(MenuSeType::Cursor);
        UpdatePreset(P::PresetB);
        break;
    case Label::PresetUserButton:
        ViewBase::PlayMenuSe(MenuSeType::Cursor);
        UpdatePreset(P::User);
        break;
    case Label::KeyConfigButton:
        ViewBase::PlayMenuSe(MenuSeType::Decision);
        KeyConfigRoad();
        break;
    case Label::BackButton:
        ViewBase::PlayMenuSe(MenuSeType::Cancel);
        BackRoad();
        break;
    default:
        break;
    }
}

// The page shown decides which field of the record changes, so the other page keeps its preset.
// With no record the view still switches.
void OpManualScreen::UpdatePreset(P preset)
{
    if (!m_opManualView) return;
    if (SystemSaveData* record = SaveDataManager::SystemSaveData()) {
        // In memory at once: the game screen still open below the option menu
        // re-places its pad in the frame it sees another pad preset, and the
        // pad's key mapping reads the preset at each use. Nothing here calls
        // the game's view.
        if (m_opManualView->GetTab() == Tab::VPad)
            record->KeyPresetVPad = preset;
        else if (m_opManualView->GetTab() == Tab::Handheld)
            record->KeyPresetDual = preset;
    }
    m_opManualView->SetPreset(preset, true);
    // Set even when the same preset is picked again; that costs one save on leaving.
    m_dataUpdate = true;
}

void OpManualScreen::BackRoad()
{
    // One write here covers however many presets were tried, and it comes before the wait for the
    // button look.
    if (m_dataUpdate) SaveDataManager::SaveSystem();
    m_opManualView->SetInteractable(false);
    m_opManualView->SelectBackButton(true, Alive([this] { CloseScreen(); }));
}

void OpManualScreen::KeyConfigRoad()
{
    m_opManualView->SetInteractable(false);
    // After a key press the callback waits for the button's look; after a touch it runs at once,
    // so the code must work both ways.
    m_opManualView->SelectKeyConfigButton(true, Alive([this] {
        auto open = Alive([this] {
            // The page is read once and captured, so the same one opens in the key configuration
            // and is restored afterwards. The cast needs both Tab enums to number their pages
            // alike.
            const Tab page = m_opManualView->GetTab();
            auto work = std::make_shared<KeyConfigScreen::Work>();
            AddScreen(std::make_shared<KeyConfigScreen>(m_title, static_cast<KeyConfigView::Tab>(page), work),
                      Alive([this, page] {
                          // A release does not wait, so the next lines can follow directly.
                          m_opManualView->SelectKeyConfigButton(false);
                          m_opManualView->SetTab(page);  // the rows of the user map as the screen left it
                          // Input comes back only when the fade has ended, or at once when there
                          // is no fade view.
                          auto interactable = Alive([this] { m_opManualView->SetInteractable(true); });
                          if (m_fadeView)
                              m_fadeView->FadeIn(kFadeTime, interactable);
                          else
                              interactable();
                      }));
        });
        if (m_fadeView)
            m_fadeView->FadeOut(kFadeTime, open);
        else
            open();
    }));
}
