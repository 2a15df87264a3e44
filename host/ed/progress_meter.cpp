// The status bar's progress meter and its record.
#include "ed/progress_meter.h"

#include <algorithm>

namespace {

// Keeps one status bar for the whole process in a function-local static, so the meter and its
// record are not tied to a document. An accepted call changes the meter first and then appends an
// event; a refused one returns -1 before touching either. acedRestoreStatusBar is never refused
// and is recorded even with no meter shown.
struct StatusBar {
    ProgressMeterState meter;
    std::vector<ProgressMeterEvent> events;
};

StatusBar& statusBar() {
    static StatusBar bar;
    return bar;
}

}  // namespace

int acedSetStatusBarProgressMeter(const ACHAR* label, int minPos, int maxPos) {
    if (minPos > maxPos) return -1;
    StatusBar& bar = statusBar();
    bar.meter = {true, label ? label : L"", minPos, maxPos, minPos};
    ProgressMeterEvent e;
    e.kind = ProgressMeterEvent::Kind::Show;
    e.label = bar.meter.label;
    e.minPos = minPos;
    e.maxPos = maxPos;
    e.pos = minPos;
    bar.events.push_back(e);
    return 0;
}

int acedSetStatusBarProgressMeterPos(int pos) {
    StatusBar& bar = statusBar();
    if (!bar.meter.shown) return -1;
    // The event gets the clamped value: 15 in a range of 0 to 10 is recorded as 10.
    bar.meter.pos = std::clamp(pos, bar.meter.minPos, bar.meter.maxPos);
    ProgressMeterEvent e;
    e.kind = ProgressMeterEvent::Kind::Position;
    e.pos = bar.meter.pos;
    bar.events.push_back(e);
    return 0;
}

void acedRestoreStatusBar() {
    StatusBar& bar = statusBar();
    bar.meter = ProgressMeterState();
    ProgressMeterEvent e;
    e.kind = ProgressMeterEvent::Kind::Restore;
    bar.events.push_back(e);
}

const std::vector<ProgressMeterEvent>& hostProgressMeterEvents() { return statusBar().events; }

const ProgressMeterState& hostProgressMeter() { return statusBar().meter; }

void hostResetProgressMeter() { statusBar() = StatusBar(); }
