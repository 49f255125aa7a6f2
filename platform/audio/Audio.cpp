/*
 * Turns WAVE bytes into clips of float samples and back, and mixes the clips being played into one
 * output buffer. An AudioSource starts a voice on the current engine's mixer and keeps the voice's
 * number, which it uses for later questions and changes. Voices sit in a map behind one mutex; a
 * voice that runs out is erased, so a number that is not found means the sound is over. Positions
 * count in frames of the clip and are moved on through Move, by Mix while a device pulls samples
 * and by Advance otherwise.
 */
#include "platform/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/Engine.h"
#include "platform/assets/AssetLoader.h"

namespace platform {

// ---- WAVE files -------------------------------------------------------------------

namespace {

// Little-endian, whatever the host's byte order: 44 AC 00 00 (hex) gives 44100. The top byte is
// widened to unsigned first, since shifting it by 24 as an int could reach the sign bit.
std::uint32_t U32(const std::uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24); }
std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<std::uint8_t>& out, std::uint16_t v)
{
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

}  // namespace

// Walks the chunks in file order and remembers the format and the data, so the two may come in
// either order and unknown chunks are skipped. Checks on the values wait until the walk is over. A
// failure sets `error` and returns null.
std::shared_ptr<AudioClip> AudioClip::DecodeWav(std::span<const std::uint8_t> bytes, std::string& error)
{
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = "not a RIFF WAVE file";
        return nullptr;
    }
    int format = 0, channels = 0, rate = 0, bits = 0;
    bool haveFormat = false;
    std::span<const std::uint8_t> data;
    bool haveData = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint8_t* chunk = bytes.data() + at;
        const std::uint32_t size = U32(chunk + 4);
        // The loop condition ensures that at + 8 is within the file, so the subtraction can't wrap
        // below zero.
        if (size > bytes.size() - at - 8) {
            error = "a chunk reaches past the end of the file";
            return nullptr;
        }
        const std::uint8_t* body = chunk + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16) {
                error = "the format chunk is too short";
                return nullptr;
            }
            format = U16(body);
            channels = U16(body + 2);
            rate = static_cast<int>(U32(body + 4));
            bits = U16(body + 14);
            if (format == 0xFFFE && size >= 40) format = U16(body + 24);  // the extensible form's sub-format
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = bytes.subspan(at + 8, size);
            haveData = true;
        }
        // Chunks start on even offsets, so an odd size is followed by one pad byte: a body of 5
        // bytes moves on by 8 + 5 + 1 = 14. The size field itself does not count the pad.
        at += 8 + size + (size & 1);
    }
    if (!haveFormat || !haveData) {
        error = "a WAVE file needs a format and a data chunk";
        return nullptr;
    }
    if (channels < 1 || channels > 2) {
        error = "only one or two channels are played (found " + std::to_string(channels) + ")";
        return nullptr;
    }
    // A rate above the range of int has turned negative by now and is refused here too.
    if (rate < 1000 || rate > 192000) {
        error = "the sample rate " + std::to_string(rate) + " is not played";
        return nullptr;
    }
    const bool pcm = format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    const bool floats = format == 3 && bits == 32;
    if (!pcm && !floats) {
        error = "only PCM of 8, 16, 24 or 32 bits and 32-bit floats are read";
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->sampleRate = rate;
    clip->channels = channels;
    const std::size_t width = static_cast<std::size_t>(bits / 8);
    // Rounds down to whole frames, so that channels stay paired: 10 bytes of 16-bit stereo hold 5
    // samples, of which 4 are kept. The width can't be zero after the checks on the bits above.
    const std::size_t count = data.size() / width / static_cast<std::size_t>(channels) * static_cast<std::size_t>(channels);
    clip->samples.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* p = data.data() + i * width;
        float v;
        if (floats) {
            const std::uint32_t u = U32(p);
            float f;
            std::memcpy(&f, &u, sizeof f);
            // A NaN would pass through the clamp below and then spoil every sum it is mixed into.
            v = std::isfinite(f) ? f : 0.0f;
        } else if (bits == 8) {
            // 8-bit samples are unsigned with silence at 128: 0 gives -1 and 255 gives about
            // 0.992. The wider PCM forms are signed.
            v = (static_cast<int>(p[0]) - 128) / 128.0f;
        } else if (bits == 16) {
            v = static_cast<std::int16_t>(U16(p)) / 32768.0f;
        } else if (bits == 24) {
            // The three bytes go into the top of the word so that the shift back down copies the
            // sign: 00 00 80 becomes -8388608, which is -1.0.
            const std::int32_t s = static_cast<std::int32_t>((p[0] << 8) | (p[1] << 16) | (static_cast<std::uint32_t>(p[2]) << 24)) >> 8;
            v = static_cast<float>(s) / 8388608.0f;
        } else {
            v = static_cast<float>(static_cast<std::int32_t>(U32(p)) / 2147483648.0);
        }
        clip->samples[i] = std::clamp(v, -1.0f, 1.0f);
    }
    return clip;
}

