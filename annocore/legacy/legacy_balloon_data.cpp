// Rules of the older part-number balloons that need no host beyond geometry helpers.
#include "annocore/legacy/legacy_balloon_data.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ads/resbuf.h"
#include "annocore/entity/three_point_circle.h"
#include "lispkit/shape_intersections_kit.h"

namespace {

constexpr double kPi = std::numbers::pi;

// The direction angle from a to b in the XY plane, from 0 to 2 pi.
double AngleOf(const AcGePoint3d& a, const AcGePoint3d& b) {
    double angle = std::atan2(b.y - a.y, b.x - a.x);
    if (angle < 0.0) angle += 2.0 * kPi;
    return angle;
}

AcGePoint3d Flat(double x, double y) { return AcGePoint3d(x, y, 0.0); }

AcGePoint3d MidpointFlat(const AcGePoint3d& a, const AcGePoint3d& b) {
    return Flat((a.x + b.x) / 2.0, (a.y + b.y) / 2.0);
}

bool IsColumn(const LegacyBalloonData& b) { return (b.m_iArrayFlags & 1) != 0; }
int Direction(const LegacyBalloonData& b) { return b.m_iSide == 1 ? 1 : -1; }
// +1 when a column grows upward (the bend level with or below the head), else -1.
int Growth(const LegacyBalloonData& b) { return b.m_ptBend.y <= b.m_ptPosition.y ? 1 : -1; }

}  // namespace

void LegacyBalloonData::ensureEntrySlots(int entries) {
    const size_t size = static_cast<size_t>(std::max(entries, kLegacyBalloonEntrySlots));
    if (m_dTextWidth.size() < size) m_dTextWidth.resize(size, 0.0);
    if (m_dTextOffset.size() < size) m_dTextOffset.resize(size, 0.0);
}

double LegacyBalloonData::widthOf(int entry) const {
    return entry >= 0 && static_cast<size_t>(entry) < m_dTextWidth.size() ? m_dTextWidth[entry] : 0.0;
}

double LegacyBalloonData::offsetOf(int entry) const {
    return entry >= 0 && static_cast<size_t>(entry) < m_dTextOffset.size() ? m_dTextOffset[entry] : 0.0;
}

int LegacyBalloonEntryNumber(const LegacyBalloonData& b, int running) {
    const bool reversed = (b.m_iArrayFlags & 2) != 0;
    bool mirror = reversed;
    if (IsColumn(b) && Growth(b) == 1) mirror = !reversed;
    return mirror ? 2 * b.m_iStartNumber + b.m_iCount - 1 - running : running;
}

std::wstring LegacyBalloonLabel(const LegacyBalloonData& b, const LegacyBalloonRules& rules, int running) {
    std::wstring label;
    if (rules.classNameInLabels && b.m_iShowClassNow == 1) label = b.m_sClassName;
    return label + b.m_sPrefix + std::to_wstring(LegacyBalloonEntryNumber(b, running)) + b.m_sSuffix;
}

std::array<AcGePoint3d, 8> LegacyOvalPoints(const LegacyBalloonData& b, const AcGePoint3d& c) {
    const double a = b.m_dHeadSize / 2.0;
    const double bh = b.m_dHeadHeight / 2.0;
    const double r = std::sqrt(a * a + bh * bh);
    const double rho = ((r - a + bh) / 2.0) / std::cos(std::atan(bh / a));
    const double big = ((r + a - bh) / 2.0) / std::cos(std::atan(a / bh));
    const double d = a - rho;
    const double h = std::sqrt((big - rho) * (big - rho) - d * d);
    const double theta = std::atan(d / h);
    const double sx = big * std::sin(theta);
    const double sy = big * std::cos(theta) - h;
    return {Flat(c.x + sx, c.y + sy), Flat(c.x, c.y + bh), Flat(c.x - sx, c.y + sy), Flat(c.x - a, c.y),
            Flat(c.x - sx, c.y - sy), Flat(c.x, c.y - bh), Flat(c.x + sx, c.y - sy), Flat(c.x + a, c.y)};
}

