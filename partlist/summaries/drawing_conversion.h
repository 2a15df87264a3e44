// C:TZZH: a drawing made with a drafting add-on whose objects are still readable becomes a
// drawing of this suite: the add-on's balloons (TH_XUHAOENTITY2DXF), parts-list rows
// (inserts with "TH_DOREV" data, one attribute per column), title block (PC_TITLE_BLOCK)
// and sheet data (record PC_PAPER_REC of dictionary PC_PAPER_DIC) are read; the suite's
// border is drawn (ZrvInsertTK) and its title block filled, balloons carrying the rows'
// values are made and the standard parts list is built from them. Nothing of the add-on
// is erased.
#pragma once

#include "mfc/cstring.h"

int TZZH();

// The sheet size for a sheet-size name, upper-cased first: A0 841X1189 ... A4 297X210
// (the name then becoming A4V); empty for another name, which stays as it is.
CString SheetSizeOf(CString& name);
// The detail of a balloon whose number has no row: per number of the text (split at "|")
// the item "|序号=<number>|代号=|名称=|数量=|材料=|单重=|总重=|备注=|".
CString EmptyBalloonDetail(const CString& numbers);
