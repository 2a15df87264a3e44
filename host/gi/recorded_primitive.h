// What a recording draw keeps of each primitive: its kind, the traits in force and its
// geometry in world coordinates (every model transform in force already applied). The
// record serves hit testing, extents, proxy graphics, explode-to-primitives and rendering.
#pragma once

#include <string>
#include <vector>

#include "db/db_object_id.h"
#include "ge/matrix3d.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "gi/gi_types.h"

namespace gi {

enum class PrimitiveKind {
    Polyline,  // points: the vertices of an open chain
    Polygon,   // points: the vertices of a closed outline, filled when traits.fill says so
    Arc,       // origin, xAxis, yAxis, sweep, arcType (a circle has sweep 2 pi)
    Shell,     // points: the vertices; faceList and the per-face and per-edge data
    Text,      // origin, xAxis, yAxis and the text fields
    Xline,     // points: two points of an infinite line
    Ray,       // points: the base point and a point the ray passes through
};

// The sub-entity traits in force when a primitive was drawn, as set (ByLayer colour 256,
// ByBlock colour 0 and the lineweight codes are kept; the renderer resolves them).
struct PrimitiveTraits {
    Adesk::UInt16 color = 256;
    Adesk::Int32 trueColor = -1;  // 0xRRGGBB of a true colour, which wins over the index; -1 none
    AcDbObjectId layerId;
    AcDbObjectId lineTypeId;
    double lineTypeScale = 1.0;
    int lineWeight = -1;  // AcDb::LineWeight: hundredths of a millimetre, or -1/-2/-3
    AcGiFillType fillType = kAcGiFillNever;
    Adesk::LongPtr selectionMarker = -1;
    double thickness = 0.0;
};

struct RecordedPrimitive {
    PrimitiveKind kind = PrimitiveKind::Polyline;
    PrimitiveTraits traits;
    // The primitive's own sub-entity marker when it gave one (polyline), else the traits'.
    Adesk::LongPtr marker = -1;

    std::vector<AcGePoint3d> points;

    // Arc: the point at parameter t in [0, sweep] is origin + cos t * xAxis + sin t * yAxis
    // (for a circle or circular arc both axes have the radius as length; a non-uniform
    // model transform makes them an ellipse's axes). sweep is never negative.
    // Text: the point at (u, v) of the text's own frame (u along the baseline, v up, in
    // model units of the text) is origin + u * xAxis + v * yAxis.
    AcGePoint3d origin;
    AcGeVector3d xAxis;
    AcGeVector3d yAxis;
    double sweep = 0.0;
    AcGiArcType arcType = kAcGiArcSimple;

    // Shell: for each face its vertex count n and n vertex indices (negative n: a hole of
    // the preceding face). Colours and visibility are empty when none were given.
    std::vector<Adesk::Int32> faceList;
    std::vector<short> faceColors;
    std::vector<short> edgeColors;
    std::vector<Adesk::UInt8> edgeVisibility;

    // Text: the string as drawn (control codes still in it unless raw), its height, width
    // factor and obliquing angle, the font files of its style and the style's decorations.
    std::wstring text;
    bool raw = false;
    double height = 0.0;
    double widthFactor = 1.0;
    double oblique = 0.0;
    std::wstring fontFile;
    std::wstring bigFontFile;
    bool underlined = false;
    bool overlined = false;

    bool isCircle() const;
};

// The primitives of one kind among those recorded, in drawing order.
inline std::vector<const RecordedPrimitive*> primitivesOfKind(const std::vector<RecordedPrimitive>& recorded,
                                                              PrimitiveKind kind) {
    std::vector<const RecordedPrimitive*> out;
    for (const RecordedPrimitive& p : recorded)
        if (p.kind == kind) out.push_back(&p);
    return out;
}
// The pointers point into the recorded list, so it must outlive them: never a temporary.
std::vector<const RecordedPrimitive*> primitivesOfKind(std::vector<RecordedPrimitive>&&, PrimitiveKind) = delete;

}  // namespace gi
