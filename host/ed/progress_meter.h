// The progress meter of the host's status bar. Every call is recorded for tests in the
// order it came; the meter's state follows the calls.
#pragma once

#include <string>
#include <vector>

#include "base/platform_types.h"

// Shows the meter with a label and its range. 0, or -1 (nothing recorded) when
// minPos > maxPos.
HOST_API int acedSetStatusBarProgressMeter(const ACHAR* label, int minPos, int maxPos);
// Moves the meter: pos is clamped to the range shown. 0, or -1 (nothing recorded) when no
// meter is shown.
HOST_API int acedSetStatusBarProgressMeterPos(int pos);
// Takes the meter away and shows the usual status bar.
HOST_API void acedRestoreStatusBar();

struct HOST_API ProgressMeterEvent {
    enum class Kind { Show, Position, Restore };
    Kind kind = Kind::Show;
    std::wstring label;  // Show
    int minPos = 0;      // Show
    int maxPos = 0;      // Show
    int pos = 0;         // Position: the position shown
};

struct HOST_API ProgressMeterState {
    bool shown = false;
    std::wstring label;
    int minPos = 0;
    int maxPos = 0;
    int pos = 0;
};

HOST_API const std::vector<ProgressMeterEvent>& hostProgressMeterEvents();
HOST_API const ProgressMeterState& hostProgressMeter();
// Forgets the record and takes the meter away.
HOST_API void hostResetProgressMeter();
