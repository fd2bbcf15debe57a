/*
 * Picks the route point that the ground arrow shows and animates the arrow from frame to frame.
 * Volumes react to the player's passage and to story events, and these reactions all end in
 * SetCurrentCheckpoint on the one controller. From there OnNewArrowCheckpoint sets up showing and
 * blinking, while OnFrame tests range and time, turns the arrow, runs the blink and carries the
 * fade. ShowArrow only records the wanted state and fade target, so the fade needs OnFrame to keep
 * running. The character's combat event hides the arrow and may bring it back afterwards.
 */
#include "game/level_objects/routes/arrow_checkpoints.h"

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "game/characters/character_component.h"
#include "game/characters/controllers/abstract_character_controller.h"
#include "game/core/kavrel_collision.h"
#include "game/core/tags.h"
#include "game/scripting/events/events_manager.h"

namespace {

// For the arrow's swing toward a new direction; longer makes it lag more behind a moving target.
constexpr float DIRECTION_SMOOTH_TIME = 0.5f;  // seconds
constexpr float FADE_SMOOTH_TIME = 0.1f;       // seconds

/// Along the ground, from one point toward another.
Vec3 FlatDirection(Vec3 from, Vec3 to) {
    // Height goes before normalizing, so a steep target still gives a full level direction: from
    // the origin to (3, 10, 4) the flat part is (3, 0, 4) and the result (0.6, 0, 0.8).
    return Normalized(Flat(to - from));
}

}  // namespace

void ArrowCheckpoint::Describe(Type<ArrowCheckpoint>& type) {
    type.Field("arrowPointReference", &ArrowCheckpoint::arrowPointReference);
    type.Field("showArrow", &ArrowCheckpoint::showArrow);
    type.Field("maxDistanceShowArrow", &ArrowCheckpoint::maxDistanceShowArrow);
    type.Field("maxTimeOnShow", &ArrowCheckpoint::maxTimeOnShow);
    type.Field("timeBlinkingOnActivation", &ArrowCheckpoint::timeBlinkingOnActivation);
    type.Field("timeBetweenBlinks", &ArrowCheckpoint::timeBetweenBlinks);
    type.Field("keepShowingAfterBlink", &ArrowCheckpoint::keepShowingAfterBlink);
    type.Field("useEventIdToActivate", &ArrowCheckpoint::useEventIdToActivate);
    type.Field("eventIdToActivate", &ArrowCheckpoint::eventIdToActivate);
    type.Field("useEventIdToDeactivate", &ArrowCheckpoint::useEventIdToDeactivate);
    type.Field("eventIdToDeactivate", &ArrowCheckpoint::eventIdToDeactivate);
}

void ArrowCheckpoint::OnCreate() {
    if (!arrowPointReference) {
        Log::Warning(
            "[ArrowCheckpoint] ArrowPointReference not set up on {}. Setting up itself as arrow point reference.",
            GetName());
        // OnFrame stops with a warning for a current checkpoint without a point, so the fallback
        // keeps the arrow working.
        arrowPointReference = GetTransform();
    }
    if (GetObject().layer != KavrelCollision::ARROW_CHECKPOINT_LAYER_ID) {
        Log::Warning("[ArrowCheckpoint] Layer on this ArrowCheckpoint needs to be set as ArrowCheckpoint. Setting it.");
        GetObject().layer = KavrelCollision::ARROW_CHECKPOINT_LAYER_ID;
    }
    currentState = ArrowCheckpointState::OPEN;
    // Squared once here, so OnFrame can compare without a root. A later change to
    // maxDistanceShowArrow has no effect on the range.
    sqrDistanceToShowArrow = maxDistanceShowArrow * maxDistanceShowArrow;

    const Ref<EventsSystem::EventsManager> events = EventsSystem::EventsManager::instance;
    // Event registration comes last, since this return would otherwise skip the setup above.
    // Without a manager at this moment the volume still works by touch.
    if (!events) return;
    if (useEventIdToActivate) {
        events->RegisterCallbackActionsFor(eventIdToActivate, {this, &ArrowCheckpoint::EventTriggeredActionToActivate},
                                           {this, &ArrowCheckpoint::EventTriggeredImmediateActionToActivate});
    }
    if (useEventIdToDeactivate) {
        events->RegisterCallbackActionsFor(eventIdToDeactivate,
                                           {this, &ArrowCheckpoint::EventTriggeredActionToDeactivate},
                                           {this, &ArrowCheckpoint::EventTriggeredImmediateActionToDeactivate});
    }
}

