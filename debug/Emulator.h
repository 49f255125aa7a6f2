#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/assets/AssetLoader.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

// The cartridge chooser of the scene "RomSelect": six cartridge buttons and
// two toggles (bilinear filtering, continue from the suspend file). Once a
// cartridge is chosen it hands the name and the toggles to the debug host
// and loads the scene "Emu".
class SelectRom : public platform::Component {
public:
    // The cartridges in the order of the buttons.
    static constexpr std::array<const char*, 6> RomNames{"Qrn1", "Qrn2", "Qrn3", "Wtb1", "Wtb2", "Wtb3"};

    // The chosen cartridge; empty until a cartridge button is pressed.
    std::string m_selectedRomName;
    // The toggles' last states, kept across scenes for the rest of the run.
    static inline bool m_useBilinerFilter = false;
    static inline bool m_useContinue = false;
    platform::Ref<platform::ui::Toggle> m_bilinerFilter;
    platform::Ref<platform::ui::Toggle> m_continue;

    void OnClickZolt1() { m_selectedRomName = "Qrn1"; }
    void OnClickZolt2() { m_selectedRomName = "Qrn2"; }
    void OnClickZolt3() { m_selectedRomName = "Qrn3"; }
    void OnClickZolt1Usa() { m_selectedRomName = "Wtb1"; }
    void OnClickZolt2Usa() { m_selectedRomName = "Wtb2"; }
    void OnClickZolt3Usa() { m_selectedRomName = "Wtb3"; }
    // Bound to the toggles; the toggles are read when a cartridge is chosen.
    void ChgVirtualJoyStick() {}
    void ChgBilinerFilter() {}
    void ChgContinue() {}

protected:
    void Start() override;
    void Update() override;
};

// The debug emulator host of the scene "Emu": it runs one cartridge on the
// emulator host (GbEmulator) without the menus, the wallpapers or the
// settings' pad layout. Only the scene's touch pad widgets press keys. The
// suspend file is read only with the continue toggle on and deleted at every
// start; the battery RAM file is applied after the suspend state; a battery
// RAM write is saved two frames after the game's last write, and at once
// when the application is paused or the scene goes; the suspend file is
// written when the application quits.
class Emulator : public platform::Component {
public:
    enum class eControllerType : std::int32_t { Pad = 0, JoyStick = 1 };
    enum class eStep : std::int32_t { Initialize = 0, RomReadWait = 1, BackupDataReadWait = 2, GameMain = 3 };

    // The picture targets handed to the host and the speed button's caption;
    // set in the scene.
    std::vector<platform::Ref<platform::ui::RawImage>> m_rawImgs;
    platform::Ref<platform::ui::RawImage> m_prevImg;
    platform::Ref<platform::ui::Text> m_spdText;

    static inline Emulator* m_instance = nullptr;
    // The chooser's toggles (written by SelectRom before the scene change).
    static inline bool m_enableBilinerFilter = false;
    static inline bool m_enableQuickSaveStart = false;
    static inline eControllerType m_controllerType = eControllerType::Pad;

    eStep m_step = eStep::Initialize;
    platform::AssetHandle m_romAsset;
    platform::AssetHandle m_bgmDataAsset;
    // The cartridge's text overlay table, loaded with the image.
    platform::AssetHandle m_overlayAsset;
    std::optional<std::vector<std::uint8_t>> m_quickSaveData;
    std::optional<std::vector<std::uint8_t>> m_saveRamData;
    bool m_killFlag = false;
    // Frames until the pending battery RAM image is written; 0: none pending.
    int m_backupRamSaveWait = 0;
    std::vector<std::uint8_t> m_backupRamData;

    static void SetRomName(const std::string& romName);
    static void SetControllerType(eControllerType type) { m_controllerType = type; }
    static void SetBilinerFilter(bool flag) { m_enableBilinerFilter = flag; }
    static void EnableQuickSaveStart(bool flag) { m_enableQuickSaveStart = flag; }

    void OnClick_Exit() { m_killFlag = true; }
    // Toggles one and two frames per displayed frame; the caption becomes
    // "x" and the speed.
    void OnClick_Spd();
    void OnClickBackupFile() {}

protected:
    void Awake() override { m_instance = this; }
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    void StartLoads();
    // True once the host runs; false while the loads are under way.
    bool CreateHost();
    void GameMain();
    void WritePendingBackupRam();
    void ReleaseAssets();
};
