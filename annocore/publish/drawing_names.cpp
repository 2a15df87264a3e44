/*
 * Reads the current drawing's folder and title from system variables and feeds the plot command
 * its answers as one result-buffer list.
 */
#include "annocore/publish/drawing_names.h"

#include "ads/commands/command_processor.h"
#include "ads/resbuf.h"
#include "draftlib/path_text.h"
#include "draftlib/sysvar_access.h"
#include "mfc/collections.h"

CString CurrentDrawingFolder() {
    CString prefix;
    GetSysVarString(L"DWGPREFIX", prefix);
    if (prefix.Right(1) == L"\\") prefix = prefix.Left(prefix.GetLength() - 1);
    return prefix;
}

CString CurrentDrawingTitle() {
    CString name;
    GetSysVarString(L"DWGNAME", name);
    return GetFileTitle(name);
}

int SendPlotCommand(const CStringArray& answers) {
    resbuf* list = acutBuildList(RTSTR, L"-plot", 0);
    resbuf* tail = list;
    // Each answer is linked at the tail, so the command gets them in array order. The whole chain
    // hangs on the first node and is released once.
    for (int i = 0; i < answers.GetSize(); ++i) {
        tail->rbnext = acutBuildList(RTSTR, answers[i].GetString(), 0);
        tail = tail->rbnext;
    }
    const int status = acedCmdS(list);
    acutRelRb(list);
    return status;
}
