#include "game/input_camera/input_camera_types.h"

#include "game/input_camera/audio/ground_material_manager.h"
#include "game/input_camera/audio/independent_sfx_players.h"
#include "game/input_camera/audio/loopable_sfx_player.h"
#include "game/input_camera/audio/music_controller.h"
#include "game/input_camera/camera/camera_clear_sight.h"
#include "game/input_camera/camera/camera_controller.h"
#include "game/input_camera/camera/camera_position_data.h"
#include "game/input_camera/camera/camera_volumes.h"
#include "game/input_camera/camera/object_hide_component.h"
#include "game/input_camera/camera/player_sight.h"
#include "game/input_camera/camera/stop_cam.h"
#include "game/input_camera/camera/target_markers.h"
#include "game/input_camera/effects/billboard_component.h"
#include "game/input_camera/effects/character_fake_controller.h"
#include "game/input_camera/effects/kavrel_trail.h"
#include "game/input_camera/effects/particles_controller.h"
#include "game/input_camera/effects/rotate_object.h"
#include "game/input_camera/effects/self_destroying_effects.h"
#include "game/input_camera/effects/tween_alpha_component.h"
#include "game/input_camera/input/action_button_listener.h"
#include "game/input_camera/input/fps_manager.h"
#include "game/input_camera/input/input_manager.h"
#include "game/input_camera/input/input_touch_collider_controller.h"
#include "game/input_camera/input/map_pinch.h"
#include "game/input_camera/input/one_joystick_move_listener.h"
#include "game/input_camera/input/tap_receiver.h"
#include "game/input_camera/input/tap_target_indicator.h"
#include "game/input_camera/input/touch_move_listener.h"

void RegisterInputCameraTypes(TypeRegistry& types) {
    types.Add<GroundMaterialManager, IndependentSFXPlayers, LoopableSFXPlayer, MusicController>();
    types.Add<CameraController, CameraClearSight, ObjectHideComponent, PlayerSight, CameraUnfollowComponent,
              MoveCameraOnCollision, StopCAM, CameraPositionData, LockTargetComponent, SwitchParrySignalVisual>();
    types.Add<ParticlesController, CharacterFakeController, BillboardComponent, AutoDestroyParticleComponent,
              DestroyEffectComponent, RotateObject, KavrelTrail, DriveTrailFX>();
    types.Add<InputManager, OneJoystickMoveListener, ActionButtonListener, InputTouchColliderController, FPSManager,
              TouchMoveListener, TapReceiver, TapTargetIndicator>();
    types.Add<MapPinchComponent, Map_Pinch, UIPinchZoomComponent, Ui::UITouchTransformContainer>();
    // What the fallen pieces of a platform fade out with.
    types.Add<RemoveObjectComponent>();
}
