/*
 * Fills the panels' name tables, hands their fields to the archive and runs the few parts that act
 * each frame or on a click. The tables are built during static initialization and the name presets
 * in a constructor, while the Serialize methods cover the links to scene objects. After that the
 * capture panel counts down its message, the sound test redraws its numbers and follows the
 * orientation, and the canvas switch reacts to a key. The text and canvas links are tested before
 * use, so a panel with an incomplete scene object skips that step.
 */
#include "debug/DbgPanels.h"

#include <cstdio>

#include "input/GameInputManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace {

// Placeholder names of our own: "<word> 01" .. "<word> FE" by code, entry 0
// empty, entry 255 the word for none. The games' own texts come with a
// deployment that has them.
DbgItemPut::NameTable Placeholders(const char* word, const char* none)
{
    DbgItemPut::NameTable names;
    // Codes 1 to 254 get two hex digits, so code 10 becomes "Item 0A". Entry 0 is left as the
    // empty string the array starts with.
    for (int code = 1; code < 255; ++code) {
        char text[32];
        std::snprintf(text, sizeof text, "%s %02X", word, code);
        names[static_cast<std::size_t>(code)] = text;
    }
    names[255] = none;
    return names;
}

}  // namespace

// These tables are filled during dynamic initialization, whose order across source files is not
// fixed. Static initializers elsewhere must not rely on their contents.
const DbgItemPut::NameTable DbgItemPut::zolt1ItemNames = Placeholders("Item", "なし");
const DbgItemPut::NameTable DbgItemPut::zolt1EgItemNames = Placeholders("Item", "None");
const DbgItemPut::NameTable DbgItemPut::zolt2ItemNames = Placeholders("Item", "なし");
const DbgItemPut::NameTable DbgItemPut::zolt2EgItemNames = Placeholders("Item", "None");
const DbgItemPut::NameTable DbgItemPut::zolt3ItemNames = Placeholders("Item", "なし");
const DbgItemPut::NameTable DbgItemPut::zolt3EgItemNames = Placeholders("Item", "None");
const DbgAbilityPut::NameTable DbgAbilityPut::zolt3AbilityNames = Placeholders("Skill", "なし");
const DbgAbilityPut::NameTable DbgAbilityPut::zolt3EgAbilityNames = Placeholders("Skill", "None");

// ---- fields -----------------------------------------------------------------

void DbgTopButton::Serialize(platform::Archive& ar)
{
    // The string passed with each field repeats its member name; keep both in step with the scene
    // data when renaming. Positions, scales, language and drag state are not passed and start from
    // their initializers.
    ar.Field("m_TopDropdownObj", m_TopDropdownObj);
    ar.Field("m_TopDropdown", m_TopDropdown);
    ar.Field("m_ItemPutObj", m_ItemPutObj);
    ar.Field("m_Status12Obj", m_Status12Obj);
    ar.Field("m_Status3Obj", m_Status3Obj);
    ar.Field("m_Ability3Obj", m_Ability3Obj);
    ar.Field("m_BackupMemoryObj", m_BackupMemoryObj);
    ar.Field("m_NameSetObj", m_NameSetObj);
}

void DbgItemPut::Serialize(platform::Archive& ar)
{
    // The two drop-down vectors start with SlotCount empty links, one per inventory slot. The RAM
    // copy, language and data flag are run-time state and stay out of the archive.
    ar.Field("m_selPlayerDropdown", m_selPlayerDropdown);
    ar.Field("m_itemKindDropdowns", m_itemKindDropdowns);
    ar.Field("m_itemNumDropdowns", m_itemNumDropdowns);
    ar.Field("m_applyText", m_applyText);
}

void DbgAbilityPut::Serialize(platform::Archive& ar)
{
    ar.Field("m_playerDropdown", m_playerDropdown);
    ar.Field("m_abilityKindDropdowns", m_abilityKindDropdowns);
    ar.Field("m_applyText", m_applyText);
}

