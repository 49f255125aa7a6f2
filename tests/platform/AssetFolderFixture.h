#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <stb/stb_image_write.h>

#include "platform/TempDataFolder.h"
#include "platform/assets/AssetLoader.h"
#include "tests/platform/UiFixture.h"

// The toolkit's engine with the asset loader on an empty assets folder of the
// test's own (completing a load one frame after its start): the test writes
// the files it loads there.
class AssetFolderFixture : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        root = std::filesystem::path(temp.Root()) / "assets";
        std::filesystem::create_directories(root);
        platform::AssetLoader::SetRoot(root.string());
        platform::AssetLoader::SetCompletionFrames(1);
    }
    void TearDown() override
    {
        platform::AssetLoader::ClearInjectedFailures();
        platform::AssetLoader::SetCompletionFrames(1);
        UiFixture::TearDown();
        platform::AssetLoader::SetRoot("assets");
    }
    void Write(const std::string& name, const std::string& text)
    {
        std::filesystem::create_directories((root / name).parent_path());
        std::ofstream(root / name, std::ios::binary) << text;
    }
    // Two by two: the top row red and green, the bottom row blue and white.
    void WritePicture(const std::string& name)
    {
        std::filesystem::create_directories((root / name).parent_path());
        const unsigned char px[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
        ASSERT_TRUE(stbi_write_png((root / name).string().c_str(), 2, 2, 4, px, 8));
    }

    platform::TempDataFolder temp;
    std::filesystem::path root;
};
