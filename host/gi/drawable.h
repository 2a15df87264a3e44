// AcGiDrawable: anything that can draw itself into a world draw or a viewport draw.
// Database objects derive from it beside AcRxObject. The draw driver calls setAttributes,
// then worldDraw and, when that returns false, viewportDraw. Subclasses override
// subWorldDraw / subViewportDraw / subSetAttributes.
#pragma once

#include "gi/gi_types.h"

class AcGiWorldDraw;
class AcGiViewportDraw;
class AcGiDrawableTraits;

class HOST_API AcGiDrawable {
public:
    virtual ~AcGiDrawable() = default;

    // Draws view-independent graphics; false asks for viewportDraw as well.
    Adesk::Boolean worldDraw(AcGiWorldDraw* mode) { return subWorldDraw(mode); }
    // Draws graphics that depend on the viewport.
    void viewportDraw(AcGiViewportDraw* mode) { subViewportDraw(mode); }
    // Sets the drawable's own traits before it draws; returns flags for the caller (0).
    Adesk::UInt32 setAttributes(AcGiDrawableTraits* traits) { return subSetAttributes(traits); }

protected:
    // The default draws nothing and is complete.
    virtual Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) { return Adesk::kTrue; }
    virtual void subViewportDraw(AcGiViewportDraw* mode) {}
    virtual Adesk::UInt32 subSetAttributes(AcGiDrawableTraits* traits) { return 0; }
};
