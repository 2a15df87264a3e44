// Replay of recorded primitives into a world draw (see replay_primitives.h).
#include "gi/replay_primitives.h"

#include <cmath>

#include "gi/primitive_queries.h"
#include "gi/text_style.h"

namespace gi {
namespace {

// Walks a record in order, puts each primitive's traits on the draw's shared traits object, and
// then makes the geometry call for its kind. Traits go first and are set again for each primitive,
// so nothing carries over from the one before. Arcs and text take helpers because their stored
// axes carry scale, which has to become a radius or a text size; the other kinds hand over their
// stored points unchanged. No model transform is pushed, so coordinates reach the target as
// recorded.
void applyTraits(AcGiSubEntityTraits& traits, const PrimitiveTraits& t, Adesk::LongPtr marker) {
    traits.setColor(t.color);
    traits.setLayer(t.layerId);
    traits.setLineType(t.lineTypeId);
    traits.setLineTypeScale(t.lineTypeScale);
    traits.setLineWeight(static_cast<AcDb::LineWeight>(t.lineWeight));
    traits.setFillType(t.fillType);
    traits.setSelectionMarker(marker);
    traits.setThickness(t.thickness);
}

// Both tests are relative to the axis lengths: with rx = 2 the lengths may differ by 2e-9. A zero
// x axis counts as not circular, which keeps a degenerate arc away from the normal computed in
// replayArc.
bool isCircular(const RecordedPrimitive& arc) {
    const double rx = arc.xAxis.length();
    const double ry = arc.yAxis.length();
    return rx > 0.0 && std::fabs(rx - ry) <= 1e-9 * rx && std::fabs(arc.xAxis.dotProduct(arc.yAxis)) <= 1e-9 * rx * ry;
}

void replayArc(const RecordedPrimitive& p, AcGiWorldGeometry& g) {
    if (isCircular(p)) {
        // Taken from the axes rather than stored, so a mirrored arc gets a flipped normal and its
        // sweep still runs from the x axis towards the y axis.
        const AcGeVector3d normal = p.xAxis.crossProduct(p.yAxis).normal();
        g.circularArc(p.origin, p.xAxis.length(), normal, p.xAxis, p.sweep, p.arcType);
        return;
    }
    for (const OutlineChain& chain : primitiveOutlines(p)) {
        // Copied because a closed chain needs its first point again at the end: the polyline call
        // is given no closed flag.
        std::vector<AcGePoint3d> points = chain.points;
        if (chain.closed && !points.empty())
            points.push_back(points.front());
        g.polyline(static_cast<Adesk::UInt32>(points.size()), points.data());
    }
}

void replayText(const RecordedPrimitive& p, AcGiWorldGeometry& g) {
    const double xScale = p.xAxis.length();
    const double yScale = p.yAxis.length();
    // A zero y scale would divide by zero below, and a zero axis leaves the normal without a
    // direction.
    if (xScale == 0.0 || yScale == 0.0)
        return;
    AcGiTextStyle style;
    // The axes' scale moves into the style. Height 2.5 with axes 3 and 1 long and width factor 0.7
    // gives size 2.5 and x scale 2.1; the x scale is relative to the size, hence the division by
    // yScale.
    style.setTextSize(p.height * yScale);
    style.setXScale(p.widthFactor * xScale / yScale);
    style.setObliquingAngle(p.oblique);
    style.setFileName(p.fontFile.c_str());
    style.setBigFontFileName(p.bigFontFile.c_str());
    style.setUnderlined(p.underlined);
    style.setOverlined(p.overlined);
    const AcGeVector3d normal = p.xAxis.crossProduct(p.yAxis).normal();
    g.text(p.origin, normal, p.xAxis, p.text.c_str(), static_cast<Adesk::Int32>(p.text.size()),
           p.raw ? Adesk::kTrue : Adesk::kFalse, style);
}

}  // namespace

void replayPrimitives(const std::vector<RecordedPrimitive>& record, AcGiWorldDraw* mode) {
    if (mode == nullptr)
        return;
    AcGiSubEntityTraits& traits = mode->subEntityTraits();
    AcGiWorldGeometry& g = mode->geometry();
    for (const RecordedPrimitive& p : record) {
        applyTraits(traits, p.traits, p.marker);
        const auto count = static_cast<Adesk::UInt32>(p.points.size());
        switch (p.kind) {
        case PrimitiveKind::Polyline:
            g.polyline(count, p.points.data(), nullptr, p.marker);
            break;
        case PrimitiveKind::Polygon:
            g.polygon(count, p.points.data());
            break;
        case PrimitiveKind::Arc:
            replayArc(p, g);
            break;
        case PrimitiveKind::Shell: {
            AcGiFaceData faceData;
            AcGiEdgeData edgeData;
            // This copy and the recorded colour arrays outlive the shell call, so the pointers set
            // below stay valid during it. Empty arrays are left unset.
            std::vector<Adesk::UInt8> visibility = p.edgeVisibility;
            if (!p.faceColors.empty())
                faceData.setColors(p.faceColors.data());
            if (!p.edgeColors.empty())
                edgeData.setColors(p.edgeColors.data());
            if (!visibility.empty())
                edgeData.setVisibility(visibility.data());
            g.shell(count, p.points.data(), static_cast<Adesk::UInt32>(p.faceList.size()), p.faceList.data(),
                    &edgeData, &faceData);
            break;
        }
        case PrimitiveKind::Text:
            replayText(p, g);
            break;
        case PrimitiveKind::Xline:
            // Reads two points without checking the count, so a recorded xline or ray must hold at
            // least two.
            g.xline(p.points[0], p.points[1]);
            break;
        case PrimitiveKind::Ray:
            g.ray(p.points[0], p.points[1]);
            break;
        }
    }
}

}  // namespace gi
