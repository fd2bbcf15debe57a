/*
 * Holds the skeleton on which poses are written and turns a pose's sparse settings into joint
 * turns. Read takes the bones from a template and adds the limbs; Set then stores what an author
 * gives a joint, one slot for each joint and channel. Complete fills the slots left open, giving
 * arrays of equal size that can be interpolated, and Solve turns such an array into a Pose by
 * placing the body first and then bending each limb towards its goal. The order of limbs matters,
 * since one may hold the end of an earlier one. Set and Mirrored also mark on each joint which
 * channels are in use.
 */
#include "engine/animation/authoring/rig.h"

#include "engine/animation/limb_solver.h"
#include "engine/animation/skeleton.h"
#include "engine/core.h"

Rig::Placement Rig::Placement::operator*(const Placement& inner) const {
    // The inner placement is given in the space of the outer one, so a chain multiplies from the
    // parent down to the child.
    return {position + rotation * inner.position, rotation * inner.rotation};
}

void Rig::Read(const DataNode& element) {
    element.AllowOnly("template space steady");
    // Without a rig, a pose adds the joints it names, so this also catches a rig that comes after
    // a pose.
    if (!joints.empty()) element.Fail("there is one rig, and it comes before all poses");
    AddBones(LoadTemplate(element.Get<std::string>("template")), NONE);
    if (const auto name = element.Attribute("space")) space = JointNamed(*name, name->Text());
    if (const auto name = element.Attribute("steady")) {
        steady = JointNamed(*name, name->Text());
        // Solve writes a turn for this joint even if no pose sets one.
        joints[steady].turns = true;
    }
    for (const DataNode& limb : element.Children()) ReadLimb(limb);
}

void Rig::AddBones(const SceneObject& object, int parent) {
    for (const Ref<SceneObject>& child : object.Children()) {
        const JointPose rest = LocalPoseOf(child->GetTransform());
        // The two lists share their indices. A parent is added before its children, and the
        // template's own root object is not a joint.
        joints.push_back({.name = child->name, .rest = rest});
        bones.push_back({parent, {rest.move, rest.turn}});
        AddBones(*child, Count(bones) - 1);
    }
}

void Rig::ReadLimb(const DataNode& element) {
    element.AllowOnly("end bend pointing holds at");
    Limb limb{.end = JointNamed(element, element.Get<std::string>("end")),
              .bend = element.Get<Vec3>("bend"),
              .pointing = element.Get("pointing", Vec3{})};
    if (const auto held = element.Attribute("holds")) {
        limb.holds = JointNamed(*held, held->Text());
        limb.grip = element.Get<Vec3>("at");
        // The held end must be solved before the grip on it can be placed. As this limb is not in
        // the list yet, it cannot hold itself either.
        if (!LimbEndingAt(limb.holds)) held->Fail("it must be the end of an earlier limb");
    }
    // Visits the end, the middle and the root joint of the limb. Solving turns all three, whether
    // or not a pose mentions them.
    for (int joint = limb.end, count = 0; count < 3; joint = bones[joint].parent, ++count) {
        if (joint == NONE) element.Fail("a limb needs two joints above its end");
        joints[joint].turns = true;
    }
    limbs.push_back(limb);
}

void Rig::Set(Settings& settings, const DataNode& attribute) {
    const std::vector<std::string_view> parts = Split(attribute.Name(), '.');
    const int joint = JointNamed(attribute, parts.front());
    const std::string_view channel = parts.size() > 1 ? parts.back() : "";
    // The end of a limb is set by a goal in space instead of a turn relative to its parent, so the
    // same bare attribute means different things below.
    const Limb* limb = LimbEndingAt(joint);

    if (channel == "move") {
        joints[joint].moves = true;
        settings[Slot(joint, Move)] = attribute.As<Vec3>();
    } else if (channel == "scale") {
        joints[joint].scales = true;
        settings[Slot(joint, Scale)] = attribute.As<Vec3>();
    } else if (channel == "bend" && limb) {
        settings[Slot(joint, Bend)] = attribute.As<Vec3>();
    } else if (!channel.empty()) {
        attribute.Fail("the joint has no \"{}\"", channel);
    } else if (!limb) {
        joints[joint].turns = true;
        settings[Slot(joint, Turn)] = attribute.As<Vec3>();
    } else if (attribute.Text() == "hold" && limb->holds != NONE) {
        // Only x of this channel is read, as the degree of holding from 0 to 1.
        settings[Slot(joint, Hold)] = Vec3(1);
    } else {
        const std::vector<float> numbers = ReadNumbers(attribute, 3, 6);
        // The range lets 4 and 5 numbers through, which this turns away.
        if (numbers.size() % 3 != 0) attribute.Fail("expected a place, or a place and three angles");
        // The settings may be copied from a pose or key in which the hand held on, and a goal of
        // its own must end that. Three numbers leave earlier angles as they were.
        settings[Slot(joint, Hold)] = Vec3(0);
        settings[Slot(joint, Goal)] = {numbers[0], numbers[1], numbers[2]};
        if (numbers.size() == 6) settings[Slot(joint, Turn)] = {numbers[3], numbers[4], numbers[5]};
    }
}

