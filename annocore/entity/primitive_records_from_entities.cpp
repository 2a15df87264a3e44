// Filling primitive records from host entities: the common properties in the base, the
// geometry of each record's own host class in its override.
#include <cmath>
#include <numbers>

#include "annocore/entity/primitive_records.h"
#include "annocore/frame/text_extents.h"
#include "db/db.h"
#include "db/entities/arc.h"
#include "db/entities/circle.h"
#include "db/entities/hatch.h"
#include "db/entities/line.h"
#include "db/entities/mtext.h"
#include "db/entities/polyline.h"
#include "db/entities/polyline_2d.h"
#include "db/entities/solid.h"
#include "db/entities/text.h"
#include "db/entities/vertex.h"
#include "db/filers/dwg_filer.h"
#include "draftlib/plane_vectors.h"
#include "ge/circ_arc2d.h"
#include "ge/linear_ent2d.h"
#include "rx/rx_class.h"

namespace {

// A class derived from one of the nine counts as well, because isDerivedFrom climbs the class
// tree. Multiline text has its own place in the list since it does not derive from AcDbText. An
// ellipse derives from none of them and is refused.
bool IsOneOfTheRecordedClasses(const AcDbEntity* entity) {
    const AcRxClass* classes[] = {AcDbArc::desc(),      AcDbCircle::desc(),     AcDbHatch::desc(),
                                  AcDbLine::desc(),     AcDbPolyline::desc(),   AcDb2dPolyline::desc(),
                                  AcDbSolid::desc(),    AcDbText::desc(),       AcDbMText::desc()};
    for (const AcRxClass* c : classes)
        if (entity->isA()->isDerivedFrom(c)) return true;
    return false;
}

// The style of a text: its name and, when it names a TrueType font, the font's values.
void TakeTextStyle(AcDbObjectId styleId, CommonEntity_DataText& record) {
    AcDbTextStyleTableRecord* style = nullptr;
    // A style that can't be opened leaves the record's style name and font values as they were,
    // which in a fresh record means the defaults.
    if (acdbOpenObject(style, styleId, AcDb::kForRead) != Acad::eOk) return;
    const ACHAR* name = nullptr;
    // The name is copied into the record's own string here, while the style is still open.
    if (style->getName(name) == Acad::eOk && name) record.styleName = name;
    ACHAR* typeface = nullptr;
    bool bold = false, italic = false;
    int charset = 0, pitch = 0;
    if (style->font(typeface, bold, italic, charset, pitch) == Acad::eOk) {
        record.typeface = typeface;
        record.bold = bold;
        record.italic = italic;
        record.charset = charset;
        record.pitchAndFamily = pitch;
        // The typeface string is handed over by font() and must be released here, after the record
        // has copied it.
        acutDelString(typeface);
    }
    style->close();
}

// The alignment code of a multiline text's attachment (1 top left .. 9 bottom right).
int MTextAlignment(int attachment) {
    // The index is the attachment less one, row by row from the top and left to right in each row.
    // Attachment 6, middle right, reads kCodes[5] and gives 2; attachment 7, bottom left, gives 4.
    // A number outside 1 to 9 counts as top left, code 7.
    static const int kCodes[] = {7, 6, 8, 1, 0, 2, 4, 3, 5};
    return attachment >= 1 && attachment <= 9 ? kCodes[attachment - 1] : 7;
}

// The alignment code of a single-line text and whether it keeps its alignment point.
int TextAlignment(int horizontal, int vertical, bool& atAlignmentPoint) {
    // Baseline and bottom share one code, so the rules ask for "low" instead of naming either.
    const bool low = vertical == AcDb::kTextBase || vertical == AcDb::kTextBottom;
    struct Rule {
        int horizontal;
        bool low;
        int vertical;  // used when !low
        int code;
    } const rules[] = {
        {AcDb::kTextMid, true, 0, 0},    {AcDb::kTextLeft, false, AcDb::kTextVertMid, 1},
        {AcDb::kTextRight, false, AcDb::kTextVertMid, 2}, {AcDb::kTextCenter, true, 0, 3},
        {AcDb::kTextRight, true, 0, 5},  {AcDb::kTextCenter, false, AcDb::kTextTop, 6},
        {AcDb::kTextLeft, false, AcDb::kTextTop, 7},      {AcDb::kTextRight, false, AcDb::kTextTop, 8},
    };
    // Both modes must fit a rule. Right with bottom is low and matches code 5; left with top
    // matches code 7 by its vertical mode. Left with baseline has no rule, since the two rules for
    // left want middle or top, and falls through to code 4.
    for (const Rule& r : rules) {
        if (r.horizontal != horizontal) continue;
        if (r.low ? low : vertical == r.vertical) {
            atAlignmentPoint = true;
            return r.code;
        }
    }
    atAlignmentPoint = false;  // left on the baseline or bottom, and every other pair
    return 4;
}

AcGePoint3d Vertex(const AcGePoint2d& p, double bulge) { return AcGePoint3d(p.x, p.y, bulge); }

// Appends the edges of one hatch loop as chained vertices; how many were appended.
int AppendLoopEdges(const AcGeVoidPointerArray& edges, const AcGeIntArray& types, AcGePoint3dArray& out) {
    // The array already holds the earlier loops, so "first" is judged against this length and not
    // against an empty array. Otherwise the first edge of the second loop would be chained to the
    // last point of the first loop.
    const int before = out.length();
    for (int i = 0; i < edges.length(); ++i) {
        const bool first = out.length() == before;
        if (types[i] == AcDbHatch::kLine) {
            const auto* line = static_cast<const AcGeLineSeg2d*>(edges[i]);
            // The first edge adds both its ends and so fixes the direction of the chain. Each
            // later line or arc adds one vertex, so four lines round a square give five vertices,
            // the first point again at the end.
            if (first) {
                out.append(Vertex(line->startPoint(), 0));
                out.append(Vertex(line->endPoint(), 0));
                continue;
            }
            const AcGePoint2d end(out.last().x, out.last().y);
            // An edge may be stored against the direction of the chain. The end nearer to the
            // chain's last point is taken as the joint and the other is appended. With the chain
            // at (30,40) and an edge from (0,40) to (30,40), the edge's end is at distance 0 and
            // its start at 30, so it is reversed and (0,40) is appended. Comparing distances needs
            // no exact match of the points.
            const bool reversed = line->endPoint().distanceTo(end) < line->startPoint().distanceTo(end);
            out.append(Vertex(reversed ? line->startPoint() : line->endPoint(), 0));
        } else if (types[i] == AcDbHatch::kCirArc) {
            const auto* arc = static_cast<const AcGeCircArc2d*>(edges[i]);
            if (arc->isClosed()) {
                const double fullBulge = std::tan(2 * std::numbers::pi / 4);
                if (first) {
                    // A whole circle has no end points of its own to chain, so its point at angle
                    // 0 serves as both start and finish: centre (15,10) with radius 5 gives
                    // (20,10) twice.
                    const AcGePoint2d p(arc->center().x + arc->radius(), arc->center().y);
                    out.append(Vertex(p, fullBulge));
                    out.append(Vertex(p, 0));
                } else {
                    AcGePoint3d copy = out.last();
                    copy.z = fullBulge;
                    out.append(copy);
                }
                continue;
            }
            // A bulge is the tangent of a quarter of the swept angle: a half turn gives tan(45
            // degrees) = 1, a quarter turn about 0.414. Positive means counter-clockwise from the
            // vertex that holds it.
            const double bulge = std::tan(GetAngleDelta(arc->startAng(), arc->endAng()) / 4);
            const AcGePoint2d start = arc->startPoint();
            const AcGePoint2d finish = arc->endPoint();
            if (first) {
                out.append(Vertex(start, bulge));
                out.append(Vertex(finish, 0));
                continue;
            }
            const AcGePoint2d end(out.last().x, out.last().y);
            if (finish.distanceTo(end) < start.distanceTo(end)) {
                // The chain meets the arc at its finish, so the arc is run backwards and its bulge
                // changes sign. The bulge goes on the vertex already in the array, because that is
                // where the segment starts; the new vertex gets 0 until a following arc sets it.
                out.last().z = -bulge;
                out.append(Vertex(start, 0));
            } else {
                out.last().z = bulge;
                out.append(Vertex(finish, 0));
            }
        }
        // Elliptic arcs and splines append nothing.
    }
    return out.length() - before;
}

}  // namespace

