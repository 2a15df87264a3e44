// CCmdTarget: the base of every class with a message map. OnCmdMsg routes a command
// (WM_COMMAND id and code) or a WM_NOTIFY notification through the class's map and its
// base classes' maps to the first matching handler.
#pragma once

#include "mfc/cobject.h"
#include "mfc/message_map.h"

// What travels with a WM_NOTIFY routed through OnCmdMsg.
struct AFX_NOTIFY {
    LRESULT* pResult;
    NMHDR* pNMHDR;
};
struct AFX_CMDHANDLERINFO;

class HOST_API CCmdTarget : public CObject {
public:
    DECLARE_DYNAMIC(CCmdTarget)
    CCmdTarget() = default;

    // nCode is the notification code of a WM_COMMAND, or MAKELONG(code, WM_NOTIFY) with
    // pExtra an AFX_NOTIFY for a WM_NOTIFY. TRUE when a handler ran.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    // Whether the message map (or a base class's) has a handler of the command id (a menu
    // item's or an accelerator's WM_COMMAND).
    BOOL HandlesCommand(UINT nID) const;

    void BeginWaitCursor() {}
    void EndWaitCursor() {}
    void RestoreWaitCursor() {}

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
};

// The first entry of a map chain that matches, searching the class's own table first.
HOST_API const AFX_MSGMAP_ENTRY* AfxFindMessageEntry(const AFX_MSGMAP* map, UINT message, UINT code, UINT id);

// An hourglass while an object lives; nothing to show headless.
class CWaitCursor {
public:
    CWaitCursor() = default;
    void Restore() {}
};
