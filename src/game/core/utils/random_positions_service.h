#pragma once

#include "engine/core.h"

/// Scatters things on the ground around a centre. Positions are offsets from that centre.
namespace RandomPositionsService {

/// Whether a position, in a list of that many, is to be replaced.
using Rule = Callback<bool(Vec3 position, int count)>;

/// At least 1 from the centre.
Vec3 RandomizeInXzCircle(float maxRadius);
/// Keeps each new position away from those before it, or as far from them as a few tries allow.
/// Without a rule, all are replaced.
std::vector<Vec3> RandomizePositions(const std::vector<Vec3>& positionsToSpawn, float radius,
                                     float minDistanceBetweenPositions, const Rule& willRandomizePosition = {});
/// `sumOfDistances` gets the sum of their squares.
bool TestDistanceAgainstKnownPositions(Vec3 positionToBeTested, const std::vector<Vec3>& knownPositions,
                                       float minDistanceBetweenPositions, float& sumOfDistances);
void RandomDeleteUntilCountReachs(int countTarget, std::vector<Vec3>& list);

}  // namespace RandomPositionsService
