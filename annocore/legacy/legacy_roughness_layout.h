// The figure of the older roughness symbol, shared by both stored formats: the layout that
// every draw runs first (text widths measured or taken from the layout string, the top
// line's length, the outline points, the text anchors and the lay mark in the symbol's
// frame) and the list of its parts, which the draw and explode both use.
#pragma once

#include <functional>
#include <string>

#include "annocore/legacy/legacy_primitives.h"
#include "annocore/legacy/legacy_roughness_data.h"
#include "db/db_object_id.h"
#include "ge/point2d.h"

class AcGiTextStyle;

// The width of a text at a height.
using RoughnessMeasure = std::function<double(const std::wstring& text, double height)>;
// The width of a text at a height in the working drawing's style "Standard" (measured
// with no style when it is missing); the style name given is not used.
double GetCucaoTextWidth(const ACHAR* text, const ACHAR* styleName, double height);
// GetCucaoTextWidth as the layout's measure.
RoughnessMeasure StandardRoughnessMeasure();

// The extents (width, height) of a text at a height in the named text style of the
// working drawing ("standard" for none); (0, 0) for an empty text, a height below 0.2 or
// a style that is missing or cannot be loaded.
AcGePoint2d GetCucaoTextExtents(const ACHAR* text, const ACHAR* styleName, double height);
// A host text style from a text-style record at a size: its fonts, width factor and
// obliquing angle; the status of opening the record or reading its fonts.
Acad::ErrorStatus LoadCucaoTextStyle(AcGiTextStyle& style, AcDbObjectId styleId, double size);

// Lays the symbol out; the layout string written carries F as its second word when
// withScale.
void LayoutRoughness(LegacyRoughnessData& data, const RoughnessMeasure& measure, bool withScale);

// The parts in drawing order: inscribed circle, outline, all-round circle, texts, lay
// mark. The draw sets the lay letter with width factor 1, explode with the symbol's.
LegacyPicture RoughnessPicture(const LegacyRoughnessData& data, bool forExplode);
