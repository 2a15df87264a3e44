// Labels over a grid of panel lines: every cell of the grid gets its boundary, its outline
// set in by the joint and the panel label block at its centre, cells of equal size sharing
// one panel number (PLSCLB_lsp).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "draftcmd/projects/region_fill_geometry.h"

namespace curtainwall {

// The grid positions along the base line (list A: where the other lines cross it) and
// along the cross line (list B: where the lines cross the first line that crosses the
// base line), each ordered from the farthest from its line's start and without points
// within 1e-4 of one kept before. Empty lists without a cross line.
struct GridLists {
    std::vector<Point> alongBase, alongCross;
};
GridLists GridPositions(const std::vector<Segment>& lines);

// One cell: its centre and its two sizes.
struct GridCell {
    Point centre;
    double width = 0, height = 0;
};
// The cells row by row. Rows run parallel to the first picked line; the numbering starts at
// the row next to the first pick point and each row at the side of the second.
std::vector<GridCell> GridCells(const GridLists& lists, const Segment& firstPicked, Point firstPick,
                                Point secondPick);

// A size as the grid labels write it: one decimal, then its integer part (599.96 -> "600",
// 599.94 -> "599").
std::wstring GridSizeText(double size);

}  // namespace curtainwall

int PLSCLB_lsp();
