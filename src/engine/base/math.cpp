/*
 * Implements the scalar, vector and rotation arithmetic behind the shared math header. The Vec2
 * and Vec3 overloads forward to common templates, and directions pass through one normalizing
 * helper that turns very short vectors into zero, which the rotation builders then test for.
 * Interpolation clamps its parameter, so results stay between the two ends.
 */
#include "engine/base/math.h"

namespace {

constexpr float SHORTEST_DIRECTION = 1e-5f;

template <class V>
V UnitOrZero(V v) {
    const float length = Length(v);
    return length > SHORTEST_DIRECTION ? v / length : V{};
}

template <class V>
V NoLongerThan(V v, float maxLength) {
    return SqrLength(v) > maxLength * maxLength ? UnitOrZero(v) * maxLength : v;
}

template <class V>
V StepTowards(V current, V target, float maxStep) {
    const float distance = Distance(current, target);
    // The test for 0 matters when maxStep is negative: the first test then fails, and equal points
    // would divide zero by zero.
    return distance <= maxStep || distance == 0 ? target : current + (target - current) / distance * maxStep;
}

Vec3 AnyPerpendicular(Vec3 v) {
    // Crossing with a nearly parallel axis would give almost zero, so a vector close to the x axis
    // is crossed with up instead.
    return Normalized(Cross(v, std::abs(v.x) < 0.9f ? WORLD_RIGHT : WORLD_UP));
}

}  // namespace

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return Lerp(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    Vec3 velocityAlongX{velocity, 0, 0};
    const Vec3 next = SmoothDamp({current, 0, 0}, {target, 0, 0}, velocityAlongX, smoothTime, deltaTime, maxSpeed);
    velocity = velocityAlongX.x;
    return next.x;
}

float Repeat(float value, float length) {
    // Flooring makes negative input wrap upwards: -30 with length 360 gives -30 + 360 = 330. The
    // clamp catches rounding at the ends, so the result can equal length itself.
    return length > 0 ? Clamp(value - std::floor(value / length) * length, 0, length) : 0;
}

float PingPong(float value, float length) {
    // With length 3, value 4 repeats within 6 as 4, lies 1 from the peak at 3, and gives 2.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference -340 repeats to 20; the other way, 340 becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

bool Approximately(float a, float b) {
    // The tolerance is relative, so 0 and 1e-9 differ. Testing equality first lets two zeros or
    // two equal infinities match.
    return a == b || std::abs(a - b) < 1e-6f * std::max(std::abs(a), std::abs(b));
}

float Round(float value) {
    return std::nearbyint(value);
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // NaN would pass through Clamp, as both its comparisons fail, and casting it is undefined.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

Vec2 Normalized(Vec2 v) {
    return UnitOrZero(v);
}

Vec3 Normalized(Vec3 v) {
    return UnitOrZero(v);
}

Vec2 ClampLength(Vec2 v, float maxLength) {
    return NoLongerThan(v, maxLength);
}

Vec3 ClampLength(Vec3 v, float maxLength) {
    return NoLongerThan(v, maxLength);
}

Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * Clamp01(t);
}

Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * Clamp01(t);
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep) {
    return StepTowards(current, target, maxStep);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    return StepTowards(current, target, maxStep);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    if (deltaTime <= 0) return current;
    smoothTime = std::max(smoothTime, 1e-4f);
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * deltaTime);
    // Limiting the stretch limits the speed: the spring pulls towards a nearer point, current -
    // stretch, which is the target itself when nothing is cut.
    const Vec3 stretch = ClampLength(current - target, maxSpeed * smoothTime);
    const Vec3 drift = (velocity + stiffness * stretch) * deltaTime;
    // This is the exact solution of the spring, not an Euler step, so long frames stay stable.
    // From 10 to 0 at rest, with smoothTime 1 and deltaTime 0.5, stretch and drift are both 10,
    // decay is 0.368 and next is 7.36.
    const Vec3 next = current - stretch + (stretch + drift) * decay;
    // A positive product means the step went past the target, so it stops there and drops its
    // velocity.
    if (Dot(target - current, next - target) > 0) {
        velocity = {};
        return target;
    }
    velocity = (velocity - stiffness * drift) * decay;
    return next;
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    normal = Normalized(normal);
    return v - normal * Dot(v, normal);
}

float Angle(Vec2 a, Vec2 b) {
    return Angle(Vec3{a, 0}, Vec3{b, 0});
}

float Angle(Vec3 a, Vec3 b) {
    const float lengths = std::sqrt(SqrLength(a) * SqrLength(b));
    // Rounding can push the quotient just past 1, where acos gives NaN.
    return lengths < 1e-15f ? 0 : std::acos(Clamp(Dot(a, b) / lengths, -1, 1)) * RADIANS_TO_DEGREES;
}

bool Approximately(Vec3 a, Vec3 b) {
    return SqrDistance(a, b) < SHORTEST_DIRECTION * SHORTEST_DIRECTION;
}

Quat Euler(Vec3 degrees) {
    const Vec3 radians = degrees * DEGREES_TO_RADIANS;
    // The rightmost factor applies first. ToEuler relies on this order.
    return glm::angleAxis(radians.y, WORLD_UP) * glm::angleAxis(radians.x, WORLD_RIGHT) *
           glm::angleAxis(radians.z, WORLD_FORWARD);
}

Vec3 ToEuler(Quat rotation) {
    const Vec3 right = rotation * WORLD_RIGHT;
    const Vec3 up = rotation * WORLD_UP;
    const Vec3 forward = rotation * WORLD_FORWARD;
    // This is the cosine of the pitch. It scales the inputs of the yaw and roll below, which
    // therefore fade into noise as it nears 0.
    const float level = Length(Flat(forward));
    Vec3 radians{std::atan2(-forward.y, level), std::atan2(forward.x, forward.z), std::atan2(right.y, up.y)};
    // Looking straight up or down, yaw and roll are one turn.
    if (level < 1e-4f) radians = {radians.x, std::atan2(-right.z, right.x), 0};

    const auto wrap = [](float angle) {
        const float degrees = angle * RADIANS_TO_DEGREES;
        // Tiny negative rounding errors become 0 rather than nearly 360, while -90 becomes 270.
        return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f);
    };
    return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Vec3{} ? Quat{} : glm::angleAxis(degrees * DEGREES_TO_RADIANS, axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3{}) return {};
    const Vec3 right = Normalized(Cross(up, forward));
    // With up parallel to forward no side is defined, so the shortest turn is used.
    if (right == Vec3{}) return FromToRotation(WORLD_FORWARD, forward);
    return glm::normalize(glm::quat_cast(glm::mat3{right, Cross(forward, right), forward}));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const float cosine = Dot(from, to);
    if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(from));
    // Scaled to length 1, (1 + cos, sin * axis) is the half-angle form of the turn, without
    // trigonometry. Opposite vectors would make both parts vanish, hence the case above.
    return glm::normalize(Quat{1 + cosine, Cross(from, to)});
}

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation; flipping the sign blends along the
    // shorter way.
    return glm::normalize(from * (1 - t) + to * (t * Sign(glm::dot(from, to))));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // The absolute value treats both signs of a quaternion alike, which keeps the angle within 0
    // to 180.
    return 2 * std::atan2(Length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)) * RADIANS_TO_DEGREES;
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4{axes[0] * scale.x, 0}, Vec4{axes[1] * scale.y, 0}, Vec4{axes[2] * scale.z, 0}, Vec4{position, 1}};
}
