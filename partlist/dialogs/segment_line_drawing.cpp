// Segment lines as LINE entities gathered into an anonymous block, and their text.
#include "partlist/dialogs/segment_line_drawing.h"

#include <numbers>
#include <vector>

#include "ads/commands/command_processor.h"
#include "ads/print.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/entity_makers.h"
#include "draftlib/plane_vectors.h"
#include "draftlib/selection_blocks.h"
#include "draftlib/sysvar_access.h"
#include "draftlib/text_measure.h"
#include "ge/ads_conversions.h"

namespace {

// Turns a filled-in SegmentLineState into drawing entities. DrawSegmentLine is the guarded entry:
// it checks the spacings and the piece count, then goes to the plain line or to the text with its
// line. Both ways end in DrawRuns, which has LaySegmentRun compute the pieces, makes a LINE of
// each and replaces them with an INSERT of one anonymous block. The other drawing functions repeat
// no check, so they count on usable spacings and a count within the limit.
constexpr double kTextAsideDistance = 20;

// Makes each piece as a LINE of the colour and adds it to the set.
void MakeLines(const std::vector<PatternPiece>& pieces, int colour, ads_name set) {
    for (const PatternPiece& piece : pieces) {
        // The colour comes before the points: the host reads the common groups ahead of the
        // entity's own.
        resbuf* list = acutBuildList(RTDXF0, L"LINE", 62, colour, 10, asDblArray(piece.start), 11, asDblArray(piece.end), 0);
        // The result decides whether acdbEntLast may be trusted to name this LINE. After a failed
        // make it would give an older entity, which would then be pulled into the block and
        // erased.
        const int made = acdbEntMake(list);
        acutRelRb(list);
        ads_name line;
        if (made == RTNORM && acdbEntLast(line) == RTNORM) acedSSAdd(line, set, set);
    }
}

// Gathers the set's LINEs into an anonymous block inserted at the base point and erases
// them; when the block cannot be made they stay as they are.
void GatherIntoBlock(ads_name set, const AcGePoint3d& base) {
    // Stays 0 when the runs gave no pieces; then no block is made and only the set is freed.
    int32_t count = 0;
    if (acedSSLength(set, &count) == RTNORM && count > 0) {
        CString name = L"*U";
        if (MakeBlockFromSelection(set, base, name) == RTNORM) {
            resbuf* insert = acutBuildList(RTDXF0, L"INSERT", 2, name.GetString(), 10, asDblArray(base), 0);
            acdbEntMake(insert);
            acutRelRb(insert);
            // The empty string ends the command's selection prompt, as Enter would.
            acedCommandS(RTSTR, L"_ERASE", RTPICKS, set, RTSTR, L"", RTNONE);
        }
    }
    acedSSFree(set);
}

// Puts the pieces of all runs in one vector, so that a line opened around its text is still a
// single block. The base point is the line's start in both drawings.
void DrawRuns(const SegmentLineState& state, const std::vector<std::pair<AcGePoint3d, AcGePoint3d>>& runs, double runLength) {
    std::vector<PatternPiece> pieces;
    for (const auto& [origin, end] : runs)
        LaySegmentRun(state.pattern, origin, state.direction, runLength, end, state.d, state.l, pieces);
    ads_name set;
    // Creates an empty selection set; GatherIntoBlock frees it on every path.
    acedSSAdd(nullptr, nullptr, set);
    MakeLines(pieces, state.lineColour, set);
    GatherIntoBlock(set, state.start);
}

}  // namespace

bool DrawSegmentLine(const SegmentLineState& state) {
    // The spacing test must come first, because the piece count divides by the step. The count is
    // taken over the whole distance, also in text mode.
    if (!SegmentSpacingsUsable(state.pattern, state.d, state.l) ||
        SegmentRunPieceCount(state.pattern, state.distance, state.d, state.l) > kMaxSegmentLines) {
        acutPrintf(L"\n间距值必须大于0!");
        return false;
    }
    if (state.textMode) DrawTextOnPatternLine(state);
    else DrawPatternLine(state);
    return true;
}

void DrawPatternLine(const SegmentLineState& state) { DrawRuns(state, {{state.start, state.end}}, state.distance); }

void DrawPatternLineWithGap(const SegmentLineState& state, double textWidth, const AcGePoint3d& textMiddle) {
    const double halfGap = textWidth / 2 + state.d;
    const AcGePoint3d gapStart = textMiddle - state.direction * halfGap;
    const AcGePoint3d gapEnd = textMiddle + state.direction * halfGap;
    // The length from the start to the gap, given that textMiddle is the midpoint of the line.
    // With distance 100, width 20 and d 3, halfGap is 13, the gap runs from 37 to 63 and each run
    // is 37 long. A text nearly as wide as the line makes this 0 or less, and the runs then have
    // no pieces.
    const double runLength = state.distance / 2 - textWidth / 2 - state.d;
    DrawRuns(state, {{state.start, gapStart}, {gapEnd, state.end}}, runLength);
}

void DrawTextOnPatternLine(const SegmentLineState& state) {
    CString style;
    GetSysVarString(L"TextStyle", style);
    AcGePoint3d middle;
    GetMidPoint(middle, state.start, state.end);
    const double angle = GetAngle(state.start, state.end);
    double size[2] = {0, 0};
    MeasureTextByEntMake(state.text, style, state.textHeight, size);
    const double width = size[0], height = size[1];

    AcGePoint3d at = middle;
    bool gap = false;
    // A text as wide as the line or wider cannot sit in a gap, so whatever the position it goes to
    // the last branch, beside an unbroken line.
    const bool longer = state.distance > width;
    if (longer && state.textPosition == kTextCentred) {
        gap = true;
    } else if (longer && (state.textPosition == kTextAbove || state.textPosition == kTextBelow)) {
        AcGeVector3d normal;
        // The side is taken from the direction start to end: above is a quarter turn
        // counterclockwise, below a quarter turn clockwise.
        GetAngleVector(normal, angle + (state.textPosition == kTextAbove ? 1 : -1) * std::numbers::pi / 2);
        const AcGePoint3d shifted = middle + normal * state.offset;
        // A shift smaller than the text height would leave the text touching the line, so it stays
        // in the middle and the line opens instead. With height 5, an offset of 3 opens a gap,
        // while 5 or 8 moves the text and keeps the line whole.
        if (middle.distanceTo(shifted) < height) gap = true;
        else at = shifted;
    } else {
        AcGeVector3d normal;
        GetAngleVector(normal, angle + std::numbers::pi / 2);
        at = middle + normal * kTextAsideDistance;
    }
    MakeTextEntity(state.text, at, state.textHeight, state.direction, style, state.textColour);
    if (gap) DrawPatternLineWithGap(state, width, middle);
    else DrawPatternLine(state);
}
