#include "game/scripting/scripting_types.h"

#include "game/scripting/cutscene_manager.h"
#include "game/scripting/event_interfaces.h"
#include "game/scripting/events_manager.h"
#include "game/scripting/game_action.h"
#include "game/scripting/game_actions_composer.h"
#include "game/scripting/group_game_action.h"
#include "game/scripting/input_listeners.h"
#include "game/scripting/loop_conditions.h"
#include "game/scripting/steps/camera_steps.h"
#include "game/scripting/steps/character_steps.h"
#include "game/scripting/steps/input_steps.h"
#include "game/scripting/tutorial_manager.h"

void RegisterScriptingTypes(TypeRegistry& types) {
    types.Add<CutsceneManager, CutsceneStarter>();
    types.Add<GameAction>();

    // Staging: the camera, time, characters and the player's inputs.
    types.Add<MoveCameraGameAction, TeleportCameraGameAction, FadeCameraGameAction, SetCameraAnimationModeGameAction,
              ChangeCameraSettingGameAction, SlowMotionGameAction, ShowCinematicBarsGameAction,
              CloseCinematicBarsGameAction>();
    types.Add<MoveCharacterGameAction, AutomoveCharacterGameAction, RotateToTransformGameAction,
              AttackCharacterGameAction, BecomeEnemyGameAction, BecomeInteractionNpcGameAction, SetLockTargetGameAction,
              RemoveTargetGameAction, SetCombatTacticGameAction, ChangeCharacterTechniqueGameAction,
              ChangeHealthableGameAction, SetAnimatorParameterGameAction, AddAndRemoveAreaMaskGameAction,
              ActivateRouteGuideGameAction>();
    types.Add<CanPlayerResponseAllInputsGameAction, CanPlayerResponseBlockInputGameAction,
              CanPlayerResponseDodgeInputGameAction, CanPlayerResponseParryInputGameAction, CanDodgeOverParryGameAction,
              CanDetectEnemyOnCinematicGameAction, ParryAllAttacksGameAction, UseParryIconGameAction,
              WaitLockEnemyGameAction>();
}
