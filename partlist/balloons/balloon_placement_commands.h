// The balloon placement commands: through the balloon dialog (draw and insert, draw on
// the balloon layer, insert, restyle), with typed numbers (draw, insert into a picked
// balloon, plain leader balloons) and the RB commands with their fixed classes, with the
// RB leader attachment.
#pragma once

#include "ads/resbuf.h"
#include "db/db_arrays.h"
#include "ge/point3d.h"
#include "mfc/cstring.h"

// The dialog run: RTNORM after a placement run, RTNONE when the dialog was not closed
// with OK (always in mode 3, the dialog restyling the picked balloons itself).
int PlaceBalloons(int mode, const CString& caption, const AcDbObjectIdArray& picked, const AcGePoint3d& windowMin,
                  const AcGePoint3d& windowMax, const ads_name frame);
int PlaceBalloonsRB(int mode, const CString& caption, const AcDbObjectIdArray& picked, const AcGePoint3d& windowMin,
                    const AcGePoint3d& windowMax, const ads_name frame);
// The typed-number run (mode 1 draw, 2 insert): RTNORM after a run; RTNONE when mode 2
// gets no balloon with a shown number or the "S" dialog is cancelled.
int PlaceBalloonsByNumber(int mode, const CString& caption, const AcGePoint3d& windowMin,
                          const AcGePoint3d& windowMax, const ads_name frame);
// The largest shown number of the balloon: RTNORM when above 0, else RTNONE.
int GetBalloonMaxNumber(AcDbObjectId balloon, int& number);

int ZrvVHXH();
int ZrvVHHZXH();
int ZrvVHCRXH();
int ZrvVHXGXHYS();
int ZrvVHXH1();
int ZrvVHCRXH1();
int ZrvVHXHYX();
int ZrvRBXH();
int ZrvRBHZXH();
int ZrvRBCRXH();
int ZrvRBXGXHYS();
int ZrvRBCloseDoRev();