// Writes a header of 44 bytes and then the samples. Channels and rate are taken from the clip as
// they are.
std::vector<std::uint8_t> AudioClip::EncodeWav16(const AudioClip& clip)
{
    std::vector<std::uint8_t> out;
    const auto dataBytes = static_cast<std::uint32_t>(clip.samples.size() * 2);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for
    // the data chunk's header make 36. The data is an even number of bytes and needs no pad.
    Put32(out, 36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, static_cast<std::uint16_t>(clip.channels));
    Put32(out, static_cast<std::uint32_t>(clip.sampleRate));
    Put32(out, static_cast<std::uint32_t>(clip.sampleRate * clip.channels * 2));
    Put16(out, static_cast<std::uint16_t>(clip.channels * 2));
    Put16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    Put32(out, dataBytes);
    for (float s : clip.samples) {
        // The clamp keeps the product within 16 bits: 1 gives 32767 and -1 gives -32767.
        const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        Put16(out, static_cast<std::uint16_t>(v));
    }
    return out;
}

// ---- the mixer -----------------------------------------------------------------------

AudioMixer::VoiceId AudioMixer::Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop, double startTime)
{
    // Empty clips are refused because Move and the clamps on positions rely on at least one frame.
    if (!clip || clip->FrameCount() == 0) return 0;
    std::lock_guard<std::mutex> lock(m_mutex);
    Voice v;
    // Must come before the clip is moved from. A start of 1.5 s at 44100 is frame 66150; a start
    // past the end lands on the last frame.
    v.position = std::clamp(startTime * clip->sampleRate, 0.0, static_cast<double>(clip->FrameCount() - 1));
    v.clip = std::move(clip);
    v.volume = volume;
    v.loop = loop;
    // Numbers count up from 1, which leaves 0 free for "no voice".
    const VoiceId id = m_next++;
    m_voices.emplace(id, std::move(v));
    return id;
}

void AudioMixer::Stop(VoiceId id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Waits for a buffer being mixed to finish; a number that has already ended is ignored.
    m_voices.erase(id);
}

void AudioMixer::SetVolume(VoiceId id, float volume)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (auto it = m_voices.find(id); it != m_voices.end()) it->second.volume = volume;
}

void AudioMixer::SetLoop(VoiceId id, bool loop)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (auto it = m_voices.find(id); it != m_voices.end()) it->second.loop = loop;
}

bool AudioMixer::IsPlaying(VoiceId id) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_voices.count(id) != 0;
}

double AudioMixer::Time(VoiceId id) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_voices.find(id);
    return it == m_voices.end() ? 0.0 : it->second.position / it->second.clip->sampleRate;
}

// Holds at the last frame even for a looping voice: 5 s in a clip of 2 s does not wrap round.
void AudioMixer::SetTime(VoiceId id, double seconds)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (auto it = m_voices.find(id); it != m_voices.end())
        it->second.position =
            std::clamp(seconds * it->second.clip->sampleRate, 0.0, static_cast<double>(it->second.clip->FrameCount() - 1));
}

int AudioMixer::PlayingCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_voices.size());
}

void AudioMixer::SetDeviceDriven(bool driven)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_deviceDriven = driven;
}

bool AudioMixer::IsDeviceDriven() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_deviceDriven;
}

// Takes no lock itself; Advance and Mix call it with the mutex held, and the mutex is not
// recursive. The caller erases the voice on false.
bool AudioMixer::Move(Voice& v, double frames)
{
    const double length = v.clip->FrameCount();
    v.position += frames;
    if (v.position < length) return true;
    if (!v.loop) return false;
    // The remainder also covers steps longer than the clip: in a clip of 100 frames, 98 + 205 =
    // 303 goes on at 3.
    v.position = std::fmod(v.position, length);
    return true;
}

void AudioMixer::Advance(double seconds)
{
    if (seconds <= 0) return;
    std::lock_guard<std::mutex> lock(m_mutex);
    // Checked under the lock, so a voice is not moved by both the frame time and the device.
    if (m_deviceDriven) return;
    for (auto it = m_voices.begin(); it != m_voices.end();)
        it = Move(it->second, seconds * it->second.clip->sampleRate) ? std::next(it) : m_voices.erase(it);
}

