// The simple balloon commands: settings, the panel beside the drawing and the point loop
// with its temporary pieces and drag.
#include "partlist/balloons/simple_balloon_commands.h"

#include "ads/commands/command_processor.h"
#include "ads/lisp_function_table.h"
#include "ads/prompts.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/entity_access.h"
#include "draftlib/entity_makers.h"
#include "draftlib/entity_queries.h"
#include "draftlib/selection_blocks.h"
#include "draftlib/sysvar_access.h"
#include "ed/host_windows.h"
#include "ed/temp_graphics.h"
#include "ge/ads_conversions.h"
#include "lispkit/command_environment_kit.h"
#include "lispkit/ucs_scale_kit.h"
#include "partlist/balloons/balloon_preview.h"
#include "partlist/balloons/balloon_preview_jig.h"
#include "partlist/balloons/simple_balloon_dialog.h"
#include "partlist/balloons/simple_balloon_group.h"
#include "partlist/balloons/simple_balloon_leader.h"
#include "partlist/balloons/simple_balloon_records.h"
#include "partlist/frame/base_text_numbers.h"
#include "partlist/frame/partlist_folders.h"
#include "partlist/frame/partlist_module.h"

namespace {

// Places simple balloon groups in a loop around one shared session and one shared style record.
// The command handler loads the lengths, opens or reuses the panel and starts the loop; each round
// asks for a leader start, makes temporary pieces and a preview, hides them and runs the drag. The
// drag's status decides whether a finished group is made or the temporary pieces are erased. The
// preview settings link both sides: they are filled before the drag, and the direction is read
// back from them afterwards.
bool HasPreviewReference(const SimpleBalloonSession& session) {
    return session.previewReference[0] != 0 || session.previewReference[1] != 0;
}

// Drops the name without touching the drawing. A pair of zeros stands for "no reference".
void ForgetPreviewReference(SimpleBalloonSession& session) {
    session.previewReference[0] = session.previewReference[1] = 0;
}

// Erases the reference when it is set and still alive, and clears the name in either case, so a
// second call does nothing.
void ErasePreviewReference(SimpleBalloonSession& session) {
    if (HasPreviewReference(session) && IsEntityAlive(session.previewReference) == 1)
        EraseSimpleBalloonPreview(session.previewReference);
    ForgetPreviewReference(session);
}

// Takes the newest entity of the drawing, so it has to follow a successful make directly; after a
// failed one it would add an unrelated entity.
void AddLastToSet(ads_name set) {
    ads_name last;
    if (acdbEntLast(last) == RTNORM) acedSSAdd(last, set, set);
}

// The leader line, the spare line and the dot polyline, all at the leader start.
void MakeTemporaryPieces(SimpleBalloonSession& session, int leaderColor) {
    const AcGePoint3d& p0 = session.leaderStart;
    for (int i = 0; i < 2; ++i)
        if (MakeLine(p0, p0, leaderColor) == RTNORM) AddLastToSet(session.temporarySet);
    AcGePoint3d at = p0;
    // Group 90 announces two vertices and must agree with the number of 10 groups; 70 with value 1
    // closes the polyline.
    resbuf* dot = acutBuildList(RTDXF0, L"LWPOLYLINE", 100, L"AcDbEntity", 100, L"AcDbPolyline", 90, 2, 70, 1, 10,
                                asDblArray(at), 10, asDblArray(at), 0);
    if (acdbEntMake(dot) == RTNORM) AddLastToSet(session.temporarySet);
    acutRelRb(dot);
}

// Has to run after the session's column side is reset and before the drag, because it copies that
// side and the last direction along with the style and the lengths.
void FillPreviewCopy(const SimpleBalloonSession& session) {
    const SimpleBalloonStyle& style = GetSimpleBalloonStyle();
    const LeaderParameters& lengths = GetLeaderParameters();
    BalloonPreviewSettings& preview = GetBalloonPreviewSettings();
    preview.iLeaderColor = static_cast<short>(style.leaderColor);
    preview.iNumberColor = static_cast<short>(style.textColor);
    preview.sNumberStyle = style.textStyle;
    preview.iUnderlineColor = static_cast<short>(style.lineColor);
    preview.iShowNumbers = style.numberOn;
    preview.iFirstNumber = style.currentNumber;
    preview.iNumberCount = style.quantity;
    preview.iVertical = style.columnLayout;
    preview.dHeadLength = lengths.lineLength;
    preview.dHeadGap = lengths.gap;
    preview.dStackPitch = lengths.columnPitch;
    // The gap length serves twice, as head gap and as knee depth.
    preview.dKneeDepth = lengths.gap;
    preview.dDotDiameter = lengths.dotSize;
    preview.dNumberOffset = lengths.textClearance;
    preview.dNumberHeight = lengths.textHeight;
    preview.iStackedDown = session.columnDownward;
    // The settings record is shared, so a reversal set earlier is cleared here.
    preview.iReverseNumbers = 0;
    preview.vDirection = session.direction;
}

// Called in pairs around the drag, with 1 before it and 0 after it whatever its outcome.
void SetPiecesHidden(SimpleBalloonSession& session, int hidden) {
    SetSelectionHidden(session.temporarySet, hidden);
    if (HasPreviewReference(session)) SetEntityHidden(session.previewReference, hidden);
}

// After a group: its first number is kept in the drawing, and with numbers on the next
// group's first number moves on by the quantity.
void AdvanceNumber() {
    SimpleBalloonStyle& style = GetSimpleBalloonStyle();
    // Stored before the step below. With current number 1 and quantity 3, the drawing keeps 1 and
    // the next group in this run starts at 4.
    SetBaseTextNumber(L"qdn_xh_data", style.currentNumber);
    // An open panel's tick counts even before it is committed. Without a panel the record decides;
    // there "off" is -1, so the value is compared with 1 and not tested for being nonzero.
    const bool numbersOn = style.dialog ? style.dialog->IsNumberOnTicked() : style.numberOn == 1;
    if (!numbersOn) return;
    style.currentNumber += style.quantity;
    if (style.dialog) {
        // The field must follow the record, or the panel's next commit would read the old number
        // back.
        style.dialog->m_strNumber.Format(L"%d", style.currentNumber);
        style.dialog->UpdateData(FALSE);
    }
}

// One group: temporary pieces, the drag, then the finished group or nothing.
int PlaceOneGroup(SimpleBalloonSession& session) {
    const SimpleBalloonStyle& style = GetSimpleBalloonStyle();
    // Object snap stays off while the pieces are built and returns before the drag, where the user
    // may want it.
    SetSysVarInt(L"OSMODE", 0);
    ForgetPreviewReference(session);
    // With two null names acedSSAdd makes a new empty set; it is freed at the end on both
    // outcomes.
    acedSSAdd(nullptr, nullptr, session.temporarySet);
    MakeTemporaryPieces(session, style.leaderColor);
    BuildSimpleBalloonGroup(AcGePoint3d::kOrigin, SimpleBalloonForm::Preview);
    session.columnDownward = 0;
    SetSysVarInt(L"OSMODE", session.savedOsmode);
    FillPreviewCopy(session);
    SetPiecesHidden(session, 1);
    CDoRevEntJig* jig = new CDoRevEntJig(session.leaderStart);
    RunBalloonPlacementJig(*jig);
    // Status and point are copied out because the jig is deleted before they are used.
    const int status = jig->status;
    const AcGePoint3d picked = jig->currentPoint;
    delete jig;
    // The drag may turn the direction. The session keeps it for the rest of this group and for the
    // next group's preview.
    session.direction = GetBalloonPreviewSettings().vDirection;
    SetPiecesHidden(session, 0);
    if (status == RTNORM) {
        CompleteSimpleBalloonLeader(picked);
        ErasePreviewReference(session);
        acedRedraw(nullptr, 1);
        // The number moves on here alone, after the group is complete, so a cancelled drag changes
        // neither the counter nor the number kept in the drawing.
        AdvanceNumber();
    } else {
        // The preview reference is not among the picks handled here and is erased by its own call.
        acedCommandS(RTSTR, L"ERASE", RTPICKS, session.temporarySet, RTSTR, L"", RTNONE);
        ErasePreviewReference(session);
    }
    acedSSFree(session.temporarySet);
    return status;
}

}  // namespace

