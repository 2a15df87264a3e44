// LISP-list elements and association lookups.
#include "lispkit/lisp_list_kit.h"

#include <cmath>

#include "ads/print.h"
#include "base/tchar_runtime.h"
#include "lispkit/kit_items.h"
#include "lispkit/resbuf_chain_kit.h"
#include "lispkit/resbuf_copy_kit.h"

using lispkit::LastItem;
using lispkit::ReleaseItem;

namespace {

// Treats a list as a flat chain whose nesting exists only in its begin and end markers, so the
// operations find their place by counting depth. Copying, finding in place and association lookups
// share one locating walk, which refuses unbalanced chains. Removing, joining and replacing relink
// the caller's own items and release what they cut out. The association path alternates a lookup,
// which yields a copy, with dropping that copy's key, so the next key is searched among the
// remaining members.
void ReportUnbalancedList() { acutPrintf(L"\nlist's parenthese error."); }

int DepthStep(const resbuf* item) {
    if (item->restype == RTLB) return 1;
    if (item->restype == RTLE) return -1;
    return 0;
}

// Zero means equal numbers of begin and end markers; their order is not examined.
int MarkerBalance(const resbuf* chain) {
    int depth = 0;
    for (const resbuf* rb = chain; rb; rb = rb->rbnext) depth += DepthStep(rb);
    return depth;
}

// The first item of top-level element n of a list (counted after the outer list-begin);
// null when the outer list-end or the chain's end is reached first.
const resbuf* LocateElement(int n, const resbuf* list) {
    if (!list) return nullptr;
    if (MarkerBalance(list) != 0) {
        ReportUnbalancedList();
        return nullptr;
    }
    int begins = 0;
    int ends = 0;
    int completed = 0;
    for (const resbuf* rb = list->rbnext; rb; rb = rb->rbnext) {
        // The test comes before the item is counted, so a list-end met here with equal counts is
        // the outer one. In ( A ( B C ) D ), n = 1 returns the inner list-begin, n = 2 returns D,
        // and n = 3 meets the outer list-end and gives null.
        if (completed == n) return (rb->restype == RTLE && begins == ends) ? nullptr : rb;
        if (rb->restype == RTLB) ++begins;
        else if (rb->restype == RTLE) ++ends;
        if (begins == ends) ++completed;
    }
    return nullptr;
}

// The last item of the element that starts at first (an atom, or a list to its end).
resbuf* ElementEnd(resbuf* first) {
    int depth = 0;
    // An atom leaves the depth at 0 and is returned at once. If the chain stops inside a list, its
    // last item is returned, so the result is null only for a null first.
    for (resbuf* rb = first; rb; rb = rb->rbnext) {
        depth += DepthStep(rb);
        if (depth == 0 || !rb->rbnext) return rb;
    }
    return nullptr;
}

bool Within1e8(double a, double b) { return std::fabs(a - b) < 1e-8; }

// The key comparison of association lookups.
bool AssocKeyMatches(const resbuf* key, const resbuf* member) {
    // The type codes must be identical, so a 1040 real does not match an RTREAL key of the same
    // value.
    if (!key || !member || key->restype != member->restype) return false;
    const double* p = key->resval.rpoint;
    const double* q = member->resval.rpoint;
    switch (key->restype) {
    case 1000: case 1003: case 1005: case RTSTR:
        return _wcsicmp(key->resval.rstring ? key->resval.rstring : L"",
                        member->resval.rstring ? member->resval.rstring : L"") == 0;
    case 1010: case 1011: case 1012: case 1013: case RTORINT: case RT3DPOINT:
        return Within1e8(p[0], q[0]) && Within1e8(p[1], q[1]) && Within1e8(p[2], q[2]);
    case RTPOINT: return Within1e8(p[0], q[0]) && Within1e8(p[1], q[1]);
    case 1040: case 1041: case 1042: case RTREAL: case RTANG:
        return Within1e8(key->resval.rreal, member->resval.rreal);
    case 1070: case RTSHORT: return key->resval.rint == member->resval.rint;
    case 1071: case RTLONG: return key->resval.rlong == member->resval.rlong;
    default: return false;
    }
}

}  // namespace

resbuf* FindListElement(int n, resbuf* list) { return const_cast<resbuf*>(LocateElement(n, list)); }

resbuf* CopyListElement(int n, const resbuf* list) {
    const resbuf* first = LocateElement(n, list);
    if (!first) return nullptr;
    resbuf* head = nullptr;
    resbuf* tail = nullptr;
    int begins = 0;
    int ends = 0;
    for (const resbuf* rb = first; rb; rb = rb->rbnext) {
        // An item that yields no copy is left out, but its marker is still counted below, so the
        // end of the element is found all the same.
        if (resbuf* copy = CopyResbuf(rb)) {
            if (tail) tail->rbnext = copy;
            else head = copy;
            tail = copy;
        }
        if (rb->restype == RTLB) ++begins;
        else if (rb->restype == RTLE) ++ends;
        if (begins == ends) break;
    }
    return head;
}

