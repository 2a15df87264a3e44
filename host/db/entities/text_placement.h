// Placement of single-line text from its alignment, with the host's text-metrics model:
// the position (group 10) that puts the text's box on the alignment point (group 11),
// and, for aligned and fitted text, the height, width factor and rotation that make the
// text run from the first point to the second. Also the text's box corners. Plain
// arithmetic on values; the text entity calls it when it is closed, made or modified.
#pragma once

#include <string>

#include "ge/point3d.h"

namespace AcDb {
enum TextHorzMode { kTextLeft = 0, kTextCenter = 1, kTextRight = 2, kTextAlign = 3, kTextMid = 4, kTextFit = 5 };
enum TextVertMode { kTextBase = 0, kTextBottom = 1, kTextVertMid = 2, kTextTop = 3 };
}  // namespace AcDb

namespace textplace {

struct TextFrame {
    std::wstring text;
    double height = 1.0;
    double widthFactor = 1.0;
    double rotation = 0.0;      // radians, in the text's plane
    int horizontalMode = AcDb::kTextLeft;
    int verticalMode = AcDb::kTextBase;
    AcGePoint3d position;        // group 10, entity coordinates
    AcGePoint3d alignmentPoint;  // group 11, entity coordinates
};

// True when the alignment point, not the position, defines where the text sits.
bool usesAlignmentPoint(int horizontalMode, int verticalMode);

// Recomputes what the alignment decides: for left-baseline text nothing; for aligned and
// fit text the rotation (first to second point) and the height or width factor; for the
// others the position from the alignment point. Empty text keeps its values. A placement
// that would give a number past the range of reals (points so far apart that their
// distance overflows, a box wider than that range) leaves the frame as it was: false.
bool placeText(TextFrame& frame);

// Offset of the alignment point from the position, in the text's own frame (x along the
// baseline, y up), for the modes that anchor at the alignment point.
void anchorOffset(int horizontalMode, int verticalMode, double width, double height, double& dx,
                  double& dy);

// The four corners of the text's box (bottom-left, bottom-right, top-right, top-left) in
// entity coordinates, from the position along the rotation.
void boxCorners(const TextFrame& frame, AcGePoint3d corners[4]);

}  // namespace textplace
