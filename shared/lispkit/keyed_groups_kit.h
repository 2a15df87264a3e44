// Keyed groups of the suite's structured extended data: an application's items form one
// outer brace group; directly inside it (depth 1) stand groups "{" (1070 key) ... "}"
// identified by their 16-bit key. Keyed groups may nest further groups.
#pragma once

#include "ads/resbuf.h"

// Links the items in just before the "}" that closes the chain's first group; a null
// chain becomes "{" items "}". A chain without a closed group stays as it is and the
// items are not linked in. Returns the chain.
resbuf* InsertIntoXDataGroup(resbuf* chain, resbuf* items);
// A copy of the keyed group from its "{" to its matching "}", or null.
resbuf* CopyKeyedGroup(const resbuf* chain, int key);
// out = CopyKeyedGroup; when absent an empty keyed group is put at the end of the outer
// group (a null chain becomes the outer group holding it) and out is a new empty keyed
// group of its own. 1.
int GetKeyedGroupCopy(int key, resbuf** chain, resbuf** out);
// The "{" item of the keyed group, searched up to where the outer group closes; or null.
resbuf* FindKeyedGroup(resbuf* chain, int key);
int FindKeyedGroupRef(int key, resbuf** chain, resbuf** out);
// out = the keyed group's "{", the group added empty first when absent. 1.
int GetOrAddKeyedGroup(int key, resbuf** chain, resbuf** out);
// The keyed group cut off behind its closing "}" (its "{" is returned): before, last and
// after report the item before its "{", its "}" and the item after it; the item before
// still links to the "{", so the caller relinks before to after (or links a replacement
// between them). Null when the group is absent, unclosed or ends the chain.
resbuf* DetachKeyedGroup(resbuf* chain, int key, resbuf** before, resbuf** last, resbuf** after);
int DetachKeyedGroupRef(int key, resbuf** chain, resbuf** group, resbuf** before, resbuf** last, resbuf** after);
