// The simple balloon group in the drawing: lines, connectors and numbers made through
// entity lists, their links, and the preview block.
#include "partlist/balloons/simple_balloon_group.h"

#include <vector>

#include "db/db.h"
#include "db/entities/block_reference.h"
#include "db/entlist/entity_lists.h"
#include "ads/prompts.h"
#include "draftlib/entity_access.h"
#include "draftlib/entity_makers.h"
#include "draftlib/entity_queries.h"
#include "partlist/balloons/simple_balloon_plan.h"
#include "partlist/balloons/simple_balloon_records.h"

namespace {

// Handles of one balloon's pieces ("0" for a piece not made).
struct MadePieces {
    // "0" stands both for a piece the plan did not ask for and for one the host refused. NameOf
    // and WriteSimpleBalloonLink skip it, so the linking code needs no checks of its own.
    CString line = L"0", text = L"0", ownNotch = L"0", connector = L"0";
};

// The handle of the entity just made, or "0" when the host refused to make it.
CString HandleOfMade(int status) {
    // acdbEntLast returns the newest entity whoever made it, so it must follow the making call
    // directly. Testing the status first keeps a refused piece from taking the handle of the
    // entity made before it.
    ads_name made;
    if (status != RTNORM || acdbEntLast(made) != RTNORM) return L"0";
    CString handle;
    GetEntityHandle(handle, made);
    return handle;
}

CString MakeLinePiece(const SimpleBalloonLine& line, int colour) {
    return HandleOfMade(MakeLine(line.start, line.end, colour));
}

CString MakeTextPiece(const SimpleBalloonPlanItem& item, const SimpleBalloonStyle& style,
                      const LeaderParameters& lengths) {
    CString number;
    number.Format(L"%d", item.number);
    return HandleOfMade(MakeTextEntity(number, item.textPoint, lengths.textHeight, AcGeVector3d::kXAxis,
                                       style.textStyle, style.textColor));
}

// Gives false for "0", for an empty handle and for one the drawing cannot resolve; name may be
// used only after true.
bool NameOf(const CString& handle, ads_name name) {
    return handle != L"0" && !handle.IsEmpty() && acdbHandEnt(handle.GetString(), name) == RTNORM;
}

// Runs once all pieces of a balloon have been attempted, because the links store handles and a
// handle exists only after its entity is made.
void LinkBalloon(const MadePieces& made) {
    const SimpleBalloonSession& session = GetSimpleBalloonSession();
    ads_name line, text, connector;
    // The connectors carry the mark only, so that every piece of the group is found by it.
    for (const CString& handle : {made.ownNotch, made.connector})
        if (NameOf(handle, connector)) WriteSimpleBalloonMark(connector);
    // Line and text both link the leader, the balloon's line and text, and the dot.
    auto linkBalloonPiece = [&](const ads_name piece) {
        WriteSimpleBalloonMark(piece);
        WriteSimpleBalloonLink(piece, L"EP_DIM", session.leaderHandle);
        WriteSimpleBalloonLink(piece, L"EP_DIM1", made.line);
        WriteSimpleBalloonLink(piece, L"EP_DIM2", made.text);
        WriteSimpleBalloonLink(piece, L"EP_DIM5", session.dotHandle);
    };
    if (NameOf(made.line, line)) {
        linkBalloonPiece(line);
        // Only the line points to the connectors. From the number text they are reached in two
        // steps, through EP_DIM1 to the line and then through EP_DIM3 or EP_DIM4.
        WriteSimpleBalloonLink(line, L"EP_DIM3", made.connector);
        WriteSimpleBalloonLink(line, L"EP_DIM4", made.ownNotch);
    }
    if (NameOf(made.text, text)) linkBalloonPiece(text);
}

SimpleBalloonGroupInputs GroupInputs(const AcGePoint3d& firstCentre) {
    const SimpleBalloonStyle& style = GetSimpleBalloonStyle();
    const SimpleBalloonSession& session = GetSimpleBalloonSession();
    const LeaderParameters& lengths = GetLeaderParameters();
    SimpleBalloonGroupInputs in;
    in.firstCentre = firstCentre;
    in.leaderStart = session.leaderStart;
    in.direction = session.direction;
    in.quantity = style.quantity;
    in.firstNumber = style.currentNumber;
    // The flag is 1 for on and -1 for off, so it is compared with 1; taken as a plain truth value,
    // -1 would switch the numbers on.
    in.numbersOn = style.numberOn == 1;
    in.column = style.columnLayout == 1;
    in.columnDownward = session.columnDownward == 1;
    in.textHeight = lengths.textHeight;
    in.lineLength = lengths.lineLength;
    in.gap = lengths.gap;
    in.columnPitch = lengths.columnPitch;
    in.textClearance = lengths.textClearance;
    return in;
}

// Makes the planned balloons one by one, linking the pieces of each as it goes, then chains the
// lines in a second pass, since a line can name its successor only when that one exists.
int BuildFinal(const AcGePoint3d& firstCentre) {
    const SimpleBalloonStyle& style = GetSimpleBalloonStyle();
    const LeaderParameters& lengths = GetLeaderParameters();
    const SimpleBalloonPlan plan = PlanSimpleBalloonGroup(GroupInputs(firstCentre), false);
    std::vector<MadePieces> made;
    for (const SimpleBalloonPlanItem& item : plan.balloons) {
        MadePieces pieces;
        auto makeConnectors = [&] {
            if (item.hasOwnNotch) pieces.ownNotch = MakeLinePiece(item.ownNotch, style.leaderColor);
            if (item.hasConnector) pieces.connector = MakeLinePiece(item.connector, style.leaderColor);
        };
        // connectorsFirst changes only the order in which the entities enter the drawing; the
        // pieces and their links are the same either way.
        if (item.connectorsFirst) makeConnectors();
        pieces.line = MakeLinePiece(item.line, style.lineColor);
        if (!item.connectorsFirst) makeConnectors();
        if (item.hasText) pieces.text = MakeTextPiece(item, style, lengths);
        LinkBalloon(pieces);
        made.push_back(pieces);
    }
    // The lines chained from the balloon at the leader end outwards, skipping any not made.
    const MadePieces* previous = nullptr;
    // previous moves on only past lines that were made. With lines A, "0" and C, A is linked to C
    // and the chain stays unbroken; the last line gets no link. The pointer stays valid because
    // made no longer grows here.
    for (const MadePieces& pieces : made) {
        if (pieces.line == L"0") continue;
        ads_name line;
        if (previous && NameOf(previous->line, line)) WriteSimpleBalloonLink(line, L"ZRV_NEXT_PT_LINE", pieces.line);
        previous = &pieces;
    }
    // The plan's first balloon is the one at the leader end, so its line is the one the leader
    // reaches. An empty plan gives "0".
    GetSimpleBalloonSession().reachedLineHandle = made.empty() ? CString(L"0") : made.front().line;
    return made.empty() || made.back().line == L"0" ? RTERROR : RTNORM;
}

// Replaces the earlier preview by a new anonymous block: the BLOCK header, the pieces, ENDBLK,
// then an INSERT of the block under the name the host gave it. Unlike the final form it writes no
// marks or links.
int BuildPreview() {
    SimpleBalloonSession& session = GetSimpleBalloonSession();
    // A name of two zeros means there is no preview. It is zeroed straight after the erase, so if
    // a step below returns early, the next build does not try to erase the same entity again.
    if (session.previewReference[0] || session.previewReference[1]) {
        EraseSimpleBalloonPreview(session.previewReference);
        session.previewReference[0] = session.previewReference[1] = 0;
    }
    const double origin[3] = {0, 0, 0};
    // "*U" with flag 1 in group 70 asks for an anonymous block, and the host completes the name
    // with a number of its own. acdbEntMake does not take over the list, so it is released whether
    // or not the call succeeds.
    resbuf* block = acutBuildList(RTDXF0, L"BLOCK", 2, L"*U", 70, 1, 10, origin, 0);
    int status = acdbEntMake(block);
    acutRelRb(block);
    if (status != RTNORM) return status;
    const SimpleBalloonStyle& style = GetSimpleBalloonStyle();
    const LeaderParameters& lengths = GetLeaderParameters();
    // Until ENDBLK, what is made goes into the block definition and not into the current space.
    // The centre is the origin because the block's base point and its insertion point are there
    // too.
    for (const SimpleBalloonPlanItem& item : PlanSimpleBalloonGroup(GroupInputs(AcGePoint3d::kOrigin), true).balloons) {
        if (item.hasOwnNotch) MakeLine(item.ownNotch.start, item.ownNotch.end, style.leaderColor);
        if (item.hasConnector) MakeLine(item.connector.start, item.connector.end, style.leaderColor);
        MakeLine(item.line.start, item.line.end, style.lineColor);
        if (item.hasText) {
            CString number;
            number.Format(L"%d", item.number);
            MakeTextEntity(number, item.textPoint, lengths.textHeight, AcGeVector3d::kXAxis, style.textStyle,
                           style.textColor);
        }
    }
    resbuf* end = acutBuildList(RTDXF0, L"ENDBLK", 0);
    status = acdbEntMake(end);
    acutRelRb(end);
    // A completed block definition is reported with RTKWORD, not RTNORM, and its name waits to be
    // fetched with acedGetInput. That call has to come next, before another input request replaces
    // the name.
    if (status != RTKWORD) return status;
    ACHAR name[256] = L"";
    if (acedGetInput(name) != RTNORM) return RTERROR;
    resbuf* insert = acutBuildList(RTDXF0, L"INSERT", 2, name, 10, origin, 0);
    status = acdbEntMake(insert);
    acutRelRb(insert);
    // The reference is stored only when the insert was made; otherwise it stays zero and the next
    // build has nothing to erase.
    if (status == RTNORM) acdbEntLast(session.previewReference);
    return status;
}

}  // namespace

