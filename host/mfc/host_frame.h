// The host's main window as the framework sees it: AfxGetMainWnd and the host's frame
// (ed/host_windows.h makes the window). Frame classes add nothing to CWnd here.
#pragma once

#include "mfc/cwnd.h"

class HOST_API CFrameWnd : public CWnd {};
class HOST_API CMDIFrameWnd : public CFrameWnd {};

HOST_API CWnd* AfxGetMainWnd();
HOST_API CMDIFrameWnd* acedGetAcadFrame();
