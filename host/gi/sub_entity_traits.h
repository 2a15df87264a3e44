// AcGiSubEntityTraits: the attributes in force for the primitives that follow (colour
// index, layer, linetype and its scale, lineweight, fill, selection marker, thickness).
#pragma once

#include "gi/gi_types.h"

class HOST_API AcGiSubEntityTraits {
public:
    virtual ~AcGiSubEntityTraits() = default;

    virtual void setColor(Adesk::UInt16 colorIndex) = 0;
    virtual void setLayer(AcDbObjectId layerId) = 0;
    virtual void setLineType(AcDbObjectId lineTypeId) = 0;
    virtual void setSelectionMarker(Adesk::LongPtr marker) = 0;
    virtual void setFillType(AcGiFillType fillType) = 0;
    virtual void setLineWeight(AcDb::LineWeight lineWeight) = 0;
    virtual void setLineTypeScale(double scale = 1.0) = 0;
    virtual void setThickness(double thickness) = 0;

    virtual Adesk::UInt16 color() const = 0;
    virtual AcDbObjectId layerId() const = 0;
    virtual AcDbObjectId lineTypeId() const = 0;
    virtual AcGiFillType fillType() const = 0;
    virtual AcDb::LineWeight lineWeight() const = 0;
    virtual double lineTypeScale() const = 0;
    virtual double thickness() const = 0;
};

// The traits a drawable sets for itself before it draws (its colour, layer, linetype,
// lineweight, linetype scale), through AcGiDrawable::setAttributes.
class HOST_API AcGiDrawableTraits : public AcGiSubEntityTraits {};
