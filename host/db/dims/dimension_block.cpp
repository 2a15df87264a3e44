// Geometry of the dimension pictures and the entities made from them.
#include "db/dims/dimension_block.h"

#include <cmath>
#include <cwctype>

#include "db/db_database.h"
#include "db/file_values.h"
#include "db/entities/arc.h"
#include "db/entities/block_reference.h"
#include "db/entities/circle.h"
#include "db/entities/line.h"
#include "db/entities/mtext.h"
#include "db/entities/mtext_layout.h"
#include "db/entities/solid.h"
#include "db/tables/symbol_tables.h"

namespace dimblock {

namespace {

// Turns definition points, text input and dimension variables into a Picture, plain data made of
// segments, arcs, arrowheads and at most one label, and then turns that Picture into entities. The
// linear, radial, diametric and angular builders follow one pattern: measure, lay out lines and
// arrows, place the label, and let finishLabel apply what the user set. twoLineAngular reduces its
// input to a vertex and two points and hands over to angular. makeEntities is the last step and
// allocates entities that its caller owns. Sizes are multiplied by dimscale along the way, and
// angles are in radians in the XY plane.
constexpr double kPi = 3.14159265358979323846;
constexpr double kTiny = 1e-10;

AcGeVector3d unit(const AcGeVector3d& v) {
    const double len = v.length();
    // A vector too short to have a usable direction gives the X axis, so coincident points yield a
    // defined result and no division by zero.
    return len > kTiny ? v / len : AcGeVector3d(1, 0, 0);
}
AcGeVector3d direction(double angle) { return AcGeVector3d(std::cos(angle), std::sin(angle), 0.0); }
// A quarter turn counterclockwise in the XY plane; any Z part is dropped.
AcGeVector3d leftOf(const AcGeVector3d& v) { return AcGeVector3d(-v.y, v.x, 0.0); }
double angleOf(const AcGeVector3d& v) { return std::atan2(v.y, v.x); }
double normalized(double angle) {
    angle = std::fmod(angle, 2 * kPi);
    // fmod keeps the sign of its input, so negative results are lifted by a full turn: -π/2
    // becomes 3π/2.
    return angle < 0 ? angle + 2 * kPi : angle;
}

double textHeight(const DimVars& vars) { return vars.dimtxt() * vars.dimscale(); }
double arrowSize(const DimVars& vars) { return vars.dimasz() * vars.dimscale(); }
// A negative dimgap counts by its size here, so spacing never turns into overlap through its sign.
double gap(const DimVars& vars) { return std::fabs(vars.dimgap()) * vars.dimscale(); }
// The label is multiline text: its width is what its layout takes (a stacked fit counts
// as wide as its wider part, format codes take no room).
double labelWidth(const std::wstring& text, const DimVars& vars) {
    return mtextlayout::layout(text, textHeight(vars)).width;
}

// The arrow kinds of the two ends (DIMSAH chooses DIMBLK1/DIMBLK2 over DIMBLK).
std::wstring arrowKind(const DimVars& vars, int end) {
    // End 1 is the first end of the dimension and any other value the second; without dimsah both
    // share one kind.
    if (vars.dimsah()) return end == 1 ? vars.dimblk1() : vars.dimblk2();
    return vars.dimblk();
}

Label makeLabel(const std::wstring& text, const AcGePoint3d& middle, double rotation, const DimVars& vars) {
    Label label;
    label.text = text;
    label.middle = middle;
    label.rotation = rotation;
    label.height = textHeight(vars);
    label.style = vars.dimtxsty();
    // The text has a colour variable but no lineweight variable, so its weight comes from the
    // block.
    label.pen = {vars.dimclrt(), AcDb::kLnWtByBlock};
    return label;
}

// The label of a text along a line through `anchor` with direction `along`: above it
// (DIMTAD) or centred on it; horizontal when asked (horizontal), else readable along it.
Label labelAlong(const std::wstring& text, const AcGePoint3d& anchor, const AcGeVector3d& along, bool horizontal,
                 const DimVars& vars) {
    // A horizontal label on a slanted line is not parallel to it, so the test below fails and the
    // text stays on the anchor, even with dimtad set. When parallel, text of height 0.18 with a
    // gap of 0.09 has its middle raised by 0.09 + 0.09 = 0.18, which puts its lower edge one gap
    // above the line. The sine also accepts opposite directions, which readableAngle can produce.
    const double rotation = horizontal ? 0.0 : readableAngle(angleOf(along));
    AcGePoint3d middle = anchor;
    const bool alongLine = std::fabs(std::sin(rotation - angleOf(along))) < 1e-9;
    if (vars.dimtad() != 0 && alongLine) middle = anchor + leftOf(direction(rotation)) * (gap(vars) + textHeight(vars) / 2.0);
    return makeLabel(text, middle, rotation, vars);
}

void finishLabel(Picture& picture, const TextInput& input, std::optional<Label> label) {
    // No label or an empty text leaves the picture without one, and makeEntities then makes no
    // text.
    if (!label || label->text.empty()) return;
    if (input.userPosition) label->middle = *input.userPosition;
    // 0 stands for no rotation of the user's own, so the computed angle stays.
    if (input.userRotation != 0.0) label->rotation = input.userRotation;
    picture.label = label;
}

}  // namespace

Pen dimensionLinePen(const DimVars& vars) { return {vars.dimclrd(), vars.dimlwd()}; }
Pen extensionLinePen(const DimVars& vars) { return {vars.dimclre(), vars.dimlwe()}; }

double readableAngle(double angle) {
    angle = normalized(angle);
    // Turns text that would read upside down by half a turn: 135° becomes 315° and 270° becomes
    // 90°. The small tolerance keeps a vertical 90° from flipping through rounding, and includes
    // 270° in the range that is turned.
    if (angle > kPi / 2 + 1e-9 && angle <= 3 * kPi / 2 + 1e-9) angle -= kPi;
    return normalized(angle);
}

Picture linear(const AcGePoint3d& ext1, const AcGePoint3d& ext2, const AcGePoint3d& onLine, double rotation,
               const TextInput& text, const DimVars& vars, AcGePoint3d* lineEnd2) {
    // Both origins are projected onto the line through onLine at the given rotation, and the
    // distance between the two feet is the measurement. With rotation 0, origins (0,0) and (4,1)
    // and onLine (2,3), the feet are (0,3) and (4,3) and the value is 4, not the slanted distance.
    Picture picture;
    const AcGeVector3d d = direction(rotation);
    // The extension line origins projected onto the dimension line.
    const AcGePoint3d q1 = onLine + d * (ext1 - onLine).dotProduct(d);
    const AcGePoint3d q2 = onLine + d * (ext2 - onLine).dotProduct(d);
    // Hands the second foot back to a caller that asks for it; null means it is not wanted.
    if (lineEnd2) *lineEnd2 = q2;
    picture.measurement = q1.distanceTo(q2);
    const double scale = vars.dimscale();
    const Pen linePen = dimensionLinePen(vars), extPen = extensionLinePen(vars);

    const AcGePoint3d ends[2] = {ext1, ext2};
    const AcGePoint3d feet[2] = {q1, q2};
    const int suppress[2] = {vars.dimse1(), vars.dimse2()};
    for (int i = 0; i < 2; ++i) {
        const AcGeVector3d toLine = feet[i] - ends[i];
        // An origin that already lies on the dimension line has no direction towards it, so that
        // side gets no extension line.
        if (suppress[i] || toLine.length() < kTiny) continue;
        const AcGeVector3d u = unit(toLine);
        // Starts dimexo away from the origin and runs dimexe past the dimension line. For an
        // origin at height 0, a line at height 3, dimexo 0.0625, dimexe 0.18 and scale 1, it goes
        // from 0.0625 to 3.18.
        picture.segments.push_back({ends[i] + u * vars.dimexo() * scale, feet[i] + u * vars.dimexe() * scale, extPen});
    }

    const std::wstring shown = shownDimensionText(text.userText,
                                                  measuredDimensionText(picture.measurement, DimMeasureKind::Linear, vars));
    const double asz = arrowSize(vars);
    const double length = picture.measurement;
    // Runs from the first foot to the second, which may be opposite to d when the second origin
    // lies behind the first. With no length between them d stands in.
    const AcGeVector3d along = length > kTiny ? unit(q2 - q1) : d;
    const double width = labelWidth(shown, vars);
    // Arrows inside when both fit, else outside with the line run on past each end.
    const bool arrowsInside = length >= 2 * asz;
    // Text width plays no part in this choice. For an arrow size of 0.18 the limit is 0.36: a
    // length of 0.36 still has its arrows inside, and 0.3 puts them outside.
    if (arrowsInside) {
        picture.arrows.push_back({q1, -along, arrowKind(vars, 1), asz, linePen});
        picture.arrows.push_back({q2, along, arrowKind(vars, 2), asz, linePen});
    } else {
        // The outside arrows point at each other from beyond the feet, and each gets a tail twice
        // the arrow size long to sit on.
        picture.arrows.push_back({q1, along, arrowKind(vars, 1), asz, linePen});
        picture.arrows.push_back({q2, -along, arrowKind(vars, 2), asz, linePen});
        picture.segments.push_back({q1 - along * 2 * asz, q1, linePen});
        picture.segments.push_back({q2, q2 + along * 2 * asz, linePen});
    }

    // Default place of the text: centred, or next to an extension line (DIMJUST).
    AcGePoint3d anchor = q1 + (q2 - q1) * 0.5;
    const int just = vars.dimjust();
    // Distance from the foot to the middle of justified text: room for two arrow lengths, the gap
    // and half the text. For arrows of 0.18, a gap of 0.09 and a width of 0.8 it is 0.36 + 0.09 +
    // 0.4 = 0.85.
    const double offset = 2 * asz + gap(vars) + width / 2.0;
    // Text that does not fit beside its extension line inside goes outside, past that
    // same line: a short dimension justified to the first line keeps its text on that side.
    const double side = length >= 2 * offset ? 1.0 : -1.0;
    // With an offset of 0.85 a length of 2 reaches the needed 1.7, so the anchor lies 0.85 inside
    // the first foot; a length of 1 does not, and it lies 0.85 outside. Codes 3 and 4 are placed
    // along the line just as 1 and 2.
    if ((just == 1 || just == 3) && length > kTiny) anchor = q1 + along * offset * side;
    if ((just == 2 || just == 4) && length > kTiny) anchor = q2 - along * offset * side;
    const bool horizontal = vars.dimtih() != 0;
    std::optional<Label> label;
    if (!shown.empty()) label = labelAlong(shown, anchor, along, horizontal, vars);

    // The dimension line, broken around a label that sits on it.
    const bool breakLine = label && !text.userPosition && label->middle.distanceTo(anchor) < kTiny;
    // The line is cut when the label sits on its anchor and the user has not moved it; a label
    // raised above the line fails that test. For length 4, width 0.8 and gap 0.09 with centred
    // text, the pieces run from 0 to 1.51 and from 2.49 to 4. With the anchor 0.85 before the
    // first foot, no first piece is drawn and the second starts at -0.36, so the line reaches out
    // to the text.
    if (breakLine && length > width + 2 * gap(vars)) {
        const double s = (anchor - q1).dotProduct(along);
        const double half = width / 2.0 + gap(vars);
        if (!vars.dimsd1() && s - half > 0) picture.segments.push_back({q1, q1 + along * (s - half), linePen});
        if (!vars.dimsd2() && s + half < length) picture.segments.push_back({q1 + along * (s + half), q2, linePen});
    } else if (length > kTiny) {
        // The uncut line is still made in two halves, because dimsd1 and dimsd2 each suppress one
        // of them.
        const AcGePoint3d mid = q1 + (q2 - q1) * 0.5;
        if (!vars.dimsd1()) picture.segments.push_back({q1, mid, linePen});
        if (!vars.dimsd2()) picture.segments.push_back({mid, q2, linePen});
    }
    // Applied last, so the cut above is judged by the default place of the label.
    finishLabel(picture, text, label);
    return picture;
}

namespace {

// The label at the end of a leader from a point on the curve out to `textPoint`.
std::optional<Label> leaderLabel(const std::wstring& shown, const AcGePoint3d& textPoint, const AcGeVector3d& out,
                                 const DimVars& vars) {
    // An empty text gives no label at all, which finishLabel passes over.
    if (shown.empty()) return std::nullopt;
    const bool horizontal = vars.dimtoh() != 0;
    const double rotation = horizontal ? 0.0 : readableAngle(angleOf(out));
    const double width = labelWidth(shown, vars);
    const AcGeVector3d textDir = direction(rotation);
    // The text starts just past the leader's end, on the side the leader runs to.
    const double sign = textDir.dotProduct(out) >= 0 ? 1.0 : -1.0;
    // The middle lies a gap and half the width beyond the leader's end: 0.09 + 0.4 = 0.49 for a
    // width of 0.8. For a leader running left with horizontal text the sign is -1, so the text
    // extends to the left and does not run back over the leader.
    AcGePoint3d middle = textPoint + textDir * sign * (gap(vars) + width / 2.0);
    if (vars.dimtad() != 0 && !horizontal) middle += leftOf(textDir) * (gap(vars) + textHeight(vars) / 2.0);
    return makeLabel(shown, middle, rotation, vars);
}

// The centre mark of a radius or diameter whose line stays outside: a cross of DIMCEN ×
// DIMSCALE each way (a negative DIMCEN draws the same mark).
void centerMark(Picture& picture, const AcGePoint3d& center, const DimVars& vars) {
    const double size = std::fabs(vars.real(141)) * vars.dimscale();
    if (size <= 0.0) return;
    const AcGeVector3d x(size, 0, 0), y(0, size, 0);
    picture.segments.push_back({center - x, center + x, dimensionLinePen(vars)});
    picture.segments.push_back({center - y, center + y, dimensionLinePen(vars)});
}

}  // namespace

Picture radial(const AcGePoint3d& center, const AcGePoint3d& chord, const TextInput& text, const DimVars& vars) {
    Picture picture;
    // The radius is the distance from the centre to the chord point. The place of the text then
    // decides between two layouts: a leader outside the curve, or a line from the centre to the
    // curve with the text along it.
    picture.measurement = center.distanceTo(chord);
    const std::wstring shown = shownDimensionText(text.userText,
                                                  measuredDimensionText(picture.measurement, DimMeasureKind::Radius, vars));
    const AcGeVector3d out = unit(chord - center);
    const double asz = arrowSize(vars);
    const Pen linePen = dimensionLinePen(vars);
    // The user's position doubles as the end of the leader. Without one, the leader runs outwards
    // by two arrow sizes and a gap.
    const AcGePoint3d leaderEnd = text.userPosition ? *text.userPosition
                                                    : chord + out * (2 * asz + gap(vars));
    TextInput input = text;
    // The position has been used up as the leader's end. Left in the input, it would make
    // finishLabel pull the text's middle back onto that end and undo the offset from leaderLabel.
    // The user's rotation stays in and still applies.
    input.userPosition.reset();
    std::optional<Label> label;
    // Measured from the centre: for a radius of 5, text at distance 7 gets the leader and text at
    // distance 3 the inside line.
    if (leaderEnd.distanceTo(center) >= picture.measurement) {
        // Text outside: a leader from the text to the curve, the arrow pointing inwards.
        picture.segments.push_back({chord, leaderEnd, linePen});
        centerMark(picture, center, vars);
        picture.arrows.push_back({chord, -out, arrowKind(vars, 1), asz, linePen});
        label = leaderLabel(shown, leaderEnd, out, vars);
    } else {
        picture.segments.push_back({center, chord, linePen});
        // The arrow touches the curve from within, pointing outwards; in the leader layout it
        // touches the same point from outside.
        picture.arrows.push_back({chord, out, arrowKind(vars, 1), asz, linePen});
        if (!shown.empty()) label = labelAlong(shown, leaderEnd, out, vars.dimtih() != 0, vars);
    }
    finishLabel(picture, input, label);
    return picture;
}

Picture diametric(const AcGePoint3d& farChord, const AcGePoint3d& nearChord, const TextInput& text,
                  const DimVars& vars) {
    Picture picture;
    picture.measurement = farChord.distanceTo(nearChord);
    const std::wstring shown = shownDimensionText(
        text.userText, measuredDimensionText(picture.measurement, DimMeasureKind::Diameter, vars));
    // The centre is the midpoint of the two chord points. For points at x = -5 and x = 5 the value
    // is 10, and text less than 5 from the centre gets the inside line with an arrow at each end.
    const AcGePoint3d center = farChord + (nearChord - farChord) * 0.5;
    const AcGeVector3d out = unit(nearChord - center);
    const double asz = arrowSize(vars);
    const Pen linePen = dimensionLinePen(vars);
    const AcGePoint3d leaderEnd = text.userPosition ? *text.userPosition : nearChord + out * (2 * asz + gap(vars));
    TextInput input = text;
    // As in radial, the user's point is already the leader's end or the anchor, so finishLabel
    // must not apply it again to the label's middle.
    input.userPosition.reset();
    std::optional<Label> label;
    if (leaderEnd.distanceTo(center) >= picture.measurement / 2.0) {
        picture.segments.push_back({nearChord, leaderEnd, linePen});
        picture.arrows.push_back({nearChord, -out, arrowKind(vars, 1), asz, linePen});
        centerMark(picture, center, vars);
        label = leaderLabel(shown, leaderEnd, out, vars);
    } else {
        // The whole diameter is drawn here, while the leader layout above draws no line across and
        // marks the centre instead.
        picture.segments.push_back({farChord, nearChord, linePen});
        picture.arrows.push_back({nearChord, out, arrowKind(vars, 1), asz, linePen});
        picture.arrows.push_back({farChord, -out, arrowKind(vars, 2), asz, linePen});
        if (!shown.empty()) label = labelAlong(shown, leaderEnd, out, vars.dimtih() != 0, vars);
    }
    finishLabel(picture, input, label);
    return picture;
}

Picture angular(const AcGePoint3d& vertex, const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& arcPoint,
                const TextInput& text, const DimVars& vars) {
    Picture picture;
    const double a1 = angleOf(p1 - vertex), a2 = angleOf(p2 - vertex), aa = angleOf(arcPoint - vertex);
    const double sweep12 = normalized(a2 - a1);
    double start = a1, end = a2;
    // The arc point picks which of the two arcs between the rays is measured. With rays at 0° and
    // 90°, an arc point at 45° gives 90°; one at 200° swaps the ends, so the arc runs from 90°
    // round to 0° and gives 270°. The tolerance keeps an arc point lying on the second ray in the
    // first case.
    if (normalized(aa - a1) > sweep12 + 1e-12) std::swap(start, end);
    const double sweep = normalized(end - start);
    picture.measurement = sweep;
    const double radius = vertex.distanceTo(arcPoint);
    const double scale = vars.dimscale();
    const Pen linePen = dimensionLinePen(vars), extPen = extensionLinePen(vars);

    // Extension lines from the given points to just past the arc.
    const AcGePoint3d* rays[2] = {&p1, &p2};
    const int suppress[2] = {vars.dimse1(), vars.dimse2()};
    for (int i = 0; i < 2; ++i) {
        const AcGeVector3d u = unit(*rays[i] - vertex);
        const double at = vertex.distanceTo(*rays[i]);
        // A point already on the arc needs no line to reach it.
        if (suppress[i] || std::fabs(at - radius) < kTiny) continue;
        // The sign tells which way the extension line runs. With radius 3, dimexo 0.0625 and
        // dimexe 0.18, a point at distance 1 gives a line from 1.0625 out to 3.18, and a point at
        // distance 5 one from 4.9375 in to 2.82.
        const double sign = at < radius ? 1.0 : -1.0;
        picture.segments.push_back({*rays[i] + u * sign * vars.dimexo() * scale,
                                    vertex + u * (radius + sign * vars.dimexe() * scale), extPen});
    }
    picture.arcs.push_back({vertex, radius, normalized(start), normalized(end), linePen});
    const double asz = arrowSize(vars);
    // Both arrows lie along the tangent and point out of the arc: clockwise at the start,
    // counterclockwise at the end. For a start at 0° the direction is (0,-1). There is no switch
    // to outside arrows for a small angle as in linear.
    picture.arrows.push_back({vertex + direction(start) * radius, AcGeVector3d(std::sin(start), -std::cos(start), 0),
                              arrowKind(vars, 1), asz, linePen});
    picture.arrows.push_back({vertex + direction(end) * radius, AcGeVector3d(-std::sin(end), std::cos(end), 0),
                              arrowKind(vars, 2), asz, linePen});

    const std::wstring shown = shownDimensionText(text.userText,
                                                  measuredDimensionText(sweep, DimMeasureKind::Angle, vars));
    std::optional<Label> label;
    if (!shown.empty()) {
        // Half the sweep is added to the start, and not the two end angles averaged, so an arc
        // across 0° is halved correctly: from 90° through 270° of sweep the middle is 225°.
        const double middle = start + sweep / 2.0;
        const AcGePoint3d onArc = vertex + direction(middle) * radius;
        const AcGeVector3d tangent = direction(middle + kPi / 2);
        label = labelAlong(shown, onArc, tangent, vars.dimtih() != 0, vars);
        // Horizontal text is seldom parallel to the tangent, so labelAlong may have left it on the
        // arc. It is moved outwards along the bisector instead, by the gap and half the text
        // height.
        if (vars.dimtad() != 0 && vars.dimtih() != 0)
            label->middle = onArc + direction(middle) * (gap(vars) + textHeight(vars) / 2.0);
    }
    finishLabel(picture, text, label);
    return picture;
}

Picture twoLineAngular(const AcGePoint3d& line1Start, const AcGePoint3d& line1End, const AcGePoint3d& line2Start,
                       const AcGePoint3d& line2End, const AcGePoint3d& arcPoint, const TextInput& text,
                       const DimVars& vars) {
    const AcGeVector3d u1 = unit(line1End - line1Start), u2 = unit(line2End - line2Start);
    // The vertex: where the two lines (unbounded) meet.
    const double cross = u1.x * u2.y - u1.y * u2.x;
    // Used when the lines are parallel and never meet: the vertex is then the point midway between
    // the two line starts.
    AcGePoint3d vertex = line1Start + (line2Start - line1Start) * 0.5;
    if (std::fabs(cross) > 1e-12) {
        const AcGeVector3d w = line2Start - line1Start;
        // Distance along the first line to the crossing. For a first line from (0,0) along X and a
        // second through (3,-2) along Y, cross is 1, w is (3,-2) and t is 3, so the vertex is
        // (3,0).
        const double t = (w.x * u2.y - w.y * u2.x) / cross;
        vertex = line1Start + u1 * t;
    }
    // Of the four sectors, the one that holds the arc point: each side's direction is
    // the one of its line that bounds that sector.
    const double aa = angleOf(arcPoint - vertex);
    AcGeVector3d d1 = u1, d2 = u2;
    for (int s1 = 1; s1 >= -1; s1 -= 2)
        for (int s2 = 1; s2 >= -1; s2 -= 2) {
            const AcGeVector3d a = u1 * s1, b = u2 * s2;
            double from = angleOf(a), to = angleOf(b);
            // Swapping makes the turn from one side to the other the short one, so each pair of
            // signs describes one sector of at most 180°. With lines at 0° and 90° and the arc
            // point at 135°, the match is the first line reversed and the second as it stands. All
            // four pairs are tried, and the last match stands.
            if (normalized(to - from) > kPi) std::swap(from, to);
            if (normalized(aa - from) <= normalized(to - from) + 1e-12) {
                d1 = a;
                d2 = b;
            }
        }
    // The extension line origins: the far end of each line on its side of the vertex.
    auto sideOrigin = [&](const AcGePoint3d& s, const AcGePoint3d& e, const AcGeVector3d& d) {
        // Lengths of both endpoints along the chosen side, measured from the vertex; the larger
        // wins. With the vertex at (3,0) and a line from (0,0) to (5,0), the side along +X gives 2
        // against -3 and takes (5,0), while the side along -X gives 3 and takes (0,0).
        const double ts = (s - vertex).dotProduct(d), te = (e - vertex).dotProduct(d);
        const double t = std::max(ts, te);
        return vertex + d * (t > kTiny ? t : kTiny);
    };
    return angular(vertex, sideOrigin(line1Start, line1End, d1), sideOrigin(line2Start, line2End, d2), arcPoint, text,
                   vars);
}

namespace {

// A piece of the block on layer 0 with its pen: a colour or lineweight that is none
// draws by block.
template <class E>
E* colored(E* entity, const Pen& pen, AcDbDatabase* db) {
    if (db && !db->layerZero().isNull()) entity->setLayer(db->layerZero(), Adesk::kFalse);
    // Values outside 0 to 256 become 0, the index for by block, so the piece takes the colour of
    // the dimension that shows the block.
    const int color = pen.color < 0 || pen.color > 256 ? 0 : pen.color;
    entity->setColorIndex(static_cast<Adesk::UInt16>(color), Adesk::kFalse);
    // A number that is no lineweight must not reach the cast below, so it is replaced by the
    // by-block weight.
    const int weight = hostIsLineWeight(pen.lineWeight) ? pen.lineWeight : AcDb::kLnWtByBlock;
    entity->setLineWeight(static_cast<AcDb::LineWeight>(weight), Adesk::kFalse);
    return entity;
}

}  // namespace

namespace {

// A block of the drawing used as an arrowhead (a name that is no built-in kind).
AcDbObjectId userArrowBlock(AcDbDatabase* db, const std::wstring& name, const std::wstring& kind) {
    // The list is compared with the cleaned, upper-case kind, while the table below is searched by
    // the name as given. A built-in name therefore never picks up a drawing block, even if one
    // carries that name.
    static const wchar_t* const builtIn[] = {L"", L".", L"CLOSEDFILLED", L"CLOSEDBLANK", L"CLOSED", L"DOT", L"ARCHTICK",
                                             L"OBLIQUE", L"OPEN", L"ORIGIN", L"ORIGIN2", L"OPEN90", L"OPEN30",
                                             L"DOTSMALL", L"DOTBLANK", L"SMALL", L"BOXBLANK", L"BOXFILLED",
                                             L"DATUMBLANK", L"DATUMFILLED", L"INTEGRAL", L"NONE"};
    for (const wchar_t* b : builtIn)
        if (kind == b) return AcDbObjectId::kNull;
    AcDbObjectId id;
    AcDbBlockTable* table = nullptr;
    if (db && db->getBlockTable(table, AcDb::kForRead) == Acad::eOk) {
        table->getAt(name.c_str(), id);
        table->close();
    }
    // Stays null without a database or a readable table, and makeArrowhead then goes on to its
    // built-in shapes.
    return id;
}

}  // namespace

void makeArrowhead(const Arrowhead& a, AcDbDatabase* db, AcDbVoidPtrArray& out) {
    std::wstring kind = a.kind;
    // Case and one leading underscore do not matter for the built-in kinds: "_Dot" and "DOT" both
    // compare as DOT.
    for (wchar_t& c : kind) c = static_cast<wchar_t>(std::towupper(c));
    if (!kind.empty() && kind[0] == L'_') kind.erase(0, 1);
    const AcGeVector3d side = leftOf(a.pointing);
    // A size of zero or less draws nothing, for user blocks as well, which keeps a zero scale or
    // radius out of the entities below.
    if (kind == L"NONE" || a.size <= 0.0) return;
    // A user block: drawn tip at its origin pointing along its X axis, scaled by the size.
    if (const AcDbObjectId block = userArrowBlock(db, a.kind, kind); !block.isNull()) {
        auto* ref = new AcDbBlockReference(a.tip, block);
        ref->setScaleFactors(AcGeScale3d(a.size, a.size, a.size));
        ref->setRotation(angleOf(a.pointing));
        out.append(colored(ref, a.pen, db));
        return;
    }
    if (kind == L"OBLIQUE" || kind == L"ARCHTICK") {
        // Pointing plus its left side is a 45° diagonal. Half the size on each side of the tip
        // makes a tick as long as the arrow size: for 0.18 it reaches 0.09 each way.
        const AcGeVector3d tick = unit(a.pointing + side) * (a.size / 2.0);
        out.append(colored(new AcDbLine(a.tip - tick, a.tip + tick), a.pen, db));
        return;
    }
    if (kind == L"DOTSMALL" || kind == L"DOT" || kind == L"SMALL" || kind == L"ORIGIN") {
        // For a size of 0.18, DOT has a radius of 0.045 and the other three kinds 0.0225. All are
        // centred on the tip.
        const double r = kind == L"DOT" ? a.size / 4.0 : a.size / 8.0;
        out.append(colored(new AcDbCircle(a.tip, AcGeVector3d::kZAxis, r), a.pen, db));
        return;
    }
    const AcGePoint3d back = a.tip - a.pointing * a.size;
    // The two back corners lie a sixth of the size to either side, so the head is three times as
    // long as it is wide: 0.18 long and 0.06 across.
    const AcGePoint3d b1 = back + side * (a.size / 6.0), b2 = back - side * (a.size / 6.0);
    if (kind == L"OPEN" || kind == L"CLOSEDBLANK" || kind == L"CLOSED") {
        out.append(colored(new AcDbLine(b1, a.tip), a.pen, db));
        out.append(colored(new AcDbLine(a.tip, b2), a.pen, db));
        // OPEN stops at the two sides; the closed kinds add the base line that completes the
        // outline.
        if (kind != L"OPEN") out.append(colored(new AcDbLine(b2, b1), a.pen, db));
        return;
    }
    // Kinds that matched none of the cases above end here as a filled triangle, among them a name
    // that is neither built in nor a block of the drawing.
    out.append(colored(new AcDbSolid(a.tip, b1, b2), a.pen, db));
}

namespace {

AcDbObjectId textStyleNamed(AcDbDatabase* db, const std::wstring& name) {
    AcDbObjectId id;
    AcDbTextStyleTable* table = nullptr;
    if (!db || db->getTextStyleTable(table, AcDb::kForRead) != Acad::eOk) return id;
    // An unknown name falls back on "Standard". The result can still be null, so the caller tests
    // it before use.
    if (table->getAt(name.c_str(), id) != Acad::eOk) table->getAt(L"Standard", id);
    table->close();
    return id;
}

}  // namespace

void makeEntities(const Picture& picture, AcDbDatabase* db, AcDbVoidPtrArray& entities) {
    // Each entity is allocated here and left outside the database; db serves for looking up the
    // layer, blocks and text style and may be null. The caller must append or delete what it
    // receives. Segments without length are dropped, so builders need not check for them.
    for (const Segment& s : picture.segments)
        if (s.from.distanceTo(s.to) > kTiny) entities.append(colored(new AcDbLine(s.from, s.to), s.pen, db));
    for (const ArcPiece& a : picture.arcs)
        entities.append(colored(new AcDbArc(a.center, a.radius, a.startAngle, a.endAngle), a.pen, db));
    for (const Arrowhead& a : picture.arrows) makeArrowhead(a, db, entities);
    if (picture.label) {
        const Label& l = *picture.label;
        auto* text = new AcDbMText();
        // Label::middle is the centre of the text, so the attachment has to be middle centre; with
        // any other, the text would sit off the place the builders worked out.
        text->setAttachment(AcDbMText::kMiddleCenter);
        text->setLocation(l.middle);
        text->setTextHeight(l.height);
        text->setRotation(l.rotation);
        const AcDbObjectId style = textStyleNamed(db, l.style);
        // Without a style to set, the text keeps the one it was created with.
        if (!style.isNull()) text->setTextStyle(style);
        // Dimension labels start with the four-character alignment code "\A1;".
        text->setContents((L"\\A1;" + l.text).c_str());
        entities.append(colored(text, l.pen, db));
    }
}

}  // namespace dimblock
