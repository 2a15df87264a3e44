// Involute gear pair geometry, in the order the gear table's reports describe its steps.
#include "cogsheet/involute/gear_geometry.h"

#include <cmath>

#include "cogsheet/involute/value_formatting.h"

// Turns the basic data of a gear pair into its dimensions and contact ratios, with two small
// helpers that read angle and module texts. The calculation is a single pass whose order matters:
// operating pressure angle and centre distance first, then reference diameters and tooth heights,
// and from those the tip, root and base circles, the tip pressure angles and the contact ratios.
// It keeps no state between calls.
double AngleFromDms(const CString& degrees, const CString& minutes, const CString& seconds) {
    const double d = CStringToDouble(degrees), m = CStringToDouble(minutes), s = CStringToDouble(seconds);
    return (d + (s / 60 + m) / 60) * 3.141592653589793 / 180;
}

CString ModuleTextWithoutParentheses(const CString& text) {
    CString bare = text;
    bare.Remove(L'(');
    bare.Remove(L')');
    return bare;
}

GearPairGeometry ComputeGearPairGeometry(const GearPairInputs& in, const std::function<double(double)>& inverseInvolute) {
    constexpr double kTwoPi = 6.283185307179586;
    constexpr double kPi = 3.141592653589793;
    GearPairGeometry g;
    const double zSum = static_cast<double>(in.z1) + static_cast<double>(in.z2);
    const double cosBeta = std::cos(in.beta), tanAlphaN = std::tan(in.alphaN);
    // The total shift alone decides: x1 = 0.3 with xSum = 0 takes the unshifted branch and leaves
    // yt empty.
    const bool shifted = std::fabs(in.xSum) > 0;
    if (shifted) {
        const double alphaT = std::atan(tanAlphaN / cosBeta);
        // For z 20 and 40, 20° and xSum 0.5 this is 0.00607 + 0.01490 = 0.02097, which the inverse
        // turns into about 22.317°.
        const double invAlphaTw = 2 * in.xSum * tanAlphaN / zSum + std::tan(alphaT) - alphaT;
        g.alphaTw = inverseInvolute(invAlphaTw);
        g.yt = (std::cos(alphaT) / std::cos(g.alphaTw) - 1) * zSum * 0.5;
        g.a = (zSum * 0.5 + *g.yt) * in.mn / cosBeta;
    } else {
        g.a = zSum * in.mn * 0.5 / cosBeta;
        g.alphaTw = std::fabs(in.beta) > 0 ? std::atan(tanAlphaN / cosBeta) : in.alphaN;
    }
    g.u = static_cast<double>(in.z2) / static_cast<double>(in.z1);
    g.d1 = in.z1 * in.mn / cosBeta;
    g.d2 = in.z2 * in.mn / cosBeta;
    // yt may be read only when shifted, since it is empty otherwise. With xSum 0.5, yt 0.47325 and
    // mn 2, both addenda lose 0.0535.
    const double deltaYm = shifted ? (cosBeta * in.xSum - *g.yt) * in.mn / cosBeta : 0.0;
    g.ha1 = (in.x1 + in.haCoef) * in.mn - deltaYm;
    g.ha2 = (in.haCoef + in.xSum - in.x1) * in.mn - deltaYm;
    g.hf1 = (in.haCoef + in.cCoef - in.x1) * in.mn;
    g.hf2 = (in.haCoef + in.cCoef - (in.xSum - in.x1)) * in.mn;
    g.h1 = g.ha1 + g.hf1;
    g.h2 = g.ha2 + g.hf2;
    g.da1 = g.d1 + 2 * g.ha1;
    g.da2 = g.d2 + 2 * g.ha2;
    g.df1 = g.d1 - 2 * g.hf1;
    g.df2 = g.d2 - 2 * g.hf2;
    g.alphaT = std::atan(tanAlphaN / cosBeta);
    g.db1 = g.d1 * std::cos(g.alphaT);
    g.db2 = g.d2 * std::cos(g.alphaT);
    g.alphaAt1 = std::acos(g.db1 / g.da1);
    g.alphaAt2 = std::acos(g.db2 / g.da2);
    const double tanTw = std::tan(g.alphaTw);
    g.epsAlpha = (in.z2 * (std::tan(g.alphaAt2) - tanTw) + in.z1 * (std::tan(g.alphaAt1) - tanTw)) / kTwoPi;
    const double b = in.b2 > in.b1 ? in.b1 : in.b2;
    g.epsBeta = std::sin(in.beta) * b / (in.mn * kPi);
    g.epsGamma = g.epsBeta + g.epsAlpha;
    // A spur pair gets an exact zero for betaB; the acos below could receive a ratio rounded just
    // above 1 and return NaN.
    if (in.beta * 180 / kPi > 1e-11) {
        const double cube = cosBeta * cosBeta * cosBeta;
        g.zv1 = in.z1 / cube;
        g.zv2 = in.z2 / cube;
        g.betaB = std::acos(std::cos(in.alphaN) * cosBeta / std::cos(g.alphaT));
    } else {
        g.zv1 = in.z1;
        g.zv2 = in.z2;
        g.betaB = 0;
    }
    return g;
}
