// The picture of an older row or balloon as a list of plain primitives, so that one
// layout serves both the world draw and explode: a drawing replays the list on the
// host's world draw, explode makes host entities from it. The layouts themselves make
// no host calls.
#pragma once

#include <string>
#include <vector>

#include "base/platform_types.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"

class AcGiWorldDraw;
#include "db/db_arrays.h"

struct LegacyPrimitive {
    enum class Kind {
        Lines,           // points: a chain; drawn as one polyline, exploded into lines
        Circle,          // centre, radius, normal
        Arc3P,           // points: start, a point on the arc, end
        Text,            // points[0] the insertion point; text, height, widthFactor, rotation
        FilledTriangle,  // points: three or four corners around (exploded as a solid)
        Dot,             // centre, radius, normal: a filled circle (exploded as a hatch)
    };
    Kind kind = Kind::Lines;
    Adesk::Int16 colour = 0;
    // Lines drawn with the entity's normal pass it to the polyline; the others pass none.
    bool withNormal = false;
    // False for the bare line of a balloon without a leader: drawn in the colour last
    // set, but exploded in `colour` all the same.
    bool setsColour = true;
    std::vector<AcGePoint3d> points;
    AcGePoint3d centre;
    double radius = 0.0;
    AcGeVector3d normal{0, 0, 1};
    std::wstring text;
    double height = 0.0;
    double widthFactor = 1.0;
    double rotation = 0.0;  // of a text: its reading direction, from the X axis
};

using LegacyPicture = std::vector<LegacyPrimitive>;

// Small builders for the layouts.
LegacyPrimitive LegacyLine(const AcGePoint3d& from, const AcGePoint3d& to, Adesk::Int16 colour,
                           bool withNormal = true);
// A chain of lines drawn without a normal.
LegacyPrimitive LegacyChain(std::vector<AcGePoint3d> points, Adesk::Int16 colour);
LegacyPrimitive LegacyCircle(const AcGePoint3d& centre, double radius, const AcGeVector3d& normal,
                             Adesk::Int16 colour);
// A filled area of three or four corners around.
LegacyPrimitive LegacyFilled(std::vector<AcGePoint3d> corners, Adesk::Int16 colour);
LegacyPrimitive LegacyText(const AcGePoint3d& at, const std::wstring& text, double height, double widthFactor,
                           Adesk::Int16 colour);

// Draws the picture: colour before each primitive, the fill type around filled ones,
// texts along +X with the normal given.
void DrawLegacyPicture(const LegacyPicture& picture, AcGiWorldDraw* mode, const AcGeVector3d& normal);
// Appends one new entity per element (lines per segment, circles, arcs, texts with no
// style of their own, a solid, a SOLID hatch) to the caller's array.
void ExplodeLegacyPicture(const LegacyPicture& picture, AcDbVoidPtrArray& entities);
// The picture without its texts of width factor 0 or less, which draw nothing and which
// no text entity can hold; for explodes that must vanish as such texts do on the display.
LegacyPicture WithoutInvisibleTexts(LegacyPicture picture);
