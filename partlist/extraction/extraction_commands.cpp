// ZRV_GetBorderFromTableRow and C:TestSelDwg.
#include "partlist/extraction/extraction_commands.h"

#include "ads/lisp_function_table.h"
#include "ads/resbuf.h"
#include "ed/host_windows.h"
#include "mfc/cwnd.h"
#include "mfc/win_styles.h"
#include "partlist/extraction/border_table_row_dialog.h"
#include "partlist/extraction/drawing_database_dialog.h"
#include "partlist/frame/partlist_module.h"
#include "win/file_system.h"

// Every path returns RTNORM, so the status does not tell success. A string is handed back only
// when the dialog ends with OK.
int ZRV_GetBorderFromTableRow() {
    const resbuf* args = acedGetArgs();
    if (!args || args->restype != RTSTR) return RTNORM;
    const CString path = args->resval.rstring;
    // Declared ahead of the dialog and so destroyed after it, which keeps the scope in force for
    // the dialog's whole life.
    PartlistResourceScope resources;
    if (!path.IsEmpty() && !winIsFile(path.GetString())) return RTNORM;
    // An empty path only asks to confirm the count list: without one there is nothing.
    bool countList = false;
    ReadElecCountList(countList);
    if (path.IsEmpty() && !countList) return RTNORM;
    CDLGBorderTableRow dialog(CWnd::FromHandle(adsw_acadMainWnd()));
    // Set before DoModal, which returns only once the dialog has ended.
    dialog.m_strDwgPath = path;
    dialog.m_bTitleBlock = 0;
    if (dialog.DoModal() == IDOK) {
        resbuf* list = acutBuildList(RTSTR, dialog.m_strResult.GetString(), 0);
        acedRetList(list);
        acutRelRb(list);
    }
    return RTNORM;
}

// How the dialog was closed is not looked at, and no value is returned to the caller.
int TestSelDwg() {
    PartlistResourceScope resources;
    CDLGDispDoRevFromDwg dialog(CWnd::FromHandle(adsw_acadMainWnd()));
    dialog.DoModal();
    return RTNORM;
}
