/*
 * Draws random flat offsets and keeps them apart by trial and error. Each input position is either
 * copied or replaced, and every replacement is tested against the results gathered so far, so
 * earlier entries constrain later ones and not the reverse. A separate helper thins a list at
 * random down to a target count.
 */
#include "game/core/utils/random_positions_service.h"

namespace RandomPositionsService {

namespace {

constexpr int TRIES = 25;

}  // namespace

Vec3 RandomizeInXzCircle(float maxRadius) {
    const Vec2 point = Random::Stream().InsideUnitCircle();
    // Only the direction of the drawn point is kept; the length is drawn separately.
    const Vec3 direction = Normalized(Vec3(point.x, 0, point.y));
    return direction * Random::Range(1.0f, maxRadius);
}

std::vector<Vec3> RandomizePositions(const std::vector<Vec3>& positionsToSpawn, float radius,
                                     float minDistanceBetweenPositions, const Rule& willRandomizePosition) {
    std::vector<Vec3> result;
    const int count = static_cast<int>(positionsToSpawn.size());
    for (const Vec3 position : positionsToSpawn) {
        if (willRandomizePosition && !willRandomizePosition(position, count)) {
            // A kept position joins the result too, so later candidates must stay clear of it.
            result.push_back(position);
            continue;
        }
        Vec3 best;
        // Fallback when no try passes: the candidate with the largest sum of squared distances.
        float bestSum = 0;
        std::optional<Vec3> taken;
        for (int attempt = 0; attempt < TRIES && !taken; ++attempt) {
            const Vec3 candidate = RandomizeInXzCircle(radius);
            float sum = 0;
            if (TestDistanceAgainstKnownPositions(candidate, result, minDistanceBetweenPositions, sum)) {
                taken = candidate;
            } else if (sum > bestSum) {
                best = candidate;
                bestSum = sum;
            }
        }
        result.push_back(taken.value_or(best));
    }
    return result;
}

bool TestDistanceAgainstKnownPositions(Vec3 positionToBeTested, const std::vector<Vec3>& knownPositions,
                                       float minDistanceBetweenPositions, float& sumOfDistances) {
    // Squares are compared, which spares the roots: a minimum of 3 is tested as 9, and exactly 9
    // passes.
    const float sqrMinimum = minDistanceBetweenPositions * minDistanceBetweenPositions;
    sumOfDistances = 0;
    bool passes = true;
    for (const Vec3 known : knownPositions) {
        const float sqrDistance = SqrDistance(known, positionToBeTested);
        sumOfDistances += sqrDistance;
        // The loop goes on after a failure because the caller ranks rejected candidates by the
        // full sum.
        if (sqrDistance < sqrMinimum) passes = false;
    }
    return passes;
}

void RandomDeleteUntilCountReachs(int countTarget, std::vector<Vec3>& list) {
    while (static_cast<int>(list.size()) > countTarget) {
        list.erase(list.begin() + Random::Range(0, static_cast<int>(list.size())));
    }
}

}  // namespace RandomPositionsService
