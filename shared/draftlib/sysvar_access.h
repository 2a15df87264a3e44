// Typed access to the host's system variables. Each returns the status of the host's
// get or set call unchanged (5100 normal); a getter writes its output only on 5100.
#pragma once

#include "ads/resbuf.h"
#include "ge/point3d.h"
#include "mfc/cstring.h"

int GetSysVarInt(CString name, int& value);
int GetSysVarReal(CString name, double& value);
int GetSysVarString(CString name, CString& value);
int GetSysVarPoint(CString name, ads_point value);
int GetSysVarPoint(CString name, AcGePoint3d& value);
// The value is truncated to 16 bits.
int SetSysVarInt(CString name, int value);
int SetSysVarReal(CString name, double value);
int SetSysVarString(CString name, CString value);
int SetSysVarPoint(CString name, const ads_point value);
int SetSysVarPoint(CString name, const AcGePoint3d& value);
