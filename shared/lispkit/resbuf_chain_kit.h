// Flat operations on the host's resbuf chains: find, detach, count, step, join, reverse,
// delete, replace, insert and swap items, give items of one code a sample's value, and
// sort by a caller's key. They change the caller's chain in place and keep no state.
// NthResbuf and SwapResbufs count positions from 0; DeleteNthResbuf, ReplaceNthResbuf
// and InsertResbufAt count from 1.
#pragma once

#include <functional>

#include "ads/resbuf.h"

// The key a sort orders items by.
using ResbufKeyFunction = std::function<double(const resbuf* item)>;

// The first item whose type code equals code; null when none.
resbuf* FindResbufByCode(resbuf* chain, int code);
// Unlinks the first item with the code (moving *head when it is the first) and returns
// it with its link cleared; null when none.
resbuf* DetachResbufByCode(resbuf** head, int code);
// Cuts the chain before the first item with the code and returns the part from that item
// on; null (chain untouched) when none. When the head has the code the whole chain comes
// back.
resbuf* DetachTailFromCode(resbuf* chain, int code);
int CountResbufsKit(const resbuf* chain);
// The item n steps from the head; the head for n <= 0; null past the end.
resbuf* NthResbuf(int n, resbuf* chain);
// b behind a's last item; returns a, or b when a is null.
resbuf* AppendResbufs(resbuf* a, resbuf* b);
// a behind b's last item; returns b, or a when b is null.
resbuf* PrependResbufs(resbuf* a, resbuf* b);
// The same items in reverse order; returns the new head.
resbuf* ReverseResbufs(resbuf* chain);
// Releases the first item and returns the rest (null for null).
resbuf* RemoveFirstResbuf(resbuf* chain);
// Releases the last item and returns the head; null when the chain had one item.
resbuf* RemoveLastResbuf(resbuf* chain);
// Releases item n (n <= 1: the first) and returns the head; past the end nothing changes.
resbuf* DeleteNthResbuf(resbuf* chain, int n);
// Puts item in the place of item n, which is released. n <= 1 replaces the first item
// and the new item is the head returned; n past the end replaces the last item. A null
// chain gives the item.
resbuf* ReplaceNthResbuf(resbuf* chain, resbuf* item, int n);
// Makes item the n-th item: n <= 1 in front (the new head); n past the length as n =
// length, just before the last item. A null chain gives the item, a null item the chain.
resbuf* InsertResbufAt(resbuf* chain, resbuf* item, int n);
// Exchanges the items at positions i and j by relinking them; a position past the end
// means the last item. Returns the head, which changes when position 0 takes part.
resbuf* SwapResbufs(resbuf* chain, int i, int j);
void FreeResbufs(resbuf* chain);
// Every item with the type code gets the sample's value, read by the sample's type:
// 5001 real, 5002 and 5009 the three coordinates, 5003 short, 5005 text (a copy), 5010
// long; other sample types change nothing. An item that holds a text only takes a text
// sample and a text sample only goes into such items, so no text is ever overwritten by
// a number or read from one. Returns the chain.
resbuf* SetValuesByCode(int code, const resbuf* sample, resbuf* chain);
// The chain in ascending order of key (not stable); chains of fewer than two items come
// back as they are.
resbuf* SortResbufs(resbuf* chain, const ResbufKeyFunction& key);
// Sorts positions first..last of the chain; returns the head.
resbuf* SortResbufRange(resbuf* chain, int first, int last, const ResbufKeyFunction& key);
