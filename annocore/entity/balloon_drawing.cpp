// The balloon's drawing through the drawing context: the leader with its end mark, the
// heads of the seven styles laid out in a row, a column or a stack, their texts, and the
// connector of stacked heads. It reads the balloon's block and derived texts only.
#include "annocore/entity/dim_entity.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "annocore/entity/dim_draw_context.h"
#include "annocore/frame/symbol_lookups.h"
#include "annocore/frame/text_extents.h"
#include "db/db_database.h"
#include "shared/draftlib/lines_and_arcs.h"
#include "shared/draftlib/plane_vectors.h"

namespace {

// Turns a balloon's parameter block into lines, circles and texts sent to a drawing context.
// DrawDoRev builds a painter for the call, whose constructor settles style, text direction and
// text style; Draw then does the leader, the heads and the connector in that order. HeadPoints
// places the heads and DrawHead draws one at each point, except for style 4, which writes its
// numbers in one run. Colour and text height are state of the shared context, so a step sets the
// colour it needs before drawing, and a changed text height must be put back.
constexpr Adesk::UInt16 kNoBackground = 65535;
const AcGeVector3d kAlongX(1, 0, 0);
constexpr double kPi = 3.14159265358979323846;

// The text style of the balloon: its own, else "standard", else the drawing's current.
AcDbObjectId BalloonTextStyle(const CString& name) {
    // GetTextStyleId gives 0 on success, and the second name is tried only when the first fails.
    // Without a working database the result is a null id.
    AcDbObjectId id;
    if (GetTextStyleId(name, id) == 0 || GetTextStyleId(L"standard", id) == 0) return id;
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    return db ? db->textstyle() : AcDbObjectId();
}

// The point of segment a-b nearest b that also lies on the counter-clockwise arc of the
// circle (centre, radius) from angle `from` to `to`.
bool NearestArcCrossing(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& centre, double radius,
                        double from, double to, AcGePoint3d& best, double& bestDistance) {
    // Puts a + d * t into the circle's equation and solves the quadratic for t, in x and y only.
    // Here t = 0 is a and t = 1 is b.
    const AcGeVector3d d = b - a;
    const AcGeVector3d f = a - centre;
    const double qa = d.x * d.x + d.y * d.y;
    // A segment with no length in plan would lead to a division by zero below.
    if (qa < 1e-24) return false;
    const double qb = 2 * (f.x * d.x + f.y * d.y);
    const double qc = f.x * f.x + f.y * f.y - radius * radius;
    const double disc = qb * qb - 4 * qa * qc;
    if (disc < 0) return false;
    bool found = false;
    for (double sign : {-1.0, 1.0}) {
        const double t = (-qb + sign * std::sqrt(disc)) / (2 * qa);
        // The small margin keeps crossings that rounding puts just past an end of the segment.
        if (t < -1e-9 || t > 1 + 1e-9) continue;
        const AcGePoint3d p = a + d * t;
        double angle = std::atan2(p.y - centre.y, p.x - centre.x);
        // Angles are measured from the arc's start and lifted to be non-negative, so an arc across
        // the pi seam works: from 3.0 to -3.0 gives a sweep of about 0.28, and a point at 3.1 lies
        // 0.1 along it.
        double sweep = to - from, along = angle - from;
        while (sweep < 0) sweep += 2 * kPi;
        while (along < 0) along += 2 * kPi;
        if (along > sweep + 1e-9) continue;
        const double distance = p.distanceTo(b);
        // bestDistance carries over between calls, so a caller trying several arcs ends with the
        // crossing nearest b over all of them.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = p;
            found = true;
        }
    }
    return found;
}

class BalloonPainter {
public:
    BalloonPainter(const DoRevParam& p, DimDrawContext& context) : p_(p), c_(context) {
        // A style outside 1 to 7 is drawn as style 1, so the switches below can rely on the range.
        style_ = p.iDoRevStyle >= 1 && p.iDoRevStyle <= 7 ? p.iDoRevStyle : 1;
        th_ = p.dTextHeight;
        // Heads drawn as a line run towards the side of ptBase2, and to the right when both points
        // have the same x.
        dir_ = p.ptBase2.x >= p.ptBase1.x ? kAlongX : -kAlongX;
        textStyle_ = BalloonTextStyle(p.sTextStyle);
        c_.textStyleId = textStyle_;
        c_.textHeight = th_;
    }

