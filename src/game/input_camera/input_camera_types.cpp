/*
 * Hands the audio, camera, effect and input classes of this module to a TypeRegistry in one
 * function. It keeps no state of its own: the registry comes in by reference and takes the classes
 * as template arguments, a group at a time. The includes are there because each class named in a
 * call has to be declared first. Fields are not listed here; a class such as TouchMoveListener
 * declares its own static Describe for them, so a new field on a listed class needs no change in
 * this function.
 */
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
#include "game/input_camera/effects/billboards.h"
#include "game/input_camera/effects/character_fake_controller.h"
#include "game/input_camera/effects/day_controller.h"
#include "game/input_camera/effects/diagonal_slash_particle_effect.h"
#include "game/input_camera/effects/kavrel_trail.h"
#include "game/input_camera/effects/material_effects.h"
#include "game/input_camera/effects/movers.h"
#include "game/input_camera/effects/nightmare_material_fx.h"
#include "game/input_camera/effects/object_dynamic_lighting.h"
#include "game/input_camera/effects/particles_controller.h"
#include "game/input_camera/effects/rotate_object.h"
#include "game/input_camera/effects/self_destroying_effects.h"
#include "game/input_camera/effects/texture_animators.h"
#include "game/input_camera/effects/tween_alpha_component.h"
#include "game/input_camera/effects/water_effects.h"
#include "game/input_camera/input/action_button_listener.h"
#include "game/input_camera/input/fps_manager.h"
#include "game/input_camera/input/input_manager.h"
#include "game/input_camera/input/input_touch_collider_controller.h"
#include "game/input_camera/input/map_pinch.h"
#include "game/input_camera/input/one_joystick_move_listener.h"
#include "game/input_camera/input/tap_receiver.h"
#include "game/input_camera/input/tap_target_indicator.h"
#include "game/input_camera/input/touch_move_listener.h"

// The lists are kept by hand. A misspelled class stops the build, but one that is left out
// compiles without complaint and is simply not registered by this call, so a new component has to
// be added here together with its include.
void RegisterInputCameraTypes(TypeRegistry& types) {
    types.Add<GroundMaterialManager, IndependentSFXPlayers, LoopableSFXPlayer, MusicController>();
    // Several of these classes, CameraUnfollowComponent for one, have no include of the same name.
    // A header that looks unused may therefore be the one that declares an entry.
    types.Add<CameraController, CameraClearSight, ObjectHideComponent, PlayerSight, CameraUnfollowComponent,
              MoveCameraOnCollision, StopCAM, CameraPositionData, LockTargetComponent, SwitchParrySignalVisual>();
    types.Add<ParticlesController, CharacterFakeController, BillboardComponent, AutoDestroyParticleComponent,
              DestroyEffectComponent, RotateObject, KavrelTrail, DriveTrailFX>();
    types.Add<InputManager, OneJoystickMoveListener, ActionButtonListener, InputTouchColliderController, FPSManager,
              TouchMoveListener, TapReceiver, TapTargetIndicator>();
    // MapPinchComponent and Map_Pinch are two different classes despite their names, so neither
    // entry covers for the other.
    types.Add<MapPinchComponent, Map_Pinch, UIPinchZoomComponent, Ui::UITouchTransformContainer>();
    // What the fallen pieces of a platform fade out with.
    types.Add<RemoveObjectComponent>();

    // Light, water and the small effects of props and backgrounds.
    types.Add<DayController, ObjectDynamicLighting, NightmareMaterialFX, TweenAlphaComponent, BlinkComponent,
              ReplaceShader, EdgeBlend, FXPost>();
    types.Add<WaterSplash, WaterSplash_Particle, WaterTimer>();
    // ParallaxComponent and ParallaxComponentOld are likewise separate classes; dropping one as a
    // duplicate would leave that class out of the registry.
    types.Add<RotationComponent, FollowTransformComponent, UpAndDownComponent, ParticleMove, ParallaxComponent,
              ParallaxComponentOld, BillboardParticle, Billboard_Quad, TextureScrollerComponent, AnimationScrollTexture,
              AnimatedTexture, AnimationSpriteSheet, AnimationSpin, DiagonalSlashParticleEffect, InativateComponent>();
}
