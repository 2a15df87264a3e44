// Type 2 charstrings from TrueType contours (see type2_charstring.h).
#include "gi/type2_charstring.h"

#include <cmath>

namespace gi {
namespace {

// Charstring operators.
enum Operator : int {
    kVMoveTo = 4, kRLineTo = 5, kHLineTo = 6, kVLineTo = 7, kRRCurveTo = 8, kEndChar = 14, kRMoveTo = 21,
    kHMoveTo = 22, kRCurveLine = 24, kRLineCurve = 25, kVVCurveTo = 26, kHHCurveTo = 27, kVHCurveTo = 30,
    kHVCurveTo = 31,
};

// Operands an operator may take at most (the interpreter's stack).
constexpr size_t kMaxOperands = 48;

struct Point {
    double x, y;
};
Point mid(Point a, Point b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }
Point twoThirds(Point from, Point control) {
    return {from.x + 2 * (control.x - from.x) / 3, from.y + 2 * (control.y - from.y) / 3};
}

// Writes operators, joining a piece onto the ones before where the format lets one
// operator take several: runs of lines, runs of curves, lines and curves that turn between
// horizontal and vertical, curves then a line, lines then a curve. A curve that leaves or
// arrives along an axis leaves out the coordinate that is zero.
class CharstringWriter {
public:
    explicit CharstringWriter(std::optional<int> width) : m_width(width) {}

    void moveTo(Point p) {
        flush();
        const int dx = advanceX(p.x), dy = advanceY(p.y);
        std::vector<int> operands;
        if (m_width) operands.push_back(*m_width);
        m_width.reset();
        if (dy == 0) {
            operands.push_back(dx);
            emit(operands, kHMoveTo);
        } else if (dx == 0) {
            operands.push_back(dy);
            emit(operands, kVMoveTo);
        } else {
            operands.insert(operands.end(), {dx, dy});
            emit(operands, kRMoveTo);
        }
    }

    void lineTo(Point p) {
        const int dx = advanceX(p.x), dy = advanceY(p.y);
        if (dx == 0 && dy == 0) return;
        if (dy == 0) turning(kHLineTo, true, {dx});
        else if (dx == 0) turning(kVLineTo, false, {dy});
        else if (m_op == kRRCurveTo && fits(2)) closing(kRCurveLine, {dx, dy});
        else repeating(kRLineTo, {dx, dy});
    }

    void curveTo(Point c1, Point c2, Point p) {
        const int x1 = advanceX(c1.x), y1 = advanceY(c1.y);
        const int x2 = advanceX(c2.x), y2 = advanceY(c2.y);
        const int x3 = advanceX(p.x), y3 = advanceY(p.y);
        if (y1 == 0 && x3 == 0) turning(kHVCurveTo, true, {x1, x2, y2, y3});
        else if (x1 == 0 && y3 == 0) turning(kVHCurveTo, false, {y1, x2, y2, x3});
        else if (y1 == 0 && y3 == 0) repeating(kHHCurveTo, {x1, x2, y2, x3});
        else if (x1 == 0 && x3 == 0) repeating(kVVCurveTo, {y1, x2, y2, y3});
        else if (y1 == 0) turning(kHVCurveTo, true, {x1, x2, y2, y3, x3}, true);
        else if (x1 == 0) turning(kVHCurveTo, false, {y1, x2, y2, x3, y3}, true);
        else if (y3 == 0) starting(kHHCurveTo, {y1, x1, x2, y2, x3});
        else if (x3 == 0) starting(kVVCurveTo, {x1, y1, x2, y2, y3});
        else if (m_op == kRLineTo && fits(6)) closing(kRLineCurve, {x1, y1, x2, y2, x3, y3});
        else repeating(kRRCurveTo, {x1, y1, x2, y2, x3, y3});
    }

    std::string finish() {
        flush();
        std::vector<int> operands;
        if (m_width) operands.push_back(*m_width);
        emit(operands, kEndChar);
        return std::move(m_out);
    }

private:
    // The move from the current point to x (or y), in whole units.
    int advanceX(double x) {
        const int to = static_cast<int>(std::lround(x)), by = to - m_x;
        m_x = to;
        return by;
    }
    int advanceY(double y) {
        const int to = static_cast<int>(std::lround(y)), by = to - m_y;
        m_y = to;
        return by;
    }

    bool fits(size_t more) const { return !m_closed && m_operands.size() + more <= kMaxOperands; }

    // A piece of an operator that starts with it, ahead of pieces of the same kind.
    void starting(int op, std::initializer_list<int> operands) {
        flush();
        m_op = op;
        m_operands.assign(operands);
    }