namespace {

// Where the segment from the bend to the head position first crosses the oval around the
// head position; the bend when it crosses none of the four arcs.
AcGePoint3d OvalLeaderEnd(const LegacyBalloonData& b) {
    const auto q = LegacyOvalPoints(b, b.m_ptPosition);
    const int arcs[4][3] = {{0, 1, 2}, {2, 3, 4}, {4, 5, 6}, {6, 7, 0}};
    const ads_point from = {b.m_ptBend.x, b.m_ptBend.y, 0.0};
    const ads_point to = {b.m_ptPosition.x, b.m_ptPosition.y, 0.0};
    for (const auto& arc : arcs) {
        AcGePoint3d centre;
        double radius = 0.0;
        if (!CircleFrom3Points(q[arc[0]], q[arc[1]], q[arc[2]], centre, radius)) continue;
        const ads_point middle = {centre.x, centre.y, 0.0};
        resbuf* hits = IntersectSegmentArc(from, to, middle, radius, AngleOf(centre, q[arc[0]]),
                                           AngleOf(centre, q[arc[2]]));
        if (!hits) continue;
        const AcGePoint3d end(hits->resval.rpoint[0], hits->resval.rpoint[1], hits->resval.rpoint[2]);
        acutRelRb(hits);
        return end;
    }
    return b.m_ptBend;
}

AcGePoint3d LeaderEnd(const LegacyBalloonData& b) {
    const AcGePoint3d& p = b.m_ptPosition;
    switch (b.m_iShape) {
        case 1: {
            const double angle = AngleOf(Flat(p.x, p.y), Flat(b.m_ptBend.x, b.m_ptBend.y));
            return Flat(p.x + b.m_dHeadSize / 2.0 * std::cos(angle), p.y + b.m_dHeadSize / 2.0 * std::sin(angle));
        }
        case 3: return OvalLeaderEnd(b);
        // Underlines, bare texts, the bare line, and shapes without heads: the head position.
        default: return p;
    }
}

void AddLeader(const LegacyBalloonData& b, LegacyPicture& picture) {
    const Adesk::Int16 colour = b.m_iLineColor;
    LegacyPrimitive leader;
    leader.colour = colour;
    leader.points = {b.m_ptLeaderStart, b.m_ptBend, LeaderEnd(b)};
    picture.push_back(leader);
    const AcGePoint3d& s = b.m_ptLeaderStart;
    const double a = AngleOf(s, b.m_ptBend);
    const double size = b.m_dArrowSize;
    const AcGePoint3d p1 = Flat(s.x + size * std::cos(a + 0.175), s.y + size * std::sin(a + 0.175));
    const AcGePoint3d p2 = Flat(s.x + size * std::cos(a - 0.175), s.y + size * std::sin(a - 0.175));
    LegacyPrimitive mark;
    mark.colour = colour;
    if (b.m_iArrow == 0) {
        mark.kind = LegacyPrimitive::Kind::Dot;
        mark.centre = s;
        mark.radius = size / 2.0;
        mark.normal = b.m_vNormal;
    } else if (b.m_iArrow == 2) {
        mark.kind = LegacyPrimitive::Kind::FilledTriangle;
        mark.points = {p1, s, p2};
    } else {
        mark.points = {p1, s, p2};
    }
    picture.push_back(mark);
}

class HeadLayout {
public:
    HeadLayout(const LegacyBalloonData& b, const LegacyBalloonRules& rules, LegacyBalloonPicture& out)
        : b_(b), rules_(rules), out_(out), n_(b.count()), s_(b.m_iStartNumber), dir_(Direction(b)),
          sigma_(Growth(b)) {}

    void layout() {
        switch (b_.m_iShape) {
            case 0: underlines(); break;
            case 1: roundHeads(false); break;
            case 2: bareLabels(); break;
            case 3: roundHeads(true); break;
            default: break;
        }
    }

private:
    // The compression factor of an entry's label in its head; a fit that gives no usable
    // factor leaves the label at its natural width.
    double factor(int entry) const {
        const double d = b_.m_dHeadSize, h = b_.m_dTextHeight, g = b_.m_dTextGap;
        double room = 0.0;
        if (b_.m_iShape == 0) room = d - 2.0 * g;
        else if (b_.m_iShape == 1) room = 2.0 * std::sqrt((d / 2.0) * (d / 2.0) - (0.7 * h) * (0.7 * h));
        else room = d - 3.0 * g;
        const double w = b_.widthOf(entry);
        if (room > w) return 1.0;
        const double k = room / w;
        return std::isfinite(k) && k > 0.0 ? k : 1.0;
    }

