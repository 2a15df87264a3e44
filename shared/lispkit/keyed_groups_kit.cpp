// Keyed groups inside an application's outer brace group.
#include "lispkit/keyed_groups_kit.h"

#include "lispkit/kit_items.h"
#include "lispkit/resbuf_chain_kit.h"
#include "lispkit/xdata_groups_kit.h"

using lispkit::IsBraceClose;
using lispkit::IsBraceOpen;
using lispkit::LastItem;

namespace {

// Wraps a key number in a temporary 1070 item, hands it to the shared group routines for finding,
// copying or locating, and releases it afterwards. Missing groups are added through the insertion
// into the outer group, which may create that outer group, so the two adding routines write the
// chain's head back to the caller.
resbuf* KeyItem(int key) { return acutBuildList(1070, key, 0); }

resbuf* EmptyKeyedGroup(int key) { return acutBuildList(1002, L"{", 1070, key, 1002, L"}", 0); }

}  // namespace

resbuf* InsertIntoXDataGroup(resbuf* chain, resbuf* items) {
    if (!chain) chain = acutBuildList(1002, L"{", 1002, L"}", 0);
    if (!items) return chain;
    int depth = 0;
    bool begun = false;
    resbuf* previous = nullptr;
    for (resbuf* rb = chain; rb; previous = rb, rb = rb->rbnext) {
        if (IsBraceOpen(rb)) {
            ++depth;
            begun = true;
        } else if (IsBraceClose(rb)) {
            --depth;
        }
        // begun keeps items ahead of the first "{" from passing as a closed group at depth 0. For
        // "{" "{" "}" "}" the depth runs 1, 2, 1, 0, so the items go before the last brace.
        if (begun && depth == 0 && previous) {
            previous->rbnext = items;
            LastItem(items)->rbnext = rb;
            return chain;
        }
    }
    return chain;
}

resbuf* CopyKeyedGroup(const resbuf* chain, int key) {
    resbuf* keyItem = KeyItem(key);
    resbuf* copy = CopyXDataGroupByKey(chain, keyItem);
    acutRelRb(keyItem);
    return copy;
}

int GetKeyedGroupCopy(int key, resbuf** chain, resbuf** out) {
    *out = CopyKeyedGroup(*chain, key);
    // Two empty groups are built, one linked into the chain and one handed out, so changing or
    // releasing *out does not touch *chain.
    if (!*out) {
        *chain = InsertIntoXDataGroup(*chain, EmptyKeyedGroup(key));
        *out = EmptyKeyedGroup(key);
    }
    return 1;
}

resbuf* FindKeyedGroup(resbuf* chain, int key) {
    resbuf* keyItem = KeyItem(key);
    resbuf* open = FindXDataGroupByKey(chain, keyItem);
    acutRelRb(keyItem);
    return open;
}

// Returns 1 even when there is no such group; a null *out is the sign of that.
int FindKeyedGroupRef(int key, resbuf** chain, resbuf** out) {
    *out = FindKeyedGroup(*chain, key);
    return 1;
}

int GetOrAddKeyedGroup(int key, resbuf** chain, resbuf** out) {
    *out = FindKeyedGroup(*chain, key);
    // The second search is needed because the insertion returns the head of the chain, not the "{"
    // of the new group.
    if (!*out) {
        *chain = InsertIntoXDataGroup(*chain, EmptyKeyedGroup(key));
        *out = FindKeyedGroup(*chain, key);
    }
    return 1;
}

resbuf* DetachKeyedGroup(resbuf* chain, int key, resbuf** before, resbuf** last, resbuf** after) {
    resbuf* keyItem = KeyItem(key);
    resbuf* open = LocateXDataGroupByKey(chain, keyItem, before, last, after);
    // The key item serves the search only and is not linked into the chain, so it is released
    // whether or not the group was found.
    acutRelRb(keyItem);
    return open;
}

int DetachKeyedGroupRef(int key, resbuf** chain, resbuf** group, resbuf** before, resbuf** last, resbuf** after) {
    *group = DetachKeyedGroup(*chain, key, before, last, after);
    return 1;
}
