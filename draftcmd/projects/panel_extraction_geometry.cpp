// Measuring extracted panels (see panel_extraction_geometry.h).
#include "draftcmd/projects/panel_extraction_geometry.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <sstream>

namespace curtainwall {

namespace {

// Turns the corner points of a flat panel into texts, numbers and table cells, without drawing
// anything. The path starts with a closed corner sequence, whose edges and diagonals become length
// texts. Those texts then decide which type the panel counts toward, and a type's line is later
// split into words again to compute areas. The "无" marker and the word order of a type line are
// therefore shared by the code that writes the line and the code that reads it. The only state
// kept between calls is the list of types; the rest works on its arguments alone.
constexpr double kPi = 3.14159265358979323846;
// Tolerance in drawing units for treating two x values as the same column of corners.
constexpr double kSame = 1e-4;
const std::string kNone = "无";

double Distance(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

std::string Fixed2(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// Where the lines through a1-a2 and b1-b2 meet; none for parallel lines.
std::optional<Point> LineCrossing(Point a1, Point a2, Point b1, Point b2) {
    const double dax = a2.x - a1.x, day = a2.y - a1.y, dbx = b2.x - b1.x, dby = b2.y - b1.y;
    const double det = dax * dby - day * dbx;
    // Parallel lines, and a side of no length, give a determinant near zero; dividing by it would
    // send the point off to infinity.
    if (std::abs(det) < 1e-12) return std::nullopt;
    const double t = ((b1.x - a1.x) * dby - (b1.y - a1.y) * dbx) / det;
    return Point{a1.x + t * dax, a1.y + t * day};
}

// The least horizontal distance from the point to the closed chain's sides, measured to
// where the horizontal line through it meets each side's line.
double HorizontalReach(Point at, const std::vector<Point>& corners) {
    double least = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < corners.size(); ++i) {
        const Point a = corners[i], b = corners[(i + 1) % corners.size()];
        // The side's whole line counts, not just the part between its corners. Horizontal sides
        // are parallel to the probe and drop out.
        if (const auto meet = LineCrossing(a, b, at, Point{at.x + 1, at.y}))
            least = std::min(least, std::abs(meet->x - at.x));
    }
    // With no side crossed the least is still infinite, so 0 is returned and the label height
    // stays finite.
    return std::isfinite(least) ? least : 0;
}

// The left-most corner from `skip` excluded: a corner replaces the choice when its x is
// smaller, or when it is less than 1e-4 larger and its y smaller.
size_t LeftMost(const std::vector<Point>& corners, std::optional<size_t> skip) {
    std::optional<size_t> chosen;
    for (size_t i = 0; i < corners.size(); ++i) {
        if (skip && *skip == i) continue;
        if (!chosen) {
            chosen = i;
            continue;
        }
        const Point c = corners[i], best = corners[*chosen];
        // The lower corner wins between nearly equal x values, so drawing noise below 1e-4 does
        // not decide the choice.
        if (c.x < best.x || (c.x - best.x < kSame && c.y < best.y)) chosen = i;
    }
    return chosen.value_or(0);
}

}  // namespace

std::vector<Segment> HalfJointLines(const std::vector<Point>& outline, Point picked, double distance) {
    std::vector<Segment> lines;
    // Each edge is handled alone and keeps its full length, so neighbouring moved lines cross near
    // the corners instead of ending there. Edge (0,0)-(612,0) with pick (300,600) and distance 6
    // has its foot at (300,0) and moves to y = 6.
    for (size_t i = 0; i < outline.size(); ++i) {
        const Point a = outline[i], b = outline[(i + 1) % outline.size()];
        const double length = Distance(a, b);
        // A repeated corner gives no direction and would divide by zero, so the result can hold
        // fewer lines than the outline has corners.
        if (length == 0) continue;
        // The foot of the perpendicular from the picked point, and the way toward it.
        const double ux = (b.x - a.x) / length, uy = (b.y - a.y) / length;
        const double along = (picked.x - a.x) * ux + (picked.y - a.y) * uy;
        const Point foot{a.x + along * ux, a.y + along * uy};
        const double toward = Distance(foot, picked);
        // A pick exactly on the edge's line shows no side to move toward, so that edge yields
        // nothing.
        if (toward == 0) continue;
        const double dx = (picked.x - foot.x) / toward * distance, dy = (picked.y - foot.y) / toward * distance;
        lines.push_back({{a.x + dx, a.y + dy}, {b.x + dx, b.y + dy}});
    }
    return lines;
}

std::vector<Point> CornerSequence(const std::vector<Point>& corners) {
    std::vector<Point> sequence;
    if (corners.empty()) return sequence;
    // The second search leaves out the first result, giving the two corners of the left side. For
    // (600,1200), (600,0), (0,0), (0,1200) they are index 2 and index 3; index 2 is lower and
    // starts the sequence.
    const size_t a = LeftMost(corners, std::nullopt);
    const size_t b = corners.size() > 1 ? LeftMost(corners, a) : a;
    const size_t start = corners[a].y >= corners[b].y ? b : a;
    // The input's own direction round the panel is kept, so the same rectangle given clockwise or
    // anticlockwise can swap L1 and L2.
    for (size_t i = 0; i < corners.size(); ++i) sequence.push_back(corners[(start + i) % corners.size()]);
    sequence.push_back(corners[start]);
    return sequence;
}

double DirectionAngle(Point a, Point b) {
    double angle = std::atan2(b.y - a.y, b.x - a.x);
    // atan2 returns negative angles for downward directions; a full turn is added to these.
    if (angle < 0) angle += 2 * kPi;
    return angle;
}

bool IsSquareTurn(double before, double after) {
    const double q = std::abs(before - after) * 2 / kPi;
    // The cast cuts down, and 5e-7 only makes up for rounding. A difference of 1.00005 quarters
    // gives m = 1 and passes, while 0.99999 gives m = 0 and fails. Half and three-quarter turns
    // pass as well.
    const int m = static_cast<int>(q + 5e-7);
    return m >= 1 && std::abs(q / m - 1) < 1e-4;
}

PanelMeasure MeasurePanel(const std::vector<Point>& sequence, bool testTurns) {
    PanelMeasure measure;
    // The marker goes in first, so lengths the loop never reaches keep it. A triangle has three
    // edges and so ends with L4 to L6 marked.
    for (std::string& length : measure.lengths) length = kNone;
    if (sequence.empty()) return measure;
    measure.minX = measure.maxX = sequence.front().x;
    measure.minY = measure.maxY = sequence.front().y;
    for (const Point& p : sequence) {
        measure.minX = std::min(measure.minX, p.x);
        measure.maxX = std::max(measure.maxX, p.x);
        measure.minY = std::min(measure.minY, p.y);
        measure.maxY = std::max(measure.maxY, p.y);
    }
    double previous = 0;
    // At most four edges are measured, so a panel with more corners gives its first four edges and
    // two diagonals, while the box covers every corner.
    for (size_t k = 1; k < sequence.size() && k <= 4; ++k) {
        const double direction = DirectionAngle(sequence[k - 1], sequence[k]);
        // The first edge has no turn before it. Once a turn fails, `square` stops further tests,
        // so `irregularAt` keeps the first failing edge.
        if (testTurns && measure.square && k >= 2 && !IsSquareTurn(previous, direction)) {
            measure.square = false;
            measure.irregularAt = static_cast<int>(k);
        }
        previous = direction;
        measure.lengths[k - 1] = Fixed2(Distance(sequence[k - 1], sequence[k]));
        if (k == 4) {
            measure.lengths[4] = Fixed2(Distance(sequence[1], sequence[3]));
            measure.lengths[5] = Fixed2(Distance(sequence[0], sequence[2]));
        }
    }
    return measure;
}

LabelPlace PlaceLabel(const PanelMeasure& measure, const std::vector<Point>& corners, Point picked, bool rectangular) {
    LabelPlace place;
    const double width = measure.maxX - measure.minX, height = measure.maxY - measure.minY;
    if (rectangular) {
        place.at = {(measure.minX + measure.maxX) / 2, (measure.minY + measure.maxY) / 2};
        // The width test comes first because it guards the division; a box without width counts as
        // lying flat.
        const bool upright = width > 0 && height / width >= 2.0;
        place.height = upright ? height / 7.4 : width / 7.4;
        place.rotation = upright ? 90 : 0;
        return place;
    }
    std::optional<Point> centre;
    if (corners.size() == 4) {
        // Opposite corners are joined, which relies on the corners being in order round the panel.
        centre = LineCrossing(corners[0], corners[2], corners[1], corners[3]);
    } else if (corners.size() == 3) {
        // Two medians are enough, since all three meet at the centroid. For (0,0), (300,0),
        // (0,300) the midpoints (150,150) and (150,0) lead to (100,100).
        const Point mid12{(corners[1].x + corners[2].x) / 2, (corners[1].y + corners[2].y) / 2};
        const Point mid01{(corners[0].x + corners[1].x) / 2, (corners[0].y + corners[1].y) / 2};
        centre = LineCrossing(corners[0], mid12, corners[2], mid01);
    }
    if (centre) {
        place.at = *centre;
        place.height = 2 * HorizontalReach(*centre, corners) / 7.5;
    } else {
        // Also reached by three or four corners whose lines do not meet, such as corners all in
        // one row.
        place.at = picked;
        place.height = width / 18;
    }
    return place;
}

int PanelTypes::Add(const PanelMeasure& measure, bool ownType, double ownArea) {
    std::string lengths;
    for (const std::string& length : measure.lengths) lengths += " " + length;
    if (!ownType) {
        for (size_t i = 0; i < m_lines.size(); ++i) {
            if (m_own[i]) continue;
            const std::vector<std::string> words = Words(m_lines[i]);
            // Comparison is on the rounded texts in order, so lengths that agree to two decimals
            // share a type, while 600 by 1200 and 1200 by 600 stay apart. The size check protects
            // the fixed range of six words.
            const std::vector<std::string> fresh = Words("0" + lengths + " 1");
            if (words.size() != fresh.size() || !std::equal(words.begin() + 1, words.begin() + 7, fresh.begin() + 1))
                continue;
            const int count = std::atoi(words.back().c_str()) + 1;
            std::string line = words[0];
            for (size_t w = 1; w + 1 < words.size(); ++w) line += " " + words[w];
            m_lines[i] = line + " " + std::to_string(count);
            return static_cast<int>(i);
        }
    }
    // The three vectors grow together, so one index serves all of them and equals the number that
    // opens the line.
    m_lines.push_back(std::to_string(m_lines.size()) + lengths + " 1");
    m_own.push_back(ownType);
    m_ownArea.push_back(ownArea);
    return static_cast<int>(m_lines.size() - 1);
}

std::optional<double> PanelTypes::OwnArea(size_t type) const {
    if (type >= m_own.size() || !m_own[type]) return std::nullopt;
    return m_ownArea[type];
}

double PolygonArea(const std::vector<Point>& corners) {
    double twice = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Point a = corners[i], b = corners[(i + 1) % corners.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    // The sign only tells the direction round the outline, so it is dropped.
    return std::abs(twice) / 2;
}

std::string LengthText(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.1f", value);
    std::string out = text;
    // One decimal is always printed, so a final zero can only be the one after the point.
    if (out.size() >= 2 && out.back() == '0') out.erase(out.size() - 2);
    return out;
}

std::string AreaText(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.4f", value);
    std::string out = text;
    // Stopping at three leaves one decimal, which the next step removes together with the point
    // when it is zero: 3.0000 becomes 3.0, then 3.
    for (int removal = 0; removal < 3 && !out.empty() && out.back() == '0'; ++removal) out.pop_back();
    if (out.size() >= 2 && out.back() == '0' && out[out.size() - 2] == '.') out.erase(out.size() - 2);
    return out;
}

// Dividing by 100 counts steps of 0.0001 square metres. The small subtraction keeps an exact
// multiple with rounding noise from rising a step: 1000500 gives 1.0005, but 1000510 gives 1.0006.
double SquareMetresUp(double squareMillimetres) { return std::ceil(squareMillimetres / 100 - 1e-5) / 10000; }

int LengthCount(const std::string& typeLine) {
    const std::vector<std::string> words = Words(typeLine);
    int count = 0;
    for (size_t i = 1; i < words.size() && i <= 6; ++i) {
        if (words[i] == kNone) break;
        ++count;
    }
    return count;
}

std::optional<std::vector<std::string>> AreaTableRow(const std::string& typeLine, const std::string& number,
                                                     bool rectangular, std::optional<double> ownArea) {
    const std::vector<std::string> words = Words(typeLine);
    const int lengths = LengthCount(typeLine);
    // Eight words are needed because the count is read from the last of them. This check applies
    // even when an own area is passed in.
    if ((lengths != 6 && lengths != 3) || words.size() < 8) return std::nullopt;
    double l[6] = {0, 0, 0, 0, 0, 0};
    for (int i = 0; i < lengths; ++i) l[i] = std::atof(words[static_cast<size_t>(i) + 1].c_str());
    const double count = std::atof(words[7].c_str());
    const auto triangle = [](double a, double b, double d) {
        const double p = (a + b + d) / 2;
        const double product = p * (p - a) * (p - b) * (p - d);
        // Rounded lengths that close no real triangle make the product zero or negative; the area
        // is then 0 instead of a failed root.
        return product > 0 ? std::sqrt(product) : 0.0;
    };
    // L6 splits a four-sided panel into the triangles L1-L2-L6 and L3-L4-L6; L5 is not needed. For
    // 600 by 1200 each half is about 360000, so the single area is 0.72.
    const double area = ownArea ? *ownArea
                        : lengths == 6 ? triangle(l[0], l[1], l[5]) + triangle(l[2], l[3], l[5])
                                       : triangle(l[0], l[1], l[2]);
    const double single = SquareMetresUp(area);
    std::vector<std::string> cells = {number, LengthText(l[0]), LengthText(l[1])};
    if (!rectangular)
        for (int i = 2; i < 6; ++i) cells.push_back(LengthText(l[i]));
    cells.push_back(LengthText(count));
    cells.push_back(AreaText(single));
    // The total multiplies the area already rounded up, so it agrees with the single area shown in
    // the row.
    cells.push_back(AreaText(single * count));
    return cells;
}

}  // namespace curtainwall
