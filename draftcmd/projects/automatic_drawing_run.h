// The automatic drawing runs of a panel project: c:autodraw draws, saves and composes the
// five drawings of each panel from its own project file; c:ZKTBLOCK runs the drawing
// routine's block pass over the same files.
#pragma once

#include <optional>
#include <utility>

#include "mfc/cstring.h"

namespace curtainwall {

// The counter's start and end from the first line of "AutoDraw.ini" ("c,e"); none when
// the line has fewer than two comma-separated pieces.
std::optional<std::pair<int, int>> RunCounter(const CString& line);

}  // namespace curtainwall

int autodraw();
int ZKTBLOCK();