// Undoes the registrations with the same ids and callbacks as OnCreate. The flags and ids must
// therefore not change during the component's life, or a callback to a destroyed checkpoint would
// stay registered.
void ArrowCheckpoint::OnDestroy() {
    const Ref<EventsSystem::EventsManager> events = EventsSystem::EventsManager::instance;
    if (!events) return;
    if (useEventIdToActivate) {
        events->UnregisterCallbackActionsFor(eventIdToActivate,
                                             {this, &ArrowCheckpoint::EventTriggeredActionToActivate},
                                             {this, &ArrowCheckpoint::EventTriggeredImmediateActionToActivate});
    }
    if (useEventIdToDeactivate) {
        events->UnregisterCallbackActionsFor(eventIdToDeactivate,
                                             {this, &ArrowCheckpoint::EventTriggeredActionToDeactivate},
                                             {this, &ArrowCheckpoint::EventTriggeredImmediateActionToDeactivate});
    }
}

void ArrowCheckpoint::EventTriggeredActionToActivate() {
    // The controller is looked up at the moment of the event, so the checkpoint does not depend on
    // being created after it.
    if (const Ref<ArrowController> arrow = ArrowController::instance) arrow->SetCurrentCheckpoint(this);
}

void ArrowCheckpoint::EventTriggeredImmediateActionToActivate() {
    EventTriggeredActionToActivate();
}

void ArrowCheckpoint::EventTriggeredActionToDeactivate() {
    // Clears whichever checkpoint is current, even when that is not this one.
    if (const Ref<ArrowController> arrow = ArrowController::instance) arrow->SetCurrentCheckpoint({});
}

void ArrowCheckpoint::EventTriggeredImmediateActionToDeactivate() {
    EventTriggeredActionToDeactivate();
}

void ArrowCheckpoint::OnTriggerEnter(Collider& other) {
    // Other bodies that cross the volume must not move the route on.
    if (!HasTag(other.GetObject(), Tags::Player)) return;
    if (const Ref<ArrowController> arrow = ArrowController::instance) arrow->SetCurrentCheckpoint(this);
}

void ArrowCheckpoint::OnTriggerExit(Collider& other) {
    if (!HasTag(other.GetObject(), Tags::Player)) return;
    // Going back the way he came makes this one current again; going on toward the front leaves it to the next one.
    const Vec3 away = Normalized(other.GetTransform().Position() - GetTransform().Position());
    // With the forward at (0, 0, 1), a hero leaving at two units behind the middle gives (0, 0,
    // -1) and a dot of -1, so the checkpoint is set again. Walking in has already set it, so this
    // counts when something else became current while he was inside, as with overlapping volumes.
    if (Dot(away, GetTransform().Forward()) >= 0) return;
    if (const Ref<ArrowController> arrow = ArrowController::instance) arrow->SetCurrentCheckpoint(this);
}

void ArrowController::Describe(Type<ArrowController>& type) {
    type.Field("arrowModel", &ArrowController::arrowModel);
    type.Field("arrowRadius", &ArrowController::arrowRadius);
    type.Field("characterReference", &ArrowController::characterReference).Required();
    type.Operation("OnFadeOutFinish", &ArrowController::OnFadeOutFinish);
}

void ArrowController::OnCreate() {
    ClaimInstance();
    if (arrowModel) {
        arrowModel->GetObject().SetActive(false);
        // The search has to include inactive objects, because the model was switched off just
        // above.
        arrowMaterial = arrowModel->GetObject().GetComponentInChildren<Renderer>(Search::IncludeInactive);
        if (arrowMaterial) {
            originalColor = arrowMaterial->GetMaterial().GetColor();
            // Starts transparent to match currentAlpha at 0, so the first showing fades in instead
            // of popping up.
            originalColor.a = 0;
            arrowMaterial->GetMaterial().SetColor(originalColor);
        }
    } else {
        Log::Error("[ArrowController] arrowModel is null and won't be shown!");
    }
    directionTarget = GetTransform().Forward();
    currentDirection = {};
    smoothDampVel = {};
    alphaTarget = currentAlpha = alphaSmoothDampVel = 0;
    fadeOn = showingArrow = showArrowOnCurrentCheckpoint = onCombat = false;
    blinkState = BlinkState::OFF;
    timerBlinkState = blinkTimeLeft = timeBeingShown = 0;
}