void AudioMixer::Mix(float* out, int frames, int outChannels, int rate)
{
    std::fill(out, out + static_cast<std::size_t>(frames) * static_cast<std::size_t>(outChannels), 0.0f);
    if (frames <= 0 || outChannels <= 0 || rate <= 0) return;
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto it = m_voices.begin(); it != m_voices.end();) {
        Voice& v = it->second;
        const AudioClip& c = *v.clip;
        const int n = c.FrameCount();
        // Clip frames per output frame: 44100 played at 48000 moves on by 0.91875 each time.
        const double step = static_cast<double>(c.sampleRate) / rate;
        bool alive = true;
        for (int f = 0; f < frames && alive; ++f) {
            // Linear between the two nearest frames (the one after the last
            // is the first again for a looping clip, silence otherwise).
            const int i = static_cast<int>(v.position);
            // How far the position lies between frames i and j: at 10.25 the result is three
            // quarters of frame 10 and one quarter of frame 11.
            const float t = static_cast<float>(v.position - i);
            const int j = i + 1 < n ? i + 1 : (v.loop ? 0 : -1);
            for (int ch = 0; ch < outChannels; ++ch) {
                // A mono clip feeds every output channel; outputs beyond the clip's channels
                // repeat its last one.
                const int src = c.channels == 1 ? 0 : std::min(ch, c.channels - 1);
                const float a = c.samples[static_cast<std::size_t>(i * c.channels + src)];
                const float b = j < 0 ? 0.0f : c.samples[static_cast<std::size_t>(j * c.channels + src)];
                out[f * outChannels + ch] += v.volume * (a + (b - a) * t);
            }
            alive = Move(v, step);
        }
        // A voice that ends within the buffer leaves the rest of it as the other voices made it.
        it = alive ? std::next(it) : m_voices.erase(it);
    }
    // Clipped after all voices are summed, so that loud voices can still cancel each other out.
    for (int k = 0; k < frames * outChannels; ++k) out[k] = std::clamp(out[k], -1.0f, 1.0f);
}

// ---- the player --------------------------------------------------------------------------

AudioSource::~AudioSource() { Stop(); }

// Looked up anew for each use. Callers compare the result with m_mixer before following that
// pointer, so a mixer whose engine is no longer current is left alone.
AudioMixer* AudioSource::Mixer() const
{
    Engine* engine = Engine::Current();
    return engine ? &engine->GetAudio() : nullptr;
}

void AudioSource::Play()
{
    // One source has at most one voice, so playing again starts over.
    Stop();
    AudioMixer* mixer = Mixer();
    if (!mixer || !clip) return;
    m_voice = mixer->Play(clip, m_volume, m_loop, m_startTime);
    m_mixer = m_voice ? mixer : nullptr;
    // A start time serves one Play. The early return above keeps it for a later try when there is
    // no engine or clip yet.
    m_startTime = 0;
}

void AudioSource::Stop()
{
    if (m_voice && m_mixer && m_mixer == Mixer()) m_mixer->Stop(m_voice);
    m_voice = 0;
    m_mixer = nullptr;
}

bool AudioSource::IsPlaying() const { return m_voice && m_mixer && m_mixer == Mixer() && m_mixer->IsPlaying(m_voice); }

void AudioSource::SetVolume(float volume)
{
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    // The device may end the voice between the question and the change; the mixer then ignores the
    // number.
    if (IsPlaying()) m_mixer->SetVolume(m_voice, m_volume);
}

void AudioSource::SetLoop(bool loop)
{
    m_loop = loop;
    if (IsPlaying()) m_mixer->SetLoop(m_voice, loop);
}

float AudioSource::GetTime() const { return IsPlaying() ? static_cast<float>(m_mixer->Time(m_voice)) : m_startTime; }

void AudioSource::SetTime(float seconds)
{
    if (IsPlaying())
        m_mixer->SetTime(m_voice, seconds);
    else
        m_startTime = std::max(0.0f, seconds);
}

void AudioSource::OnEnable()
{
    if (playOnAwake) Play();
}

void AudioSource::Serialize(Archive& archive)
{
    archive.Field("clip", clip);
    archive.Field("volume", m_volume);
    archive.Field("loop", m_loop);
    archive.Field("playOnAwake", playOnAwake);
    // Layouts can hold any number, while SetVolume already keeps the range for values set in code.
    if (archive.IsReading()) m_volume = std::clamp(m_volume, 0.0f, 1.0f);
}

void RegisterAudioKinds()
{
    ComponentRegistry::Register<AudioSource>("AudioSource");
    AssetKinds::SetLoader(typeid(AudioClip), [](const std::string& address, std::string& error) {
        return AssetLoader::LoadNow(address, typeid(AudioClip), error);
    });
}

}  // namespace platform
