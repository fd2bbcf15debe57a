#pragma once

#include "game/level_objects/smart_objects/chatty_npc.h"
#include "game/scripting/game_action.h"

/// Says one line in a bubble over the speaker. The line ends at the first of its time by the step's count, the
/// bubble's own timer, or a tap when it may be skipped; the step then takes the bubble down and is done.
class PlaySimpleDialogGameAction : public GameActionWorker {
public:
    static void Describe(Type<PlaySimpleDialogGameAction>& type);

    Ref<CharacterComponent> targetCharacter;  // the speaker, whom the bubble follows
    std::string text;
    float time = 0;  // seconds
    bool canSkip = false;
    float timeCounter = 0;  // scaled seconds of the current line

private:
    void OnActivated() override;
    Routine Play();
};

/// Says one line in the HUD's framed panel, the speaker's bust on the other side from the words. A line that may be
/// skipped ends on the player's tap or when its time is up; one that may not lasts its time of game time exactly.
class PlayExtendedDialogGameAction : public GameActionWorker {
public:
    static void Describe(Type<PlayExtendedDialogGameAction>& type);

    Ref<CharacterComponent> targetCharacter;
    std::string text;
    float time = 0;  // seconds
    int side = DialogLineStruct::RIGHT_SIDE;
    bool canBeSkipped = true;
    float timeCounter = 0;  // scaled seconds of the current line

private:
    void OnActivated() override;
    Routine Play();
};

/// Gives a talking character new lines for the hero's next talk with it. Its second lines stay.
class ChangeChattyNpcGameAction : public GameActionWorker {
public:
    static void Describe(Type<ChangeChattyNpcGameAction>& type);

    Ref<SmartObjects::ChattyNpc> chattyNpc;
    std::vector<SmartObjects::ChattyNpc::ChattyNpcLineStruct> lines;
    bool isExtended = false;
    float timeToFreeTheInteraction = 0;
    bool rotateToTalk = false;

private:
    void OnActivated() override;
};
