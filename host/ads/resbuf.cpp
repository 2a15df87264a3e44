// Allocation, release, copying and building of result-buffer lists.
#include "ads/resbuf.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <cwchar>

namespace {

// The kind of value of a DXF group code (every code the table below covers).
constexpr ResbufValueKind groupCodeKind(int t) {
    if (t == -1 || t == -2) return ResbufValueKind::Name;
    if (t == -3 || t == -5) return ResbufValueKind::None;
    if (t == -4) return ResbufValueKind::String;
    if (t >= 0 && t <= 9) return ResbufValueKind::String;
    if (t >= 10 && t <= 37) return ResbufValueKind::Point;
    if (t >= 38 && t <= 59) return ResbufValueKind::Real;
    if (t >= 60 && t <= 79) return ResbufValueKind::Short;
    if (t >= 90 && t <= 99) return ResbufValueKind::Long;
    if (t == 100 || t == 101 || t == 102 || t == 105) return ResbufValueKind::String;
    if (t >= 110 && t <= 112) return ResbufValueKind::Point;
    if (t >= 113 && t <= 149) return ResbufValueKind::Real;
    if (t >= 160 && t <= 169) return ResbufValueKind::Int64;
    if (t >= 170 && t <= 179) return ResbufValueKind::Short;
    if (t >= 210 && t <= 239) return ResbufValueKind::Point;
    if (t >= 270 && t <= 289) return ResbufValueKind::Short;
    if (t >= 290 && t <= 299) return ResbufValueKind::Short;
    if (t >= 300 && t <= 309) return ResbufValueKind::String;
    if (t >= 310 && t <= 319) return ResbufValueKind::Binary;
    if (t >= 320 && t <= 329) return ResbufValueKind::Handle;
    if (t >= 330 && t <= 369) return ResbufValueKind::Name;
    if (t >= 370 && t <= 389) return ResbufValueKind::Short;
    if (t >= 390 && t <= 399) return ResbufValueKind::Name;
    if (t >= 400 && t <= 409) return ResbufValueKind::Short;
    if (t >= 410 && t <= 419) return ResbufValueKind::String;
    if (t >= 420 && t <= 429) return ResbufValueKind::Long;
    if (t >= 430 && t <= 439) return ResbufValueKind::String;
    if (t >= 440 && t <= 459) return ResbufValueKind::Long;
    if (t >= 460 && t <= 469) return ResbufValueKind::Real;
    if (t >= 470 && t <= 479) return ResbufValueKind::String;
    if (t >= 480 && t <= 481) return ResbufValueKind::Name;
    if (t == 999) return ResbufValueKind::String;
    if (t >= 1000 && t <= 1003) return ResbufValueKind::String;
    if (t == 1004) return ResbufValueKind::Binary;
    if (t == 1005) return ResbufValueKind::String;  // XData handle, kept as hex text
    if (t >= 1006 && t <= 1009) return ResbufValueKind::String;
    if (t >= 1010 && t <= 1013) return ResbufValueKind::Point;
    if (t >= 1014 && t <= 1039) return ResbufValueKind::Point;
    if (t >= 1040 && t <= 1059) return ResbufValueKind::Real;
    if (t >= 1060 && t <= 1070) return ResbufValueKind::Short;
    if (t == 1071) return ResbufValueKind::Long;
    return ResbufValueKind::None;
}

// The kinds of the group codes from -5 to 1071, looked up by every group a filer writes.
constexpr int kFirstGroupCode = -5;
constexpr int kLastGroupCode = 1071;
struct GroupCodeKinds {
    ResbufValueKind kinds[kLastGroupCode - kFirstGroupCode + 1];
};
constexpr GroupCodeKinds makeGroupCodeKinds() {
    GroupCodeKinds table{};
    for (int t = kFirstGroupCode; t <= kLastGroupCode; ++t) table.kinds[t - kFirstGroupCode] = groupCodeKind(t);
    return table;
}
constexpr GroupCodeKinds kGroupCodeKinds = makeGroupCodeKinds();

}  // namespace

ResbufValueKind acutValueKind(int t) {
    if (t >= kFirstGroupCode && t <= kLastGroupCode) return kGroupCodeKinds.kinds[t - kFirstGroupCode];
    switch (t) {
    case RTREAL: case RTANG: case RTORINT: return ResbufValueKind::Real;
    case RTPOINT: case RT3DPOINT: return ResbufValueKind::Point;
    case RTSHORT: return ResbufValueKind::Short;
    case RTLONG: return ResbufValueKind::Long;
    case RTINT64: return ResbufValueKind::Int64;
    case RTSTR: case RTDXF0: return ResbufValueKind::String;
    case RTENAME: case RTPICKS: return ResbufValueKind::Name;
    default: return ResbufValueKind::None;
    }
}

