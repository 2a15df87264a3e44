// The paper of a drawing (see drawing_paper.h).
#include "gi/drawing_paper.h"

#include <cmath>

namespace gi {
namespace {

// The smallest and largest side of a page that PDF readers take (3 to 14400 points).
constexpr double kSmallestSideMm = 3.0 * 25.4 / 72.0;
// 14400 points at 72 to the inch are 200 inches, so the largest side comes to 200 * 25.4 = 5080
// mm.
constexpr double kLargestSideMm = 14400.0 * 25.4 / 72.0;

}  // namespace

// The result is a factor to multiply a length by: 2 feet become 2 * 304.8 = 609.6 mm.
double millimetresPerUnit(AcDb::UnitsValue units) {
    switch (units) {
    case AcDb::kUnitsInches: return 25.4;
    case AcDb::kUnitsFeet: return 304.8;
    case AcDb::kUnitsMiles: return 1609344.0;
    case AcDb::kUnitsCentimeters: return 10.0;
    case AcDb::kUnitsMeters: return 1000.0;
    case AcDb::kUnitsKilometers: return 1.0e6;
    case AcDb::kUnitsMicroinches: return 25.4e-6;
    case AcDb::kUnitsMils: return 25.4e-3;
    case AcDb::kUnitsYards: return 914.4;
    case AcDb::kUnitsAngstroms: return 1.0e-7;
    case AcDb::kUnitsNanometers: return 1.0e-6;
    case AcDb::kUnitsMicrons: return 1.0e-3;
    case AcDb::kUnitsDecimeters: return 100.0;
    case AcDb::kUnitsDekameters: return 1.0e4;
    case AcDb::kUnitsHectometers: return 1.0e5;
    case AcDb::kUnitsGigameters: return 1.0e12;
    case AcDb::kUnitsAstronomical: return 1.495978707e14;
    case AcDb::kUnitsLightYears: return 9.4607304725808e18;
    case AcDb::kUnitsParsecs: return 3.0856775814913673e19;
    // The survey units rest on the foot of 1200/3937 metre, with the 1000 turning metres into
    // millimetres. That gives about 304.8006 mm against 304.8 for the plain foot, which is why the
    // two have separate cases.
    case AcDb::kUnitsUSSurveyFeet: return 1200.0 / 3937.0 * 1000.0;
    case AcDb::kUnitsUSSurveyInch: return 100.0 / 3937.0 * 1000.0;
    case AcDb::kUnitsUSSurveyYard: return 3600.0 / 3937.0 * 1000.0;
    case AcDb::kUnitsUSSurveyMile: return 6336000.0 / 3937.0 * 1000.0;
    // A value without a case of its own also ends here, so the factor is never zero and a side is
    // not lost in the multiplication.
    case AcDb::kUnitsUndefined:
    case AcDb::kUnitsMillimeters:
    default: return 1.0;
    }
}

std::optional<DrawingPaper> drawingPaper(const AcGePoint2d& limmin, const AcGePoint2d& limmax,
                                         AcDb::UnitsValue units) {
    const double mm = millimetresPerUnit(units);
    DrawingPaper paper;
    // The window stays in drawing units while the two sides below are in millimetres; mixing them
    // is right only where mm is 1.
    paper.window = {limmin, limmax};
    paper.widthMm = (limmax.x - limmin.x) * mm;
    paper.heightMm = (limmax.y - limmin.y) * mm;
    // Zero sides, negative ones (limits given in reverse), NaN and infinity fail here as well as
    // sizes out of range. Limits 100 wide in metres give 100000 mm, above 5080, and so no paper.
    auto fits = [](double side) { return std::isfinite(side) && side >= kSmallestSideMm && side <= kLargestSideMm; };
    if (!fits(paper.widthMm) || !fits(paper.heightMm))
        return std::nullopt;
    return paper;
}

}  // namespace gi
