// What the dimension commands share: the current dimension variables (the current
// dimension style with the DIM* system variables over it), making a dimension with them,
// the circle or arc a pick names, and the text prompt with the measured value.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>

#include "ads/commands/command_context.h"
#include "db/dims/dim_variables.h"
#include "ge/point3d.h"

class AcDbDimension;

namespace dimcmd {

// The values new dimensions take: the current style's, with the system variables over them.
DimVars currentDimVars(AcDbDatabase* db);
// Makes the style current and gives the DIM* system variables its values.
void restoreDimStyle(AcDbDatabase* db, AcDbObjectId style);
// A dimension variable's value as typed: numbers for reals and integers, text for the
// others ("." names the default closed filled arrow, kept as ""). False when it does not fit.
bool parseDimVarValue(const DimVarDef& def, const std::wstring& typed, double& number, std::wstring& text);
// Gives the dimension the current style and, as overrides, the variables that differ from it.
void applyCurrentStyle(AcDbDatabase* db, AcDbDimension* dim);
// Applies the current style and appends the dimension to the current space (its block is
// built as it closes). Ended, or Failed when it could not be added.
CommandResult addDimension(CommandContext& ctx, AcDbDimension* dim);
// Whether every two of a new dimension's points lie within the range of reals of each
// other; when not, the user is told so and the dimension is not to be made (its
// measurement, lines and text place would overflow).
bool withinReachOrSaid(CommandContext& ctx, std::initializer_list<AcGePoint3d> points);

// A circle or an arc picked for a radius, diameter or angle.
struct PickedCurve {
    AcGePoint3d center;
    double radius = 0.0;
    bool isArc = false;
    double startAngle = 0.0, endAngle = 0.0;
    AcGePoint3d pick;  // the point on the curve nearest the pick (the arc's middle without one)
};
std::optional<PickedCurve> curveOf(const CommandAnswer& answer);

// The ends of a picked line, arc or polyline segment for a linear dimension.
std::optional<std::pair<AcGePoint3d, AcGePoint3d>> endsOf(const CommandAnswer& answer);

// "Dimension text <measured>: " answered with text (kept as typed), or Enter (""). nullopt
// when cancelled.
std::optional<std::wstring> askDimensionText(CommandContext& ctx, const std::wstring& measured);

}  // namespace dimcmd
