/*
 * Runs one game core as an engine component: it feeds the core pad bits, uploads its picture to
 * textures and plays its sound requests as copies of template objects. Create makes the single
 * instance, and the static functions that need it reach it through s_instance, doing nothing or
 * returning a fallback while there is none. Each LateUpdate runs Step, which follows the volume
 * setting, runs the core unless paused and then calls Display. Callbacks from the core start
 * sounds or record a game clear. s_romName must be set before Create, because it selects the game
 * kind and goes to the core and the overlay parser.
 */
#include "host/GbEmulator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "core/MsgOverlapTable.h"
#include "host/Achievements.h"
#include "host/AudioClipDatas.h"
#include "host/BatteryRam.h"
#include "platform/Engine.h"
#include "platform/Layout.h"
#include "platform/audio/Audio.h"
#include "platform/ui/Graphic.h"
#include "save/SaveDataManager.h"

using platform::AudioSource;
using platform::GameObject;
using platform::ui::RawImage;
using SystemSave::ButtonId;
using Key = GameInputManager::Key;

namespace {

// Without a settings record the factor is 1, so a sound plays at its template's own volume.
float VolumeBGM()
{
    const SystemSaveData* save = SaveDataManager::SystemSaveData();
    return save ? save->VolumeBGM : 1.0f;
}

float VolumeSE()
{
    const SystemSaveData* save = SaveDataManager::SystemSaveData();
    return save ? save->VolumeSE : 1.0f;
}

// The pad bit of a logical game key; 0 for every other key.
int PadBitOf(Key key)
{
    switch (key) {
    case Key::GameUp: return GbEmulator::PadBit_Up;
    case Key::GameDown: return GbEmulator::PadBit_Down;
    case Key::GameLeft: return GbEmulator::PadBit_Left;
    case Key::GameRight: return GbEmulator::PadBit_Right;
    case Key::GameA: return GbEmulator::PadBit_A;
    case Key::GameB: return GbEmulator::PadBit_B;
    case Key::GameStart: return GbEmulator::PadBit_Start;
    case Key::GameSelect: return GbEmulator::PadBit_Select;
    default: return 0;
    }
}

// The cleared flag of a cartridge in the settings record, or none for a name
// that is none of the six.
SystemSave::GameClear* ClearFlagOf(SystemSaveData& save, const std::string& romName)
{
    if (romName == "Qrn1") return &save.Qrn1GameClear;
    if (romName == "Qrn2") return &save.Qrn2GameClear;
    if (romName == "Qrn3") return &save.Qrn3GameClear;
    if (romName == "Wtb1") return &save.Wtb1GameClear;
    if (romName == "Wtb2") return &save.Wtb2GameClear;
    if (romName == "Wtb3") return &save.Wtb3GameClear;
    return nullptr;
}

// Must accept the same six names as ClearFlagOf, because GameClearCallback uses that function's
// pointer on the strength of this test.
bool IsKnownRomName(const std::string& romName)
{
    return romName == "Qrn1" || romName == "Qrn2" || romName == "Qrn3" || romName == "Wtb1" || romName == "Wtb2" ||
           romName == "Wtb3";
}

// A play position read back from a suspend image, as a place in `clip`:
// anything not finite, negative or at or past its end starts it over.
float SafePosition(float seconds, const AudioSource& player)
{
    // Without a clip the length is 0 and no position passes. In a clip of 10 seconds 9.5 is kept,
    // while 10, -1 and NaN become 0.
    const float length = player.clip ? player.clip->Length() : 0.0f;
    return std::isfinite(seconds) && seconds >= 0.0f && seconds < length ? seconds : 0.0f;
}

AudioSource* PlayerOf(const platform::Ref<GameObject>& object)
{
    GameObject* o = object.Get();
    return o ? o->GetComponent<AudioSource>() : nullptr;
}

// The reference is emptied at once, so PlayerOf finds nothing although the object still exists
// until the frame ends.
void DestroySoundObject(platform::Ref<GameObject>& object)
{
    if (GameObject* o = object.Get()) {
        o->SetActive(false);  // stops it now; the object goes at the end of the frame
        o->GetEngine().Destroy(o);
    }
    object.Reset();
}

// Rounds to the nearest step and clamps before the cast, since converting an out-of-range float to
// an integer type is undefined. 0.5 gives 128, 1 gives 255.5 and so 255, and -1 gives 0.
std::uint8_t ToByte(float v)
{
    const float scaled = v * 255.0f + 0.5f;
    return static_cast<std::uint8_t>(scaled <= 0.0f ? 0.0f : scaled >= 255.0f ? 255.0f : scaled);
}

}  // namespace

