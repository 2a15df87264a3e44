// Plain enumerations and forward declarations shared by the draw interfaces: regeneration
// kinds, fill and arc kinds, edge visibility. The geometry and database types that the
// interfaces take by reference are only declared here, so that entity headers can
// include the draw interfaces without pulling in the whole database.
#pragma once

#include "base/platform_types.h"

class AcGePoint2d;
class AcGePoint3d;
class AcGeVector3d;
class AcGeMatrix3d;
class AcDbObjectId;
class AcDbPolyline;
class AcCmEntityColor;
struct resbuf;

namespace AcDb {
// Lineweights in hundredths of a millimetre, with negative values for ByLayer, ByBlock
// and Default. The full list of values lives with the database; the underlying type is
// fixed so that the draw interfaces can pass it without knowing the values.
enum LineWeight : int;
}  // namespace AcDb

// Why an entity is being drawn. Proxy-graphics capture asks for kAcGiSaveWorldDrawForProxy.
enum AcGiRegenType {
    eAcGiRegenTypeInvalid = 0,
    kAcGiStandardDisplay = 2,
    kAcGiHideOrShadeCommand = 3,
    kAcGiRenderCommand = 4,
    kAcGiForExplode = 5,
    kAcGiSaveWorldDrawForProxy = 6,
};

// Whether closed primitives (polygons, shells, circles) are filled.
enum AcGiFillType {
    kAcGiFillAlways = 1,
    kAcGiFillNever = 2,
};

// How an arc is closed: not at all, back through the centre, or by its chord.
enum AcGiArcType {
    kAcGiArcSimple = 0,
    kAcGiArcSector = 1,
    kAcGiArcChord = 2,
};

// Visibility of a shell edge.
enum AcGiVisibility : Adesk::UInt8 {
    kAcGiInvisible = 0,
    kAcGiVisible = 1,
    kAcGiSilhouette = 2,
};

// Kinds of tessellation tolerance a drawable may ask for.
enum AcGiDeviationType {
    kAcGiMaxDevForCircle = 0,
    kAcGiMaxDevForCurve = 1,
    kAcGiMaxDevForBoundary = 2,
    kAcGiMaxDevForIsoline = 3,
    kAcGiMaxDevForFacet = 4,
};
