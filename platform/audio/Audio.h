#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "platform/Serialization.h"
#include "platform/Texture.h"

// Audio: clips (decoded sound), the mixer that plays them, and the player
// component layouts carry. The engine owns one mixer. In the window the
// audio device pulls mixed samples from it on its own thread, and playing
// clips advance as the device plays them; without a device (headless, or no
// sound hardware) the engine advances them by the frame time instead, so a
// clip "plays" for as long as it lasts either way.
namespace platform {

// A decoded sound: interleaved samples between -1 and 1.
class AudioClip : public Asset {
public:
    int sampleRate = 44100;
    int channels = 1;
    std::vector<float> samples;

    int FrameCount() const { return channels > 0 ? static_cast<int>(samples.size()) / channels : 0; }
    float Length() const { return sampleRate > 0 ? static_cast<float>(FrameCount()) / static_cast<float>(sampleRate) : 0; }

    // Reads a RIFF WAVE file: PCM of 8, 16, 24 or 32 bits, or 32-bit floats,
    // one or two channels. None and `error` set for anything else.
    static std::shared_ptr<AudioClip> DecodeWav(std::span<const std::uint8_t> bytes, std::string& error);
    // The WAVE file of 16-bit samples of a clip (the tone generator writes so).
    static std::vector<std::uint8_t> EncodeWav16(const AudioClip& clip);
};

// Mixes the playing voices. Main-thread operations and the device's pull
// share a lock; the lock is held only for the time of one operation or one
// buffer.
class AudioMixer {
public:
    using VoiceId = int;

    // Starts `clip` at `startTime` seconds; 0 (no voice) without a clip.
    VoiceId Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop, double startTime);
    void Stop(VoiceId id);
    void SetVolume(VoiceId id, float volume);
    void SetLoop(VoiceId id, bool loop);
    // False for a voice that ended or was stopped.
    bool IsPlaying(VoiceId id) const;
    // Seconds into the clip; 0 for a voice that is not playing.
    double Time(VoiceId id) const;
    void SetTime(VoiceId id, double seconds);
    int PlayingCount() const;

    // While a device pulls the samples, the frame time moves nothing.
    void SetDeviceDriven(bool driven);
    bool IsDeviceDriven() const;
    // Moves every voice on by `seconds` (the engine calls it each frame
    // while no device pulls).
    void Advance(double seconds);
    // Adds the voices into `out` (frames x channels floats, overwritten) at
    // `rate` samples a second and moves them on; from the device's thread.
    void Mix(float* out, int frames, int outChannels, int rate);

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        double position = 0;  // in frames of the clip
        float volume = 1;
        bool loop = false;
    };
    // Moves a voice on by `frames` of its clip; false once it has ended.
    static bool Move(Voice& v, double frames);

    mutable std::mutex m_mutex;
    std::map<VoiceId, Voice> m_voices;
    VoiceId m_next = 1;
    bool m_deviceDriven = false;
};

// Plays one clip on the engine's mixer: volume (0..1), loop, play and stop,
// whether it is playing and its play position. Deactivating or destroying
// its object stops it. Fields in layouts: "clip" (an address), "volume",
// "loop", "playOnAwake" (play whenever the object becomes active).
class AudioSource : public SerializedComponent {
public:
    std::shared_ptr<AudioClip> clip;
    bool playOnAwake = false;

    ~AudioSource() override;

    void Play();
    void Stop();
    bool IsPlaying() const;
    float GetVolume() const { return m_volume; }
    void SetVolume(float volume);
    bool GetLoop() const { return m_loop; }
    void SetLoop(bool loop);
    // Seconds into the clip: of the playing voice, else where the next Play
    // starts.
    float GetTime() const;
    void SetTime(float seconds);

    void Serialize(Archive& archive) override;

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    AudioMixer* Mixer() const;

    float m_volume = 1;
    bool m_loop = false;
    float m_startTime = 0;
    AudioMixer::VoiceId m_voice = 0;
    AudioMixer* m_mixer = nullptr;  // the mixer m_voice plays on
};

// The audio kinds for layouts and the loader.
void RegisterAudioKinds();

}  // namespace platform
