// The row-content dialogs behind the seam and ZRV_InvokeXHTableInput.
#include "partlist/input/row_input_commands.h"

#include <cwchar>

#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/resbuf.h"
#include "annocore/frame/array_texts.h"
#include "draftlib/string_split.h"
#include "ed/host_windows.h"
#include "mfc/win_styles.h"
#include "partlist/dialogs/dialog_seams.h"
#include "partlist/frame/partlist_module.h"
#include "partlist/input/row_input_dialog.h"
#include "partlist/input/row_input_rb_dialog.h"

namespace {

// Carries a run's settings into a row-content dialog and its outcome back, and wraps the same
// dialog as a LISP function on plain table text. RunOn serves both dialog classes because they
// share member names; it fills the run's results on OK alone, so a cancelled run keeps what it
// held. The LISP path has no object id and hands over the row groups through SetRows and GetRows
// instead.
template <class Dialog>
int RunOn(RowInputRun& run) {
    Dialog dialog(CWnd::FromHandle(adsw_acadMainWnd()));
    dialog.m_objectId = run.object;
    dialog.m_bSameNumber = run.passOn;
    dialog.m_bRowTools = run.extraControls;
    const int answer = static_cast<int>(dialog.DoModal());
    if (answer == IDOK) {
        run.rowsEntered = dialog.m_nDataRows;
        run.autoBorder = dialog.m_bAutoBorder;
    }
    return answer;
}

// Sets the column roles from "Name=1|GB=2|...".
void ReadRoles(const CString& text, int roles[kRoleCount]) {
    CStringArray entries;
    SplitString(text, L'|', entries);
    static const struct {
        const wchar_t* key;
        RowInputRole role;
    } keys[] = {{L"Name", kRoleName}, {L"GB", kRoleCode}, {L"Weight", kRoleUnitWeight},
                {L"SumWeight", kRoleTotalWeight}, {L"Num", kRoleQuantity}};
    for (int i = 0; i < entries.GetSize(); ++i) {
        const int equals = entries[i].Find(L'=');
        // An entry without "=" or with nothing before it is skipped, and roles that the text
        // doesn't name keep their value.
        if (equals <= 0) continue;
        const CString key = entries[i].Left(equals);
        // The number is a grid column counted from 0: "Num=3" puts the quantity in the fourth
        // column. Decimals are cut off, and a value that is no number reads as 0.
        for (const auto& k : keys)
            if (key.CompareNoCase(k.key) == 0) roles[k.role] = static_cast<int>(std::wcstod(entries[i].Mid(equals + 1).GetString(), nullptr));
    }
}

}  // namespace

int RunRowInputDialog(RowInputRun& run) {
    PartlistResourceScope resources;
    return run.rb ? RunOn<CDLGXHTableInput_RB>(run) : RunOn<CDLGXHTableInput>(run);
}

int ZRV_InvokeXHTableInput() {
    PartlistResourceScope resources;
    CDLGXHTableInput dialog(CWnd::FromHandle(adsw_acadMainWnd()));
    const resbuf* args = acedGetArgs();
    if (!args) {
        acutPrintf(L"\n无参数");
        return RTNONE;
    }
    const CString table = args->restype == RTSTR ? CString(args->resval.rstring) : CString();
    // The row tools stay on unless a short 0 follows a roles string.
    bool tools = true;
    const resbuf* roles = args->rbnext;
    if (roles && roles->restype == RTSTR) {
        ReadRoles(roles->resval.rstring, dialog.m_roles);
        const resbuf* third = roles->rbnext;
        if (third && third->restype == RTSHORT && third->resval.rint == 0) tools = false;
    }
    CStringArray groups;
    SplitBraceFields(table, groups);
    // A text without any brace group is no table: nothing to edit, no value.
    if (args->restype == RTSTR && groups.IsEmpty()) return RTNORM;
    dialog.SetRows(groups);
    dialog.m_bRowTools = tools ? 1 : 0;
    if (dialog.DoModal() == IDOK) {
        CStringArray rows;
        dialog.GetRows(rows);
        if (!rows.IsEmpty()) {
            // Each row brings its own braces, so the rows are joined without a separator.
            CString joined;
            for (int i = 0; i < rows.GetSize(); ++i) joined += rows[i];
            resbuf* list = acutBuildList(RTSTR, joined.GetString(), 0);
            acedRetList(list);
            acutRelRb(list);
        }
    }
    return RTNORM;
}
