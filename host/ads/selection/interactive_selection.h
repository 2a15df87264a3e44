// The user's selection through the input queue, as at "Select objects:". Each entry
// answers the prompt:
//   a pick (PickAt, a point, a point typed as text)  the entity under the pick box; where
//       nothing is, the point is a window corner and the next point closes the window
//       (to the right: a window, to the left: a crossing window)
//   a pick by handle           that entity
//   W, C, WP, CP, F            window, crossing window, window polygon, crossing polygon
//                              and fence, their points asked for (Enter ends a polygon or
//                              a fence, U takes back its last point)
//   ALL, L (Last), P (Previous)
//   R (Remove), A (Add)        later picks take entities out of the selection, or add again
//   Enter                      ends the selection
//   Escape                     cancels (RTCAN)
// Keywords may be written in full ("Window", "Crossing", "Remove"...) and with a leading
// "_". Entities the filter refuses are left out.
#pragma once

#include <string>
#include <vector>

#include "ads/selection/selection_filter.h"
#include "db/db_object_id.h"

namespace selection {

struct InteractiveOptions {
    bool single = false;               // the first selection that finds something ends it
    bool everythingUnderPick = false;  // a pick takes every entity under the pick box
    std::wstring addPrompt = L"\nSelect objects: ";
    std::wstring removePrompt = L"\nRemove objects: ";
};

// RTNORM with the entities selected (never empty), RTERROR when the user selected nothing,
// RTCAN on a cancel.
int selectInteractively(const InteractiveOptions& options, const SelectionFilter& filter,
                        std::vector<AcDbObjectId>& selected);

}  // namespace selection
