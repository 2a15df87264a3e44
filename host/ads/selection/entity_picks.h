// Picking single entities: acedEntSel, acedNEntSel and acedNEntSelP. The user answers
// from the input queue (through the waiting-input point): a pick at a point or by handle
// selects, a point typed as text picks there, a keyword of acedInitGet answers RTKWORD
// (read it with acedGetInput), Enter answers RTERROR (ERRNO 52), a pick where nothing
// can be seen answers RTERROR (ERRNO 7), Escape RTCAN. The pick box is PICKBOX pixels of
// the current view. Points are in user coordinates.
#pragma once

#include "ads/resbuf.h"

// The entity of the current space picked (a block reference as a whole) and the point.
HOST_API int acedEntSel(const ACHAR* prompt, ads_name entity, ads_point point);

// The innermost entity picked: inside block references, the entity of the block. The
// transform takes the entity's coordinates to the world; refstk (freed by the caller with
// acutRelRb) lists the block references holding it as RTENAME items, innermost first, and
// is null for an entity of the space itself (the transform is then the identity).
// acedNEntSel gives the transform as four rows: the X, Y and Z axes of the entity's
// coordinates in the world, then its origin.
HOST_API int acedNEntSel(const ACHAR* prompt, ads_name entity, ads_point point, ads_point xform[4], resbuf** refstk);
// The same with a 4x4 matrix (AcGeMatrix3d entries, row by row). pickflag not 0: no
// prompt, the pick is made at point as given.
HOST_API int acedNEntSelP(const ACHAR* prompt, ads_name entity, ads_point point, int pickflag, ads_matrix xform,
                          resbuf** refstk);
