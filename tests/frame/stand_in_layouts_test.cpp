// The stand-in layouts under assets/: each loads, and the dialog draws.
#include <filesystem>

#include "FrameFixture.h"
#include "app/Application.h"
#include "frame/ViewComponentCollection.h"
#include "platform/Layout.h"
#include "platform/assets/AssetLoader.h"

namespace {

class StandInLayoutsTest : public FrameFixture {
protected:
    StandInLayoutsTest() : FrameFixture({.width = 192, .height = 108}) {}
    // The layouts hold the component kinds of every folder.
    void SetUp() override { app::RegisterComponents(); }
};

TEST_F(StandInLayoutsTest, EveryLayoutInTheAssetsFolderLoads)
{
    Boot();
    const std::filesystem::path root = GB_SOURCE_DIR "/assets";
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        const std::string name = std::filesystem::relative(entry.path(), root).replace_extension().string();
        if (name.find(".sheet") != std::string::npos || name.find(".material") != std::string::npos) continue;
        if (name.rfind("Rom/", 0) == 0) continue;  // cartridge overlay tables, not layouts
        auto h = platform::AssetLoader::InstantiateAsync(name, SystemManager::UIRoot());
        Frames(1);
        EXPECT_EQ(h.Status(), platform::AsyncOperationStatus::Succeeded) << name << ": " << h.OperationException().value_or("");
        // Views load the layouts under UI/ and MenuSound; the others are
        // templates the screens clone (wallpapers, pad parts).
        const bool viewLayout = name.rfind("UI/", 0) == 0 || name == "MenuSound";
        if (auto* o = h.ResultAs<platform::GameObject*>(); o && viewLayout) {
            EXPECT_NE(o->GetComponentInChildren<ViewComponentCollection>(true), nullptr) << name;
        }
        platform::AssetLoader::Release(h);
        ++count;
    }
    EXPECT_GE(count, 9);
}

TEST_F(StandInLayoutsTest, TheDialogDrawsItsPanelAndButtonsHeadless)
{
    Boot();
    auto h = platform::AssetLoader::InstantiateAsync("UI/Dialog", SystemManager::UIRoot());
    Frames(1);
    ASSERT_EQ(h.Status(), platform::AsyncOperationStatus::Succeeded);
    // Only the landscape arrangement, as its view shows it on a wide screen.
    auto* table = h.ResultAs<platform::GameObject*>()->GetComponent<ViewComponentCollection>();
    table->PortraitRoot()->SetEnabled(false);
    backend->RequestPicture();
    Frames(1);
    // 192 x 108 is a tenth of the landscape reference resolution. Colours are
    // within 1 of 255 of the exact blend, well inside the margins below.
    const platform::SoftwareRenderer& frame = backend->LastFrame();
    const platform::Color panel = frame.Pixel(96, 80), button = frame.Pixel(104, 35), dim = frame.Pixel(5, 5);
    EXPECT_NEAR(panel.r, 0.95f, 0.02f);   // the light panel
    EXPECT_NEAR(button.b, 0.75f, 0.02f);  // a blue button
    EXPECT_LT(button.r, 0.3f);
    EXPECT_NEAR(dim.r, 0.0f, 0.01f);      // black behind at half alpha over black
    platform::AssetLoader::Release(h);
}

}  // namespace
