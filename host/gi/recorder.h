// The state behind a recording draw: the record, the traits in force, the model-transform
// stack and the nested-draw depth. Shared by the world and the viewport geometry so both
// add to one record. Internal to the recording draw.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "ge/matrix3d.h"
#include "gi/recorded_primitive.h"
#include "gi/world_draw.h"

namespace gi {

class RecordingTraits : public AcGiDrawableTraits {
public:
    void setColor(Adesk::UInt16 colorIndex) override {
        values.color = colorIndex;
        values.trueColor = -1;
    }
    void setLayer(AcDbObjectId layerId) override { values.layerId = layerId; }
    void setLineType(AcDbObjectId lineTypeId) override { values.lineTypeId = lineTypeId; }
    void setSelectionMarker(Adesk::LongPtr marker) override { values.selectionMarker = marker; }
    void setFillType(AcGiFillType fillType) override { values.fillType = fillType; }
    void setLineWeight(AcDb::LineWeight lineWeight) override { values.lineWeight = lineWeight; }
    void setLineTypeScale(double scale) override { values.lineTypeScale = scale; }
    void setThickness(double thickness) override { values.thickness = thickness; }

    Adesk::UInt16 color() const override { return values.color; }
    AcDbObjectId layerId() const override { return values.layerId; }
    AcDbObjectId lineTypeId() const override { return values.lineTypeId; }
    AcGiFillType fillType() const override { return values.fillType; }
    AcDb::LineWeight lineWeight() const override { return static_cast<AcDb::LineWeight>(values.lineWeight); }
    double lineTypeScale() const override { return values.lineTypeScale; }
    double thickness() const override { return values.thickness; }

    PrimitiveTraits values;
};

class Recorder {
public:
    // The recording draw owns a derived recorder through a pointer to this class.
    virtual ~Recorder() = default;

    // Deeper nesting than this is taken as a drawable that draws itself.
    static constexpr int kMaxNesting = 64;

    std::vector<RecordedPrimitive> primitives;
    RecordingTraits traits;
    // The model transforms in force, the last one applying; the bottom one, the identity,
    // stays (a stack of one means none is in force).
    std::vector<AcGeMatrix3d> transforms{AcGeMatrix3d::kIdentity};
    AcGiRegenType regenType = kAcGiStandardDisplay;
    bool dragging = false;
    // Whether an incomplete world draw is followed by the viewport draw.
    bool viewportDraws = true;
    // Largest chord deviation a drawable should allow when it tessellates (drawing units).
    double deviation = 0.01;
    int nesting = 0;
    std::optional<std::pair<AcGePoint3d, AcGePoint3d>> declaredExtents;
    AcGiWorldDraw* worldDraw = nullptr;
    AcGiViewportDraw* viewportDraw = nullptr;
    // The drawing's layer "0" and ByBlock linetype of the entity being drawn: a piece that
    // belongs to no drawing (made on the fly by the entity that draws it, as a leader's
    // segments) takes those of the entity that draws it.
    AcDbObjectId layerZero, byBlockLinetype;

    const AcGeMatrix3d& modelToWorld() const { return transforms.back(); }
    // A new primitive of this kind with the traits in force, added to the record.
    RecordedPrimitive& add(PrimitiveKind kind);
    // Draws a drawable with its own traits; nested tells ByBlock values to take the
    // values in force.
    bool drawDrawable(AcGiDrawable* drawable, bool nested);
};

}  // namespace gi