void ArrowController::OnStart() {
    if (!characterReference) return;
    // OnDestroy removes this same pair, so the character never calls a controller that is gone.
    if (const Ref<CharacterComponent> character = characterReference->GetCharacterComponent())
        character->OnCombatModeChange.Add(this, &ArrowController::OnPlayerCombatModeChange);
}

void ArrowController::OnDestroy() {
    if (!characterReference) return;
    if (const Ref<CharacterComponent> character = characterReference->GetCharacterComponent())
        character->OnCombatModeChange.Remove(this, &ArrowController::OnPlayerCombatModeChange);
}

void ArrowController::SetCurrentCheckpoint(Ref<ArrowCheckpoint> newCheckpoint) {
    // Repeated triggers on the same checkpoint must not restart its blink or give it fresh showing
    // time.
    if (newCheckpoint == currentArrowCheckpoint) return;
    // Runs while currentArrowCheckpoint still holds the old one, so the new checkpoint has to be
    // passed in and not read from the member.
    OnNewArrowCheckpoint(newCheckpoint);
    if (currentArrowCheckpoint) currentArrowCheckpoint->SetState(ArrowCheckpoint::ArrowCheckpointState::USED);
    currentArrowCheckpoint = newCheckpoint;
    if (newCheckpoint) newCheckpoint->SetState(ArrowCheckpoint::ArrowCheckpointState::CURRENT_TARGET);
}

void ArrowController::ShowArrow(bool show) {
    if (arrowModel) arrowModel->GetObject().SetActive(show);
    // OnFrame carries the fade on from the present alpha, so a change of mind halfway turns the
    // fade around without a jump.
    fadeOn = true;
    showingArrow = show;
    alphaTarget = show ? 1.0f : 0.0f;
}

void ArrowController::OnFadeOutFinish() {
    if (arrowModel) arrowModel->GetObject().SetActive(false);
}

void ArrowController::OnNewArrowCheckpoint(Ref<ArrowCheckpoint> newCheckpoint) {
    // Every checkpoint says whether it wants the arrow back after a fight, also one that shows it now.
    if (newCheckpoint) showArrowOnCurrentCheckpoint = newCheckpoint->showArrow;
    // This way out leaves the blink and the timer as they were; the next checkpoint that shows the
    // arrow resets both.
    if (!newCheckpoint || !newCheckpoint->showArrow || !newCheckpoint->arrowPointReference) {
        ShowArrow(false);
        return;
    }

    if (arrowModel) {
        arrowModel->GetObject().SetActive(true);
        // A hidden arrow is placed straight in the new direction, so it doesn't appear while
        // swinging round from an old one. An arrow already showing is left to OnFrame, which turns
        // it smoothly.
        if (!showingArrow && characterReference) {
            currentDirection = directionTarget = FlatDirection(characterReference->GetTransform().Position(),
                                                               newCheckpoint->arrowPointReference->Position());
            arrowModel->SetPosition(GetTransform().Position() + currentDirection * arrowRadius);
        }
    }
    // During a fight the showing waits; OnPlayerCombatModeChange brings the arrow back from
    // showArrowOnCurrentCheckpoint when the fight ends.
    if (!onCombat) ShowArrow(true);
    if (newCheckpoint->TimeBlinking() > 0) {
        blinkState = BlinkState::BLINK_SHOW;
        timerBlinkState = 0;
        blinkTimeLeft = newCheckpoint->TimeBlinking();
    } else {
        blinkState = BlinkState::OFF;
    }
    timeBeingShown = 0;
}

void ArrowController::OnPlayerCombatModeChange(bool combatOn) {
    // Stored before anything returns, because OnNewArrowCheckpoint relies on it for checkpoints
    // reached during the fight.
    onCombat = combatOn;
    if (showingArrow) {
        if (combatOn) ShowArrow(false);
        return;
    }
    const Ref<ArrowCheckpoint> checkpoint = currentArrowCheckpoint;
    // The arrow comes back only for a current checkpoint that wants both the arrow and its stay
    // after blinking. Range and time are not tested here; if either fails, OnFrame hides the arrow
    // again on its next run.
    if (combatOn || !showArrowOnCurrentCheckpoint || !checkpoint || !checkpoint->keepShowingAfterBlink) return;
    ShowArrow(true);
    if (!characterReference) return;
    // Toward the volume at first; the next frame turns it toward the arrow point.
    currentDirection = directionTarget =
        FlatDirection(characterReference->GetTransform().Position(), checkpoint->GetTransform().Position());
    if (arrowModel) arrowModel->SetPosition(GetTransform().Position() + currentDirection * arrowRadius);
}

