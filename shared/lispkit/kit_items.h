// Small item-level helpers shared by the kit's chain code: release one item without its
// successors, find the last item, test the list and brace markers, print the copy
// failure. Internal to the kit.
#pragma once

#include "ads/resbuf.h"

namespace lispkit {

// Releases one item (its text included) but not the items linked behind it.
inline void ReleaseItem(resbuf* item) {
    if (!item) return;
    item->rbnext = nullptr;
    acutRelRb(item);
}

inline resbuf* LastItem(resbuf* chain) {
    if (!chain) return nullptr;
    while (chain->rbnext) chain = chain->rbnext;
    return chain;
}

// Extended-data control strings: only the first character of a 1002 text counts.
inline bool IsBraceOpen(const resbuf* item) {
    return item && item->restype == 1002 && item->resval.rstring && item->resval.rstring[0] == L'{';
}
inline bool IsBraceClose(const resbuf* item) {
    return item && item->restype == 1002 && item->resval.rstring && item->resval.rstring[0] == L'}';
}

// The message printed when a copy item cannot be allocated.
void ReportAllocationFailure();

}  // namespace lispkit
