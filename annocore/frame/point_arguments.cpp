// Reading a point argument in either of its forms, and stepping over an argument.
#include "annocore/frame/point_arguments.h"

namespace {

bool IsNumber(const resbuf* rb) {
    return rb && (rb->restype == RTSHORT || rb->restype == RTLONG || rb->restype == RTINT64 || rb->restype == RTREAL);
}

double NumberOf(const resbuf* rb) {
    switch (rb->restype) {
    case RTSHORT: return rb->resval.rint;
    case RTLONG: return rb->resval.rlong;
    case RTINT64: return static_cast<double>(rb->resval.mnInt64);
    default: return rb->resval.rreal;
    }
}

}  // namespace

const resbuf* NextArgument(const resbuf* arg) {
    if (!arg) return nullptr;
    if (arg->restype != RTLB) return arg->rbnext;
    int depth = 0;
    for (const resbuf* rb = arg; rb; rb = rb->rbnext) {
        if (rb->restype == RTLB) ++depth;
        if (rb->restype == RTLE && --depth == 0) return rb->rbnext;
    }
    return nullptr;
}

PointArgument ReadPointArgument(const resbuf* arg) {
    PointArgument read;
    read.next = NextArgument(arg);
    if (!arg) return read;
    if (arg->restype == RTPOINT || arg->restype == RT3DPOINT) {
        read.type = arg->restype;
        read.point.set(arg->resval.rpoint[0], arg->resval.rpoint[1], arg->restype == RT3DPOINT ? arg->resval.rpoint[2] : 0.0);
        return read;
    }
    if (arg->restype != RTLB) return read;
    double coords[3] = {0.0, 0.0, 0.0};
    int count = 0;
    const resbuf* rb = arg->rbnext;
    for (; IsNumber(rb) && count < 3; rb = rb->rbnext) coords[count++] = NumberOf(rb);
    if (!rb || rb->restype != RTLE || count < 2) return read;
    read.type = count == 2 ? RTPOINT : RT3DPOINT;
    read.point.set(coords[0], coords[1], coords[2]);
    return read;
}
