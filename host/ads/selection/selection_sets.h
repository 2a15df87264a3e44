// Selection sets of the C interface: named, ordered sets of entities that live until
// acedSSFree. A set's name is (serial, tag) and never equals an entity name; each set
// keeps its members in the order they came in, each entity once. Members that are
// erased later stay members (acedSSName still names them).
//
// acedSSGet builds sets from the drawing:
//   mode "X"        every entity of the drawing (model and paper space, any layer),
//                   newest first; pt1, pt2 unused
//   mode "A"        every entity of the current space not on a frozen layer, newest first
//   mode "W" / "C"  the window pt1-pt2 (user coordinates): entities wholly inside it /
//                   inside it or crossing its edges
//   mode "WP" / "CP" / "F"  pt1 is a resbuf list of points: a window polygon, a crossing
//                   polygon, a fence (entities that the open chain crosses)
//   mode "L"        the last entity of the current space that can be seen
//   mode "P"        the previous selection (kept per document, shared with commands)
//   mode "I"        the pick-first selection
//   mode null, pt1 given: the entity picked at pt1
//   mode null, ":S", ":E", ":$" (and their combinations): the user selects through the
//                   input queue (see interactive_selection.h)
// A leading "_" is allowed ("_X", "_:S"). Window, polygon, fence, last and pick modes
// leave out invisible entities and entities on layers that are off or frozen; erased
// entities are never selected. The filter (see selection_filter.h) applies to every mode.
// RTNORM with a new set; RTERROR when nothing passes (no set is made), for an unknown
// mode or a filter the platform refuses; RTCAN when the user cancels.
#pragma once

#include <vector>

#include "ads/resbuf.h"
#include "db/db_arrays.h"

HOST_API int acedSSGet(const ACHAR* mode, const void* pt1, const void* pt2, const resbuf* filter, ads_name ss);
// ename null and ss null: a new empty set. ename only: a new set holding it. Both: ename
// joins ss (result names ss). RTERROR for a name that is no live entity or no set.
HOST_API int acedSSAdd(const ads_name ename, const ads_name ss, ads_name result);
// RTERROR when ename is no member.
HOST_API int acedSSDel(const ads_name ename, const ads_name ss);
HOST_API int acedSSLength(const ads_name ss, int32_t* length);
HOST_API int acedSSLength(const ads_name ss, long* length);
// RTERROR for an index outside the set.
HOST_API int acedSSName(const ads_name ss, int32_t index, ads_name entity);
HOST_API int acedSSFree(const ads_name ss);
// RTNORM when ename is a member, else RTERROR.
HOST_API int acedSSMemb(const ads_name ename, const ads_name ss);
// Transforms every member (matrix as AcGeMatrix3d entries, row by row); RTERROR when the
// set is unknown or a member refuses the transform (the others are transformed).
HOST_API int acedXformSS(const ads_name ss, ads_matrix matrix);

// Host side.
// A new set holding ids (in order, each once); returns false only when out is null.
HOST_API bool hostMakeSelectionSet(const std::vector<AcDbObjectId>& ids, ads_name out);
// The members of a set; false when the name is no set.
HOST_API bool hostSelectionSetMembers(const ads_name ss, std::vector<AcDbObjectId>& members);
// The number of sets not freed yet (tests use it to find sets a routine forgot to free).
HOST_API int hostOpenSelectionSetCount();
