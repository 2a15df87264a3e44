// Drawing a segment line set up by the segment-line dialog: the pattern's LINE entities
// from the start point to the end point, gathered into an anonymous block inserted at
// the start point, and in text mode a TEXT along the line, with the pattern opened
// around the text when the text sits on the line. The TEXT is not part of the block.
#pragma once

#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "mfc/cstring.h"
#include "partlist/dialogs/segment_pattern.h"

// Where the text goes: the text position list's index (-1 when none is chosen).
enum SegmentTextPosition { kTextAbove = 0, kTextCentred = 1, kTextBelow = 2 };

// The module state a drawing works on (the dialog fills it).
struct SegmentLineState {
    SegmentPattern pattern = SegmentPattern::Underline;
    double d = 0, l = 0;
    AcGePoint3d start, end, startCopy;
    double distance = 0;
    AcGeVector3d direction;  // the unit vector from start to end
    int lineColour = 0, textColour = 0;
    bool textMode = false;
    CString text;
    double textHeight = 0, offset = 0;
    int textPosition = kTextAbove;
};

// Checks the spacings and the number of lines, then draws in text mode or plainly. A
// spacing that gives no step, or a drawing of more than kMaxSegmentLines lines, draws
// nothing and prints "\n间距值必须大于0!". False when nothing was drawn for that reason.
bool DrawSegmentLine(const SegmentLineState& state);
// The whole pattern from start to end.
void DrawPatternLine(const SegmentLineState& state);
// The pattern in two runs around a gap of the text's width plus d on either side of the
// text's midpoint.
void DrawPatternLineWithGap(const SegmentLineState& state, double textWidth, const AcGePoint3d& textMiddle);
// The text, then the plain or the gap drawing by the text position.
void DrawTextOnPatternLine(const SegmentLineState& state);
