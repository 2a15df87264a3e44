/*
 * Runs one edit on a drawn shaft. The pick fills a ShaftRun, the record is read from the picked
 * reference, WalkSegments passes segments to ApplyShaftOperation and collects a new list, and
 * Redraw replaces the old shaft with one drawn from that list. The ShaftRun carries the picked
 * data, the record and the running segment position from step to step, while the spline data sits
 * in the shared CurrentShaftSplineState. A step that returns false ends the run before Redraw, so
 * the old shaft has not been erased by then.
 */
#include "draftcmd/parts/shaft/shaft_designer.h"

#include <cmath>
#include <cwchar>
#include <string>

#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/entity_picks.h"
#include "ads/selection/object_snap.h"
#include "ads/selection/selection_sets.h"
#include "ads/sysvars.h"
#include "base/tchar_runtime.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/parts/shaft/shaft_drawing.h"
#include "draftcmd/parts/shaft/shaft_drawing_state.h"
#include "draftcmd/parts/shaft/shaft_operations.h"
#include "draftcmd/parts/shaft/shaft_record.h"
#include "lispkit/anonymous_block_kit.h"
#include "lispkit/current_props_kit.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/number_vars_kit.h"
#include "lispkit/selection_sets_kit.h"
#include "lispkit/sysvar_stack_kit.h"
#include "lispkit/ucs_scale_kit.h"
#include "lispkit/undo_osnap_kit.h"
#include "lispkit/xdata_kit.h"