DbgNameSet::DbgNameSet()
{
    // No names come with this build: zero bytes of each preset's length.
    for (auto* name : {&qrn1Name0, &qrn1Name1, &qrn1Name2, &qrn1Name3, &qrn2Name0, &qrn2Name1, &qrn2Name2, &qrn2Name3,
                       &wtb1Name0, &wtb1Name1, &wtb1Name2, &wtb1Name3, &wtb2Name0, &wtb2Name1, &wtb2Name2, &wtb2Name3})
        name->assign(4, 0);
    // The lists are grouped by name length, not by cartridge: sixteen vectors of 4 bytes above,
    // eight of 6 bytes here. A new preset must join one of them, or it stays an empty vector.
    for (auto* name : {&qrn3Name0, &qrn3Name1, &qrn3Name2, &qrn3Name3, &wtb3Name0, &wtb3Name1, &wtb3Name2, &wtb3Name3})
        name->assign(6, 0);
}

// The presets are not passed to the archive; their contents come from the constructor.
void DbgNameSet::Serialize(platform::Archive& ar) { ar.Field("m_applyButton", m_applyButton); }

void DbgStatus12::Serialize(platform::Archive& ar)
{
    // Fifteen input fields are passed, but ten of them have a label text of the same stem: hp,
    // maxhp, exp, mp and maxmp have none.
    ar.Field("m_keroInputField", m_keroInputField);
    ar.Field("m_hpInputField", m_hpInputField);
    ar.Field("m_maxhpInputField", m_maxhpInputField);
    ar.Field("m_powerInputField", m_powerInputField);
    ar.Field("m_defenseInputField", m_defenseInputField);
    ar.Field("m_quickInputField", m_quickInputField);
    ar.Field("m_magicInputField", m_magicInputField);
    ar.Field("m_levelInputField", m_levelInputField);
    ar.Field("m_expInputField", m_expInputField);
    ar.Field("m_mpInputField", m_mpInputField);
    ar.Field("m_maxmpInputField", m_maxmpInputField);
    ar.Field("m_avoidInputField", m_avoidInputField);
    ar.Field("m_accInputField", m_accInputField);
    ar.Field("m_mgdefInputField", m_mgdefInputField);
    ar.Field("m_mgavoidInputField", m_mgavoidInputField);
    ar.Field("m_playerDropdown", m_playerDropdown);
    ar.Field("m_jyoutaiDropdown", m_jyoutaiDropdown);
    ar.Field("m_noEncount", m_noEncount);
    ar.Field("m_keroText", m_keroText);
    ar.Field("m_levelText", m_levelText);
    ar.Field("m_powerText", m_powerText);
    ar.Field("m_defenseText", m_defenseText);
    ar.Field("m_quickText", m_quickText);
    ar.Field("m_magicText", m_magicText);
    ar.Field("m_avoidText", m_avoidText);
    ar.Field("m_accText", m_accText);
    ar.Field("m_mgdefText", m_mgdefText);
    ar.Field("m_mgavoidText", m_mgavoidText);
    ar.Field("m_applyText", m_applyText);
    ar.Field("m_encountText", m_encountText);
}

void DbgBackupMemory::Serialize(platform::Archive& ar)
{
    ar.Field("m_backupFileText", m_backupFileText);
    ar.Field("m_fileDropDown", m_fileDropDown);
    ar.Field("m_applyButton", m_applyButton);
    ar.Field("m_exportSaveDataButton", m_exportSaveDataButton);
    ar.Field("m_filenameText", m_filenameText);
    ar.Field("m_applyText", m_applyText);
    ar.Field("m_exportSaveDataText", m_exportSaveDataText);
    ar.Field("m_selectText", m_selectText);
    // One vector per cartridge, each holding shared pointers, so an image can be referred to from
    // elsewhere without being copied.
    ar.Field("m_qrn1SaveDatas", m_qrn1SaveDatas);
    ar.Field("m_qrn2SaveDatas", m_qrn2SaveDatas);
    ar.Field("m_qrn3SaveDatas", m_qrn3SaveDatas);
    ar.Field("m_wtb1SaveDatas", m_wtb1SaveDatas);
    ar.Field("m_wtb2SaveDatas", m_wtb2SaveDatas);
    ar.Field("m_wtb3SaveDatas", m_wtb3SaveDatas);
}

