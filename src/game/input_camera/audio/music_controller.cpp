/*
 * Plays a level's music over two audio sources that trade roles: the current one carries the track
 * being heard, and the next one takes the incoming track during a cross-fade. OnCreate indexes the
 * level rows, and OnStart picks the row for the game state and starts its theme. Each frame
 * advances the fade, then compares the camera's state with the playing layer and may switch. A
 * switch stores the current source's position for the layer it leaves and fades to the other layer
 * from its stored position. The Set methods replace a layer's track, and fade at once when that
 * layer is playing.
 */
#include "game/input_camera/audio/music_controller.h"

#include "engine/audio/audio_source.h"
#include "game/input_camera/camera/camera_controller.h"

namespace {

constexpr float SILENT_VOLUME = 0.01f;  // a fade ends once the old track is below this
constexpr float FULL_VOLUME = 0.99f;    // and the new one above this

}  // namespace

void MusicController::MusicData::Describe(Type<MusicData>& type) {
    type.Field("musicType", &MusicData::musicType);
    type.Field("filename", &MusicData::filename);
}

void MusicController::LevelMusics::Describe(Type<LevelMusics>& type) {
    type.Field("level", &LevelMusics::level);
    type.Field("themeMusic", &LevelMusics::themeMusic);
    type.Field("combatMusic", &LevelMusics::combatMusic);
    type.Field("duelMusic", &LevelMusics::duelMusic);
}

void MusicController::Describe(Type<MusicController>& type) {
    type.Field("themeAudioSource1", &MusicController::themeAudioSource1);
    type.Field("themeAudioSource2", &MusicController::themeAudioSource2);
    type.Field("musicData", &MusicController::musicData);
    type.Field("levelMusics", &MusicController::levelMusics);

    type.Operation("SetThemeMusic", &MusicController::SetThemeMusic);
    type.Operation("SetCombatMusic", &MusicController::SetCombatMusic);
    type.Operation("SetDuelMusic", &MusicController::SetDuelMusic);
}

void MusicController::OnCreate() {
    ClaimInstance();
    for (const LevelMusics& row : levelMusics) {
        // The first row of a level wins; later ones are skipped with a warning.
        if (dicionaryLevelMusics.Contains(row.level)) {
            Log::Warning("[MusicController] Multiple definitions of MusicLevel for {}", EnumName(row.level));
            continue;
        }
        dicionaryLevelMusics[row.level] = row;
    }
    musicStatePlaying = MusicState::THEME;
    themePlaybackTime = combatPlaybackTime = duelPlaybackTime = 0;
}

void MusicController::OnStart() {
    // A missing source does not stop the start: the uses below test each one, and CrossFadePlay
    // does nothing without both.
    if (!themeAudioSource1 || !themeAudioSource2) {
        Log::Error("[AdventureModeAudioController] CombatMusic or ThemeMusic audioSource is not assigned!");
    }
    currentAudioSource = themeAudioSource1;
    nextAudioSource = themeAudioSource2;

    Resource<AudioClip> clip;
    // The row is picked once, from the state at this moment; after that the tracks change through
    // the Set methods.
    const GameState::STATE state = Service<GameState>().currentState;
    if (const LevelMusics* row = dicionaryLevelMusics.Find(state)) {
        themeMusicSet = row->themeMusic;
        combatMusicSet = row->combatMusic;
        duelMusicSet = row->duelMusic;
        // A row without a theme is allowed: the clip stays empty, the source is not started, and
        // no warning is logged.
        if (IsSet(themeMusicSet)) clip = LoadAudioClip(themeMusicSet);
    } else {
        Log::Error("[MusicController] No Musics are set for GameState: {}! Using Default Music", EnumName(state));
        themeMusicSet = MusicID::AUDIO_AMBIENT_JOURNEY;
        combatMusicSet = MusicID::AUDIO_EVENT_BATTLE;
        duelMusicSet = MusicID::AUDIO_AMBIENT_BOSS;
        clip = LoadAudioClip(MusicID::AUDIO_AMBIENT_JOURNEY);
    }

    currentVolume = 1;
    if (currentAudioSource) {
        currentAudioSource->SetClip(clip);
        currentAudioSource->volume = 1;
        if (clip) currentAudioSource->Play();
    }
    nextVolume = 0;
    if (nextAudioSource) nextAudioSource->volume = 0;
    currentVolumeSmoothDampVel = nextVolumeSmoothDampVel = 0;
}

Resource<AudioClip> MusicController::LoadAudioClip(MusicID id) const {
    if (musicData.empty()) {
        Log::Warning("[AdventureModeAudioController] Could not load clip for {}", EnumName(id));
        return {};
    }
    Resource<AudioClip> clip;
    for (const MusicData& row : musicData) {
        if (row.musicType == id) clip = Resource<AudioClip>::Find("Music/" + row.filename);
    }
    if (!clip) {
        Log::Warning("[AdventureModeAudioController] Could not load music for {}! It's not set on musicData.",
                     EnumName(id));
    }
    return clip;
}

void MusicController::CrossFadePlay(MusicID music, float initialPlaybackTime) {
    if (!currentAudioSource || !nextAudioSource) return;
    if (inFadeProcess) {
        // The half-faded new track carries on as the one that fades out; the old one is cut.
        const float position = nextAudioSource->PlayPosition();
        currentAudioSource->SetClip(nextAudioSource->Clip());
        currentAudioSource->volume = nextAudioSource->volume;
        currentAudioSource->SetPlayPosition(position);
        currentAudioSource->Play();
        // The incoming track's velocity goes along with its volume, so the turn from fading in to
        // fading out is smooth.
        currentVolumeSmoothDampVel = nextVolumeSmoothDampVel;
    } else {
        currentVolumeSmoothDampVel = 0;
    }
    inFadeProcess = true;
    // The fade-out starts from the volume now heard: 1 after a finished fade, or 0.4 if the track
    // had only come that far when it was cut.
    currentVolume = currentAudioSource->volume;
    nextVolumeSmoothDampVel = 0;

    // Without a clip the fade still runs, so the old track dies away into silence.
    const Resource<AudioClip> clip = LoadAudioClip(music);
    nextAudioSource->SetClip(clip);
    nextVolume = 0;
    nextAudioSource->volume = 0;
    nextAudioSource->SetPlayPosition(initialPlaybackTime);
    if (clip) nextAudioSource->Play();
}

