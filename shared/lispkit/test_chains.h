// Test helpers: build small resbuf chains item by item and describe a chain as a short
// text ("( 1 ( 2 3 ) 4 )"), so that tests state chains as they would be written in LISP.
#pragma once

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "ads/resbuf.h"
#include "base/format.h"

namespace kittest {

inline resbuf* Item(int type) { return acutNewRb(type); }
inline resbuf* Short(int value, int type = RTSHORT) {
    resbuf* rb = acutNewRb(type);
    rb->resval.rint = static_cast<short>(value);
    return rb;
}
inline resbuf* Long(int value, int type = RTLONG) {
    resbuf* rb = acutNewRb(type);
    rb->resval.rlong = value;
    return rb;
}
inline resbuf* Real(double value, int type = RTREAL) {
    resbuf* rb = acutNewRb(type);
    rb->resval.rreal = value;
    return rb;
}
inline resbuf* Text(const wchar_t* text, int type = RTSTR) {
    resbuf* rb = acutNewRb(type);
    rb->resval.rstring = acutNewString(text);
    return rb;
}
inline resbuf* Point(double x, double y, double z = 0.0, int type = RT3DPOINT) {
    resbuf* rb = acutNewRb(type);
    rb->resval.rpoint[0] = x;
    rb->resval.rpoint[1] = y;
    rb->resval.rpoint[2] = z;
    return rb;
}
inline resbuf* Begin() { return acutNewRb(RTLB); }
inline resbuf* End() { return acutNewRb(RTLE); }
inline resbuf* Open() { return Text(L"{", 1002); }
inline resbuf* Close() { return Text(L"}", 1002); }

inline resbuf* Chain(std::initializer_list<resbuf*> items) {
    resbuf* head = nullptr;
    resbuf* tail = nullptr;
    for (resbuf* rb : items) {
        if (tail) tail->rbnext = rb;
        else head = rb;
        tail = rb;
    }
    return head;
}

// One word per item: "(" ")" for list markers, "{" "}" for braces, numbers as %g, texts
// quoted, points as x,y,z; other codes as #code.
inline std::wstring Describe(const resbuf* chain) {
    std::wstring out;
    for (const resbuf* rb = chain; rb; rb = rb->rbnext) {
        if (!out.empty()) out += L" ";
        switch (rb->restype) {
        case RTLB: out += L"("; break;
        case RTLE: out += L")"; break;
        case RTSHORT: case 1070: out += std::to_wstring(rb->resval.rint); break;
        case RTLONG: case 1071: out += std::to_wstring(rb->resval.rlong); break;
        case RTREAL: case RTANG: case 1040: case 1041: case 1042:
            out += hostFormat(L"%g", rb->resval.rreal);
            break;
        case RT3DPOINT: case RTPOINT: case 1010: case 1011:
            out += hostFormat(L"%g,%g,%g", rb->resval.rpoint[0], rb->resval.rpoint[1], rb->resval.rpoint[2]);
            break;
        case 1002: out += rb->resval.rstring; break;
        case RTSTR: case 1000: case 1001: out += L"\"" + std::wstring(rb->resval.rstring) + L"\""; break;
        default: out += L"#" + std::to_wstring(rb->restype); break;
        }
    }
    return out;
}

// Describes a chain of points rounded to 1e-6 and releases it.
inline std::wstring Hits(resbuf* chain) {
    for (resbuf* rb = chain; rb; rb = rb->rbnext)
        for (int k = 0; k < 3; ++k) rb->resval.rpoint[k] = std::round(rb->resval.rpoint[k] * 1e6) / 1e6 + 0.0;
    std::wstring text = Describe(chain);
    if (chain) acutRelRb(chain);
    return text;
}

// Releases a chain when the test ends.
struct ChainHolder {
    resbuf* chain = nullptr;
    explicit ChainHolder(resbuf* c = nullptr) : chain(c) {}
    ~ChainHolder() {
        if (chain) acutRelRb(chain);
    }
    ChainHolder(const ChainHolder&) = delete;
    ChainHolder& operator=(const ChainHolder&) = delete;
};

}  // namespace kittest
