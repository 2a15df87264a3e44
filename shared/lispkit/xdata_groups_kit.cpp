// Brace groups of extended-data chains, by index and by key.
#include "lispkit/xdata_groups_kit.h"

#include "ads/print.h"
#include "lispkit/kit_items.h"
#include "lispkit/resbuf_copy_kit.h"

using lispkit::IsBraceClose;
using lispkit::IsBraceOpen;
using lispkit::LastItem;

namespace {

// Finds brace groups in a result-buffer chain and copies, unlinks or replaces them. A search by
// index or by key fills a span with the item before the group, its "{" and its "}", and the public
// functions hand that span to CopySpan, ReplaceSpan or ReportNeighbours. Neither search accepts a
// group at the chain's very first item, so there is always an item in front to relink and the head
// of the chain stays the same. A span may be used only after its search returned true.
struct GroupSpan {
    resbuf* before = nullptr;
    resbuf* open = nullptr;
    resbuf* close = nullptr;
};

// Compares totals, not order: "}" followed by "{" also counts as balanced.
bool BracesBalance(const resbuf* chain) {
    int depth = 0;
    for (const resbuf* rb = chain; rb; rb = rb->rbnext) {
        if (IsBraceOpen(rb)) ++depth;
        else if (IsBraceClose(rb)) --depth;
    }
    return depth == 0;
}

// Expects to start on a "{", which raises the depth to 1. In "{ a { b } }" the depth runs 1, 2, 1,
// 0, so the last brace is returned.
resbuf* MatchingClose(resbuf* open) {
    int depth = 0;
    for (resbuf* rb = open; rb; rb = rb->rbnext) {
        if (IsBraceOpen(rb)) ++depth;
        else if (IsBraceClose(rb) && --depth == 0) return rb;
    }
    return nullptr;
}

// Group n counted among the groups after the chain's first item. With stopOutside the
// walk gives up when it leaves the enclosing group or meets a "}" where group n should
// begin.
bool FindGroupByIndex(int n, resbuf* chain, bool stopOutside, GroupSpan& span) {
    if (!chain) return false;
    int opened = 0;
    int closed = 0;
    int completed = 0;
    resbuf* previous = chain;
    for (resbuf* rb = chain->rbnext; rb; previous = rb, rb = rb->rbnext) {
        // Tested before the brace is counted. `completed` reaches n only between groups, so a
        // nested "{" is not taken for group n.
        if (completed == n && IsBraceOpen(rb)) {
            span = {previous, rb, MatchingClose(rb)};
            return span.close != nullptr;
        }
        if (completed == n && IsBraceClose(rb) && stopOutside) return false;
        if (IsBraceOpen(rb)) {
            ++opened;
        } else if (IsBraceClose(rb)) {
            // Only a "}" that closes an outermost group completes one. In "{ a { b } } { c }" the
            // first "}" sees 2 opened and 0 closed and does not count; the second sees 2 and 1 and
            // does, so the next "{" is group 1.
            if (opened == closed + 1) ++completed;
            ++closed;
        }
        // Happens when the chain starts inside a group and the walk passes that group's own "}".
        if (stopOutside && closed > opened) return false;
    }
    return false;
}

// The first second-level group whose first member equals the key.
bool FindGroupByKey(resbuf* chain, const resbuf* key, bool firstOuterOnly, GroupSpan& span) {
    int depth = 0;
    resbuf* previous = nullptr;
    for (resbuf* rb = chain; rb; previous = rb, rb = rb->rbnext) {
        if (IsBraceOpen(rb)) {
            // Depth 1 is directly inside an outer group; deeper groups are not compared. In "{ { A
            // 1 } { B 2 } }" the key B matches the second inner group, by the item after its "{".
            if (depth == 1 && previous && ResbufEquals(rb->rbnext, key)) {
                span = {previous, rb, MatchingClose(rb)};
                return span.close != nullptr;
            }
            ++depth;
        } else if (IsBraceClose(rb)) {
            // The first outer group has ended, so later ones are not searched.
            if (--depth <= 0 && firstOuterOnly) return false;
        }
    }
    return false;
}

resbuf* CopySpan(const GroupSpan& span) {
    resbuf* head = nullptr;
    resbuf* tail = nullptr;
    for (const resbuf* rb = span.open;; rb = rb->rbnext) {
        // An item for which CopyResbuf gives null is left out and the copy goes on with the next
        // one.
        if (resbuf* copy = CopyResbuf(rb)) {
            if (tail) tail->rbnext = copy;
            else head = copy;
            tail = copy;
        }
        if (rb == span.close) break;
    }
    return head;
}

// Unlinks the span and puts the replacement (may be null) in its place; releases the span.
void ReplaceSpan(const GroupSpan& span, resbuf* replacement) {
    resbuf* after = span.close->rbnext;
    // Without this cut, releasing the span would run on and free the rest of the chain as well.
    span.close->rbnext = nullptr;
    if (replacement) {
        span.before->rbnext = replacement;
        // The replacement may be several items long, so the rest is hooked to its last one.
        LastItem(replacement)->rbnext = after;
    } else {
        span.before->rbnext = after;
    }
    acutRelRb(span.open);
}

resbuf* ReportNeighbours(const GroupSpan& span, resbuf** previous, resbuf** closing, resbuf** next) {
    if (previous) *previous = span.before;
    if (closing) *closing = span.close;
    if (next) *next = span.close->rbnext;
    // Must come after `next` is read. The chain now ends at the "}" until the caller sets that
    // item's link to `next` again.
    span.close->rbnext = nullptr;
    return span.open;
}

void ReportUnbalancedBraces() { acutPrintf(L"\nlist's parenthese {} error."); }

}  // namespace

