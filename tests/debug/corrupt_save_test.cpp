// The corrupt-save tool in the running application: each button writes the
// 100-byte pattern to its file of the run's own data folder, with the
// console's texts; the application and the debug host then refuse those
// files.
#include <cstdint>
#include <string>
#include <vector>

#include "DebugScenesFixture.h"
#include "debug/DbgCrashSaveData.h"
#include "host/GbEmulator.h"
#include "platform/TempDataFolder.h"
#include "save/SaveDataManager.h"

namespace {

std::vector<std::uint8_t> Pattern()
{
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < 100; ++i) bytes.push_back(static_cast<std::uint8_t>(i));
    return bytes;
}

class CorruptSaveTest : public DebugScenesFixture {
protected:
    void OpenTool(const std::string& data)
    {
        Boot(960, 540, {"--data", data});
        Open(MenuCrashSaveData, "DebugCrashSaveData");
    }
    platform::ui::Text* Console() { return At<platform::ui::Text>("Canvas/Console"); }
    platform::ui::Button* FileButton(const std::string& name) { return At<platform::ui::Button>("Canvas/Buttons/" + name); }

    platform::TempDataFolder scratch;
};

TEST_F(CorruptSaveTest, EachButtonWritesThePatternToItsFileWithTheConsoleText)
{
    const std::string data = scratch.Root() + "/data";
    OpenTool(data);
    ASSERT_NE(Console(), nullptr);
    // At start the console says where the files go: the run's own folder.
    EXPECT_EQ(Console()->text, "保存先 " + data + "/");
    const struct {
        const char* button;
        const char* file;
    } cases[] = {
        {"System", "System.dat"},         {"Qrn1", "Qrn1/Qrn1.sav"},      {"Qrn1_Quick", "Qrn1/Qrn1.qsv"},
        {"Qrn2", "Qrn2/Qrn2.sav"},        {"Qrn2_Quick", "Qrn2/Qrn2.qsv"}, {"Qrn3", "Qrn3/Qrn3.sav"},
        {"Qrn3_Quick", "Qrn3/Qrn3.qsv"},  {"Wtb1", "Wtb1/Wtb1.sav"},      {"Wtb1_Quick", "Wtb1/Wtb1.qsv"},
        {"Wtb2", "Wtb2/Wtb2.sav"},        {"Wtb2_Quick", "Wtb2/Wtb2.qsv"}, {"Wtb3", "Wtb3/Wtb3.sav"},
        {"Wtb3_Quick", "Wtb3/Wtb3.qsv"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        platform::ui::Button* button = FileButton(c.button);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->GetGameObject()->GetComponentInChildren<platform::ui::Text>(true)->text, c.file);
        Touch(button);
        EXPECT_EQ(platform::DataFolder::ReadFile(data + "/" + c.file, 1 << 20), Pattern());
        EXPECT_EQ(Console()->text, std::string("破損したデータ ") + c.file + "を作成しました");
    }
    // Two requests before a step: only the last is handled.
    SaveDataManager::Delete("Qrn1/Qrn1.sav");
    SaveDataManager::Delete("Qrn2/Qrn2.sav");
    DbgCrashSaveData* tool = Scene<DbgCrashSaveData>();
    tool->OnCrashQrn1SaveData();
    tool->OnCrashQrn2SaveData();
    Frames(1);
    EXPECT_FALSE(Exists("Qrn1/Qrn1.sav"));
    EXPECT_TRUE(Exists("Qrn2/Qrn2.sav"));

    Touch(FileButton("Exit"));
    EXPECT_TRUE(WaitScene("DebugBoot"));
}

TEST_F(CorruptSaveTest, TheApplicationThenReportsABrokenSettingsFileAndTheHostRefusesTheOthers)
{
    const std::string data = scratch.Root() + "/data";
    OpenTool(data);
    for (const char* name : {"System", "Qrn1", "Qrn1_Quick"}) Touch(FileButton(name));
    application.reset();

    // The normal application on that folder: the settings are broken.
    app::Options normal;
    normal.data = data;
    application = std::make_unique<app::HeadlessApp>(normal);
    Frames(2);
    ASSERT_NE(SaveDataManager::Instance(), nullptr);
    EXPECT_TRUE(SaveDataManager::Instance()->IsBrokenSystemSave);
    application.reset();

    // The suspend file fails the core's check; the debug host continues from
    // it without restoring anything, deletes it, and ignores the battery RAM
    // file, which its check refuses.
    EXPECT_FALSE(GBE::Gameboy::CheckSaveBuff(Pattern()));
    Boot(960, 540, {"--data", data});
    OpenEmu("Qrn1", true);
    Frames(10);
    ASSERT_TRUE(GbEmulator::IsExist());
    EXPECT_FALSE(Exists("Qrn1/Qrn1.qsv"));
    EXPECT_FALSE(GbEmulator::SetSaveRamData(Pattern()));
    ASSERT_TRUE(Scene<Emulator>()->m_saveRamData);
    EXPECT_EQ(*Scene<Emulator>()->m_saveRamData, Pattern());
}

}  // namespace