// ---- Creation and lifetime --------------------------------------------------

GbEmulator::GbEmulator()
    : btnKeyList{ButtonId::VPadUp, ButtonId::VPadDown, ButtonId::VPadRight, ButtonId::VPadLeft,
                 ButtonId::VPadA,  ButtonId::VPadB,    ButtonId::VPadStart, ButtonId::VPadSelect},
      btnBitList{PadBit_Up, PadBit_Down, PadBit_Right, PadBit_Left, PadBit_A, PadBit_B, PadBit_Start, PadBit_Select}
{
}

GbEmulator::~GbEmulator()
{
    // Shutdown may have cleared the pointer already and a newer host may have taken it, so only
    // its own entry is removed.
    if (s_instance == this) s_instance = nullptr;
}

void GbEmulator::Create(std::vector<std::uint8_t> romData, std::vector<RawImage*> rawImgs, RawImage* prevImg,
                        GameObject* parent, GameObject* bgmDataObj, std::optional<std::vector<std::uint8_t>> overlayData)
{
    // A running game is never replaced here; Release has to come first.
    if (s_instance) return;
    // Checked before any object is made, so a refused image leaves s_instance null.
    if (romData.size() < GBE::Gameboy::HEADER_SIZE) {
        std::fprintf(stderr, "error: the cartridge image \"%s\" is shorter than its header; no game runs\n",
                     s_romName.c_str());
        return;
    }
    GameObject* object = GameObject::Create("GbEmu", parent);
    GbEmulator* host = object->AddComponent<GbEmulator>();
    s_instance = host;
    if (bgmDataObj) host->m_audioClipDatas = bgmDataObj->GetComponent<AudioClipDatas>();
    // A missing or refused table costs only the overlays. It has to be parsed before Initialize,
    // because CreateEmu hands the table to the core.
    if (!overlayData) {
        std::fprintf(stderr, "error: no text overlay table for \"%s\"; it runs without overlays\n", s_romName.c_str());
    } else {
        GBE::MsgOverlapTableResult parsed = GBE::ParseMsgOverlapTable(*overlayData, s_romName);
        if (parsed.ok())
            host->m_msgOverlapTable = std::move(parsed.table);
        else
            std::fprintf(stderr, "error: the text overlay table of \"%s\" was refused (%s); it runs without overlays\n",
                         s_romName.c_str(), parsed.error.c_str());
    }
    host->Initialize(std::move(romData), std::move(rawImgs), prevImg);
}

// The pointer is kept in a local because Shutdown clears s_instance. Sound stops here at once,
// without waiting for the engine to destroy the object and call OnDestroy.
void GbEmulator::Release()
{
    GbEmulator* host = s_instance;
    if (!host) return;
    host->Shutdown();
    if (GameObject* object = host->GetGameObject(); object && !object->IsDestroyed())
        object->GetEngine().Destroy(object);
}

void GbEmulator::Initialize(std::vector<std::uint8_t> romData, std::vector<RawImage*> rawImgs, RawImage* prevImg)
{
    m_prevRawImg = prevImg;
    // Comes before the buffers because the core supplies their clear colour. If no core could be
    // made, white is used and the textures still exist.
    CreateEmu(std::move(romData));
    m_rawImgs.clear();
    for (RawImage* image : rawImgs) m_rawImgs.emplace_back(image);

    const GBE::Color clear = m_gameBoy ? m_gameBoy->GetClrColor() : GBE::Color{1, 1, 1, 1};
    m_colorBuffer.assign(static_cast<std::size_t>(m_frameBufferWidth * m_frameBufferHeight), clear);
    // Four bytes per pixel, the size UploadColorBuffer relies on.
    m_uploadPixels.resize(m_colorBuffer.size() * 4);
    for (auto& texture : m_frameBuffer) {
        texture = std::make_shared<platform::Texture2D>(m_frameBufferWidth, m_frameBufferHeight,
                                                        platform::FilterMode::Point);
        UploadColorBuffer(*texture);
    }
    if (RawImage* prev = m_prevRawImg.Get()) prev->texture = m_frameBuffer[0];
    for (auto& image : m_rawImgs)
        if (RawImage* i = image.Get()) i->texture = m_frameBuffer[1];
    m_updateRawImgNo = 0;

    // Both editions of a title share one kind: "Qrn2" and "Wtb2" are both Zolt2. Any other name
    // leaves m_gameKind unchanged.
    if (s_romName == "Qrn1" || s_romName == "Wtb1")
        m_gameKind = eGameKind::Zolt1;
    else if (s_romName == "Qrn2" || s_romName == "Wtb2")
        m_gameKind = eGameKind::Zolt2;
    else if (s_romName == "Qrn3" || s_romName == "Wtb3")
        m_gameKind = eGameKind::Zolt3;
    m_backupFilePath = GetDefaultBackupFileName();
}

