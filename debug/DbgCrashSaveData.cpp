/*
 * Turns a stored button request into one overwritten save file. Update takes the request once a
 * frame and either leaves for the boot scene or has FileOf map it to a relative path.
 * CreateCrashData then writes the pattern there and reports the path on the console.
 */
#include "debug/DbgCrashSaveData.h"

#include <exception>

#include "debug/DebugScene.h"
#include "save/SaveDataManager.h"

std::string DbgCrashSaveData::FileOf(OnButton button)
{
    const int n = static_cast<int>(button);
    if (button == OnButton::System) return SaveDataManager::SystemSaveDataName;
    if (n < static_cast<int>(OnButton::Qrn1) || n > static_cast<int>(OnButton::Wtb3_Quick)) return "";
    static constexpr const char* names[] = {"Qrn1", "Qrn2", "Qrn3", "Wtb1", "Wtb2", "Wtb3"};
    // Battery and suspend files alternate in the enum, so half the index picks the cartridge and
    // its parity the extension: Wtb1_Quick is 10, index 7, names[3], which gives "Wtb1/Wtb1.qsv".
    const int index = n - static_cast<int>(OnButton::Qrn1);
    const std::string name = names[index / 2];
    return name + "/" + name + (index % 2 == 0 ? ".sav" : ".qsv");
}

std::array<std::uint8_t, DbgCrashSaveData::CrashDataSize> DbgCrashSaveData::CrashData()
{
    std::array<std::uint8_t, CrashDataSize> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i);
    return bytes;
}

void DbgCrashSaveData::Start()
{
    platform::ui::Text* console = m_consoleText.Get();
    if (!console) return;
    try {
        console->text = FolderBefore + SaveDataManager::SaveDirPath();
    } catch (const std::exception&) {
        console->text = FolderBefore + std::string("-");
    }
}

void DbgCrashSaveData::Update()
{
    const OnButton request = m_onButton;
    // Cleared before acting, so a press is handled once; of several presses between two updates
    // the last one counts.
    m_onButton = OnButton::None;
    if (request == OnButton::Exit) {
        debugscene::Load("DebugBoot");
        return;
    }
    if (const std::string file = FileOf(request); !file.empty()) CreateCrashData(file);
}

void DbgCrashSaveData::CreateCrashData(const std::string& path)
{
    const auto bytes = CrashData();
    // A full storage shows the store's dialog and writes nothing; the console
    // says the same either way.
    SaveDataManager::Save(path, bytes);
    if (platform::ui::Text* console = m_consoleText.Get()) console->text = CreatedBefore + path + CreatedAfter;
}
