#pragma once

#include "engine/core.h"
#include "game/core/tags.h"

class ClipPlayer;
class Collider;
class NavObstacle;

/// A double gate whose two wings swing open on their clips and shut by playing them backwards. Closed, its obstacle
/// keeps characters' paths out; open, they walk through.
class GateComponent : public Component {
public:
    static constexpr std::string_view LEFT_WING_NAME = "Str_Portal_Left_Model";
    static constexpr std::string_view RIGHT_WING_NAME = "Str_Portal_Right_Model";
    static constexpr float CROSS_FADE = 0.5f;  // seconds

    static void Describe(Type<GateComponent>& type);

    /// Nothing when it is open already. A wing without its clip says so, and the gate counts as open all the same.
    void Open();
    /// Nothing when it is shut already.
    void Close();
    bool isOpen() const { return opened; }

    bool closeAutomatically = false;  // as one of its tags walks out
    bool openAutomatically = true;    // as one of its tags walks in
    bool opened = false;
    std::vector<Tags> tags{Tags::Player};
    // Without both, the children of the fixed names.
    Ref<SceneObject> rightGate;
    Ref<SceneObject> leftGate;
    std::string rightGateAnimationName;
    std::string leftGameAnimationName;
    Ref<ClipPlayer> rightGateAnimation;
    Ref<ClipPlayer> leftGateAnimation;
    Ref<NavObstacle> navMeshObstacle;  // its own, unless the designer gives another

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// A gate that opens for anyone, hero, enemy or villager, and shuts behind them when told to. It leaves paths alone.
class GateComponentGeneric : public Component {
public:
    static void Describe(Type<GateComponentGeneric>& type);

    void open();
    /// Only a gate that closes by itself shuts.
    void close();
    bool isOpen() const { return opened; }

    bool closeAutomatically = false;
    bool opened = false;
    Ref<SceneObject> rightGate;
    Ref<SceneObject> leftGate;
    std::string rightGateAnimationName;
    std::string leftGameAnimationName;
    Ref<ClipPlayer> rightGateAnimation;
    Ref<ClipPlayer> leftGateAnimation;

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};