// Also used by RebuildAfterGameClear, so whatever the host attaches to a core belongs here;
// attached elsewhere, it would be lost with the old core. When creation fails the host stays, and
// Step only displays.
void GbEmulator::CreateEmu(std::vector<std::uint8_t> romData)
{
    m_gameBoy = GBE::Gameboy::Create(std::move(romData), s_romName);
    if (!m_gameBoy) return;
    // The callbacks hold a bare `this`, so the core must not outlive its host.
    m_gameBoy->SetGameClearCallback([this] { GameClearCallback(); });
    m_gameBoy->SetBgmPlayCallback([this](int no) { return BgmCallback(no); });
    m_gameBoy->SetBgmLoopOffCallback([this] { BgmLoopOffCallback(); });
    m_gameBoy->SetSePlayCallback([this](int no) { return SeCallback(no); });
    if (!m_msgOverlapTable.empty()) m_gameBoy->SetMsgOverlapTable(m_msgOverlapTable);
}

void GbEmulator::OnDestroy() { Shutdown(); }

// Can run twice, from Release and then from OnDestroy. Clearing s_instance at once lets a new
// Create succeed even while the old object is still waiting to go.
void GbEmulator::Shutdown()
{
    m_pause = true;
    m_systemPause = true;
    if (s_instance == this) s_instance = nullptr;
    if (m_shutDown) return;
    m_shutDown = true;
    DestroySoundObjects();
}

void GbEmulator::DestroySoundObjects()
{
    DestroySoundObject(m_bgmGameObj);
    DestroySoundObject(m_seGameObj);
}

// ---- Static operations --------------------------------------------------------

std::string GbEmulator::GetBgmDataFilePath()
{
    // Both editions use the same sound data: "Wtb1" also gives "Qrn1AudioData". Needs no instance,
    // so it can be asked before Create.
    if (s_romName == "Qrn1" || s_romName == "Wtb1") return "Qrn1AudioData";
    if (s_romName == "Qrn2" || s_romName == "Wtb2") return "Qrn2AudioData";
    if (s_romName == "Qrn3" || s_romName == "Wtb3") return "Qrn3AudioData";
    return "";
}

std::string GbEmulator::GetBackupFileName() { return s_instance ? s_instance->m_backupFilePath : GetDefaultBackupFileName(); }

// Has to follow Create: without an instance the name is dropped, and Initialize sets the default
// one.
void GbEmulator::SetBackupFileName(const std::string& filename)
{
    if (s_instance) s_instance->m_backupFilePath = filename;
}

// Keeps the speed within 0 to 2. A negative value becomes 1, not 0: -3 gives 1, 0 stays 0 and 5
// gives 2.
void GbEmulator::SetPlaySpeed(int spd)
{
    if (s_instance) s_instance->m_speed = spd < 0 ? 1 : spd > 2 ? 2 : spd;
}

int GbEmulator::GetPlaySpeed() { return s_instance ? s_instance->m_speed : 1; }

void GbEmulator::SetActiveScreenNo(int screenNo)
{
    if (!s_instance) return;
    // With two screens this is 1, so -1 selects 0 and 5 selects 1. With none it is -1, a range
    // std::clamp does not allow.
    const int last = static_cast<int>(s_instance->m_rawImgs.size()) - 1;
    // Without screen images the active one stays 0.
    s_instance->m_updateRawImgNo = last < 0 ? 0 : std::clamp(screenNo, 0, last);
}

