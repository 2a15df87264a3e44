// The axis-aligned weld row: layout positions, dashes, flag, signs, texts, contours, the
// eighteen weld symbol figures and the tail.
#include "annocore/legacy/weld_axis_row.h"

#include <cmath>
#include <numbers>

namespace {


// Points of a weld symbol figure in units of h: u along the line from the symbol cell's
// start, v away from the line on the side drawn.
struct FigurePoint {
    double u;
    double v;
};

// Only chains read `count`. An arc takes its three points as start, a point on the way and end,
// and a circle takes its first point as centre, with a radius of 0.5 h set where it is drawn. A
// chain of more than five points needs a larger array.
struct FigurePart {
    enum Kind { Chain, Arc, Circle } kind;
    int count;  // points of a chain
    FigurePoint points[5];
};

// `parts` must match the entries filled in below it, since the drawing loop trusts it and unfilled
// entries are zeros.
struct Figure {
    int parts;
    FigurePart part[3];
};

using P = FigurePart;
// Codes 1 to 18; code 17's box and code 18's base depend on the identification line
// and are adjusted where the figure is drawn.
const Figure kFigures[18] = {
    {2, {{P::Arc, 3, {{-0.1, 0}, {0.15, 0.14}, {0.4, 0.7}}}, {P::Arc, 3, {{0.6, 0.7}, {0.85, 0.14}, {1.1, 0}}}}},
    {2, {{P::Chain, 2, {{0.35, 0}, {0.35, 1}}}, {P::Chain, 2, {{0.65, 0}, {0.65, 1}}}}},
    {1, {{P::Chain, 3, {{0, 0.8}, {0.5, 0}, {1, 0.8}}}}},
    {1, {{P::Chain, 3, {{0.25, 0.8}, {0.25, 0}, {0.9, 0.8}}}}},
    {2, {{P::Chain, 3, {{0.08, 1.1}, {0.5, 0.5}, {0.92, 1.1}}}, {P::Chain, 2, {{0.5, 0.5}, {0.5, 0}}}}},
    {2, {{P::Chain, 2, {{0.25, 1}, {0.25, 0}}}, {P::Chain, 2, {{0.25, 0.5}, {0.67, 1}}}}},
    {2, {{P::Chain, 2, {{0.5, 0.5}, {0.5, 0}}}, {P::Arc, 3, {{0, 1}, {0.5, 0.5}, {1, 1}}}}},
    {2, {{P::Chain, 2, {{0.25, 1}, {0.25, 0}}}, {P::Arc, 3, {{0.25, 0.5}, {0.5, 0.6}, {0.75, 1}}}}},
    {2, {{P::Chain, 2, {{0, 0.55}, {1, 0.55}}}, {P::Arc, 3, {{0, 0.55}, {0.5, 0}, {1, 0.55}}}}},
    {1, {{P::Chain, 4, {{0, 0}, {1, 0}, {0, 1}, {0, 0}}}}},
    {1, {{P::Chain, 4, {{0, 0}, {0, 0.7}, {1, 0.7}, {1, 0}}}}},
    {1, {{P::Circle, 1, {{0.5, 0.5}}}}},
    {3,
     {{P::Circle, 1, {{0.5, 0.5}}},
      {P::Chain, 2, {{-0.1, 0.75}, {1.1, 0.75}}},
      {P::Chain, 2, {{-0.1, 0.25}, {1.1, 0.25}}}}},
    {2, {{P::Arc, 3, {{0.4, 0}, {0.25, 0.5}, {-0.05, 0.7}}}, {P::Arc, 3, {{1.05, 0.7}, {0.75, 0.5}, {0.6, 0}}}}},
    {2, {{P::Chain, 2, {{0.2, 0}, {0.2, 0.75}}}, {P::Arc, 3, {{0.85, 0.7}, {0.55, 0.5}, {0.4, 0}}}}},
    {3,
     {{P::Chain, 2, {{-0.15, 0}, {1.15, 0}}},
      {P::Arc, 3, {{-0.15, 0}, {0.175, 0.35}, {0.5, 0}}},
      {P::Arc, 3, {{0.5, 0}, {0.825, 0.35}, {1.15, 0}}}}},
    {2,
     {{P::Chain, 3, {{0.15, 0.8}, {0.15, 0}, {0.8, 0.8}}},
      {P::Chain, 5, {{0.15, 0}, {0.15, 0}, {1, 0}, {1, -0.7}, {0.15, -0.7}}}}},
    {1, {{P::Chain, 5, {{0, 0.75}, {1, 0.75}, {1, 0.2}, {0, 0.2}, {0, 0.75}}}}},
};

// Weld symbol codes over which a contour drops toward the line: the low figures.
bool IsLowFigure(int code) { return code == 1 || code == 3 || code == 4 || code == 9 || code == 11 || code >= 14; }

// Built for one row and used once: `build` sets the base lines and lifts that the drawing methods
// read, then moves the picture out. `baseAlong_` is computed from `length_`, so the members must
// stay declared in that order.
class RowBuilder {
public:
    // A row running toward the negative axis still gets its origin at the low end. With a
    // horizontal length of 40 and the base at x = 100, the origin is x = 60 and `baseAlong_` is
    // 40, so `at(40, 0)` is the base again.
    explicit RowBuilder(const WeldAxisRowInput& row)
        : row_(row), h_(row.h), length_(WeldAxisRowLength(row)), baseAlong_(row.towardPositive ? 0.0 : length_) {
        const AcGePoint3d& b = row.base;
        if (row.vertical) origin_ = {b.x, row.towardPositive ? b.y : b.y - length_, 0};
        else origin_ = {row.towardPositive ? b.x : b.x - length_, b.y, 0};
    }

