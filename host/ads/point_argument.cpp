// A point argument of a LISP function, as a point item or as a list of numbers.
#include "ads/point_argument.h"

namespace {

bool numberOf(const resbuf* rb, double& out) {
    switch (rb->restype) {
    case RTREAL: out = rb->resval.rreal; return true;
    case RTSHORT: out = rb->resval.rint; return true;
    case RTLONG: out = rb->resval.rlong; return true;
    default: return false;
    }
}

}  // namespace

bool acutPointArgument(const resbuf*& rb, ads_point out) {
    if (!rb) return false;
    if (rb->restype == RTPOINT || rb->restype == RT3DPOINT) {
        out[0] = rb->resval.rpoint[0];
        out[1] = rb->resval.rpoint[1];
        out[2] = rb->restype == RT3DPOINT ? rb->resval.rpoint[2] : 0.0;
        rb = rb->rbnext;
        return true;
    }
    if (rb->restype != RTLB) return false;
    ads_point xyz = {0.0, 0.0, 0.0};
    int count = 0;
    const resbuf* item = rb->rbnext;
    for (; item && item->restype != RTLE; item = item->rbnext) {
        if (count == 3 || !numberOf(item, xyz[count])) return false;
        ++count;
    }
    if (!item || count < 2) return false;
    ads_point_set(xyz, out);
    rb = item->rbnext;
    return true;
}
