// The older datum symbol's record, transform, side test and grip moves.
#include "annocore/legacy/legacy_datum_data.h"

#include <cmath>
#include <numbers>

#include "annocore/legacy/legacy_leader_angles.h"
#include "ads/print.h"
#include "db/filers/dwg_filer.h"

namespace {

constexpr double kPi = std::numbers::pi;

// A tangent that may divide (not zero) or multiply (not infinite).
bool Divides(double tangent) { return std::isfinite(tangent) && std::fabs(tangent) > 1e-9; }
bool Multiplies(double tangent) { return std::isfinite(tangent) && std::fabs(tangent) < 1e9; }

double Swing(double tail, double drag) {
    const double d = std::fabs(tail - drag);
    return d < kPi ? d : 2 * kPi - d;
}

// Sector of a direction: 0 below pi/4 or above 7pi/4, then 1, 2, 3 counter-clockwise;
// -1 exactly on a sector limit.
int Sector(double angle) {
    for (double limit : {kPi / 4, 3 * kPi / 4, 5 * kPi / 4, 7 * kPi / 4})
        if (angle == limit) return -1;
    if (angle < kPi / 4 || angle > 7 * kPi / 4) return 0;
    if (angle < 3 * kPi / 4) return 1;
    if (angle < 5 * kPi / 4) return 2;
    return 3;
}

enum class Step { Done, Refused, NoFiniteResult };

// Grip 0: the frame point dragged to N.
Step MoveFramePoint(LegacyDatumData& d, const AcGePoint3d& N) {
    const AcGePoint3d& F = d.m_ptFoot;
    AcGePoint3d& B = d.m_ptBend;
    AcGePoint3d& P = d.m_ptFrame;
    if (N.isEqualTo(F) || N.isEqualTo(B)) return Step::Refused;
    const double lambda = LeaderAngle(F, B);
    const double tau = LeaderAngle(B, P);
    const double gamma = LeaderAngle(B, N);
    const double swing = Swing(tau, gamma);
    const double s = std::tan(d.m_dFeatureAngle - kPi / 2);  // slope of the leader line
    if (swing <= 0.175) {  // the frame point slides along its tail
        if (IsHorizontal(tau)) {
            P.x = N.x;
        } else if (IsUpright(tau)) {
            P.y = N.y;
        } else {
            const double t = std::tan(tau);
            const bool byX = tau < kPi / 4 || tau >= 7 * kPi / 4 || (tau >= 3 * kPi / 4 && tau < 5 * kPi / 4);
            if (byX ? !Multiplies(t) : !Divides(t)) return Step::NoFiniteResult;
            P = byX ? AcGePoint3d(N.x, B.y + (N.x - B.x) * t, 0) : AcGePoint3d(B.x + (N.y - B.y) / t, N.y, 0);
        }
        return Step::Done;
    }
    if (!AnglesNear(tau, lambda)) {  // a bent leader: only a horizontal or upright tail changes
        const bool across = IsHorizontal(tau);
        if (!across && !IsUpright(tau)) return Step::Done;
        if (std::fabs(gamma - lambda) < 0.15) {  // dragged along the leader: straightened
            if (across ? !Divides(s) : !Multiplies(s)) return Step::NoFiniteResult;
            P = across ? AcGePoint3d(B.x + (N.y - B.y) / s, N.y, 0) : AcGePoint3d(N.x, B.y + (N.x - B.x) * s, 0);
        } else if (std::fabs(swing - kPi / 2) < kPi / 4) {  // the tail turns by a right angle
            P = across ? AcGePoint3d(B.x, N.y, 0) : AcGePoint3d(N.x, B.y, 0);
        } else if (std::fabs(swing - kPi) < kPi / 4) {  // the tail flips over the bend
            P = across ? AcGePoint3d(N.x, B.y, 0) : AcGePoint3d(B.x, N.y, 0);
        }
        return Step::Done;
    }
    // A straight leader gets a bend, the new tail horizontal or upright.
    if (IsHorizontal(tau)) {
        P = N;
        B.x = N.x;
        return Step::Done;
    }
    if (IsUpright(tau)) {
        P = N;
        B.y = N.y;
        return Step::Done;
    }
    const int sector = Sector(tau);
    if (sector < 0) return Step::Done;
    const bool sameSector = Sector(gamma) == sector;
    const bool horizontalTail = (sector == 0 || sector == 2) == sameSector;
    if (horizontalTail ? !Divides(s) : !Multiplies(s)) return Step::NoFiniteResult;
    P = N;
    B = horizontalTail ? AcGePoint3d(F.x + (N.y - F.y) / s, N.y, 0) : AcGePoint3d(N.x, F.y + (N.x - F.x) * s, 0);
    return Step::Done;
}

// Grip 1: the bend dragged to N, sliding along the leader line; the tail follows.
Step MoveBend(LegacyDatumData& d, const AcGePoint3d& N) {
    const AcGePoint3d& F = d.m_ptFoot;
    AcGePoint3d& B = d.m_ptBend;
    AcGePoint3d& P = d.m_ptFrame;
    const double lambda = LeaderAngle(F, B);
    const double tau = LeaderAngle(B, P);
    if (tau == lambda || N.isEqualTo(F) || N.isEqualTo(P) || (B.x != P.x && B.y != P.y)) return Step::Refused;
    const double t = std::tan(lambda);
    if (IsHorizontal(tau)) {
        if (!Divides(t)) return Step::NoFiniteResult;
        B = AcGePoint3d(F.x + (N.y - F.y) / t, N.y, 0);
        P.y = N.y;
    } else if (IsUpright(tau)) {
        if (!Multiplies(t)) return Step::NoFiniteResult;
        B = AcGePoint3d(N.x, F.y + (N.x - F.x) * t, 0);
        P.x = N.x;
    }
    return Step::Done;
}

}  // namespace

