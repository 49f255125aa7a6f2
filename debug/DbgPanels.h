#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frame/SystemManager.h"
#include "platform/Serialization.h"
#include "platform/assets/AssetLoader.h"
#include "platform/ui/Controls.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "save/SystemSave.h"

// The debug overlay over a running game (placed in the scene "Emu"): a top
// button with a drop-down that chooses a panel, panels for items, abilities,
// party names, the characters' status and battery RAM files, a capture
// panel, a sound-test panel and a switch that hides the overlay's canvas.
// What lives on this platform: the canvas switch, the sound test's number
// selection (and its scale per orientation) and the capture panel's message
// timer. The panels' editing operations do nothing here; the panels keep
// their fields and data tables.

// The top button and panel chooser.
class DbgTopButton : public platform::SerializedComponent,
                     public platform::ui::IPointerDownHandler,
                     public platform::ui::IPointerUpHandler,
                     public platform::ui::IDragHandler {
public:
    enum class GameKind : std::int32_t { Zolt1 = 0, Zolt2 = 1, Zolt3 = 2 };
    // The drop-down's entries.
    static constexpr int m_sentakuValue = 0;  // the prompt
    static constexpr int m_itemAddValue = 1;
    static constexpr int m_statusValue = 2;
    static constexpr int m_ablilityValue = 3;
    static constexpr int m_backupMemoryValue = 4;
    static constexpr int m_nameSetValue = 5;

    platform::Vector2 m_basePos;
    platform::Vector2 m_offsetPos;
    platform::Ref<platform::GameObject> m_TopDropdownObj;
    platform::Ref<platform::ui::Dropdown> m_TopDropdown;
    platform::Ref<platform::GameObject> m_ItemPutObj;
    platform::Ref<platform::GameObject> m_Status12Obj;
    platform::Ref<platform::GameObject> m_Status3Obj;
    platform::Ref<platform::GameObject> m_Ability3Obj;
    platform::Ref<platform::GameObject> m_BackupMemoryObj;
    platform::Ref<platform::GameObject> m_NameSetObj;
    // The language the texts were last made for (_Count: none yet).
    SystemSave::Language m_language = SystemSave::Language::_Count;
    // Portrait and landscape scales.
    platform::Vector3 sclP{1, 1, 1};
    platform::Vector3 sclL{1.35f, 1.35f, 1};
    bool m_isDrag = false;

    void UpdateLangage() {}
    void TopDropdownLisner(platform::ui::Dropdown*) {}
    void VisibleDbgMenus(int) {}
    void OnPointerDown(platform::ui::PointerEventData&) override {}
    void OnPointerUp(platform::ui::PointerEventData&) override {}
    void OnDrag(platform::ui::PointerEventData&) override {}

    void Serialize(platform::Archive& archive) override;
};

// The item panel: eight inventory slots of a character.
class DbgItemPut : public platform::SerializedComponent {
public:
    static constexpr std::size_t SlotCount = 8;
    using NameTable = std::array<std::string, 256>;
    // Names by a title's one-byte item code (Japanese and English texts of
    // each title); entry 255 is the table's word for none.
    static const NameTable zolt1ItemNames, zolt1EgItemNames;
    static const NameTable zolt2ItemNames, zolt2EgItemNames;
    static const NameTable zolt3ItemNames, zolt3EgItemNames;

    platform::Ref<platform::ui::Dropdown> m_selPlayerDropdown;
    std::vector<platform::Ref<platform::ui::Dropdown>> m_itemKindDropdowns = std::vector<platform::Ref<platform::ui::Dropdown>>(SlotCount);
    std::vector<platform::Ref<platform::ui::Dropdown>> m_itemNumDropdowns = std::vector<platform::Ref<platform::ui::Dropdown>>(SlotCount);
    platform::Ref<platform::ui::Text> m_applyText;
    // Meant for the running game's work RAM; nothing fills it here.
    std::vector<std::uint8_t> m_ram0;
    SystemSave::Language m_language = SystemSave::Language::_Count;
    bool m_getDataFlag = false;

    void UpdateLangage() {}
    void OnApplay() {}

    void Serialize(platform::Archive& archive) override;
};

// The ability panel of the third title.
class DbgAbilityPut : public platform::SerializedComponent {
public:
    static constexpr std::size_t SlotCount = 8;
    using NameTable = std::array<std::string, 256>;
    // Names by the one-byte ability code; entry 0 and codes without an
    // ability are empty, entry 255 is the word for none.
    static const NameTable zolt3AbilityNames, zolt3EgAbilityNames;

    platform::Ref<platform::ui::Dropdown> m_playerDropdown;
    std::vector<platform::Ref<platform::ui::Dropdown>> m_abilityKindDropdowns = std::vector<platform::Ref<platform::ui::Dropdown>>(SlotCount);
    platform::Ref<platform::ui::Text> m_applyText;
    SystemSave::Language m_language = SystemSave::Language::_Count;
    bool m_getDataFlag = false;

    void UpdateLangage() {}
    void OnApplay() {}

    void Serialize(platform::Archive& archive) override;
};

