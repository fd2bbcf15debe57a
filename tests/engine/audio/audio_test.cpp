/*
 * Tests sound by listening to it: a loopback mixer stands in for the device, and the fixture
 * renders from it in step with the world's frames. What is heard is judged by its level and by its
 * likeness to another recording, so the tests need no exact samples. Clock tests also run without
 * a mixer, where the play position must advance all the same. Most checks wait a moment first, as
 * the output fades rather than stops at once.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/data/content_check.h"
#include "support/world_test.h"

namespace {

// Levels are root mean squares. One between these two bounds meets neither a check for silence nor
// one for sound.
constexpr float SILENT = 1e-5f;
constexpr float AUDIBLE = 2e-3f;
constexpr auto SHORT_CLIP = "Sounds/water_loop";  // decoded whole
constexpr auto LONG_CLIP = "Music/boss";          // streamed

/// Samples of the left and the right ear in turn.
struct Recording : std::vector<float> {
    // Ear 0 is the left, 1 the right. One ear has half the samples, so its mean square is the sum
    // times 2 over the size; the recording must not be empty.
    float Level(std::size_t ear) const {
        double sum = 0;
        for (std::size_t i = ear; i < size(); i += 2) sum += at(i) * at(i);
        return static_cast<float>(std::sqrt(2 * sum / static_cast<double>(size())));
    }
    float Level() const { return (Level(0) + Level(1)) / 2; }

    /// 1 when both end in the same waveform. The device's resampler drifts, so they may be a millisecond apart.
    float LikenessTo(const Recording& other) const {
        // Counted in samples of both ears: 96 is 48 per ear, and a lag of 96 means no shift at
        // all.
        constexpr std::size_t SLACK = 96;
        constexpr std::size_t COMPARED = 4000;
        double best = 0;
        for (std::size_t lag = 0; lag <= 2 * SLACK; lag += 2) {
            double product = 0, ownPower = 0, otherPower = 0;
            // Compares 2000 samples of one ear near the end. Both recordings should be equally
            // long, and hold at least 4192 samples, or the unsigned start wraps round.
            for (std::size_t i = size() - 2 * SLACK - COMPARED; i < size() - 2 * SLACK; i += 2) {
                product += at(i + SLACK) * other.at(i + lag);
                ownPower += at(i + SLACK) * at(i + SLACK);
                otherPower += other.at(i + lag) * other.at(i + lag);
            }
            // Dividing by both powers makes volume irrelevant. Silence gives 0 / 0, and std::max
            // keeps its first argument when the second is not a number, so best has to come first.
            best = std::max(best, product / std::sqrt(ownPower * otherPower));
        }
        return static_cast<float>(best);
    }
};

class AudioTest : public WorldTest {
protected:
    void ConnectLoopback() {
        std::unique_ptr<Mixer> loopback = Mixer::OpenLoopback();
        ASSERT_TRUE(loopback);
        // The audio system takes ownership below, so the plain pointer is fetched before the move.
        mixer = loopback.get();
        Service<AudioSystem>().Connect(std::move(loopback));
    }

    static Ref<AudioSource> MakeSource(std::string_view clip) {
        const Ref<AudioSource> source = Make<AudioSource>();
        source->SetClip(Resource<AudioClip>::Load(clip));
        return source;
    }

    /// Runs the world and the device side by side.
    Recording Listen(float seconds) {
        // One sixtieth of a second for two ears, matching one frame of the world.
        constexpr std::size_t SAMPLES_PER_FRAME = 2 * Mixer::LOOPBACK_RATE / 60;
        Recording heard;
        for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) {
            world.RunFrames();
            heard.resize(heard.size() + SAMPLES_PER_FRAME);
            // The span is taken anew each frame because the resize may move the samples. Without a
            // mixer the recording stays all zeros.
            if (mixer) mixer->Render(std::span(heard).last(SAMPLES_PER_FRAME));
        }
        return heard;
    }

    /// Leaves the device a moment to fade.
    float LevelSoon() {
        Listen(0.05f);
        return Listen(0.1f).Level();
    }

    Mixer* mixer = nullptr;
};

// The parameter tells whether a mixer is connected.
class AudioClockTest : public AudioTest, public testing::WithParamInterface<bool> {};

TEST_P(AudioClockTest, PlaybackFollowsUnscaledTime) {
    if (GetParam()) ConnectLoopback();
    // With the time scale at 0, any progress must come from unscaled time.
    Time::SetScale(0);
    const Ref<AudioSource> source = MakeSource(SHORT_CLIP);
    EXPECT_FLOAT_EQ(source->Clip()->Length(), 4);

    source->pitch = 2;
    source->PlayDelayed(0.5f);
    Listen(0.4f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->PlayPosition(), 0);
    Listen(1.1f);
    // 1.5 s have passed, 0.5 of them as delay; the remaining second at pitch 2 gives 2. The next
    // 1.1 s would lead to 4.2, past the end at 4, so playback stops.
    EXPECT_NEAR(source->PlayPosition(), 2, 0.07f);
    Listen(1.1f);
    EXPECT_FALSE(source->IsPlaying());

    source->loop = true;
    source->SetPlayPosition(7.5f);
    source->Play();
    Listen(0.5f);
    // 7.5 wraps to 3.5 in a clip of 4 s; half a second at pitch 2 adds 1 and wraps again, to 0.5.
    EXPECT_NEAR(source->PlayPosition(), 0.5f, 0.04f);
    source->Play();
    // Play on a source that is already playing starts it over.
    EXPECT_EQ(source->PlayPosition(), 0);
    source->GetObject().SetActive(false);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutDevice, AudioClockTest, testing::Bool());

class AudioOutputTest : public AudioTest {
protected:
    void SetUp() override { ConnectLoopback(); }
};

TEST_F(AudioOutputTest, HearsTheClipFromItsPlayPositionAndAcrossItsLoop) {
    // Both clips are needed, as seeking and looping work differently for decoded and streamed
    // sound.
    for (const auto clip : {SHORT_CLIP, LONG_CLIP}) {
        SCOPED_TRACE(clip);
        const Ref<AudioSource> source = MakeSource(clip);
        source->Play();
        const Recording opening = Listen(2.5f);
        const Recording later = Listen(0.5f);

        source->SetPlayPosition(2.5f);
        // Seeking to 2.5 s must sound like the half second that was recorded from there on.
        EXPECT_GT(Listen(0.5f).LikenessTo(later), 0.9f);

        source->loop = true;
        source->SetPlayPosition(source->Clip()->Length() - 0.5f);
        // Plays up to the end, so that the next recording begins where the loop does.
        Listen(0.5f);
        EXPECT_GT(Listen(2.5f).LikenessTo(opening), 0.9f);

        source->loop = false;
        source->SetPlayPosition(source->Clip()->Length() - 0.2f);
        Listen(0.2f);
        EXPECT_LT(LevelSoon(), SILENT);
    }
}

TEST_F(AudioOutputTest, DelayPauseVolumeAndDestructionAreHeard) {
    for (const auto clip : {SHORT_CLIP, LONG_CLIP}) {
        SCOPED_TRACE(clip);
        const Ref<AudioSource> source = MakeSource(clip);
        source->PlayDelayed(0.3f);
        EXPECT_LT(Listen(0.3f).Level(), SILENT);
        EXPECT_GT(LevelSoon(), AUDIBLE);

        Audio::SetPaused(true);
        const float position = source->PlayPosition();
        EXPECT_LT(LevelSoon(), SILENT);
        EXPECT_EQ(source->PlayPosition(), position);
        Audio::SetPaused(false);
        EXPECT_GT(LevelSoon(), AUDIBLE);

        Service<AudioSystem>().SetSuspended(true);
        Recording withoutFrames{std::vector<float>(4800)};
        // No world frames run here, so the mixer must fall silent by itself. The second pass
        // overwrites the first, which leaves the fade out of the measurement.
        for (int i = 0; i < 2; ++i) mixer->Render(withoutFrames);
        EXPECT_LT(withoutFrames.Level(), SILENT);
        Service<AudioSystem>().SetSuspended(false);
        EXPECT_GT(LevelSoon(), AUDIBLE);

        source->Play();
        const float full = LevelSoon();
        source->volume = 0.5f;
        Audio::SetVolume(0.5f);
        // Starts over so that the same passage is measured as for full. Half the source's volume
        // times half the overall volume gives a quarter.
        source->Play();
        EXPECT_NEAR(LevelSoon() / full, 0.25f, 0.01f);
        // The overall volume is shared, so it must be back at 1 before the next clip.
        Audio::SetVolume(1);

        Destroy(source->GetObject());
        EXPECT_LT(LevelSoon(), SILENT);
    }
}

TEST_F(AudioOutputTest, ASoundComesFromItsSideAndFadesWithDistance) {
    const Ref<AudioListener> ears = Make<AudioListener>();
    const Ref<AudioSource> source = MakeSource(SHORT_CLIP);
    source->spatialBlend = 1;
    const auto hearFrom = [&](Vec3 position) {
        source->Stop();
        // Lets the last sound fade out, so that none of it gets into the new recording.
        Listen(0.05f);
        source->GetTransform().SetPosition(position);
        source->Play();
        return Listen(0.2f);
    };

    const Recording onRight = hearFrom({5, 0, 0});
    EXPECT_GT(onRight.Level(1), 2 * onRight.Level(0));
    ears->GetTransform().SetRotation(Euler(0, 180, 0));
    const Recording onLeft = hearFrom({5, 0, 0});
    // The source has not moved; turning the listener round puts it on the other side.
    EXPECT_GT(onLeft.Level(0), 2 * onLeft.Level(1));

    const float near = hearFrom({0, 0, 5}).Level();
    EXPECT_NEAR(hearFrom({0, 0, 24}).Level() / near, 0.34f, 0.02f);
    EXPECT_LT(hearFrom({0, 0, 60}).Level(), SILENT);
    source->spatialBlend = 0;
    // Without the spatial share, distance no longer counts, and the level equals that heard from 5
    // away.
    EXPECT_NEAR(hearFrom({0, 0, 60}).Level() / near, 1, 0.02f);
}

TEST_F(AudioOutputTest, AOneShotOutlivesItsSourceAndTheScene) {
    const Ref<AudioSource> source = Make<AudioSource>();
    source->PlayOneShot(Resource<AudioClip>::Load("Sounds/shrine"));
    EXPECT_FALSE(source->IsPlaying());
    world.LoadObjects("");
    // The test holds no reference to the clip any more, so the sound itself must keep the data
    // alive while it plays.
    Service<Content>().ReleaseUnused();
    EXPECT_GT(LevelSoon(), AUDIBLE);
}

TEST_F(AudioOutputTest, VoicesComeBackAndLoopsOutOfEarshotTakeNone) {
    Make<AudioListener>();
    for (int i = 0; i < 60; ++i) {
        const Ref<AudioSource> distant = MakeSource(SHORT_CLIP);
        // Farther than the 60 at which the test above hears nothing.
        distant->GetTransform().SetPosition({100, 0, 0});
        distant->spatialBlend = 1;
        distant->loop = true;
        distant->Play();
        Audio::PlayOneShot(Resource<AudioClip>::Load("Sounds/button"));
    }
    Listen(0.3f);
    MakeSource(LONG_CLIP)->Play();
    EXPECT_GT(LevelSoon(), AUDIBLE);
}

TEST_F(AudioOutputTest, ASumOfLoudSoundsIsHeldUnderFullScaleAndStaysLoud) {
    // Blows that land together add up far beyond what the device can play.
    for (int i = 0; i < 12; ++i)
        Audio::PlayOneShot(Resource<AudioClip>::Load(i % 2 ? "Sounds/hit_heavy" : "Sounds/parry_1"));
    const Recording heard = Listen(0.3f);
    float peak = 0;
    for (const float sample : heard) peak = std::max(peak, std::abs(sample));
    // The limiter holds the mix at full scale, give or take a rounding.
    EXPECT_LE(peak, 1.0001f);
    // Keeps the limit from being met by simply turning everything down.
    EXPECT_GT(heard.Level(), 0.2f);
}

TEST_F(AudioOutputTest, MusicGoesOnAfterAStallLongerThanItsQueue) {
    MakeSource(LONG_CLIP)->Play();
    Listen(0.1f);
    // Three seconds for two ears, rendered in one go without a world frame to refill the stream.
    std::vector<float> stall(std::size_t{3} * 2 * Mixer::LOOPBACK_RATE);
    mixer->Render(stall);
    EXPECT_GT(LevelSoon(), AUDIBLE);
}

TEST_F(AudioTest, TheContentCheckFindsADamagedClip) {
    // The first 200 bytes leave a file that starts like a sound but cannot be read as one. No
    // object uses it, so the check has to find it among the files.
    world.AddFile("resources/Sounds/damaged.ogg", Resource<AudioClip>::Load(SHORT_CLIP)->Data().substr(0, 200));
    EXPECT_TRUE(Contains(CheckContent(), "resources/Sounds/damaged.ogg:1: not a readable Ogg Vorbis file"));
}

}  // namespace