ACHAR* acutNewString(const ACHAR* text) {
    if (!text) return nullptr;
    size_t n = wcslen(text);
    auto* copy = static_cast<ACHAR*>(malloc((n + 1) * sizeof(ACHAR)));
    if (!copy) return nullptr;
    wmemcpy(copy, text, n + 1);
    return copy;
}

resbuf* acutNewRb(int type) {
    auto* rb = static_cast<resbuf*>(calloc(1, sizeof(resbuf)));
    if (rb) rb->restype = static_cast<short>(type);
    return rb;
}

static void releaseValue(resbuf* rb) {
    switch (acutValueKind(rb->restype)) {
    case ResbufValueKind::String: free(rb->resval.rstring); rb->resval.rstring = nullptr; break;
    case ResbufValueKind::Binary: free(rb->resval.rbinary.buf); rb->resval.rbinary.buf = nullptr; break;
    default: break;
    }
}

int acutRelRb(resbuf* rb) {
    while (rb) {
        resbuf* next = rb->rbnext;
        releaseValue(rb);
        free(rb);
        rb = next;
    }
    return RTNORM;
}

resbuf* acutCopyRb(const resbuf* rb) {
    if (!rb) return nullptr;
    resbuf* copy = acutNewRb(rb->restype);
    if (!copy) return nullptr;
    copy->resval = rb->resval;
    switch (acutValueKind(rb->restype)) {
    case ResbufValueKind::String: copy->resval.rstring = acutNewString(rb->resval.rstring); break;
    case ResbufValueKind::Binary:
        if (rb->resval.rbinary.buf && rb->resval.rbinary.clen > 0) {
            copy->resval.rbinary.buf = static_cast<char*>(malloc(rb->resval.rbinary.clen));
            memcpy(copy->resval.rbinary.buf, rb->resval.rbinary.buf, rb->resval.rbinary.clen);
        } else {
            copy->resval.rbinary.buf = nullptr;
        }
        break;
    default: break;
    }
    return copy;
}

resbuf* acutCopyRbList(const resbuf* rb) {
    resbuf* head = nullptr;
    resbuf* tail = nullptr;
    for (; rb; rb = rb->rbnext) {
        resbuf* c = acutCopyRb(rb);
        if (!head) head = c; else tail->rbnext = c;
        tail = c;
    }
    return head;
}

resbuf* acutBuildList(int type, ...) {
    va_list ap;
    va_start(ap, type);
    resbuf* head = nullptr;
    resbuf* tail = nullptr;
    bool failed = false;
    for (int t = type; t != 0; t = va_arg(ap, int)) {
        resbuf* rb = acutNewRb(t);
        switch (acutValueKind(t)) {
        case ResbufValueKind::Real: rb->resval.rreal = va_arg(ap, double); break;
        case ResbufValueKind::Point: {
            // A 2D point keeps x and y only, so its third value is neither read nor kept:
            // callers may pass an array of two.
            const double* p = va_arg(ap, const double*);
            const int count = t == RTPOINT ? 2 : 3;
            for (int i = 0; i < 3; ++i) rb->resval.rpoint[i] = p && i < count ? p[i] : 0.0;
            break;
        }
        case ResbufValueKind::Short: rb->resval.rint = static_cast<short>(va_arg(ap, int)); break;
        case ResbufValueKind::Long: rb->resval.rlong = va_arg(ap, int32_t); break;
        case ResbufValueKind::Int64: rb->resval.mnInt64 = va_arg(ap, int64_t); break;
        case ResbufValueKind::String: rb->resval.rstring = acutNewString(va_arg(ap, const ACHAR*)); break;
        case ResbufValueKind::Name: {
            const int64_t* n = va_arg(ap, const int64_t*);
            rb->resval.rlname[0] = n ? n[0] : 0;
            rb->resval.rlname[1] = n ? n[1] : 0;
            break;
        }
        case ResbufValueKind::Binary: {
            const ads_binary* b = va_arg(ap, const ads_binary*);
            if (b && b->clen > 0) {
                rb->resval.rbinary.clen = b->clen;
                rb->resval.rbinary.buf = static_cast<char*>(malloc(b->clen));
                memcpy(rb->resval.rbinary.buf, b->buf, b->clen);
            }
            break;
        }
        case ResbufValueKind::Handle: {
            const unsigned char* h = va_arg(ap, const unsigned char*);
            if (h) memcpy(rb->resval.ihandle, h, 8);
            break;
        }
        case ResbufValueKind::None: break;
        }
        if (!head) head = rb; else tail->rbnext = rb;
        tail = rb;
        if (t >= 5000 && acutValueKind(t) == ResbufValueKind::None && t != RTLB && t != RTLE && t != RTDOTE &&
            t != RTNIL && t != RTT && t != RTNONE && t != RTVOID && t != RTRESBUF) {
            failed = true;
            break;
        }
    }
    va_end(ap);
    if (failed) {
        acutRelRb(head);
        return nullptr;
    }
    return head;
}
