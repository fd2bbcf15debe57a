#pragma once

#include "engine/ui/pointer.h"

class Widget;

/// Answers clicks on its object's `TouchBox`, and tints a widget by its state. `SetEnabled(false)` gives it the
/// disabled look at once; it then ignores the pointer but still keeps it from what lies below.
class Button : public Component, public PointerHandler {
public:
    enum class State { Normal, Hover, Pressed, Disabled };

    static void Describe(Type<Button>& type);

    State GetState() const;

    Event<> OnClicked;
    Calls onClick;
    Ref<Widget> target;  // the widget on its own object unless set
    Color normalColor;
    Color hoverColor;
    Color pressedColor{0.75f, 0.75f, 0.75f};
    Color disabledColor{0.55f, 0.55f, 0.55f};
    std::string disabledSprite;  // takes the place of the target's sprite while disabled
    float pressedScale = 1;
    float fadeTime = 0.08f;  // real seconds in which the tint goes most of the way

private:
    void OnCreate() override;
    void OnEnable() override { ShowAtOnce(); }
    void OnDisable() override;
    void OnFrame() override;
    void OnHover(bool isOver) override { isHovered = isOver; }
    void OnPress(bool isPressed) override;
    void OnClick() override;

    Color StateColor() const;
    void ShowAtOnce();
    void ShowScale();

    std::optional<std::string> normalSprite;  // while the disabled one shows
    std::optional<Vec3> releasedScale;        // while the pressed one shows
    Ref<Pointer> presser;
    bool isHovered = false;
};
