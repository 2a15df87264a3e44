// Characters for the command line and the "dote" layer's linetype.
#include "draftlib/command_line_input.h"

#include "db/db.h"
#include "ed/virtual_view.h"
#include "mfc/cwnd.h"
#include "mfc/win_messages.h"
#include "win/hooks.h"

void SendToCommandLine(const ACHAR* text) {
    HWND commandLine = hostCommandLineWindow();
    if (!text) {
        SetFocus(commandLine);
        keybd_event(VK_ESCAPE, 0, 0, 0);
        keybd_event(VK_ESCAPE, 0, KEYEVENTF_KEYUP, 0);
        return;
    }
    for (const ACHAR* ch = text; *ch; ++ch) SendMessageW(commandLine, WM_CHAR, static_cast<WPARAM>(*ch), 0);
}

void NudgeCommandLine() {
    HWND commandLine = hostCommandLineWindow();
    SendMessageW(commandLine, WM_KEYDOWN, VK_SPACE, 8);
    SendMessageW(commandLine, WM_KEYUP, VK_BACK, 8);
}

AcDbObjectId SwapDoteLayerLinetype(AcDbObjectId linetype) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbLayerTable* layers = nullptr;
    if (!db || db->getLayerTable(layers, AcDb::kForRead) != Acad::eOk) return AcDbObjectId();
    AcDbLayerTableRecord* dote = nullptr;
    Acad::ErrorStatus es = layers->getAt(L"dote", dote, AcDb::kForWrite);
    layers->close();
    if (es != Acad::eOk || !dote) return AcDbObjectId();
    AcDbObjectId before = dote->linetypeObjectId();
    if (linetype.isNull()) {
        AcDbLinetypeTable* linetypes = nullptr;
        if (db->getLinetypeTable(linetypes, AcDb::kForRead) == Acad::eOk) {
            linetypes->getAt(L"Continuous", linetype);
            linetypes->close();
        }
        if (linetype.isNull()) {
            dote->close();
            return AcDbObjectId();
        }
    }
    dote->setLinetypeObjectId(linetype);
    dote->close();
    return before;
}