int GbEmulator::GetActiveScreenNo() { return s_instance ? s_instance->m_updateRawImgNo : 0; }

void GbEmulator::SetPadData(int padData)
{
    if (s_instance) s_instance->m_padData = padData;
}

// Bits are added and removed one by one, so several touch buttons can be held together. They stay
// apart from m_padData, which SetPadData overwrites whole; Step joins the two.
void GbEmulator::KeyDownTouchPad(int padData)
{
    if (s_instance) s_instance->m_touchPadData |= padData;
}

void GbEmulator::KeyUpTouchPad(int padData)
{
    if (s_instance) s_instance->m_touchPadData &= ~padData;
}

void GbEmulator::SetSystemPause(bool flag)
{
    if (s_instance) s_instance->m_systemPause = flag;
}

void GbEmulator::SetPause(bool flag)
{
    if (s_instance) s_instance->m_pause = flag;
}

// Lets the core run for one frame while SetPause holds it. The count is set, not added to, so two
// calls before the next frame still give one step.
void GbEmulator::SetPauseStep()
{
    if (s_instance) s_instance->m_pauseStep = 1;
}

bool GbEmulator::GetPause() { return s_instance ? s_instance->m_pause : false; }

GbEmulator::eGameKind GbEmulator::GetGameKind() { return s_instance ? s_instance->m_gameKind : eGameKind::Unknown; }

// The span is not for keeping: RebuildAfterGameClear can replace the core between frames.
std::span<const std::uint8_t> GbEmulator::GetRam0()
{
    if (!s_instance || !s_instance->m_gameBoy) return {};
    return s_instance->m_gameBoy->GetRam0();
}

void GbEmulator::EnableBilinerFilter(bool flag)
{
    // Both buffers get the filter because Display alternates between them.
    if (!s_instance) return;
    for (auto& texture : s_instance->m_frameBuffer)
        if (texture) texture->filterMode = flag ? platform::FilterMode::Bilinear : platform::FilterMode::Point;
}

// ---- Battery RAM and suspend bytes -------------------------------------------

bool GbEmulator::IsUpdateSaveRam() { return s_instance && s_instance->m_gameBoy && s_instance->m_gameBoy->IsWriteSaveRam(); }

// GetSaveRamData reads the core as const and leaves the flag set, so whoever polls IsUpdateSaveRam
// has to clear it here.
void GbEmulator::ClearUpdateSaveRam()
{
    if (s_instance && s_instance->m_gameBoy) s_instance->m_gameBoy->ClearIsWriteSaveRam();
}

std::optional<std::vector<std::uint8_t>> GbEmulator::GetSaveRamData()
{
    if (!s_instance || !s_instance->m_gameBoy) return std::nullopt;
    const GBE::Gameboy& core = *s_instance->m_gameBoy;
    // Only the low byte of the parameter goes into the image: 0x1A5 would be stored as 0xA5.
    return BatteryRam::MakeImage(core.GetSaveRam(), static_cast<std::uint8_t>(core.GetExtParam() & 0xFF));
}

// ReadImage has to accept the data for this core's RAM size before SetSaveRam is called, so a
// refused image leaves the RAM as it was. Without a core the result is true although nothing was
// loaded.
bool GbEmulator::SetSaveRamData(std::span<const std::uint8_t> loadData)
{
    if (!s_instance || !s_instance->m_gameBoy) return true;
    GBE::Gameboy& core = *s_instance->m_gameBoy;
    const std::optional<std::vector<std::uint8_t>> plain = BatteryRam::ReadImage(loadData, core.GetSaveRam().size());
    return plain && core.SetSaveRam(*plain);
}

std::optional<std::vector<std::uint8_t>> GbEmulator::GetQuickSaveData()
{
    if (!s_instance || !s_instance->m_gameBoy) return std::nullopt;
    GbEmulator& host = *s_instance;
    GBE::Gameboy& core = *host.m_gameBoy;
    // The players belong to the host, so their numbers and positions are put into the core before
    // its image is taken. A sound that has ended is stored as 0, which SetQuickSaveData takes as
    // nothing to restore.
    if (AudioSource* bgm = PlayerOf(host.m_bgmGameObj); bgm && bgm->IsPlaying())
        core.SetQuickSaveBgmNo(host.m_plyBgmNo, bgm->GetTime());
    else
        core.SetQuickSaveBgmNo(0, 0);
    if (AudioSource* se = PlayerOf(host.m_seGameObj); se && se->IsPlaying())
        core.SetQuickSaveSeNo(host.m_plySeNo, se->GetTime());
    else
        core.SetQuickSaveSeNo(0, 0);
    return core.GetSaveBuff();
}

