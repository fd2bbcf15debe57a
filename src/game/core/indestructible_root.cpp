/*
 * The first root to be created claims the instance, keeps the screen awake and outlives scene
 * loads; the creator instantiates its template only while no root has claimed it.
 */
#include "game/core/indestructible_root.h"

#include "engine/platform/screen.h"

void IndestructibleRoot::OnCreate() {
    if (instance) return DestroyNow(GetObject());
    instance = this;
    Screen::SetKeepsAwake(true);
    GetObject().SurviveSceneLoads();
}

void IndestructibleRootCreator::Describe(Type<IndestructibleRootCreator>& type) {
    type.Field("indestructibleRootTemplate", &IndestructibleRootCreator::indestructibleRootTemplate).Required();
}

void IndestructibleRootCreator::OnCreate() {
    if (!IndestructibleRoot::instance) Instantiate(*indestructibleRootTemplate)->name = "IndestructibleRoot";
}
