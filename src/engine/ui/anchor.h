#pragma once

#include "engine/ui/widget.h"

/// Keeps its object at a point of the nearest widget above it, which at the top is the screen.
class Anchor : public UiComponent {
public:
    static void Describe(Type<Anchor>& type);

    void Arrange() override;

    Pivot side = Pivot::Center;
    Vec2 offset;                 // layout pixels
    Vec2 relativeOffset;         // in sizes of the container
    Ref<SceneObject> container;  // another widget to hold on to
    /// Where the container is narrower than this, in layout pixels, narrowOffset takes the place of offset: for a
    /// widget that finds no room between its neighbours on a squarer screen. 0 is never.
    float narrowerThan = 0;
    Vec2 narrowOffset;

private:
    void OnEnable() override { Arrange(); }
};

/// Sizes the widget on its object to the nearest widget above it, and centres it there on the axes it sizes.
class Stretch : public UiComponent {
public:
    /// Cover and Fit keep the proportions of the widget's image, or else its own, just around or inside the container.
    enum class Mode { Both, Horizontal, Vertical, Cover, Fit };

    static void Describe(Type<Stretch>& type);

    void Arrange() override;

    Mode mode = Mode::Both;
    Vec4 margins;  // left, bottom, right, top
    Ref<SceneObject> container;
    bool runOnlyOnce = false;

private:
    void OnEnable() override { Apply(); }
    void Apply() const;

    bool hasRun = false;
};