int CommonEntity_Data::SetFromEntity(const AcDbEntity* entity) {
    // This check comes before any write, so a refused entity leaves the common properties
    // untouched. The null test must stand first because the class test calls isA() on the entity.
    if (!entity || !IsOneOfTheRecordedClasses(entity)) return kIllegalEntityType;
    colorIndex = static_cast<short>(entity->colorIndex());
    ACHAR* linetype = entity->linetype();
    if (linetype) {
        linetypeName = linetype;
        // The caller owns the string that linetype() returns, so it is released once copied.
        acutDelString(linetype);
    }
    return 0;
}

int CommonEntity_DataLine::SetFromEntity(const AcDbEntity* entity) {
    // A status other than 0 ends the call before any geometry is read. The overrides for the other
    // kinds begin with the same step.
    if (const int status = CommonEntity_Data::SetFromEntity(entity)) return status;
    // The cast gives null for an entity of another recorded class, such as a circle. The record
    // then has the new colour and linetype but keeps its old points, and the answer is still 0, so
    // 0 alone does not show that geometry was taken.
    if (const AcDbLine* line = AcDbLine::cast(entity)) {
        thickness = line->thickness();
        normal = line->normal();
        startPoint = line->startPoint();
        endPoint = line->endPoint();
    }
    return 0;
}

