// The standard parts list of a frame made without a dialog: every balloon item of the
// drawing without a row gets one, items whose detail names a material get their unit and
// total weight from the rules of MatWeight.mdb, and the new rows are laid out in the
// frame or, failing that, placed by hand from their lower-right corner.
#pragma once

#include "ads/resbuf.h"
#include "mfc/cstring.h"

class DbConnection;

// RTNONE when there is nothing to build from, else RTNORM.
int AutoCreateStandardTableRows(const ads_name frame);
// RTNORM when a rule gave a positive unit weight (stored in `weight`), else RTNONE.
int LookupMaterialWeight(DbConnection& connection, const CString& name, const CString& quantity, double& weight);
// The detail of an item with its empty weights filled: "[单重]=@@" and "[总重]=@@" take the
// unit weight and the unit weight rounded to 3 decimals times the quantity.
CString FillItemWeights(const CString& detail, double unitWeight, double quantity);
// The LISP function: the frame's entity name; "\n无参数" or "参数类型错误" with RTNONE,
// else RTNORM with no value.
int ZRV_AutoCreateStandardTableRow();
