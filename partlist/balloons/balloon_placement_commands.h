// The balloon placement commands through the balloon dialog (draw and insert, draw on
// the balloon layer, insert, restyle) and the RB commands with their fixed classes, with
// the RB leader attachment.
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

int ZrvVHXH();
int ZrvVHHZXH();
int ZrvVHCRXH();
int ZrvVHXGXHYS();
int ZrvRBXH();
int ZrvRBHZXH();
int ZrvRBCRXH();
int ZrvRBXGXHYS();
int ZrvRBCloseDoRev();
