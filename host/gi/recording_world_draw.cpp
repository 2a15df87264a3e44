// The recording world draw and its viewport draw (see recording_world_draw.h).
#include "gi/recording_world_draw.h"

#include "gi/drawable.h"
#include "gi/entity_traits.h"
#include "gi/recording_geometry.h"

namespace gi {

// The sweep is compared without taking its absolute value, so this relies on records holding
// positive sweeps, with a clockwise turn expressed by the axes. The small tolerance keeps a full
// turn that lost its last bits to rounding a circle; a half turn is not one.
bool RecordedPrimitive::isCircle() const {
    return kind == PrimitiveKind::Arc && sweep >= 2.0 * 3.141592653589793 - 1e-12;
}

// Copies the traits into the new primitive, so later trait changes leave it alone. The returned
// reference is good until the next add, which may reallocate the vector; fill the primitive in
// before adding another.
RecordedPrimitive& Recorder::add(PrimitiveKind kind) {
    RecordedPrimitive& p = primitives.emplace_back();
    p.kind = kind;
    p.traits = traits.values;
    // A default taken from the traits; a caller with its own marker overwrites it afterwards.
    p.marker = traits.values.selectionMarker;
    return p;
}

// Null and too deep a nesting count as completely drawn, so the caller has no reason to ask for a
// viewport draw. Nesting starts at 0 and is tested before it is raised, so a drawable that draws
// itself runs kMaxNesting times and then stops.
bool Recorder::drawDrawable(AcGiDrawable* drawable, bool nested) {
    if (drawable == nullptr || nesting >= kMaxNesting)
        return true;
    // Serves twice: as the source of the ByBlock values below and as the state put back at the
    // end. It has to be copied before the drawable's own traits overwrite it.
    const PrimitiveTraits outer = traits.values;
    const AcDbObjectId outerLayerZero = layerZero, outerByBlockLinetype = byBlockLinetype;
    // The order matters: entity properties first, then setAttributes, which may override them, and
    // the ByBlock step last so that it sees the final values. A nested drawable that sets colour 0
    // inside one with colour 2 thus draws with 2.
    applyEntityTraits(drawable, traits.values);
    drawable->setAttributes(&traits);
    drawingByBlockIds(drawable, layerZero, byBlockLinetype);
    // A top-level drawable has no enclosing one, so its ByBlock values stay as they are.
    if (nested)
        inheritByBlockTraits(traits.values, outer, layerZero, byBlockLinetype);
    ++nesting;
    const size_t transformDepth = transforms.size();
    const bool complete = drawable->worldDraw(worldDraw);
    // Runs before anything is restored, so the viewport draw starts from the traits as worldDraw
    // left them.
    if (!complete && viewportDraws)
        drawable->viewportDraw(viewportDraw);
    // A drawable that forgot to pop its transforms does not move what follows.
    transforms.resize(transformDepth);
    --nesting;
    traits.values = outer;
    layerZero = outerLayerZero;
    byBlockLinetype = outerByBlockLinetype;
    return complete;
}

namespace {

// A plan view: eye coordinates are world coordinates, looking down the Z axis; model
// coordinates are those of the transforms in force.
class PlanViewport : public AcGiViewport {
public:
    explicit PlanViewport(const Recorder& rec) : rec_(rec) {}
    // Asked of the recorder at each call, so the answer follows pushes and pops made after this
    // viewport was built.
    void getModelToEyeTransform(AcGeMatrix3d& m) const override { m = rec_.modelToWorld(); }
    void getEyeToModelTransform(AcGeMatrix3d& m) const override { m = rec_.modelToWorld().inverse(); }
    void getWorldToEyeTransform(AcGeMatrix3d& m) const override { m = AcGeMatrix3d::kIdentity; }
    void getEyeToWorldTransform(AcGeMatrix3d& m) const override { m = AcGeMatrix3d::kIdentity; }
    // Camera, target and view direction have to agree: from the origin to (0, 0, 1) is +Z, the
    // direction returned below, which points from the target towards the camera.
    void getCameraLocation(AcGePoint3d& p) const override { p = AcGePoint3d(0, 0, 1); }
    void getCameraTarget(AcGePoint3d& p) const override { p = AcGePoint3d::kOrigin; }
    void getCameraUpVector(AcGeVector3d& v) const override { v = AcGeVector3d::kYAxis; }
    void getViewDirection(AcGeVector3d& v) const override { v = AcGeVector3d::kZAxis; }
    // Must stay the id that RecordingViewportDraw::isValidId accepts.
    Adesk::ULongPtr viewportId() const override { return 1; }
    Adesk::Int16 acadWindowId() const override { return 1; }

private:
    const Recorder& rec_;
};

}  // namespace

class RecordingViewportDraw : public AcGiViewportDraw {
public:
    explicit RecordingViewportDraw(Recorder& rec) : rec_(rec), geometry_(rec), viewport_(rec) {}