void EraseSimpleBalloonPreview(const ads_name reference) {
    AcDbObjectId id;
    AcDbBlockReference* preview = nullptr;
    // When the entity cannot be opened as a block reference, it is erased by name alone and no
    // block definition is touched.
    if (acdbGetObjectId(id, reference) != Acad::eOk || acdbOpenObject(preview, id, AcDb::kForWrite) != Acad::eOk) {
        acdbEntDel(reference);
        return;
    }
    // The block's id is read before the reference is erased and closed, since the pointer must not
    // be used after close.
    const AcDbObjectId block = preview->blockTableRecord();
    preview->erase();
    preview->close();
    AcDbBlockTableRecord* definition = nullptr;
    if (acdbOpenObject(definition, block, AcDb::kForWrite) != Acad::eOk) return;
    // Only an anonymous definition is erased with its reference; a named block may serve other
    // inserts and is kept.
    if (definition->isAnonymous()) definition->erase();
    definition->close();
}

void WriteSimpleBalloonLink(const ads_name entity, const wchar_t* app, const CString& handle) {
    // With an unknown handle nothing is written, so a reader finds the link absent instead of
    // pointing to "0".
    if (handle.IsEmpty() || handle == L"0") return;
    SetXData(entity, acutBuildList(1001, app, 1005, handle.GetString(), 0));
}

// The four lengths share code 1040 and can be told apart only by position: text height, text
// clearance, line length, dot size. A reader depends on this order.
void WriteSimpleBalloonMark(const ads_name entity) {
    const LeaderParameters& lengths = GetLeaderParameters();
    SetXData(entity, acutBuildList(1001, L"zrv_mech", 1000, L"zrv_zrvhzyx", 1040, lengths.textHeight, 1040,
                                   lengths.textClearance, 1040, lengths.lineLength, 1040, lengths.dotSize, 0));
}

// firstCentre counts only for the final form; the preview is built at the origin whatever is
// passed.
int BuildSimpleBalloonGroup(const AcGePoint3d& firstCentre, SimpleBalloonForm form) {
    return form == SimpleBalloonForm::Final ? BuildFinal(firstCentre) : BuildPreview();
}
