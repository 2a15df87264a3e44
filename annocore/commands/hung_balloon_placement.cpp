// The placement of standard-part balloons: the leader start, the pick of the annotation
// to hang on, the merge into a balloon there, the style dialog and the drag.
#include "annocore/commands/hung_balloon_placement.h"

#include "ads/lisp_function_table.h"
#include "ads/prompts.h"
#include "ads/resbuf.h"
#include "annocore/commands/balloon_hanging.h"
#include "annocore/commands/balloon_placement.h"
#include "annocore/commands/balloon_style_dialog.h"
#include "annocore/commands/placement_settings.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/entity/dim_kinds.h"
#include "annocore/frame/annocore_resources.h"
#include "db/entlist/entity_lists.h"
#include "ed/host_windows.h"
#include "mfc/resource_handle.h"

namespace {

// This key stands apart from iDoRevStyle in the same section, so a choice in the dialog leaves the
// style in the settings as it was.
constexpr const wchar_t* kStylePickKey = L"iDoRevStyle_Pick";

// Gates two things: whether the leader start prompt offers P, and whether a picked balloon may
// take a merge.
bool HangsOnAnotherBalloon(int style) { return style == 5 || style == 6; }

void HandStatus(int status) {
    resbuf* list = acutBuildList(RTSHORT, static_cast<short>(status), 0);
    acedRetList(list);
    acutRelRb(list);
}

// When the id gives no entity name, LISP gets the bare status 5100, so a caller can't count on a
// second element.
void HandPlacedBalloon(const AcDbObjectId& id) {
    ads_name name;
    if (acdbGetAdsName(name, id) != Acad::eOk) return HandStatus(RTNORM);
    resbuf* list = acutBuildList(RTSHORT, static_cast<short>(RTNORM), RTENAME, name, 0);
    acedRetList(list);
    acutRelRb(list);
}

// The style dialog, offering first the style chosen last time (else the block's); OK
// takes the choice into the block and keeps it for the next time.
void AskHungBalloonStyle(DoRevParam& p) {
    const PlacementSettings settings(L"DimDoRev");
    // Has to stand before the dialog is built, so that its template is looked up in this module;
    // the former resources come back when the function ends.
    CAcModuleResourceOverride resources(AnnocoreResourceModule());
    CDLGXHStyle_RB dialog(CWnd::FromHandle(adsw_acadMainWnd()));
    dialog.m_style = p.iDoRevStyle;
    settings.Integer(kStylePickKey, dialog.m_style);
    // A cancelled dialog leaves both the block and the stored key untouched.
    if (dialog.DoModal() != IDOK) return;
    p.iDoRevStyle = dialog.m_style;
    settings.WriteInteger(kStylePickKey, dialog.m_style);
}

}  // namespace

bool MergeIntoHungBalloon(const AcDbObjectId& balloon, const DoRevParam& item) {
    CZRVDimEntity* entity = nullptr;
    // An object of another class fails to open here, and nothing is left to close.
    if (acdbOpenObject(entity, balloon, AcDb::kForWrite) != Acad::eOk) return false;
    bool merged = false;
    if (entity->GetKindName().CompareNoCase(kDoRevKind) == 0) {
        DoRevParam p;
        entity->GetDoRevParam(p);
        // The style tested is that of the picked balloon, not the item's: a style 6 item can go
        // into a style 5 balloon, which keeps its style.
        if (HangsOnAnotherBalloon(p.iDoRevStyle) && p.sTableName == item.sTableName &&
            p.sClassName == item.sClassName) {
            p.sDoRevDetail += item.sDoRevDetail;
            ++p.iDoRevNums;
            // p is a local block, so the longer text and the new count reach the balloon only
            // through this call.
            entity->SetDoRevParam(p);
            merged = true;
        }
    }
    entity->close();
    return merged;
}

int DragXHBZ_RB() {
    DoRevParam p = BalloonDefaults(BalloonDrawingScale(), BalloonKeys::Hanging);
    ads_point start;
    if (HangsOnAnotherBalloon(p.iDoRevStyle)) {
        // The keyword holds for the next acedGetPoint only. With flags 0, Enter is accepted and
        // ends in the cancel branch below.
        acedInitGet(0, L"P");
        const int answer = acedGetPoint(nullptr, L"\n请点取序号引线起点/P与现有序号合并<回车退出>:", start);
        if (answer == RTNORM) {
            p.ptBase0.set(start[0], start[1], start[2]);
        } else if (answer == RTKWORD) {
            AcGeFixedLine segment;
            AcGePoint3d picked;
            AcDbObjectId target;
            const int pick = PickBalloonSegment(segment, picked, target);
            // LISP gets RTCAN for whatever stopped the pick, while the C++ caller gets the pick's
            // own status.
            if (pick != RTNORM) {
                HandStatus(RTCAN);
                return pick;
            }
            // Tried before the dialog and the drag, since a merge ends the command without a new
            // balloon.
            if (MergeIntoHungBalloon(target, p)) {
                HandPlacedBalloon(target);
                return RTNORM;
            }
            // With a shelf from (20,10) to (27,10) picked at (24,10), the ends lie 4 and 3 away,
            // so the leader starts at (27,10).
            p.ptBase0 = NearestSegmentEnd(segment, picked);
            AskHungBalloonStyle(p);
            // A leader that starts on another balloon has no arrowhead.
            p.iArrow = 0;
        } else {
            HandStatus(RTCAN);
            return RTCAN;
        }
    } else {
        if (acedGetPoint(nullptr, kBalloonLeaderStartPrompt, start) != RTNORM) {
            HandStatus(RTCAN);
            return RTNONE;
        }
        p.ptBase0.set(start[0], start[1], start[2]);
    }

    AcDbObjectId placed;
    const int status = DragBalloonIntoPlace(p, placed);
    if (status == RTNORM) HandPlacedBalloon(placed);
    else HandStatus(status);
    return status;
}
