// Cursor tracking: a live length-and-angle or split-lengths preview redrawn on every
// mouse move over the drawing view, outside any point request, paused while the host's
// PAN or ZOOM command runs (CDrawMsgReactor on the editor). Also a point marker sized in
// pixels.
#pragma once

#include "ed/editor_reactor.h"
#include "ge/point3d.h"
#include "win/hooks.h"

class CDrawMsgReactor : public AcEditorReactor {
public:
    ~CDrawMsgReactor() override = default;
    // PAN or ZOOM starting pauses the tracking.
    void commandWillStart(const ACHAR* commandName) override;
    // Any command ending, cancelled or failing resumes it.
    void commandEnded(const ACHAR* commandName) override;
    void commandCancelled(const ACHAR* commandName) override;
    void commandFailed(const ACHAR* commandName) override;
};

struct CursorTrackingState {
    int mode = 1;  // 1 or 2: length and angle; any other value: split lengths
    AcGePoint3d basePoint;
    AcGePoint3d secondPoint;
    int width = 0;
    int trackingEnabled = 1;
    HHOOK hook = nullptr;
    CDrawMsgReactor* reactor = nullptr;
    POINT lastCursor = {-1, -1};
};

CursorTrackingState& CurrentCursorTrackingState();

// Start (or restart) tracking; the hook's handle, null when it cannot be installed.
HHOOK StartCursorTracking(const AcGePoint3d& basePoint, int mode);
HHOOK StartCursorTracking(const AcGePoint3d& basePoint, const AcGePoint3d& secondPoint, int width);
void StopCursorTracking();
// Redraws the preview for the cursor's position when it moved.
void OnTrackedMouseMove();
LRESULT CALLBACK TrackingMouseHook(int code, WPARAM message, LPARAM data);

// A cross 20 pixels in size (12 across) at the point, after clearing the temporary
// graphics.
void ShowPointMarker(const AcGePoint3d& point, int unused, int colour);
