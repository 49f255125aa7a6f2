#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/Gameboy.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Texture.h"
#include "save/SystemSave.h"

namespace platform::ui {
class RawImage;
}

class AudioClipDatas;

// The emulator host: the one scene object ("GbEmu") that owns the running
// Game Boy core while a game is on screen. It feeds the pad bits to the core,
// steps it once per displayed frame after all other per-frame work (its
// LateUpdate comes last), shows the picture on the game screen's images
// through two alternating textures, plays the recorded music and effects the
// core asks for, and rebuilds the core after the ending of titles 1 and 3.
//
// Everything else reaches it through the static operations below. With no
// host they do nothing or answer a neutral value (speed 1, active screen 0,
// no data), so callers never ask whether a game runs first.
class GbEmulator : public platform::Component {
public:
    // The Game Boy pad bits (one byte).
    static constexpr int PadBit_Right = 1;
    static constexpr int PadBit_Left = 2;
    static constexpr int PadBit_Up = 4;
    static constexpr int PadBit_Down = 8;
    static constexpr int PadBit_A = 16;
    static constexpr int PadBit_B = 32;
    static constexpr int PadBit_Select = 64;
    static constexpr int PadBit_Start = 128;
    static constexpr int PadBit_UDRL = 15;
    static constexpr int PadBit_ALL = 255;

    static constexpr int m_frameBufferWidth = 160;
    static constexpr int m_frameBufferHeight = 144;

    // The title of the running cartridge, whichever edition.
    enum class eGameKind : int { Zolt1 = 0, Zolt2 = 1, Zolt3 = 2, Unknown = 3 };

    // ---- Creation and lifetime -------------------------------------------

    // Makes the host (when none exists) under `parent` (a root of the scene
    // when none): a core of `romData` for the cartridge named by
    // SetRomName, the picture shown on `rawImgs` (the active one, see
    // SetActiveScreenNo) and the newest upload on `prevImg`. `bgmDataObj` is
    // the loaded music bundle (an object carrying AudioClipDatas), or none:
    // then nothing plays. `overlayData` is the bytes of the cartridge's text
    // overlay table file ("Rom/<name>.overlay"), or none; the table is read
    // once and handed to every core the host builds. A missing or refused
    // table means no overlays (and one line on stderr). An image the core
    // cannot take (shorter than its header) makes no host (one line on
    // stderr).
    static void Create(std::vector<std::uint8_t> romData, std::vector<platform::ui::RawImage*> rawImgs,
                       platform::ui::RawImage* prevImg, platform::GameObject* parent, platform::GameObject* bgmDataObj,
                       std::optional<std::vector<std::uint8_t>> overlayData = std::nullopt);
    static bool IsExist() { return s_instance != nullptr; }
    // Destroys the host object (at the end of the frame); from now on the
    // statics answer as without a host.
    static void Release();

    // ---- Cartridge name and file names -----------------------------------

    // The cartridge image name of the game to run ("Qrn1" .. "Wtb3"); set
    // before Create. "Wtb1" until set.
    static void SetRomName(const std::string& name) { s_romName = name; }
    static const std::string& GetRomName() { return s_romName; }
    // "Rom/" + the name: the asset address of the cartridge image.
    static std::string GetRomFilePath() { return "Rom/" + s_romName; }
    // The music bundle's address: "Qrn1AudioData" for Qrn1 and Wtb1, ..2 and
    // ..3 likewise; "" for any other name.
    static std::string GetBgmDataFilePath();
    // The battery RAM file of the running cartridge (without a host: of the
    // name set), relative to the save folder: "Qrn1/Qrn1.sav".
    static std::string GetBackupFileName();
    static std::string GetDefaultBackupFileName() { return s_romName + "/" + s_romName + ".sav"; }
    static void SetBackupFileName(const std::string& filename);
    // The suspend file: "Qrn1/Qrn1.qsv".
    static std::string GetQuickSaveFileName() { return GetQuickSaveFileName(s_romName); }
    static std::string GetQuickSaveFileName(const std::string& romName) { return romName + "/" + romName + ".qsv"; }

    // ---- Pad, speed, screens, pause --------------------------------------

    // Core frames per displayed frame: a negative value becomes 1, one
    // above 2 becomes 2 (0 runs as 1).
    static void SetPlaySpeed(int spd);
    static int GetPlaySpeed();
    // Which of the screen images shows the picture, clamped to the images
    // there are (0 when there are none).
    static void SetActiveScreenNo(int screenNo);
    static int GetActiveScreenNo();
    // The pad bits of the keys (Right 1 .. Start 128), written each frame.
    static void SetPadData(int padData);
    // Bits held by the on-screen pad; they go through the virtual pad's key
    // map of the settings on their way to the core.
    static void KeyDownTouchPad(int padData);
    static void KeyUpTouchPad(int padData);
    // The game screen's pause: the core is not stepped while set.
    static void SetSystemPause(bool flag);
    // A hold, and a single step through it.
    static void SetPause(bool flag);
    static void SetPauseStep();
    static bool GetPause();
    static eGameKind GetGameKind();
    // The core's work RAM C000-CFFF (the array itself); empty without a host.
    static std::span<const std::uint8_t> GetRam0();
    // Both picture textures to bilinear (true) or point (false) filtering.
    static void EnableBilinerFilter(bool flag);
    static std::string CaptureMapImage() { return ""; }
    static std::string CaptureScreenImage() { return ""; }

