/*
 * Lays the children that take a cell out in lines and shifts the block so that its pivot falls on
 * the grid's origin. Reposition records how many cells it filled, and Arrange repeats it only when
 * that count differs, so a change of order or of a field needs a call of its own.
 */
#include "engine/ui/grid.h"

void Grid::Describe(Type<Grid>& type) {
    type.Field("arrangement", &Grid::arrangement);
    type.Field("cellSize", &Grid::cellSize);
    type.Field("maxPerLine", &Grid::maxPerLine);
    type.Field("pivot", &Grid::pivot);
    type.Field("hideInactive", &Grid::hideInactive);
    type.Operation("Reposition", &Grid::Reposition);
}

int Grid::CellCount() const {
    int count = 0;
    for (int i = 0; i < GetObject().ChildCount(); ++i) count += TakesCell(GetObject().Child(i)) ? 1 : 0;
    return count;
}

void Grid::Reposition() {
    placedCount = CellCount();
    if (placedCount == 0) return;

    const int perLine = maxPerLine > 0 ? std::min(maxPerLine, placedCount) : placedCount;
    const auto offsetOf = [this](int along, int line) {
        return cellSize * (arrangement == Arrangement::Horizontal ? Vec2(along, -line) : Vec2(line, -along));
    };
    // Five cells of 100, three to a line, reach (200, -100) when horizontal. The early return
    // above keeps `perLine` at 1 or more for these divisions.
    const Vec2 farthest = offsetOf(perLine - 1, (placedCount - 1) / perLine);
    const Vec2 origin = PointOf({{0, farthest.y}, {farthest.x, 0}}, pivot);
    for (int i = 0, cell = 0; i < GetObject().ChildCount(); ++i) {
        SceneObject& child = GetObject().Child(i);
        if (!TakesCell(child)) continue;
        PlacePivot(child, offsetOf(cell % perLine, cell / perLine) - origin);
        ++cell;
    }
}

void Grid::AddChild(SceneObject& child) {
    child.SetParent(GetObject(), Keep::LocalPose);
    Reposition();
}

void Grid::Arrange() {
    if (CellCount() != placedCount) Reposition();
}
