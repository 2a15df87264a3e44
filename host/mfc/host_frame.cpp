// The host's main window as a framework object.
#include "mfc/host_frame.h"

#include "ed/host_windows.h"

CWnd* AfxGetMainWnd() { return CWnd::FromHandle(adsw_acadMainWnd()); }

CMDIFrameWnd* acedGetAcadFrame() { return static_cast<CMDIFrameWnd*>(CWnd::FromHandle(adsw_acadMainWnd())); }
