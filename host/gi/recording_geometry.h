// The geometry of a recording draw: each primitive is transformed to world coordinates
// and added to the recorder's record with the traits in force. One template serves the
// world geometry and the viewport geometry. Internal to the recording draw.
#pragma once

#include "gi/recorder.h"

namespace gi {

// Holds no state besides the recorder reference, so a world and a viewport geometry built on one
// recorder share its transforms, traits and record. The drawing methods are const as the base
// classes demand, yet they can still append, because constness of this object does not reach
// through the reference.
template <class Base>
class RecordingGeometry : public Base {
public:
    // Only binds the reference, so the recorder has to outlive this object.
    explicit RecordingGeometry(Recorder& recorder) : rec_(recorder) {}

    void getModelToWorldTransform(AcGeMatrix3d& matrix) const override;
    void getWorldToModelTransform(AcGeMatrix3d& matrix) const override;
    Adesk::Boolean pushModelTransform(const AcGeVector3d& normal) override;
    Adesk::Boolean pushModelTransform(const AcGeMatrix3d& matrix) override;
    // A pop with nothing pushed leaves the identity in force and does not upset later pushes.
    Adesk::Boolean popModelTransform() override;

    Adesk::Boolean circle(const AcGePoint3d& centre, double radius,
                          const AcGeVector3d& normal) const override;
    // Three collinear points define no circle and record nothing.
    Adesk::Boolean circle(const AcGePoint3d& p1, const AcGePoint3d& p2,
                          const AcGePoint3d& p3) const override;
    Adesk::Boolean circularArc(const AcGePoint3d& centre, double radius, const AcGeVector3d& normal,
                               const AcGeVector3d& startVector, double sweepAngle,
                               AcGiArcType arcType) const override;
    // Unlike the three-point circle, collinear points still give a result: the straight segment
    // from start to end, recorded as a polyline.
    Adesk::Boolean circularArc(const AcGePoint3d& start, const AcGePoint3d& point,
                               const AcGePoint3d& end, AcGiArcType arcType) const override;
    // A marker passed here, such as 42, takes the place of the selection marker in the traits.
    // Zero points record nothing.
    Adesk::Boolean polyline(Adesk::UInt32 nbPoints, const AcGePoint3d* points,
                            const AcGeVector3d* normal, Adesk::LongPtr baseSubEntMarker) const override;
    // The points of all the polylines lie end to end and each becomes its own primitive: counts
    // {2, 4} split six points into two records.
    Adesk::Boolean polyPolyline(Adesk::UInt32 nbPolylines, const Adesk::UInt32* counts, const AcGePoint3d* points,
                                const AcGeVector3d* normal) const override;
    Adesk::Boolean polygon(Adesk::UInt32 nbPoints, const AcGePoint3d* points) const override;
    Adesk::Boolean pline(const AcDbPolyline& polyline, Adesk::UInt32 fromIndex,
                         Adesk::UInt32 numSegs) const override;
    // The face list is a run of groups, each a vertex count followed by that many indices. An
    // index past the last vertex, or a group cut short by the end of the list, makes the whole
    // shell record nothing.
    Adesk::Boolean shell(Adesk::UInt32 nbVertex, const AcGePoint3d* vertices,
                         Adesk::UInt32 faceListSize, const Adesk::Int32* faceList,
                         const AcGiEdgeData* edgeData, const AcGiFaceData* faceData,
                         const AcGiVertexData* vertexData, const resbuf* xData,
                         bool autoGenerateNormals) const override;
    Adesk::Boolean text(const AcGePoint3d& position, const AcGeVector3d& normal,
                        const AcGeVector3d& direction, double height, double width, double oblique,
                        const ACHAR* string) const override;
    // A length of 1 keeps one character of a longer string.
    Adesk::Boolean text(const AcGePoint3d& position, const AcGeVector3d& normal,
                        const AcGeVector3d& direction, const ACHAR* string, Adesk::Int32 length,
                        Adesk::Boolean raw, const AcGiTextStyle& textStyle) const override;
    Adesk::Boolean xline(const AcGePoint3d& p1, const AcGePoint3d& p2) const override;
    Adesk::Boolean ray(const AcGePoint3d& basePoint, const AcGePoint3d& throughPoint) const override;
    Adesk::Boolean draw(AcGiDrawable* drawable) const override;

protected:
    Recorder& rec_;
};

class RecordingWorldGeometry : public RecordingGeometry<AcGiWorldGeometry> {
public:
    using RecordingGeometry::RecordingGeometry;
    void setExtents(AcGePoint3d* newExtents) const override;
};

// The stand-in's viewports are plan views of the world with the eye frame equal to the
// world frame, so eye coordinates are world coordinates.
class RecordingViewportGeometry : public RecordingGeometry<AcGiViewportGeometry> {
public:
    using RecordingGeometry::RecordingGeometry;
    Adesk::Boolean polylineEye(Adesk::UInt32 nbPoints, const AcGePoint3d* points) const override;
    Adesk::Boolean polygonEye(Adesk::UInt32 nbPoints, const AcGePoint3d* points) const override;
};

}  // namespace gi