    // A piece whose operator repeats as it is (lines, curves of one kind).
    void repeating(int op, std::initializer_list<int> operands) {
        if (m_op == op && fits(operands.size())) m_operands.insert(m_operands.end(), operands);
        else starting(op, operands);
    }

    // A piece that ends a run of another kind (curves then a line, lines then a curve).
    void closing(int op, std::initializer_list<int> operands) {
        m_op = op;
        m_operands.insert(m_operands.end(), operands);
        m_closed = true;
    }

    // A piece that starts horizontally (or vertically): it continues a run of the pair's
    // operators when the run's last piece ended in the other direction. A line along x is
    // followed by one along y; a curve that starts along x ends along y, unless it is the
    // last of its run (last), which may end in any direction.
    void turning(int op, bool startsHorizontal, std::initializer_list<int> operands, bool last = false) {
        const bool isLine = op == kHLineTo || op == kVLineTo;
        const bool sameRun = isLine ? (m_op == kHLineTo || m_op == kVLineTo) : (m_op == kHVCurveTo || m_op == kVHCurveTo);
        if (sameRun && fits(operands.size()) && m_nextHorizontal == startsHorizontal)
            m_operands.insert(m_operands.end(), operands);
        else
            starting(op, operands);
        m_nextHorizontal = !startsHorizontal;
        m_closed = last;
    }

    void flush() {
        if (m_op != 0) emit(m_operands, m_op);
        m_op = 0;
        m_operands.clear();
        m_closed = false;
    }

    void emit(const std::vector<int>& operands, int op) {
        for (int v : operands) putCffInteger(m_out, v);
        m_out += static_cast<char>(op);
    }

    std::optional<int> m_width;
    std::string m_out;
    int m_x = 0, m_y = 0;
    int m_op = 0;
    std::vector<int> m_operands;
    bool m_nextHorizontal = false;
    bool m_closed = false;  // the pending operator takes no more pieces
};

Point at(const OutlinePoint& p) { return {p.x, p.y}; }

// Where a contour starts: at the end of its longest line, where there is a line, since
// the line back to the start is left out; else at an on-curve point; nullopt when every
// point is off the curve.
std::optional<size_t> contourStart(const Contour& contour) {
    std::optional<size_t> start;
    double longest = -1;
    for (size_t i = 0; i < contour.size(); ++i) {
        if (!contour[i].onCurve) continue;
        const OutlinePoint& before = contour[(i + contour.size() - 1) % contour.size()];
        const double length = before.onCurve ? std::fabs(contour[i].x - before.x) + std::fabs(contour[i].y - before.y) : 0;
        if (length > longest) {
            start = i;
            longest = length;
        }
    }
    return start;
}

// One contour, closed by the implied line back to its start.
void drawContour(const Contour& contour, CharstringWriter& out) {
    if (contour.empty()) return;
    const size_t n = contour.size();
    const std::optional<size_t> onCurveStart = contourStart(contour);
    const size_t first = onCurveStart ? *onCurveStart + 1 : 0, count = onCurveStart ? n - 1 : n;
    const Point start = onCurveStart ? at(contour[*onCurveStart]) : mid(at(contour.back()), at(contour.front()));
    out.moveTo(start);
    Point current = start;
    std::optional<Point> control;
    auto quadTo = [&](Point q, Point to) {
        out.curveTo(twoThirds(current, q), twoThirds(to, q), to);
        current = to;
    };
    for (size_t k = 0; k < count; ++k) {
        const OutlinePoint& p = contour[(first + k) % n];
        if (p.onCurve) {
            if (control) quadTo(*control, at(p));
            else out.lineTo(at(p));
            current = at(p);
            control.reset();
        } else {
            if (control) quadTo(*control, mid(*control, at(p)));
            control = at(p);
        }
    }
    if (control) quadTo(*control, start);
}

}  // namespace

void putCffInteger(std::string& out, int v) {
    if (v >= -107 && v <= 107) {
        out += static_cast<char>(v + 139);
    } else if (v >= 108 && v <= 1131) {
        out += static_cast<char>(((v - 108) >> 8) + 247);
        out += static_cast<char>((v - 108) & 0xFF);
    } else if (v >= -1131 && v <= -108) {
        out += static_cast<char>(((-v - 108) >> 8) + 251);
        out += static_cast<char>((-v - 108) & 0xFF);
    } else {
        out += static_cast<char>(28);
        out += static_cast<char>(v >> 8 & 0xFF);
        out += static_cast<char>(v & 0xFF);
    }
}

std::string type2Charstring(const std::vector<Contour>& contours, std::optional<int> widthOperand) {
    CharstringWriter out(widthOperand);
    for (const Contour& contour : contours) drawContour(contour, out);
    return out.finish();
}

}  // namespace gi
