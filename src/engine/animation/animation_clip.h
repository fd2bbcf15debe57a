#pragma once

#include <string>
#include <vector>

#include "engine/animation/pose.h"
#include "engine/data/argument.h"

/// A call that a clip makes, by name, on every component of the animated object.
struct ClipEvent {
    float time = 0;  // seconds
    std::string operation;
    std::vector<Argument> arguments;
};

/// A motion, baked from its keys into frames close enough to be joined by straight lines.
///
/// A phase is a time in lengths of the clip. Past 1 a loop goes round again and any other clip holds its last frame.
class AnimationClip {
public:
    struct Frame {
        float time = 0;  // seconds
        Vec3 travel;     // the root motion since the start
        Pose pose;
    };

    float Length() const { return frames.back().time; }
    void Sample(double phase, Pose& pose) const;
    /// The root motion between two phases.
    Vec3 Travel(double from, double to) const;

    /// Visits in order the events after `from` up to and including `to`, for as long as `visit` answers true.
    template <class Visit>
    void VisitEvents(double from, double to, Visit visit) const {
        if (events.empty()) return;
        const double lastRound = loops ? to : 0;
        for (double round = loops ? std::max(std::floor(from), 0.0) : 0; round <= lastRound; ++round) {
            for (const ClipEvent& event : events) {
                const double phase = round + event.time / Length();
                if (phase > from && phase <= to && !visit(event)) return;
            }
        }
    }

    /// The same motion at another pace: what happened at each time of `from` happens at that of `to`.
    AnimationClip Retimed(std::span<const float> from, std::span<const float> to) const;

    std::string name;
    bool loops = false;
    std::vector<Frame> frames;  // at least two, by rising time, the first at 0
    std::vector<ClipEvent> events;

private:
    /// Two neighbouring frames, and how far from the first to the second a phase lies.
    struct Between {
        const Frame& before;
        const Frame& after;
        float share;
    };

    Between Locate(double phase) const;
    Vec3 TravelWithinRound(double phase) const;
};
