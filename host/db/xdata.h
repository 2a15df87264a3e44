// Extended data (XData): lists of (1001 . application) followed by that application's
// items (1000..1071). Plain functions over resbuf chains: selecting applications,
// the replacement rule of setXData, the byte-size model and the DWG filing.
//
// Size model of acdbXdSize (bytes of a list; the -3 marker counts nothing):
//   every group                     1 byte for its code, plus
//   1001, 1000, 1003 (texts)        2 + 2 per character
//   1005 (handle)                   8
//   1002 (brace)                    1
//   1004 (binary chunk)             1 + its length
//   1010..1013 (points)             24
//   1040..1042 (reals)              8
//   1070 (16-bit)                   2
//   1071 (32-bit)                   4
// An object carries at most kXDataSizeLimit bytes; setXData refuses more
// (eXdataSizeExceeded).
#pragma once

#include "ads/resbuf.h"
#include "base/error_status.h"

class AcDbDatabase;
class AcDbDwgFiler;

constexpr long kXDataSizeLimit = 16383;

// Copy of the data of one application (appName, compared without regard to case), of
// every application (null or "*"), or of several (a list of names, see xdataSelectApps).
HOST_API resbuf* xdataSelect(const resbuf* xdata, const ACHAR* appName);
// Copy of the data of the applications named in apps (a chain of strings; "*" or
// wildcard patterns match as acdbEntGetX does).
HOST_API resbuf* xdataSelectApps(const resbuf* xdata, const resbuf* apps);
// The replacement rule: the result holds old's applications, in order, with those
// present in update replaced (or, given with no items, removed) and update's new ones
// appended. Neither input is changed; free the result with acutRelRb.
HOST_API resbuf* xdataMerge(const resbuf* old, const resbuf* update);
// eOk when every application of the list is registered in db (no db: eOk);
// eRegappIdNotFound otherwise; eInvalidResBuf when an item comes before any 1001.
HOST_API Acad::ErrorStatus xdataCheckApps(const resbuf* xdata, AcDbDatabase* db);
HOST_API long xdataSize(const resbuf* xdata);
HOST_API void xdataWriteDwg(const resbuf* xdata, AcDbDwgFiler* filer);
HOST_API void xdataReadDwg(AcDbDwgFiler* filer, resbuf*& xdata);

HOST_API int acdbXdSize(const resbuf* rb, long* size);
HOST_API int acdbXdRoom(const ads_name ent, long* remainingBytes);
