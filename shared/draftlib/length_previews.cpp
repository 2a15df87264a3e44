// Length, angle and split previews in the stroke font.
#include "draftlib/length_previews.h"

#include <cmath>
#include <numbers>

#include "ads/conversions.h"
#include "base/format.h"
#include "draftlib/angle_folding.h"
#include "draftlib/sysvar_access.h"
#include "draftlib/temp_vectors.h"
#include "ed/temp_graphics.h"
#include "ed/virtual_view.h"
#include "mfc/cwnd.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kPreviewPixels = 16;

// A text height that keeps a preview's numbers a number of pixels tall.
struct TextHeightCache {
    double viewSize = 100;
    double height = 10;

    double heightFor(int pixels) {
        double current = 0;
        GetSysVarReal(L"VIEWSIZE", current);
        RECT client = {};
        GetClientRect(acedGetAcadDwgView(), &client);
        int clientHeight = client.bottom - client.top;
        if (std::fabs(current - viewSize) > 1e-5 && clientHeight > 10) {
            viewSize = current;
            height = current * pixels / clientHeight;
        }
        return height;
    }
};

TextHeightCache g_lengthAngle, g_splitLengths, g_angleArc, g_splitAngles;

void clearTemporaryGraphics() { acedRedraw(nullptr, 0); }

int wholeDegrees(double radians) {
    double degrees = radians * 180 / kPi;
    double whole = std::floor(degrees);
    return static_cast<int>(whole) + (degrees - whole > 0.499999 ? 1 : 0);
}

// Draws the three texts of a split preview: positions along the text direction, first
// before the text point and last after it on the given side.
void drawSplitTexts(const ads_point p, double h, double angle, int side, const std::wstring& first,
                    const std::wstring& middle, const std::wstring& last) {
    double nf = static_cast<double>(first.size()), nw = static_cast<double>(middle.size());
    double y = p[1] + 0.4 * h * side;
    const double xs[3] = {p[0] - (nf + 1 + 0.55 * nw) * h * side, p[0] - 0.55 * nw * h * side,
                          p[0] + (0.45 * nw + 1) * h * side};
    const std::wstring* texts[3] = {&first, &middle, &last};
    for (int i = 0; i < 3; ++i) {
        ads_point at = {xs[i], y, 0};
        RotatePointAbout(at, p, angle);
        GrDrawDigits(texts[i]->c_str(), at, h, angle, 1);
    }
}

void towards(const ads_point from, const ads_point to, double distance, ads_point out) {
    acutPolar(from, acutAngle(from, to), distance, out);
}

}  // namespace

void PreviewLengthAngle(const ads_point textPoint, const ads_point end, const ads_point start, int mode,
                        int roundingMode) {
    clearTemporaryGraphics();
    if (mode != 1 && mode != 2) return;
    double h = g_lengthAngle.heightFor(kPreviewPixels);
    ads_point at = {textPoint[0] + 0.5 * h, textPoint[1] + 0.25 * h, 0};
    GrDrawDigits(hostFormat(L"L=%d", RoundDistance(start, end, roundingMode)).c_str(), at, h, 0, 1);
    if (mode == 1) {
        at[1] -= 1.5 * h;
        GrDrawDigits(hostFormat(L"A=%d`", wholeDegrees(acutAngle(start, end))).c_str(), at, h, 0, 1);
    }
}

void PreviewSplitLengths(const ads_point textPoint, const ads_point base, const ads_point firstEnd,
                         const ads_point secondEnd, double width, int roundingMode) {
    clearTemporaryGraphics();
    double h = g_splitLengths.heightFor(kPreviewPixels);
    ads_point e1 = {firstEnd[0], firstEnd[1], firstEnd[2]}, e2 = {secondEnd[0], secondEnd[1], secondEnd[2]};
    GrDrawCross(e1, h, 1);
    GrDrawCross(e2, h, 3);
    ads_point near1, near2;
    towards(base, e1, width / 2, near1);
    towards(base, e2, width / 2, near2);
    GrDrawCross(base, h, 2);
    GrDrawCross(near1, h, 2);
    GrDrawCross(near2, h, 2);
    double a = acutAngle(e1, e2);
    if (a > kPi) {
        a = std::fmod(a, kPi);
        if (a > 0)
            for (int i = 0; i < 3; ++i) std::swap(e1[i], e2[i]);
    }
    int side = a > kPi / 2 ? -1 : 1;
    const double* firstSide = side == -1 ? e2 : e1;
    const double* otherSide = side == -1 ? e1 : e2;
    std::wstring first = hostFormat(L"%d", static_cast<int>(RoundDistance(base, firstSide, 1) - width / 2));
    std::wstring middle = hostFormat(L"%d", static_cast<int>(width));
    std::wstring last = hostFormat(L"%d", static_cast<int>(RoundDistance(base, otherSide, roundingMode) - width / 2));
    drawSplitTexts(textPoint, h, a, side, first, middle, last);
}

void PreviewAngleArc(const ads_point point, const ads_point base, int textPixels) {
    clearTemporaryGraphics();
    double h = g_angleArc.heightFor(textPixels);
    double length = acutDistance(point, base);
    GrDrawVector(3, point, base);
    GrDrawCross(base, h, 1);
    ads_point along = {base[0] + length, base[1], base[2]};
    GrDrawVector(3, base, along);
    GrDrawCross(base, h, 3);
    double angle = acutAngle(base, point);
    DrawTempArc(3, base, length / 4, 0, angle);
    ads_point at = {point[0] + 0.75 * h, point[1] + 0.75 * h, 0};
    GrDrawDigits(hostFormat(L"A=%.2f", angle * 180 / kPi).c_str(), at, h, 0, 3);
}

void PreviewSplitAngles(const ads_point textPoint, const ads_point base, const ads_point firstEnd,
                        const ads_point secondEnd, const ads_point apex, double width) {
    clearTemporaryGraphics();
    double h = g_splitAngles.heightFor(kPreviewPixels);
    GrDrawCross(firstEnd, h, 3);
    GrDrawCross(secondEnd, h, 3);
    GrDrawCross(apex, h, 3);
    GrDrawCross(base, h, 3);
    double theta = acutAngle(apex, base);
    double f = theta > kPi ? theta - kPi : theta;
    f -= kPi / 2;
    if (f < 0) f += 2 * kPi;
    if (f > kPi) f = std::fmod(f, kPi);
    double taper = std::atan((width / 2) / acutDistance(firstEnd, apex));
    double a1 = GetSweepAngle(apex, firstEnd, base) - taper / 2;
    double a2 = GetSweepAngle(apex, base, secondEnd) - taper / 2;
    int side = f > kPi / 2 ? -1 : 1;
    bool firstIsA1 = side == -1 ? theta > kPi : !(theta > kPi / 2 && theta < kPi);
    auto degrees = [](double radians) { return hostFormat(L"%d`", static_cast<int>(radians * 180 / kPi)); };
    drawSplitTexts(textPoint, h, f, side, degrees(firstIsA1 ? a1 : a2), degrees(taper), degrees(firstIsA1 ? a2 : a1));
}
