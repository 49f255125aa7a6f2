/*
 * Fills the settings record with defaults, repairs one that came from a file, and picks the key
 * map and pad layout in force. Built-in positions come from DefaultTable and the record's own maps
 * from MapOf; both treat a number other than PresetA or PresetB as User, and positions are stored
 * through SetVPadPos. Validate has to run after a load, because the getters and comparisons here
 * take the stored numbers as they are.
 */
#include "save/SystemSaveData.h"

#include <algorithm>

#include "input/KeyConfigDefault.h"
#include "platform/Screen.h"
#include "save/SaveEnvironment.h"
#include "save/VPadInitPosData.h"

using namespace SystemSave;

namespace {

// A stored enumeration is valid when its number, read as unsigned, is below
// the member count: negative numbers count as too large.
template <typename E>
bool Repair(E& value, E fallback, bool& changed)
{
    // With _Count 2 a stored 2 fails, and so does -1, which reads as 4294967295. The flag is set
    // but not cleared, so one flag gathers the result of a row of repairs.
    if (static_cast<std::uint32_t>(value) >= static_cast<std::uint32_t>(E::_Count)) {
        value = fallback;
        changed = true;
        return true;
    }
    return false;
}

void Clamp01(float& value, bool& changed)
{
    if (value < 0.0f) {
        value = 0.0f;
        changed = true;
    } else if (value > 1.0f) {
        value = 1.0f;
        changed = true;
    }
}

// The table follows the screen's shape at the moment of the call: 1080 x 1920 gives the one-hand
// table, 1920 x 1080 the other. Entries already in VPadPosB do not follow a later turn of the
// screen.
const VPadInitPosData::Table& PresetBTable()
{
    return SystemSaveData::GetPresetType() == SystemSaveData::ePresetType::Irregular
               ? VPadInitPosData::defaultVPadPosB_OneHand
               : VPadInitPosData::defaultVPadPosB;
}

// The built-in table that backs a preset's position map.
const VPadInitPosData::Table& DefaultTable(KeyPreset preset)
{
    switch (preset) {
    case KeyPreset::PresetB:
        return PresetBTable();
    case KeyPreset::PresetA:
        return VPadInitPosData::defaultVPadPosA;
    default:
        return VPadInitPosData::defaultVPadPosUser;
    }
}

}  // namespace

void SystemSaveData::SetDefault()
{
    SaveDataVersion = NowSaveDataVersion;
    const bool japanese = SaveEnvironment::Current().IsApplicationLanguageJapanese();
    Language = japanese ? Language::Japanese : Language::English;
    GameVersion = japanese ? GameVersion::Qrn : GameVersion::Wtb;
    GameViewSize = GameViewSize::x1;
    VPadVisible = VPadVisible::On;
    GameTitle = GameTitle::Zolt1;
    GameSpeed = GameSpeed::x1;

    // emplace swaps in an empty map. SetVPadPos alone would overwrite the listed parts but leave
    // entries for other keys from before.
    VPadPos.emplace();
    for (const DefaultVPadPos& d : VPadInitPosData::defaultVPadPosUser) {
        SetVPadPos(KeyPreset::User, d.m_key, d.m_pos, d.m_scl);
    }
    VPadPosA.emplace();
    for (const DefaultVPadPos& d : VPadInitPosData::defaultVPadPosA) {
        SetVPadPos(KeyPreset::PresetA, d.m_key, d.m_pos, d.m_scl);
    }
    VPadPosB.emplace();
    for (const DefaultVPadPos& d : PresetBTable()) {
        SetVPadPos(KeyPreset::PresetB, d.m_key, d.m_pos, d.m_scl);
    }

    KeyPresetSingle = KeyPreset::PresetA;
    KeyPresetVPad = KeyPreset::PresetA;
    PortraitWallpaper = PortraitWallpaper::Type1;
    LandscapeWallpaper = LandscapeWallpaper::Type1;
    GBMode = GBMode::AutoRotation;
    KeyPresetDual = KeyPreset::PresetA;

    // Dual and Single stay absent; with the presets at PresetA the getters do not look at them.
    KeyConfig = std::make_shared<KeyConfigData>();
    KeyConfig->VPad = KeyConfigDefault::GetDefaultVPad(true);

    Qrn1GameClear = GameClear::None;
    Qrn2GameClear = GameClear::None;
    Qrn3GameClear = GameClear::None;
    Wtb1GameClear = GameClear::None;
    Wtb2GameClear = GameClear::None;
    Wtb3GameClear = GameClear::None;

    VolumeBGM = 0.5f;
    VolumeSE = 0.5f;
    ScreenType = 1;
    const platform::Resolution display = platform::Screen::CurrentResolution();
    ScreenWidth = static_cast<float>(display.width);
    ScreenHeight = static_cast<float>(display.height);
}

