#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/GameObject.h"
#include "platform/ui/Text.h"

// The corrupt-save tool of the scene "DebugCrashSaveData": each of its
// buttons overwrites one save file (the settings file, a battery RAM file or
// a suspend file) with a fixed 100-byte pattern, so that the load checks can
// be tried by hand; the console shows the save folder at start and then the
// last file written. A debug run keeps to a data folder of its own, so the
// application's saves are out of its reach.
class DbgCrashSaveData : public platform::Component {
public:
    enum class OnButton : std::int32_t {
        None = 0,
        Exit = 1,
        System = 2,
        Qrn1 = 3,
        Qrn1_Quick = 4,
        Qrn2 = 5,
        Qrn2_Quick = 6,
        Qrn3 = 7,
        Qrn3_Quick = 8,
        Wtb1 = 9,
        Wtb1_Quick = 10,
        Wtb2 = 11,
        Wtb2_Quick = 12,
        Wtb3 = 13,
        Wtb3_Quick = 14,
    };
    static constexpr std::size_t CrashDataSize = 100;
    // The console texts around the path of a file written.
    static constexpr const char* CreatedBefore = "破損したデータ ";
    static constexpr const char* CreatedAfter = "を作成しました";
    // The console text before the save folder's path, at start.
    static constexpr const char* FolderBefore = "保存先 ";

    // The file a request writes, relative to the save folder ("" for None
    // and Exit).
    static std::string FileOf(OnButton button);
    // The 100 bytes 0x00, 0x01, .. 0x63.
    static std::array<std::uint8_t, CrashDataSize> CrashData();

    platform::Ref<platform::ui::Text> m_consoleText;
    // The last button's request, taken once a frame.
    OnButton m_onButton = OnButton::None;

    void OnCrashSystemSaveData() { m_onButton = OnButton::System; }
    void OnCrashQrn1SaveData() { m_onButton = OnButton::Qrn1; }
    void OnCrashQrn1QuickSaveData() { m_onButton = OnButton::Qrn1_Quick; }
    void OnCrashQrn2SaveData() { m_onButton = OnButton::Qrn2; }
    void OnCrashQrn2QuickSaveData() { m_onButton = OnButton::Qrn2_Quick; }
    void OnCrashQrn3SaveData() { m_onButton = OnButton::Qrn3; }
    void OnCrashQrn3QuickSaveData() { m_onButton = OnButton::Qrn3_Quick; }
    void OnCrashWtb1SaveData() { m_onButton = OnButton::Wtb1; }
    void OnCrashWtb1QuickSaveData() { m_onButton = OnButton::Wtb1_Quick; }
    void OnCrashWtb2SaveData() { m_onButton = OnButton::Wtb2; }
    void OnCrashWtb2QuickSaveData() { m_onButton = OnButton::Wtb2_Quick; }
    void OnCrashWtb3SaveData() { m_onButton = OnButton::Wtb3; }
    void OnCrashWtb3QuickSaveData() { m_onButton = OnButton::Wtb3_Quick; }
    void OnExit() { m_onButton = OnButton::Exit; }

    // Writes the pattern to `path` (relative to the save folder) and says so
    // on the console.
    void CreateCrashData(const std::string& path);

protected:
    void Start() override;
    void Update() override;
};
