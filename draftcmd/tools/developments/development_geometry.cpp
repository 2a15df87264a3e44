// Measures of the sheet-metal developments.
#include "draftcmd/tools/developments/development_geometry.h"

#include <cmath>

namespace {
// Computes the measures by plain trigonometry, keeping no state between calls.
constexpr double kPi = 3.14159265358979323846;
}  // namespace

bool ConeSectorOf(double r, double R, double h, ConeSector& sector) {
    // Written as negations so that NaN is refused too; R > r also keeps the divisions below from
    // meeting zero.
    if (!(r > 0) || !(h > 0) || !(R > r)) return false;
    const double slope = std::cos(std::atan((R - r) / h));
    const double tipHeight = h * r / (R - r);
    sector.innerRadius = tipHeight / slope;
    sector.outerRadius = (h + tipHeight) / slope;
    // The outer arc must equal the large circumference, 2 pi R.
    sector.sweep = 2 * kPi * R / sector.outerRadius;
    return true;
}

double BentTubeGeneratorHeight(double x, double r, double R, double alpha) {
    return (R - r * std::cos(x / r)) * std::tan(alpha);
}

bool IsUsableBendAngle(double degrees) { return degrees > 0 && degrees < 90; }
