// The roots of the geometry library's curve and surface classes: the kind of each object
// (AcGe::EntityId, asked with type() and isKindOf()), the error conditions that the
// fallible setters report, and the common 2D and 3D bases.
#pragma once

#include "base/platform_types.h"
#include "ge/ge_tolerance.h"

class AcGeMatrix3d;

namespace AcGe {
enum EntityId {
    kEntity2d,
    kEntity3d,
    kCurve2d,
    kCurve3d,
    kLinearEnt2d,
    kLinearEnt3d,
    kLine2d,
    kLine3d,
    kLineSeg2d,
    kLineSeg3d,
    kCircArc2d,
    kCircArc3d,
    kPlanarEnt,
    kPlane,
};

enum ErrorCondition {
    kOk,
    k0This,
    k0Arg1,
    k0Arg2,
    kEqualArg1Arg2,
    kEqualArg1Arg3,
    kEqualArg2Arg3,
    kLinearlyDependentArg1Arg2Arg3,
    kDegenerateGeometry,
};
}  // namespace AcGe

class HOST_API AcGeEntity3d {
public:
    virtual ~AcGeEntity3d() = default;
    virtual AcGe::EntityId type() const = 0;
    // True when this object is of the kind or derives from it.
    virtual bool isKindOf(AcGe::EntityId kind) const { return kind == AcGe::kEntity3d; }
    virtual AcGeEntity3d* copy() const = 0;
    virtual AcGeEntity3d& transformBy(const AcGeMatrix3d& m) = 0;
};

class HOST_API AcGeEntity2d {
public:
    virtual ~AcGeEntity2d() = default;
    virtual AcGe::EntityId type() const = 0;
    virtual bool isKindOf(AcGe::EntityId kind) const { return kind == AcGe::kEntity2d; }
    virtual AcGeEntity2d* copy() const = 0;
};
