/*
 * Enters the component types of the UI in the registry, from roots and widgets to controls,
 * scrolling and tweens, so that a new type needs its header and a line here.
 */
#include "engine/ui/ui_types.h"

#include "engine/ui/anchor.h"
#include "engine/ui/button.h"
#include "engine/ui/drag_item.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_spring.h"
#include "engine/ui/picture.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/screen_controls.h"
#include "engine/ui/scroll_bar.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/touch_box.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_root.h"

void RegisterUiTypes(TypeRegistry& types) {
    types.Add<UiRoot, Panel, Widget, Sprite, Picture, Label, Anchor, Stretch, Grid>();
    types.Add<TouchBox, PointerEvents, Button, ProgressBar, Slider, DragItem, DropTarget, ScreenButton, Joystick>();
    types.Add<ScrollView, ScrollDrag, ScrollBar, PanelSpring>();
    // Only the finished kinds are listed, since `Tween` and `ValueTween` are abstract.
    types.Add<AlphaTween, ColorTween, WidthTween, HeightTween, PositionTween, ScaleTween, RotationTween,
              AnchorOffsetTween>();
    // Handed over as a function; it does not run here.
    types.AddCheck(Sprite::CheckNames);
}
