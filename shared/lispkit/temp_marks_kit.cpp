// Temporary marks, circles and arcs.
#include "lispkit/temp_marks_kit.h"

#include "ads/conversions.h"
#include "ed/temp_graphics.h"
#include "lispkit/number_vars_kit.h"

namespace {

// Draws temporary crosses, circles and arcs as straight vectors with acedGrDraw. Circles and arcs
// share one loop of equal angular steps: a circle passes the full turn and an arc its own sweep,
// each divided by the chord count.
constexpr double kPi = 3.14159265358979323846;
constexpr int kChords = 50;

void DrawChords(const ads_point centre, double radius, double start, double step, int color, int alternate) {
    for (int i = 0; i < kChords; ++i) {
        double angle = start + i * step;
        ads_point from, to;
        acutPolar(centre, angle, radius, from);
        acutPolar(centre, angle + step, radius, to);
        // With colour 1 and the flag set, chords 0, 2, 4 use 1 and chords 1, 3, 5 use 4.
        acedGrDraw(from, to, alternate && i % 2 == 1 ? color + 3 : color, 0);
    }
}

}  // namespace

int DrawCrossMark(const ads_point point) {
    double half = GetRealVar(L"VIEWSIZE") * 0.03;
    ads_point a, b;
    acutPolar(point, kPi / 4, half, a);
    acutPolar(point, 5 * kPi / 4, half, b);
    acedGrDraw(a, b, 7, 0);
    acutPolar(point, 3 * kPi / 4, half, a);
    acutPolar(point, 7 * kPi / 4, half, b);
    acedGrDraw(a, b, 7, 0);
    return 1;
}

void DrawTempCircle(const ads_point centre, double radius, int color, int alternate) {
    DrawChords(centre, radius, 0.0, 2 * kPi / kChords, color, alternate);
}

void DrawTempArcKit(const ads_point centre, double radius, double startAngle, double endAngle, int color,
                    int alternate) {
    double sweep = endAngle - startAngle;
    // Carries an arc across angle 0: from 270 to 90 degrees gives -180, then 180, or 3.6 degrees a
    // chord. Equal angles give no sweep, not a full circle.
    if (sweep < 0) sweep += 2 * kPi;
    DrawChords(centre, radius, startAngle, sweep / kChords, color, alternate);
}
