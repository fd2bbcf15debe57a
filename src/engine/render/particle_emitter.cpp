/*
 * Emits, moves and draws particles. OnLateFrame calls Advance, which ages and moves those that are
 * out, drops the expired ones and then lets EmitFor work out how many are due and EmitOne make
 * them. Prepare turns each into a quad for the camera that asks. Begin starts a run, and needs to
 * come before anything is emitted. Positions are kept in world space or in the object's own, as
 * inWorldSpace says, and SpaceToWorld leads from either to the world.
 */
#include "engine/render/particle_emitter.h"

#include "engine/render/camera.h"

namespace {

/// Gives each emitter a stream of its own.
struct ParticleSeeds : RandomStream {};

/// Whether `visit` answers true for an emitter on or below the object; it is called for all of them.
bool VisitEmitters(const SceneObject& object, const auto& visit) {
    bool any = false;
    for (int i = 0; i < object.ComponentCount(); ++i) {
        // `|=` calls `visit` even when `any` is already true, where `||` would skip it and leave
        // emitters unstopped or uncleared.
        if (auto* emitter = dynamic_cast<ParticleEmitter*>(&object.ComponentAt(i))) any |= visit(*emitter);
    }
    for (int i = 0; i < object.ChildCount(); ++i) any |= VisitEmitters(object.Child(i), visit);
    return any;
}

float OverLife(const Curve& curve, float age) {
    return curve.keys.empty() ? 1 : curve.Evaluate(age);
}

}  // namespace

void ParticleEmitter::Describe(Type<ParticleEmitter>& type) {
    type.Base<Renderer>();
    type.CreatedFirst();
    type.Field("playsAtOnce", &ParticleEmitter::playsAtOnce);
    type.Field("loops", &ParticleEmitter::loops);
    type.Field("duration", &ParticleEmitter::duration);
    type.Field("burst", &ParticleEmitter::burst);
    type.Field("rate", &ParticleEmitter::rate);
    type.Field("ratePerMetre", &ParticleEmitter::ratePerMetre);
    type.Field("maxParticles", &ParticleEmitter::maxParticles);
    type.Field("startsFull", &ParticleEmitter::startsFull);
    type.Field("unscaledTime", &ParticleEmitter::unscaledTime);
    type.Field("inWorldSpace", &ParticleEmitter::inWorldSpace);
    type.Field("area", &ParticleEmitter::area);
    type.Field("radius", &ParticleEmitter::radius);
    type.Field("spread", &ParticleEmitter::spread);
    type.Field("speed", &ParticleEmitter::speed);
    type.Field("lifetime", &ParticleEmitter::lifetime);
    type.Field("size", &ParticleEmitter::size);
    type.Field("angle", &ParticleEmitter::angle);
    type.Field("spin", &ParticleEmitter::spin);
    type.Field("color", &ParticleEmitter::color);
    type.Field("otherColor", &ParticleEmitter::otherColor);
    type.Field("endTint", &ParticleEmitter::endTint);
    type.Field("sizeOverLife", &ParticleEmitter::sizeOverLife);
    type.Field("alphaOverLife", &ParticleEmitter::alphaOverLife);
    type.Field("acceleration", &ParticleEmitter::acceleration);
    type.Field("drag", &ParticleEmitter::drag);
    type.Field("flutter", &ParticleEmitter::flutter);
    type.Field("stretch", &ParticleEmitter::stretch);
    type.Field("liesFlat", &ParticleEmitter::liesFlat);
    type.Operation("Play", &ParticleEmitter::Play);
    type.Operation("Stop", &ParticleEmitter::Stop);
    type.Operation("Clear", &ParticleEmitter::Clear);
}

void ParticleEmitter::Play() {
    VisitEmitters(GetObject(), [](ParticleEmitter& emitter) {
        // One that is still emitting runs on undisturbed, so a repeated Play brings no second
        // burst.
        if (!emitter.isEmitting) emitter.Begin();
        return true;
    });
}

void ParticleEmitter::Stop() {
    VisitEmitters(GetObject(), [](ParticleEmitter& emitter) { return std::exchange(emitter.isEmitting, false); });
}

void ParticleEmitter::Clear() {
    VisitEmitters(GetObject(), [](ParticleEmitter& emitter) {
        emitter.particles.clear();
        return true;
    });
}

