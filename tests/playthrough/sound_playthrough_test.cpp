#include "engine/audio/audio_system.h"
#include "playthrough/arena_fight.h"

namespace {

/// Hears the game as a player would: a loopback device in place of the speakers, mixed at the end of every frame,
/// after the frame's sounds have reached it. It keeps the loudest sample and the loudness of each second.
class Ear : public System {
public:
    struct Second {
        float peak = 0;
        float loudness = 0;  // dB of full scale
    };

    explicit Ear(Mixer& mixer) : mixer(mixer) {}

    void EndFrame() override {
        std::array<float, SAMPLES_PER_FRAME> samples{};
        mixer.Render(samples);
        for (const float sample : samples) {
            now.peak = std::max(now.peak, std::abs(sample));
            power += static_cast<double>(sample) * sample;
        }
        if (++frames < FRAMES_PER_SECOND) return;
        now.loudness = 10 * static_cast<float>(std::log10(power / (FRAMES_PER_SECOND * SAMPLES_PER_FRAME) + 1e-12));
        seconds.push_back(std::exchange(now, {}));
        power = 0;
        frames = 0;
    }

    std::vector<Second> seconds;

private:
    static constexpr int FRAMES_PER_SECOND = 60;
    static constexpr std::size_t SAMPLES_PER_FRAME = 2 * Mixer::LOOPBACK_RATE / FRAMES_PER_SECOND;

    Mixer& mixer;
    Second now;
    double power = 0;
    int frames = 0;
};

/// Each second of a scene's music, and of a fight over it, through the ears of a player.
class SoundPlaythrough : public ArenaFight {
protected:
    /// Music, quiet as it is, never drops out of hearing.
    static constexpr float FLOOR = -42;  // dB of full scale

    /// From now on the game is heard.
    void PutOnTheHeadphones() {
        std::unique_ptr<Mixer> loopback = Mixer::OpenLoopback();
        ASSERT_TRUE(loopback);
        ear = &world->Add<Ear>(*loopback);
        Service<AudioSystem>().Connect(std::move(loopback));
    }

    /// Every second heard from `first` on is over the floor and under full scale.
    void ExpectHeardWell(std::string_view scene, std::size_t first) const {
        ASSERT_GT(ear->seconds.size(), first) << scene;
        float peak = 0;
        float quietest = 0;
        for (std::size_t second = first; second < ear->seconds.size(); ++second) {
            const Ear::Second& heard = ear->seconds[second];
            EXPECT_LE(heard.peak, 1.0f) << scene << " clips in second " << second;
            EXPECT_GT(heard.loudness, FLOOR) << scene << " is all but silent in second " << second;
            peak = std::max(peak, heard.peak);
            quietest = std::min(quietest, heard.loudness);
        }
        fmt::print("{}: peak {:.1f} dB, the quietest second {:.1f} dB, over {} s\n", scene, 20 * std::log10(peak),
                   quietest, ear->seconds.size() - first);
    }

    Ear* ear = nullptr;
};

TEST_F(SoundPlaythrough, TheCastlesMusicIsHeardEverySecondAndNeverClips) {
    EnterTheCastle();
    PutOnTheHeadphones();
    // He walks about the yard, away from the gate, his steps over the music.
    for (const Vec3 way : {Vec3(0, 0, 6), Vec3(5, 0, 0), Vec3(-5, 0, 0)}) {
        if (const std::optional<Vec3> to = TapsTowards(HeroAt() + way)) input->Tap(PlaceOf(*to));
        Wait(6s);
    }
    ExpectHeardWell("the castle", 1);
}

TEST_F(SoundPlaythrough, TheArenasFirstWaveWithItsMusicBlowsParriesAndShoutsNeverClips) {
    Launch("--scene Menu --seed 7");
    WaitForText("New Game");
    PutOnTheHeadphones();
    IntoTheArena();
    const std::size_t fightBegins = ear->seconds.size();
    FightTheWave();
    ASSERT_FALSE(Sheet().IsDead()) << "the first wave cut him down";
    Wait(3s);
    ExpectHeardWell("the arena's first wave", fightBegins);
}

}  // namespace