    void Draw() {
        if (p_.iLine == 1) DrawLeader();
        const std::vector<AcGePoint3d> heads = HeadPoints();
        if (style_ == 4) DrawBareNumbers();
        else
            for (size_t i = 0; i < heads.size(); ++i) DrawHead(heads[i], static_cast<int>(i));
        DrawColumnConnector();
    }

private:
    void Line(int colour, const AcGePoint3d& a, const AcGePoint3d& b) {
        // The colour stays set in the context after the line, so text drawn next must set its own
        // colour first.
        c_.colorIndex = static_cast<Adesk::Int16>(colour);
        c_.DrawLine(a, b);
    }
    // Measures at the context's current text height, so a changed height must be set before a text
    // is fitted.
    double Width(const CString& text) const { return GetTextExtentsAnno(text, textStyle_, c_.textHeight).x; }
    // Draws a non-empty text at its own width when it fits, else squeezed to the width.
    void FitText(int code, const AcGePoint3d& at, const CString& text, double width) {
        if (text.IsEmpty()) return;
        c_.DrawText(code, at, kAlongX, text, width > Width(text) ? 0.0 : width, kNoBackground);
    }
    CString TextAt(const CStringArray& texts, INT_PTR i) const {
        // An index outside the array gives an empty text, since the number of heads comes from
        // iDoRevNums and need not match the number of texts. Such a head is drawn without text.
        return i >= 0 && i < texts.GetSize() ? texts[i] : CString();
    }
    int Count() const { return p_.iDoRevNums; }
    // Distance between stacked lines: the lower text of one and the upper text of the next, with a
    // gap at each line and one between the texts. With a gap of 1 and height 3.5 that is 10,
    // unless dValueH is larger.
    double StackPitch() const { return std::max(3 * p_.dDistd + 2 * th_, p_.dValueH); }

    void DrawLeader() {
        const AcGePoint3d &b0 = p_.ptBase0, &b1 = p_.ptBase1, &b3 = p_.ptBase3;
        if (style_ == 6) {
            AcGePoint3d m;
            GetMidPoint(m, b0, b1);
            // Style 6 has a kinked leader: its middle is lowered by dValuem. From (0, 0) to (10,
            // 0) with dValuem 2, it passes through (5, -2).
            m.y -= p_.dValuem;
            Line(p_.iLineColor, b0, m);
            Line(p_.iLineColor, m, b1);
        } else {
            Line(p_.iLineColor, b0, b3);
            AcGeVector3d u;
            GetUnitVector3d(u, b1, b3);
            // The last piece stops where the head begins: at ptBase1 for line heads and bare
            // numbers, at the rim of a circle, at the outer ring of style 7, or on the ellipse.
            switch (style_) {
            case 1:
            case 4:
            case 5: Line(p_.iLineColor, b3, b1); break;
            case 2: Line(p_.iLineColor, b3, b1 + u * (p_.dValueD / 2)); break;
            case 7: Line(p_.iLineColor, b3, b1 + u * (p_.dValueD / 2 + 2 * p_.dDrawingScale)); break;
            case 3: Line(p_.iLineColor, b3, EllipseCrossing()); break;
            default: break;
            }
        }
        const double s = p_.dValues;
        c_.colorIndex = static_cast<Adesk::Int16>(p_.iLineColor);
        if (p_.iArrow == 1) {
            c_.DrawCircle(b0, s / 2, 1);
        } else if (p_.iArrow == 2 || p_.iArrow == 3) {
            AcGeVector3d u;
            GetUnitVector3d(u, b0, b3);
            // The normal of the leader in plan. The arrow is 3 s long and s wide, so with s = 1
            // its corners lie 3 back from the tip and 0.5 to either side.
            const AcGeVector3d v(-u.y, u.x, 0);
            const AcGePoint3d base = b0 + u * (3 * s);
            const AcGePoint3d c1 = base + v * (s / 2), c2 = base - v * (s / 2);
            if (p_.iArrow == 2) {
                c_.DrawLine(b0, c1);
                c_.DrawLine(b0, c2);
            } else {
                c_.DrawSolidTriangle(b0, c1, c2);
            }
        }
    }

