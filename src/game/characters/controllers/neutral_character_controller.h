#pragma once

#include "game/characters/controllers/abstract_character_controller.h"

enum class CharacterNeutralType { Ally, Bonge };

/// The controller of those who do not fight the hero: allies and bystanders.
class NeutralCharacterController : public AbstractCharacterController {
public:
    static void Describe(Type<NeutralCharacterController>& type);

    CharacterNeutralType characterNeutralType = CharacterNeutralType::Ally;
    std::vector<std::string> whenBeAttackedMessagesAlly;
    std::vector<std::string> whenBeAttackedMessagesBonge;
    bool lookAtPlayerWhenClose = false;

private:
    void OnStart() override { initialize(); }
    void onUpdate() override;
};
