// AcGiDrawable: anything that can draw itself into a world draw or a viewport draw.
// Entities derive from it; the draw driver calls worldDraw and, when that returns false,
// viewportDraw. Subclasses override subWorldDraw / subViewportDraw.
#pragma once

#include "gi/gi_types.h"

class AcGiWorldDraw;
class AcGiViewportDraw;

class HOST_API AcGiDrawable {
public:
    virtual ~AcGiDrawable() = default;

    // Draws view-independent graphics; false asks for viewportDraw as well.
    Adesk::Boolean worldDraw(AcGiWorldDraw* mode) { return subWorldDraw(mode); }
    // Draws graphics that depend on the viewport.
    void viewportDraw(AcGiViewportDraw* mode) { subViewportDraw(mode); }

protected:
    // The default draws nothing and is complete.
    virtual Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) { return Adesk::kTrue; }
    virtual void subViewportDraw(AcGiViewportDraw* mode) {}
};
