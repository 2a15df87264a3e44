// Reading the arguments of testtag_make.
#include "testmodule/tag_arguments.h"

namespace {

std::optional<double> number(const resbuf* rb) {
    if (!rb) return std::nullopt;
    switch (rb->restype) {
    case RTREAL: return rb->resval.rreal;
    case RTSHORT: return static_cast<double>(rb->resval.rint);
    case RTLONG: return static_cast<double>(rb->resval.rlong);
    default: return std::nullopt;
    }
}

// A point given as a point, or as a list of two or three numbers (LISP passes a list
// of integers as a list); rb is left after it.
std::optional<AcGePoint3d> point(const resbuf*& rb) {
    if (!rb) return std::nullopt;
    if (rb->restype == RT3DPOINT || rb->restype == RTPOINT) {
        AcGePoint3d p(rb->resval.rpoint[0], rb->resval.rpoint[1], rb->restype == RT3DPOINT ? rb->resval.rpoint[2] : 0.0);
        rb = rb->rbnext;
        return p;
    }
    if (rb->restype != RTLB) return std::nullopt;
    double xyz[3] = {0, 0, 0};
    int n = 0;
    const resbuf* item = rb->rbnext;
    for (; item && item->restype != RTLE; item = item->rbnext) {
        std::optional<double> v = number(item);
        if (!v || n == 3) return std::nullopt;
        xyz[n++] = *v;
    }
    if (!item || n < 2) return std::nullopt;
    rb = item->rbnext;
    return AcGePoint3d(xyz[0], xyz[1], xyz[2]);
}

}  // namespace

std::optional<TagArguments> readTagArguments(const resbuf* args) {
    TagArguments out;
    const resbuf* rb = args;
    std::optional<AcGePoint3d> position = point(rb);
    if (!position) return std::nullopt;
    out.position = *position;
    if (!rb || rb->restype != RTSTR) return std::nullopt;
    out.label = rb->resval.rstring ? rb->resval.rstring : L"";
    rb = rb->rbnext;
    std::optional<double> radius = number(rb);
    if (!radius || *radius <= 0.0) return std::nullopt;
    out.radius = *radius;
    rb = rb->rbnext;
    if (rb && rb->restype == RTSTR) {
        out.note = rb->resval.rstring ? rb->resval.rstring : L"";
        rb = rb->rbnext;
    }
    for (; rb; rb = rb->rbnext) {
        if (rb->restype != RTENAME) return std::nullopt;
        out.links.push_back(rb->resval.rlname[0]);
    }
    return out;
}
