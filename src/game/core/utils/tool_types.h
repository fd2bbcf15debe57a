#pragma once

#include <exception>
#include <stdexcept>

#include "engine/core.h"

// Types for tools and editors built around the game. The game itself uses none of them.

/// A body's motion, for storing.
struct RigidbodySerialize {
    float drag = 0;
    float mass = 0;
    Vec3 velocity;
    Vec3 angularVelocity;
};

class InitializationException : public std::runtime_error {
public:
    explicit InitializationException(const std::string& message = "Error During initilization",
                                     std::exception_ptr inner = {})
        : std::runtime_error(message), inner(std::move(inner)) {}

    std::exception_ptr inner;
};

/// An action that is kept as an asset rather than placed in a scene.
class Command : public Object {
public:
    virtual void execute() = 0;
};

// How an editor should show a field.
struct AngleAttribute {
    float min = -1;
    float max = -1;
    std::string unit;
    Color backgroundColor{0.5f, 0.5f, 0.5f};
    Color activeColor{1, 0, 0};
    bool showValue = true;
    float knobSize = 32;
};
struct SelectableLabelAttribute {
    std::string text;
};
struct EditorButtonAttribute {};
struct DisableAttribute {};
struct PropertyDrawersUtils {};
