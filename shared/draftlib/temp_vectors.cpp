// Temporary vectors, crosses, stroke-font numbers and chord arcs with acedGrDraw.
#include "draftlib/temp_vectors.h"

#include <cmath>
#include <numbers>

#include "ads/conversions.h"
#include "base/format.h"
#include "draftlib/angle_folding.h"
#include "draftlib/block_key_points.h"
#include "draftlib/stroke_font.h"
#include "ed/temp_graphics.h"

namespace {

// Set while a drag preview skips drawing.
int g_previewThrottled = 0;

constexpr double kArcStep = 0.08726646259971647;  // 5 degrees
constexpr double kMaxRadius = 1e10;

int shownColour(int colour) { return colour == 0 || colour == 256 ? 7 : colour; }

}  // namespace

void SetPreviewThrottled(int throttled) { g_previewThrottled = throttled; }

int IsPreviewThrottled() { return g_previewThrottled; }

void GrDrawVector(int colour, const ads_point from, const ads_point to) {
    if (g_previewThrottled == 1) return;
    acedGrDraw(from, to, shownColour(colour), 0);
}

void GrDrawRotatedVector(const ads_point from, const ads_point to, int colour, const ads_point centre,
                         double angle) {
    if (std::fabs(angle) <= 1e-5) {
        GrDrawVector(colour, from, to);
        return;
    }
    ads_point a = {from[0], from[1], from[2]}, b = {to[0], to[1], to[2]};
    RotatePointAbout(a, centre, angle);
    RotatePointAbout(b, centre, angle);
    GrDrawVector(colour, a, b);
}

void GrDrawCross(const ads_point point, double size, int colour) {
    double d = 0.3 * size;
    ads_point a = {point[0] - d, point[1] - d, 0}, b = {point[0] + d, point[1] + d, 0};
    ads_point c = {point[0] - d, point[1] + d, 0}, e = {point[0] + d, point[1] - d, 0};
    GrDrawVector(colour, a, b);
    GrDrawVector(colour, c, e);
}

void GrDrawDigits(const ACHAR* text, const ads_point base, double height, double angle, int colour) {
    if (!text) return;
    if (std::fabs(angle) > 1e-6) {
        if (angle > std::numbers::pi) angle = std::fmod(angle, std::numbers::pi);
        if (angle > std::numbers::pi / 2) angle += std::numbers::pi;
    }
    double pen = 0;
    for (const ACHAR* ch = text; *ch; ++ch) {
        const StrokeGlyph& glyph = StrokeGlyphOf(*ch);
        for (const auto& stroke : glyph.strokes) {
            for (size_t i = 0; i + 1 < stroke.size(); ++i) {
                ads_point a = {base[0] + pen + height * StrokeGridStep(stroke[i].first),
                               base[1] + height * StrokeGridStep(stroke[i].second), 0};
                ads_point b = {base[0] + pen + height * StrokeGridStep(stroke[i + 1].first),
                               base[1] + height * StrokeGridStep(stroke[i + 1].second), 0};
                GrDrawRotatedVector(a, b, colour, base, angle);
            }
        }
        pen += glyph.advance * height;
    }
}

void DrawTempArc(int colour, const ads_point centre, double radius, double startAngle, double endAngle) {
    if (g_previewThrottled == 1) return;
    if (radius > kMaxRadius) radius = kMaxRadius;
    double sweep = startAngle > endAngle ? endAngle + 2 * std::numbers::pi - startAngle : endAngle - startAngle;
    int count = static_cast<int>(sweep / kArcStep) + 1;
    auto pointAt = [&](double a, ads_point p) {
        p[0] = centre[0] + radius * std::cos(a);
        p[1] = centre[1] + radius * std::sin(a);
        p[2] = 0;
    };
    ads_point from, to;
    pointAt(startAngle, from);
    for (int i = 1; i <= count; ++i) {
        pointAt(i < count ? startAngle + i * kArcStep : endAngle, to);
        acedGrDraw(from, to, shownColour(colour), 0);
        ads_point_set(to, from);
    }
}

void DrawAngleRubberBand(const ads_point cursor, const ads_point centre, int pixels) {
    acedRedraw(nullptr, 1);
    const double size = PixelsToDrawingUnits(pixels);
    const double length = acutDistance(centre, cursor);
    double angle = acutAngle(centre, cursor);
    GrDrawVector(3, cursor, centre);
    GrDrawCross(centre, size, 3);
    ads_point reference = {centre[X] + length, centre[Y], centre[Z]};
    GrDrawVector(3, centre, reference);
    DrawTempArc(3, centre, length / 4.0, 0.0, angle);
    ACHAR text[48];
    hostCopyFormatted(text, 48, hostFormat(L"A=%.2f", angle * 180.0 / 3.14159265358979323846));
    const ads_point beside = {cursor[X] + size, cursor[Y] + size, cursor[Z]};
    GrDrawDigits(text, beside, size, 0.0, 3);
}
