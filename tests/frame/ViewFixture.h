/*
 * Gives view tests a booted engine whose asset root is a temporary folder, filled through
 * WriteLayout before a view loads. The asset root is static state shared between tests, so
 * TearDown puts it back.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "FrameFixture.h"
#include "frame/ViewManager.h"
#include "platform/TempDataFolder.h"
#include "platform/assets/AssetLoader.h"

// The system object running on layouts written by the test into an assets
// folder of its own.
class ViewFixture : public FrameFixture {
protected:
    explicit ViewFixture(platform::HeadlessBackend::Options options = {.width = 1000, .height = 500})
        : FrameFixture(options)
    {
    }
    void SetUp() override
    {
        m_root = std::filesystem::path(m_temp.Root()) / "assets";
        std::filesystem::create_directories(m_root);
        Boot();
        // Must follow Boot, which points the root at the source assets and would overwrite this
        // folder.
        platform::AssetLoader::SetRoot(m_root.string());
    }
    void TearDown() override
    {
        engine.reset();
        platform::AssetLoader::SetRoot("assets");
        platform::AssetLoader::ClearInjectedFailures();
    }
    void WriteLayout(const std::string& address, const std::string& json)
    {
        const auto path = m_root / (address + ".json");
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete when
        // the test loads it.
        std::ofstream(path) << json;
    }
    platform::ui::EventSystem* Events() { return platform::ui::EventSystem::Current(); }

    platform::TempDataFolder m_temp;
    std::filesystem::path m_root;
};