int CommonEntity_DataCircle::SetFromEntity(const AcDbEntity* entity) {
    if (const int status = CommonEntity_Data::SetFromEntity(entity)) return status;
    if (const AcDbCircle* circle = AcDbCircle::cast(entity)) {
        centre = circle->center();
        radius = circle->radius();
        thickness = circle->thickness();
        normal = circle->normal();
    }
    return 0;
}

int CommonEntity_DataArc::SetFromEntity(const AcDbEntity* entity) {
    if (const int status = CommonEntity_Data::SetFromEntity(entity)) return status;
    if (const AcDbArc* arc = AcDbArc::cast(entity)) {
        centre = arc->center();
        radius = arc->radius();
        startAngle = arc->startAngle();
        endAngle = arc->endAngle();
        normal = arc->normal();
        thickness = arc->thickness();
    }
    return 0;
}

int CommonEntity_DataSolid::SetFromEntity(const AcDbEntity* entity) {
    // Emptied before the class check, so the old corners are gone even when the entity is refused
    // or is not a solid.
    corners.removeAll();
    if (const int status = CommonEntity_Data::SetFromEntity(entity)) return status;
    // A solid numbers its corners in a zigzag, with the last two crossed. Corners (0,0), (4,0),
    // (0,2), (4,2) read as 0, 1, 3, 2 go round the rectangle without crossing it.
    if (const AcDbSolid* solid = AcDbSolid::cast(entity)) {
        normal = solid->normal();
        thickness = solid->thickness();
        // The outline: corners 0, 1, 3, 2.
        for (Adesk::UInt16 index : {0, 1, 3, 2}) {
            AcGePoint3d corner;
            // A corner that can't be read is left out, so the list can hold fewer than four.
            if (solid->getPointAt(index, corner) == Acad::eOk) corners.append(corner);
        }
    }
    return 0;
}

int CommonEntity_DataPolyline::SetFromEntity(const AcDbEntity* entity) {
    // Both lists are emptied together, and before the check, because vertices[i] and widths[i]
    // describe the same vertex.
    vertices.removeAll();
    widths.removeAll();
    if (const int status = CommonEntity_Data::SetFromEntity(entity)) return status;
    if (const AcDbPolyline* polyline = AcDbPolyline::cast(entity)) {
        normal = polyline->normal();
        thickness = polyline->thickness();
        closed = polyline->isClosed() ? 1 : 0;
        polyline->getConstantWidth(constantWidth);
        vertexCount = static_cast<short>(polyline->numVerts());
        for (unsigned int i = 0; i < polyline->numVerts(); ++i) {
            AcGePoint3d point;
            double bulge = 0, startWidth = 0, endWidth = 0;
            // If any of the three reads fails, the vertex is dropped from both lists, which keeps
            // their indexes in step.
            if (polyline->getPointAt(i, point) != Acad::eOk || polyline->getBulgeAt(i, bulge) != Acad::eOk ||
                polyline->getWidthsAt(i, startWidth, endWidth) != Acad::eOk)
                continue;
            vertices.append(AcGePoint3d(point.x, point.y, bulge));
            widths.append(AcGePoint3d(startWidth, endWidth, 0));
        }
    } else if (const AcDb2dPolyline* polyline2d = AcDb2dPolyline::cast(entity)) {
        normal = polyline2d->normal();
        thickness = polyline2d->thickness();
        // Widths of this older kind of polyline are taken from each vertex, so no constant width
        // is recorded.
        constantWidth = 0;
        closed = polyline2d->isClosed() ? 1 : 0;
        // The vertices of a 2D polyline are database objects of their own, so each is opened, read
        // and closed in turn. One that can't be opened is skipped. The iterator belongs to the
        // caller and is deleted below.
        AcDbObjectIterator* it = polyline2d->vertexIterator();
        for (; it && !it->done(); it->step()) {
            AcDb2dVertex* vertex = nullptr;
            if (acdbOpenObject(vertex, it->objectId(), AcDb::kForRead) != Acad::eOk) continue;
            const AcGePoint3d position = vertex->position();
            vertices.append(AcGePoint3d(position.x, position.y, vertex->bulge()));
            widths.append(AcGePoint3d(vertex->startWidth(), vertex->endWidth(), 0));
            vertex->close();
        }
        delete it;
        // Counted from the list after the loop, so skipped vertices are not included.
        vertexCount = static_cast<short>(vertices.length());
    }
    return 0;
}

