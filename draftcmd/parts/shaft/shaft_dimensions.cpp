// Codes 9 and 16 of the shaft design engine: diameter and length dimensions of a
// segment, drawn in the world from the record's position and direction; the shaft is not
// redrawn.
#include <cmath>

#include "ads/commands/command_processor.h"
#include "draftcmd/parts/shaft/shaft_operations.h"
#include "draftcmd/parts/shaft/shaft_pens.h"
#include "lispkit/base_layers_kit.h"
#include "lispkit/command_wrappers_kit.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

void Along(const ads_point from, const double unit[2], double distance, ads_point out) {
    out[0] = from[0] + unit[0] * distance;
    out[1] = from[1] + unit[1] * distance;
    out[2] = from[2];
}

// "ver" for an axis along X, "hor" along Y, "align" otherwise.
const wchar_t* DiameterKind(double angle) {
    double a = std::fmod(angle, 2 * kPi);
    if (a < 0) a += 2 * kPi;
    if (std::fabs(a) < 1e-4 || std::fabs(a - 2 * kPi) < 1e-4) return L"ver";
    if (std::fabs(a - kPi / 2) < 1e-4 || std::fabs(a - 3 * kPi / 2) < 1e-4) return L"hor";
    return L"align";
}

// The length dimension's kind: the other way round.
const wchar_t* LengthKind(double angle) {
    const wchar_t* kind = DiameterKind(angle);
    if (kind[0] == L'v') return L"hor";
    if (kind[0] == L'h') return L"ver";
    return kind;
}

}  // namespace

void DimensionShaftSegment(const ShaftRun& run, const ShaftSegment& s, const ads_point station) {
    const double angle = std::atan2(run.record.direction[1], run.record.direction[0]);
    const double axis[2] = {std::cos(angle), std::sin(angle)};
    const double up[2] = {-axis[1], axis[0]};
    const double h = run.textHeight;
    ads_point rightEnd, leftEnd;
    ads_point_set(run.segmentRight, rightEnd);
    Along(rightEnd, axis, -s.length, leftEnd);
    SetBaseLayer(L"尺寸层");
    UseByLayerPens();
    const wchar_t* kind = DiameterKind(angle);
    auto diameterAcross = [&](const ads_point at, double diameter, const ads_point line) {
        ads_point top, bottom;
        Along(at, up, diameter / 2, top);
        Along(at, up, -diameter / 2, bottom);
        CmdDimText(L"%%c", diameter, nullptr, kind, top, bottom, line);
    };
    if (kind[0] == L'v' && s.tapered()) {
        ads_point line;
        Along(rightEnd, axis, 1.5 * h, line);
        diameterAcross(rightEnd, s.rightDiameter, line);
        Along(leftEnd, axis, 1.5 * h, line);
        diameterAcross(leftEnd, s.leftDiameter, line);
    } else {
        // The station projected onto the axis.
        const double along = (station[0] - leftEnd[0]) * axis[0] + (station[1] - leftEnd[1]) * axis[1];
        ads_point foot;
        Along(leftEnd, axis, along, foot);
        diameterAcross(foot, s.leftDiameter, foot);
    }
    ads_point lowLeft, lowRight, line;
    Along(leftEnd, up, -s.leftDiameter / 2, lowLeft);
    Along(rightEnd, up, -s.rightDiameter / 2, lowRight);
    Along(s.leftDiameter > s.rightDiameter ? lowLeft : lowRight, up, -2 * h, line);
    CmdDimText(nullptr, s.length, nullptr, LengthKind(angle), lowLeft, lowRight, line);
}
