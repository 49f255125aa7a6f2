#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "save/SystemSave.h"

// The one settings and progress record of the application. It is made at
// start-up from "System.dat" or from defaults, read and changed in place by
// the screens, and written back only through SaveDataManager::SaveSystem.
class SystemSaveData {
public:
    static constexpr std::int32_t NowSaveDataVersion = 2;

    // One built-in pad part position (see VPadInitPosData).
    struct DefaultVPadPos {
        SystemSave::VPadPosList m_key;
        SystemSave::Vector2 m_pos;
        float m_scl;

        constexpr DefaultVPadPos(SystemSave::VPadPosList key, SystemSave::Vector2 pos, float scl)
            : m_key(key), m_pos(pos), m_scl(scl)
        {
        }
    };

    // Normal: the screen is at least as wide as tall; Irregular: taller.
    enum class ePresetType : std::int32_t { Normal = 0, Irregular = 1 };

    // Fields, in the order of the file form.
    std::int32_t SaveDataVersion = 0;
    SystemSave::Language Language{};
    SystemSave::GameVersion GameVersion{};
    SystemSave::GameTitle GameTitle{};
    SystemSave::GameSpeed GameSpeed{};
    SystemSave::GameViewSize GameViewSize{};
    SystemSave::VPadVisible VPadVisible{};
    std::optional<SystemSave::VPadPosMap> VPadPos;   // the User preset
    std::optional<SystemSave::VPadPosMap> VPadPosA;  // PresetA
    std::optional<SystemSave::VPadPosMap> VPadPosB;  // PresetB
    SystemSave::PortraitWallpaper PortraitWallpaper{};
    SystemSave::LandscapeWallpaper LandscapeWallpaper{};
    SystemSave::GBMode GBMode{};
    SystemSave::KeyPreset KeyPresetDual{};
    SystemSave::KeyPreset KeyPresetSingle{};
    SystemSave::KeyPreset KeyPresetVPad{};  // also selects the pad layout
    std::shared_ptr<SystemSave::KeyConfigData> KeyConfig;
    SystemSave::GameClear Qrn1GameClear{};
    SystemSave::GameClear Qrn2GameClear{};
    SystemSave::GameClear Qrn3GameClear{};
    SystemSave::GameClear Wtb1GameClear{};
    SystemSave::GameClear Wtb2GameClear{};
    SystemSave::GameClear Wtb3GameClear{};
    float VolumeBGM = 0.0f;  // 0..1
    float VolumeSE = 0.0f;   // 0..1
    // Desktop window mode: 0 exclusive full screen, 1 full-screen window,
    // 2 maximised window, 3 windowed.
    std::int32_t ScreenType = 0;
    float ScreenWidth = 0.0f;
    float ScreenHeight = 0.0f;
    // Desktop bindings; kept in memory only, the file form ignores them.
    std::optional<std::vector<SystemSave::KeyboardData>> KeyboardDataList;
    std::optional<std::vector<SystemSave::PadButtonData>> PadButtonDataList;
    std::optional<std::vector<SystemSave::PadAxisData>> PadAxisDataList;

    // An empty record: numbers 0, maps, lists and KeyConfig absent.
    SystemSaveData() = default;

    // Resets every field except the desktop lists to its default.
    void SetDefault();
    // Repairs and migrates a loaded record; true when anything changed.
    bool Validate();

    // Key maps in force: a shared built-in map for PresetA and PresetB (read
    // only), the user's own map for any other value (may be absent).
    SystemSave::KeyMapPtr GetKeyDual() const;
    SystemSave::KeyMapPtr GetKeySingle() const;
    SystemSave::KeyMapPtr GetKeyVPad() const;

    // The record's own position map of the preset in force (KeyPresetVPad) or
    // of the given preset; none while that map is absent.
    SystemSave::VPadPosMap* GetCurVPadPos();
    SystemSave::VPadPosMap* GetVPadPos(SystemSave::KeyPreset preset);
    // Stores one position into the given preset's map, adding the entry when
    // it is missing and changing it in place otherwise.
    void SetVPadPos(SystemSave::KeyPreset preset, SystemSave::VPadPosList key, SystemSave::Vector2 pos, float scl);
    // The built-in entry of one pad part for the preset in force, or none.
    const DefaultVPadPos* GetDefaultVPadPos(SystemSave::VPadPosList key) const;

    // Measured at each call.
    static ePresetType GetPresetType();
    static bool IsPresetTypeIrregular();

    // Each of the three titles finished in at least one edition.
    bool IsAllClear() const;

private:
    // PresetB: VPadPosB, PresetA: VPadPosA, any other value: VPadPos.
    std::optional<SystemSave::VPadPosMap>& MapOf(SystemSave::KeyPreset preset);
};

// Records compare by content (key maps and position maps entry by entry).
bool operator==(const SystemSaveData& a, const SystemSaveData& b);
