// The result-buffer list of the C interface: typed values chained in a linked list,
// used for LISP arguments and results, entity data, XData, filters and property lists.
// Items and their strings come from one allocator (malloc/free), so any code may free
// a list built by any other with acutRelRb.
#pragma once

#include "base/platform_types.h"

using ads_real = double;
using ads_point = ads_real[3];
using ads_matrix = ads_real[4][4];
using ads_name = int64_t[2];
using ads_pointp = ads_real*;
using ads_namep = int64_t*;

// Value types of list items (restype >= 5000); below 5000 restype is a DXF group code.
enum : short {
    RTNONE = 5000,
    RTREAL = 5001,
    RTPOINT = 5002,
    RTSHORT = 5003,
    RTANG = 5004,
    RTSTR = 5005,
    RTENAME = 5006,
    RTPICKS = 5007,
    RTORINT = 5008,
    RT3DPOINT = 5009,
    RTLONG = 5010,
    RTVOID = 5014,
    RTLB = 5016,
    RTLE = 5017,
    RTDOTE = 5018,
    RTNIL = 5019,
    RTDXF0 = 5020,
    RTT = 5021,
    RTRESBUF = 5023,
    RTMODELESS = 5027,
    RTINT64 = 5031,
};

// Status codes of the C interface.
enum : int {
    RTNORM = 5100,
    RTERROR = -5001,
    RTCAN = -5002,
    RTREJ = -5003,
    RTFAIL = -5004,
    RTKWORD = -5005,
    RTINPUTTRUNCATED = -5008,
};

struct ads_binary {
    short clen;
    char* buf;
};

union ads_u_val {
    ads_real rreal;
    ads_real rpoint[3];
    short rint;
    ACHAR* rstring;
    int64_t rlname[2];
    int32_t rlong;
    int64_t mnInt64;
    ads_binary rbinary;
    unsigned char ihandle[8];
};

struct resbuf {
    resbuf* rbnext;
    short restype;
    ads_u_val resval;
};

// The kind of value a restype (value type or DXF group code) carries.
enum class ResbufValueKind { None, Real, Point, Short, Long, Int64, String, Name, Binary, Handle };

HOST_API ResbufValueKind acutValueKind(int restype);

HOST_API resbuf* acutNewRb(int type);
HOST_API int acutRelRb(resbuf* rb);
// Builds a list from (type, value) pairs ended by 0. RTLB, RTLE, RTDOTE, RTNIL, RTT,
// RTNONE and RTVOID take no value. Points are passed as const double*, names as
// const int64_t*, strings as const ACHAR*, reals as double, shorts as int, longs as int32.
HOST_API resbuf* acutBuildList(int type, ...);
// Allocates a copy of a wide string from the list allocator (free with acutRelRb or free()).
HOST_API ACHAR* acutNewString(const ACHAR* text);
// Copies one item (not its successors); strings and binary chunks are duplicated.
HOST_API resbuf* acutCopyRb(const resbuf* rb);
// Copies a whole list.
HOST_API resbuf* acutCopyRbList(const resbuf* rb);

inline void ads_name_clear(ads_name n) { n[0] = 0; n[1] = 0; }
inline void ads_name_set(const ads_name from, ads_name to) { to[0] = from[0]; to[1] = from[1]; }
inline bool ads_name_nil(const ads_name n) { return n[0] == 0 && n[1] == 0; }
inline bool ads_name_equal(const ads_name a, const ads_name b) { return a[0] == b[0] && a[1] == b[1]; }
inline void ads_point_set(const ads_point from, ads_point to) { to[0] = from[0]; to[1] = from[1]; to[2] = from[2]; }
#define acdbNameSet ads_name_set
#define acdbNameClear ads_name_clear
#define acdbNameNil ads_name_nil
#define acdbNameEqual ads_name_equal
#define acdbPointSet ads_point_set

enum { X = 0, Y = 1, Z = 2, T = 3 };
