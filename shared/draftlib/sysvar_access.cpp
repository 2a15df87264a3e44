// System variables read and written through acedGetVar and acedSetVar.
#include "draftlib/sysvar_access.h"

#include <cstdlib>

#include "ads/sysvars.h"

namespace {

// Reads a variable into `rb`; the caller owns a string value on success.
int getVar(const CString& name, resbuf& rb) {
    rb = {};
    return acedGetVar(name, &rb);
}

}  // namespace

int GetSysVarInt(CString name, int& value) {
    resbuf rb;
    int status = getVar(name, rb);
    if (status != RTNORM) return status;
    if (rb.restype == RTLONG)
        value = rb.resval.rlong;
    else if (rb.restype == RTREAL)
        value = static_cast<int>(rb.resval.rreal);
    else
        value = rb.resval.rint;
    if (rb.restype == RTSTR) free(rb.resval.rstring);
    return status;
}

int GetSysVarReal(CString name, double& value) {
    resbuf rb;
    int status = getVar(name, rb);
    if (status != RTNORM) return status;
    if (rb.restype == RTSHORT)
        value = rb.resval.rint;
    else if (rb.restype == RTLONG)
        value = rb.resval.rlong;
    else
        value = rb.resval.rreal;
    if (rb.restype == RTSTR) free(rb.resval.rstring);
    return status;
}

int GetSysVarString(CString name, CString& value) {
    resbuf rb;
    int status = getVar(name, rb);
    if (status != RTNORM) return status;
    if (rb.restype == RTSTR) {
        value = rb.resval.rstring ? rb.resval.rstring : L"";
        free(rb.resval.rstring);
    }
    return status;
}

int GetSysVarPoint(CString name, ads_point value) {
    resbuf rb;
    int status = getVar(name, rb);
    if (status != RTNORM) return status;
    if (rb.restype == RTSTR) {
        free(rb.resval.rstring);
        return status;
    }
    for (int i = 0; i < 3; ++i) value[i] = rb.resval.rpoint[i];
    return status;
}

int GetSysVarPoint(CString name, AcGePoint3d& value) {
    ads_point p = {value.x, value.y, value.z};
    int status = GetSysVarPoint(name, p);
    if (status == RTNORM) value.set(p[0], p[1], p[2]);
    return status;
}

int SetSysVarInt(CString name, int value) {
    resbuf rb = {};
    rb.restype = RTSHORT;
    rb.resval.rint = static_cast<short>(value);
    return acedSetVar(name, &rb);
}

int SetSysVarReal(CString name, double value) {
    resbuf rb = {};
    rb.restype = RTREAL;
    rb.resval.rreal = value;
    return acedSetVar(name, &rb);
}

int SetSysVarString(CString name, CString value) {
    resbuf rb = {};
    rb.restype = RTSTR;
    rb.resval.rstring = const_cast<ACHAR*>(value.GetString());
    return acedSetVar(name, &rb);
}

int SetSysVarPoint(CString name, const ads_point value) {
    resbuf rb = {};
    rb.restype = RT3DPOINT;
    for (int i = 0; i < 3; ++i) rb.resval.rpoint[i] = value[i];
    return acedSetVar(name, &rb);
}

int SetSysVarPoint(CString name, const AcGePoint3d& value) {
    ads_point p = {value.x, value.y, value.z};
    return SetSysVarPoint(name, p);
}
