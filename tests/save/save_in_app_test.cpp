/*
 * Runs the save store inside the booted application instead of against a recording environment.
 * One test follows a refused save through the real dialog to the end of the frame loop, the other
 * boots twice on one data folder to see a saved setting take effect at start-up. In both, Boot
 * must come first, as it makes the engine and the save record.
 */
#include <gtest/gtest.h>

#include <memory>

#include "frame/DialogScreen.h"
#include "frame/MessageManager.h"
#include "platform/DataFolder.h"
#include "platform/TempDataFolder.h"
#include "save/SaveDataManager.h"
#include "tests/frame/FrameFixture.h"

namespace df = platform::DataFolder;

namespace {

class SaveInApp : public FrameFixture {
protected:
    // Returns the first dialog among the screen containers, or null when there is none.
    std::shared_ptr<DialogScreen> OpenDialog()
    {
        for (const auto& c : Screens().Containers()) {
            if (auto dialog = std::dynamic_pointer_cast<DialogScreen>(c->m_screen)) {
                return dialog;
            }
        }
        return nullptr;
    }
};

}  // namespace

TEST_F(SaveInApp, NothingIsWrittenTheDialogOpensAndTheApplicationQuitsAfterOk)
{
    Boot();
    Frames(2);
    ASSERT_NE(SaveDataManager::SystemSaveData(), nullptr);
    const std::string file = SaveDataManager::SaveDirPath() + "System.dat";

    df::InjectedFaults().freeBytes = 0;
    EXPECT_FALSE(SaveDataManager::SaveSystem());
    EXPECT_FALSE(df::IsFile(file));

    // The game goes on with the dialog open until the user acknowledges it.
    Frames(5);
    const std::shared_ptr<DialogScreen> dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Param().buttonSet, DialogButtonSet::Ok);
    EXPECT_FALSE(engine->IsQuitRequested());

    // Whatever button the dialog reports, closing it quits.
    dialog->OnClick(DialogButtonId::Negative);
    bool running = true;
    // The limit of 120 frames makes a quit that never comes fail the test instead of hanging it.
    for (int i = 0; i < 120 && running; ++i) {  // the button and the dialog animate first
        running = engine->RunFrame();
    }
    EXPECT_FALSE(running);
    EXPECT_TRUE(engine->IsQuitRequested());
    EXPECT_FALSE(df::IsFile(file));
}

TEST_F(SaveInApp, StartUpTakesTheSavedLanguageForTheMessageTables)
{
    platform::TempDataFolder folder;
    // Both boots must use the folder declared above; with a temporary one per engine the second
    // would find no saved file.
    m_options.tempDataFolder = false;
    Boot();
    EXPECT_EQ(MessageManager::Language(), SystemSave::Language::English);
    SaveDataManager::SystemSaveData()->Language = SystemSave::Language::Japanese;
    ASSERT_TRUE(SaveDataManager::SaveSystem());
    // Ending the first engine before the second boot means the Japanese seen below comes from the
    // file.
    engine.reset();

    Boot();  // an English device, the same data folder
    EXPECT_FALSE(SaveDataManager::Instance()->IsBrokenSystemSave);
    EXPECT_EQ(SaveDataManager::SystemSaveData()->Language, SystemSave::Language::Japanese);
    EXPECT_EQ(MessageManager::Language(), SystemSave::Language::Japanese);
}
