#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/animation/animation_system.h"
#include "engine/animation/clip_set.h"
#include "engine/animation/skeleton.h"

/// Plays one clip at a time on a prop: a lid, a gate, a camera.
class ClipPlayer : public AnimationSource {
public:
    /// One clip as this player plays it. A clip that has finished keeps its time, so it can be played back from there.
    struct State {
        float Length() const { return source.clip->Length(); }

        std::string name;
        ClipRef source;
        float time = 0;   // seconds
        float speed = 1;  // below 0 it runs backwards, without events
    };

    static void Describe(Type<ClipPlayer>& type);

    /// Replaces a clip that has the name already.
    void AddClip(const ClipRef& added, std::string_view name);
    bool HasClip(std::string_view name) { return FindState(name) != nullptr; }
    /// Throws for an unknown name.
    State& StateOf(std::string_view name);

    /// Plays the default clip.
    void Play();
    /// A clip that is playing goes on. One that stands at the end it runs towards starts over.
    void Play(std::string_view name) { CrossFade(name, 0); }
    void CrossFade(std::string_view name, float seconds);
    /// Rewinds the clip that is playing and leaves the object as it stands.
    void Stop();
    bool IsPlaying() const { return playing != nullptr; }

    Resource<ClipSet> clips;  // each is known by its own name
    std::string clip;         // the default; without a name it is the first
    bool playAtStart = false;
    float startTime = 0;  // seconds; for the default clip
    float speed = 1;      // for the default clip

private:
    void OnStart() override;
    void Advance(float seconds) override;
    std::deque<State>& States();
    State* FindState(std::string_view name);

    std::deque<State> states;
    bool hasOwnClips = false;
    State* playing = nullptr;
    Resource<ClipSet> bound;
    Skeleton skeleton;
    Pose pose;
    Pose fadingPose;
    Fade fade;
};
