// Replaying a legacy picture on the world draw, and making entities of it for explode.
#include "annocore/legacy/legacy_primitives.h"

#include <cmath>
#include <numbers>

#include "annocore/frame/symbol_lookups.h"
#include "db/db_arrays.h"
#include "db/entities/hatch.h"
#include "db/entities/solid.h"
#include "db/entities/text.h"
#include "draftlib/entity_adders.h"
#include "ge/circ_arc2d.h"
#include "gi/geometry.h"
#include "gi/sub_entity_traits.h"
#include "gi/text_style.h"
#include "gi/world_draw.h"

// Builds the primitives of a picture and turns a finished list into either graphics on the world
// draw or new entities. The builders fill just the fields their kind uses and leave the rest at
// the defaults, so both consumers must switch on the kind before they read points, centre or text.
// DrawLegacyPicture and ExplodeLegacyPicture walk the same list in order; a new kind needs a case
// in both. Drawing depends on that order, because colour and fill are traits that stay set from
// one primitive to the next, while explode gives each entity its own colour.
LegacyPrimitive LegacyLine(const AcGePoint3d& from, const AcGePoint3d& to, Adesk::Int16 colour, bool withNormal) {
    LegacyPrimitive line;
    line.kind = LegacyPrimitive::Kind::Lines;
    line.colour = colour;
    line.withNormal = withNormal;
    line.points = {from, to};
    return line;
}

// withNormal keeps its default of false, so the polyline is drawn with a null normal. The points
// are moved in, not copied again.
LegacyPrimitive LegacyChain(std::vector<AcGePoint3d> points, Adesk::Int16 colour) {
    LegacyPrimitive chain;
    chain.kind = LegacyPrimitive::Kind::Lines;
    chain.colour = colour;
    chain.points = std::move(points);
    return chain;
}

// The circle lives in centre, radius and normal; points stays empty and must not be indexed for
// this kind.
LegacyPrimitive LegacyCircle(const AcGePoint3d& centre, double radius, const AcGeVector3d& normal,
                             Adesk::Int16 colour) {
    LegacyPrimitive circle;
    circle.kind = LegacyPrimitive::Kind::Circle;
    circle.colour = colour;
    circle.centre = centre;
    circle.radius = radius;
    circle.normal = normal;
    return circle;
}

// The number of corners matters later: explode makes a four-cornered solid from exactly four
// points and otherwise reads the first three, so at least three are required.
LegacyPrimitive LegacyFilled(std::vector<AcGePoint3d> corners, Adesk::Int16 colour) {
    LegacyPrimitive area;
    area.kind = LegacyPrimitive::Kind::FilledTriangle;
    area.colour = colour;
    area.points = std::move(corners);
    return area;
}

// The rotation stays 0, which reads along +X; a layout that wants another direction sets it on the
// returned primitive.
LegacyPrimitive LegacyText(const AcGePoint3d& at, const std::wstring& text, double height, double widthFactor,
                           Adesk::Int16 colour) {
    LegacyPrimitive label;
    label.kind = LegacyPrimitive::Kind::Text;
    label.colour = colour;
    label.points = {at};
    label.text = text;
    label.height = height;
    label.widthFactor = widthFactor;
    return label;
}

namespace {

// Texts are set in the working drawing's "standard" style, in which they were measured,
// at their own height and width factor.
void DrawText(const AcGiWorldGeometry& geometry, const LegacyPrimitive& p, const AcGeVector3d& normal,
              const AcDbObjectId& standard) {
    // The rotation becomes a direction in the world XY plane: 0 gives (1, 0, 0), a quarter turn
    // (0, 1, 0).
    const AcGeVector3d along(std::cos(p.rotation), std::sin(p.rotation), 0);
    AcGiTextStyle style;
    // Without a usable style the text is still drawn, through the overload that takes height,
    // width factor and slant directly.
    if (standard.isNull() || fromAcDbTextStyle(style, standard) != Acad::eOk) {
        geometry.text(p.points[0], normal, along, p.height, p.widthFactor, 0.0, p.text.c_str());
        return;
    }
    style.loadStyleRec();
    // Size, width and slant are set after the style has been copied, so that the primitive's
    // values replace the style's own.
    style.setTextSize(p.height);
    style.setXScale(p.widthFactor);
    style.setObliquingAngle(0.0);
    // The length of -1 means the string runs to its terminating null, and kFalse for raw lets %%
    // codes be interpreted instead of shown as typed.
    geometry.text(p.points[0], normal, along, p.text.c_str(), -1, Adesk::kFalse, style);
}

}  // namespace

