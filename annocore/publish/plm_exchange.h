// The PLM exchange XML beside the drawing (<drawing>.xml, GBK): "root" holding "title"
// (per title block its "properties" then one empty "bomline") and "bom" (a "bomline"
// of "properties" per parts-list row or part block), each "properties" with
// "propertyName" and "propertyValue". C:ZrvGetData / PlmGetData write it;
// ZrvWriteDataCall reads it back into balloons, rows and the title block.
#pragma once

#include "mfc/cstring.h"

// The exchange file of the current document: its file name less "dwg" plus "xml"; empty
// when the name does not end with exactly "dwg" or has no folder (never saved).
CString PlmExchangeFile();

// Column titles of the drawing as the PLM side names them (总重 总计, 单重 单件, 材料 材质),
// and back.
CString PlmPropertyName(const CString& columnTitle);
CString PlmColumnTitle(const CString& propertyName);

// The export: true when both the parts list and the title data were written.
bool ExportPlmData();
int ZrvGetData();
// The import, flag-3 row: T when rows were rewritten and the title was handed on, else nil.
int ZrvWriteDataCall();