    // Where the leader's last piece meets the four arcs of the ellipse head; the head
    // point itself when it meets none.
    AcGePoint3d EllipseCrossing() const {
        AcGePoint3d pts[8];
        DimDrawContext::GetEllipseArcPoints(p_.ptBase1, p_.dValueD / 2, p_.dValueH / 2, 0.0, pts);
        AcGePoint3d best = p_.ptBase1;
        double bestDistance = 1e300;
        for (int k = 0; k < 4; ++k) {
            // Arc k takes its start, a middle point and its end from the eight points. The modulo
            // closes the ring: the last arc uses 6, 7 and 0.
            const AcGePoint3d &a = pts[2 * k], &m = pts[2 * k + 1], &b = pts[(2 * k + 2) % 8];
            AcGePoint3d centre, start, end;
            // Three points that give no circle leave out this arc only; the others are still
            // tried.
            if (GetCircleCenter3P(a, m, b, centre, start, end) != 1) continue;
            const double from = std::atan2(start.y - centre.y, start.x - centre.x);
            const double to = std::atan2(end.y - centre.y, end.x - centre.x);
            NearestArcCrossing(p_.ptBase1, p_.ptBase3, centre, centre.distanceTo(start), from, to, best, bestDistance);
        }
        return best;
    }

    std::vector<AcGePoint3d> HeadPoints() const {
        std::vector<AcGePoint3d> points;
        const int n = Count();
        const AcGePoint3d& b1 = p_.ptBase1;
        const double D = p_.dValueD;
        if (n <= 1) {
            // A single style 1 head is drawn rightwards from its point, so with ptBase2 on the
            // left it starts one length earlier and ends at ptBase1.
            points.push_back(style_ == 1 && b1.x > p_.ptBase2.x ? b1 - AcGeVector3d(D, 0, 0) : b1);
            return points;
        }
        // Several bare numbers have no head points; DrawBareNumbers lays them out itself.
        if (style_ == 4) return points;
        if (style_ == 5 || style_ == 6) {
            const double pitch = StackPitch();
            // Stacks are listed from the top down, so one that rises above ptBase1 starts at its
            // top: three heads at pitch 10 over y = 20 lie at 40, 30 and 20, the last one on
            // ptBase1.
            AcGePoint3d at = style_ == 5 && b1.y > p_.ptBase3.y ? b1 + AcGeVector3d(0, (n - 1) * pitch, 0) : b1;
            for (int i = 0; i < n; ++i, at.y -= pitch) points.push_back(at);
            return points;
        }
        if (p_.iArray == 0) {
            const double ring = D + 4;
            const double step = style_ == 7 ? ring : D;
            // Whole length of the row, used to start it further left when it runs that way. Style
            // 1 counts full lines and the breaks between them, the others the distance between the
            // first and last centres.
            const double length = style_ == 7 ? (n - 1) * ring
                                  : style_ == 1 ? n * D + (n - 1) * p_.dValuen
                                                : (n - 1) * D;
            AcGePoint3d at = p_.ptBase2.x >= b1.x ? b1 : b1 - AcGeVector3d(length, 0, 0);
            for (int i = 0; i < n; ++i) {
                points.push_back(at);
                // In style 1 the break belongs to the start of each later head, so the first step
                // is D alone. With D = 10 and dValuen = 2 the heads start at 0, 10 and 22, and the
                // third line ends at 34, the length above.
                at.x += style_ == 1 && i > 0 ? D + p_.dValuen : step;
            }
            return points;
        }
        const double pitch = style_ == 2 ? D : style_ == 3 ? p_.dValueH : style_ == 7 ? D + 4
                                                           : std::max(2 * p_.dDistd + th_, p_.dValueH);
        // A direction of 90 forces the column up, a negative one lets the side of ptBase3 decide,
        // and the rest go down.
        const bool up = p_.iArrayDirection == 90 || (p_.iArrayDirection < 0 && b1.y >= p_.ptBase3.y);
        AcGePoint3d at = up ? b1 + AcGeVector3d(0, (n - 1) * pitch, 0) : b1;
        for (int i = 0; i < n; ++i, at.y -= pitch) points.push_back(at);
        return points;
    }