resbuf* CopyXDataGroup(int n, const resbuf* chain) {
    if (!chain) return nullptr;
    if (!BracesBalance(chain)) {
        acutPrintf(L"\nlist's parenthese error.");
        return nullptr;
    }
    GroupSpan span;
    // The cast only lets the span hold plain pointers; neither the search nor the copy changes the
    // chain.
    if (!FindGroupByIndex(n, const_cast<resbuf*>(chain), false, span)) return nullptr;
    return CopySpan(span);
}

resbuf* FindXDataGroup(int n, resbuf* chain) {
    GroupSpan span;
    return FindGroupByIndex(n, chain, true, span) ? span.open : nullptr;
}

resbuf* CopyXDataGroupUnchecked(int n, const resbuf* chain) {
    GroupSpan span;
    if (!FindGroupByIndex(n, const_cast<resbuf*>(chain), true, span)) return nullptr;
    return CopySpan(span);
}

resbuf* LocateXDataGroup(int n, resbuf* chain, resbuf** previous, resbuf** closing, resbuf** next) {
    GroupSpan span;
    if (!FindGroupByIndex(n, chain, true, span)) return nullptr;
    return ReportNeighbours(span, previous, closing, next);
}

resbuf* DeleteXDataGroupUnchecked(int n, resbuf* chain) {
    // A first item, "{" and "}" make the shortest chain that can hold a group.
    if (!chain || !chain->rbnext || !chain->rbnext->rbnext) return chain;
    GroupSpan span;
    if (FindGroupByIndex(n, chain, false, span)) ReplaceSpan(span, nullptr);
    return chain;
}

resbuf* DeleteXDataGroup(int n, resbuf* chain) {
    if (!chain) return nullptr;
    if (!BracesBalance(chain)) {
        ReportUnbalancedBraces();
        return chain;
    }
    return DeleteXDataGroupUnchecked(n, chain);
}

resbuf* ReplaceXDataGroup(int n, resbuf* chain, resbuf* group) {
    if (!chain) {
        if (group) acutRelRb(group);
        return nullptr;
    }
    if (!BracesBalance(chain)) {
        ReportUnbalancedBraces();
        if (group) acutRelRb(group);
        return chain;
    }
    GroupSpan span;
    if (!FindGroupByIndex(n, chain, false, span)) {
        if (group) acutRelRb(group);
        return chain;
    }
    // A null `group` is allowed and simply removes group n.
    ReplaceSpan(span, group);
    return chain;
}

resbuf* ReplaceXDataGroupByKey(resbuf* chain, resbuf* group) {
    GroupSpan span;
    // The item after the new group's "{" serves as the key. Braces are not checked for balance
    // here, and all outer groups are searched, not just the first.
    if (!chain || !group || !FindGroupByKey(chain, group->rbnext, false, span)) {
        if (group) acutRelRb(group);
        return chain;
    }
    ReplaceSpan(span, group);
    return chain;
}

resbuf* CopyXDataGroupByKey(const resbuf* chain, const resbuf* key) {
    GroupSpan span;
    // Unlike FindXDataGroupByKey, this also looks in outer groups after the first.
    if (!FindGroupByKey(const_cast<resbuf*>(chain), key, false, span)) return nullptr;
    return CopySpan(span);
}

resbuf* FindXDataGroupByKey(resbuf* chain, const resbuf* key) {
    GroupSpan span;
    return FindGroupByKey(chain, key, true, span) ? span.open : nullptr;
}

resbuf* LocateXDataGroupByKey(resbuf* chain, const resbuf* key, resbuf** previous, resbuf** closing, resbuf** next) {
    GroupSpan span;
    // The missing neighbour is tested before ReportNeighbours runs, so the chain is not cut when
    // null is returned.
    if (!FindGroupByKey(chain, key, true, span) || !span.close->rbnext) return nullptr;
    return ReportNeighbours(span, previous, closing, next);
}

resbuf* FindSecondXDataGroup(resbuf* chain) {
    GroupSpan first;
    if (!FindGroupByIndex(0, chain, false, first)) return nullptr;
    for (resbuf* rb = first.close->rbnext; rb; rb = rb->rbnext) {
        // Items other than 1002 between the groups are skipped.
        if (rb->restype != 1002) continue;
        // A "}" here closes a group around the first one, so no second group follows inside it.
        // Unlike FindXDataGroup, this does not check that the item found has a matching close.
        return IsBraceClose(rb) ? nullptr : rb;
    }
    return nullptr;
}
