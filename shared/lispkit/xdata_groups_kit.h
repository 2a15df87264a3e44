// Brace groups in extended-data chains: a group runs from a 1002 item whose text starts
// with "{" to the matching 1002 item starting with "}". Groups are addressed by index
// (counted from 0 among the groups that follow the chain's first item, normally the 1001
// application name) or by key (a second-level group, one level inside an outer group,
// whose first member equals the key by ResbufEquals).
//
// The finding operations (Find, Locate, CopyXDataGroupUnchecked) stop with null when the
// walk leaves the enclosing group or meets a "}" where the wanted group should start.
// Operations that hand back neighbours clear the closing item's link; the caller relinks.
#pragma once

#include "ads/resbuf.h"

// Balance check over the whole chain ("\nlist's parenthese error."), then a copy of
// group n; null when absent.
resbuf* CopyXDataGroup(int n, const resbuf* chain);
// The "{" item of group n, in place; null when absent.
resbuf* FindXDataGroup(int n, resbuf* chain);
// As FindXDataGroup, returning a copy of the group (no balance check).
resbuf* CopyXDataGroupUnchecked(int n, const resbuf* chain);
// As FindXDataGroup; also reports the item before the "{", the closing "}" and the item
// after it, and clears the closing item's link.
resbuf* LocateXDataGroup(int n, resbuf* chain, resbuf** previous, resbuf** closing, resbuf** next);
// Balance check ("\nlist's parenthese {} error.", chain unchanged), then group n is
// unlinked and released. Chains of fewer than three items stay as they are. Returns the
// chain.
resbuf* DeleteXDataGroup(int n, resbuf* chain);
resbuf* DeleteXDataGroupUnchecked(int n, resbuf* chain);
// Balance check as DeleteXDataGroup, then group n is released and the new group linked
// in its place. The new group is taken over in every case: when it cannot be linked in
// (unbalanced chain, no group n) it is released. Returns the chain.
resbuf* ReplaceXDataGroup(int n, resbuf* chain, resbuf* group);
// The second-level group whose first member equals the new group's first member is
// released and the new group linked in its place; when none matches (or the chain is
// null) the new group is released. Returns the chain.
resbuf* ReplaceXDataGroupByKey(resbuf* chain, resbuf* group);
// A copy of the first second-level group whose first member equals the key; null when none.
resbuf* CopyXDataGroupByKey(const resbuf* chain, const resbuf* key);
// The "{" item of that group, searched only inside the first outer group; null when none.
resbuf* FindXDataGroupByKey(resbuf* chain, const resbuf* key);
// As FindXDataGroupByKey, reporting the neighbours and clearing the closing item's link
// as LocateXDataGroup does; null (nothing changed) when the group is the chain's end.
resbuf* LocateXDataGroupByKey(resbuf* chain, const resbuf* key, resbuf** previous, resbuf** closing, resbuf** next);
// After the first complete group, the next 1002 item unless it is a "}"; else null.
resbuf* FindSecondXDataGroup(resbuf* chain);