    void DrawBareNumbers() {
        const AcGePoint3d& b1 = p_.ptBase1;
        const bool above = b1.y >= p_.ptBase3.y;
        const double d = p_.dDistd;
        c_.colorIndex = static_cast<Adesk::Int16>(p_.iTextColor);
        if (Count() <= 1) {
            const CString text = TextAt(p_.saHeadText, 0);
            if (!text.IsEmpty())
                c_.DrawText(3, b1 + AcGeVector3d(0, above ? d : -d, 0), kAlongX, text, 0.0, kNoBackground);
            return;
        }
        const INT_PTR n = p_.saHeadText.GetSize();
        // The run is centred on ptBase1, with three gaps of d between neighbours. For d = 1 and
        // widths 4 and 6 the total is 13: the first text covers -6.5 to -2.5, the dash -1.5 to
        // -0.5, and the second starts at 0.5.
        double total = 3 * d * static_cast<double>(n - 1);
        for (INT_PTR i = 0; i < n; ++i) total += Width(p_.saHeadText[i]);
        AcGePoint3d cursor = b1 + AcGeVector3d(-total / 2, above ? d + th_ / 2 : -(d + th_ / 2), 0);
        for (INT_PTR i = 0; i < n; ++i) {
            const CString& text = p_.saHeadText[i];
            if (!text.IsEmpty()) {
                // Set again for each number, because the dash before the next one switches the
                // context to the line colour.
                c_.colorIndex = static_cast<Adesk::Int16>(p_.iTextColor);
                c_.DrawText(4, cursor - AcGeVector3d(0, th_ / 2, 0), kAlongX, text, 0.0, kNoBackground);
            }
            if (i > 0) Line(p_.iLineColor, cursor - AcGeVector3d(2 * d, 0, 0), cursor - AcGeVector3d(d, 0, 0));
            cursor.x += Width(text) + 3 * d;
        }
    }

    void DrawHead(const AcGePoint3d& c, int i) {
        const double r = p_.dValueD / 2, d = p_.dDistd;
        const INT_PTR count = p_.saHeadText.GetSize();
        // Heads run from the top down, so this case reads the texts backwards: with three texts
        // the top head takes the last. With more heads than texts the index turns negative and
        // TextAt gives an empty text.
        const CString text = p_.iArray == -1 && p_.iOrder == 0 ? TextAt(p_.saHeadText, count - 1 - i)
                                                               : TextAt(p_.saHeadText, i);
        const AcGePoint3d below = c - AcGeVector3d(0, th_ / 2, 0);
        // The width free for a text is the circle's chord at half the text height, trimmed by the
        // factor. Radius 4 and height 3.5 give 1.9 * sqrt(16 - 3.06), about 6.8. A radius no
        // larger than the half height takes the fallback, which keeps the root's argument
        // positive.
        auto fitIn = [](double radius, double factor, double half, double otherwise) {
            return radius > half ? factor * std::sqrt(radius * radius - half * half) : otherwise;
        };
        switch (style_) {
        case 2:
        case 3: {
            c_.colorIndex = static_cast<Adesk::Int16>(p_.iLineHColor);
            if (style_ == 2) c_.DrawCircle(c, r, 0);
            else c_.DrawEllipse(c, r, p_.dValueH / 2, 0.0);
            c_.colorIndex = static_cast<Adesk::Int16>(p_.iTextColor);
            FitText(3, below, text, style_ == 2 ? fitIn(r, 1.9, th_ / 2, 2 * r) : fitIn(r, 1.65, th_ / 2, r));
            break;
        }
        case 7: {
            c_.colorIndex = static_cast<Adesk::Int16>(p_.iLineHColor);
            c_.DrawCircle(c, r, 0);
            c_.DrawCircle(c, r + 2 * p_.dDrawingScale, 0);
            c_.colorIndex = static_cast<Adesk::Int16>(p_.iTextColor);
            const int bar = text.Find(L'|');
            if (bar < 0) {
                FitText(3, below, text, fitIn(r, 1.9, th_ / 2, 2 * r));
                break;
            }
            c_.DrawLine(c - AcGeVector3d(r - 1, 0, 0), c + AcGeVector3d(r - 1, 0, 0));
            const double R = th_ + d;
            FitText(3, c + AcGeVector3d(0, d, 0), text.Left(bar), fitIn(R, 1.25, th_ / 2, 2 * R));
            // Set before FitText, which measures the lower part at this smaller height. The 0.09
            // below is the square of 0.3, half of 0.6.
            c_.textHeight = 0.6 * th_;
            const double lowerWidth = R > 0.6 * th_ ? 1.5 * std::sqrt(R * R - 0.09 * th_ * th_) : 2 * R;
            FitText(3, c - AcGeVector3d(0, d + th_ / 2, 0), text.Mid(bar + 1), lowerWidth);
            // The next head and its measurements rely on the full height, so it is restored here.
            c_.textHeight = th_;
            break;
        }
        case 5:
        case 6: {
            const CString upper = TextAt(p_.saUpperText, i), lower = TextAt(p_.saLowerText, i);
            // The line is as long as the wider text plus a gap at each end: widths 10 and 6 with a
            // gap of 1 give 12.
            const double S = std::max(Width(upper), Width(lower)) + 2 * d;
            c_.colorIndex = static_cast<Adesk::Int16>(p_.iLineHColor);
            c_.DrawLine(c, c + dir_ * S);
            const AcGePoint3d m = c + dir_ * (S / 2);
            c_.colorIndex = static_cast<Adesk::Int16>(p_.iTextColor);
            if (!upper.IsEmpty()) c_.DrawText(3, m + AcGeVector3d(0, d, 0), kAlongX, upper, 0.0, kNoBackground);
            if (!lower.IsEmpty()) c_.DrawText(6, m - AcGeVector3d(0, d, 0), kAlongX, lower, 0.0, kNoBackground);
            break;
        }
        default: {
            AcGePoint3d m;
            double width;
            if (p_.iArray == 0 || Count() <= 1) {
                AcGePoint3d s = c;
                // Each later head in a row begins with a V-shaped break dValuen wide and dValuem
                // deep, and its own line starts after it.
                if (i > 0) {
                    const AcGePoint3d b = c + AcGeVector3d(p_.dValuen, 0, 0);
                    AcGePoint3d v;
                    GetMidPoint(v, c, b);
                    v.y -= p_.dValuem;
                    Line(p_.iLineColor, c, v);
                    Line(p_.iLineColor, v, b);
                    s = b;
                }
                Line(p_.iLineHColor, s, s + AcGeVector3d(p_.dValueD, 0, 0));
                m = s + AcGeVector3d(p_.dValueD / 2, 0, 0);
                width = p_.dValueD;
            } else {
                Line(p_.iLineHColor, c, c + dir_ * p_.dValueD);
                m = c + dir_ * (p_.dValueD / 2);
                width = p_.dValueD - d;
            }
            if (text.IsEmpty()) break;
            c_.colorIndex = static_cast<Adesk::Int16>(p_.iTextColor);
            // The two calls take different points: the one at natural width is half a text height
            // higher than the squeezed one.
            if (width > Width(text))
                c_.DrawText(0, m + AcGeVector3d(0, d + th_ / 2, 0), kAlongX, text, 0.0, kNoBackground);
            else
                c_.DrawText(3, m + AcGeVector3d(0, d, 0), kAlongX, text, width, kNoBackground);
            break;
        }
        }
    }