void DbgBgmSe::Serialize(platform::Archive& ar)
{
    ar.Field("m_bgmNoText", m_bgmNoText);
    ar.Field("m_seNoText", m_seNoText);
    ar.Field("m_bgmSeRecImg", m_bgmSeRecImg);
}

// ---- capture panel ----------------------------------------------------------

void DbgOnMapCapture::Start()
{
    // The class has no Serialize of its own, so both texts are found through the names of child
    // objects. Renaming "Filename" or "Pause" in the scene leaves the link empty, and Update then
    // skips the text.
    platform::GameObject* panel = GetGameObject();
    if (platform::GameObject* file = panel->FindChild("Filename")) {
        m_fileText = file->GetComponent<platform::ui::Text>();
        if (platform::ui::Text* t = m_fileText.Get()) t->text.clear();
    }
    if (platform::GameObject* pause = panel->FindChild("Pause"))
        m_pauseBtnText = pause->GetComponentInChildren<platform::ui::Text>(true);
}

void DbgOnMapCapture::Update()
{
    // With m_timer set to 2, the first frame just enters state 1, the second counts down to 1, and
    // the third reaches 0, clears the name and returns to idle. Setting m_timer again while the
    // name shows restarts the countdown without passing through state 0.
    if (m_state == 0) {
        if (m_timer >= 1) m_state = 1;
        return;
    }
    --m_timer;
    if (m_timer > 0) return;
    m_state = 0;
    if (platform::ui::Text* t = m_fileText.Get()) t->text.clear();
}

// ---- sound test -------------------------------------------------------------

void DbgBgmSe::ShowNumbers()
{
    char text[32];
    // The inner call fills the buffer and returns the length before assign reads it. 32 bytes hold
    // the prefix and the longest int, so the returned length is never a truncated one.
    if (platform::ui::Text* t = m_bgmNoText.Get()) t->text.assign(text, static_cast<std::size_t>(std::snprintf(text, sizeof text, "BGM=%d", m_selBgmNo)));
    if (platform::ui::Text* t = m_seNoText.Get()) t->text.assign(text, static_cast<std::size_t>(std::snprintf(text, sizeof text, "SE=%d", m_selSeNo)));
}

void DbgBgmSe::OnClick_BgmL()
{
    // Stops at 1, the lowest number offered; at the limit the text is simply written again with
    // the same value.
    if (m_selBgmNo > 1) --m_selBgmNo;
    ShowNumbers();
}

void DbgBgmSe::OnClick_BgmR()
{
    ++m_selBgmNo;
    ShowNumbers();
}

void DbgBgmSe::OnClick_SeL()
{
    if (m_selSeNo > 1) --m_selSeNo;
    ShowNumbers();
}

void DbgBgmSe::OnClick_SeR()
{
    ++m_selSeNo;
    ShowNumbers();
}

void DbgBgmSe::Update()
{
    const SystemManager::ScreenOrientation now = SystemManager::GetScreenOrientation();
    // The stored orientation starts as Portrait, so a panel opened in landscape is scaled on its
    // first update, while one opened in portrait keeps the scale it came with until a change.
    if (now == m_oldOrientation) return;
    // Stored before the rectangle is looked up, so a panel without one does not try again until
    // the next change.
    m_oldOrientation = now;
    if (platform::ui::RectTransform* rect = platform::ui::RectOf(this)) {
        const float s = now == SystemManager::ScreenOrientation::Landscape ? LandscapeScale : 1.0f;
        rect->localScale = platform::Vector2{s, s};
    }
}

// ---- canvas switch ----------------------------------------------------------

void DbgCanvasCtrl::SetVisible(bool isvisible)
{
    if (auto* canvas = GetGameObject()->GetComponent<platform::ui::Canvas>()) canvas->SetEnabled(isvisible);
}

void DbgCanvasCtrl::Update()
{
    GameInputManager* input = GameInputManager::Instance();
    if (!input || !input->GetKeyDown(GameInputManager::Key::R3)) return;
    // Flips the same enabled flag that SetVisible sets, so the key continues from whatever state
    // that call left. The canvas alone is switched off, not its object, so this component is not
    // disabled along with it.
    if (auto* canvas = GetGameObject()->GetComponent<platform::ui::Canvas>()) canvas->SetEnabled(!canvas->IsEnabled());
}
