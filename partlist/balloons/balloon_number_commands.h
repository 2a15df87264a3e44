// The balloon number commands: C:ZrvVHGGXH edits the number, prefix and suffix of picked
// balloons one after another in dialog 276, ZRV_DimEntity_DoRev_Edit does so for one
// balloon handed over from LISP, and C:ZrvVHHHXH exchanges the numbers of two picked
// balloons of one class (dialog 326). The linked rows follow and are re-sorted.
#pragma once

// RTNORM when the pick loop ends.
int ZrvVHGGXH();
// (ZRV_DimEntity_DoRev_Edit ename): nil without a balloon name, else no value.
int ZRV_DimEntity_DoRev_Edit();
// RTNORM in every case.
int ZrvVHHHXH();
