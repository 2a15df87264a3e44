// Selection-set services: hiding a set, making a block definition from a set, copying
// sets and showing or undrawing a set on screen.
#pragma once

#include "ads/resbuf.h"
#include "ge/point3d.h"
#include "mfc/cstring.h"

// SetEntityHidden for every member, in order.
void SetSelectionHidden(const ads_name selection, int hidden);
// An anonymous block ("*U" or a name beginning with "*"; the generated name comes back
// in `name`) from copies of the members, which stay in the drawing; a named block through
// the BLOCK command (redefined when it exists), which takes the members out of the
// drawing. The host's status.
int MakeBlockFromSelection(const ads_name selection, const AcGePoint3d& base, CString& name);
// Adds every member of the source to the target; with eraseTarget 1 the target's members
// are first removed and erased, last to first. A target that does not exist is created.
void CopySelectionSet(const ads_name source, ads_name target, int eraseTarget);
// Redraws every member (mode 1) or undraws it (mode 2) after erasing and restoring the
// first one; nothing for an empty set.
void SetSelectionVisibleByRedraw(const ads_name selection, int show);
void UndrawSelection(const ads_name selection);
