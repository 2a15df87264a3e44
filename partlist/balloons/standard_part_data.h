// Standard-part data that the suite's part drawing tools leave on their entities, taken
// over into balloons: the carrier's "NUTGB" data (name, code, unit weight, quantity),
// the "_ZRV_REG_DRVDATAENT" handle of further entities drawn for the part, and the
// "ZRV_REG_COMMONLIB" key=value items of the picked entity. A handles text ("{h}" per part
// taken) keeps one part from being taken twice in a run.
#pragma once

#include "ads/resbuf.h"
#include "db/db_object_id.h"
#include "ge/point3d.h"
#include "mfc/collections.h"
#include "mfc/cstring.h"

struct StandardPartValues {
    CString name, code, unitWeight, quantity;
};

int ReadStandardPartData(const ads_name entity, StandardPartValues& values, CString& taken);
int ReadStandardPartDataWithLib(const ads_name entity, StandardPartValues& values, CString& taken,
                                CStringArray& keys, CStringArray& libValues);
// Crossing windows of 1 to 4 hundredths of VIEWSIZE around the point, the first part
// read in selection order.
int FindStandardPartNear(const AcGePoint3d& point, StandardPartValues& values, CString& taken);
int FindStandardPartNearWithLib(const AcGePoint3d& point, StandardPartValues& values, CString& taken,
                                CStringArray& keys, CStringArray& libValues);
// The part near the balloon's leader start becomes the detail of its first item.
void AttachStandardPartToBalloon(AcDbObjectId balloon);

int TestPickGB();
int MKZRVDIM();