    void DrawColumnConnector() {
        const int n = Count();
        const bool column = p_.iArray == 1 || p_.iArray == -1;
        if (n <= 1 || !(style_ == 5 || style_ == 6 || (style_ == 1 && column))) return;
        // These pitches repeat the ones in HeadPoints and must change together with them, or the
        // connector would miss the outermost head.
        const double pitch = style_ == 1 ? std::max(th_ + 2 * p_.dDistd, p_.dValueH) : StackPitch();
        const AcGePoint3d& b1 = p_.ptBase1;
        bool up;
        // Style 6 stacks go down from ptBase1 in HeadPoints, so the connector does too.
        if (style_ == 6) up = false;
        else if (column) up = p_.iArrayDirection == 90 || (p_.iArrayDirection < 0 && b1.y >= p_.ptBase0.y);
        else up = b1.y >= p_.ptBase0.y;
        const double length = (n - 1) * pitch;
        Line(p_.iLineColor, b1, b1 + AcGeVector3d(0, up ? length : -length, 0));
    }

    const DoRevParam& p_;
    DimDrawContext& c_;
    int style_;
    // The balloon's full text height, kept apart from the context's, which style 7 changes for a
    // while.
    double th_;
    AcGeVector3d dir_;
    AcDbObjectId textStyle_;
};

}  // namespace

void CZRVDimEntity::DrawDoRev(DimDrawContext& context) const {
    // The painter keeps references to the block and the context, so it lives only for this
    // statement.
    BalloonPainter(KindBlock<DoRevParam>(), context).Draw();
}