bool ParticleEmitter::IsAlive() const {
    return VisitEmitters(GetObject(),
                         [](const ParticleEmitter& each) { return each.isEmitting || !each.particles.empty(); });
}

Bounds ParticleEmitter::WorldBounds() const {
    Bounds bounds;
    for (const Particle& particle : particles) {
        // Half the size would be too little: on an unscaled object the corners of a turned square
        // lie about 0.71 of its size from the centre.
        const Vec3 reach(particle.size * OverLife(sizeOverLife, particle.age) + Length(particle.velocity) * stretch);
        bounds.Include(Bounds{particle.position - reach, particle.position + reach});
    }
    return Transformed(bounds, SpaceToWorld());
}

void ParticleEmitter::OnCreate() {
    random = RandomStream(Service<ParticleSeeds>().NextBits());
}

void ParticleEmitter::OnEnable() {
    Renderer::OnEnable();
    if (playsAtOnce) Begin();
}

void ParticleEmitter::OnDisable() {
    Renderer::OnDisable();
    isEmitting = false;
    particles.clear();
}

void ParticleEmitter::OnLateFrame() {
    // An empty lastPosition marks the first frame after Begin, as EmitFor fills it. The longest
    // lifetime is then played through in small steps, so that particles of all ages are out: 2
    // seconds make 40 steps of 0.05. This time counts towards `duration` too.
    if (isEmitting && !lastPosition && startsFull) {
        constexpr int STEPS = 40;
        for (int i = 0; i < STEPS; ++i) Advance(lifetime.y / STEPS);
    }
    Advance(unscaledTime ? Time::UnscaledDelta() : Time::Delta());
}

// Nothing is emitted before the end of the frame, for an effect is often placed only after it was made.
void ParticleEmitter::Begin() {
    // Room for as many as there may be, so that an effect in full flow never allocates in a frame.
    const auto most = static_cast<std::size_t>(std::max(maxParticles, 0));
    // A negative maxParticles has to become 0 first, since as a size_t it would be enormous.
    particles.reserve(most);
    quads.vertices.reserve(most * 4);
    quads.indices.reserve(most * 6);
    isEmitting = true;
    isBurstDue = true;
    elapsed = owed = 0;
    // Without this, ratePerMetre would fill the whole way from where the emitter last ran to where
    // it is now.
    lastPosition.reset();
}

void ParticleEmitter::Advance(float seconds) {
    for (Particle& particle : particles) {
        particle.age += seconds / particle.lifetime;
        // As an exponential, the drag of two half steps multiplies to that of one whole step, so
        // it hardly depends on the frame rate.
        particle.velocity = (particle.velocity + acceleration * seconds) * std::exp(-drag * seconds);
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        // Age times lifetime is the seconds lived, so the swing advances by 2 radians a second.
        // The sway goes straight into the position, where drag and stretch do not see it.
        const float swing = particle.phase + particle.age * particle.lifetime * 2;
        if (flutter != 0) particle.position += Vec3(std::sin(swing), 0, std::cos(swing * 0.7f)) * flutter * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= 1; });
    // New particles come last, so they take the places just freed and do not age in the frame that
    // makes them.
    if (isEmitting) EmitFor(seconds);
}

void ParticleEmitter::EmitFor(float seconds) {
    const Vec3 position = GetTransform().Position(), from = lastPosition.value_or(position);
    lastPosition = position;
    // At a rate of 50 and 0.03 seconds a frame, 1.5 are owed: one comes out now, and the 0.5 left
    // over makes it two in the next frame.
    owed += rate * seconds + ratePerMetre * Distance(from, position);
    const int due = TruncateToInt(owed);
    owed -= static_cast<float>(due);

    // With 200 allowed, 195 out, 3 due and a burst of 10, only 5 are made. The other 8 are lost,
    // not owed.
    const int count = std::min(std::min(due, maxParticles) + (std::exchange(isBurstDue, false) ? burst : 0),
                               maxParticles - Count(particles));
    // Spreads them over the way travelled since the last call, so a fast emitter leaves no clumps:
    // four land at 0.25, 0.5, 0.75 and 1 of it. A count of 0 or less never reaches the division.
    for (int i = 1; i <= count; ++i) EmitOne(Lerp(from, position, static_cast<float>(i) / count));

    elapsed += seconds;
    if (elapsed < duration) return;
    elapsed = 0;
    // A loop starts its next round with a burst. With a duration of 0 and no loop, the first call
    // emits the burst and ends the run.
    isEmitting = isBurstDue = loops;
}