void WriteDatumRecord(AcDbDwgFiler* filer, const LegacyDatumData& d, bool withMarker) {
    filer->writeVector3d(d.m_vNormal);
    filer->writePoint3d(d.m_ptFrame);
    filer->writePoint3d(d.m_ptBend);
    filer->writePoint3d(d.m_ptFoot);
    filer->writeString(d.m_sSubText.c_str());
    filer->writeString(d.m_sText.c_str());
    filer->writeDouble(d.m_dFeatureAngle);
    if (withMarker) {
        filer->writeInt32(kLegacyRecordMarker);
        filer->writeInt32(d.m_iShape);
        for (double value : {d.m_dTextWidth, d.m_dSubTextWidth, d.m_dTextOffset, d.m_dSubTextOffset})
            filer->writeDouble(value);
    } else {
        filer->writeInt32(d.m_iShape);
    }
    filer->writeInt32(d.m_iSide);
    for (double value : {d.m_dSize, d.m_dTextHeight, d.m_dTargetSize}) filer->writeDouble(value);
    for (Adesk::Int32 value : {d.m_iFilled, d.m_iColor, d.m_iTextColor}) filer->writeInt32(value);
}

Acad::ErrorStatus ReadDatumRecord(AcDbDwgFiler* filer, LegacyDatumData& d, Adesk::Int32& marker) {
    marker = 0;
    filer->readVector3d(&d.m_vNormal);
    filer->readPoint3d(&d.m_ptFrame);
    filer->readPoint3d(&d.m_ptBend);
    filer->readPoint3d(&d.m_ptFoot);
    dwgReadText(filer, d.m_sSubText);
    dwgReadText(filer, d.m_sText);
    filer->readDouble(&d.m_dFeatureAngle);
    filer->readInt32(&d.m_iShape);
    if (d.m_iShape > kLegacyFormatBoundary) {
        marker = d.m_iShape;
        filer->readInt32(&d.m_iShape);
        for (double* value : {&d.m_dTextWidth, &d.m_dSubTextWidth, &d.m_dTextOffset, &d.m_dSubTextOffset})
            filer->readDouble(value);
    }
    filer->readInt32(&d.m_iSide);
    for (double* value : {&d.m_dSize, &d.m_dTextHeight, &d.m_dTargetSize}) filer->readDouble(value);
    for (Adesk::Int32* value : {&d.m_iFilled, &d.m_iColor, &d.m_iTextColor}) filer->readInt32(value);
    return filer->filerStatus();
}

