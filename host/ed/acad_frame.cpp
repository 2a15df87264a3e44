// The main frame window for the framework's callers.
#include "ed/acad_frame.h"

#include "ed/host_windows.h"

CWnd* acedGetAcadFrame() { return CWnd::FromHandle(adsw_acadMainWnd()); }