void DrawLegacyPicture(const LegacyPicture& picture, AcGiWorldDraw* mode, const AcGeVector3d& normal) {
    // Looked up once for the whole picture. An id left null sends DrawText to its drawing without
    // a style.
    AcDbObjectId standard;
    GetTextStyleId(L"standard", standard);
    AcGiSubEntityTraits& traits = mode->subEntityTraits();
    AcGiWorldGeometry& geometry = mode->geometry();
    using Kind = LegacyPrimitive::Kind;
    for (const LegacyPrimitive& p : picture) {
        if (p.setsColour) traits.setColor(static_cast<Adesk::UInt16>(p.colour));
        switch (p.kind) {
            case Kind::Lines:
                geometry.polyline(static_cast<Adesk::UInt32>(p.points.size()), p.points.data(),
                                  p.withNormal ? &normal : nullptr, -1);
                break;
            case Kind::Circle:
                geometry.circle(p.centre, p.radius, p.normal);
                break;
            case Kind::Arc3P:
                geometry.circularArc(p.points[0], p.points[1], p.points[2], kAcGiArcSimple);
                break;
            case Kind::Text:
                DrawText(geometry, p, normal, standard);
                break;
            case Kind::FilledTriangle:
                // The fill type outlives the call, so it is switched on for this one area and off
                // again after it. Otherwise a plain circle later in the list would come out
                // filled.
                traits.setFillType(kAcGiFillAlways);
                geometry.polygon(static_cast<Adesk::UInt32>(p.points.size()), p.points.data());
                traits.setFillType(kAcGiFillNever);
                break;
            case Kind::Dot:
                traits.setFillType(kAcGiFillAlways);
                geometry.circle(p.centre, p.radius, p.normal);
                traits.setFillType(kAcGiFillNever);
                break;
        }
    }
}

namespace {

// Makes the filled circle as a one-loop hatch: a full turn from 0 to 2 pi is its single edge. The
// new hatch belongs to nothing until the caller appends it to its array.
AcDbHatch* NewSolidDisc(const LegacyPrimitive& dot) {
    auto* hatch = new AcDbHatch;
    hatch->setNormal(dot.normal);
    hatch->setElevation(0.0);
    hatch->setAssociative(false);
    hatch->setPattern(AcDbHatch::kPreDefined, L"SOLID");
    hatch->setHatchStyle(AcDbHatch::kNormal);
    AcGeCircArc2d circle(AcGePoint2d(dot.centre.x, dot.centre.y), dot.radius, 0.0, 2.0 * std::numbers::pi);
    AcGeVoidPointerArray edges;
    edges.append(&circle);
    AcGeIntArray types;
    types.append(2);  // circular arc
    hatch->appendLoop(0, edges, types);
    // The fill is worked out from the loops, so this has to follow appendLoop.
    hatch->evaluateHatch();
    hatch->setColorIndex(static_cast<Adesk::UInt16>(dot.colour));
    return hatch;
}

}  // namespace

// The text, solid and hatch made here are not added to a database; whoever holds the array takes
// them over.
void ExplodeLegacyPicture(const LegacyPicture& picture, AcDbVoidPtrArray& entities) {
    using Kind = LegacyPrimitive::Kind;
    for (const LegacyPrimitive& p : picture) {
        const auto colour = static_cast<Adesk::UInt16>(p.colour);
        switch (p.kind) {
            case Kind::Lines:
                AddLineEntities(static_cast<int>(p.points.size()), p.points.data(), colour, entities);
                break;
            case Kind::Circle:
                AddCircleEntity(p.centre, p.radius, p.normal, colour, entities);
                break;
            case Kind::Arc3P:
                AddArcEntity3P(p.points[0], p.points[1], p.points[2], colour, entities);
                break;
            case Kind::Text: {
                auto* text = new AcDbText(p.points[0], p.text.c_str(), AcDbObjectId::kNull, p.height, p.rotation);
                text->setWidthFactor(p.widthFactor);
                text->setColorIndex(colour);
                entities.append(text);
                break;
            }
            // AcDbSolid takes its corners in zigzag order. A square given around as (0,0), (1,0),
            // (1,1), (0,1) is passed as (0,0), (1,0), (0,1), (1,1); passed around, it would fill
            // as a bow tie.
            case Kind::FilledTriangle: {
                // A solid's third and fourth corners run the other way round than a polygon's.
                auto* solid = p.points.size() == 4 ? new AcDbSolid(p.points[0], p.points[1], p.points[3], p.points[2])
                                                   : new AcDbSolid(p.points[0], p.points[1], p.points[2]);
                solid->setColorIndex(colour);
                entities.append(solid);
                break;
            }
            case Kind::Dot:
                entities.append(NewSolidDisc(p));
                break;
        }
    }
}

// Works on its own copy of the list, so the caller's picture keeps its texts. The negated test
// also drops a width factor that is not a number, which a test for 0 or less would let through.
LegacyPicture WithoutInvisibleTexts(LegacyPicture picture) {
    std::erase_if(picture, [](const LegacyPrimitive& p) {
        return p.kind == LegacyPrimitive::Kind::Text && !(p.widthFactor > 0.0);
    });
    return picture;
}