void TransformDatum(LegacyDatumData& d, const AcGeMatrix3d& transform) {
    const double s = transform.scale();
    for (double* length : {&d.m_dTextWidth, &d.m_dSubTextWidth, &d.m_dTextOffset, &d.m_dSubTextOffset, &d.m_dSize,
                           &d.m_dTextHeight, &d.m_dTargetSize})
        *length *= s;
    d.m_ptFrame.transformBy(transform);
    d.m_ptBend.transformBy(transform);
    d.m_ptFoot.transformBy(transform);
    d.m_vNormal.transformBy(transform);
    d.m_vNormal.normalize();
    // The feature line square to the leader's first segment, as a direction in [0, pi).
    const double theta = LeaderAngle(AcGePoint3d(d.m_ptFoot.x, d.m_ptFoot.y, 0),
                                        AcGePoint3d(d.m_ptBend.x, d.m_ptBend.y, 0));
    if (theta < kPi / 2)
        d.m_dFeatureAngle = theta + kPi / 2;
    else if (theta < 3 * kPi / 2)
        d.m_dFeatureAngle = theta - kPi / 2;
    else
        d.m_dFeatureAngle = theta - 3 * kPi / 2;
    d.m_bSkipMeasure = 1;
}

void SetDatumSideFromPoint(LegacyDatumData& d, const AcGePoint3d& point) {
    const double theta = LeaderAngle(d.m_ptFeature, point);
    d.m_iSide = d.m_dFeatureAngle < theta && theta < d.m_dFeatureAngle + kPi ? 2 : 1;
}

bool MoveDatumGrips(LegacyDatumData& d, const AcDbIntArray& indices, const AcGeVector3d& offset) {
    d.m_bSkipMeasure = 1;
    bool hot[3] = {false, false, false};
    for (int i = 0; i < indices.length(); ++i)
        if (indices[i] >= 0 && indices[i] < 3) hot[indices[i]] = true;
    const AcGePoint3d savedFrame = d.m_ptFrame;
    const AcGePoint3d savedBend = d.m_ptBend;
    auto restore = [&] {
        d.m_ptFrame = savedFrame;
        d.m_ptBend = savedBend;
    };
    // The leader direction at the start of the last grip handled, and its new position.
    double lambda = 0.0;
    AcGePoint3d moved;
    bool handled = false;
    for (int grip : {0, 1}) {
        if (!hot[grip]) continue;
        lambda = LeaderAngle(d.m_ptFoot, d.m_ptBend);
        moved = (grip == 0 ? d.m_ptFrame : d.m_ptBend) + offset;
        const Step step = grip == 0 ? MoveFramePoint(d, moved) : MoveBend(d, moved);
        if (step == Step::Refused) return false;
        if (step == Step::NoFiniteResult) {
            restore();
            return false;
        }
        handled = true;
    }
    if (hot[2]) return true;
    if (!handled) return false;
    const AcGePoint3d& F = d.m_ptFoot;
    const AcGePoint3d& B = d.m_ptBend;
    if (kPi / 2 + kLeaderAngleTolerance < lambda && lambda < 3 * kPi / 2 - kLeaderAngleTolerance) {
        acutPrintf(L"\n1:%f,%f,%f", lambda, moved.y, F.y);
        if (B.x >= F.x) restore();  // the bend would pass the foot
    } else if (!AnglesNear(lambda, kPi / 2) && !AnglesNear(lambda, 3 * kPi / 2)) {
        if (F.x >= B.x) restore();
    } else if (AnglesNear(lambda, kPi / 2)) {
        if (F.y >= moved.y) restore();
    } else if (moved.y >= F.y) {
        restore();
    }
    // The tail folded back onto the leader.
    if (AnglesNear(LeaderAngle(d.m_ptBend, F), LeaderAngle(d.m_ptBend, d.m_ptFrame))) restore();
    return false;
}

