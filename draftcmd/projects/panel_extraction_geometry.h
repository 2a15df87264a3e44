// The measuring of extracted panels, free of host calls: the half-joint lines that take a
// region in, the corner sequence from the lower left-most corner, the lengths L1 .. L6
// and the square-turn test, the label's place and height, the panel types, and the area
// table's cells.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "draftcmd/projects/region_fill_geometry.h"

namespace curtainwall {

// For each edge of the closed outline (the closing edge last): the edge moved by
// `distance` toward the picked point, along the perpendicular through it.
std::vector<Segment> HalfJointLines(const std::vector<Point>& outline, Point picked, double distance);

// The corners from the start corner (the lower of the two left-most corners, on equal
// heights the second found) round to the start again: n + 1 points.
std::vector<Point> CornerSequence(const std::vector<Point>& corners);

// The host's angle of the direction from a to b, in [0, 2π).
double DirectionAngle(Point a, Point b);
// True when the turn between two edge directions is a whole number of quarter turns (at
// least one) to within 1e-4.
bool IsSquareTurn(double before, double after);

// The six length texts of a panel ("%.2f", "无" where the panel has no such length) and
// whether every turn tested was square.
struct PanelMeasure {
    std::string lengths[6];
    bool square = true;
    int irregularAt = 0;  // the edge (2 to 4) whose turn was not square; 0 when none
    double minX = 0, minY = 0, maxX = 0, maxY = 0;  // the corner sequence's box
};
// Measures the corner sequence: edge k for k = 1 to 4, L5 = C1-C3 and L6 = C0-C2 with the
// fourth edge; the turns are tested while `testTurns` (a run still rectangular).
PanelMeasure MeasurePanel(const std::vector<Point>& sequence, bool testTurns);

// Where the label goes, its height and rotation in degrees.
struct LabelPlace {
    Point at;
    double height = 0;
    double rotation = 0;
};
// For a rectangular run: the box's centre, upright (90°) when H/W >= 2 with height H/7.4,
// else height W/7.4. For an irregular run: four corners at the diagonals' meeting point,
// three at the centroid, both with height 2D/7.5 (D the least horizontal distance to the
// sides); other panels at the picked point with height W/18.
LabelPlace PlaceLabel(const PanelMeasure& measure, const std::vector<Point>& corners, Point picked, bool rectangular);

// The panel types of a run: type lines "index L1 .. L6 count".
class PanelTypes {
public:
    // The type index of the panel: a type of the same six lengths counts it once more;
    // otherwise a new type. A panel that must stay a type of its own never matches.
    int Add(const PanelMeasure& measure, bool ownType = false, double ownArea = 0);
    const std::vector<std::string>& Lines() const { return m_lines; }
    // The area of a type measured by its outline's polygon (no value for the others).
    std::optional<double> OwnArea(size_t type) const;

private:
    std::vector<std::string> m_lines;
    std::vector<bool> m_own;
    std::vector<double> m_ownArea;
};

// The area of a closed polygon (shoelace formula, unsigned).
double PolygonArea(const std::vector<Point>& corners);

// "%.1f" with a trailing ".0" dropped (1200.0 -> 1200; 1200.5 stays).
std::string LengthText(double value);
// "%.4f" with up to three trailing zeros dropped, and the point with a fourth (0.7200 ->
// 0.72, 3.0000 -> 3).
std::string AreaText(double value);
// The area in square metres raised to the next multiple of 0.0001 (lengths in mm).
double SquareMetresUp(double squareMillimetres);

// One row of the area table from a type line: its cells in the order of the table's
// columns, or nothing for a type with neither six nor three lengths. `rectangular`
// chooses the short row (number, L1, L2, count, single, total).
std::optional<std::vector<std::string>> AreaTableRow(const std::string& typeLine, const std::string& number,
                                                     bool rectangular, std::optional<double> ownArea = {});
// The number of lengths a type line holds before its first "无" (3 or 6 make rows).
int LengthCount(const std::string& typeLine);

}  // namespace curtainwall
