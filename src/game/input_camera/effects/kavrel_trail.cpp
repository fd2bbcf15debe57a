/*
 * Records where its object has been and turns those samples into a coloured strip of triangles.
 * Each late frame drops expired sections, adds one if the object has moved far enough, cuts the
 * ribbon to its length and rebuilds the mesh. The order matters: the mesh must see the sections
 * already trimmed. All of this relies on `sections` running from newest to oldest, since expiry
 * takes from the back and lengths are measured from the front. A separate component at the end
 * passes its object's depth scale to a material.
 */
#include "game/input_camera/effects/kavrel_trail.h"

#include "engine/render/renderer.h"

namespace {

constexpr float SMOOTH_BEND = 0.15f;  // how far the midpoint leans, per unit between the two newest points

}  // namespace

void KavrelTrail::Describe(Type<KavrelTrail>& type) {
    type.Field("height", &KavrelTrail::height);
    type.Field("time", &KavrelTrail::time);
    type.Field("alwaysUp", &KavrelTrail::alwaysUp);
    type.Field("minDistance", &KavrelTrail::minDistance);
    type.Field("maxLength", &KavrelTrail::maxLength);
    type.Field("startColor", &KavrelTrail::startColor);
    type.Field("endColor", &KavrelTrail::endColor);
    type.Field("useSmoothTrail", &KavrelTrail::useSmoothTrail);
}

void KavrelTrail::OnCreate() {
    meshFilter = GetComponent<MeshRenderer>();
}

void KavrelTrail::OnLateFrame() {
    const Transform& transform = GetTransform();
    const Vec3 position = transform.Position();
    const float now = Time::Now();
    while (!sections.empty() && now > sections.back().time + time) sections.pop_back();

    const float sqrMinDistance = minDistance * minDistance;
    // Between samples the front of the ribbon stays at the last one, up to `minDistance` behind
    // the object.
    if (sections.empty() || SqrDistance(sections.front().point, position) > sqrMinDistance) {
        const Vec3 upDir = alwaysUp ? WORLD_UP : transform.Up();
        sections.insert(sections.begin(), {position, upDir, Normalized(position - lastPosition), now});
        if (useSmoothTrail && sections.size() >= 2) {
            const TrailSection& newest = sections[0];
            const TrailSection& second = sections[1];
            // The gap and all that depends on these two references is worked out before the insert
            // below, which can move the vector's elements.
            const float sqrGap = SqrDistance(newest.point, second.point);
            if (sqrGap > sqrMinDistance) {
                // The midpoint leans to the outside of a turn. If the second point was heading (1,
                // 0, 0) and the newest heads (0, 0, 1), two units apart, it moves by 2 * 0.15 *
                // (1, 0, -1) = (0.3, 0, -0.3). On a straight run the directions cancel and it
                // stays on the line.
                const Vec3 middle = (newest.point + second.point) * 0.5f +
                                    (second.fowardDir - newest.fowardDir) * std::sqrt(sqrGap) * SMOOTH_BEND;
                const Vec3 fowardDir = (newest.fowardDir + second.fowardDir) * 0.5f;
                sections.insert(sections.begin() + 1, {middle, upDir, fowardDir, now});
            }
        }
    }
    KeepWithinLength();
    BuildMesh(position, now);
}

void KavrelTrail::KeepWithinLength() {
    if (maxLength <= 0) return;
    float length = 0;
    for (size_t index = 1; index < sections.size(); ++index) {
        const TrailSection& nearer = sections[index - 1];
        TrailSection& farther = sections[index];
        const float step = Distance(nearer.point, farther.point);
        if (length + step <= maxLength) {
            length += step;
            continue;
        }
        // The step is above zero here, as it alone carries the length past the limit. With a limit
        // of 3, 2.5 already used and a step of 2, `kept` is 0.25, so the last point lies a quarter
        // of the way along.
        const float kept = (maxLength - length) / step;
        farther.point = Lerp(nearer.point, farther.point, kept);
        farther.upDir = Normalized(Lerp(nearer.upDir, farther.upDir, kept));
        // The time is blended as well, so the moved end has the age that fits its place on the
        // ribbon.
        farther.time = Lerp(nearer.time, farther.time, kept);
        sections.resize(index + 1);
        return;
    }
}

void KavrelTrail::BuildMesh(Vec3 position, float now) {
    if (!meshFilter) return;
    Mesh& mesh = meshFilter->mesh;
    mesh.Clear();
    // A strip needs two sections; the emptied mesh is still committed, so that the old ribbon
    // disappears.
    if (sections.size() < 2) {
        mesh.Commit();
        return;
    }
    const Transform& transform = GetTransform();
    const auto count = static_cast<uint32_t>(sections.size());
    mesh.vertices.reserve(2 * size_t{count});
    float along = 0;
    for (uint32_t index = 0; index < count; ++index) {
        const TrailSection& section = sections[index];
        if (index > 0) along += Distance(sections[index - 1].point, section.point);
        // It fades with age, and where it is cut off by its length with the distance too, to nothing at its end.
        const float age = index == 0 ? 0 : (now - section.time) / time;
        // The greater of the two wins: half a second old with a `time` of 2 gives 0.25, but 1.5
        // along a limit of 2 gives 0.75, so `u` is 0.75.
        const float u = std::clamp(maxLength > 0 ? std::max(age, along / maxLength) : age, 0.0f, 1.0f);
        const Color color = Lerp(startColor, endColor, u);
        // Sections are kept in world space and converted anew each frame, which leaves old points
        // in place while the object moves on.
        mesh.vertices.push_back({.position = transform.PointToLocal(section.point), .color = color, .uv = {u, 0}});
        mesh.vertices.push_back(
            {.position = transform.PointToLocal(section.point + section.upDir * height), .color = color, .uv = {u, 1}});
    }
    mesh.indices.reserve(6 * size_t{count - 1});
    for (uint32_t pair = 0; pair + 1 < count; ++pair) {
        const uint32_t first = 2 * pair;
        // Even vertices lie on the path and odd ones at the far edge. Pair 1 starts at vertex 2
        // and gives the triangles 2, 3, 4 and 4, 3, 5.
        mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
    }
    mesh.Commit();
    lastPosition = position;
}

void DriveTrailFX::Describe(Type<DriveTrailFX>& type) {
    type.Field("Line", &DriveTrailFX::Line);
}

void DriveTrailFX::OnFrame() {
    if (Line) Line->GetMaterial().SetFloat("_ScalePoint", GetTransform().LocalScale().z);
}