Rig::Settings Rig::Mirrored(const Settings& settings) {
    // A holding hand and the hand it holds keep their sides, because the limb that holds is fixed
    // by the rig and its opposite need not hold anything.
    std::vector<int> gripping;
    for (const Limb& limb : limbs) {
        const auto hold = settings.find(Slot(limb.end, Hold));
        if (hold != settings.end() && hold->second.x > 0) gripping.insert(gripping.end(), {limb.end, limb.holds});
    }
    Settings mirrored;
    for (const auto& [slot, value] : settings) {
        const int joint = slot / CHANNEL_COUNT;
        const auto channel = static_cast<Channel>(slot % CHANNEL_COUNT);
        const int target = Contains(gripping, joint) ? joint : Opposite(joint);
        // The opposite joint may not have been set by any pose so far, so its channels are marked
        // here.
        joints[target].turns |= channel == Turn;
        joints[target].moves |= channel == Move;
        joints[target].scales |= channel == Scale;
        const bool isSided = channel != Scale && channel != Hold;
        // Mirrors across the plane x = 0: a goal of (0.2, 1, 0.3) becomes (-0.2, 1, 0.3), and
        // angles of (10, 20, 30) become (10, -20, -30). Scale and hold have no side.
        mirrored[Slot(target, channel)] = value * (channel == Turn ? Vec3(1, -1, -1) : Vec3(isSided ? -1 : 1, 1, 1));
    }
    return mirrored;
}

Rig::Controls Rig::Complete(const Settings& settings) const {
    Controls controls(joints.size() * CHANNEL_COUNT);
    for (int joint = 0; joint < Count(joints); ++joint) controls[Slot(joint, Scale)] = Vec3(1);
    for (const Limb& limb : limbs) {
        // A limb that is not mentioned reaches for where its end lies at rest.
        controls[Slot(limb.end, Goal)] = Place(limb.end, Pose(joints.size())).position;
        controls[Slot(limb.end, Bend)] = limb.bend;
    }
    for (const auto& [slot, value] : settings) controls[slot] = value;

    // A hand that lets go, or takes hold, must travel from or to the grip.
    for (const Limb& limb : limbs) {
        // The limbs go in order, so the goal of a held end is final before a grip is derived from
        // it.
        if (controls[Slot(limb.end, Hold)].x == 0) continue;
        const Vec3 aim = controls[Slot(limb.end, Turn)] = controls[Slot(limb.holds, Turn)];
        controls[Slot(limb.end, Goal)] = controls[Slot(limb.holds, Goal)] + Aim(aim) * limb.grip;
    }
    return controls;
}

Pose Rig::Solve(const Controls& controls) const {
    Pose pose;
    pose.reserve(joints.size());
    for (int joint = 0; joint < Count(joints); ++joint) {
        // The turns of limb ends are provisional here, as SolveLimbOf replaces them.
        pose.push_back({Euler(controls[Slot(joint, Turn)]), controls[Slot(joint, Move)], controls[Slot(joint, Scale)]});
    }
    const Placement rest = Place(space, Pose(joints.size()));
    const Quat undo = Inverse(rest.rotation);
    // Carry is the movement of the space joint away from its rest placement. If it rests at height
    // 1 and now stands at 1.1, unturned, goals rise by 0.1. At rest, or with no such joint, carry
    // changes nothing.
    const Placement carry = Place(space, pose) * Placement{undo * -rest.position, undo};

    // The joint's turn is taken as relative to the carried space, so it does not lean along with
    // the joints between. This comes before the limbs, whose roots may hang from it.
    if (steady != NONE) TurnTo(steady, carry.rotation * pose[steady].turn, pose);
    for (const Limb& limb : limbs) SolveLimbOf(limb, controls, carry, pose);
    return pose;
}

