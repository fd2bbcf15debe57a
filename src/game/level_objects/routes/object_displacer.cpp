/*
 * Moves a list of transforms towards their targets while a playing flag is set, and raises an
 * event once they are all there. Play, ForceStop and the trigger callbacks just flip that flag;
 * the frame update does the work. Progress lives in the transforms themselves, so a stopped run
 * resumes from where its objects stand.
 */
#include "game/level_objects/routes/object_displacer.h"

#include "engine/physics/collider.h"

void ObjectDisplacer::MovementsInspectorStruct::Describe(Type<MovementsInspectorStruct>& type) {
    type.Field("transformToMove", &MovementsInspectorStruct::transformToMove);
    type.Field("target", &MovementsInspectorStruct::target);
    type.Field("speed", &MovementsInspectorStruct::speed);
}

void ObjectDisplacer::Describe(Type<ObjectDisplacer>& type) {
    type.Field("movements", &ObjectDisplacer::movements);
    type.Field("oneShot", &ObjectDisplacer::oneShot);
    type.Field("playByCollision", &ObjectDisplacer::playByCollision);
    type.Field("collisionLayerMask", &ObjectDisplacer::collisionLayerMask);
    type.Field("isPlaying", &ObjectDisplacer::isPlaying);

    type.Operation("Play", &ObjectDisplacer::Play);
    type.Operation("ForceStop", &ObjectDisplacer::ForceStop);
}

void ObjectDisplacer::Play() {
    if (!isPlaying) isPlaying = true;
}

void ObjectDisplacer::ForceStop() {
    if (isPlaying && !oneShot) isPlaying = false;
}

void ObjectDisplacer::OnFrame() {
    if (!isPlaying) return;
    // Entries lacking either transform are skipped and count as arrived, so an empty list
    // completes on its first playing frame.
    bool allArrived = true;
    for (const MovementsInspectorStruct& movement : movements) {
        if (!movement.transformToMove || !movement.target) continue;
        const Vec3 target = movement.target->Position();
        const Vec3 position = MoveTowards(movement.transformToMove->Position(), target, movement.speed * Time::Delta());
        movement.transformToMove->SetPosition(position);
        if (position != target) allArrived = false;
    }
    if (!allArrived) return;
    // Cleared before the event, so that a handler which calls Play starts a new run instead of
    // having it wiped here.
    isPlaying = false;
    OnCompletedMovement();
}

void ObjectDisplacer::OnTriggerEnter(Collider& other) {
    if (playByCollision && collisionLayerMask.Has(other.GetLayer()) && !isPlaying) isPlaying = true;
}

void ObjectDisplacer::OnTriggerExit(Collider& other) {
    if (playByCollision && isPlaying && !oneShot && collisionLayerMask.Has(other.GetLayer())) isPlaying = false;
}
