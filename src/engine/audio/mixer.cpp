#include "engine/audio/mixer.h"

#include <array>
#include <map>
#include <optional>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/vorbis_reader.h"
#include "engine/base/math.h"

namespace {

constexpr int VOICE_COUNT = 48;
/// Longer clips are decoded while they play.
constexpr float LONGEST_KEPT_CLIP = 5.0f;  // seconds
// Together about two seconds of stereo, which outlasts the loading of a scene.
constexpr int STREAM_BUFFER_COUNT = 8;
constexpr int STREAM_BUFFER_SAMPLES = 16384;

void Upload(ALuint buffer, const VorbisReader& reader, std::span<const std::int16_t> samples) {
    alBufferData(buffer, reader.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), reader.Rate());
}

}  // namespace

/// An open device with its context, if both could be had.
struct Mixer::Device {
    Device(ALCdevice* handle, const ALCint* attributes)
        : handle(handle), context(handle ? alcCreateContext(handle, attributes) : nullptr) {
        if (context) alcMakeContextCurrent(context);
    }
    ~Device() {
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (handle) alcCloseDevice(handle);
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    ALCdevice* handle;
    ALCcontext* context;
};

/// The short clips that have been played so far, decoded.
class Mixer::Buffers {
public:
    ~Buffers() {
        for (const auto& [file, buffer] : decoded) alDeleteBuffers(1, &buffer);
    }

    ALuint Of(const AudioClip& clip) {
        if (const auto found = decoded.find(clip.File()); found != decoded.end()) return found->second;
        VorbisReader reader(clip.Data());
        std::vector<std::int16_t> samples(static_cast<std::size_t>(reader.FrameCount()) * reader.Channels());
        samples.resize(reader.Read(samples));
        ALuint& buffer = decoded[clip.File()];
        alGenBuffers(1, &buffer);
        Upload(buffer, reader, samples);
        return buffer;
    }

private:
    std::map<std::string, ALuint> decoded;
};

/// Plays one clip at a time, from a whole buffer or as a stream.
class Mixer::Voice {
public:
    Voice() {
        alGenSources(1, &source);
        alGenBuffers(STREAM_BUFFER_COUNT, streamBuffers.data());
    }
    ~Voice() {
        alDeleteSources(1, &source);
        alDeleteBuffers(STREAM_BUFFER_COUNT, streamBuffers.data());
    }
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    bool IsFree() const { return !taken && Query(AL_SOURCE_STATE) != AL_PLAYING; }

    void Start(const Resource<AudioClip>& clip, double time, const VoiceSettings& settings, Buffers& buffers) {
        Cut();
        if (clip->Length() > LONGEST_KEPT_CLIP) {
            streamedClip = clip;
            stream.emplace(clip->Data());
            stream->Seek(static_cast<int>(time * stream->Rate()));
            for (const ALuint buffer : streamBuffers) idleBuffers[idleCount++] = buffer;
        } else {
            alSourcei(source, AL_BUFFER, static_cast<ALint>(buffers.Of(*clip)));
            alSourcef(source, AL_SEC_OFFSET, static_cast<float>(time));
        }
        taken = true;
        Update(settings);
    }

    void Update(const VoiceSettings& settings) {
        alSourcef(source, AL_GAIN, settings.gain);
        alSourcef(source, AL_PITCH, settings.pitch);
        alSource3f(source, AL_POSITION, settings.pan, 0, -std::sqrt(1 - Clamp01(settings.pan * settings.pan)));
        alSourcei(source, AL_LOOPING, settings.loop && !stream);
        if (stream) Feed(*stream, settings.loop);

        const ALint state = Query(AL_SOURCE_STATE);
        // A stream that was not fed in time has stopped by itself; so has a whole clip that is over.
        const bool waiting = state == AL_INITIAL || state == AL_PAUSED || (state == AL_STOPPED && stream);
        if (settings.paused && state == AL_PLAYING) alSourcePause(source);
        if (!settings.paused && waiting) alSourcePlay(source);
    }