void Rig::SolveLimbOf(const Limb& limb, const Controls& controls, const Placement& carry, Pose& pose) const {
    Placement goal = carry * Placement{controls[Slot(limb.end, Goal)], Aim(controls[Slot(limb.end, Turn)])};
    // Between a key that holds and one that does not, the value is a fraction: at 0.25 the end is
    // a quarter of the way from its own goal to the grip.
    if (const float hold = controls[Slot(limb.end, Hold)].x; hold > 0) {
        const Placement grip = Place(limb.holds, pose) * Placement{limb.grip, {}};
        goal = {Lerp(goal.position, grip.position, hold), Slerp(goal.rotation, grip.rotation, hold)};
    }
    const int middleJoint = bones[limb.end].parent;
    const int rootJoint = bones[middleJoint].parent;
    const Placement root = Place(rootJoint, pose);
    const Placement middle = Place(middleJoint, pose);
    // The bend is given relative to the joint that carries the limb, so elbows and knees turn with
    // the body.
    const Quat trunk = Place(bones[rootJoint].parent, pose).rotation;
    Vec3 bend = trunk * controls[Slot(limb.end, Bend)];
    // The bend was written for a limb along "pointing", so it is swung by the rotation that takes
    // that direction to the goal. Without "pointing" it stays fixed to the trunk.
    if (limb.pointing != Vec3{}) bend = FromToRotation(trunk * limb.pointing, goal.position - root.position) * bend;

    const LimbTurns turns =
        SolveLimb({root.position, middle.position, Place(limb.end, pose).position}, goal.position, bend);
    // From the root down, because TurnTo measures a turn against the parent's present placement.
    // The rotations used here were taken before any of the three was changed.
    TurnTo(rootJoint, turns.upper * root.rotation, pose);
    TurnTo(middleJoint, turns.lower * middle.rotation, pose);
    TurnTo(limb.end, goal.rotation, pose);
}

/// The roll comes last, so that it tilts the whole plane which a changing pitch sweeps.
Quat Rig::Aim(Vec3 degrees) {
    return Euler(0, 0, degrees.z) * Euler(degrees.x, degrees.y, 0);
}

Rig::Placement Rig::Place(int joint, const Pose& pose) const {
    if (joint == NONE) return {};
    const auto& [parent, rest] = bones[joint];
    // A move shifts the joint in its parent's space, on top of the rest position, and a turn is
    // applied inside the rest rotation.
    return Place(parent, pose) * Placement{rest.position + pose[joint].move, rest.rotation * pose[joint].turn};
}

void Rig::TurnTo(int joint, Quat rotation, Pose& pose) const {
    const auto& [parent, rest] = bones[joint];
    // Solves parent * rest * turn = rotation for the turn. Normalizing keeps rounding errors from
    // building up.
    pose[joint].turn = glm::normalize(Inverse(Place(parent, pose).rotation * rest.rotation) * rotation);
}

int Rig::FindJoint(std::string_view name) const {
    const auto found = std::ranges::find(joints, name, &AnimatedJoint::name);
    return found == joints.end() ? NONE : static_cast<int>(found - joints.begin());
}

int Rig::JointNamed(const DataNode& where, std::string_view name) {
    if (const int joint = FindJoint(name); joint != NONE) return joint;
    // Without a template, joints come into being as poses name them. Once there are bones, an
    // unknown name is an error.
    if (!bones.empty()) where.Fail("the rig has no joint \"{}\"", name);
    joints.push_back({std::string(name)});
    return Count(joints) - 1;
}

int Rig::Opposite(int joint) const {
    const std::string& name = joints[joint].name;
    const int opposite =
        FindJoint(Contains(name, "Left") ? ReplaceAll(name, "Left", "Right") : ReplaceAll(name, "Right", "Left"));
    // "LeftHand" finds "RightHand" and the other way round. A name with neither word finds itself,
    // and a joint without a counterpart stands in for it.
    return opposite == NONE ? joint : opposite;
}

const Rig::Limb* Rig::LimbEndingAt(int joint) const {
    // The pointer leads into the list of limbs, so it must not be kept while limbs are still being
    // added.
    const auto found = std::ranges::find(limbs, joint, &Limb::end);
    return found == limbs.end() ? nullptr : &*found;
}
