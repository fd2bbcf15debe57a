/*
 * Follows the hero along an ordered chain of volumes and turns his progress into the strength of a
 * full-screen overlay. A touched volume reports to the manager, which makes the next member the
 * target and raises OnNewFXCheckpoint. The controller takes the start value, end value and length
 * of the stretch from that event, then measures the remaining way in OnFrame and eases the overlay
 * toward the result. The manager's dictionary must be filled in OnCreate before the first target
 * is set in OnStart, because the neighbours and distances come from it.
 */
#include "game/level_objects/routes/fx_checkpoints.h"

#include <limits>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/ui/picture.h"
#include "game/characters/controllers/player_controller.h"
#include "game/core/kavrel_collision.h"
#include "game/core/tags.h"
#include "game/ui/framework/ui_manager.h"

namespace {

/// The material that carries the overlay's intensity; null without the overlay or without a material of its own.
Material* MaterialOf(const Ref<Picture>& overlay) {
    if (!overlay) return nullptr;
    std::optional<Material>& material = overlay->material;
    // Points into the picture's own optional, so callers fetch it for each use and do not keep it;
    // replacing or clearing the material could leave a kept pointer dangling.
    return material ? &*material : nullptr;
}

}  // namespace

// The checkpoint.

void FXCheckpoint::Describe(Type<FXCheckpoint>& type) {
    type.Field("finalFXValue", &FXCheckpoint::finalFXValue);
}

void FXCheckpoint::OnCreate() {
    myCollider = GetComponent<Collider>();
    if (GetObject().layer != KavrelCollision::ARROW_CHECKPOINT_LAYER_ID) {
        Log::Warning("[FXCheckpoint] Layer on this FXCheckpoint needs to be set as ArrowCheckpoint. Setting it.");
        GetObject().layer = KavrelCollision::ARROW_CHECKPOINT_LAYER_ID;
    }
    currentState = FXCheckpointState::OPEN;
}

void FXCheckpoint::OnTriggerEnter(Collider& other) {
    if (!HasTag(other.GetObject(), Tags::Player)) return;
    if (const Ref<FXCheckpointManager> manager = FXCheckpointManager::instance) manager->OnTriggerOfCheckPoint(this);
}

void FXCheckpoint::OnTriggerExit(Collider& other) {
    if (!HasTag(other.GetObject(), Tags::Player)) return;
    const Vec3 towardsPlayer = Normalized(other.GetTransform().Position() - GetTransform().Position());
    // Leaving by the front has nothing to add, since walking in already counted as reaching the
    // volume. Leaving by the back reports it again, which matters if the target changed while he
    // was inside.
    if (Dot(towardsPlayer, GetTransform().Forward()) >= 0) return;
    if (const Ref<FXCheckpointManager> manager = FXCheckpointManager::instance) manager->OnTriggerOfCheckPoint(this);
}

bool FXCheckpoint::GetClosestPointToCheckpoint(Vec3 position, Vec3& closestPoint) const {
    const std::optional<CastHit> hit =
        Physics::Linecast(position, GetTransform().Position(), KavrelCollision::ArrowCheckpointLayer);
    closestPoint = hit ? hit->point : position;
    return hit.has_value();
}

Vec3 FXCheckpoint::GetClosestPointToCheckpoint(Vec3 position) const {
    // Needs the collider found in OnCreate, so the object must have one. The box is aligned to the
    // world axes and can be larger than a turned volume.
    return myCollider->WorldBounds().ClosestPoint(position);
}

// The chain.

void FXCheckpointManager::Describe(Type<FXCheckpointManager>& type) {
    type.Field("fxCheckpoints", &FXCheckpointManager::fxCheckpoints);
    type.Operation("SetAsNewCheckpoint", &FXCheckpointManager::SetAsNewCheckpoint);
}

void FXCheckpointManager::OnCreate() {
    ClaimInstance();
    // With members A, B and C, B gets index 1, A before it, C after it and the distance from A to
    // B. Entries must not be empty, as their transforms are read for the distance. Distances are
    // measured once, so moving a volume later does not change them.
    for (int index = 0; index < Count(fxCheckpoints); ++index) {
        FXCheckpointData data{.index = index};
        if (index > 0) {
            data.previousCheckpoint = fxCheckpoints[index - 1];
            data.distanceToPreviousCheckpoint = Distance(fxCheckpoints[index]->GetTransform().Position(),
                                                         fxCheckpoints[index - 1]->GetTransform().Position());
        }
        if (index + 1 < Count(fxCheckpoints)) data.nextCheckpoint = fxCheckpoints[index + 1];
        if (!fxCheckpointDictionary.TryAdd(fxCheckpoints[index], data)) {
            Log::Warning("[FXCheckpointManager] Trying to add duplicate FXCheckpoint on Dictionary.");
        }
    }
}

