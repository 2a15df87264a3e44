// The table cell under a point, measured from the table's left edge and top.
#include "annocore/frame/table_cell.h"

#include <cmath>

#include "annocore/frame/plane_angles.h"
#include "annocore/frame/plane_points.h"

namespace {

constexpr double kDown = 4.71238898038469;

// The index of the band of the width that holds the distance.
int bandOf(double distance, double width) {
    return static_cast<int>(RoundToPlaces(std::fabs(distance - 0.5 * width) / width, 0));
}

}  // namespace

int LocateTableCell(const AcGePoint3d& origin, int rows, double rowHeight, int columns, double columnWidth,
                    const AcGePoint3d& p, int& row, int& column, AcGePoint3d& centre) {
    AcGePoint3d right;
    AcGePoint3d bottom;
    PolarPoint(origin, 0, columns * columnWidth, right);
    PolarPoint(origin, kDown, rows * rowHeight, bottom);
    if (!(origin.x < p.x && p.x < right.x && bottom.y < p.y && p.y < origin.y)) return 0;
    AcGePoint3d foot;
    PerpendicularFoot(bottom, origin, p, foot);
    column = bandOf(PointDistance(foot, p), columnWidth);
    row = bandOf(PointDistance(foot, origin), rowHeight);
    centre.set(origin.x + (column + 0.5) * columnWidth, origin.y - (row + 0.5) * rowHeight, 0);
    return 1;
}