namespace {

// The system variables kept around a run; CMDECHO, BLIPMODE and OSMODE are switched off.
class KeptShaftVariables {
public:
    // The current values are read in the initialiser list, before the body sets three of the
    // variables to 0; the other four are only remembered.
    KeptShaftVariables()
        : names_(acutBuildList(RTSTR, L"CMDECHO", RTSTR, L"BLIPMODE", RTSTR, L"OSMODE", RTSTR, L"CECOLOR", RTSTR,
                               L"CELTYPE", RTSTR, L"CLAYER", RTSTR, L"ORTHOMODE", 0)),
          values_(GetSysVarValues(names_)) {
        resbuf* off = acutBuildList(RTSTR, L"CMDECHO", RTSTR, L"BLIPMODE", RTSTR, L"OSMODE", 0);
        resbuf* zeros = acutBuildList(RTSHORT, 0, RTSHORT, 0, RTSHORT, 0, 0);
        SetSysVarsExceptColor(off, zeros);
        acutRelRb(off);
        acutRelRb(zeros);
    }
    // Runs on each return of ShaftDesigner, early ones included. The lists are released only after
    // the values have been written back from them.
    ~KeptShaftVariables() {
        SetSysVarsExceptColor(names_, values_);
        acutRelRb(values_);
        acutRelRb(names_);
    }
    // Not copyable, because a second object would release the same two lists again.
    KeptShaftVariables(const KeptShaftVariables&) = delete;
    KeptShaftVariables& operator=(const KeptShaftVariables&) = delete;

private:
    // Must stay declared ahead of values_: members are initialised in this order, and values_ is
    // read by these names.
    resbuf* names_;
    resbuf* values_;
};

// Gives an empty text when the entity cannot be read, which then fails the comparison with LINE.
std::wstring TypeOf(const ads_name entity) {
    resbuf* list = acdbEntGet(entity);
    std::wstring type;
    for (const resbuf* rb = list; rb; rb = rb->rbnext)
        if (rb->restype == 0 && rb->resval.rstring) type = rb->resval.rstring;
    acutRelRb(list);
    return type;
}

// Rows 0 to 2 of the matrix are the images of the block's axes and row 3 is its shift. With a
// shift of (10, 20, 0) and no turn, local (5, 0, 0) becomes (15, 20, 0).
void WorldOf(const ads_point xform[4], const ads_point local, ads_point world) {
    for (int i = 0; i < 3; ++i)
        world[i] = xform[3][i] + local[0] * xform[0][i] + local[1] * xform[1][i] + local[2] * xform[2][i];
}

// The chamfer angle is asked for only once the length has been given. Operations other than the
// two listed need no value here and succeed at once.
bool AskShaftValues(ShaftRun& run) {
    if (run.code == ShaftOp::ChamferAll)
        return AskPositiveReal(L"\n输入倒角长度<%0.2f>:", 1, run.allChamferLength) &&
               AskPositiveReal(L"\n输入倒角角度<%0.2f>:", 45, run.allChamferAngle);
    if (run.code == ShaftOp::FilletAll) return AskPositiveReal(L"\n输入倒圆半径<%0.2f>:", 1, run.allFilletRadius);
    return true;
}

// The shaft picked as a whole (codes 11, 12 and 16).
bool PickWholeShaft(ShaftRun& run) {
    ads_point point;
    if (acedEntSel(L"\n选择轴:", run.reference, point) != RTNORM) return false;
    return AskShaftValues(run);
}

// An outline line inside the shaft: the shaft, the segment identifier, the line in world
// coordinates and the pick snapped onto it.
bool PickShaftFace(ShaftRun& run) {
    ads_name line;
    ads_point point, xform[4];
    resbuf* containers = nullptr;
    if (acedNEntSel(L"\n选择轴面:", line, point, xform, &containers) != RTNORM) return false;
    // The containers run from the innermost block outwards, so the last one is the reference
    // standing in the drawing itself, the one to be edited. A line outside any block has no
    // container and ends the pick.
    const resbuf* outermost = containers;
    while (outermost && outermost->rbnext) outermost = outermost->rbnext;
    const bool inBlock = outermost && outermost->restype == RTENAME;
    if (inBlock) ads_name_set(outermost->resval.rlname, run.reference);
    acutRelRb(containers);
    if (!inBlock) return false;
    // The nearest snap searches within APERTURE, so it is set to the pick box size for this one
    // call to cover the area the user picked with.
    const int pickbox = GetRealVarAsInt(L"PICKBOX"), aperture = GetRealVarAsInt(L"APERTURE");
    resbuf value;
    value.rbnext = nullptr;
    value.restype = RTSHORT;
    value.resval.rint = static_cast<short>(pickbox);
    acedSetVar(L"APERTURE", &value);
    const int snapped = acedOsnap(point, L"nea", run.picked);
    // Put back before the result is tested, so a failed snap also leaves the user's setting as it
    // was.
    value.resval.rint = static_cast<short>(aperture);
    acedSetVar(L"APERTURE", &value);
    if (snapped != RTNORM) return false;
    if (_wcsicmp(TypeOf(line).c_str(), L"LINE") != 0) {
        acedAlert(L"您没有选择轴面。");
        return false;
    }
    resbuf* list = GetEntityWithXData(line, kShaftSegmentApp);
    bool tagged = false;
    for (const resbuf* rb = list; rb; rb = rb->rbnext) {
        // The stored end points are in block coordinates and need the matrix from the pick. Of the
        // strings only the first is taken as the segment identifier.
        if (rb->restype == 10) WorldOf(xform, rb->resval.rpoint, run.lineStart);
        else if (rb->restype == 11) WorldOf(xform, rb->resval.rpoint, run.lineEnd);
        else if (rb->restype == 1000 && !tagged) {
            run.pickedId = rb->resval.rstring ? rb->resval.rstring : L"";
            tagged = true;
        }
    }
    acutRelRb(list);
    if (!tagged) return false;
    // The start of the line is taken as its left end; a pick at equal distance from both ends
    // counts as left.
    run.leftEnd = std::hypot(run.picked[0] - run.lineStart[0], run.picked[1] - run.lineStart[1]) <=
                  std::hypot(run.picked[0] - run.lineEnd[0], run.picked[1] - run.lineEnd[1]);
    return true;
}

// The record of the picked shaft; false (quietly, or after the direction message) when
// it cannot be read.
bool ReadPickedRecord(ShaftRun& run) {
    // Comes before the xdata is fetched, so that the list read below already has the current form.
    UpgradeShaftRecord(run.reference);
    resbuf* xdata = GetXDataOf(run.reference, kShaftDesignApp);
    const resbuf* position = xdata;
    while (position && position->restype != 1011) position = position->rbnext;
    bool read = false;
    // A position that ends the list or is followed by something else gets the message; a list
    // without any position fails quietly.
    if (position && (!position->rbnext || position->rbnext->restype != 1013)) {
        acutPrintf(L"\n Don't have vector point.");
    } else if (position) {
        std::optional<ShaftRecord> record = ReadShaftRecordChain(position, IdentifierItems::Text);
        if (record) {
            run.record = *record;
            read = true;
        }
    }
    acutRelRb(xdata);
    return read;
}

// The walk: each segment, the operation on the picked one, the new segment list.
bool WalkSegments(ShaftRun& run, std::vector<ShaftSegment>& rebuilt) {
    const bool everySegment =
        run.code == ShaftOp::ChamferAll || run.code == ShaftOp::FilletAll || run.code == ShaftOp::DimensionAll;
    const double angle = std::atan2(run.record.direction[1], run.record.direction[0]);
    // segmentRight starts at the shaft's left end and is moved on before the operation runs, so
    // the operation sees the right end of its own segment. From (10, 20) along +Y with lengths 30
    // and 50 it is (10, 50), then (10, 100).
    ads_point_set(run.record.position, run.segmentRight);
    run.segmentCounter = 1;
    for (size_t i = 0; i < run.record.segments.size(); ++i) {
        // A copy, so the operation's changes to it reach the rebuilt list and not the entry in the
        // record.
        ShaftSegment segment = run.record.segments[i];
        run.segmentRight[0] += std::cos(angle) * segment.length;
        run.segmentRight[1] += std::sin(angle) * segment.length;
        SegmentEdit edit;
        if (everySegment || _wcsicmp(segment.identifier.c_str(), run.pickedId.c_str()) == 0)
            if (!ApplyShaftOperation(run, i, segment, edit)) return false;
        // Inserted segments go in on the side the edit names, even when the segment itself is
        // dropped; a drop with two inserts therefore turns one segment into two.
        if (edit.before) rebuilt.insert(rebuilt.end(), edit.insert.begin(), edit.insert.end());
        if (!edit.drop) rebuilt.push_back(segment);
        if (!edit.before) rebuilt.insert(rebuilt.end(), edit.insert.begin(), edit.insert.end());
        // Counts the segments of the old record from 1, regardless of how many were inserted or
        // dropped.
        ++run.segmentCounter;
    }
    return true;
}

std::wstring LayerOf(const ads_name entity) {
    resbuf* list = acdbEntGet(entity);
    std::wstring layer;
    for (const resbuf* rb = list; rb; rb = rb->rbnext)
        if (rb->restype == 8 && rb->resval.rstring) layer = rb->resval.rstring;
    acutRelRb(list);
    return layer;
}

// Erases the old shaft and draws the new record; the old shaft comes back when that fails.
void Redraw(const ShaftRun& run, const std::vector<ShaftSegment>& segments, const ads_name made) {
    ShaftRecord changed = run.record;
    changed.segments = segments;
    resbuf* chain = BuildShaftRecordChain(changed);
    // The layer and the block are read while the old reference still exists, as an erased entity
    // can no longer be read with acdbEntGet.
    SetCurrentLayer(LayerOf(run.reference).c_str());
    const AcDbObjectId oldBlock = BlockOfReference(run.reference);
    acdbEntDel(run.reference);
    ads_name mark;
    // Set after the erasing and just before drawing, so that a failure removes only what the new
    // drawing left behind.
    MarkLastEntity(mark);
    if (DrawShaftFromRecord(chain, made, run.code) != 1) {
        ads_name drawn;
        SelectEntitiesAfter(mark, drawn);
        EraseSelSet(drawn);
        // acdbEntDel toggles, so this second call brings the erased shaft back.
        acdbEntDel(run.reference);
    } else {
        // The old block definition may go only after success, since a restored reference would
        // still need it.
        EraseAnonymousBlockNothingRefersTo(oldBlock);
    }
    acutRelRb(chain);
}

}  // namespace

