#pragma once

#include "engine/core.h"

class Button;
class HeightTween;
class ScrollView;
class UICenterScroll;
class Widget;

namespace Ui {
class UIPlayerSheetWindow;
}  // namespace Ui

/// The sheet's tab bar. A tab centres the page strip on its page; a strip dragged by hand snaps to the nearest page a
/// moment after it is let go. Two places of the strip close the sheet instead: the one of `CLOSE_POSITION_INDEX`,
/// when a tab or the snap picks it, and the one of `READY_POSITION_INDEX`, when it is the nearest at the end of a drag.
class UIPlayerSheetButton : public Component {
public:
    static constexpr int CLOSE_POSITION_INDEX = 4;
    static constexpr int READY_POSITION_INDEX = 7;
    static constexpr int UNMARKED_POSITION_INDEX = 6;  // centred without changing the tab that is lit

    static void Describe(Type<UIPlayerSheetButton>& type);

    void Init();
    /// Where the strip rests while the sheet is closed. It cannot be dragged from there.
    void SetStartPosition();
    void SetCurrentButton(int currentButtonIndex);
    /// The selected tab is the one whose button is off.
    void SetActiveButton(int currentButton);
    /// The place of the strip nearest the reference point, along x; the first of equals.
    int MostCloserPoint() const;
    bool IsClosePosition() const { return MostCloserPoint() == READY_POSITION_INDEX; }

    // The designer's.
    void OnButtomClicked(Ref<SceneObject> tab);
    void UpdateScrollViewPosition();
    void EnableUpdateAnchors() { updateAnchor = true; }
    void DisableUpdateAnchors() { updateAnchor = false; }

    Ref<Ui::UIPlayerSheetWindow> window;
    Ref<Transform> startPostion;
    float dragDelay = 0.3f;  // real seconds between the end of a drag and the snap
    Ref<Transform> referencePoint;
    Ref<ScrollView> scrollView;
    Ref<UICenterScroll> scrollViewCenterScroll;
    std::vector<Ref<Transform>> position;  // by place of the strip
    std::vector<Ref<SceneObject>> button;  // the tab of each place
    bool updateAnchor = false;
    Ref<HeightTween> tweenHeight;  // the designers'; each tab's own tween is the one played

private:
    void OnEnable() override;
    void OnFrame() override;

    void CenterOn(int index) const;

    // Of each tab, in the order of `button`; any may be missing.
    std::vector<Ref<Widget>> uiRectComponent;
    std::vector<Ref<HeightTween>> tweenHeightArray;
    std::vector<Ref<Button>> buttonArray;
    bool delay = false;
    float delayCounter = 0;  // real seconds
};
