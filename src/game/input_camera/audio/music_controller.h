#pragma once

#include "engine/core.h"
#include "game/core/game_state.h"
#include "game/input_camera/audio/music_id.h"

class AudioClip;
class AudioSource;

/// A level's music in three layers, theme, combat and duel, cross-faded as the game camera's fight view changes. Each
/// layer resumes its track where it stopped.
class MusicController : public Component, public Singleton<MusicController> {
public:
    using MusicID = ::MusicID;

    /// The layer playing.
    enum class MusicState { NONE, THEME, COMBAT, DUEL };

    struct MusicData {
        static void Describe(Type<MusicData>& type);

        MusicID musicType = MusicID::NONE;
        std::string filename;  // under Music/
    };

    struct LevelMusics {
        static void Describe(Type<LevelMusics>& type);

        GameState::STATE level{};
        MusicID themeMusic = MusicID::NONE;
        MusicID combatMusic = MusicID::NONE;
        MusicID duelMusic = MusicID::NONE;
    };

    static constexpr float SMOOTH_FACTOR = 1.2f;         // no rule reads it
    static constexpr float FADE_OUT_SMOOTH_TIME = 1.7f;  // seconds
    static constexpr float FADE_IN_SMOOTH_TIME = 1.4f;

    static constexpr bool IsSet(MusicID id) { return id != MusicID::NONE && id != MusicID::CLEAR; }

    static void Describe(Type<MusicController>& type);

    // For the music triggers of a level.
    void SetThemeMusic(MusicID id);
    void SetCombatMusic(MusicID id);
    void SetDuelMusic(MusicID id);
    bool IsCombatMusicSet() const { return IsSet(combatMusicSet); }
    bool IsDuelMusicSet() const { return IsSet(duelMusicSet); }
    MusicState MusicStatePlaying() const { return musicStatePlaying; }

    Ref<AudioSource> themeAudioSource1;
    Ref<AudioSource> themeAudioSource2;
    std::vector<MusicData> musicData;
    std::vector<LevelMusics> levelMusics;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    /// The last row of that id wins; empty, after a warning, when there is none.
    Resource<AudioClip> LoadAudioClip(MusicID id) const;
    /// A fade under way is cut short: its incoming track carries on as the one that fades out.
    void CrossFadePlay(MusicID music, float initialPlaybackTime);
    void SwitchTo(MusicState layer);
    /// The combat or the duel layer: `CLEAR` empties it, and leaves it for the theme when it plays.
    void SetFightMusic(MusicID& layerMusic, float& layerPlaybackTime, MusicState layer, MusicID id);
    void UpdateFade();

    Ref<AudioSource> currentAudioSource;
    Ref<AudioSource> nextAudioSource;
    MusicID themeMusicSet = MusicID::NONE;
    MusicID combatMusicSet = MusicID::NONE;
    MusicID duelMusicSet = MusicID::NONE;
    MusicState musicStatePlaying = MusicState::THEME;
    bool inFadeProcess = false;
    float currentVolume = 1;
    float nextVolume = 0;
    float currentVolumeSmoothDampVel = 0;
    float nextVolumeSmoothDampVel = 0;
    float themePlaybackTime = 0;  // seconds, where each layer stopped
    float combatPlaybackTime = 0;
    float duelPlaybackTime = 0;
    OrderedMap<GameState::STATE, LevelMusics> dicionaryLevelMusics;
};
