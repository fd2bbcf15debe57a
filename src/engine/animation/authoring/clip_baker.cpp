/*
 * Bakes a keyed clip into frames. The rig completes each key to a full row of control values, the
 * travel is appended as the last slot, and a curve is drawn through the rows. The rig then solves
 * a pose at each sampled time, so the easing acts on the controls and not on the joints.
 */
#include "engine/animation/authoring/clip_baker.h"

#include "engine/core.h"

namespace {

constexpr float FRAMES_PER_SECOND = 60;
constexpr int FEWEST_FRAMES_PER_KEY = 4;
constexpr int MOST_FRAMES_PER_KEY = 16;

/// A key with all its values: the rig's controls, then the travel.
struct Knot {
    float time;
    KeyEase ease;
    std::vector<Vec3> values;
};

/// The curve through the knots of one clip.
class Spline {
public:
    Spline(const KeyedClip& source, const Rig& rig) {
        for (const KeyedClip::Key& key : source.keys) {
            knots.push_back({key.time, key.ease, rig.Complete(key.settings)});
            knots.back().values.push_back(key.travel);
        }
        // A clip that outlasts its last key gets one more knot at its end. A loop returns there to
        // its first values, while another clip holds its last. There must be at least one key.
        if (source.length <= knots.back().time) return;
        isClosed = source.loops;
        Knot last = isClosed ? knots.front() : knots.back();
        last.time = source.length;
        // The travel stays at that of the last key even in a loop, which would otherwise slide
        // back to its start.
        last.values.back() = source.keys.back().travel;
        knots.push_back(std::move(last));
    }

    int SpanCount() const { return Count(knots) - 1; }
    float TimeOf(int knot) const { return knots[knot].time; }
    float DurationOf(int span) const { return TimeOf(span + 1) - TimeOf(span); }

    /// The values at `t`, from 0 to 1, within a span.
    std::vector<Vec3> At(int span, float t) const {
        std::vector<Vec3> values = knots[span].values;
        for (std::size_t slot = 0; slot < values.size(); ++slot) {
            const Vec3 change = knots[span + 1].values[slot] - values[slot];
            // A value that is the same at both knots has flat tangents there too, so skipping it
            // changes nothing.
            if (change != Vec3{}) values[slot] += Progress(span, slot, change, t);
        }
        return values;
    }

private:
    Vec3 Progress(int span, std::size_t slot, Vec3 change, float t) const {
        const float u = 1 - t;
        // The ease belongs to the key that a span leads to. Halfway, In has covered a quarter of
        // the change and Out three quarters.
        switch (knots[span + 1].ease) {
            case KeyEase::Linear: return change * t;
            case KeyEase::In: return change * (t * t);
            case KeyEase::Out: return change * (1 - u * u);
            case KeyEase::Smooth: break;
        }
        const Vec3 swing = TangentAt(span, slot) * (t * u * u) - TangentAt(span + 1, slot) * (t * t * u);
        // Tangents are per second while `t` runs from 0 to 1, hence the duration.
        return change * (t * t * (3 - 2 * t)) + swing * DurationOf(span);
    }

    Vec3 SlopeOf(int span, std::size_t slot) const {
        return (knots[span + 1].values[slot] - knots[span].values[slot]) / DurationOf(span);
    }

    /// The harmonic mean of the slopes on both sides, which keeps the curve between its knots.
    Vec3 TangentAt(int knot, std::size_t slot) const {
        Vec3 tangent;
        // An open curve starts and ends at rest.
        if (!isClosed && (knot == 0 || knot == SpanCount())) return tangent;
        // In a closed curve the first and last knot both use the last span before and the first
        // span after, so the seam has one tangent.
        const Vec3 before = SlopeOf((knot + SpanCount() - 1) % SpanCount(), slot);
        const Vec3 after = SlopeOf(knot % SpanCount(), slot);
        for (int axis = 0; axis < 3; ++axis) {
            const float product = before[axis] * after[axis];
            // Slopes of 1 and 3 give 1.5. If they differ in sign or one is 0, the tangent stays 0
            // and the curve does not overshoot.
            if (product > 0) tangent[axis] = 2 * product / (before[axis] + after[axis]);
        }
        return tangent;
    }

    std::vector<Knot> knots;
    bool isClosed = false;
};

}  // namespace

AnimationClip BakeClip(const KeyedClip& source, const Rig& rig) {
    AnimationClip clip{.name = source.name, .loops = source.loops, .events = source.events};
    const Spline spline(source, rig);
    const auto addFrame = [&](float time, const std::vector<Vec3>& values) {
        // The steady velocity is added on top of the keyed travel.
        clip.frames.push_back({time, values.back() + source.velocity * time, rig.Solve(values)});
    };
    for (int span = 0; span < spline.SpanCount(); ++span) {
        const float duration = spline.DurationOf(span);
        // A span of 0.125 seconds gets 8 frames, and one of a whole second is held to 16.
        const int steps = Clamp(CeilToInt(duration * FRAMES_PER_SECOND), FEWEST_FRAMES_PER_KEY, MOST_FRAMES_PER_KEY);
        // Stops short of the span's end, which the next span adds as its own start. The final knot
        // is added after the loop.
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            addFrame(spline.TimeOf(span) + duration * t, spline.At(span, t));
        }
    }
    addFrame(spline.TimeOf(spline.SpanCount()), spline.At(spline.SpanCount() - 1, 1));
    return clip;
}