    // ---- Battery RAM and suspend bytes -----------------------------------

    // The core wrote its cartridge RAM since the flag was last cleared.
    static bool IsUpdateSaveRam();
    static void ClearUpdateSaveRam();
    // A battery RAM file image of the cartridge RAM now; none without a host.
    static std::optional<std::vector<std::uint8_t>> GetSaveRamData();
    // Checks a battery RAM file image (length, marker, check value) and
    // copies it into the cartridge RAM: false (RAM untouched) when it fails
    // a check; true when copied, and without a host.
    static bool SetSaveRamData(std::span<const std::uint8_t> loadData);
    // The core's state image with the music and effect in play; none without
    // a host.
    static std::optional<std::vector<std::uint8_t>> GetQuickSaveData();
    // Restores a state image into the core and starts its music and effect
    // again where they were.
    static void SetQuickSaveData(std::span<const std::uint8_t> data);

    // ---- Instance --------------------------------------------------------

    GbEmulator();
    ~GbEmulator() override;

    // The host runs after every other component's late step.
    int ExecutionOrder() const override { return 1000000; }

    void Initialize(std::vector<std::uint8_t> romData, std::vector<platform::ui::RawImage*> rawImgs,
                    platform::ui::RawImage* prevImg);
    // A new core of the cartridge image for the name set, its callbacks bound
    // to this host and the overlay table handed over.
    void CreateEmu(std::vector<std::uint8_t> romData);
    // Touch bits to pad bits through the virtual pad's key map in force.
    int TransKeyConfig(int padData) const;
    void GameClearCallback();

    // The core's music and effect requests (each returns the number given)
    // and its loop-off event.
    int BgmCallback(int bgmNo);
    int SeCallback(int seNo);
    void BgmLoopOffCallback();
    // Makes the music or effect object from a template (it starts playing);
    // false without a template.
    bool playBgm(platform::GameObject* bgmObj);
    bool playSe(platform::GameObject* seObj);
    static float calcBgmVol(float srcVol);
    static float calcSeVol(float srcVol);

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    friend struct GbEmulatorTestAccess;

    static inline GbEmulator* s_instance = nullptr;
    static inline std::string s_romName = "Wtb1";

    // The per-frame step.
    void Step();
    void VolumeResync();
    void RebuildAfterGameClear();
    void Display();
    void UploadColorBuffer(platform::Texture2D& texture);
    // The destruction step (by Release or with the object).
    void Shutdown();
    void DestroySoundObjects();
    platform::ui::RawImage* ScreenImage(std::size_t index) const;

    int m_padData = 0;
    int m_touchPadData = 0;
    bool m_pause = false;
    int m_pauseStep = 0;
    bool m_systemPause = false;
    bool m_isGameClear = false;
    platform::Ref<AudioClipDatas> m_audioClipDatas;
    std::unique_ptr<GBE::Gameboy> m_gameBoy;
    std::vector<platform::Ref<platform::ui::RawImage>> m_rawImgs;
    platform::Ref<platform::ui::RawImage> m_prevRawImg;
    int m_updateRawImgNo = 0;
    std::vector<GBE::Color> m_colorBuffer;
    std::array<std::shared_ptr<platform::Texture2D>, 2> m_frameBuffer;
    int m_frameBufferCnt = 0;
    int m_speed = 1;
    eGameKind m_gameKind = eGameKind::Unknown;
    std::string m_backupFilePath;
    std::array<SystemSave::ButtonId, 8> btnKeyList;
    std::array<int, 8> btnBitList;
    int m_gameClearWait = 0;
    int m_oldPadData = 0;

    // Music and effects.
    platform::Ref<platform::GameObject> m_bgmGameObj;
    platform::Ref<platform::GameObject> m_seGameObj;
    int m_oldBgmNo = 0;
    int m_plyBgmNo = 0;
    int m_plySeNo = 0;
    float m_bgmMasterVol = 0;
    float m_bgmSrcVol = 0;
    float m_seSrcVol = 0;

    // The cartridge's text overlay table, handed to every core built.
    GBE::Gameboy::MsgOverlapTable m_msgOverlapTable;
    // RGBA bytes of one picture, reused for every upload.
    std::vector<std::uint8_t> m_uploadPixels;
    bool m_shutDown = false;
};
