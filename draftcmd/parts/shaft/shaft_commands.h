// The two commands that make a new shaft: from the rows of the outside shaft-table dialog
// (c:ZRVzsj) and from an outline picked in the drawing (c:ZRVctz). Both build a design
// record and draw it; the result is the shaft block the design engine edits later.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "draftcmd/parts/shaft/shaft_record.h"

int ZRVzsj();
int ZRVctz();

// The segments of the dialog's row texts ("no|length|left|right|left end|right end"); a
// row with a zero length or diameter is left out after a message.
std::vector<ShaftSegment> SegmentsOfShaftRows(const std::vector<std::wstring>& rows);
// The segments of picked outline lines (each pair with its smaller X first) about the
// centre line at height y, ordered from the left; the left end's X in `leftX`.
std::vector<ShaftSegment> SegmentsOfOutline(const std::vector<std::pair<std::array<double, 2>, std::array<double, 2>>>& pairs,
                                            double centreY, double& leftX);
