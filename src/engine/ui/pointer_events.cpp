/*
 * Registers the call lists by the names of their members; moves during a drag and turns of the
 * wheel have no list, so content cannot wire them here.
 */
#include "engine/ui/pointer_events.h"

void PointerEvents::Describe(Type<PointerEvents>& type) {
    type.Field("onHoverOver", &PointerEvents::onHoverOver);
    type.Field("onHoverOut", &PointerEvents::onHoverOut);
    type.Field("onPress", &PointerEvents::onPress);
    type.Field("onRelease", &PointerEvents::onRelease);
    type.Field("onClick", &PointerEvents::onClick);
    type.Field("onDoubleClick", &PointerEvents::onDoubleClick);
    type.Field("onDragStart", &PointerEvents::onDragStart);
    type.Field("onDragEnd", &PointerEvents::onDragEnd);
    type.Field("onDrop", &PointerEvents::onDrop);
}
