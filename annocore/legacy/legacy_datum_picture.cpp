// The older datum symbol's primitives and text width factors.
#include "annocore/legacy/legacy_datum_picture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "annocore/legacy/legacy_leader_angles.h"

namespace {

// Turns a datum symbol's stored points, sizes and texts into a list of drawing primitives, and
// works out how far its texts must be narrowed to fit their circle. The width factors come first,
// either from measured widths or from character counts, and are then handed to the picture
// builder. Its byCount flag has to match the way the factors were made, because it also decides
// how the texts are centred. The symbol's data is only read here.
constexpr double kPi = std::numbers::pi;

AcGeVector3d Dir(double angle) { return AcGeVector3d(std::cos(angle), std::sin(angle), 0); }

AcGePoint3d Flat(const AcGePoint3d& p) { return AcGePoint3d(p.x, p.y, 0); }

// The chord of a circle of that diameter at that distance from its centre; a negative
// value when the distance reaches beyond the circle.
double Chord(double diameter, double distance) {
    // Half the chord by Pythagoras: diameter 10 at distance 3 gives 25 - 9 = 16, so a chord of 8.
    // A distance equal to the radius also yields -1, so a chord is never zero.
    const double square = diameter * diameter / 4 - distance * distance;
    return square > 0.0 ? 2 * std::sqrt(square) : -1.0;
}

// Narrows only a text at least as wide as the chord: chord 8, width 10 and style factor 0.7 give
// 0.56. A zero width returns before the division.
double Squeezed(double chord, double width, double styleFactor) {
    if (chord < 0.0 || chord > width) return styleFactor;
    return chord / width * styleFactor;
}

}  // namespace

// A "%%" code's two signs take no room: "%%c8" counts as 2.
int DatumCharacterCount(const std::wstring& text) {
    const int count = static_cast<int>(text.size());
    return text.find(L"%%") != std::wstring::npos ? count - 2 : count;
}

// subFactor is written only for shape 4 with a non-negative style factor, so the caller must
// initialise it.
double DatumTextWidthFactors(const LegacyDatumData& d, double styleFactor, double& subFactor) {
    if (styleFactor < 0.0) return 0.0;
    const double h = d.m_dTextHeight;
    if (d.m_iShape == 4) {
        // One chord serves both texts: the upper starts 0.3 h above the centre and is h tall, the
        // lower starts 1.3 h below it, so both reach 1.3 h.
        const double chord = Chord(d.m_dTargetSize, 1.3 * h);
        subFactor = Squeezed(chord, d.m_dSubTextWidth, styleFactor);
        return Squeezed(chord, d.m_dTextWidth, styleFactor);
    }
    return Squeezed(Chord(d.m_dSize, 0.625 * h), d.m_dTextWidth, styleFactor);
}

double DatumTextWidthFactorByCount(const LegacyDatumData& d, double styleFactor) {
    if (styleFactor < 0.0) return 0.0;
    const double h = d.m_dTextHeight;
    int n = DatumCharacterCount(d.m_sText);
    double chord;
    if (d.m_iShape == 4) {
        chord = Chord(d.m_dTargetSize, 1.25 * h);
        n = std::max(n, DatumCharacterCount(d.m_sSubText));
    } else {
        chord = Chord(d.m_dSize, 0.6 * h);
    }
    // An empty text or a text taller than its circle gives no smaller factor.
    if (n <= 0 || chord < 0.0 || h <= 0.0) return styleFactor;
    // Takes each character as h wide at factor 1: chord 8, two characters and h = 5 give 0.8. For
    // shape 4 the longer text decides for both.
    const double fitted = chord / n / h;
    return styleFactor > fitted ? fitted : styleFactor;
}

LegacyPicture DatumPicture(const LegacyDatumData& d, bool byCount, double textFactor, double subFactor) {
    LegacyPicture picture;
    const auto colour = static_cast<Adesk::Int16>(d.m_iColor);
    const auto textColour = static_cast<Adesk::Int16>(d.m_iTextColor);
    const AcGePoint3d& P = d.m_ptFrame;
    const AcGePoint3d& B = d.m_ptBend;
    const AcGePoint3d& F = d.m_ptFoot;
    const double S = d.m_dSize;
    const double T = d.m_dTargetSize;
    const double h = d.m_dTextHeight;
    const double phi = d.m_dFeatureAngle;
    const double a = LeaderAngle(Flat(B), Flat(P));
    // The centre lies half a diameter beyond P along the tail, so the circle touches the leader's
    // end.
    const AcGePoint3d C = Flat(P) + Dir(a) * (d.m_iShape == 4 ? T / 2 : S / 2);

    auto lines = [&](std::vector<AcGePoint3d> points) { picture.push_back(LegacyChain(std::move(points), colour)); };
    auto filled = [&](std::vector<AcGePoint3d> points) { picture.push_back(LegacyFilled(std::move(points), colour)); };
    auto circle = [&](double radius) { picture.push_back(LegacyCircle(C, radius, d.m_vNormal, colour)); };
    // A text centred on C: by its measured width and offset, or by its character count.
    auto text = [&](const std::wstring& value, double width, double offset, double factor, double y) {
        const double x = byCount ? C.x - (factor * h * DatumCharacterCount(value) - 0.32 * factor * h) / 2
                                 : C.x - (0.5 * width + offset) * factor;
        picture.push_back(LegacyText(AcGePoint3d(x, C.y + y, 0), value, h, factor, textColour));
    };

    lines({F, B, P});
    if (d.m_iShape == 1) {  // the foot bar: S long along the feature line, 0.05 S deep
        // The bar's depth runs away from the symbol, opposite to the offset PlaceFoot gives the
        // foot; with S = 16 it is 0.8, that same offset.
        const AcGePoint3d O = F + Dir(d.m_iSide == 1 ? phi + kPi / 2 : phi - kPi / 2) * (0.05 * S);
        // The corners go round the outline; another order would cross the bar's edges.
        filled({F + Dir(phi) * (S / 2), F - Dir(phi) * (S / 2), O - Dir(phi) * (S / 2), O + Dir(phi) * (S / 2)});
    }
    if (d.m_iShape == 1 || d.m_iShape == 2) circle(S / 2);
    if (d.m_iShape == 3) {
        double b = a + kPi / 2;
        if (b >= 2 * kPi) b -= 2 * kPi;
        lines({P + Dir(b) * (S / 2), P - Dir(b) * (S / 2)});
    }
    if (d.m_iShape == 4) {
        lines({AcGePoint3d(C.x + T / 2, C.y, 0), AcGePoint3d(C.x - T / 2, C.y, 0)});
        circle(T / 2);
        text(d.m_sSubText, d.m_dSubTextWidth, d.m_dSubTextOffset, subFactor, 0.3 * h);
        text(d.m_sText, d.m_dTextWidth, d.m_dTextOffset, textFactor, -1.3 * h);
    } else {
        text(d.m_sText, d.m_dTextWidth, d.m_dTextOffset, textFactor, -0.5 * h);
    }
    if (d.m_iShape != 1) {
        const double lambda = LeaderAngle(Flat(F), Flat(B));
        // Each barb is 0.4 S long and about 10 degrees off the leader's first segment.
        const AcGePoint3d W1 = Flat(F) + Dir(lambda + 0.175) * (0.4 * S);
        const AcGePoint3d W2 = Flat(F) + Dir(lambda - 0.175) * (0.4 * S);
        if (d.m_iFilled == 1)
            filled({W1, F, W2});
        else
            lines({W1, F, W2});
    }
    return picture;
}
