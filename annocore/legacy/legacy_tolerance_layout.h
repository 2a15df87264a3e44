// The layout of the older tolerance frame, run before every draw: the sample texts
// measured in the text style "standard" at the text height, the cell widths of the rows
// in use, aligned by column and written back into the widths string, and (first format)
// the corner points of every cell from the base point. The measuring goes through the
// functions given, so that the rules need no drawing.
#pragma once

#include <functional>
#include <string>

#include "annocore/legacy/legacy_tolerance_data.h"

struct ToleranceMeasures {
    // The width of the text's extents at that height (0 for an empty text or a height
    // below 0.2).
    std::function<double(const std::wstring& text, double height)> extents;
    // The width of the text's box and (through offset, untouched on 0) its left offset.
    std::function<double(const std::wstring& text, double height, double& offset)> boxWidth;
};

// The measures of "standard" in the working drawing.
ToleranceMeasures StandardToleranceMeasures();

// m_dCharWidth from "12345ASDea"; with letters also the widths of "M" and "R" and the
// left offset of "R".
void MeasureToleranceSamples(LegacyToleranceData& data, const ToleranceMeasures& measures, bool letters);
// The widths of the rows in use from their texts and modifiers, each column made as wide
// as its widest cell, and the widths string rewritten.
void ComputeToleranceCellWidths(LegacyToleranceData& data, const ToleranceMeasures& measures);

// The second format's layout: samples, widths, string.
void LayoutToleranceCells(LegacyToleranceData& data, const ToleranceMeasures& measures);
// The first format's layout (newer with the measured letters, older without): measures
// unless a grip edit or transform asked to keep the widths, recomputes the widths only
// when the average character width changed, then places the corners.
void LayoutToleranceCellsFirstFormat(LegacyToleranceData& data, const ToleranceMeasures& measures, bool newer);
// The corner points of the rows in use from the base point, the side and the widths.
void PlaceToleranceCorners(LegacyToleranceData& data);
