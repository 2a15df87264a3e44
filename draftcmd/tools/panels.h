// Panels: c:plsbx draws a row of four-sided panels from a comma-separated list (edges,
// the given diagonal and a label per line), each with its edges, six aligned dimensions
// and its label; c:sbxcc measures panels drawn as four LINEs with their labels and
// appends their edges and diagonals to the install's "base\2017\tongji_chicun.csv".
#pragma once

#include <optional>
#include <string>
#include <vector>

struct PanelXY {
    double x = 0, y = 0;
};

// The corners of one panel measured from four lines (start and end points, in selection
// order) as the statistics walk finds them: lower left, lower right, upper right, upper
// left; none when no line runs from left to right along X or the walk does not close.
// `pool` is every line taken so far (this group's last), searched cyclically.
std::optional<std::vector<PanelXY>> PanelCorners(const std::vector<std::pair<PanelXY, PanelXY>>& pool,
                                                 size_t groupStart);

// One statistics row: the six lengths with "%f" and the label, each followed by ",".
std::wstring PanelRow(const std::vector<PanelXY>& corners, const std::wstring& label);

int plsbx();
int sbxcc();
