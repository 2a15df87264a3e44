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

}  // namespace

std::optional<TagArguments> readTagArguments(const resbuf* args) {
    TagArguments out;
    const resbuf* rb = args;
    if (!rb || (rb->restype != RT3DPOINT && rb->restype != RTPOINT)) return std::nullopt;
    out.position.set(rb->resval.rpoint[0], rb->resval.rpoint[1], rb->restype == RT3DPOINT ? rb->resval.rpoint[2] : 0.0);
    rb = rb->rbnext;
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