namespace {

AcGeVector3d Dir(double angle) { return AcGeVector3d(std::cos(angle), std::sin(angle), 0); }

// The direction from the feature line towards the symbol.
double TowardsSymbol(const LegacyDatumData& d) {
    return d.m_iSide == 1 ? d.m_dFeatureAngle - kPi / 2 : d.m_dFeatureAngle + kPi / 2;
}

// Whether a pick lies within 2 drawing units of the feature line.
bool TooClose(const LegacyDatumData& d, const AcGePoint3d& q, bool horizontal) {
    const AcGePoint3d& f = d.m_ptFeature;
    if (horizontal) return std::fabs(q.y - f.y) <= 2;
    const double phi = d.m_dFeatureAngle;
    const double x0 = f.x + (q.y - f.y) / std::tan(phi);
    const double reach = 2 / std::cos(phi - kPi / 2);
    return (x0 <= q.x && q.x <= x0 + reach) || (x0 - reach <= q.x && q.x <= x0);
}

// The foot on the feature line: the feature point, or for shape 1 0.8 units towards
// the symbol.
void PlaceFoot(LegacyDatumData& d) {
    const AcGePoint3d& f = d.m_ptFeature;
    d.m_ptFoot = d.m_iShape == 1 ? AcGePoint3d(f.x, f.y, 0) + Dir(TowardsSymbol(d)) * 0.8 : f;
}

// The feature point slid along the line to the pick's x (a flat line) or y (a steep one).
void SlideFeaturePoint(LegacyDatumData& d, const AcGePoint3d& q) {
    AcGePoint3d& f = d.m_ptFeature;
    const double phi = d.m_dFeatureAngle;
    if (phi <= kPi / 4 || phi >= 3 * kPi / 4) {
        f.y += (q.x - f.x) * std::tan(phi);
        f.x = q.x;
    } else {
        f.x += (q.y - f.y) / std::tan(phi);
        f.y = q.y;
    }
    f.z = 0;
}

// The frame point on the leader from the foot, at the pick's height (a flat feature
// line) or x (a steep one); the bend halfway.
void PlaceFrameFromFoot(LegacyDatumData& d, const AcGePoint3d& q) {
    const AcGePoint3d& F = d.m_ptFoot;
    const double phi = d.m_dFeatureAngle;
    const double t = std::tan(TowardsSymbol(d));
    if (phi <= kPi / 4 || phi >= 3 * kPi / 4)
        d.m_ptFrame = AcGePoint3d(F.x + (q.y - F.y) / t, q.y, 0);
    else
        d.m_ptFrame = AcGePoint3d(q.x, F.y + (q.x - F.x) * t, 0);
}

void PlaceBendHalfway(LegacyDatumData& d) {
    d.m_ptBend = AcGePoint3d((d.m_ptFrame.x + d.m_ptFoot.x) / 2, (d.m_ptFrame.y + d.m_ptFoot.y) / 2, 0);
}

// A pick too close to the line pushed 8 units off it, towards the symbol's side.
AcGePoint3d PushedOff(const LegacyDatumData& d, AcGePoint3d q, bool horizontal) {
    if (horizontal) {
        q.y += d.m_iSide == 1 ? -8 : 8;
        return q;
    }
    const AcGePoint3d& f = d.m_ptFeature;
    return AcGePoint3d(f.x, f.y, 0) + Dir(TowardsSymbol(d)) * 8;
}

}  // namespace

void PlaceDatumOnFeature(LegacyDatumData& d, const AcGePoint3d& picked, double featureAngle,
                         const AcGePoint3d& featurePoint) {
    d.m_ptFeature = featurePoint;
    d.m_dFeatureAngle = featureAngle;
    AcGePoint3d q = picked;
    SetDatumSideFromPoint(d, q);
    const bool horizontal = d.m_dFeatureAngle == 0.0;
    if (TooClose(d, q, horizontal))
        q = PushedOff(d, q, horizontal);
    else
        SetDatumSideFromPoint(d, q);
    PlaceFoot(d);
    PlaceFrameFromFoot(d, q);
    PlaceBendHalfway(d);
}

void PlaceDatumFrameSecondFormat(LegacyDatumData& d, const AcGePoint3d& picked) {
    SetDatumSideFromPoint(d, picked);
    if (!TooClose(d, picked, std::fabs(d.m_dFeatureAngle) < kLeaderAngleTolerance)) {
        SlideFeaturePoint(d, picked);
        SetDatumSideFromPoint(d, picked);
        d.m_ptFrame = picked;
        // The foot of the perpendicular from the frame point on the feature line.
        const AcGeVector3d along = Dir(d.m_dFeatureAngle);
        const AcGePoint3d f = d.m_ptFeature;
        d.m_ptFeature = f + along * ((d.m_ptFrame - f).dotProduct(along));
        PlaceFoot(d);
    }
    PlaceBendHalfway(d);
}

void PlaceDatumFrameFirstFormat(LegacyDatumData& d, const AcGePoint3d& picked) {
    AcGePoint3d q = picked;
    SetDatumSideFromPoint(d, q);
    const bool horizontal = d.m_dFeatureAngle == 0.0;
    if (TooClose(d, q, horizontal)) {
        q = PushedOff(d, q, horizontal);
    } else {
        SlideFeaturePoint(d, q);
        SetDatumSideFromPoint(d, q);
    }
    PlaceFoot(d);
    PlaceFrameFromFoot(d, q);
    PlaceBendHalfway(d);
}