    void line(const AcGePoint3d& from, const AcGePoint3d& to) {
        out_.picture.push_back(LegacyLine(from, to, b_.m_iLineColor));
    }

    void label(int entry, const AcGePoint3d& at, double widthFactor) {
        const std::wstring text = LegacyBalloonLabel(b_, rules_, s_ + entry);
        out_.picture.push_back(LegacyText(at, text, b_.m_dTextHeight, widthFactor, b_.m_iTextColor));
        out_.orderGrip = at;
        out_.hasOrderGrip = true;
        out_.lastLabel = text;
    }

    // The label of an entry centred on an underline that starts at x0 and runs along dir.
    void underlineLabel(int entry, double x0, double y) {
        const double k = factor(entry);
        const double x = x0 + dir_ * b_.m_dHeadSize / 2.0 - (b_.widthOf(entry) / 2.0 + b_.offsetOf(entry)) * k;
        label(entry, Flat(x, y + b_.m_dTextGap), b_.m_dWidthFactor * k);
    }

    void centredLabel(int entry, const AcGePoint3d& centre) {
        const double k = factor(entry);
        const double x = centre.x - (b_.widthOf(entry) / 2.0 + b_.offsetOf(entry)) * k;
        label(entry, Flat(x, centre.y - b_.m_dTextHeight / 2.0), b_.m_dWidthFactor * k);
    }

    void underlines() {
        const AcGePoint3d& p = b_.m_ptPosition;
        const double d = b_.m_dHeadSize, w = b_.m_dHeadGap, m = b_.m_dLabelMargin;
        const AcGePoint3d firstEnd = Flat(p.x + dir_ * d, p.y);
        line(p, firstEnd);
        out_.sideGrip = firstEnd;
        out_.hasSideGrip = true;
        if (!IsColumn(b_)) {
            // Rows read left to right: toward -X the head at P carries the last entry.
            const int first = dir_ == 1 ? 0 : n_ - 1;
            underlineLabel(first, p.x, p.y);
            AcGePoint3d e = firstEnd;
            for (int step = 1; step < n_; ++step) {
                const int entry = dir_ == 1 ? step : n_ - 1 - step;
                const AcGePoint3d notch = Flat(e.x + dir_ * w / 2.0, p.y - m);
                line(notch, e);
                const AcGePoint3d start = Flat(e.x + dir_ * w, p.y);
                line(notch, start);
                const AcGePoint3d end = Flat(start.x + dir_ * d, p.y);
                line(start, end);
                underlineLabel(entry, start.x, p.y);
                e = end;
            }
            out_.arrayGrip = Flat(p.x + dir_ * (n_ * d + (n_ - 1) * w), p.y);
        } else {
            underlineLabel(0, p.x, p.y);
            double y = p.y;
            for (int i = 1; i < n_; ++i) {
                const double next = p.y + sigma_ * i * b_.m_dHeadHeight;
                line(Flat(p.x, y), Flat(p.x, next));
                line(Flat(p.x + dir_ * d, next), Flat(p.x, next));
                underlineLabel(i, p.x, next);
                y = next;
            }
            out_.arrayGrip = n_ == 1 ? firstEnd : Flat(p.x, y);
        }
        out_.hasArrayGrip = true;
    }

    void oval(const AcGePoint3d& centre) {
        const auto q = LegacyOvalPoints(b_, centre);
        if (!std::isfinite(q[0].x) || !std::isfinite(q[0].y)) {
            // No wider than high: the four-centre construction has no oval to give.
            roundOutline(centre);
            return;
        }
        const int arcs[4][3] = {{0, 1, 2}, {2, 3, 4}, {4, 5, 6}, {6, 7, 0}};
        for (const auto& arc : arcs) {
            LegacyPrimitive piece;
            piece.kind = LegacyPrimitive::Kind::Arc3P;
            piece.colour = b_.m_iLineColor;
            piece.points = {q[arc[0]], q[arc[1]], q[arc[2]]};
            out_.picture.push_back(piece);
        }
    }

