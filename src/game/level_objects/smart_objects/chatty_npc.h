#pragma once

#include <limits>

#include "engine/core.h"
#include "game/ui/framework/hud/hud_types.h"

class AbstractCharacterController;
class CharacterComponent;
class UIHudSimpleDialogueComponent;

namespace SmartObjects {

class SmartObject;

/// Someone the hero can talk to. When he arrives it may turn to him, then speaks its lines in bubbles over the
/// speakers' heads, or in the HUD's framed panel, which holds the game in an interaction until it closes. The first
/// talk has its own lines; every later one says the second lines, or the first again when there are none.
class ChattyNpc : public Component {
public:
    static constexpr float COOLDOWN_TIME_BETWEEN_INPUTS = 0.35f;  // game seconds from one talk's start to the next
    static constexpr float FACING_ANGLE = 5;                      // degrees within which it faces the hero

    struct ChattyNpcLineStruct {
        enum class OwnerEnum { SMART_OBJECT, INTERACTOR };

        static void Describe(Type<ChattyNpcLineStruct>& type);

        OwnerEnum ownerEnum = OwnerEnum::SMART_OBJECT;  // the talker itself, or the hero
        std::string text;
        float time = 0;                           // seconds the bubble stays
        int side = DialogLineStruct::RIGHT_SIDE;  // of the words in the panel
    };

    static void Describe(Type<ChattyNpc>& type);

    /// Bound to the smart object's `OnPlayInteraction`.
    void PlayInteraction();
    /// The smart object's enable test: not while a talk is prepared or under way, nor within the cooldown.
    bool IsInteractionEnabledTest() const;
    bool HasCooldownSinceLastInput() const;
    /// Ends the talk and the interaction.
    void FreeTheInteraction();
    void PlaySimpleDialogOneShot(std::vector<DialogLineStruct> dialogLines);
    bool HasTalkedOnce() const { return hasTalkedOnce; }

    std::vector<ChattyNpcLineStruct> lines;
    std::vector<ChattyNpcLineStruct> secondLines;
    bool isExtended = false;
    float timeToFreeTheInteraction = 0;  // kept for the scripted changes; the talk itself ends by its lines
    bool rotateToTalk = false;
    float maxSqrDistanceToKeepDialogueOn = 16;  // squared units; the bubbles end beyond it

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    Routine Chat();
    std::vector<DialogLineStruct> ToDialogLines(const std::vector<ChattyNpcLineStruct>& chosen) const;

    Ref<SmartObject> smartObject;
    Ref<AbstractCharacterController> abstractCharacterController;
    Ref<CharacterComponent> characterComponent;
    bool isSetToChat = false;  // a talk is prepared or under way
    bool isChatting = false;   // its lines are with the HUD
    Ref<UIHudSimpleDialogueComponent> simpleDialogueUI;
    float lastTimeInputReceived = -std::numeric_limits<float>::infinity();  // game time of the last start
    bool hasTalkedOnce = false;
};

}  // namespace SmartObjects