void ArrowController::OnFrame() {
    if (!characterReference) return;
    const Vec3 character = characterReference->GetTransform().Position();
    lastPositionOnGround = character;
    const Ref<ArrowCheckpoint> checkpoint = currentArrowCheckpoint;
    if (checkpoint && !checkpoint->arrowPointReference) {
        Log::Warning("[ArrowCheckpoint] No ArrowPoint reference set up! Can't show arrow.");
        return;
    }

    const float delta = Time::Delta();
    // The comparison is strict: with a distance of 30 the limit is 900, and a hero 18 and 24 units
    // off along two axes gives 324 + 576 = 900, which is already out of range. A negative
    // maxTimeOnShow skips the time test.
    const bool inRange =
        checkpoint &&
        SqrDistance(character, checkpoint->GetTransform().Position()) < checkpoint->SqrDistanceToShowArrow() &&
        (checkpoint->UnlimitedTime() || timeBeingShown < checkpoint->maxTimeOnShow);
    if (inRange) {
        // Only an unfinished blink that is not to stay shown brings the arrow back when he returns.
        if (!showingArrow && checkpoint->showArrow && blinkState != BlinkState::OFF &&
            !(checkpoint->TimeBlinking() > 0 && checkpoint->keepShowingAfterBlink)) {
            ShowArrow(true);
        }

        directionTarget = FlatDirection(character, checkpoint->arrowPointReference->Position());
        // The direction moves between two unit vectors and gets shorter on the way, so the arrow
        // passes closer to the hero while it turns: at (0.5, 0, 0.5) the length is about 0.71,
        // which puts it about 2.3 units away instead of 3.25.
        currentDirection = SmoothDamp(currentDirection, directionTarget, smoothDampVel, DIRECTION_SMOOTH_TIME, delta);
        // A zero direction gives no rotation to look along, so the model keeps its pose until
        // there is one.
        if (arrowModel && currentDirection != Vec3{}) {
            // The model points along its forward and lies flat on the ground.
            arrowModel->SetPose({character.x + currentDirection.x * arrowRadius, lastPositionOnGround.y,
                                 character.z + currentDirection.z * arrowRadius},
                                LookRotation(currentDirection) * AngleAxis(-90, WORLD_RIGHT));
        }

        if (showingArrow) {
            // The hidden halves of a blink count too, since blinking switches only the model and
            // leaves showingArrow set.
            timeBeingShown += delta;
            if (blinkState != BlinkState::OFF) {
                blinkTimeLeft -= delta;
                if (blinkTimeLeft > 0) {
                    timerBlinkState += delta;
                    // The timer restarts from 0 and drops the excess. With 0.3 between blinks and
                    // frames of 0.25, the switch comes on the second frame, at 0.5.
                    if (timerBlinkState > checkpoint->timeBetweenBlinks) {
                        timerBlinkState = 0;
                        blinkState =
                            blinkState == BlinkState::BLINK_SHOW ? BlinkState::BLINK_HIDE : BlinkState::BLINK_SHOW;
                        if (arrowModel) arrowModel->GetObject().SetActive(blinkState == BlinkState::BLINK_SHOW);
                    }
                } else {
                    blinkState = BlinkState::OFF;
                    // The blink may end on its hidden half, so a kept arrow needs ShowArrow to
                    // switch the model on again. If it is not kept, blinkState at OFF stops the
                    // test above from bringing it back.
                    ShowArrow(checkpoint->keepShowingAfterBlink);
                }
            }
        }
    } else if (showingArrow) {
        // Reached when the hero is too far off, the showing time is used up or no checkpoint is
        // current.
        ShowArrow(false);
    }

    // Kept outside the range test so that a fade begun by ShowArrow(false) can still finish.
    if (!fadeOn) return;
    currentAlpha = SmoothDamp(currentAlpha, alphaTarget, alphaSmoothDampVel, FADE_SMOOTH_TIME, delta);
    if (arrowMaterial) arrowMaterial->GetMaterial().SetColor(originalColor.WithAlpha(currentAlpha));
    // Smoothing only creeps up on its target, so nearly equal has to count as arrived, or the
    // material would be written every frame.
    if (Approximately(currentAlpha, alphaTarget)) {
        fadeOn = false;
        if (Approximately(alphaTarget, 0)) OnFadeOutFinish();
    }
}