    void roundOutline(const AcGePoint3d& centre) {
        LegacyPrimitive circle;
        circle.kind = LegacyPrimitive::Kind::Circle;
        circle.colour = b_.m_iLineColor;
        circle.centre = centre;
        circle.radius = b_.m_dHeadSize / 2.0;
        circle.normal = b_.m_vNormal;
        out_.picture.push_back(circle);
    }

    void roundHead(bool oval, const AcGePoint3d& centre, int entry) {
        if (oval) this->oval(centre);
        else roundOutline(centre);
        centredLabel(entry, centre);
        out_.arrayGrip = centre;
        out_.hasArrayGrip = true;
    }

    // Circles and ovals: rows step by the head size, columns by the diameter (circles) or
    // the oval's height.
    void roundHeads(bool oval) {
        const AcGePoint3d& p = b_.m_ptPosition;
        const double d = b_.m_dHeadSize;
        const double columnStep = oval ? b_.m_dHeadHeight : d;
        const int heads = std::max(n_, 1);
        for (int i = 0; i < heads; ++i) {
            AcGePoint3d centre = p;
            int entry = i;
            if (IsColumn(b_)) {
                centre = i == 0 ? p : Flat(p.x, p.y + sigma_ * i * columnStep);
            } else if (dir_ == 1) {
                centre = i == 0 ? p : Flat(p.x + i * d, p.y);
            } else {
                centre = i == 0 ? p : Flat(p.x - i * d, p.y);
                entry = n_ - 1 - i;
            }
            roundHead(oval, centre, entry);
        }
    }

    void bareLabels() {
        const AcGePoint3d& p = b_.m_ptPosition;
        const double h = b_.m_dTextHeight, g = b_.m_dTextGap, m = b_.m_dLabelMargin, w = b_.m_dHeadGap;
        const double f = b_.m_dWidthFactor;
        const bool below = p.y <= b_.m_ptBend.y;
        if (n_ == 1) {
            const double x = dir_ == 1 ? p.x + g + b_.offsetOf(0) : p.x - g - b_.widthOf(0) + b_.offsetOf(0);
            label(0, Flat(x, below ? p.y - 0.6 * h : p.y - 0.3 * h), f);
            return;
        }
        double total = (n_ - 1) * (w + 2.0 * m);
        for (int i = 0; i < n_; ++i) total += b_.widthOf(i);
        const double y = below ? p.y - h - g : p.y + g;
        const double dashY = below ? p.y - h / 2.0 - g : p.y + h / 2.0 + g;
        const double x0 = p.x - total / 2.0 + b_.offsetOf(0);
        label(0, Flat(x0, y), f);
        double left = x0 - m;
        double previous = b_.widthOf(0);
        for (int i = 1; i < n_; ++i) {
            const AcGePoint3d dashFrom = Flat(left + previous + 2.0 * m, dashY);
            const AcGePoint3d dashTo = Flat(dashFrom.x + w, dashY);
            line(dashFrom, dashTo);
            left = dashTo.x;
            label(i, Flat(left + m + b_.offsetOf(i), y), f);
            previous = b_.widthOf(i);
        }
    }

    const LegacyBalloonData& b_;
    const LegacyBalloonRules& rules_;
    LegacyBalloonPicture& out_;
    const int n_, s_, dir_, sigma_;
};

}  // namespace

LegacyBalloonPicture LayoutLegacyBalloon(const LegacyBalloonData& b, const LegacyBalloonRules& rules) {
    LegacyBalloonPicture out;
    if (b.m_iLine == 1) AddLeader(b, out.picture);
    if (b.m_iShape == 6) {
        const AcGePoint3d& p = b.m_ptPosition;
        LegacyPrimitive bare = LegacyLine(p, Flat(p.x + Direction(b) * b.m_dHeadSize, p.y), b.m_iLineColor, false);
        bare.setsColour = b.m_iLine == 1;
        out.picture.push_back(bare);
    } else {
        HeadLayout(b, rules, out).layout();
    }
    return out;
}

std::vector<AcGePoint3d> LegacyBalloonGripPoints(const LegacyBalloonData& b) {
    std::vector<AcGePoint3d> grips;
    if (b.m_iLine == 1) grips.insert(grips.end(), {b.m_ptLeaderStart, b.m_ptBend});
    grips.push_back(b.m_ptPosition);
    if (b.m_iShape == 0) grips.push_back(b.m_ptSideGrip);
    if (b.m_iShape != 2 && b.m_iCount > 1) grips.push_back(b.m_ptArrayGrip);
    if (b.m_iCount > 1) grips.push_back(b.m_ptOrderGrip);
    return grips;
}