void MusicController::UpdateFade() {
    if (!inFadeProcess || !currentAudioSource || !nextAudioSource) return;
    const float delta = Time::Delta();
    currentVolume = SmoothDamp(currentVolume, 0, currentVolumeSmoothDampVel, FADE_OUT_SMOOTH_TIME, delta);
    nextVolume = SmoothDamp(nextVolume, 1, nextVolumeSmoothDampVel, FADE_IN_SMOOTH_TIME, delta);
    currentAudioSource->volume = currentVolume;
    nextAudioSource->volume = nextVolume;
    // SmoothDamp only closes in on its targets, so thresholds end the fade, and both must be
    // passed: at 0.005 and 0.98 it goes on, because the new track is not yet above 0.99.
    if (currentVolume >= SILENT_VOLUME || nextVolume <= FULL_VOLUME) return;
    currentAudioSource->Stop();
    std::swap(currentAudioSource, nextAudioSource);
    // The roles are swapped by now, so this lifts the new track over the last hundredth to full
    // volume and sets the stopped source to 0, ready for the next fade.
    currentAudioSource->volume = 1;
    nextAudioSource->volume = 0;
    inFadeProcess = false;
}

void MusicController::SwitchTo(MusicState layer) {
    const float leavingAt = currentAudioSource ? currentAudioSource->PlayPosition() : 0;
    switch (musicStatePlaying) {
        case MusicState::THEME: themePlaybackTime = leavingAt; break;
        case MusicState::COMBAT: combatPlaybackTime = leavingAt; break;
        case MusicState::DUEL: duelPlaybackTime = leavingAt; break;
        case MusicState::NONE: break;
    }
    switch (layer) {
        case MusicState::THEME: CrossFadePlay(themeMusicSet, themePlaybackTime); break;
        case MusicState::COMBAT: CrossFadePlay(combatMusicSet, combatPlaybackTime); break;
        case MusicState::DUEL:
            // A duel without a track of its own borrows the combat track, but from the position
            // stored for the duel layer.
            CrossFadePlay(IsSet(duelMusicSet) ? duelMusicSet : combatMusicSet, duelPlaybackTime);
            break;
        case MusicState::NONE: break;
    }
    musicStatePlaying = layer;
}

void MusicController::OnFrame() {
    // The fade moves before a layer is chosen, so a switch made in this frame starts to be heard
    // in the next.
    UpdateFade();
    const Ref<CameraController> camera = CameraController::instance;
    // Without a camera both flags are false, which brings a fight layer back to the theme.
    const bool gangFight = camera && camera->IsOnGangFightCamera();
    const bool duel = camera && camera->IsOnDuelCamera();
    const bool combatSet = IsCombatMusicSet();
    const bool anySet = combatSet || IsDuelMusicSet();
    switch (musicStatePlaying) {
        case MusicState::THEME:
            // Combat needs its own track, while a duel is content with either, since SwitchTo
            // falls back to the combat one. With only a duel track set, a gang fight leaves the
            // theme playing.
            if (combatSet && gangFight)
                SwitchTo(MusicState::COMBAT);
            else if (anySet && duel)
                SwitchTo(MusicState::DUEL);
            break;
        case MusicState::COMBAT:
            if (anySet && duel)
                SwitchTo(MusicState::DUEL);
            else if (!gangFight)
                SwitchTo(MusicState::THEME);
            break;
        case MusicState::DUEL:
            // With no combat track, a change from duel to gang fight fails this test and takes the
            // branch below, back to the theme.
            if (combatSet && gangFight)
                SwitchTo(MusicState::COMBAT);
            else if (!duel)
                SwitchTo(MusicState::THEME);
            break;
        case MusicState::NONE: break;
    }
}

void MusicController::SetThemeMusic(MusicID id) {
    // Asking again for the same track is ignored, so a repeated trigger does not restart it.
    if (id == themeMusicSet) return;
    // The stored position belongs to the old track; the new one starts from its beginning, even if
    // it is set during a fight and heard only later.
    themePlaybackTime = 0;
    themeMusicSet = id;
    if (musicStatePlaying == MusicState::THEME) CrossFadePlay(id, 0);
}

void MusicController::SetCombatMusic(MusicID id) {
    SetFightMusic(combatMusicSet, combatPlaybackTime, MusicState::COMBAT, id);
}

void MusicController::SetDuelMusic(MusicID id) {
    SetFightMusic(duelMusicSet, duelPlaybackTime, MusicState::DUEL, id);
}

void MusicController::SetFightMusic(MusicID& layerMusic, float& layerPlaybackTime, MusicState layer, MusicID id) {
    if (id == layerMusic) return;
    if (id == MusicID::CLEAR) {
        // Switching away stores where the layer stopped.
        layerMusic = MusicID::NONE;
        if (musicStatePlaying == layer) SwitchTo(MusicState::THEME);
        return;
    }
    layerMusic = id;
    if (musicStatePlaying == layer) CrossFadePlay(id, 0);
    // As with the theme, a track set while another layer plays will start from 0 when its layer is
    // entered.
    layerPlaybackTime = 0;
}