void ParticleEmitter::EmitOne(Vec3 worldOrigin) {
    const auto within = [&](Vec2 range) { return random.Range(range.x, range.y); };
    // Drawing the cosine evenly, not the angle, keeps particles from crowding around the axis. A
    // spread of 60 draws from 0.5 to 1, and 0.75 gives about 41 degrees; 180 covers the whole
    // sphere.
    const float pitch = std::acos(random.Range(std::cos(spread * DEGREES_TO_RADIANS), 1.0f)) * RADIANS_TO_DEGREES;
    const Vec3 direction = Euler(pitch, within({0, 360}), 0) * WORLD_UP;
    const Vec3 inBox{within({-0.5f, 0.5f}), within({-0.5f, 0.5f}), within({-0.5f, 0.5f})};

    // The phase spans 20 * PI because both waves of the flutter repeat together after that: ten
    // turns of the sine and, at 0.7 of its pace, seven of the cosine. The least lifetime keeps
    // Advance from dividing by zero.
    Particle particle{.position = inBox * area + direction * radius,
                      .velocity = direction * within(speed),
                      .color = Lerp(color, otherColor.value_or(color), random.Value()),
                      .lifetime = std::max(within(lifetime), 0.001f),
                      .size = within(size),
                      .angle = within(angle),
                      .spin = within(spin),
                      .phase = within({0, 20 * PI})};
    // The 3x3 part turns and scales without moving, as the place comes from worldOrigin. In the
    // object's own space worldOrigin goes unused.
    if (inWorldSpace) {
        const glm::mat3 toWorld(GetTransform().Matrix());
        particle.position = worldOrigin + toWorld * particle.position;
        particle.velocity = toWorld * particle.velocity;
    }
    particles.push_back(particle);
}

Mat4 ParticleEmitter::SpaceToWorld() const {
    return inWorldSpace ? Mat4() : GetTransform().Matrix();
}

DrawCall ParticleEmitter::Prepare(const Camera& camera) {
    const Quat facing = liesFlat ? Euler(90, 0, 0) : camera.GetTransform().Rotation();
    const Mat4 toWorld = SpaceToWorld();
    const float scale = GetTransform().Scale().x;
    quads.Clear();
    for (const Particle& particle : particles) {
        const float half = particle.size * scale * OverLife(sizeOverLife, particle.age) / 2;
        // The 0 as fourth number keeps the object's position out of a velocity. Seen in the axes
        // of the quad, x and y are the motion within its plane.
        const Vec2 motion = Inverse(facing) * Vec3(toWorld * Vec4(particle.velocity, 0));
        const float roll = stretch > 0 ? std::atan2(motion.y, motion.x) : particle.angle * DEGREES_TO_RADIANS;
        // Half a length of 0.1, a motion of 4 and a stretch of 0.05 give 0.1 + 4 * 0.05 / 2 = 0.2,
        // so the quad is 0.4 long and still 0.2 wide.
        const Vec3 along = facing * Vec3(std::cos(roll), std::sin(roll), 0) * (half + Length(motion) * stretch / 2);
        const Vec3 across = facing * Vec3(-std::sin(roll), std::cos(roll), 0) * half;

        Color shade = particle.color * Lerp(Color::WHITE, endTint, particle.age);
        shade.a *= OverLife(alphaOverLife, particle.age);
        const Vec3 center = toWorld * Vec4(particle.position, 1);
        const auto corner = [&](float u, float v) {
            return Vertex{
                .position = center + along * (u * 2 - 1) + across * (v * 2 - 1), .color = shade, .uv = {u, v}};
        };
        // This order runs clockwise in the quad's own axes, as Mesh expects of a front.
        quads.AddPolygon(std::array{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
    }
    quads.Commit();
    // The corners are in world space already, so no matrix is given. The next camera's Prepare
    // overwrites this same mesh, so the call must be used before that.
    return {.mesh = &quads};
}
