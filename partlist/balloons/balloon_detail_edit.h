// Opening the row-content dialog for a balloon or parts-list row: for one given by LISP
// (the annotation module's edit command calls it), or for one picked after another;
// after OK with its title-block option on, the frame's total weight is written again.
#pragma once

#include "db/db_object_id.h"

// ZRV_DimEntity_TableRow_Edit (entity name): no value.
int ZRV_DimEntity_TableRow_Edit();
// C:ZrvVhYHSJ and its borrowed-part variant C:ZrvRBYHSJ (whose dialog result is not
// looked at).
int ZrvVhYHSJ();
int ZrvRBYHSJ();
