// Single panels of a curtain-wall elevation: the outline a panel's frame lines close
// around a picked point and the outline inset from it (c:MQDB, InsetPanelBoundary), the
// chain of picked edges appended to the panel-section dialog's "test.prj" (c:SJCC), and
// the cut type of a project file (GTDA_LSP).
#pragma once

#include "ads/resbuf.h"

namespace curtainwall {

// The host's boundary command with the set as its boundary set and one inside point; true
// when it made a new entity, which is then the drawing's last.
bool RunBoundary(const ads_name set, const ads_point inside);

}  // namespace curtainwall

// Leaves the boundary around the inside point made by the set's objects and a second
// one inset from it by the distance; the set stays the caller's.
void InsetPanelBoundary(const ads_point inside, const ads_name set, double distance);

int MQDB();
int SJCC();
int GTDA_LSP();
