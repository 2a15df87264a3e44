// The host's main frame window as a framework window: the parent modules give their
// dialogs. It wraps the main window of ed/host_windows.h.
#pragma once

#include "mfc/cwnd.h"

HOST_API CWnd* acedGetAcadFrame();
