/*
 * Reads the record chain once and draws each segment group as soon as it is read, so a broken
 * group shows up only after its predecessors have been drawn. Alongside, it builds a second record
 * that holds the identifiers of the new lines, and this one is written onto the block. A mark set
 * before the first segment decides what goes into the block. The running segment counter and the
 * spline label travel through the shared CurrentShaftSplineState.
 */
#include "draftcmd/parts/shaft/shaft_drawing.h"

#include <cmath>
#include <cwchar>
#include <cwctype>
#include <string>

#include "ads/commands/command_processor.h"
#include "ads/print.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "base/tchar_runtime.h"
#include "draftcmd/frame/insert_jig.h"
#include "draftcmd/parts/part_line_widths.h"
#include "ed/temp_graphics.h"
#include "draftcmd/parts/shaft/shaft_drawing_state.h"
#include "draftcmd/parts/shaft/shaft_pens.h"
#include "draftcmd/parts/shaft/shaft_record.h"
#include "draftcmd/parts/shaft/shaft_segment_outline.h"
#include "lispkit/anonymous_block_kit.h"
#include "lispkit/base_layers_kit.h"
#include "lispkit/command_wrappers_kit.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/resbuf_chain_kit.h"
#include "lispkit/selection_sets_kit.h"
#include "lispkit/ucs_scale_kit.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

bool IsDimension(const ads_name entity) {
    resbuf* list = acdbEntGet(entity);
    bool dimension = false;
    for (const resbuf* rb = list; rb; rb = rb->rbnext)
        if (rb->restype == 0 && rb->resval.rstring) {
            dimension = _wcsicmp(rb->resval.rstring, L"DIMENSION") == 0;
            break;
        }
    acutRelRb(list);
    return dimension;
}

// The entities made after the mark less the spline label and the dimensions.
void GatherShaftEntities(const ads_name mark, ads_name gathered) {
    SelectEntitiesAfter(mark, gathered);
    const ShaftSplineState& state = CurrentShaftSplineState();
    // The label is placed by the user afterwards and must not become part of the block.
    if (state.hasLabel) acedSSDel(state.label, gathered);
    int32_t count = 0;
    acedSSLength(gathered, &count);
    // Counts down, so that taking a member out does not shift the ones still to be looked at.
    for (int32_t i = count - 1; i >= 0; --i) {
        ads_name entity;
        if (acedSSName(gathered, i, entity) == RTNORM && IsDimension(entity)) acedSSDel(entity, gathered);
    }
}

// Overhangs the shaft by 5 times the drawing scale at both ends: from X 10 with a total of 80 and
// scale 1 the line runs from X 5 to X 95.
void DrawAxisLine(const ads_point location, double total) {
    SavedPens pens(true);
    const double s = GetDrawingScaleAsk();
    SetBaseLayer(L"点划线层");
    UseByLayerPens();
    const ads_point from = {location[0] - 5 * s, location[1], location[2]};
    const ads_point to = {location[0] + 5 * s + total, location[1], location[2]};
    CmdLine(from, to);
}

}  // namespace

int DrawShaftFromRecord(const resbuf* record, const ads_name alsoTurn, int opCode) {
    if (!record) return 0;
    if (record->restype != 1011) {
        acutPrintf(L"\n Don't have location point.");
        return 0;
    }
    const resbuf* direction = record->rbnext;
    if (!direction || direction->restype != 1013) {
        acutPrintf(L"\n Don't have vector point.");
        return 0;
    }
    // A header without anything after it draws nothing.
    if (!direction->rbnext) return 0;
    ads_name mark;
    MarkLastEntity(mark);
    ShaftRecord drawn;
    ads_point_set(record->resval.rpoint, drawn.position);
    ads_point_set(direction->resval.rpoint, drawn.direction);
    ads_point start;
    // Only `start` moves along the shaft; drawn.position stays at the left end for the axis line,
    // the centre of the turn and the written record.
    ads_point_set(drawn.position, start);
    double total = 0;
    ShaftSplineState& state = CurrentShaftSplineState();
    state.segmentCounter = 1;
    for (const resbuf* item = direction->rbnext; item;) {
        // Items between the groups are skipped until an opening brace is found.
        if (item->restype != 1002 || !item->resval.rstring || std::wcscmp(item->resval.rstring, L"{") != 0) {
            item = item->rbnext;
            continue;
        }
        // Moves `item` on through its last argument; the loop takes no step of its own after a
        // group.
        std::optional<ShaftSegment> segment = ReadSegmentGroup(item, IdentifierItems::Any, &item);
        if (!segment) return 0;
        std::optional<std::wstring> handle = DrawShaftSegment(*segment, start, mark, opCode);
        ++state.segmentCounter;
        if (!handle) return 0;
        // Replaces the identifier from the incoming record with the handle from this drawing,
        // because a later pick finds its segment by comparing the line's tag with the record.
        segment->identifier = *handle;
        segment->reserved = 0;
        drawn.segments.push_back(*segment);
        // Lengths 30 and 50 from X 10 put the segments at X 10 and X 40.
        start[0] += segment->length;
        total += segment->length;
    }
    // The application name must be registered before xdata under it can be attached.
    acdbRegApp(kShaftDesignApp);
    DrawAxisLine(drawn.position, total);
    ads_name gathered;
    GatherShaftEntities(mark, gathered);
    int32_t count = 0;
    acedSSLength(gathered, &count);
    if (count > 0) GiveThinLinesTheirWidth(gathered);
    if (count > 0 && MakeAnonymousBlock(gathered) == 1) {
        ads_name block;
        acdbEntLast(block);
        // The rotate command takes degrees: direction (0, 1) gives 90.
        const double angle = std::atan2(drawn.direction[1], drawn.direction[0]) * 180 / kPi;
        wchar_t angleText[64];
        std::swprintf(angleText, 64, L"%.12g", angle);
        // A null or zero set name must not reach the command, so the turn is then given for the
        // block alone.
        if (alsoTurn && (alsoTurn[0] || alsoTurn[1]))
            acedCommandS(RTSTR, L"._rotate", RTENAME, block, RTPICKS, alsoTurn, RTSTR, L"", RTSTR, L"non", RT3DPOINT,
                         drawn.position, RTSTR, angleText, RTNONE);
        else
            acedCommandS(RTSTR, L"._rotate", RTENAME, block, RTSTR, L"", RTSTR, L"non", RT3DPOINT, drawn.position,
                         RTSTR, angleText, RTNONE);
        // Read after the turn, so that acdbEntMod writes back the turned reference; the xdata has
        // to follow the ordinary groups in the list.
        resbuf* list = acdbEntGet(block);
        resbuf* xdata = acutBuildList(-3, 1001, kShaftDesignApp, 0);
        AppendResbufs(xdata, BuildShaftRecordChain(drawn));
        AppendResbufs(list, xdata);
        acdbEntMod(list);
        acutRelRb(list);
        EraseSelSet(gathered);
        acedRedraw(block, 1);
    } else {
        acedSSFree(gathered);
    }
    // Runs last and whether or not a block was made; the jig takes a selection set, so the label
    // is wrapped in one.
    if (state.hasLabel) {
        ads_name label;
        acedSSAdd(state.label, nullptr, label);
        const ads_point base = {state.labelPoint[0], state.labelPoint[1], 0};
        ads_point placed;
        RunInsertJig(label, base, L"\n选择花键标注位置：", 1, placed);
        acedSSFree(label);
    }
    return 1;
}