namespace {

void ReverseTextMeasures(LegacyBalloonData& b) {
    const int n = std::min<int>(b.count(), static_cast<int>(b.m_dTextWidth.size()));
    std::reverse(b.m_dTextWidth.begin(), b.m_dTextWidth.begin() + n);
    std::reverse(b.m_dTextOffset.begin(), b.m_dTextOffset.begin() + n);
}

void SetColumnFlag(LegacyBalloonData& b, bool column) {
    b.m_iArrayFlags = column ? static_cast<Adesk::Int16>(b.m_iArrayFlags | 1) : static_cast<Adesk::Int16>(b.m_iArrayFlags & 2);
}

void ToggleOrder(LegacyBalloonData& b) {
    b.m_iArrayFlags = (b.m_iArrayFlags & 2) ? static_cast<Adesk::Int16>(b.m_iArrayFlags & 1)
                                            : static_cast<Adesk::Int16>(b.m_iArrayFlags | 2);
}

double Degrees(double radians) { return radians * 180.0 / kPi; }

bool AnglesAgree(double a, double b) { return std::fabs(a - b) < 1e-4; }

void MoveWithLeader(LegacyBalloonData& b, const std::vector<bool>& marked, const AcGeVector3d& offset) {
    const Adesk::Int16 flagsBefore = b.m_iArrayFlags;
    const bool headWasAbove = b.m_ptBend.y <= b.m_ptPosition.y;
    const bool flipped = (b.m_iSide == 1 && b.m_ptBend.x > b.m_ptPosition.x) ||
                         (b.m_iSide == 2 && !(b.m_ptBend.x > b.m_ptPosition.x));
    bool sideSet = false;
    const int arrayGrip = b.m_iShape == 0 ? 4 : 3;
    const int orderGrip = b.m_iShape == 0 ? 5 : b.m_iShape == 2 ? 3 : 4;
    for (int index = 0; index < 6; ++index) {
        if (!marked[index]) continue;
        if (index == 0) {
            const AcGePoint3d old = b.m_ptLeaderStart;
            b.m_ptLeaderStart += offset;
            if (AnglesAgree(AngleOf(old, b.m_ptBend), AngleOf(b.m_ptBend, b.m_ptPosition)))
                b.m_ptBend = MidpointFlat(b.m_ptLeaderStart, b.m_ptPosition);
        } else if (index == 1) {
            AcGePoint3d bend = b.m_ptBend + offset;
            double d = std::fabs(AngleOf(b.m_ptLeaderStart, b.m_ptPosition) - AngleOf(b.m_ptLeaderStart, bend));
            if (d >= kPi) d = 2.0 * kPi - d;
            if (d < 0.15) bend = MidpointFlat(b.m_ptLeaderStart, b.m_ptPosition);
            b.m_ptBend = bend;
        } else if (index == 2) {
            const AcGePoint3d moved = b.m_ptPosition + offset;
            if (AnglesAgree(AngleOf(b.m_ptPosition, b.m_ptBend), AngleOf(b.m_ptBend, b.m_ptLeaderStart)))
                b.m_ptBend = MidpointFlat(b.m_ptLeaderStart, moved);
            b.m_ptPosition = moved;
        } else if (index == 3 && b.m_iShape == 0) {
            const AcGePoint3d q = b.m_ptSideGrip + offset;
            b.m_iSide = b.m_ptPosition.x > q.x ? 2 : 1;
            sideSet = true;
        } else if (index == arrayGrip && b.m_iShape != 2) {
            if (b.m_iCount <= 1) continue;
            const double a = Degrees(AngleOf(b.m_ptPosition, b.m_ptArrayGrip + offset));
            if (a > 315.0 || a < 45.0) SetColumnFlag(b, false);
            else if (a > 45.0 && a < 135.0) SetColumnFlag(b, true);
            else if (a > 135.0 && a < 225.0) SetColumnFlag(b, false);
            else SetColumnFlag(b, true);
        } else if (index == orderGrip) {
            ToggleOrder(b);
        }
    }
    if (!flipped && !sideSet) b.m_iSide = b.m_ptBend.x > b.m_ptPosition.x ? 2 : 1;
    b.m_bKeepWidths = 1;
    if (b.m_iArrayFlags != flagsBefore && b.m_iSide == 1) ReverseTextMeasures(b);
    if (b.m_iArrayFlags & 1) {
        const bool nowBelow = b.m_ptBend.y > b.m_ptPosition.y;
        const bool nowAbove = b.m_ptPosition.y > b.m_ptBend.y;
        if ((nowBelow && headWasAbove) || (nowAbove && !headWasAbove)) ReverseTextMeasures(b);
    }
}

void MoveWithoutLeader(LegacyBalloonData& b, const std::vector<bool>& marked, const AcGeVector3d& offset) {
    for (int index = 0; index < 3; ++index) {
        if (!marked[index]) continue;
        if (index == 0) {
            b.m_ptPosition += offset;
        } else if (index == 1) {
            const double a = Degrees(AngleOf(b.m_ptPosition, b.m_ptArrayGrip + offset));
            if (a > 315.0 || a < 45.0) {
                SetColumnFlag(b, false);
                b.m_iSide = 1;
                b.m_ptBend = b.m_ptPosition;
            } else if (a > 45.0 && a < 135.0) {
                SetColumnFlag(b, true);
                b.m_iSide = 1;
                b.m_ptBend.y = b.m_ptPosition.y - 0.1;
            } else if (a > 135.0 && a < 225.0) {
                SetColumnFlag(b, false);
                b.m_iSide = 2;
                b.m_ptBend = b.m_ptPosition;
            } else {
                SetColumnFlag(b, true);
                b.m_iSide = 1;
                b.m_ptBend.y = b.m_ptPosition.y + 0.1;
            }
        } else {
            ToggleOrder(b);
        }
    }
    b.m_bKeepWidths = 1;
}

}  // namespace

