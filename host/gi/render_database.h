// Drawing-level recording and rendering: every visible entity of a block (model space by
// default) is drawn into a recording world draw with its own properties as traits, and
// the record is rendered with ByLayer colours, lineweights and linetypes and the on/off
// and frozen state of layers taken from the drawing.
#pragma once

#include <string>
#include <vector>

#include "base/error_status.h"
#include "gi/recorded_primitive.h"
#include "gi/render_options.h"

class AcDbDatabase;

namespace gi {

// The primitives of the entities of a block table record, in the record's order.
HOST_API std::vector<RecordedPrimitive> recordBlock(AcDbDatabase* database, AcDbObjectId blockId,
                                                    AcGiRegenType regenType = kAcGiStandardDisplay);
HOST_API std::vector<RecordedPrimitive> recordModelSpace(AcDbDatabase* database,
                                                         AcGiRegenType regenType = kAcGiStandardDisplay);

// How the drawing shows a primitive: ByLayer colour, lineweight and linetype from the
// primitive's layer, ByBlock values left at the top level taken as colour 7 and the
// default lineweight, the linetype's dashes times the drawing's LTSCALE, invisible on a
// layer that is off or frozen.
HOST_API ResolvedStyle resolveDrawingStyle(AcDbDatabase* database, const PrimitiveTraits& traits);

// Options that print a drawing on its paper (SVG and PDF): when its units are
// millimetres, the window is its limits (LIMMIN..LIMMAX), the page their size at 1:1
// and lines as wide as their lineweights (at least 0.13 mm); otherwise, and for limits
// without an area or a page PDF readers refuse (a side below 3 or above 14400 points),
// the defaults (the window fits what is drawn).
HOST_API RenderOptions paperRenderOptions(AcDbDatabase* database);

// Renders the model space of a drawing to a file. options.resolveStyle, when not set,
// becomes resolveDrawingStyle of this drawing. Returns eOk, eNullObjectPointer for no
// database, eDegenerateGeometry when the picture cannot be drawn (its reason in fault),
// or eFileAccessErr when the file cannot be written.
HOST_API Acad::ErrorStatus renderDatabase(AcDbDatabase* database, const std::string& path, RenderFormat format,
                                          const RenderOptions& options = {}, std::string* fault = nullptr);

}  // namespace gi
