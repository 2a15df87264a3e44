// The balloon commands without the balloon dialog: balloons with a typed first number
// (the dialog only on request), one number inserted into a picked balloon, and plain
// leader balloons with fixed defaults.
#pragma once

#include "ads/resbuf.h"
#include "db/db_object_id.h"
#include "ge/point3d.h"
#include "mfc/cstring.h"

// The typed-number run (mode 1 draw, 2 insert): RTNORM after a run; RTNONE when mode 2
// gets no balloon with a shown number or the "S" dialog is cancelled.
int PlaceBalloonsByNumber(int mode, const CString& caption, const AcGePoint3d& windowMin,
                          const AcGePoint3d& windowMax, const ads_name frame);
// The largest shown number of the balloon: RTNORM when above 0, else RTNONE.
int GetBalloonMaxNumber(AcDbObjectId balloon, int& number);

int ZrvVHXH1();
int ZrvVHCRXH1();
int ZrvVHXHYX();
