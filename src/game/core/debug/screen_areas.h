#pragma once

#include "engine/core.h"

// Where on the screen a finger works the hero and where it reaches the enemy, drawn as faint boxes for testers. The
// places are shares of the screen's height and width, from the top left. A release build draws nothing.

class PlayerAreaComponent : public Component {
public:
    static constexpr Color TINT{0.1f, 0.5f, 0.1f, 0.2f};

    static void Describe(Type<PlayerAreaComponent>& type);

    /// Moves the area right on a wide screen.
    void initialize();

    float x = 0.15f;     // of the width
    float y = 0.38f;     // of the height
    float size = 0.45f;  // of the height, both ways

private:
    void OnFrame() override;
};

class EnemyAreaComponent : public Component {
public:
    static constexpr Color UPPER_TINT{0.2f, 0.5f, 0.2f, 0.2f};
    static constexpr Color MAIN_TINT{0.3f, 0.2f, 0.3f, 0.2f};
    static constexpr Color LOWER_TINT{0.4f, 0.7f, 0.4f, 0.2f};

    static void Describe(Type<EnemyAreaComponent>& type);

    /// Moves the areas left a little on a wide screen.
    void initialize();

private:
    void OnFrame() override;

    // Of the width for x, else of the height. Each box is `size` wide.
    float x = 0.66f;
    float y = 0.34f;
    float size = 0.25f;
    float upperY = 0.24f;
    float sizeUpperY = 0.099f;
    float lowerY = 0.591f;
    float sizeLowerY = 0.2f;
    bool showArea = true;
};
