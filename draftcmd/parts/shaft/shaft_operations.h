// The operations of the shaft design engine on one segment of the record: what each
// operation code asks and how it changes the picked segment (or every segment), inserts
// new segments next to it or drops it. The engine (shaft_designer) picks the shaft,
// walks the record and redraws the shaft; the operations only change values.
#pragma once

#include <string>
#include <vector>

#include "ads/resbuf.h"
#include "draftcmd/parts/shaft/shaft_record.h"

namespace ShaftOp {
enum : int {
    ChangeSegment = 1,
    OuterChamfer = 2,
    InnerChamfer = 3,
    InnerFillet = 4,
    AddSegment = 5,
    DeleteSegment = 6,
    DeleteChamfer = 7,
    DeleteFillet = 8,
    DimensionSegment = 9,
    OuterRounding = 10,
    ChamferAll = 11,
    FilletAll = 12,
    UndercutGroove = 13,
    CirclipGroove = 14,
    Keyway = 15,
    DimensionAll = 16,
    BreakMark = 17,
    Thread = 18,
    CentreHole = 19,
    DeleteKeyway = 20,
    DeleteBreakMark = 21,
    DeleteThread = 22,
    DeleteCentreHoles = 23,
    GearTeeth = 24,
    DeleteGearTeeth = 25,
    WormTeeth = 26,
    DeleteWormTeeth = 27,
    RectangularSpline = 28,
    DeleteRectangularSpline = 29,
};
}  // namespace ShaftOp

// One run of the engine as the operations see it.
struct ShaftRun {
    int code = 0;
    ads_name reference = {0, 0};
    std::wstring pickedId;
    // The picked outline line in world coordinates and the pick snapped onto it.
    ads_point lineStart = {0, 0, 0}, lineEnd = {0, 0, 0}, picked = {0, 0, 0};
    bool leftEnd = true;
    double textHeight = 0;  // DIMTXT x drawing scale
    bool skipRedraw = false;
    double allChamferLength = 1, allChamferAngle = 45, allFilletRadius = 1;
    int segmentCounter = 1;
    ShaftRecord record;                // as read
    ads_point segmentRight = {0, 0, 0};  // the walked segment's right end on the axis
    std::wstring firstId, lastId;
};

// What the operation adds around the walked segment.
struct SegmentEdit {
    std::vector<ShaftSegment> insert;
    bool before = false;
    bool drop = false;
};

// Applies the run's operation to the walked segment (record.segments[index], changed in
// `segment`); false when it was refused or cancelled (the command ends, nothing changes).
bool ApplyShaftOperation(ShaftRun& run, size_t index, ShaftSegment& segment, SegmentEdit& edit);

// The corner bit set for the end, the end's other corner bits (and the two unused bits
// beside them) cleared.
void SetEndCorner(uint32_t& mask, bool leftEnd, uint32_t bit);
// Code 11 and 12 on the walked segment, from its neighbours' diameters.
void ChamferOuterSteps(const std::vector<ShaftSegment>& all, size_t index, ShaftSegment& segment, double length,
                       double angle);
void FilletInnerSteps(const std::vector<ShaftSegment>& all, size_t index, ShaftSegment& segment, double radius);

// A real asked with the default in the prompt's format (initget 6: no zero, no
// negative); Enter takes the default. False for any other answer.
bool AskPositiveReal(const wchar_t* format, double fallback, double& value);
// The feature operations of grooves, keyways, break marks, threads, centre holes, teeth
// and splines (codes 13-15 and 17-29).
bool ApplyFeatureOperation(ShaftRun& run, size_t index, ShaftSegment& segment, SegmentEdit& edit);
// Codes 9 and 16: the diameter and length dimensions of the segment at the station.
void DimensionShaftSegment(const ShaftRun& run, const ShaftSegment& segment, const ads_point station);
// Code 19's check before the walk: false (after an alert) when the picked segment is not
// the first or the last.
bool CheckEndSegmentPicked(ShaftRun& run);
