// The electrical parts summary per cabinet: C:YJGDH assigns picked device symbols to a
// cabinet (its code written into their "_ZRV_REG_SYMBOL" data); C:DQHZB lists every
// cabinet mark with the devices assigned to it, one "|"-separated line each, in
// supportMgd\_MxbLog.txt and in the LISP symbol Zrv_ElecCountAll_Data, shows the lines in
// the parts-list module's summary dialog and, when the user confirms, writes them as a
// spreadsheet beside the log (supportMgd\_MxbLog.xlsx).
#pragma once

#include <vector>

#include "ge/ge_arrays.h"
#include "ge/point3d.h"
#include "mfc/collections.h"
#include "mfc/cstring.h"

int YJGDH();
int DQHZB();

struct CabinetMark {
    AcGePoint3d position;
    CString code;
    CString line;
};

// Stable order by the marks' x, smallest first.
void SortCabinetsByX(std::vector<CabinetMark>& cabinets);
// A device's line: per column of DataType the device's field (名称 item 16; 代号 the
// frame's drawing number and item 10; 规格 item 9; 备注 item 15; 数量 "1"; others empty).
CString DeviceLine(const CStringArray& columns, const CString& frameNumber, const CString& name, const CString& code,
                   const CString& model, const CString& remark);
// The drawing number of the last frame whose inside (edges excluded) holds the point.
CString FrameNumberAt(const AcGePoint3d& point, const AcGePoint3dArray& lower, const AcGePoint3dArray& upper,
                      const CStringArray& numbers);