    void Cut() {
        alSourceRewind(source);
        alSourcei(source, AL_BUFFER, 0);
        Release();
    }

    void Release() {
        alSourcei(source, AL_LOOPING, AL_FALSE);
        stream.reset();
        streamedClip = nullptr;
        idleCount = 0;
        taken = false;
    }

private:
    ALint Query(ALenum property) const {
        ALint value = 0;
        alGetSourcei(source, property, &value);
        return value;
    }

    void Feed(VorbisReader& reader, bool loop) {
        const ALint played = Query(AL_BUFFERS_PROCESSED);
        if (played > 0) alSourceUnqueueBuffers(source, played, &idleBuffers[idleCount]);
        idleCount += played;
        while (idleCount > 0) {
            std::array<std::int16_t, STREAM_BUFFER_SAMPLES> samples;
            std::size_t count = reader.Read(samples);
            if (count < samples.size() && loop) {
                reader.Seek(0);
                count += reader.Read(std::span(samples).subspan(count));
            }
            if (count == 0) return;
            const ALuint buffer = idleBuffers[--idleCount];
            Upload(buffer, reader, std::span(samples).first(count));
            alSourceQueueBuffers(source, 1, &buffer);
        }
    }

    ALuint source = 0;
    bool taken = false;
    Resource<AudioClip> streamedClip;  // holds the bytes that the stream reads
    std::optional<VorbisReader> stream;
    std::array<ALuint, STREAM_BUFFER_COUNT> streamBuffers{};
    std::array<ALuint, STREAM_BUFFER_COUNT> idleBuffers{};  // the first idleCount are not queued
    int idleCount = 0;
};

// Blows that land together can add up past full scale. Left to itself the device passes such a sum on when it plays
// floating-point samples, and the system clips it; the limiter turns the whole mix down for that moment instead.
// Headphone filtering would colour the music and the window sounds too.

std::unique_ptr<Mixer> Mixer::OpenSpeakers() {
    static constexpr int ATTRIBUTES[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0};
    return Open(std::make_unique<Device>(alcOpenDevice(nullptr), ATTRIBUTES));
}

std::unique_ptr<Mixer> Mixer::OpenLoopback() {
    static constexpr int ATTRIBUTES[] = {ALC_FORMAT_CHANNELS_SOFT,
                                         ALC_STEREO_SOFT,
                                         ALC_FORMAT_TYPE_SOFT,
                                         ALC_FLOAT_SOFT,
                                         ALC_FREQUENCY,
                                         LOOPBACK_RATE,
                                         ALC_OUTPUT_LIMITER_SOFT,
                                         ALC_TRUE,
                                         ALC_HRTF_SOFT,
                                         ALC_FALSE,
                                         0};
    return Open(std::make_unique<Device>(alcLoopbackOpenDeviceSOFT(nullptr), ATTRIBUTES));
}

std::unique_ptr<Mixer> Mixer::Open(std::unique_ptr<Device> device) {
    return std::unique_ptr<Mixer>(device->context ? new Mixer(std::move(device)) : nullptr);
}

Mixer::Mixer(std::unique_ptr<Device> device)
    : device(std::move(device)), buffers(std::make_unique<Buffers>()), voices(VOICE_COUNT) {
    // Distance is already part of each voice's gain.
    alDistanceModel(AL_NONE);
}

Mixer::~Mixer() = default;

int Mixer::Start(const Resource<AudioClip>& clip, double time, const VoiceSettings& settings) {
    const auto voice = std::ranges::find_if(voices, &Voice::IsFree);
    if (voice == voices.end()) return NO_VOICE;
    voice->Start(clip, time, settings, *buffers);
    return static_cast<int>(voice - voices.begin());
}

void Mixer::Update(int voice, const VoiceSettings& settings) {
    voices[voice].Update(settings);
}

void Mixer::Cut(int voice) {
    voices[voice].Cut();
}

void Mixer::Release(int voice) {
    voices[voice].Release();
}

void Mixer::Render(std::span<float> samples) {
    alcRenderSamplesSOFT(device->handle, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}
