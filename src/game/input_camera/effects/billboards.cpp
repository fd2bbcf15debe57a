#include "game/input_camera/effects/billboards.h"

#include "engine/render/camera.h"

namespace {

/// Gives each particle a stream of its own, so that no two are rolled alike.
struct RollSeeds : RandomStream {};

}  // namespace

void BillboardParticle::Describe(Type<BillboardParticle>& type) {
    type.Field("randomRotationOn", &BillboardParticle::randomRotationOn);
    type.Field("randomAngle", &BillboardParticle::randomAngle);
}

void BillboardParticle::OnCreate() {
    random = RandomStream(Service<RollSeeds>().NextBits());
    if (randomRotationOn) randomAngle = random.Range(0.0f, 360.0f);
}

void BillboardParticle::OnFrame() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    Transform& transform = GetTransform();
    transform.LookAt(camera->GetTransform().Position());
    if (randomRotationOn) transform.Rotate(AngleAxis(randomAngle, WORLD_FORWARD));
}

void Billboard_Quad::Describe(Type<Billboard_Quad>& type) {
    type.Field("Cam", &Billboard_Quad::Cam);
}

void Billboard_Quad::OnCreate() {
    if (!Cam) Cam = Scenes::FindWithTag("MainCamera");
}

void Billboard_Quad::OnFrame() {
    if (!Cam) return;
    Transform& transform = GetTransform();
    // A quad shows its face along -z, so +z points away from the camera, level.
    const Vec3 away = Flat(transform.Position() - Cam->GetTransform().Position());
    transform.LookAt(transform.Position() + away);
}
