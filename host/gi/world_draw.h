// The draw contexts handed to a drawable: AcGiCommonDraw (regen kind, traits, tolerance),
// AcGiWorldDraw and AcGiViewportDraw with its AcGiViewport (the view being drawn).
#pragma once

#include "gi/geometry.h"
#include "gi/sub_entity_traits.h"

class HOST_API AcGiCommonDraw {
public:
    virtual ~AcGiCommonDraw() = default;

    virtual AcGiRegenType regenType() const = 0;
    virtual Adesk::Boolean regenAbort() const = 0;
    virtual AcGiSubEntityTraits& subEntityTraits() const = 0;
    virtual AcGiGeometry* rawGeometry() const = 0;
    virtual Adesk::Boolean isDragging() const = 0;
    virtual double deviation(AcGiDeviationType type, const AcGePoint3d& point) const = 0;
    virtual Adesk::UInt32 numberOfIsolines() const = 0;
};

class HOST_API AcGiWorldDraw : public AcGiCommonDraw {
public:
    virtual AcGiWorldGeometry& geometry() const = 0;
};

// The view a viewport draw is for. The stand-in's views look down the Z axis.
class HOST_API AcGiViewport {
public:
    virtual ~AcGiViewport() = default;

    virtual void getModelToEyeTransform(AcGeMatrix3d& matrix) const = 0;
    virtual void getEyeToModelTransform(AcGeMatrix3d& matrix) const = 0;
    virtual void getWorldToEyeTransform(AcGeMatrix3d& matrix) const = 0;
    virtual void getEyeToWorldTransform(AcGeMatrix3d& matrix) const = 0;
    virtual void getCameraLocation(AcGePoint3d& location) const = 0;
    virtual void getCameraTarget(AcGePoint3d& target) const = 0;
    virtual void getCameraUpVector(AcGeVector3d& upVector) const = 0;
    virtual void getViewDirection(AcGeVector3d& direction) const = 0;
    virtual Adesk::ULongPtr viewportId() const = 0;
    virtual Adesk::Int16 acadWindowId() const = 0;
};

class HOST_API AcGiViewportDraw : public AcGiCommonDraw {
public:
    virtual AcGiViewportGeometry& geometry() const = 0;
    virtual AcGiViewport& viewport() const = 0;
    virtual Adesk::UInt32 sequenceNumber() const = 0;
    virtual Adesk::Boolean isValidId(Adesk::ULongPtr viewportId) const = 0;
    virtual AcDbObjectId viewportObjectId() const = 0;
};
