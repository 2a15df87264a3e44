// Exact conversion between LISP values and resbuf chains, in both directions.
//
// Out (value -> chain):
//   nil -> RTNIL; T -> RTT; other symbols -> RTSTR with the (upper-case) name;
//   integer -> RTSHORT when it fits 16 bits, else RTLONG; real -> RTREAL;
//   string -> RTSTR; entity name -> RTENAME; selection set -> RTPICKS;
//   a list of 2 or 3 numbers with at least one real -> RTPOINT / RT3DPOINT
//   (a list of integers only stays a list);
//   any other list -> RTLB items RTLE; an improper list (a b . c) -> RTLB a b RTDOTE c RTLE.
// In (chain -> value): the reverse, plus RTLONG/RTINT64 -> integer (RTINT64 beyond 32 bits
//   -> real), RTANG/RTORINT -> real, RTNONE/RTVOID -> nil, RTPOINT -> (x y),
//   RT3DPOINT -> (x y z); an item with a DXF group code -> the pair (code . value).
// A list that came in between RTLB and RTLE goes back out as such (never as a point), and
// a DXF group pair goes back as its single item, so chain -> value -> chain is exact.
#pragma once

#include <vector>

#include "ads/resbuf.h"
#include "lisp/lisp_value.h"

// The top-level values of a chain, one per item or bracketed list (the arguments of a call).
std::vector<LispRef> lispValuesFromChain(const resbuf* chain);
// One value from a chain: nil for an empty chain, the value of a single top-level item,
// and a list of the values when the chain holds several top-level items.
LispRef lispValueFromChain(const resbuf* chain);

// A new chain for one value (the caller releases it with acutRelRb).
resbuf* lispValueToChain(const LispRef& value);
// A new chain holding the values one after another (null for none).
resbuf* lispValuesToChain(const std::vector<LispRef>& values);
