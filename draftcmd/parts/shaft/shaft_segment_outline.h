// One shaft segment in side view along +X from the centre of its left end: the end
// treatments (plain face, chamfer, fillet or rounding on the outer or inner corner), the
// two contour lines tagged with the segment identifier, threads and the marks of a
// rectangular spline, the root and pitch lines of gear or worm teeth, and the features
// inserted from part drawings. Drawn with host commands in the current pens.
#pragma once

#include <optional>
#include <string>

#include "ads/resbuf.h"
#include "draftcmd/parts/shaft/shaft_record.h"

// The segment's axis ends and upper corners: P1 = P0 + (L, 0), UL = P0 + (0, Dl/2),
// UR = P1 + (0, Dr/2).
struct SegmentFrame {
    ads_point p0, p1, ul, ur;
};
SegmentFrame FrameOfSegment(const ShaftSegment& segment, const ads_point p0);

// The point reflected across the segment's axis.
void MirrorAcrossAxis(const ads_point point, const SegmentFrame& frame, ads_point out);

// The handle of the segment's top contour line, or empty (nothing drawn, after a message)
// when a corner cannot be computed. `mark` is the last entity before the shaft was
// begun; `opCode` the operation that caused the drawing (-1 for a new shaft).
std::optional<std::wstring> DrawShaftSegment(const ShaftSegment& segment, const ads_point p0, const ads_name mark,
                                             int opCode);

// CmdLine unless the points coincide within 1e-4 in X and in Y; true when drawn.
bool DrawLineIfDistinct(const ads_point from, const ads_point to);
// Registers the application and makes one 1000 text its extended data on the entity.
void SetXDataString(const ads_name entity, const wchar_t* app, const wchar_t* text);