    AcGiRegenType regenType() const override { return rec_.regenType; }
    Adesk::Boolean regenAbort() const override { return Adesk::kFalse; }
    AcGiSubEntityTraits& subEntityTraits() const override { return rec_.traits; }
    AcGiGeometry* rawGeometry() const override { return &geometry_; }
    Adesk::Boolean isDragging() const override { return rec_.dragging; }
    double deviation(AcGiDeviationType, const AcGePoint3d&) const override { return rec_.deviation; }
    Adesk::UInt32 numberOfIsolines() const override { return 4; }
    AcGiViewportGeometry& geometry() const override { return geometry_; }
    AcGiViewport& viewport() const override { return viewport_; }
    Adesk::UInt32 sequenceNumber() const override { return 0; }
    Adesk::Boolean isValidId(Adesk::ULongPtr id) const override { return id == 1; }
    AcDbObjectId viewportObjectId() const override { return AcDbObjectId::kNull; }

private:
    Recorder& rec_;
    // Mutable because the const accessors hand out non-const references and pointers to these
    // members.
    mutable RecordingViewportGeometry geometry_;
    mutable PlanViewport viewport_;
};

// Everything a recording world draw owns, kept together so the addresses stay put.
class RecorderParts : public Recorder {
public:
    // The Recorder base is complete before these members are built, so they can bind to it here.
    RecorderParts() : worldGeometry(*this), viewport(*this) {}
    mutable RecordingWorldGeometry worldGeometry;
    mutable RecordingViewportDraw viewport;
};

RecordingWorldDraw::RecordingWorldDraw(AcGiRegenType regenType) {
    auto parts = std::make_unique<RecorderParts>();
    parts->regenType = regenType;
    parts->worldDraw = this;
    // Points into the heap object, so it stays valid when the unique_ptr is moved below: ownership
    // changes hands, the object does not move.
    parts->viewportDraw = &parts->viewport;
    recorder_ = std::move(parts);
}

RecordingWorldDraw::~RecordingWorldDraw() = default;

// The cast holds because the constructor is where recorder_ is set, and it stores a RecorderParts.
static RecorderParts& partsOf(const std::unique_ptr<Recorder>& r) {
    return static_cast<RecorderParts&>(*r);
}

AcGiRegenType RecordingWorldDraw::regenType() const { return recorder_->regenType; }
AcGiSubEntityTraits& RecordingWorldDraw::subEntityTraits() const { return recorder_->traits; }
AcGiGeometry* RecordingWorldDraw::rawGeometry() const { return &partsOf(recorder_).worldGeometry; }
Adesk::Boolean RecordingWorldDraw::isDragging() const { return recorder_->dragging; }
double RecordingWorldDraw::deviation(AcGiDeviationType, const AcGePoint3d&) const {
    return recorder_->deviation;
}
AcGiWorldGeometry& RecordingWorldDraw::geometry() const { return partsOf(recorder_).worldGeometry; }
AcGiViewportDraw& RecordingWorldDraw::viewportDraw() const { return partsOf(recorder_).viewport; }

void RecordingWorldDraw::setRegenType(AcGiRegenType regenType) { recorder_->regenType = regenType; }
void RecordingWorldDraw::setDragging(bool dragging) { recorder_->dragging = dragging; }
void RecordingWorldDraw::setViewportDraws(bool viewportDraws) { recorder_->viewportDraws = viewportDraws; }
void RecordingWorldDraw::setTraits(const PrimitiveTraits& traits) { recorder_->traits.values = traits; }
const PrimitiveTraits& RecordingWorldDraw::traits() const { return recorder_->traits.values; }

bool RecordingWorldDraw::drawDrawable(AcGiDrawable* drawable) {
    return recorder_->drawDrawable(drawable, false);
}

const std::vector<RecordedPrimitive>& RecordingWorldDraw::primitives() const {
    return recorder_->primitives;
}

void RecordingWorldDraw::reserve(size_t primitives) { recorder_->primitives.reserve(primitives); }

// Leaves an empty record behind, without the capacity reserved earlier, which goes with the
// returned vector. Declared extents are kept.
std::vector<RecordedPrimitive> RecordingWorldDraw::takePrimitives() {
    return std::exchange(recorder_->primitives, {});
}

// Traits, transforms and the regen, dragging and viewport settings stay as they were.
void RecordingWorldDraw::clear() {
    recorder_->primitives.clear();
    recorder_->declaredExtents.reset();
}

std::optional<std::pair<AcGePoint3d, AcGePoint3d>> RecordingWorldDraw::declaredExtents() const {
    return recorder_->declaredExtents;
}

}  // namespace gi