    LegacyPicture build();

private:
    int mark(WeldMark m) const { return row_.marks[m]; }
    // A vertical row swaps the two axes, which is a mirroring and not a rotation. Arcs given by
    // three points come out right under it without any change of direction.
    AcGePoint3d at(double a, double c) const {
        return row_.vertical ? AcGePoint3d(origin_.x + c, origin_.y + a, 0) : AcGePoint3d(origin_.x + a, origin_.y + c, 0);
    }
    void chain(std::vector<AcGePoint3d> points, Adesk::Int16 colour) {
        LegacyPrimitive p;
        p.kind = LegacyPrimitive::Kind::Lines;
        p.colour = colour;
        p.withNormal = false;
        p.points = std::move(points);
        picture_.push_back(std::move(p));
    }
    void arc(const AcGePoint3d& s, const AcGePoint3d& m, const AcGePoint3d& e) {
        LegacyPrimitive p;
        p.kind = LegacyPrimitive::Kind::Arc3P;
        p.colour = row_.symbolColour;
        p.points = {s, m, e};
        picture_.push_back(std::move(p));
    }
    void circle(const AcGePoint3d& centre, double radius) {
        LegacyPrimitive p;
        p.kind = LegacyPrimitive::Kind::Circle;
        p.colour = row_.symbolColour;
        p.centre = centre;
        p.radius = radius;
        p.normal = row_.normal;
        picture_.push_back(std::move(p));
    }
    void text(int k, double a, double c) {
        LegacyPrimitive p = LegacyText(at(a, c), row_.texts[k], row_.th, row_.textWidthFactor, row_.textColour);
        p.rotation = row_.vertical ? std::numbers::pi / 2 : 0.0;
        picture_.push_back(std::move(p));
    }
    // The across offsets of the texts: upper (0, 2, 4), lower (1, 3, 5) and the tail's.
    double upperTextAcross() const { return (row_.vertical ? 0.9 * h_ : 0.3 * h_) + upperTextLift_; }
    // Text turned by 90 degrees has its tops toward -X, so the near and far distances change
    // sides. For h = 5 and no lift, a horizontal row has its upper texts at 1.5 and lower ones at
    // -4.5, a vertical row at 4.5 and -1.5.
    double lowerTextAcross() const { return (row_.vertical ? -0.3 * h_ : -0.9 * h_) - lowerTextDrop_; }

    void dashes();
    void flagAndCircle();
    void signs();
    void contour(bool upper, double along);
    void figure(bool upper, double along);
    void tail(double along);