int CommonEntity_DataHatch::SetFromEntity(const AcDbEntity* entity) {
    vertices.removeAll();
    loopVertexCounts.removeAll();
    if (const int status = CommonEntity_Data::SetFromEntity(entity)) return status;
    const AcDbHatch* hatch = AcDbHatch::cast(entity);
    // Another recorded class ends here with 0, its colour and linetype taken and the vertex lists
    // empty.
    if (!hatch) return 0;
    normal = hatch->normal();
    thickness = 0;
    patternName = hatch->patternName();
    // A solid fill is recorded as a line pattern whose scale follows the size of the hatch.
    // Extents of 30 by 40 have a diagonal of 50, which gives a scale of 50 / 200 = 0.25. Without
    // extents the record keeps the scale it had. The name is compared without regard to case.
    if (patternName.CompareNoCase(L"SOLID") == 0) {
        patternName = L"ANSI31";
        AcDbExtents extents;
        patternScale = hatch->getGeomExtents(extents) == Acad::eOk
                           ? extents.minPoint().distanceTo(extents.maxPoint()) / 200
                           : patternScale;
        patternAngle = 0;
    } else {
        patternScale = hatch->patternScale();
        patternAngle = hatch->patternAngle();
    }
    loopCount = static_cast<short>(hatch->numLoops());
    for (int i = 0; i < hatch->numLoops(); ++i) {
        Adesk::Int32 loopType = 0;
        AcGeVoidPointerArray edges;
        AcGeIntArray types;
        // The loop is first asked for as separate edges. One that can't be given that way is read
        // below as points with bulges. Either way one count is appended per loop, 0 if both reads
        // fail, so the counts keep the loops' order and add up to the length of the vertex list.
        if (hatch->getLoopAt(i, loopType, edges, types) == Acad::eOk) {
            loopVertexCounts.append(AppendLoopEdges(edges, types, vertices));
            for (int e = 0; e < edges.length(); ++e) {
                if (types[e] == AcDbHatch::kCirArc) delete static_cast<AcGeCircArc2d*>(edges[e]);
                else if (types[e] == AcDbHatch::kLine) delete static_cast<AcGeLineSeg2d*>(edges[e]);
            }
            continue;
        }
        AcGePoint2dArray points;
        AcGeDoubleArray bulges;
        if (hatch->getLoopAt(i, loopType, points, bulges) != Acad::eOk) {
            loopVertexCounts.append(0);
            continue;
        }
        // The bulge list may be shorter than the point list; a point without a bulge starts a
        // straight segment.
        for (int v = 0; v < points.length(); ++v) vertices.append(Vertex(points[v], v < bulges.length() ? bulges[v] : 0));
        loopVertexCounts.append(points.length());
    }
    return 0;
}

int CommonEntity_DataText::SetFromEntity(const AcDbEntity* entity) {
    if (const int status = CommonEntity_Data::SetFromEntity(entity)) return status;
    if (const AcDbMText* mtext = AcDbMText::cast(entity)) {
        normal = mtext->normal();
        thickness = 0;
        text = mtext->contentsString().c_str();
        rotation = mtext->rotation();
        position = mtext->location();
        height = mtext->actualHeight();
        TakeTextStyle(mtext->textStyle(), *this);
        width = 0;
        // The location of a multiline text is its attachment point, so the code and the position
        // belong together without a choice of point.
        alignment = MTextAlignment(mtext->attachment());
    } else if (const AcDbText* single = AcDbText::cast(entity)) {
        normal = single->normal();
        thickness = single->thickness();
        rotation = single->rotation();
        text = single->textStringConst();
        height = single->height();
        TakeTextStyle(single->textStyle(), *this);
        bool atAlignmentPoint = false;
        alignment = TextAlignment(single->horizontalMode(), single->verticalMode(), atAlignmentPoint);
        // Code 4 means bottom left, which goes with the text's own position; the pairs found in
        // the rules are anchored at the alignment point.
        position = atAlignmentPoint ? single->alignmentPoint() : single->position();
        // The text and height must already be filled, since the extents are measured from them.
        // The width factor is applied to the measured width afterwards.
        width = GetTextExtentsW(text, single->textStyle(), height).x * single->widthFactor();
    }
    return 0;
}
