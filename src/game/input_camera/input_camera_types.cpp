#include "game/input_camera/input_camera_types.h"

#include "game/input_camera/audio/ground_material_manager.h"
#include "game/input_camera/audio/independent_sfx_players.h"
#include "game/input_camera/audio/loopable_sfx_player.h"

void RegisterInputCameraTypes(TypeRegistry& types) {
    types.Add<GroundMaterialManager, IndependentSFXPlayers, LoopableSFXPlayer>();
}
