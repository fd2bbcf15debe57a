#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/animation/pose.h"

class DataNode;
class SceneObject;

/// Turns what an author writes (angles, and places for hands and feet) into joint poses. Used only while loading.
class Rig {
public:
    /// What can be set on a joint. The last three are for the end of a limb, whose Turn is then its aim.
    enum Channel { Turn, Move, Scale, Goal, Bend, Hold, CHANNEL_COUNT };

    /// The channels that a pose names, by `Slot`. Poses are laid over one another.
    using Settings = std::map<int, Vec3>;
    /// A value for every slot.
    using Controls = std::vector<Vec3>;

    /// Reads a `<Rig>`. Without one any name is a joint, and there are no limbs.
    void Read(const DataNode& element);
    /// Takes an attribute such as `Chest="10 0 0"`, `Hips.move="0 -0.1 0"` or `LeftHand="hold"`.
    void Set(Settings& settings, const DataNode& attribute);
    /// Left for right. Two hands on one grip keep their places on it.
    Settings Mirrored(const Settings& settings);

    Controls Complete(const Settings& settings) const;
    Pose Solve(const Controls& controls) const;

    std::vector<AnimatedJoint> joints;

private:
    static constexpr int NONE = -1;

    struct Placement {
        Placement operator*(const Placement& inner) const;

        Vec3 position;
        Quat rotation;
    };

    struct Bone {
        int parent = NONE;
        Placement rest;
    };

    struct Limb {
        int end = NONE;
        Vec3 bend;         // where the elbow or knee points, in the space of the limb's parent
        Vec3 pointing;     // if given, `bend` is for the limb pointing this way, and swings along with it
        int holds = NONE;  // the end of an earlier limb that this one can hold on to
        Vec3 grip;         // where, in the space of that end
    };

    static int Slot(int joint, Channel channel) { return joint * CHANNEL_COUNT + channel; }
    static Quat Aim(Vec3 degrees);

    void AddBones(const SceneObject& object, int parent);
    void ReadLimb(const DataNode& element);
    int FindJoint(std::string_view name) const;
    int JointNamed(const DataNode& where, std::string_view name);
    int Opposite(int joint) const;
    const Limb* LimbEndingAt(int joint) const;
    Placement Place(int joint, const Pose& pose) const;
    void TurnTo(int joint, Quat rotation, Pose& pose) const;
    void SolveLimbOf(const Limb& limb, const Controls& controls, const Placement& carry, Pose& pose) const;

    std::vector<Bone> bones;  // one for each joint, or none without a <Rig>
    std::vector<Limb> limbs;
    int space = NONE;   // goals are carried along when this joint leaves its rest pose
    int steady = NONE;  // its turn is given in that space too, so it ignores how its parents turn
};
