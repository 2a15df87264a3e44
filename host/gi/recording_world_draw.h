// RecordingWorldDraw: the host's world draw. It records every primitive a drawable draws,
// with the traits in force and in world coordinates, and offers the matching viewport
// draw (a plan view) over the same record for drawables that draw per viewport.
//
//   gi::RecordingWorldDraw draw;            // kAcGiStandardDisplay
//   draw.drawDrawable(entity);              // setAttributes, worldDraw, viewportDraw
//   for (const gi::RecordedPrimitive& p : draw.primitives()) ...
//
// An entity draws with its own properties as traits (colour, layer, linetype, linetype
// scale, lineweight), then whatever its setAttributes sets. Nested drawables
// (geometry().draw) take the outer values where they say ByBlock or lie on layer "0".
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "gi/recorded_primitive.h"
#include "gi/world_draw.h"

namespace gi {

class Recorder;

class HOST_API RecordingWorldDraw : public AcGiWorldDraw {
public:
    explicit RecordingWorldDraw(AcGiRegenType regenType = kAcGiStandardDisplay);
    ~RecordingWorldDraw() override;
    RecordingWorldDraw(const RecordingWorldDraw&) = delete;
    RecordingWorldDraw& operator=(const RecordingWorldDraw&) = delete;

    // AcGiCommonDraw / AcGiWorldDraw
    AcGiRegenType regenType() const override;
    Adesk::Boolean regenAbort() const override { return Adesk::kFalse; }
    AcGiSubEntityTraits& subEntityTraits() const override;
    AcGiGeometry* rawGeometry() const override;
    Adesk::Boolean isDragging() const override;
    double deviation(AcGiDeviationType type, const AcGePoint3d& point) const override;
    Adesk::UInt32 numberOfIsolines() const override { return 4; }
    AcGiWorldGeometry& geometry() const override;

    // The viewport draw over the same record, transforms and traits.
    AcGiViewportDraw& viewportDraw() const;

    void setRegenType(AcGiRegenType regenType);
    void setDragging(bool dragging);
    // Whether drawDrawable follows a world draw that returns false with the viewport draw
    // (on by default). Off, only the world draws run, nested ones included: for a display
    // that keeps what is drawn for all views and shows no viewport.
    void setViewportDraws(bool viewportDraws);
    // Traits in force at the start of the next top-level drawDrawable (and now).
    void setTraits(const PrimitiveTraits& traits);
    const PrimitiveTraits& traits() const;

    // Draws a drawable as the host does: its own traits (entity properties, then
    // setAttributes), worldDraw and, when that returns false and viewport draws are on,
    // viewportDraw. The traits are restored afterwards. Returns what worldDraw returned.
    bool drawDrawable(AcGiDrawable* drawable);

    const std::vector<RecordedPrimitive>& primitives() const;
    // Room for this many primitives, so that a long record is not moved as it grows.
    void reserve(size_t primitives);
    std::vector<RecordedPrimitive> takePrimitives();
    void clear();
    // Extents a drawable declared with setExtents (world coordinates), if it did.
    std::optional<std::pair<AcGePoint3d, AcGePoint3d>> declaredExtents() const;

private:
    std::unique_ptr<Recorder> recorder_;
};

}  // namespace gi