void GbEmulator::SetQuickSaveData(std::span<const std::uint8_t> data)
{
    if (!s_instance || !s_instance->m_gameBoy) return;
    GbEmulator& host = *s_instance;
    GBE::Gameboy& core = *host.m_gameBoy;
    // Must come first: the sound numbers read below are part of the restored image. Without a
    // sound bundle the game state is still restored.
    core.SetSaveBuff(data);
    // The numbers and positions come from a file: a number without a
    // template (negative ones included) restores nothing, and a position
    // that is no place in the clip starts it from the beginning.
    const AudioClipDatas* bundle = host.m_audioClipDatas.Get();
    if (!bundle) return;
    const int bgmNo = core.GetQuickSaveBgmNo();
    if (bgmNo != 0) {
        if (GameObject* bgmTemplate = bundle->GetBgmObjs(bgmNo)) {
            // Reached only once a template is found, so an unknown number leaves the present music
            // playing.
            DestroySoundObject(host.m_bgmGameObj);
            if (host.playBgm(bgmTemplate)) {
                if (AudioSource* player = PlayerOf(host.m_bgmGameObj))
                    player->SetTime(SafePosition(core.GetQuickSaveBgmOfs(), *player));
                host.m_plyBgmNo = bgmNo;
                // Without this, a request from the core for the same number would look like a
                // change to BgmCallback and restart the piece from the beginning.
                host.m_oldBgmNo = bgmNo;
            }
        }
    }
    const int seNo = core.GetQuickSaveSeNo();
    if (seNo != 0) {
        if (GameObject* seTemplate = bundle->GetSeObjs(seNo)) {
            DestroySoundObject(host.m_seGameObj);
            if (host.playSe(seTemplate)) {
                if (AudioSource* player = PlayerOf(host.m_seGameObj))
                    player->SetTime(SafePosition(core.GetQuickSaveSeOfs(), *player));
                host.m_plySeNo = seNo;
            }
        }
    }
}

// ---- Pad bits and the game clear ----------------------------------------------

int GbEmulator::TransKeyConfig(int padData) const
{
    // Turns touch button bits into game key bits by the saved map. With VPadA mapped to GameB,
    // PadBit_A comes out as PadBit_B. A button without an entry keeps its own bit, one mapped to a
    // key outside the game adds nothing, and two buttons on one key merge.
    const SystemSaveData* save = SaveDataManager::SystemSaveData();
    const SystemSave::KeyMapPtr map = save ? save->GetKeyVPad() : nullptr;
    int result = 0;
    // The two lists run in parallel: a row's button and its bit must stay at the same position in
    // both.
    for (std::size_t row = 0; row < btnKeyList.size(); ++row) {
        if ((padData & btnBitList[row]) == 0) continue;
        // Without a map the iterator is only a placeholder; the test of `map` below keeps it from
        // being used.
        const auto it = map ? map->find(btnKeyList[row]) : SystemSave::KeyMap::const_iterator{};
        if (map && it != map->end())
            result |= PadBitOf(it->second);
        else
            result |= btnBitList[row];
    }
    return result;
}

void GbEmulator::GameClearCallback()
{
    if (IsKnownRomName(s_romName)) {
        if (SystemSaveData* save = SaveDataManager::SystemSaveData()) {
            SystemSave::GameClear* flag = ClearFlagOf(*save, s_romName);
            // The settings are written only at the first clear of a cartridge; later clears skip
            // the save.
            if (*flag != SystemSave::GameClear::Clear) {
                *flag = SystemSave::GameClear::Clear;
                SaveDataManager::SaveSystem();
            }
        }
        // Set even without a settings record, since Step uses it to offer the restart.
        m_isGameClear = true;
    }
    Achievements::GameClearUpdate();
}

// ---- Music and effects ----------------------------------------------------------

float GbEmulator::calcBgmVol(float srcVol) { return VolumeBGM() * srcVol; }

