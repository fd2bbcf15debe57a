#pragma once

/// The build of the walkers that a navigation mesh is baked for, and how finely.
struct NavSettings {
    float agentRadius = 0.5f;  // the mesh keeps this far from walls and drops
    float agentHeight = 1.8f;
    float stepHeight = 0.4f;
    float maxSlope = 45;     // degrees
    float cellSize = 0.25f;  // halving it makes baking four times as slow
};
