/*
 * Runs a debug session from choosing a cartridge to leaving it. SelectRom passes its choice
 * through static members, which outlive the scene change, and Emulator then advances one step per
 * Update: start the loads, poll until they are done and make the host, then run frames. Failure
 * and the exit button share one way out, m_killFlag, which GameMain answers by loading the chooser
 * again. Battery RAM is written with a short delay, so the pause and destroy handlers flush what
 * is still pending.
 */
#include "debug/Emulator.h"

#include <cstdio>
#include <exception>

#include "debug/DebugScene.h"
#include "host/GbEmulator.h"
#include "save/SaveDataManager.h"

namespace {

// A file of the save folder, or none when it is missing or cannot be read.
std::optional<std::vector<std::uint8_t>> LoadOrNone(const std::string& path, std::size_t limit)
{
    try {
        return SaveDataManager::Load(path, limit);
    } catch (const std::exception&) {
        // A failed read counts as no file, so a start goes on without saved data instead of
        // stopping.
        return std::nullopt;
    }
}

}  // namespace

// ---- SelectRom --------------------------------------------------------------

void SelectRom::Start()
{
    m_selectedRomName.clear();
    if (platform::ui::Toggle* t = m_bilinerFilter.Get()) t->SetIsOnWithoutNotify(m_useBilinerFilter);
    if (platform::ui::Toggle* t = m_continue.Get()) t->SetIsOnWithoutNotify(m_useContinue);
}

void SelectRom::Update()
{
    // The name doubles as the start signal: the button handlers just set it, and the next Update
    // copies the settings over before it asks for the scene.
    if (m_selectedRomName.empty()) return;
    Emulator::SetRomName(m_selectedRomName);
    if (platform::ui::Toggle* t = m_bilinerFilter.Get()) m_useBilinerFilter = t->IsOn();
    Emulator::m_enableBilinerFilter = m_useBilinerFilter;
    if (platform::ui::Toggle* t = m_continue.Get()) m_useContinue = t->IsOn();
    Emulator::m_enableQuickSaveStart = m_useContinue;
    debugscene::Load("Emu");
}

// ---- Emulator ---------------------------------------------------------------

void Emulator::SetRomName(const std::string& romName) { GbEmulator::SetRomName(romName); }

void Emulator::Update()
{
    // A step change takes effect at the next Update, so GameMain first runs one frame after
    // CreateHost returns true.
    switch (m_step) {
    case eStep::Initialize: StartLoads(); break;
    case eStep::RomReadWait:
        if (CreateHost()) m_step = eStep::GameMain;
        break;
    case eStep::BackupDataReadWait: break;
    case eStep::GameMain: GameMain(); break;
    }
}

void Emulator::StartLoads()
{
    using platform::AssetLoader;
    m_romAsset = AssetLoader::LoadAssetAsync<platform::TextAsset>(GbEmulator::GetRomFilePath());
    m_overlayAsset = AssetLoader::LoadAssetAsync<platform::TextAsset>(GbEmulator::GetRomFilePath() + ".overlay");
    // Without a bundle path the handle stays invalid, which CreateHost takes as nothing to wait
    // for.
    if (const std::string bundle = GbEmulator::GetBgmDataFilePath(); !bundle.empty())
        m_bgmDataAsset = AssetLoader::LoadAssetAsync<platform::TemplateAsset>(bundle);
    // Read here because CreateHost deletes the file once the host exists; the bytes wait in
    // m_quickSaveData until then.
    if (m_enableQuickSaveStart)
        m_quickSaveData = LoadOrNone(GbEmulator::GetQuickSaveFileName(), SaveDataManager::SuspendFileLimit);
    m_step = eStep::RomReadWait;
}

