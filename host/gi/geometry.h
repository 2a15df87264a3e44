// The geometry interfaces a drawable draws through: AcGiGeometry (primitives common to
// world and viewport drawing, and the model-transform stack), AcGiWorldGeometry and
// AcGiViewportGeometry. Points are in the model coordinates in force, that is after the
// transforms pushed with pushModelTransform. Primitives return kFalse to say "go on";
// kTrue would ask the drawable to stop drawing (the stand-in never asks).
#pragma once

#include "gi/edge_face_data.h"
#include "gi/gi_types.h"

class AcGiDrawable;
class AcGiTextStyle;

class HOST_API AcGiGeometry {
public:
    virtual ~AcGiGeometry() = default;

    // Model-transform stack: each push composes with the transform in force.
    virtual void getModelToWorldTransform(AcGeMatrix3d& matrix) const = 0;
    virtual void getWorldToModelTransform(AcGeMatrix3d& matrix) const = 0;
    // Pushes the transform that takes the plane with this normal to the world XY plane's
    // arbitrary-axis frame (the entity coordinate system of that normal).
    virtual Adesk::Boolean pushModelTransform(const AcGeVector3d& normal) = 0;
    virtual Adesk::Boolean pushModelTransform(const AcGeMatrix3d& matrix) = 0;
    virtual Adesk::Boolean popModelTransform() = 0;

    virtual Adesk::Boolean circle(const AcGePoint3d& centre, double radius,
                                  const AcGeVector3d& normal) const = 0;
    // The circle through three points.
    virtual Adesk::Boolean circle(const AcGePoint3d& p1, const AcGePoint3d& p2,
                                  const AcGePoint3d& p3) const = 0;
    // An arc from centre + radius * startVector (made perpendicular to normal and unit),
    // sweeping counter-clockwise about normal by sweepAngle radians.
    virtual Adesk::Boolean circularArc(const AcGePoint3d& centre, double radius,
                                       const AcGeVector3d& normal,
                                       const AcGeVector3d& startVector, double sweepAngle,
                                       AcGiArcType arcType = kAcGiArcSimple) const = 0;
    // The arc from start through point to end.
    virtual Adesk::Boolean circularArc(const AcGePoint3d& start, const AcGePoint3d& point,
                                       const AcGePoint3d& end,
                                       AcGiArcType arcType = kAcGiArcSimple) const = 0;
    virtual Adesk::Boolean polyline(Adesk::UInt32 nbPoints, const AcGePoint3d* points,
                                    const AcGeVector3d* normal = nullptr,
                                    Adesk::LongPtr baseSubEntMarker = -1) const = 0;
    // Several polylines in one call: polyline i takes the next counts[i] of the points. The
    // same as a polyline call for each (and recorded as that many), for a drawable with
    // many of them.
    virtual Adesk::Boolean polyPolyline(Adesk::UInt32 nbPolylines, const Adesk::UInt32* counts,
                                        const AcGePoint3d* points,
                                        const AcGeVector3d* normal = nullptr) const {
        for (Adesk::UInt32 i = 0; i < nbPolylines; points += counts[i], ++i)
            if (polyline(counts[i], points, normal)) return Adesk::kTrue;
        return Adesk::kFalse;
    }
    // A closed polygon, filled when the fill type is kAcGiFillAlways.
    virtual Adesk::Boolean polygon(Adesk::UInt32 nbPoints, const AcGePoint3d* points) const = 0;
    // numSegs segments of a lightweight polyline from vertex fromIndex (0 = to the end),
    // with its bulges and widths.
    virtual Adesk::Boolean pline(const AcDbPolyline& polyline, Adesk::UInt32 fromIndex = 0,
                                 Adesk::UInt32 numSegs = 0) const = 0;
    // Faces given as a list: for each face its vertex count n followed by n vertex
    // indices; a negative count marks a hole of the preceding face.
    virtual Adesk::Boolean shell(Adesk::UInt32 nbVertex, const AcGePoint3d* vertices,
                                 Adesk::UInt32 faceListSize, const Adesk::Int32* faceList,
                                 const AcGiEdgeData* edgeData = nullptr,
                                 const AcGiFaceData* faceData = nullptr,
                                 const AcGiVertexData* vertexData = nullptr,
                                 const resbuf* xData = nullptr,
                                 bool autoGenerateNormals = true) const = 0;
    // Text with explicit height, width factor and obliquing angle; control codes are
    // interpreted.
    virtual Adesk::Boolean text(const AcGePoint3d& position, const AcGeVector3d& normal,
                                const AcGeVector3d& direction, double height, double width,
                                double oblique, const ACHAR* string) const = 0;
    // Text in a style; length -1 means up to the terminating zero; raw leaves control
    // codes as they stand.
    virtual Adesk::Boolean text(const AcGePoint3d& position, const AcGeVector3d& normal,
                                const AcGeVector3d& direction, const ACHAR* string,
                                Adesk::Int32 length, Adesk::Boolean raw,
                                const AcGiTextStyle& textStyle) const = 0;
    // Infinite line through two points, and the ray from basePoint through throughPoint.
    virtual Adesk::Boolean xline(const AcGePoint3d& p1, const AcGePoint3d& p2) const = 0;
    virtual Adesk::Boolean ray(const AcGePoint3d& basePoint,
                               const AcGePoint3d& throughPoint) const = 0;
    // Draws a nested drawable with the transforms and traits in force.
    virtual Adesk::Boolean draw(AcGiDrawable* drawable) const = 0;
};

class HOST_API AcGiWorldGeometry : public AcGiGeometry {
public:
    // Lets a drawable state its extents (two corner points) instead of having them
    // computed from its primitives.
    virtual void setExtents(AcGePoint3d* newExtents) const = 0;
};

class HOST_API AcGiViewportGeometry : public AcGiGeometry {
public:
    // Primitives given in eye coordinates of the viewport.
    virtual Adesk::Boolean polylineEye(Adesk::UInt32 nbPoints,
                                       const AcGePoint3d* points) const = 0;
    virtual Adesk::Boolean polygonEye(Adesk::UInt32 nbPoints,
                                      const AcGePoint3d* points) const = 0;
};