// Party name presets, four per cartridge, in the games' own character codes
// (4 bytes for the first and second titles, 6 for the third).
class DbgNameSet : public platform::SerializedComponent {
public:
    platform::Ref<platform::ui::Button> m_applyButton;
    std::vector<std::uint8_t> qrn1Name0, qrn1Name1, qrn1Name2, qrn1Name3;
    std::vector<std::uint8_t> qrn2Name0, qrn2Name1, qrn2Name2, qrn2Name3;
    std::vector<std::uint8_t> qrn3Name0, qrn3Name1, qrn3Name2, qrn3Name3;
    std::vector<std::uint8_t> wtb1Name0, wtb1Name1, wtb1Name2, wtb1Name3;
    std::vector<std::uint8_t> wtb2Name0, wtb2Name1, wtb2Name2, wtb2Name3;
    std::vector<std::uint8_t> wtb3Name0, wtb3Name1, wtb3Name2, wtb3Name3;

    DbgNameSet();
    void SetName(const std::vector<std::uint8_t>&, std::vector<std::uint8_t>&, int) {}
    void OnApply() {}

    void Serialize(platform::Archive& archive) override;
};

// The status editor of the first and second titles.
class DbgStatus12 : public platform::SerializedComponent {
public:
    platform::Ref<platform::ui::InputField> m_keroInputField, m_hpInputField, m_maxhpInputField, m_powerInputField,
        m_defenseInputField, m_quickInputField, m_magicInputField, m_levelInputField, m_expInputField, m_mpInputField,
        m_maxmpInputField, m_avoidInputField, m_accInputField, m_mgdefInputField, m_mgavoidInputField;
    platform::Ref<platform::ui::Dropdown> m_playerDropdown, m_jyoutaiDropdown;
    platform::Ref<platform::ui::Toggle> m_noEncount;
    platform::Ref<platform::ui::Text> m_keroText, m_levelText, m_powerText, m_defenseText, m_quickText, m_magicText,
        m_avoidText, m_accText, m_mgdefText, m_mgavoidText, m_applyText, m_encountText;
    bool m_getDataFlag = false;
    SystemSave::Language m_language = SystemSave::Language::_Count;

    void UpdateLangage() {}
    void SetText(platform::ui::Text*, const std::string&, const std::string&) {}
    void OnParamEditEnd(const std::string&) {}
    void OnApply() {}

    void Serialize(platform::Archive& archive) override;
};

// Swapping battery RAM files.
class DbgBackupMemory : public platform::SerializedComponent {
public:
    platform::Ref<platform::ui::InputField> m_backupFileText;
    platform::Ref<platform::ui::Dropdown> m_fileDropDown;
    platform::Ref<platform::ui::Button> m_applyButton, m_exportSaveDataButton;
    platform::Ref<platform::ui::Text> m_filenameText, m_applyText, m_exportSaveDataText, m_selectText;
    // Stored battery RAM images per cartridge (none come with this build).
    std::vector<std::shared_ptr<platform::TextAsset>> m_qrn1SaveDatas, m_qrn2SaveDatas, m_qrn3SaveDatas, m_wtb1SaveDatas,
        m_wtb2SaveDatas, m_wtb3SaveDatas;
    SystemSave::Language m_language = SystemSave::Language::_Count;
    bool m_isEditEnd = false;

    void UpdateLangage() {}
    void DialogUpdate() {}
    void FilenameUpdate() {}
    void OnExportSaveButton() {}
    void OnApply() {}
    void OnDialogChanged(int) {}
    void OnEditEnd(const std::string&) {}

    void Serialize(platform::Archive& archive) override;
};

// The capture panel: a file name written into m_fileText with m_timer set
// to n is cleared at the (n + 1)-th frame after.
class DbgOnMapCapture : public platform::SerializedComponent {
public:
    platform::Ref<platform::ui::Text> m_fileText;      // the child "Filename"
    platform::Ref<platform::ui::Text> m_pauseBtnText;  // the first text of the child "Pause"
    int m_state = 0;                                   // 0 idle, 1 showing
    int m_timer = 0;                                   // frames left to show the name
    std::string m_path;

    void OnClickMapCapture() {}
    void OnClickPause() {}
    void OnClickFrameAd() {}
    void OnClickCapture() {}

protected:
    void Start() override;
    void Update() override;
};

// The sound test: music and effect numbers from 1 upwards ("BGM=n",
// "SE=n"); the panel is scaled 1.5 in landscape and 1 in portrait after each
// change of orientation.
class DbgBgmSe : public platform::SerializedComponent {
public:
    static constexpr float LandscapeScale = 1.5f;

    platform::Ref<platform::ui::Text> m_bgmNoText;
    platform::Ref<platform::ui::Text> m_seNoText;
    platform::Ref<platform::ui::Image> m_bgmSeRecImg;
    int m_selBgmNo = 1;
    int m_selSeNo = 1;
    SystemManager::ScreenOrientation m_oldOrientation = SystemManager::ScreenOrientation::Portrait;

    void OnClick_BgmL();
    void OnClick_BgmR();
    void OnClick_SeL();
    void OnClick_SeR();
    void OnClick_BgmPlay() {}
    void OnClick_SePlay() {}
    void OnClick_BgmSeStop() {}
    void OnClick_BgmSeRecord() {}

    void Serialize(platform::Archive& archive) override;

protected:
    void Start() override { ShowNumbers(); }
    void Update() override;

private:
    void ShowNumbers();
};

// Hides and shows the canvas on its own object each time R3 goes down.
class DbgCanvasCtrl : public platform::SerializedComponent {
public:
    // Enables or disables the canvas on this object, when there is one.
    void SetVisible(bool isvisible);

protected:
    void Update() override;
};

class DbgChangeBackupFile : public platform::SerializedComponent {};