void ShaftDesigner(int code) {
    ShaftRun run;
    run.code = code;
    run.textHeight = GetRealVar(L"DIMTXT") * GetDrawingScaleAsk();
    // Locals are destroyed in reverse order: the undo scope ends first, then the variables are put
    // back.
    KeptShaftVariables kept;
    UndoGroupScope undo;
    ShaftSplineState& spline = CurrentShaftSplineState();
    // The state outlives a run, so a spline or label left from an earlier one must be switched off
    // before this shaft is drawn.
    spline.side = 0;
    spline.index = 0;
    spline.hasLabel = false;
    const bool wholeShaft = code == ShaftOp::ChamferAll || code == ShaftOp::FilletAll || code == ShaftOp::DimensionAll;
    if (!(wholeShaft ? PickWholeShaft(run) : PickShaftFace(run))) return;
    ads_name mark;
    // Whatever the operation itself draws comes after this mark; it is gathered into `made` and
    // turned together with the new shaft.
    MarkLastEntity(mark);
    if (!ReadPickedRecord(run)) return;
    if (code == ShaftOp::CentreHole && !CheckEndSegmentPicked(run)) return;
    std::vector<ShaftSegment> rebuilt;
    if (!WalkSegments(run, rebuilt)) return;
    ads_name made;
    SelectEntitiesAfter(mark, made);
    // With skipRedraw set, the old shaft stays and the edited list is discarded.
    if (!run.skipRedraw) Redraw(run, rebuilt, made);
    acedSSFree(made);
}
