#pragma once

#include "engine/ui/image_widget.h"

/// Shows a value from 0 to 1 as the fill of an image, whose fill settings give the direction.
class ProgressBar : public UiComponent {
public:
    static void Describe(Type<ProgressBar>& type);

    float Value() const { return value; }
    /// Clamps it and rounds it to a step. A change is notified, whoever made it.
    void SetValue(float newValue);
    void Arrange() override;

    Event<float> OnChanged;
    Calls onChange;
    Ref<ImageWidget> foreground;
    Ref<Transform> thumb;  // rides on the end of the fill
    int steps = 0;         // how many values there are, both ends included; 0 is any

protected:
    /// Where the fill starts and ends, in the space of the foreground.
    std::array<Vec2, 2> Course() const;

private:
    float value = 0;
};