// The setting scales the template's volume: 0.5 at a setting of 0.8 plays at 0.4.
float GbEmulator::calcSeVol(float srcVol) { return VolumeSE() * srcVol; }

// A repeated number leaves the music running; a new one stops the old piece even if nothing can
// replace it. m_oldBgmNo follows each request, so an unplayable number is not tried again on
// repeats, while m_plyBgmNo changes only when a piece has started.
int GbEmulator::BgmCallback(int bgmNo)
{
    if (bgmNo != m_oldBgmNo) {
        DestroySoundObject(m_bgmGameObj);
        if (const AudioClipDatas* bundle = m_audioClipDatas.Get())
            if (playBgm(bundle->GetBgmObjs(bgmNo))) m_plyBgmNo = bgmNo;
    }
    m_oldBgmNo = bgmNo;
    return bgmNo;
}

// Unlike music, the same number twice starts the effect again. One effect plays at a time, and 0
// leaves the current one alone.
int GbEmulator::SeCallback(int seNo)
{
    if (seNo == 0) return 0;
    DestroySoundObject(m_seGameObj);
    if (const AudioClipDatas* bundle = m_audioClipDatas.Get())
        if (playSe(bundle->GetSeObjs(seNo))) m_plySeNo = seNo;
    return seNo;
}

void GbEmulator::BgmLoopOffCallback()
{
    // The piece plays on to its end and then stops; until then a suspend image still records it.
    if (AudioSource* player = PlayerOf(m_bgmGameObj)) player->SetLoop(false);
}

namespace {

// A copy of a sound template under the host, its player at the volume
// `volumeOf` gives for the template's own, started. None when the template
// carries no player.
GameObject* StartCopy(GameObject* soundTemplate, GameObject* parent, float& srcVol, float (*volumeOf)(float))
{
    GameObject* copy = platform::Instantiate(soundTemplate, parent);
    if (!copy) return nullptr;
    AudioSource* player = copy->GetComponent<AudioSource>();
    // The copy is destroyed here because the caller gets null and could not release it.
    if (!player) {
        copy->GetEngine().Destroy(copy);
        return nullptr;
    }
    // Read before it is overwritten: later volume changes have to start from the template's value,
    // not from one already scaled.
    srcVol = player->GetVolume();
    player->SetVolume(volumeOf(srcVol));
    player->playOnAwake = true;
    copy->SetActive(true);  // the player starts as the object wakes
    return copy;
}

}  // namespace

// Callers destroy the old music object first. Overwriting m_bgmGameObj while it plays would lose
// the host's reference to it.
bool GbEmulator::playBgm(GameObject* bgmObj)
{
    if (!bgmObj) return false;
    float srcVol = 0;
    GameObject* copy = StartCopy(bgmObj, GetGameObject(), srcVol, &GbEmulator::calcBgmVol);
    if (!copy) return false;
    m_bgmGameObj = copy;
    m_bgmSrcVol = srcVol;
    m_bgmMasterVol = VolumeBGM();
    return true;
}

bool GbEmulator::playSe(GameObject* seObj)
{
    if (!seObj) return false;
    float srcVol = 0;
    GameObject* copy = StartCopy(seObj, GetGameObject(), srcVol, &GbEmulator::calcSeVol);
    if (!copy) return false;
    m_seGameObj = copy;
    m_seSrcVol = srcVol;
    return true;
}

// Brings a changed setting to music already playing, always from the stored template volume. With
// 0.5 a setting of 0.4 gives 0.2, and a return to 1 gives 0.5 again, even after 0. Effects keep
// the volume they started with.
void GbEmulator::VolumeResync()
{
    AudioSource* player = PlayerOf(m_bgmGameObj);
    if (!player) return;
    const float now = VolumeBGM();
    if (m_bgmMasterVol != now) {
        m_bgmMasterVol = now;
        player->SetVolume(m_bgmSrcVol * now);
    }
}

// ---- The per-frame step -------------------------------------------------------------

void GbEmulator::LateUpdate()
{
    // The object may still be updated between Shutdown and its destruction.
    if (m_shutDown) return;
    Step();
}