void FXCheckpointManager::OnStart() {
    currentIndex = 0;
    // Raises the first event, so a listener has to subscribe before this to hear it. With an empty
    // chain the target stays none and no event is raised.
    SetCurrentCheckpoint(GetFXCheckpoint(0));
}

Ref<FXCheckpoint> FXCheckpointManager::GetFXCheckpoint(int index) const {
    if (fxCheckpoints.empty()) {
        Log::Error("[FXCheckpointManager] No FXCheckpoints assigned! Can't get current one.");
        return {};
    }
    if (index < 0 || index >= Count(fxCheckpoints)) {
        Log::Error("[FXCheckpointManager] Invalid index given: {}", index);
        return {};
    }
    return fxCheckpoints[index];
}

void FXCheckpointManager::SetCurrentCheckpoint(Ref<FXCheckpoint> newCheckpoint) {
    if (newCheckpoint == currentFXCheckpoint) return;
    if (currentFXCheckpoint) {
        const FXCheckpointData* old = fxCheckpointDictionary.Find(currentFXCheckpoint);
        // Relies on the callers moving currentIndex first. Reaching member 1 sets it to 2, and 1 <
        // 2 closes the old target; going back from target 2 to member 0 sets it to 0, and the old
        // target opens again.
        const bool passed = old && old->index < currentIndex;
        currentFXCheckpoint->SetState(passed ? FXCheckpoint::FXCheckpointState::CLOSED
                                             : FXCheckpoint::FXCheckpointState::OPEN);
    }
    if (newCheckpoint) {
        const FXCheckpointData* data = fxCheckpointDictionary.Find(newCheckpoint);
        // Listeners run before currentFXCheckpoint changes, so they must use the arguments:
        // CurrentFXCheckpoint still returns the old target.
        OnNewFXCheckpoint(data ? data->previousCheckpoint : Ref<FXCheckpoint>(), newCheckpoint,
                          data ? data->nextCheckpoint : Ref<FXCheckpoint>());
    } else {
        OnNewFXCheckpoint(currentFXCheckpoint, {}, {});
    }
    currentFXCheckpoint = newCheckpoint;
    if (newCheckpoint) newCheckpoint->SetState(FXCheckpoint::FXCheckpointState::CURRENT_TARGET);
}

void FXCheckpointManager::OnTriggerOfCheckPoint(Ref<FXCheckpoint> checkpointTriggered) {
    const FXCheckpointData* data = fxCheckpointDictionary.Find(checkpointTriggered);
    if (!data) return;
    // Counts from the member touched, not from the present target, so skipping ahead and walking
    // back both work: touching index 3 while heading for 1 makes 4 the target.
    currentIndex = data->index + 1;
    Ref<FXCheckpoint> newTarget;
    if (currentIndex < Count(fxCheckpoints)) {
        newTarget = fxCheckpoints[currentIndex];
    } else {
        // currentIndex now equals the chain's length, so the last member also counts as passed and
        // is closed.
        Log::Info("[FXCheckpointManager] All FX checkpoint done.");
    }
    SetCurrentCheckpoint(newTarget);
}

void FXCheckpointManager::SetAsNewCheckpoint(Ref<FXCheckpoint> newCheckpoint) {
    const FXCheckpointData* data = fxCheckpointDictionary.Find(newCheckpoint);
    if (!data) {
        Log::Error("[FXCheckpointManager] Could not find FX checkpoint given.");
        return;
    }
    // Set to the member itself and not the one after it, because the hero is yet to reach it.
    currentIndex = data->index;
    SetCurrentCheckpoint(newCheckpoint);
}

float FXCheckpointManager::GetDistanceToPreviousCheckpoint(Ref<FXCheckpoint> checkpoint) const {
    const FXCheckpointData* data = fxCheckpointDictionary.Find(checkpoint);
    if (!data) {
        Log::Error("[FXCheckpointManager] Could not find FX checkpoint given on dictionary.");
        return 0;
    }
    return data->distanceToPreviousCheckpoint;
}

