// The attribute values of the two ready-made tolerance tables of a gear (block
// ZRVYZCLTOL_A for GB/T 10095.1(2)-2008, ZRVYZCLTOL_B for GB/T 10095-1988): the gear's
// data, its measuring values and its tolerances by tag, from the dialog's inputs and the
// last calculation, look-up and report. Tolerances and deviations go from micrometres to
// millimetres.
#pragma once

#include "mfc/collections.h"
#include "mfc/cstring.h"

struct ToleranceTableInputs {
    int gear = 1;  // 1 the small gear, 2 the large gear
    int z1 = 0, z2 = 0;
    double x1 = 0, xSum = 0, haCoef = 0;
    CString pressure[3], helix[3];  // degree, minute and second texts of the angle boxes
    double helixDegrees = 0;
    int hand = 0;  // 0 "小轮左旋", 1 "小轮右旋"
    int decimals = 0;
};

// MN, Z, YLJ, HA, BT and XUANXIANG (a helical pair only), XN, WK, SPC, XPC, K, CHISHU, then
// the standard's own: JINGDUDENGJI1/2 (2008) or JINGDUDENGJI (1988), A_FA, FR, then FPT, FP,
// FA, FB (2008) or FW, FF, FPB, FBT (1988). Tags and values are the AttributeTagList that
// PlaceAttributeBlock inserts the block with. The dialog's CDlgJkxcl::InsertTolTable2008
// and CDlgJkxcl::InsertTolTable1988 are split in two: these lists are made while the
// dialog is open, and the block is placed after it has closed (ZrvClcsb).
void ToleranceTableTags2008(const ToleranceTableInputs& in, CStringArray& tags, CStringArray& values);
void ToleranceTableTags1988(const ToleranceTableInputs& in, CStringArray& tags, CStringArray& values);
