#pragma once

#include "engine/ui/atlas.h"
#include "engine/ui/drag_item.h"

class AlphaTween;
class ColorTween;
class Label;
class PositionTween;
class Sprite;
class Widget;

namespace Ui {

/// The press-and-drag input under a selector's big button. It passes its press and moves on before handling them.
class UISociableDragAndDrop : public DragItem {
public:
    static void Describe(Type<UISociableDragAndDrop>& type);

    Event<bool> OnOutsidePress;
    Event<> OnOutsideDragDropStart;
    Event<Vec2> OnOutsideDragDropMove;
    Event<Ref<SceneObject>> OnOutsideDragDropRelease;  // never raised

    bool goToDefaultPositionOnRelease = false;

protected:
    void OnStart() override;
    void OnPress(bool pressed) override;
    void OnDragDropStart() override;
    void OnDragDropMove(Vec2 delta) override;

private:
    /// Once anchored layouts have settled.
    Routine RecordDefaultPosition();

    Vec3 defaultPosition;  // world
};

/// One option of a selector: an icon with a border, an optional count, and a cooldown overlay that empties.
class UISlidableButtonOption : public Component {
public:
    static constexpr Color COOLDOWN_TINT{0.5f, 0.5f, 0.5f, 1};

    static void Describe(Type<UISlidableButtonOption>& type);

    bool IsOn() const { return isOn; }
    bool IsInCooldown() const { return isInCooldown; }
    /// An empty atlas keeps the icon's own. The count shows only above 0.
    void Setup(const Atlas& atlas, std::string_view spriteName, int quantity) const;
    void TurnOn();
    void TurnOff();
    void PlayShow() const;
    void PlayHide() const;
    void Select() const;
    void UnSelect() const;
    void ApplyCooldown(float targetTime);

    Ref<Sprite> sprite;
    Ref<Sprite> borderSprite;
    Ref<Sprite> cooldownSprite;    // filled
    Ref<Sprite> backgroundSprite;  // may be absent
    Ref<Label> quantityLabel;      // may be absent

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<Widget> widget;
    Ref<AlphaTween> tweenAlpha;        // may be absent
    Ref<PositionTween> tweenPosition;  // may be absent
    Color unselectedColor;             // the border's
    bool isOn = false;
    bool isInCooldown = false;
    float cooldownTimer = 0;
    float cooldownTargetTime = 0;  // seconds
};

/// A few options around a big button: press it and slide onto one, or tap one. A use puts it in cooldown.
class UISlidableButton : public Component {
public:
    static void Describe(Type<UISlidableButton>& type);

    int OptionsQuantity() const { return static_cast<int>(options.size()); }
    void SetupOption(int optionIndex, std::string_view spriteName) { SetupOption(optionIndex, {}, spriteName, 0); }
    void SetupOption(int optionIndex, const Atlas& atlas, std::string_view spriteName, int quantity);
    void TurnOnOption(int optionIndex);
    void TurnOffOption(int optionIndex);
    bool IsOptionInCooldown(int optionIndex) const;
    void Select(int index);
    void UnSelect(int index);
    void Open() const;
    void Close() const;
    void EnableInput() const;
    void DisableInput() const;

    // The drag input's.
    void OnDragDropInputPress(bool isPressed);
    void OnDragDropMove(Vec2 delta);

    /// Confirms the highlighted option, the tap's way.
    void ElementClick0();
    void ClickSelection0() { ClickSelection(0); }
    void ClickSelection1() { ClickSelection(1); }
    void ClickSelection2() { ClickSelection(2); }
    void ClickSelection3() { ClickSelection(3); }

    Event<int> OnOptionConfirmed;  // the option's index
    Event<> OnCooldownOverForAllOptions;

    Ref<UISociableDragAndDrop> dragAndDropInput;  // may be absent
    std::vector<Ref<UISlidableButtonOption>> options;
    Ref<Sprite> bigButtonSprite;  // may be absent
    float cooldownTime = 1;       // seconds
    bool forceCooldownToAllOptions = false;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;

    void ClickSelection(int index);
    /// Cools down, reports and lets go of the highlighted option.
    void ConfirmSelected();

    Ref<ColorTween> bigButtonColorTween;
    int selectedOptionIndex = -1;  // none
    bool checkCooldownDoneForAllOptions = false;
};

}  // namespace Ui