bool Emulator::CreateHost()
{
    // Polled once per frame. Done does not mean loaded: a missing image ends the session below,
    // while a missing overlay or music bundle does not.
    if (!m_romAsset.IsDone() || !m_overlayAsset.IsDone()) return false;
    if (m_bgmDataAsset.IsValid() && !m_bgmDataAsset.IsDone()) return false;

    // Without its image no host is made: back to the chooser.
    auto rom = m_romAsset.ResultAs<std::shared_ptr<platform::TextAsset>>();
    if (!rom) {
        std::fprintf(stderr, "error: the cartridge image \"%s\" did not load (%s); back to the cartridge chooser\n",
                     GbEmulator::GetRomFilePath().c_str(), m_romAsset.OperationException().value_or("").c_str());
        // Returning true with the flag set still moves on to GameMain, which sees the flag first
        // and goes back to the chooser.
        m_killFlag = true;
        return true;
    }
    platform::GameObject* bundle = m_bgmDataAsset.ResultAs<platform::TemplateAsset>().root;
    if (m_bgmDataAsset.IsValid() && !bundle)
        std::fprintf(stderr, "error: the music bundle \"%s\" did not load (%s); the game runs without music\n",
                     GbEmulator::GetBgmDataFilePath().c_str(), m_bgmDataAsset.OperationException().value_or("").c_str());
    std::optional<std::vector<std::uint8_t>> overlay;
    if (auto table = m_overlayAsset.ResultAs<std::shared_ptr<platform::TextAsset>>()) overlay = table->bytes;

    std::vector<platform::ui::RawImage*> images;
    for (const auto& image : m_rawImgs)
        if (image) images.push_back(image.Get());
    // At the root of the scene: the host ends with it.
    GbEmulator::Create(rom->bytes, images, m_prevImg.Get(), nullptr, bundle, std::move(overlay));
    if (!GbEmulator::IsExist()) {  // an image the core refuses (reported by the host)
        m_killFlag = true;
        return true;
    }
    m_saveRamData = LoadOrNone(GbEmulator::GetBackupFileName(), SaveDataManager::BatteryRamFileLimit);
    GbEmulator::EnableBilinerFilter(m_enableBilinerFilter);
    // Not checked first: a buffer of another version restores nothing.
    if (m_quickSaveData) GbEmulator::SetQuickSaveData(*m_quickSaveData);
    // Deleted whether or not it was used, so one suspend file serves one start at most. The early
    // returns above come before this, so a cartridge that fails to start keeps its file.
    SaveDataManager::Delete(GbEmulator::GetQuickSaveFileName());
    // A file that fails its checks is ignored.
    if (m_saveRamData) GbEmulator::SetSaveRamData(*m_saveRamData);
    return true;
}

void Emulator::GameMain()
{
    // Must come before the host calls below: after a failed CreateHost this step is reached
    // without a host.
    if (m_killFlag) {
        debugscene::Load("RomSelect");
        return;
    }
    GbEmulator::SetPadData(0);
    // The flag is cleared and the image copied at once, but the file waits. The count of 2 drops
    // to 1 in this same call and to 0 in the next, which saves. A further write before that takes
    // a new image and sets the count back to 2, so a burst of writes ends in one save.
    if (GbEmulator::IsUpdateSaveRam()) {
        GbEmulator::ClearUpdateSaveRam();
        m_backupRamSaveWait = 2;
        if (auto image = GbEmulator::GetSaveRamData()) m_backupRamData = std::move(*image);
    }
    if (m_backupRamSaveWait > 0 && --m_backupRamSaveWait == 0)
        SaveDataManager::Save(GbEmulator::GetBackupFileName(), m_backupRamData);
}

void Emulator::OnClick_Spd()
{
    // The caption is built from the speed read back from the host, so it shows what the host took.
    GbEmulator::SetPlaySpeed(GbEmulator::GetPlaySpeed() < 2 ? 2 : 1);
    char caption[16];
    const int length = std::snprintf(caption, sizeof caption, "x%d", GbEmulator::GetPlaySpeed());
    if (platform::ui::Text* text = m_spdText.Get()) text->text.assign(caption, static_cast<std::size_t>(length));
}

void Emulator::WritePendingBackupRam()
{
    if (m_backupRamSaveWait <= 0) return;
    // Zeroed so that a later call, such as OnDestroy after a pause, does not write the same image
    // again.
    m_backupRamSaveWait = 0;
    SaveDataManager::Save(GbEmulator::GetBackupFileName(), m_backupRamData);
}

// A paused phone application may be ended without another notice: the
// pending battery RAM image is written now.
void Emulator::OnApplicationPause(bool paused)
{
    if (paused) WritePendingBackupRam();
}

void Emulator::OnApplicationQuit()
{
    // The application can quit while the loads are still running, when there is no state to save.
    if (!GbEmulator::IsExist()) return;
    if (auto image = GbEmulator::GetQuickSaveData())
        SaveDataManager::Save(GbEmulator::GetQuickSaveFileName(), *image);
}

void Emulator::ReleaseAssets()
{
    for (platform::AssetHandle* handle : {&m_romAsset, &m_bgmDataAsset, &m_overlayAsset}) {
        // The handle is reset after its release, so a second call finds empty handles rather than
        // released ones.
        platform::AssetLoader::Release(*handle);
        *handle = {};
    }
}

void Emulator::OnDestroy()
{
    WritePendingBackupRam();
    ReleaseAssets();
    // Cleared only while it still points here, so an instance that registered itself later keeps
    // its place.
    if (m_instance == this) m_instance = nullptr;
}
