// The RB parts-list command.
#include "partlist/input/rb_parts_list_command.h"

#include "ads/commands/command_processor.h"
#include "ads/resbuf.h"
#include "ed/host_windows.h"
#include "mfc/cwnd.h"
#include "partlist/frame/frame_lookup.h"
#include "partlist/frame/partlist_module.h"
#include "partlist/input/detail_table_rb_dialog.h"
#include "partlist/model/balloon_lookups.h"
#include "partlist/model/balloons_rows_in_box.h"

// Runs from the frame to the balloons to the modal dialog, each step leaving early when it has
// nothing to pass on. A result other than RTNORM from the frame pick is returned unchanged, and an
// empty balloon list gives RTNONE before the dialog is built.
int ZrvRBXHMX() {
    AcGePoint3d lower, upper;
    ads_name frame = {0, 0};
    const int found =
        PickFrameAtPoint(L"\n当前图中有多个图框，请点取要操作序号明细表的图框内任意一点:", lower, upper, frame);
    if (found != RTNORM) return found;
    if (lower.distanceTo(upper) > 1) {
        ads_point first = {lower.x, lower.y, 0}, second = {upper.x, upper.y, 0};
        acedCommandS(RTSTR, L"_.ZOOM", RTSTR, L"W", RTPOINT, first, RTPOINT, second, RTNONE);
    }
    AcDbObjectIdArray balloons, rows;
    // Corners that coincide give no box to search, so the collection is then not limited to one.
    if (lower.distanceTo(upper) < 1e-6) CollectAllBalloonsAndRows(balloons, rows);
    else CollectBalloonsAndRowsInBox(balloons, rows, lower, upper);
    if (balloons.isEmpty()) return RTNONE;
    PartlistResourceScope resources;
    CDLGXHTableDetailRB dialog(CWnd::FromHandle(adsw_acadMainWnd()));
    dialog.m_balloonIds = balloons;
    dialog.DoModal();
    return RTNORM;
}
