/*
 * Gives allies and bystanders the shared character update and, where lookAtPlayerWhenClose is set,
 * turns them smoothly to the hero when he is near.
 */
#include "game/characters/controllers/neutral_character_controller.h"

#include "game/characters/controllers/player_controller.h"

namespace {

constexpr float LOOK_AT_PLAYER_SQR_DISTANCE = 10;
constexpr float LOOK_AT_PLAYER_SMOOTHING = 5;

}  // namespace

void NeutralCharacterController::Describe(Type<NeutralCharacterController>& type) {
    type.Base<AbstractCharacterController>();
    type.Field("characterNeutralType", &NeutralCharacterController::characterNeutralType);
    type.Field("whenBeAttackedMessagesAlly", &NeutralCharacterController::whenBeAttackedMessagesAlly);
    type.Field("whenBeAttackedMessagesBonge", &NeutralCharacterController::whenBeAttackedMessagesBonge);
    type.Field("lookAtPlayerWhenClose", &NeutralCharacterController::lookAtPlayerWhenClose);
}

void NeutralCharacterController::onUpdate() {
    AbstractCharacterController::onUpdate();
    // An automatic move keeps its own heading, and there may be no player at all.
    if (!lookAtPlayerWhenClose || IsInAutoMove() || !PlayerController::instance) return;
    const Vec3 toPlayer = Flat(PlayerController::instance->GetTransform().Position() - GetTransform().Position());
    // Compared as squares: 10 means about 3.16 units, measured on the ground with height left out.
    if (SqrLength(toPlayer) < LOOK_AT_PLAYER_SQR_DISTANCE) RotateTo(toPlayer, LOOK_AT_PLAYER_SMOOTHING);
}
