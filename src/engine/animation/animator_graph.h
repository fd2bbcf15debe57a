#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/clip_set.h"
#include "engine/animation/state_behaviour.h"

class TypeInfo;

/// The layered state machine that animators share. Everything in it refers to everything else by index.
class AnimatorGraph {
public:
    static constexpr ResourceKind KIND{"animation", ".graph.xml"};
    static constexpr int NONE = -1;

    struct Parameter {
        int hash = 0;
        bool isTrigger = false;
        float initialValue = 0;
    };

    struct Condition {
        enum class Test { Equal, Different, Less, Greater };

        bool Holds(float actual) const;

        int parameter = NONE;
        Test test = Test::Different;
        float value = 0;
    };

    struct Transition {
        int target = NONE;
        std::vector<Condition> conditions;
        float after = 0;            // the normalised time before which it is not taken
        float fade = 0.1f;          // seconds
        std::vector<int> consumed;  // the triggers it clears
    };

    struct Motion {
        const AnimationClip* clip = nullptr;
        Vec2 place;  // the values of the blend parameters at which it plays alone
    };

    struct State {
        std::string path;
        int pathHash = 0;
        int tagHash = 0;
        std::vector<Motion> motions;  // none in an empty state
        int blendX = NONE;
        int blendY = NONE;
        int speedParameter = NONE;
        std::vector<int> behaviours;
        std::vector<Transition> transitions;  // those from any state come first
    };

    struct Layer {
        std::vector<State> states;   // it starts in the first
        std::string mask;            // the topmost joint it moves; empty for all
        std::vector<int> showsOver;  // the states of the first layer during which it is seen; empty for all
    };

    struct Behaviour {
        const TypeInfo* type = nullptr;
        std::shared_ptr<const StateBehaviour> model;
    };

    explicit AnimatorGraph(const std::string& file);

    int FindParameter(int hash) const;

    Resource<ClipSet> clips;
    std::vector<std::shared_ptr<const AnimationClip>> retimedClips;
    std::vector<Parameter> parameters;
    std::vector<Behaviour> behaviours;
    std::vector<Layer> layers;
};

inline bool AnimatorGraph::Condition::Holds(float actual) const {
    switch (test) {
        case Test::Equal: return actual == value;
        case Test::Different: return actual != value;
        case Test::Less: return actual < value;
        case Test::Greater: return actual > value;
    }
    return false;
}
