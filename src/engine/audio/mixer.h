#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"

/// How one sound is to be heard.
struct VoiceSettings {
    float gain = 1;
    float pan = 0;  // -1 is left, 1 right
    float pitch = 1;
    bool loop = false;
    bool paused = false;
};

/// The sound device and its voices. It only makes heard what the AudioSystem decides, and reports nothing back.
/// There is at most one at a time.
class Mixer {
public:
    static constexpr int NO_VOICE = -1;
    static constexpr int LOOPBACK_RATE = 48000;  // frames per second

    /// Null when the machine has no sound device.
    static std::unique_ptr<Mixer> OpenSpeakers();
    /// A device that plays only into Render.
    static std::unique_ptr<Mixer> OpenLoopback();
    ~Mixer();

    /// Takes a voice and starts the clip `time` seconds in. NO_VOICE when all are busy.
    int Start(const Resource<AudioClip>& clip, double time, const VoiceSettings& settings);
    /// Must be called every frame, since it also feeds a streamed clip.
    void Update(int voice, const VoiceSettings& settings);
    /// Silences the voice and gives it back.
    void Cut(int voice);
    /// Gives the voice back but lets its clip end, since the device runs a little behind the game.
    void Release(int voice);

    /// Mixes the next samples of a loopback device, left and right in turn.
    void Render(std::span<float> samples);

private:
    struct Device;
    class Voice;
    class Buffers;

    explicit Mixer(std::unique_ptr<Device> device);
    static std::unique_ptr<Mixer> Open(std::unique_ptr<Device> device);

    std::unique_ptr<Device> device;
    std::unique_ptr<Buffers> buffers;
    std::vector<Voice> voices;
};