void GbEmulator::Step()
{
    VolumeResync();
    // A pending single step overrides m_pause. m_systemPause is tested last and overrides both,
    // though the pending step is still used up.
    bool stepCore = true;
    if (m_pauseStep >= 1)
        --m_pauseStep;
    else if (m_pause)
        stepCore = false;
    if (m_systemPause) stepCore = false;

    if (stepCore && m_gameBoy) {
        // Only touch bits go through the saved map; m_padData is taken as already translated.
        const int pad = m_padData | TransKeyConfig(m_touchPadData);
        // After a clear in these two kinds, 120 core steps pass in which presses are ignored. Then
        // a bit of 0xF0 that is newly set restarts the game: 0x10 after 0 counts, but 0x10 held
        // since the last step gives 0x10 & ~0x10 = 0 and does not.
        if ((m_gameKind == eGameKind::Zolt1 || m_gameKind == eGameKind::Zolt3) && m_isGameClear) {
            if (m_gameClearWait < 120)
                ++m_gameClearWait;
            else if ((pad & ~m_oldPadData & 0xF0) != 0)
                RebuildAfterGameClear();
        }
        // Updated only when the core runs, so the first step after a pause compares with the last
        // step played.
        m_oldPadData = pad;
        // The core takes the two halves separately: 0x21 is passed as 1 and 2.
        m_gameBoy->SetInputPad(static_cast<std::uint8_t>(pad & 15), static_cast<std::uint8_t>((pad >> 4) & 15));
        m_gameBoy->run(m_colorBuffer, m_speed);
    }
    // Runs during a pause too, uploading the unchanged picture again, so after a second paused
    // frame both textures hold it.
    Display();
}

void GbEmulator::RebuildAfterGameClear()
{
    // Cleared before the new core runs, so its next clear starts the full wait again.
    m_isGameClear = false;
    m_gameClearWait = 0;
    // The old core's RAM and image are taken out before it is replaced:
    // nothing of it is read once the new core stands in its place.
    const std::span<const std::uint8_t> oldRam = m_gameBoy->GetSaveRam();
    // A real copy is needed because the span refers to memory of the core about to be replaced.
    const std::vector<std::uint8_t> savedRam(oldRam.begin(), oldRam.end());
    // Takes the image out of the old core instead of copying it. If creation fails, m_gameBoy is
    // null and Step no longer runs a game.
    CreateEmu(m_gameBoy->TakeRomData());
    // The RAM carries over only when the sizes agree; otherwise the new core keeps its own.
    if (m_gameBoy && !savedRam.empty() && m_gameBoy->GetSaveRam().size() == savedRam.size())
        m_gameBoy->SetSaveRam(savedRam);
}

// Null for an index out of range and for an image that no longer exists, so Display can skip both.
RawImage* GbEmulator::ScreenImage(std::size_t index) const { return index < m_rawImgs.size() ? m_rawImgs[index].Get() : nullptr; }

// The active screen shows the previous picture while m_prevRawImg gets the newest. With a count of
// 0 the screen takes buffer 0, the count becomes 1 and the new picture goes into buffer 1, which
// the screen shows on the next call. Inactive screens lose their texture.
void GbEmulator::Display()
{
    for (std::size_t i = 0; i < m_rawImgs.size(); ++i)
        if (RawImage* image = ScreenImage(i))
            image->texture = static_cast<int>(i) == m_updateRawImgNo ? m_frameBuffer[static_cast<std::size_t>(m_frameBufferCnt)]
                                                                     : nullptr;
    // Flipped between the two uses, so the upload never writes to the texture just given to the
    // screen.
    m_frameBufferCnt = 1 - m_frameBufferCnt;
    const auto& newest = m_frameBuffer[static_cast<std::size_t>(m_frameBufferCnt)];
    UploadColorBuffer(*newest);
    if (RawImage* prev = m_prevRawImg.Get()) prev->texture = newest;
}

void GbEmulator::UploadColorBuffer(platform::Texture2D& texture)
{
    // The core writes the bottom line first, the order of the texture's rows.
    std::uint8_t* out = m_uploadPixels.data();
    // Writes four bytes per colour into a buffer sized once in Initialize, so m_colorBuffer must
    // keep the size it had there.
    for (const GBE::Color& c : m_colorBuffer) {
        *out++ = ToByte(c.r);
        *out++ = ToByte(c.g);
        *out++ = ToByte(c.b);
        *out++ = ToByte(c.a);
    }
    texture.SetPixelData(m_uploadPixels);
    texture.Apply();
}