bool SystemSaveData::Validate()
{
    bool changed = false;

    // Text without a version reads as 0, and a field that such a file lacks reads as 0 too. Since
    // 0 is in range for volumes (silence) and presets (User), the checks below could not notice
    // it, so the version decides. Version 1 gets only its display mode reset; 2 and above skip
    // this step.
    if (SaveDataVersion <= 1) {
        if (SaveDataVersion == 1) {
            GBMode = GBMode::AutoRotation;
        } else {
            const platform::Resolution display = platform::Screen::CurrentResolution();
            VolumeBGM = 0.5f;
            VolumeSE = 0.5f;
            ScreenType = 3;
            ScreenWidth = static_cast<float>(display.width);
            ScreenHeight = static_cast<float>(display.height);
            KeyPresetDual = KeyPreset::PresetA;
            KeyPresetSingle = KeyPreset::PresetA;
            KeyPresetVPad = KeyPreset::PresetA;
            GBMode = GBMode::AutoRotation;
        }
        SaveDataVersion = NowSaveDataVersion;
        changed = true;
    }

    Repair(Language, Language::English, changed);
    Repair(GameVersion, GameVersion::Wtb, changed);
    Repair(GameTitle, GameTitle::Zolt1, changed);
    Repair(GameSpeed, GameSpeed::x1, changed);
    Repair(GameViewSize, GameViewSize::x1, changed);
    Repair(VPadVisible, VPadVisible::On, changed);

    for (KeyPreset preset : {KeyPreset::User, KeyPreset::PresetA, KeyPreset::PresetB}) {
        std::optional<VPadPosMap>& map = MapOf(preset);
        if (!map) {
            map.emplace();
            changed = true;
        }
        for (const DefaultVPadPos& d : DefaultTable(preset)) {
            // The test must come first, since SetVPadPos would overwrite a position the user has
            // moved. A map lacking only L2_A gains that one entry, if the table lists it.
            if (!map->contains(d.m_key)) {
                SetVPadPos(preset, d.m_key, d.m_pos, d.m_scl);
                changed = true;
            }
        }
    }

    Repair(PortraitWallpaper, PortraitWallpaper::Type1, changed);
    Repair(LandscapeWallpaper, LandscapeWallpaper::Type1, changed);
    Repair(GBMode, GBMode::AutoRotation, changed);
    Repair(KeyPresetDual, KeyPreset::PresetA, changed);
    Repair(KeyPresetSingle, KeyPreset::PresetA, changed);
    Repair(KeyPresetVPad, KeyPreset::PresetA, changed);

    if (!KeyConfig) {
        KeyConfig = std::make_shared<KeyConfigData>();
        changed = true;
    }
    // Import refuses a record without this map, so it has to exist before a save; Dual and Single
    // may stay absent.
    if (!KeyConfig->VPad) {
        KeyConfig->VPad = KeyConfigDefault::GetDefaultVPad(false);
        changed = true;
    }

    Clamp01(VolumeBGM, changed);
    Clamp01(VolumeSE, changed);
    return changed;
}

// The pointer shares ownership of the map, so a caller's map stays alive and unchanged when a new
// one is stored in KeyConfig->Dual.
KeyMapPtr SystemSaveData::GetKeyDual() const
{
    switch (KeyPresetDual) {
    case KeyPreset::PresetB:
        return KeyConfigDefault::GetDefaultDual_B(false);
    case KeyPreset::PresetA:
        return KeyConfigDefault::GetDefaultDual(false);
    default:
        return KeyConfig ? KeyConfig->Dual : nullptr;
    }
}

KeyMapPtr SystemSaveData::GetKeySingle() const
{
    switch (KeyPresetSingle) {
    case KeyPreset::PresetB:
        return KeyConfigDefault::GetDefaultSingle_B(false);
    case KeyPreset::PresetA:
        return KeyConfigDefault::GetDefaultSingle(false);
    default:
        return KeyConfig ? KeyConfig->Single : nullptr;
    }
}

// KeyPresetVPad steers GetCurVPadPos as well, so changing it switches keys and pad layout
// together.
KeyMapPtr SystemSaveData::GetKeyVPad() const
{
    switch (KeyPresetVPad) {
    case KeyPreset::PresetB:
        return KeyConfigDefault::GetDefaultVPad_B(false);
    case KeyPreset::PresetA:
        return KeyConfigDefault::GetDefaultVPad(false);
    default:
        return KeyConfig ? KeyConfig->VPad : nullptr;
    }
}

