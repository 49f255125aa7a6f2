// The debug tools' scenes: what each holds, which control calls which
// operation, and the captions the scene fills itself.
#include <cstdint>
#include <string>
#include <vector>

#include "debug/DbgCrashSaveData.h"
#include "debug/DbgPanels.h"
#include "debug/DebugBoot.h"
#include "debug/DebugRegistration.h"
#include "debug/DebugScene.h"
#include "debug/Emulator.h"
#include "debug/PadWidgets.h"
#include "debug/TestScenes.h"
#include "frame/MessageManager.h"
#include "frame/ViewComponentCollection.h"
#include "platform/Engine.h"
#include "platform/ui/PointerRelay.h"

namespace {

using platform::GameObject;
using platform::ui::Button;
using platform::ui::Text;
using debugscene::BindClick;
using debugscene::Find;

// An index past the end gives null instead of reading out of range. The setups carry on with that
// null: Find passes it through and BindClick ignores a missing button, so a scene whose layout did
// not load still gets its component.
GameObject* LayoutAt(const std::vector<GameObject*>& layouts, std::size_t i) { return i < layouts.size() ? layouts[i] : nullptr; }

// The caption of a button (its first text).
void SetCaption(Button* button, const std::string& caption)
{
    // Find gives null when the layout has no such button, so callers may pass its result straight
    // in.
    if (!button) return;
    if (Text* text = button->GetGameObject()->GetComponentInChildren<Text>(true)) text->text = caption;
}

// ---- DebugBoot --------------------------------------------------------------

void SetupDebugBoot(GameObject* scene, const std::vector<GameObject*>& layouts)
{
    // The component is made even without a layout, with a null m_debugUIRootObj. The lambda runs
    // before the object is activated, so DebugBoot already has the field when it wakes.
    GameObject* ui = LayoutAt(layouts, 0);
    DebugBoot* boot = debugscene::AddComponent<DebugBoot>(scene, "DebugBoot", [&](DebugBoot& b) { b.m_debugUIRootObj = ui; });
    auto* table = ui ? ui->GetComponentInChildren<ViewComponentCollection>(true) : nullptr;
    // Without a layout or a component table there is nothing to bind, but the boot component stays
    // in the scene.
    if (!table) return;
    // The buttons come by label from the table, not by path. Their order in the table therefore
    // decides which operation they get below.
    const std::vector<Button*> buttons =
        table->GetComponents<Button>(static_cast<std::int32_t>(Define::ViewLabel::Debug::Button), ViewComponentCollection::Orientation::Both);
    using Op = void (DebugBoot::*)();
    // Entry i belongs to button i of the table: the third button, buttons[2], runs
    // OnClickRomSelect. An entry too many does not compile, but one too few leaves a null member
    // pointer at the end that a click would call, so this list and DebugView::ButtonCount have to
    // change together.
    static constexpr Op operations[DebugView::ButtonCount] = {
        &DebugBoot::OnClickGameStart,       &DebugBoot::OnClickGameStartNoneEmuDebug, &DebugBoot::OnClickRomSelect,
        &DebugBoot::OnClickSixAxisTest,     &DebugBoot::OnClickDeleteSystemSave,      &DebugBoot::OnClickLoadingView,
        &DebugBoot::OnAchievementsTest,     &DebugBoot::OnCreateCrashSaveData,
    };
    // Both limits count: a table with five buttons gets the first five operations, and buttons
    // beyond ButtonCount stay without an action.
    for (std::size_t i = 0; i < buttons.size() && i < DebugView::ButtonCount; ++i) BindClick(buttons[i], boot, operations[i]);
}

// ---- RomSelect --------------------------------------------------------------

void SetupRomSelect(GameObject* scene, const std::vector<GameObject*>& layouts)
{
    GameObject* ui = LayoutAt(layouts, 0);
    // The toggles are handed over before SelectRom wakes, so it can use them from its first call
    // on. Either may be null, and the listeners further down check for that.
    auto* select = debugscene::AddComponent<SelectRom>(scene, "SelectRom", [&](SelectRom& s) {
        s.m_bilinerFilter = Find<platform::ui::Toggle>(ui, "Canvas/Bilinear");
        s.m_continue = Find<platform::ui::Toggle>(ui, "Canvas/Continue");
    });
    using Op = void (SelectRom::*)();
    // Runs parallel to SelectRom::RomNames, entry for entry. The loop below counts by RomNames, so
    // that list may not grow beyond these six operations without a new one here.
    static constexpr Op operations[] = {&SelectRom::OnClickZolt1,    &SelectRom::OnClickZolt2,    &SelectRom::OnClickZolt3,
                                        &SelectRom::OnClickZolt1Usa, &SelectRom::OnClickZolt2Usa, &SelectRom::OnClickZolt3Usa};
    for (std::size_t i = 0; i < SelectRom::RomNames.size(); ++i) {
        // The rom name is both the last part of the button's path and its caption, so renaming an
        // entry in RomNames also means renaming the object in the layout.
        Button* button = Find<Button>(ui, std::string("Canvas/Roms/") + SelectRom::RomNames[i]);
        SetCaption(button, SelectRom::RomNames[i]);
        BindClick(button, select, operations[i]);
    }
    // The listeners belong to the toggles, not to the component, so they hold a Ref and do nothing
    // once SelectRom is gone.
    platform::Ref<SelectRom> ref(select);
    // AddComponent has already woken SelectRom here, so a value it gives the toggle while waking
    // does not come back through this listener. The new value is not passed on, as
    // ChgBilinerFilter takes no argument.
    if (auto* t = select->m_bilinerFilter.Get())
        t->onValueChanged.AddListener([ref](bool) {
            if (SelectRom* s = ref.Get()) s->ChgBilinerFilter();
        });
    if (auto* t = select->m_continue.Get())
        t->onValueChanged.AddListener([ref](bool) {
            if (SelectRom* s = ref.Get()) s->ChgContinue();
        });
}

// ---- Emu (with the overlay) -------------------------------------------------

// The pad buttons' pointer events reach their operations through a relay.
void BindPadButtons(GameObject* ui)
{
    // Stays empty without a layout, and the loop then does nothing.
    std::vector<PadBtn*> pads;
    if (ui) platform::ui::GetComponentsInChildren(ui, pads, true);
    for (PadBtn* pad : pads) {
        // One relay is added for a pad on each call, so running this twice on the same layout
        // would deliver each press twice.
        auto* relay = pad->GetGameObject()->AddComponent<platform::ui::PointerEventRelay>();
        platform::Ref<PadBtn> ref(pad);
        relay->onPointerDown.AddListener([ref](platform::ui::PointerEventData&) {
            if (PadBtn* p = ref.Get()) p->ButtonDown();
        });
        // Down and up are bound separately because a pad button is held, not clicked: ButtonDown
        // runs at the press and ButtonUp at the release.
        relay->onPointerUp.AddListener([ref](platform::ui::PointerEventData&) {
            if (PadBtn* p = ref.Get()) p->ButtonUp();
        });
    }
}

// The overlay's controls and the captions it takes from the menu messages.
void SetupOverlay(GameObject* overlay)
{
    // The overlay is optional: without it the emulator screen is still set up. The blocks below
    // are independent too, and a panel missing from the layout skips its own bindings without
    // touching the others.
    if (!overlay) return;
    if (auto* sound = Find<DbgBgmSe>(overlay, "Canvas/SoundTest")) {
        using Op = void (DbgBgmSe::*)();
        // Pairs a path below the overlay's root with the operation it starts. A path that finds no
        // button gives null, which BindClick drops without a message, so a misspelt path shows up
        // as a dead button.
        const struct {
            const char* path;
            Op operation;
        } bindings[] = {
            {"Canvas/SoundTest/Bgm/Left", &DbgBgmSe::OnClick_BgmL}, {"Canvas/SoundTest/Bgm/Right", &DbgBgmSe::OnClick_BgmR},
            {"Canvas/SoundTest/Bgm/Play", &DbgBgmSe::OnClick_BgmPlay}, {"Canvas/SoundTest/Se/Left", &DbgBgmSe::OnClick_SeL},
            {"Canvas/SoundTest/Se/Right", &DbgBgmSe::OnClick_SeR},  {"Canvas/SoundTest/Se/Play", &DbgBgmSe::OnClick_SePlay},
            {"Canvas/SoundTest/Stop", &DbgBgmSe::OnClick_BgmSeStop}, {"Canvas/SoundTest/Record", &DbgBgmSe::OnClick_BgmSeRecord},
        };
        for (const auto& b : bindings) BindClick(Find<Button>(overlay, b.path), sound, b.operation);
    }
    if (auto* capture = Find<DbgOnMapCapture>(overlay, "Canvas/Capture")) {
        // The paths start at the overlay's root, not at the panel, hence the repeated
        // "Canvas/Capture".
        BindClick(Find<Button>(overlay, "Canvas/Capture/MapCapture"), capture, &DbgOnMapCapture::OnClickMapCapture);
        BindClick(Find<Button>(overlay, "Canvas/Capture/Pause"), capture, &DbgOnMapCapture::OnClickPause);
        BindClick(Find<Button>(overlay, "Canvas/Capture/FrameAdvance"), capture, &DbgOnMapCapture::OnClickFrameAd);
        BindClick(Find<Button>(overlay, "Canvas/Capture/Capture"), capture, &DbgOnMapCapture::OnClickCapture);
    }
    if (auto* top = Find<DbgTopButton>(overlay, "Canvas/TopButton")) {
        // The dropdown is the one the component refers to, not one looked up by path. Without it,
        // the menu messages are not loaded either.
        if (auto* dropdown = top->m_TopDropdown.Get()) {
            platform::Ref<DbgTopButton> ref(top);
            // Both objects are held by Ref, as either may be gone when the listener runs. The new
            // index is not passed on; TopDropdownLisner gets the dropdown itself.
            dropdown->onValueChanged.AddListener([ref, dropdown = platform::Ref<platform::ui::Dropdown>(dropdown)](int) {
                if (DbgTopButton* t = ref.Get()) t->TopDropdownLisner(dropdown.Get());
            });
            // The chooser's entries are menu messages, filled once the table is in.
            MessageManager::Load(MessageType::Menu)->OnCompleted([dropdown = platform::Ref<platform::ui::Dropdown>(dropdown)] {
                // The load may complete after the scene has been left, so the dropdown is looked
                // up again through its Ref.
                if (platform::ui::Dropdown* d = dropdown.Get()) {
                    // Clearing first keeps entries authored in the layout from staying in front of
                    // these and shifting their indexes.
                    d->ClearOptions();
                    // The position in this list is the dropdown's value: 0 is
                    // DEBUG_OVERLAY_SELECT, 1 is DEBUG_OVERLAY_ITEMS and 5 is DEBUG_OVERLAY_NAMES.
                    // A new order changes what a kept m_sentakuValue points to.
                    d->AddOptions({MessageManager::GetText(MenuMessage::Label::DEBUG_OVERLAY_SELECT),
                                   MessageManager::GetText(MenuMessage::Label::DEBUG_OVERLAY_ITEMS),
                                   MessageManager::GetText(MenuMessage::Label::DEBUG_OVERLAY_STATUS),
                                   MessageManager::GetText(MenuMessage::Label::DEBUG_OVERLAY_ABILITIES),
                                   MessageManager::GetText(MenuMessage::Label::DEBUG_OVERLAY_BACKUP),
                                   MessageManager::GetText(MenuMessage::Label::DEBUG_OVERLAY_NAMES)});
                    // Shows the kept choice again, which is possible only once the entries exist.
                    // Setting it without notification keeps the listener above from treating it as
                    // a new choice by the user.
                    d->SetValueWithoutNotify(DbgTopButton::m_sentakuValue);
                }
                // Balances the Load above, so it stands outside the check and runs even when the
                // dropdown is gone. It comes last because the captions are read from the loaded
                // table.
                MessageManager::Unload(MessageType::Menu);
            });
        }
    }
    if (auto* items = Find<DbgItemPut>(overlay, "Canvas/ItemPut"))
        BindClick(Find<Button>(overlay, "Canvas/ItemPut/Apply"), items, &DbgItemPut::OnApplay);
    if (auto* abilities = Find<DbgAbilityPut>(overlay, "Canvas/Ability3"))
        BindClick(Find<Button>(overlay, "Canvas/Ability3/Apply"), abilities, &DbgAbilityPut::OnApplay);
    if (auto* status = Find<DbgStatus12>(overlay, "Canvas/Status12"))
        BindClick(Find<Button>(overlay, "Canvas/Status12/Apply"), status, &DbgStatus12::OnApply);
    // This panel and the backup panel keep references to their own buttons, so no path is needed;
    // an empty reference is skipped by BindClick.
    if (auto* names = Find<DbgNameSet>(overlay, "Canvas/NameSet"))
        BindClick(names->m_applyButton.Get(), names, &DbgNameSet::OnApply);
    if (auto* backup = Find<DbgBackupMemory>(overlay, "Canvas/BackupMemory")) {
        BindClick(backup->m_applyButton.Get(), backup, &DbgBackupMemory::OnApply);
        BindClick(backup->m_exportSaveDataButton.Get(), backup, &DbgBackupMemory::OnExportSaveButton);
    }
}

// Expects the layouts in the order given at registration: index 0 is "Debug/Emu" and index 1 is
// "Debug/Overlay".
void SetupEmu(GameObject* scene, const std::vector<GameObject*>& layouts)
{
    GameObject* ui = LayoutAt(layouts, 0);
    BindPadButtons(ui);
    auto* emulator = debugscene::AddComponent<Emulator>(scene, "Emulator", [&](Emulator& e) {
        // The picture is added only when it was found, so m_rawImgs gets no null entry. The two
        // fields after it may be null.
        if (auto* picture = Find<platform::ui::RawImage>(ui, "Canvas/Picture")) e.m_rawImgs.emplace_back(picture);
        e.m_prevImg = Find<platform::ui::RawImage>(ui, "Canvas/Prev");
        e.m_spdText = Find<Text>(ui, "Canvas/Speed/Caption");
    });
    // The speed button and the caption handed over as m_spdText sit on the same "Canvas/Speed"
    // branch, which lets the emulator change the text of the button that was clicked.
    BindClick(Find<Button>(ui, "Canvas/Speed"), emulator, &Emulator::OnClick_Spd);
    BindClick(Find<Button>(ui, "Canvas/Exit"), emulator, &Emulator::OnClick_Exit);
    BindClick(Find<Button>(ui, "Canvas/Backup"), emulator, &Emulator::OnClickBackupFile);
    SetupOverlay(LayoutAt(layouts, 1));
}

// ---- DebugCrashSaveData -----------------------------------------------------

void SetupCrashSaveData(GameObject* scene, const std::vector<GameObject*>& layouts)
{
    GameObject* ui = LayoutAt(layouts, 0);
    auto* tool = debugscene::AddComponent<DbgCrashSaveData>(
        scene, "DbgCrashSaveData", [&](DbgCrashSaveData& t) { t.m_consoleText = Find<Text>(ui, "Canvas/Console"); });
    using B = DbgCrashSaveData::OnButton;
    using Op = void (DbgCrashSaveData::*)();
    // Ties together three things for a button: its object name under "Canvas/Buttons", the
    // enumerator FileOf turns into a file name, and the operation. "Qrn1_Quick", for example, is
    // captioned with FileOf(B::Qrn1_Quick) and runs OnCrashQrn1QuickSaveData. A mismatch within a
    // row would show one file and overwrite another.
    const struct {
        const char* name;
        B button;
        Op operation;
    } bindings[] = {
        {"System", B::System, &DbgCrashSaveData::OnCrashSystemSaveData},
        {"Exit", B::Exit, &DbgCrashSaveData::OnExit},
        {"Qrn1", B::Qrn1, &DbgCrashSaveData::OnCrashQrn1SaveData},
        {"Qrn1_Quick", B::Qrn1_Quick, &DbgCrashSaveData::OnCrashQrn1QuickSaveData},
        {"Qrn2", B::Qrn2, &DbgCrashSaveData::OnCrashQrn2SaveData},
        {"Qrn2_Quick", B::Qrn2_Quick, &DbgCrashSaveData::OnCrashQrn2QuickSaveData},
        {"Qrn3", B::Qrn3, &DbgCrashSaveData::OnCrashQrn3SaveData},
        {"Qrn3_Quick", B::Qrn3_Quick, &DbgCrashSaveData::OnCrashQrn3QuickSaveData},
        {"Wtb1", B::Wtb1, &DbgCrashSaveData::OnCrashWtb1SaveData},
        {"Wtb1_Quick", B::Wtb1_Quick, &DbgCrashSaveData::OnCrashWtb1QuickSaveData},
        {"Wtb2", B::Wtb2, &DbgCrashSaveData::OnCrashWtb2SaveData},
        {"Wtb2_Quick", B::Wtb2_Quick, &DbgCrashSaveData::OnCrashWtb2QuickSaveData},
        {"Wtb3", B::Wtb3, &DbgCrashSaveData::OnCrashWtb3SaveData},
        {"Wtb3_Quick", B::Wtb3_Quick, &DbgCrashSaveData::OnCrashWtb3QuickSaveData},
    };
    for (const auto& b : bindings) {
        Button* button = Find<Button>(ui, std::string("Canvas/Buttons/") + b.name);
        // The file buttons show the file they overwrite.
        if (b.button != B::Exit) SetCaption(button, DbgCrashSaveData::FileOf(b.button));
        // Exit is bound like the others; it differs only in keeping the caption from its layout.
        BindClick(button, tool, b.operation);
    }
}

// ---- AchievementsTest and SixAxisTest --------------------------------------

void SetupAchievementsTest(GameObject* scene, const std::vector<GameObject*>& layouts)
{
    GameObject* ui = LayoutAt(layouts, 0);
    // The result text and the dropdown are fields of the component, filled before it wakes; the
    // buttons are only bound to it and not kept.
    auto* test = debugscene::AddComponent<AchievementTest>(scene, "AchievementTest", [&](AchievementTest& t) {
        t.checkAuthenticatedResult = Find<Text>(ui, "Canvas/Result");
        t.unlockAchievementDropDown = Find<platform::ui::Dropdown>(ui, "Canvas/Achievements");
    });
    BindClick(Find<Button>(ui, "Canvas/Authenticate"), test, &AchievementTest::OnAuthenticate);
    BindClick(Find<Button>(ui, "Canvas/ShowUI"), test, &AchievementTest::OnShowAchievementsUI);
    BindClick(Find<Button>(ui, "Canvas/Load"), test, &AchievementTest::OnLoadAchievementDescriptions);
    BindClick(Find<Button>(ui, "Canvas/Unlock"), test, &AchievementTest::OnUnlockAchievement);
    BindClick(Find<Button>(ui, "Canvas/Reset"), test, &AchievementTest::OnResetSteamAchievement);
    // Bound after the component has woken, so changes it makes to the dropdown while waking do not
    // reach the listener. The index is not passed on, as the component holds the dropdown itself.
    if (auto* dropdown = test->unlockAchievementDropDown.Get()) {
        platform::Ref<AchievementTest> ref(test);
        dropdown->onValueChanged.AddListener([ref](int) {
            if (AchievementTest* t = ref.Get()) t->OnUnlockAchievementDropDown();
        });
    }
}

// Binds nothing here: the back button is handed to the component as a field, along with the two
// pad displays.
void SetupSixAxisTest(GameObject* scene, const std::vector<GameObject*>& layouts)
{
    GameObject* ui = LayoutAt(layouts, 0);
    debugscene::AddComponent<SixAxisTest>(scene, "SixAxisTest", [&](SixAxisTest& t) {
        t.m_backButton = Find<Button>(ui, "Canvas/Back");
        t.m_pad1 = Find<SixAxisTestComponent>(ui, "Canvas/Pad1");
        t.m_handheld = Find<SixAxisTestComponent>(ui, "Canvas/Handheld");
    });
}

}  // namespace

