#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Gameboy.h"
#include "host/AudioClipDatas.h"
#include "host/GbEmulator.h"
#include "platform/DataFolder.h"
#include "platform/Engine.h"
#include "platform/audio/Audio.h"
#include "platform/assets/AssetLoader.h"
#include "platform/ui/Graphic.h"
#include "save/SaveDataManager.h"
#include "tests/AppTest.h"

// The tests' view of the running host.
struct GbEmulatorTestAccess {
    static GbEmulator* Host() { return GbEmulator::s_instance; }
    static GBE::Gameboy* Core() { return Host() ? Host()->m_gameBoy.get() : nullptr; }
    static platform::GameObject* BgmObject() { return Host() ? Host()->m_bgmGameObj.Get() : nullptr; }
    static platform::GameObject* SeObject() { return Host() ? Host()->m_seGameObj.Get() : nullptr; }
    static platform::AudioSource* Bgm()
    {
        platform::GameObject* o = BgmObject();
        return o ? o->GetComponent<platform::AudioSource>() : nullptr;
    }
    static platform::AudioSource* Se()
    {
        platform::GameObject* o = SeObject();
        return o ? o->GetComponent<platform::AudioSource>() : nullptr;
    }
    static int OldBgmNo() { return Host()->m_oldBgmNo; }
    static int PlyBgmNo() { return Host()->m_plyBgmNo; }
    static int PlySeNo() { return Host()->m_plySeNo; }
    static float BgmSrcVol() { return Host()->m_bgmSrcVol; }
    static const std::array<std::shared_ptr<platform::Texture2D>, 2>& Textures() { return Host()->m_frameBuffer; }
    static int TransKeyConfig(int bits) { return Host()->TransKeyConfig(bits); }
    static bool IsGameClear() { return Host()->m_isGameClear; }
    // The key part of the pad bits (what the game screen hands over).
    static int PadData() { return Host() ? Host()->m_padData : -1; }
    // The game screen's hold of the core.
    static bool SystemPause() { return Host() && Host()->m_systemPause; }
};

// The application with the host running the demo cartridge under one of the
// six names: three screen images (landscape x1, x2, portrait) and the newest
// picture's image under a test object of its own, the title's music bundle
// and its overlay table, as the game screen hands them over.
class HostFixture : public AppTest {
protected:
    using Access = GbEmulatorTestAccess;

    void TearDown() override
    {
        GbEmulator::Release();
        if (m_bundle.IsValid()) platform::AssetLoader::Release(m_bundle);
        AppTest::TearDown();
    }

    // A small screen: nothing here looks at the drawn picture, and drawing
    // takes most of a frame's time.
    void Boot()
    {
        application = std::make_unique<app::HeadlessApp>(platform::HeadlessBackend::Options{.width = 96, .height = 54});
        ASSERT_TRUE(application->Step(4));
    }

    // The bytes of an asset (the cartridge images are among the generated
    // ones); empty when there is none.
    static std::vector<std::uint8_t> AssetBytes(const std::string& address)
    {
        std::string error;
        const auto file = platform::AssetLoader::ResolveFile(address, typeid(platform::TextAsset), error);
        if (!file) return {};
        return platform::DataFolder::ReadFile(*file, 64 << 20).value_or(std::vector<std::uint8_t>{});
    }

    // The loaded bundle template of the running name, or none.
    platform::GameObject* LoadBundle(const std::string& address)
    {
        if (m_bundle.IsValid()) platform::AssetLoader::Release(m_bundle);
        m_bundle = {};
        if (address.empty()) return nullptr;
        m_bundle = platform::AssetLoader::LoadAssetAsync<platform::TemplateAsset>(address);
        for (int i = 0; i < 10 && !m_bundle.IsDone(); ++i) application->Step(1);
        return m_bundle.ResultAs<platform::TemplateAsset>().root;
    }

    // Starts the host as the game screen would, then runs `frames` frames
    // (the demo clears its RAM at its first start: some 5 frames).
    void StartHost(const std::string& name, int frames = 10, bool withBundle = true)
    {
        GbEmulator::SetRomName(name);
        platform::GameObject* bundle = withBundle ? LoadBundle(GbEmulator::GetBgmDataFilePath()) : nullptr;
        view = platform::GameObject::Create("TestGameView");
        std::vector<platform::ui::RawImage*> images;
        for (const char* n : {"Landscape1", "Landscape2", "Portrait"})
            images.push_back(platform::GameObject::Create(n, view)->AddComponent<platform::ui::RawImage>());
        prevImage = platform::GameObject::Create("Prev", view)->AddComponent<platform::ui::RawImage>();
        screenImages = images;
        const std::vector<std::uint8_t> overlay = AssetBytes("Rom/" + name + ".overlay");
        GbEmulator::Create(AssetBytes("Rom/" + name), images, prevImage, view, bundle,
                           overlay.empty() ? std::nullopt : std::optional(overlay));
        ASSERT_TRUE(GbEmulator::IsExist());
        if (frames > 0) application->Step(frames);
    }

    // Holds `bits` for `frames` frames.
    void Hold(int bits, int frames)
    {
        GbEmulator::SetPadData(bits);
        application->Step(frames);
    }
    // A press of one frame, then `after` frames released.
    void Press(int bits, int after = 2)
    {
        Hold(bits, 1);
        Hold(0, after);
    }

    // The pad byte the demo read in its last frame.
    static int DemoPad() { return GbEmulator::GetRam0().empty() ? -1 : GbEmulator::GetRam0()[0]; }
    // The demo's saved counter (cartridge RAM byte 0).
    static int DemoCounter()
    {
        const GBE::Gameboy* core = Access::Core();
        return core && !core->GetSaveRam().empty() ? core->GetSaveRam()[0] : -1;
    }
    static SystemSaveData& Save() { return *SaveDataManager::SystemSaveData(); }
    static std::string SystemDatPath() { return platform::DataFolder::PersistentPath() + "/System.dat"; }

    platform::GameObject* view = nullptr;
    std::vector<platform::ui::RawImage*> screenImages;
    platform::ui::RawImage* prevImage = nullptr;

private:
    platform::AssetHandle m_bundle;
};