    // Held by reference, so the input must outlive the builder.
    const WeldAxisRowInput& row_;
    const double h_;
    const double length_;
    const double baseAlong_;  // where B stands along the row
    AcGePoint3d origin_;
    double upperBase_ = 0.0, lowerBase_ = 0.0;  // base lines of the contours and symbols
    // Both are amounts of 0 or more, and the lower one is subtracted where it is used.
    double upperTextLift_ = 0.0, lowerTextDrop_ = 0.0;
    LegacyPicture picture_;
};

void RowBuilder::dashes() {
    const int line = mark(kDashedLine);
    // The value -2 draws no dashes here; `build` answers it by shifting the symbols across the
    // line.
    if (line != 1 && line != -1) return;
    const int n = WeldDashCount(length_, 0.5 * h_);
    if (n < 1) return;
    const double q = length_ / n;
    // The pitch is stretched a little so that the last dash, not the last gap, ends at the line's
    // end. For length 40 and h = 5 there are 16 dashes, q is 2.5 and the pitch 2.546875; the last
    // dash runs from 38.20 to 39.99.
    const double pitch = q + 0.3 * q / n;
    const double across = line * 0.2 * h_;
    // Dashes are counted from the base, so in a row toward the negative axis they step down from
    // `length_` to 0.
    const double sense = row_.towardPositive ? 1.0 : -1.0;
    for (int i = 0; i < n; ++i)
        chain({at(baseAlong_ + sense * i * pitch, across), at(baseAlong_ + sense * (i * pitch + 0.7 * pitch), across)},
              row_.dashColour);
}

void RowBuilder::flagAndCircle() {
    if (mark(kFieldFlag) == 1) {
        chain({row_.base, at(baseAlong_, 1.8 * h_)}, row_.symbolColour);
        LegacyPrimitive flag;
        flag.kind = LegacyPrimitive::Kind::FilledTriangle;
        flag.colour = row_.symbolColour;
        // The flag flies toward the positive axis whichever way the line runs. With h = 5 its edge
        // on the pole spans 5 to 9 across, and its point lies 5 along.
        flag.points = {at(baseAlong_, 1.8 * h_), at(baseAlong_ + h_, h_), at(baseAlong_, h_)};
        picture_.push_back(std::move(flag));
    }
    if (mark(kAllAround) == 1) circle(row_.base, 0.4 * h_);
}

void RowBuilder::signs() {
    const double s0 = row_.parts[0];
    for (int side : {1, -1}) {
        if (mark(side > 0 ? kUpperBracket : kLowerBracket) != 1) continue;
        chain({at(s0 + h_, side * 0.2 * h_), at(s0, side * 0.2 * h_), at(s0, side * h_), at(s0 + h_, side * h_)},
              row_.symbolColour);
    }
}

void RowBuilder::contour(bool upper, double along) {
    const int k = mark(upper ? kUpperContour : kLowerContour);
    const int s = mark(upper ? kUpperSymbol : kLowerSymbol);
    if (k < 1 || k > 3) return;
    const double sigma = upper ? 1.0 : -1.0;
    // Contour 2 bows toward the positive across direction on both sides and contour 3 toward the
    // negative one, so which of them bows away from the line depends on the side.
    const int away = upper ? 2 : 3;
    double drop = 0.0;
    // Low figures let the contour come closer. A code 3 figure is 0.8 h high, and its flat contour
    // lies at 1.2 - 0.24 = 0.96 h. Over the other figures a contour bowing toward the line is
    // raised by 0.2 h instead, which puts its middle at 1.2 h.
    if (IsLowFigure(s)) drop = (k == 1 || k == away) ? 0.24 : 0.16;
    else drop = k != 1 && k != away ? -0.2 : 0.0;
    // Code 16 also counts as low, so this must come after the choice above to replace its drop.
    if (s == 16) drop = 0.6;
    const double base = (upper ? upperBase_ : lowerBase_) - sigma * drop * h_;
    auto point = [&](double u, double v) { return at(along + u * h_, base + sigma * v * h_); };
    const bool fillet = s == 10;
    if (k == 1) {
        chain({point(0, 1.2), fillet ? point(0.8, 0.4) : point(1, 1.2)}, row_.symbolColour);
        return;
    }
    const bool bowsAway = k == away;
    // For code 10 the ends lie on a slope whose middle is at 0.8 h, so the arc's middle point is
    // 0.18 h to either side of that.
    if (fillet) arc(point(0, 1.2), point(0.5, bowsAway ? 0.98 : 0.62), point(1, 0.4));
    else arc(point(0, 1.2), point(0.5, bowsAway ? 1.4 : 1.0), point(1, 1.2));
}

void RowBuilder::figure(bool upper, double along) {
    const int code = mark(upper ? kUpperSymbol : kLowerSymbol);
    // Keeps the table index below in range; 0, for a side without a symbol, also ends here.
    if (code < 1 || code > 18) return;
    const int line = mark(kDashedLine);
    const double sigma = upper ? 1.0 : -1.0;
    double base = upper ? upperBase_ : lowerBase_;
    // The closed box keeps its place off the reference line when the dashes lift its side.
    if (code == 18 && line == (upper ? 1 : -1)) base -= sigma * 0.2 * h_;
    // The box of code 17 hangs a further 0.2 h out whenever an identification line is set.
    const double riser = code == 17 && line != 0 ? 0.2 : 0.0;
    // `sigma` mirrors the lower figure in the line, while u runs the same way on both sides.
    auto point = [&](FigurePoint p) { return at(along + p.u * h_, base + sigma * p.v * h_); };
    const Figure& f = kFigures[code - 1];
    for (int i = 0; i < f.parts; ++i) {
        const FigurePart& part = f.part[i];
        if (part.kind == FigurePart::Circle) {
            circle(point(part.points[0]), 0.5 * h_);
        } else if (part.kind == FigurePart::Arc) {
            arc(point(part.points[0]), point(part.points[1]), point(part.points[2]));
        } else {
            std::vector<AcGePoint3d> points;
            for (int j = 0; j < part.count; ++j) {
                // A copy, as the table is shared by all rows. The doubled first point of code 17's
                // box becomes a joint: with a riser the chain goes from v = 0 to -0.2, and the box
                // then reaches from -0.2 to -0.9.
                FigurePoint p = part.points[j];
                // Code 17's box: every point after the foot of the upright lies `riser` further out.
                if (code == 17 && i == 1 && j > 0) p.v -= riser;
                points.push_back(point(p));
            }
            chain(std::move(points), row_.symbolColour);
        }
    }
}

void RowBuilder::tail(double along) {
    if (mark(kTail) == 0) return;
    const double tailAcross = row_.vertical ? 0.4 * row_.th : -0.4 * row_.th;
    if (row_.towardPositive) {
        chain({at(along + h_, h_), at(along, 0), at(along + h_, -h_)}, row_.symbolColour);
        text(6, along + 0.6 * h_, tailAcross);
    } else {
        // A line toward the negative axis ends at 0, so `along` is not used. The text is set back
        // by its own width: for h = 5 and a width of 20 it starts at -23 and ends at -3, inside
        // the opening of the tail.
        chain({at(-h_, h_), at(0, 0), at(-h_, -h_)}, row_.symbolColour);
        text(6, -0.6 * h_ - row_.tailTextWidth, tailAcross);
    }
}

LegacyPicture RowBuilder::build() {
    const int line = mark(kDashedLine);
    // A symbol moves out only when the dashes run on its own side; its texts move half as far. For
    // h = 5 the upper base line goes to 1 and the upper texts rise by 0.5.
    const double upperLift = line == 1 && mark(kUpperSymbol) != 0 ? 0.2 * h_ : 0.0;
    const double lowerDrop = line == -1 && mark(kLowerSymbol) != 0 ? 0.2 * h_ : 0.0;
    const double straddle = line == -2 ? 0.5 * h_ : 0.0;
    upperTextLift_ = upperLift != 0.0 ? 0.1 * h_ : 0.0;
    lowerTextDrop_ = lowerDrop != 0.0 ? 0.1 * h_ : 0.0;
    upperBase_ = upperLift - straddle;
    lowerBase_ = -lowerDrop + straddle;

    const std::array<double, 6>& s = row_.parts;
    // The same test as in `WeldAxisRowLength`; the two must change together, or the symbols no
    // longer fit the line drawn.
    const bool bare = std::fabs(s[0] - 3 * h_) < 0.01;
    const double a1 = s[0] + s[1];
    const double a2 = a1 + s[2];
    // A bare row is three h long and its symbol cell is the middle third. Otherwise parts of 10,
    // 5, 8, 5, 8 and 4 give a1 = 15, a2 = 23, a3 = 28, a4 = 36 and a5 = 40.
    const double am = bare ? h_ : a2;
    const double a3 = am + s[3];
    const double a4 = a3 + s[4];
    const double a5 = a4 + s[5];

    chain({row_.base, at(baseAlong_ + (row_.towardPositive ? length_ : -length_), 0)}, row_.lineColour);
    dashes();
    flagAndCircle();
    signs();
    if (mark(kUpperLeftText) != 0) text(0, a1, upperTextAcross());
    if (mark(kLowerLeftText) != 0) text(1, a1, lowerTextAcross());
    contour(true, a2);
    contour(false, a2);
    figure(true, am);
    figure(false, am);
    if (mark(kUpperRightText) != 0) text(2, a3, upperTextAcross());
    if (mark(kLowerRightText) != 0) text(3, a3, lowerTextAcross());
    if (mark(kStaggered) != 0) {
        // One chain in the shape of a Z across the line. The two texts after it have no marks of
        // their own and depend on the staggered mark alone.
        chain({at(a4, h_), at(a4 + h_, h_), at(a4, -h_), at(a4 + h_, -h_)}, row_.symbolColour);
        text(4, a4 + 1.4 * h_, upperTextAcross());
        text(5, a4 + 1.4 * h_, lowerTextAcross());
    }
    tail(a5);
    // A member is not moved by a plain return, so without `std::move` the whole picture would be
    // copied.
    return std::move(picture_);
}

}  // namespace

double WeldAxisRowLength(const WeldAxisRowInput& row) {
    const std::array<double, 6>& s = row.parts;
    if (std::fabs(s[0] - 3 * row.h) < 0.01) return s[0];
    return s[0] + s[1] + s[2] + s[3] + s[4] + s[5];
}

int WeldDashCount(double length, double unit) {
    const double count = length / unit;
    // Checked before the cast, because converting a value that does not fit an int is undefined. A
    // `unit` of 0 gives an infinity or NaN and so ends as 0 dashes.
    if (!std::isfinite(count) || count < 1.0 || count > kMaxWeldDashes) return 0;
    return static_cast<int>(count);
}

LegacyPicture WeldAxisRowPicture(const WeldAxisRowInput& row) { return RowBuilder(row).build(); }