void MoveLegacyBalloonGrips(LegacyBalloonData& b, const std::vector<int>& indices, const AcGeVector3d& offset) {
    std::vector<bool> marked(6, false);
    const int limit = b.m_iLine == 1 ? 6 : 3;
    for (int index : indices)
        if (index >= 0 && index < limit) marked[index] = true;
    if (b.m_iLine == 1) MoveWithLeader(b, marked, offset);
    else MoveWithoutLeader(b, marked, offset);
}

void TransformLegacyBalloon(LegacyBalloonData& b, const AcGeMatrix3d& transform, bool scaleLengths) {
    const bool natural = b.m_iLine == 1 && ((b.m_iSide == 2 && b.m_ptBend.x > b.m_ptPosition.x) ||
                                            (b.m_iSide == 1 && !(b.m_ptBend.x > b.m_ptPosition.x)));
    if (scaleLengths && std::fabs(transform(0, 0) - transform(1, 1)) < 1e-6) {
        const double factor = transform.scale();
        for (double* length : {&b.m_dScale, &b.m_dTextGap, &b.m_dHeadHeight, &b.m_dLabelMargin, &b.m_dHeadGap,
                               &b.m_dHeadSize, &b.m_dTextHeight, &b.m_dArrowSize})
            *length *= factor;
    }
    b.m_ptLeaderStart.transformBy(transform);
    b.m_ptPosition.transformBy(transform);
    b.m_ptBend.transformBy(transform);
    b.m_vNormal.transformBy(transform);
    b.m_vNormal.normalize();
    if (natural) b.m_iSide = b.m_ptBend.x > b.m_ptPosition.x ? 2 : 1;
    b.m_bKeepWidths = 1;
}

std::vector<AcGePoint3d> LegacyBalloonSnapPoints(const LegacyBalloonData& b, int osnapMode) {
    if (osnapMode == 1) return {b.m_ptLeaderStart, b.m_ptPosition, b.m_ptArrayGrip};
    if (osnapMode == 2) return {b.m_ptBend};
    return {};
}

namespace {

// The side from the direction of the new head position seen from a point.
void TakeSideFrom(LegacyBalloonData& b, const AcGePoint3d& from) {
    const double a = AngleOf(Flat(from.x, from.y), Flat(b.m_ptPosition.x, b.m_ptPosition.y));
    b.m_iSide = (a <= kPi / 2.0 || a >= 3.0 * kPi / 2.0) ? 1 : 2;
}

}  // namespace

