#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "save/SystemSaveData.h"

// The file form of the settings record ("System.dat"): one compact JSON
// object of 31 members named after the record's fields with an "m_" prefix,
// in field order; enumerations as integers, position maps and key maps as
// lists of entries, 2-D vectors as {"x", "y"} objects. Reading takes members
// by key: a missing member leaves its field 0, false or empty, and so does a
// member of the wrong kind or beyond its field's width; unknown members and
// list elements that are not objects are skipped.
struct SystemSaveDataJson {
    // The text could not be read as a settings record, or the record could
    // not be turned into one.
    class FormatError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // One position map entry.
    struct VPadPosJson {
        std::int32_t m_VPadPosList = 0;
        SystemSave::Vector2 m_Position;
        float m_Scale = 0.0f;

        VPadPosJson() = default;
        VPadPosJson(SystemSave::VPadPosList l, SystemSave::Vector2 pos, float scl)
            : m_VPadPosList(static_cast<std::int32_t>(l)), m_Position(pos), m_Scale(scl)
        {
        }
    };

    // One key map entry: the 64-bit button id and the logical key number.
    struct KeyConfigDatasJson {
        std::int64_t m_buttonId = 0;
        std::int32_t m_key = 0;

        KeyConfigDatasJson() = default;
        KeyConfigDatasJson(SystemSave::ButtonId btnId, GameInputManager::Key key)
            : m_buttonId(static_cast<std::int64_t>(btnId)), m_key(static_cast<std::int32_t>(key))
        {
        }
    };

    struct KeyConfigDataJson {
        std::vector<KeyConfigDatasJson> m_Dual;
        std::vector<KeyConfigDatasJson> m_Single;
        std::vector<KeyConfigDatasJson> m_VPad;
    };

    // Desktop button binding entry (both desktop button lists).
    struct ButtonPosJson {
        std::int32_t InputKeyboard = 0;
        std::int32_t KeyboardCode = 0;
    };

    // Desktop axis binding entry.
    struct AxisJsonData {
        std::int32_t AxisCode = 0;
        bool IsPositive = false;
        std::string AxixName;
    };

    std::int32_t m_SaveDataVersion = 0;
    std::int32_t m_Language = 0;
    std::int32_t m_GameVersion = 0;
    std::int32_t m_GameTitle = 0;
    std::int32_t m_GameSpeed = 0;
    std::int32_t m_GameViewSize = 0;
    std::int32_t m_VPadVisible = 0;
    std::vector<VPadPosJson> m_VPadPos;
    std::vector<VPadPosJson> m_VPadPosA;
    std::vector<VPadPosJson> m_VPadPosB;
    std::int32_t m_PortraitWallpaper = 0;
    std::int32_t m_LandscapeWallpaper = 0;
    std::int32_t m_GBMode = 0;
    std::int32_t m_KeyPresetDual = 0;
    std::int32_t m_KeyPresetSingle = 0;
    std::int32_t m_KeyPresetVPad = 0;
    KeyConfigDataJson m_KeyConfig;
    std::int32_t m_Qrn1GameClear = 0;
    std::int32_t m_Qrn2GameClear = 0;
    std::int32_t m_Qrn3GameClear = 0;
    std::int32_t m_Wtb1GameClear = 0;
    std::int32_t m_Wtb2GameClear = 0;
    std::int32_t m_Wtb3GameClear = 0;
    float m_VolumeBGM = 0.0f;
    float m_VolumeSE = 0.0f;
    std::int32_t m_ScreenType = 0;
    float m_ScreenWidth = 0.0f;
    float m_ScreenHeight = 0.0f;
    // Written empty, never read back.
    std::vector<ButtonPosJson> m_KeyboardDataList;
    std::vector<ButtonPosJson> m_PadButtonList;
    std::vector<AxisJsonData> m_PadStickList;

    // Fills this record from a settings record. Raises FormatError when the
    // record lacks a position map, KeyConfig or KeyConfig.VPad.
    void Import(const SystemSaveData& data);
    // Fills a settings record from this one, without range checks. ScreenType
    // is not taken from the file but from the display's full-screen mode now.
    // Raises FormatError when a key repeats within one list.
    void Export(SystemSaveData& data) const;

    // The compact JSON text.
    std::string ToText() const;
    // Reads the text of one JSON object. Raises FormatError when the text is
    // not JSON (UTF-8 included) or not an object.
    static SystemSaveDataJson FromText(std::string_view text);
};