std::optional<VPadPosMap>& SystemSaveData::MapOf(KeyPreset preset)
{
    switch (preset) {
    case KeyPreset::PresetB:
        return VPadPosB;
    case KeyPreset::PresetA:
        return VPadPosA;
    default:
        return VPadPos;
    }
}

VPadPosMap* SystemSaveData::GetCurVPadPos()
{
    return GetVPadPos(KeyPresetVPad);
}

// The pointer leads into the record, so a change made through it is a change of the settings, and
// it must not outlive the record.
VPadPosMap* SystemSaveData::GetVPadPos(KeyPreset preset)
{
    std::optional<VPadPosMap>& map = MapOf(preset);
    return map ? &*map : nullptr;
}

void SystemSaveData::SetVPadPos(KeyPreset preset, VPadPosList key, Vector2 pos, float scl)
{
    std::optional<VPadPosMap>& map = MapOf(preset);
    if (!map) {
        map.emplace();
    }
    // The type needs its namespace here because the member VPadPos hides it. operator[] makes a
    // zeroed entry for a new key, and both parts are then set.
    SystemSave::VPadPos& entry = (*map)[key];
    entry.Position = pos;
    entry.Scale = scl;
}

// Searches the built-in table, not the record's map, so it gives a part's original place even
// after the user moved it.
const SystemSaveData::DefaultVPadPos* SystemSaveData::GetDefaultVPadPos(VPadPosList key) const
{
    for (const DefaultVPadPos& d : DefaultTable(KeyPresetVPad)) {
        if (d.m_key == key) {
            return &d;
        }
    }
    return nullptr;
}

SystemSaveData::ePresetType SystemSaveData::GetPresetType()
{
    return platform::Screen::Width() < platform::Screen::Height() ? ePresetType::Irregular : ePresetType::Normal;
}

bool SystemSaveData::IsPresetTypeIrregular()
{
    return GetPresetType() == ePresetType::Irregular;
}

bool SystemSaveData::IsAllClear() const
{
    // Editions may be mixed: Qrn1, Wtb2 and Qrn3 finished is enough. Numbers other than Clear
    // count as unfinished.
    auto done = [](GameClear jp, GameClear en) { return jp == GameClear::Clear || en == GameClear::Clear; };
    return done(Qrn1GameClear, Wtb1GameClear) && done(Qrn2GameClear, Wtb2GameClear) &&
           done(Qrn3GameClear, Wtb3GameClear);
}

namespace {
// Comparing the shared pointers directly would compare addresses and call a cloned configuration
// different.
bool SameConfig(const std::shared_ptr<KeyConfigData>& a, const std::shared_ptr<KeyConfigData>& b)
{
    if (!a || !b) {
        return !a && !b;
    }
    return *a == *b;
}
}  // namespace

bool operator==(const SystemSaveData& a, const SystemSaveData& b)
{
    // The desktop lists count here although the file form drops them, so a record holding such a
    // list differs from itself after a save and load. An absent list also differs from an empty
    // one, and floats must match exactly.
    return a.SaveDataVersion == b.SaveDataVersion && a.Language == b.Language && a.GameVersion == b.GameVersion &&
           a.GameTitle == b.GameTitle && a.GameSpeed == b.GameSpeed && a.GameViewSize == b.GameViewSize &&
           a.VPadVisible == b.VPadVisible && a.VPadPos == b.VPadPos && a.VPadPosA == b.VPadPosA &&
           a.VPadPosB == b.VPadPosB && a.PortraitWallpaper == b.PortraitWallpaper &&
           a.LandscapeWallpaper == b.LandscapeWallpaper && a.GBMode == b.GBMode &&
           a.KeyPresetDual == b.KeyPresetDual && a.KeyPresetSingle == b.KeyPresetSingle &&
           a.KeyPresetVPad == b.KeyPresetVPad && SameConfig(a.KeyConfig, b.KeyConfig) &&
           a.Qrn1GameClear == b.Qrn1GameClear && a.Qrn2GameClear == b.Qrn2GameClear &&
           a.Qrn3GameClear == b.Qrn3GameClear && a.Wtb1GameClear == b.Wtb1GameClear &&
           a.Wtb2GameClear == b.Wtb2GameClear && a.Wtb3GameClear == b.Wtb3GameClear && a.VolumeBGM == b.VolumeBGM &&
           a.VolumeSE == b.VolumeSE && a.ScreenType == b.ScreenType && a.ScreenWidth == b.ScreenWidth &&
           a.ScreenHeight == b.ScreenHeight && a.KeyboardDataList == b.KeyboardDataList &&
           a.PadButtonDataList == b.PadButtonDataList && a.PadAxisDataList == b.PadAxisDataList;
}
