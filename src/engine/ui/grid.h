#pragma once

#include "engine/ui/widget.h"

/// Places its children in cells, rightwards and downwards. It does so by itself when their number changes.
class Grid : public UiComponent {
public:
    enum class Arrangement { Horizontal, Vertical };

    static void Describe(Type<Grid>& type);

    void Reposition();
    /// Makes the object the last child, and repositions.
    void AddChild(SceneObject& child);
    void Arrange() override;

    Arrangement arrangement = Arrangement::Horizontal;  // the direction of a line
    Vec2 cellSize{100};
    int maxPerLine = 0;            // 0 is any number
    Pivot pivot = Pivot::TopLeft;  // which cell's centre, or which point between them, is the object's origin
    bool hideInactive = true;      // inactive children take no cell

private:
    void OnEnable() override { Reposition(); }
    bool TakesCell(const SceneObject& child) const { return !hideInactive || child.IsActive(); }
    int CellCount() const;

    int placedCount = 0;
};