int PlaceSimpleBalloons() {
    SimpleBalloonSession& session = GetSimpleBalloonSession();
    int status = RTNORM;
    while (status == RTNORM) {
        GetSysVarInt(L"OSMODE", session.savedOsmode);
        BeginLispCommand();
        // Written again after BeginLispCommand, so the point prompt runs with the user's snap mode
        // whatever that call did to it.
        SetSysVarInt(L"OSMODE", session.savedOsmode);
        ads_point start;
        status = acedGetPoint(nullptr, L"\n请点取序号引出位置<回车退出>:", start);
        // Enter or Esc gives another status: the group is skipped, EndLispCommand still balances
        // the begin, and the loop condition ends the run.
        if (status == RTNORM) {
            session.leaderStart = asPnt3d(start);
            status = PlaceOneGroup(session);
        }
        EndLispCommand();
    }
    return status;
}

int ZrvXHYX() {
    SimpleBalloonStyle& style = GetSimpleBalloonStyle();
    SimpleBalloonSession& session = GetSimpleBalloonSession();
    style.supportFolder = GetSupportFolderPart();
    ForgetPreviewReference(session);
    const double scale = GetDrawingScaleAsk();
    GetSysVarInt(L"OSMODE", session.savedOsmode);
    // Comes before any panel work or prompt, so a failed load leaves the panel as it was.
    if (!LoadLeaderParameters(scale)) return RTNONE;
    session.columnDownward = 0;
    style.styleFilePath = SimpleBalloonStyleFilePath();
    // Has to exist before the dialog is built, because its constructor loads an icon through the
    // current resource handle.
    PartlistResourceScope resources;
    if (style.dialog) {
        style.dialog->ShowWindow(SW_SHOWNORMAL);
    } else {
        style.dialog = new CDLGSimXH(CWnd::FromHandle(adsw_acadMainWnd()));
        if (style.dialog->Create(IDD_DLG_SIM_XH, CWnd::FromHandle(adsw_acadMainWnd()))) {
            style.dialog->ShowWindow(SW_SHOW);
        } else {
            // Without its panel the command still places balloons with the style it has.
            delete style.dialog;
            style.dialog = nullptr;
        }
    }
    // The order matters: loading needs the window's combo boxes, UpdateData(FALSE) puts the loaded
    // tick into the check box, and EnableNumberField reads the check box.
    if (style.dialog) {
        style.dialog->LoadStyleSettings();
        style.dialog->UpdateData(FALSE);
        style.dialog->EnableNumberField();
    }
    ::SetFocus(adsw_acadMainWnd());
    PlaceSimpleBalloons();
    // The object is deleted once its window is destroyed. If that fails, the pointer stays and the
    // next run shows the same panel again.
    if (style.dialog && style.dialog->m_hWnd && style.dialog->DestroyWindow()) {
        delete style.dialog;
        style.dialog = nullptr;
    }
    return RTNORM;
}

int zrvGetItem_lsp() {
    SimpleBalloonStyle& style = GetSimpleBalloonStyle();
    style.styleFilePath = SimpleBalloonStyleFilePath();
    ReadSimpleBalloonColours(style.styleFilePath, style);
    resbuf* list = acutBuildList(RTSHORT, style.leaderColor, RTSHORT, style.textColor, RTSTR,
                                 style.textStyle.GetString(), RTSHORT, style.lineColor, 0);
    // The list still belongs to this function after acedRetList, so it is released here.
    acedRetList(list);
    acutRelRb(list);
    return RTNORM;
}
