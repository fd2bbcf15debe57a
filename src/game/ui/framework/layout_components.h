#pragma once

#include "engine/core.h"
#include "engine/ui/widget.h"

class Grid;
class ScrollView;
class Sprite;

namespace Ui {

/// Puts edge anchors on an element made from a template, whose anchors cannot name the screen in the template: all
/// four edges hold on to the UI root or to the UI camera, by the offsets set here.
class UITemplateAnchoringComponent : public Component {
public:
    enum class AnchorsConfigOnEnum { AT_CREATION, AT_FIRST_FRAME, AT_ACTIVATION };
    enum class TargetConfigEnum { ROOT, CAMERA };

    static void Describe(Type<UITemplateAnchoringComponent>& type);

    /// Hands the element this component's anchors, aimed at a target looked up now, and lays it out at once.
    void SetupAnchors();
    /// Takes over the element's own anchoring, so that one made by hand can be kept here.
    void CopyAnchorSetupFromUIRect();

    AnchorsConfigOnEnum setAnchorsConfig = AnchorsConfigOnEnum::AT_FIRST_FRAME;
    TargetConfigEnum targetsConfig = TargetConfigEnum::ROOT;
    AnchorUpdate updateAnchors = AnchorUpdate::EveryFrame;
    EdgeAnchor leftAnchor{{}, 0, 0};
    EdgeAnchor rightAnchor{{}, 1, 0};
    EdgeAnchor bottomAnchor{{}, 0, 0};
    EdgeAnchor topAnchor{{}, 1, 0};
    Ref<Widget> uiRectComponent;  // the element's, found at creation

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
};

/// Brings the scroll view on its object back to its start, at creation, on the first frame, or both, perhaps after a
/// delay.
class UIResetClippingPositionComponent : public Component {
public:
    static void Describe(Type<UIResetClippingPositionComponent>& type);

    void InvokeDelayedResetPosition();

    bool onAwake = false;
    bool onStart = false;
    float delay = 0;             // scaled seconds
    Ref<ScrollView> scrollView;  // unused: the view is always the one on this object

private:
    void OnCreate() override;
    void OnStart() override;

    void ResetPosition();
};

}  // namespace Ui

/// Lays out a grid of slots from the height of a reference sprite: the size of its cells, and the height of its
/// widget from the lines its children fill; then brings the scroll view around it back to the start.
class GridController : public Component {
public:
    static void Describe(Type<GridController>& type);

    void recalculate();
    void setColumns(int value) { columns = value; }
    void adjustWidht() {}

    Ref<Grid> grid;      // found at creation
    Ref<Widget> widget;  // found at creation
    Ref<Sprite> refSprite;
    float cellValue = 0;
    float cellValueHeight = 0;
    int columns = 4;
    float margin = 4;
    Ref<SceneObject> slotReference;         // unused
    float initialWidthOfSlotReference = 0;  // unused

private:
    void OnCreate() override;
    void OnStart() override { recalculate(); }
    void OnFrame() override;

    Routine Settle();
};
