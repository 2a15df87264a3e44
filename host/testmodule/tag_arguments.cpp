// Reading the arguments of testtag_make.
#include "testmodule/tag_arguments.h"

#include "ads/point_argument.h"

namespace {

// Walks the argument list once, front to back, and gives up with nullopt at the first item that
// does not fit. number() lets the radius be a real or either integer type, so 20 and 20.0 read
// alike.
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
    ads_point position;
    if (!acutPointArgument(rb, position)) return std::nullopt;
    out.position = AcGePoint3d(position[0], position[1], position[2]);
    if (!rb || rb->restype != RTSTR) return std::nullopt;
    out.label = rb->resval.rstring ? rb->resval.rstring : L"";
    rb = rb->rbnext;
    std::optional<double> radius = number(rb);
    if (!radius || *radius <= 0.0) return std::nullopt;
    out.radius = *radius;
    rb = rb->rbnext;
    // The note is recognised by its type alone: when an entity name follows the radius, the note
    // stays empty and that item becomes the first link.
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
