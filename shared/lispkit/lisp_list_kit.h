// LISP lists as resbuf chains: a list-begin item (5016), the members, the matching
// list-end item (5017); a top-level element is one item at depth one or a whole nested
// list. Addressing, copying, removing and joining elements, and association lookups by a
// key item. Element indices count from 0.
#pragma once

#include "ads/resbuf.h"

// A copy of top-level element n; null past the last element or for unbalanced markers
// ("\nlist's parenthese error.").
resbuf* CopyListElement(int n, const resbuf* list);
// The first item of top-level element n, in place; null when the list-end is reached.
resbuf* FindListElement(int n, resbuf* list);
// For a chain of elements without outer markers: removes element n, releases it and
// returns the new head; null (chain unchanged) when n is not below the element count or
// the markers do not balance.
resbuf* TakeListElement(int n, resbuf* chain);
// Links the chain in front of the list's list-end; a null list is made as an empty list
// first. Returns the list.
resbuf* AppendToList(resbuf* list, resbuf* chain);
// Releases a's list-end and b's list-begin and links a's members to b's; returns a.
// A null or short (fewer than three items) list gives the other one unchanged.
resbuf* JoinLists(resbuf* a, resbuf* b);
// In a list of sublists: the sublist holding, at its own depth, the first item of the
// sample's code that equals the replacement's first member is released and the
// replacement list put in its place. Returns the list; a null replacement or no match
// leaves it unchanged (the replacement is then the caller's still).
resbuf* ReplaceSublistByKey(resbuf* list, resbuf* replacement, const resbuf* sample);
// A copy of the first top-level sublist whose first member matches the key (texts
// ignoring case, reals and coordinates within 1e-8, integers exactly); null when none.
resbuf* AssocResbuf(const resbuf* key, resbuf* list);
// Follows the keys of the key chain (list markers skipped) through nested association
// lists; each step's result is the found sublist without its key. A new chain, or null
// when a key is missing or the key chain holds no key.
resbuf* AssocPath(const resbuf* keys, resbuf* list);