// The overlay.

void FXCheckpointController::Describe(Type<FXCheckpointController>& type) {
    type.Field("currentFXCheckpoint", &FXCheckpointController::currentFXCheckpoint);
}

void FXCheckpointController::OnStart() {
    if (const Ref<FXCheckpointManager> manager = FXCheckpointManager::instance) {
        manager->OnNewFXCheckpoint.Add(this, &FXCheckpointController::OnNewArrowCheckpoint);
    }
    const Ref<Ui::UIManager> ui = Ui::UIManager::instance;
    // A picture without a material is refused, because the intensity would have nowhere to go.
    if (ui && ui->nightmareTexture && ui->nightmareTexture->material) {
        nightmareTexture = ui->nightmareTexture;
    } else {
        Log::Error("[ArrowController] Could not get Nightmare Texture.");
    }
    if (const Ref<PlayerController> player = PlayerController::instance) characterReference = player->GetTransform();
}

void FXCheckpointController::OnDestroy() {
    if (const Ref<FXCheckpointManager> manager = FXCheckpointManager::instance) {
        manager->OnNewFXCheckpoint.Remove(this, &FXCheckpointController::OnNewArrowCheckpoint);
    }
}

void FXCheckpointController::OnNewArrowCheckpoint(Ref<FXCheckpoint> previousCheckpoint, Ref<FXCheckpoint> newCheckpoint,
                                                  Ref<FXCheckpoint> /*next*/) {
    if (!newCheckpoint) {
        // The last target stays.
        updateFxTargetValue = false;
        return;
    }
    // Stands as the target until OnFrame measures the new stretch.
    if (previousCheckpoint) targetFxValue = previousCheckpoint->FinalFXValue();
    // The instance is used unchecked because this handler is called by the manager's own event.
    distanceFromPreviousCheckpoint = FXCheckpointManager::instance->GetDistanceToPreviousCheckpoint(newCheckpoint);
    if (previousCheckpoint) {
        initialFxValue = previousCheckpoint->FinalFXValue();
    } else if (const Material* material = MaterialOf(nightmareTexture)) {
        // With no member behind, the overlay's present strength is the start of the stretch.
        initialFxValue = material->GetFloat(INTENSITY);
    }
    finalFxValue = newCheckpoint->FinalFXValue();
    updateFxTargetValue = true;
}

void FXCheckpointController::OnFrame() {
    const Ref<FXCheckpointManager> manager = FXCheckpointManager::instance;
    if (!manager) return;
    const Ref<FXCheckpoint> target = manager->CurrentFXCheckpoint();
    if (target && characterReference) {
        const Vec3 position = characterReference->Position();
        Vec3 way = target->GetClosestPointToCheckpoint(position) - position;
        // Inside the box there is no nearest point to go by.
        if (SqrLength(way) <= std::numeric_limits<float>::epsilon()) way = target->GetTransform().Forward();
        // Only the level part counts, so a jump beside the volume does not change the strength.
        const float distance = Length(Flat(way));
        if (updateFxTargetValue) {
            // Farther back than the previous checkpoint, the share goes below 0.
            const float share =
                distanceFromPreviousCheckpoint > 0 ? 1 - distance / distanceFromPreviousCheckpoint : 1.0f;
            targetFxValue = initialFxValue + share * (finalFxValue - initialFxValue);
        }
    }
    // A settled overlay costs no further material writes.
    if (Approximately(currentFxValue, targetFxValue)) return;
    // The velocity has to last between frames, or each frame would start the easing from rest.
    currentFxValue = SmoothDamp(currentFxValue, targetFxValue, fxValueSmoothDampVel, SMOOTH_TIME, Time::Delta());
    ShowValue();
}

void FXCheckpointController::ShowValue() {
    if (!nightmareTexture) return;
    SceneObject& overlay = nightmareTexture->GetObject();
    // Switching on comes before the write below, so an overlay that has just appeared gets its
    // intensity in the same call. A value exactly at the threshold leaves the overlay as it is.
    if (!overlay.IsActive() && currentFxValue > SHOWN_THRESHOLD) {
        overlay.SetActive(true);
    } else if (overlay.IsActive() && currentFxValue < SHOWN_THRESHOLD) {
        overlay.SetActive(false);
    }
    Material* material = MaterialOf(nightmareTexture);
    if (overlay.IsActive() && material) material->SetFloat(INTENSITY, currentFxValue);
}