// Registers builders only: a scene's objects are made when its builder runs. The registered name
// and the name given to Make are written separately and must agree, as the root is named after the
// scene. The order of the addresses is the order in which the setup finds its layouts.
void RegisterDebugScenes(platform::Engine& engine)
{
    engine.RegisterScene("DebugBoot", [] { debugscene::Make("DebugBoot", {"Debug/DebugBoot"}, SetupDebugBoot); });
    engine.RegisterScene("RomSelect", [] { debugscene::Make("RomSelect", {"Debug/RomSelect"}, SetupRomSelect); });
    // The one scene with two layouts; SetupEmu relies on the overlay being second.
    engine.RegisterScene("Emu", [] { debugscene::Make("Emu", {"Debug/Emu", "Debug/Overlay"}, SetupEmu); });
    engine.RegisterScene("DebugCrashSaveData",
                         [] { debugscene::Make("DebugCrashSaveData", {"Debug/DebugCrashSaveData"}, SetupCrashSaveData); });
    engine.RegisterScene("AchievementsTest",
                         [] { debugscene::Make("AchievementsTest", {"Debug/AchievementsTest"}, SetupAchievementsTest); });
    engine.RegisterScene("SixAxisTest", [] { debugscene::Make("SixAxisTest", {"Debug/SixAxisTest"}, SetupSixAxisTest); });
}