void SetLegacyBalloonPosition(LegacyBalloonData& b, const AcGePoint3d& position) {
    b.m_ptLastPosition = b.m_ptPosition;
    b.m_ptPosition = position;
    if (b.m_iLine == 0) {
        b.m_ptBend = position;
        b.m_ptLeaderStart = position;
        return;
    }
    b.m_ptBend = MidpointFlat(b.m_ptLeaderStart, position);
    if (!b.m_bSideFixed) TakeSideFrom(b, b.m_ptLeaderStart);
}

void MoveLegacyBalloonPosition(LegacyBalloonData& b, const AcGePoint3d& position) {
    const AcGePoint3d old = b.m_ptPosition;
    b.m_ptLastPosition = old;
    b.m_ptPosition = position;
    if (b.m_iLine == 0) {
        b.m_ptBend = position;
        b.m_ptLeaderStart = position;
        return;
    }
    if (AnglesAgree(AngleOf(b.m_ptLeaderStart, b.m_ptBend), AngleOf(b.m_ptLeaderStart, old)))
        b.m_ptBend = MidpointFlat(b.m_ptLeaderStart, position);
    if (!b.m_bSideFixed) TakeSideFrom(b, b.m_ptBend);
}

void RestoreLegacyBalloonPosition(LegacyBalloonData& b) {
    if (AnglesAgree(AngleOf(b.m_ptLeaderStart, b.m_ptBend), AngleOf(b.m_ptLeaderStart, b.m_ptPosition)))
        b.m_ptBend = MidpointFlat(b.m_ptLeaderStart, b.m_ptLastPosition);
    b.m_ptPosition = b.m_ptLastPosition;
}

double LegacyBalloonHeadWidth(const LegacyBalloonData& b) {
    if (b.m_iShape != 2) return b.m_dHeadSize;
    if (b.m_iCount == 1) return b.widthOf(0) + 2.0 * b.m_dTextGap;
    return b.widthOf(b.m_iCount / 2);
}

double LegacyBalloonGroupLength(const LegacyBalloonData& b) {
    const int n = b.m_iCount;
    const double d = b.m_dHeadSize;
    if (b.m_iShape == 2) {
        if (n == 1) return b.widthOf(0);
        double sum = 0.0;
        for (int i = 0; i < n; ++i) sum += b.widthOf(i);
        return sum + (n - 1) * (b.m_dHeadGap + 2.0 * b.m_dLabelMargin);
    }
    if (IsColumn(b)) return d;
    if (b.m_iShape == 0) return n * d + (n - 1) * b.m_dHeadGap;
    return n * d;
}

double LegacyBalloonGroupHeight(const LegacyBalloonData& b) {
    const int n = b.m_iCount;
    if (b.m_iShape == 1) return IsColumn(b) ? n * b.m_dHeadSize : b.m_dHeadSize;
    if (b.m_iShape == 2) return b.m_dHeadSize;
    return IsColumn(b) ? n * b.m_dHeadHeight : b.m_dHeadHeight;
}

double LegacyBalloonHeadHeight(const LegacyBalloonData& b) {
    return b.m_iShape == 1 ? b.m_dHeadSize : b.m_dHeadHeight;
}

double LegacyBalloonHalfHeadHeight(const LegacyBalloonData& b) {
    if (b.m_iShape == 1) return b.m_dHeadSize / 2.0;
    if (b.m_iShape == 2) return b.m_dTextHeight / 2.0 + b.m_dTextGap;
    return b.m_dHeadHeight / 2.0;
}

double LegacyBalloonJoinOffset(const LegacyBalloonData& b) {
    if (b.m_iShape == 1) return b.m_dHeadSize / 2.0;
    if (b.m_iShape == 2) {
        if (b.m_iCount > 1) return b.m_dTextHeight / 2.0 + b.m_dTextGap;
        return b.m_ptPosition.y > b.m_ptBend.y ? 0.2 * b.m_dTextHeight : 0.1 * b.m_dTextHeight;
    }
    return b.m_dHeadHeight / 2.0;
}
