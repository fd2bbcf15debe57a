/*
 * Plays named clips on an object's joints. Starting a clip picks its state, binds the skeleton to
 * that clip's joints when the set differs, and captures the present pose to fade from. From then
 * on Advance moves the time, samples the clip, mixes in the captured pose while the fade lasts,
 * writes the joints and sends events. The states are filled from the clip set on first lookup, so
 * lookups go through States().
 */
#include "engine/animation/clip_player.h"

#include <stdexcept>

void ClipPlayer::Describe(Type<ClipPlayer>& type) {
    type.Field("clips", &ClipPlayer::clips);
    type.Field("clip", &ClipPlayer::clip);
    type.Field("playAtStart", &ClipPlayer::playAtStart);
    type.Field("startTime", &ClipPlayer::startTime);
    type.Field("speed", &ClipPlayer::speed);
    type.Field("useUnscaledTime", &ClipPlayer::useUnscaledTime);
    type.Operation("Play", static_cast<void (ClipPlayer::*)()>(&ClipPlayer::Play));
    type.Operation("CrossFade", &ClipPlayer::CrossFade);
    type.Operation("Stop", &ClipPlayer::Stop);
}

void ClipPlayer::AddClip(const ClipRef& added, std::string_view name) {
    if (!added) throw std::invalid_argument(fmt::format("the clip for \"{}\" is empty", name));
    State* known = FindState(name);
    // Replacing the playing clip ends playback without touching the joints, because the assignment
    // below resets its state in place, time and speed included.
    if (known == playing) playing = nullptr;
    (known ? *known : states.emplace_back()) = {std::string(name), added};
}

ClipPlayer::State& ClipPlayer::StateOf(std::string_view name) {
    if (State* state = FindState(name)) return *state;
    throw std::invalid_argument(fmt::format("{} has no clip \"{}\"", GetName(), name));
}

void ClipPlayer::Play() {
    // With no default and no clips the empty name reaches StateOf, which throws.
    Play(clip.empty() && !States().empty() ? states.front().name : clip);
}

void ClipPlayer::CrossFade(std::string_view name, float seconds) {
    State& state = StateOf(name);
    if (&state == playing && seconds <= 0) return;
    if (state.speed > 0 && state.time >= state.Length()) state.time = 0;
    if (state.speed < 0 && state.time <= 0) state.time = state.Length();
    // Rewinds the clip being left, so that it does not resume midway next time.
    if (playing && playing != &state) Stop();
    playing = &state;

    // The skeleton keeps pointers to the joints of the set, so `bound` holds on to that set for as
    // long as they are in use.
    if (bound != state.source.set) {
        bound = state.source.set;
        skeleton.Bind(GetObject(), bound->joints);
        pose.resize(bound->joints.size());
    }
    // Must follow Bind: the captured pose then has the same joints as `pose`, and MixInto pairs
    // them by index.
    skeleton.Read(fadingPose);
    fade.Start(seconds);
}

void ClipPlayer::Stop() {
    if (playing) std::exchange(playing, nullptr)->time = 0;
}

void ClipPlayer::OnStart() {
    if (playAtStart && !playing) Play();
}

void ClipPlayer::Advance(float seconds) {
    if (!playing) return;
    State& state = *playing;
    const ClipRef source = state.source;  // an event may replace it
    const float length = state.Length();
    const float before = state.time;
    const float after = before + seconds * state.speed;
    const bool loops = source.clip->loops;
    // A loop of 2 s at 1.9 s that moves 0.2 s stands at 0.1 s, while `after` stays 2.1 for the
    // events below.
    state.time = loops ? Repeat(after, length) : Clamp(after, 0.0f, length);
    fade.elapsed += seconds;

    source.clip->Sample(state.time / length, pose);
    if (fade.IsRunning()) MixInto(pose, fadingPose, fade.Remainder());
    skeleton.Write(pose);

    const bool isAtEnd = !loops && (state.speed < 0 ? after <= 0 : after >= length);
    // A finished clip goes on until its fade is over, or the joints would stop between two poses.
    if (isAtEnd && !fade.IsRunning()) playing = nullptr;
    if (after <= before) return;
    // Taken after the end check, so a clip that has just finished still sends its last events. An
    // event that starts another clip ends the visit.
    const State* expected = playing;
    const bool isFromStart = before == 0;
    // From time 0 the range starts at -1, so that 0 itself lies inside it.
    source.clip->VisitEvents(isFromStart ? -1 : before / length, after / length,
                             [&](const ClipEvent& event) { return Send(event) && playing == expected; });
}

std::deque<ClipPlayer::State>& ClipPlayer::States() {
    // The flag is set even when there is no set, so `clips` is looked at once only.
    if (std::exchange(hasOwnClips, true) || !clips) return states;
    for (const AnimationClip& each : clips->clips) {
        State& state = states.emplace_back(State{each.name, {clips, &each}});
        if (clip.empty() ? states.size() == 1 : clip == each.name) {
            state.time = startTime;
            state.speed = speed;
        }
    }
    return states;
}

ClipPlayer::State* ClipPlayer::FindState(std::string_view name) {
    const auto found = std::ranges::find(States(), name, &State::name);
    return found == states.end() ? nullptr : &*found;
}