resbuf* TakeListElement(int n, resbuf* chain) {
    if (!chain) return nullptr;
    int depth = 0;
    int count = 0;
    for (const resbuf* rb = chain; rb; rb = rb->rbnext) {
        depth += DepthStep(rb);
        // Each return to depth 0 completes an element: A ( B C ) D counts 3, so n may be 0 to 2.
        if (depth == 0) ++count;
    }
    if (depth != 0) {
        ReportUnbalancedList();
        return nullptr;
    }
    if (n < 0 || n >= count) return nullptr;

    resbuf* before = nullptr;
    resbuf* first = chain;
    // The check above guarantees that depth is 0 again here. The loop stops with first on the
    // start of element n and before on the item ahead of it, or null for n = 0.
    for (int completed = 0; completed < n; before = first, first = first->rbnext) {
        depth += DepthStep(first);
        if (depth == 0) ++completed;
    }
    resbuf* last = ElementEnd(first);
    resbuf* after = last->rbnext;
    // The element must be cut off before its release, because acutRelRb frees everything linked
    // behind first.
    last->rbnext = nullptr;
    // Removing the only element leaves the chain null, so null is also the result of a successful
    // removal.
    if (before) before->rbnext = after;
    else chain = after;
    acutRelRb(first);
    return chain;
}

resbuf* AppendToList(resbuf* list, resbuf* chain) {
    if (!list) list = acutBuildList(RTLB, RTLE, 0);
    if (!chain) return list;
    // A single item is taken as the list-end: the chain goes in front of it and becomes the new
    // head.
    if (!list->rbnext) {
        LastItem(chain)->rbnext = list;
        return chain;
    }
    resbuf* beforeEnd = list;
    while (beforeEnd->rbnext->rbnext) beforeEnd = beforeEnd->rbnext;
    LastItem(chain)->rbnext = beforeEnd->rbnext;
    beforeEnd->rbnext = chain;
    return list;
}

resbuf* JoinLists(resbuf* a, resbuf* b) {
    if (!a) return b;
    if (!b) return a;
    // Fewer than three items means no members between the markers. The short list is neither
    // linked nor released here and stays with the caller.
    if (CountResbufsKit(a) < 3) return b;
    if (CountResbufsKit(b) < 3) return a;
    resbuf* lastMember = a;
    while (lastMember->rbnext->rbnext) lastMember = lastMember->rbnext;
    ReleaseItem(lastMember->rbnext);
    // The first member must be read before b is released, since the release clears b's link and
    // frees it. Joining (A) and (B C) gives (A B C), closed by the list-end of b.
    resbuf* firstMember = b->rbnext;
    ReleaseItem(b);
    lastMember->rbnext = firstMember;
    return a;
}

resbuf* ReplaceSublistByKey(resbuf* list, resbuf* replacement, const resbuf* sample) {
    if (!list || !replacement || !sample) return list;
    const resbuf* firstMember = replacement->rbnext;
    int depth = 0;
    resbuf* previous = nullptr;
    resbuf* sublistBegin = nullptr;
    resbuf* beforeSublist = nullptr;
    for (resbuf* rb = list; rb; previous = rb, rb = rb->rbnext) {
        if (rb->restype == RTLB) {
            // Remembers the sublist currently open directly inside the outer list. Deeper lists do
            // not replace it, so members that follow them still belong to the right sublist.
            if (++depth == 2) {
                sublistBegin = rb;
                beforeSublist = previous;
            }
            continue;
        }
        if (rb->restype == RTLE) {
            --depth;
            continue;
        }
        // The sample supplies only the type code; the value compared is the replacement's first
        // member. Items outside the sublists or nested deeper inside them do not count.
        if (depth != 2 || !beforeSublist || rb->restype != sample->restype || !ResbufEquals(rb, firstMember))
            continue;
        resbuf* sublistEnd = ElementEnd(sublistBegin);
        beforeSublist->rbnext = replacement;
        // The link behind the old sublist has to be taken over before the next line clears it, or
        // the rest of the list would be lost.
        LastItem(replacement)->rbnext = sublistEnd->rbnext;
        sublistEnd->rbnext = nullptr;
        acutRelRb(sublistBegin);
        // The walk cannot go on from here, because rb lies in the sublist just released.
        return list;
    }
    return list;
}

resbuf* AssocResbuf(const resbuf* key, resbuf* list) {
    if (!key) return nullptr;
    for (int n = 0;; ++n) {
        const resbuf* first = LocateElement(n, list);
        // This ends the open loop: the locating walk gives null past the last element, for a null
        // list and for unbalanced markers.
        if (!first) return nullptr;
        if (AssocKeyMatches(key, first->rbnext)) return CopyListElement(n, list);
    }
}

resbuf* AssocPath(const resbuf* keys, resbuf* list) {
    resbuf* current = list;
    bool anyKey = false;
    for (const resbuf* key = keys; key; key = key->rbnext) {
        if (key->restype == RTLB || key->restype == RTLE) continue;
        anyKey = true;
        resbuf* found = AssocResbuf(key, current);
        // The first round searches the caller's list, which must survive; later rounds search
        // copies made here. Releasing one is possible at this point because found is a copy of its
        // own, and doing it before the null test frees the copy on a miss too.
        if (current != list) FreeResbufs(current);
        if (!found) return nullptr;
        // Item 2 is the key behind the list-begin: ( K A B ) becomes ( A B ).
        current = DeleteNthResbuf(found, 2);
    }
    // Without a key, current is still the caller's own list, so null is returned instead of
    // passing it off as a new chain.
    return anyKey ? current : nullptr;
}
