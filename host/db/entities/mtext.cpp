// AcDbMText: layout and measuring by the text-metrics model, box corners, drawing line by
// line, transforms, explode into single-line texts, grips and filing.
#include "db/entities/mtext.h"

#include <cmath>

#include "db/db_database.h"
#include "db/db_stub.h"
#include "db/entities/text.h"
#include "db/resident_records.h"
#include "db/tables/style_table_records.h"
#include "gi/text_metrics.h"

using namespace dxftable;

// Lays out multiline text and derives its box, drawing, exploded texts and extents from that one
// layout. layoutLines measures the contents afresh, boxFrame turns the attachment into the top
// left corner of the box, and lineStarts gives the baseline start of each line; drawing, exploding
// and extents share these starts. Directions are kept in the plane of the normal, and the rotation
// is worked out from them when asked for. A change to contents, height, width or spacing is
// followed by updateActualSize, which refreshes the size kept in the members that are filed.
ACRX_DXF_DEFINE_MEMBERS(AcDbMText, AcDbEntity, AcDb::kDHL_CURRENT, 0, 0, MTEXT, AcDbEntity)
ACRX_HOST_CLASS_REGISTRATION(AcDbMText)

namespace {
constexpr size_t kChunk = 250;  // characters per group 3 chunk
}

const Layout<AcDbMText>& AcDbMText::dxfLayout() {
    // Built once, on the first call. The order matters because dxfOutFields writes in it and hooks
    // the chunked contents and the rotation onto codes 1 and 73. That method also uses just the
    // first subclass entry.
    static const Layout<AcDbMText> layout = {
        {L"AcDbMText",
         {{10, &AcDbMText::m_location},
          {40, &AcDbMText::m_textHeight},
          {41, &AcDbMText::m_width},
          {71, &AcDbMText::m_attachment},
          {72, &AcDbMText::m_flow},
          {1, &AcDbMText::m_contents},
          {7, &AcDbMText::m_style, Emit::Always, Symbol::TextStyle},
          {210, &AcDbMText::m_normal},
          {11, &AcDbMText::m_direction},
          {42, &AcDbMText::m_actualWidth},
          {43, &AcDbMText::m_actualHeight},
          {73, &AcDbMText::m_lineSpacingStyle},
          {44, &AcDbMText::m_lineSpacingFactor}}},
    };
    return layout;
}

Acad::ErrorStatus AcDbMText::setLocation(const AcGePoint3d& point) { assertWriteEnabled(); m_location = point; return Acad::eOk; }

Acad::ErrorStatus AcDbMText::setNormal(const AcGeVector3d& normal) {
    if (normal.isZeroLength()) return Acad::eInvalidInput;
    assertWriteEnabled();
    // The angle is taken against the old normal before it is replaced, then applied in the new
    // plane. Text turned by 30 degrees therefore still reads 30 degrees afterwards, although its
    // direction in space has changed.
    const double angle = entitysupport::ocsAngle(m_direction, m_normal);
    m_normal = normal.normal();
    m_direction = entitysupport::ocsDirection(angle, m_normal);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::setDirection(const AcGeVector3d& direction) {
    // Drops the part of the vector along the normal, so with a normal along z the vector (3, 0, 5)
    // gives the direction (1, 0, 0). A vector parallel to the normal leaves nothing and is refused
    // before anything changes.
    const AcGeVector3d inPlane = direction.orthoProject(m_normal);
    if (inPlane.isZeroLength()) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_direction = inPlane.normal();
    return Acad::eOk;
}

double AcDbMText::rotation() const { assertReadEnabled(); return entitysupport::ocsAngle(m_direction, m_normal); }

Acad::ErrorStatus AcDbMText::setRotation(double angle) {
    assertWriteEnabled();
    m_direction = entitysupport::ocsDirection(angle, m_normal);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::setWidth(double width) {
    // Zero is a valid width here, unlike the height, which must be above zero.
    if (width < 0.0) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_width = width;
    updateActualSize();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::setTextHeight(double height) {
    if (height <= 0.0) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_textHeight = height;
    updateActualSize();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::setAttachment(AttachmentPoint attachment) {
    // boxFrame and lineStarts take the column and row from this number by division, so it must
    // stay within the nine attachment values.
    if (attachment < kTopLeft || attachment > kBottomRight) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_attachment = static_cast<Adesk::Int16>(attachment);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::setFlowDirection(FlowDirection direction) {
    assertWriteEnabled();
    m_flow = static_cast<Adesk::Int16>(direction);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::setTextStyle(AcDbObjectId style) { assertWriteEnabled(); m_style = style; return Acad::eOk; }

Acad::ErrorStatus AcDbMText::setLineSpacingFactor(double factor) {
    if (factor < 0.25 || factor > 4.0) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_lineSpacingFactor = factor;
    updateActualSize();
    return Acad::eOk;
}

ACHAR* AcDbMText::contents() const { assertReadEnabled(); return acdbNewText(m_contents.c_str()); }

Acad::ErrorStatus AcDbMText::setContents(const ACHAR* text) {
    assertWriteEnabled();
    // A null pointer is taken as empty text.
    m_contents = text ? text : L"";
    updateActualSize();
    return Acad::eOk;
}

ACHAR* AcDbMText::text() const {
    assertReadEnabled();
    return acdbNewText(mtextlayout::plainText(m_contents).c_str());
}

// Multiline text takes its width factor from its text style (the drawing's current style
// when it names none).
double AcDbMText::widthFactor() const {
    AcDbObjectId style = m_style;
    if (style.isNull() && database()) style = database()->textstyle();
    const auto* record = hostResidentAs<AcDbTextStyleTableRecord>(style);
    // Falls back to 1 when no style record is found or its factor is zero or negative, so the
    // layout is not squeezed to nothing or mirrored.
    return record && record->xScale() > 0.0 ? record->xScale() : 1.0;
}

mtextlayout::Layout AcDbMText::layoutLines() const {
    return mtextlayout::layout(m_contents, m_textHeight, widthFactor(), m_width, m_lineSpacingFactor);
}

void AcDbMText::updateActualSize() {
    // Needs the object open for write, which callers make sure of first.
    const mtextlayout::Layout lines = layoutLines();
    m_actualWidth = lines.width;
    m_actualHeight = lines.height;
}

// Measures again instead of returning the stored member, so a style changed since the last update
// is taken into account.
double AcDbMText::actualWidth() const { assertReadEnabled(); return layoutLines().width; }
double AcDbMText::actualHeight() const { assertReadEnabled(); return layoutLines().height; }

void AcDbMText::boxFrame(const mtextlayout::Layout& lines, AcGePoint3d& topLeft, AcGeVector3d& xAxis,
                         AcGeVector3d& yAxis) const {
    xAxis = m_direction.normal();
    yAxis = m_normal.normal().crossProduct(xAxis);
    // Attachments count from 1 along the rows. Number 5 gives column 1 and row 1, so the corner
    // lies half the width to the left of the location and half the height above it. Number 9 gives
    // 2 and 2, the full width and height. Number 1 gives the location itself.
    const int column = (m_attachment - 1) % 3;  // 0 left, 1 centre, 2 right
    const int row = (m_attachment - 1) / 3;     // 0 top, 1 middle, 2 bottom
    const double dx = lines.width * column / 2.0;
    const double dy = lines.height * row / 2.0;
    topLeft = m_location - xAxis * dx + yAxis * dy;
}

Acad::ErrorStatus AcDbMText::getBoundingPoints(AcGePoint3dArray& points) const {
    assertReadEnabled();
    const mtextlayout::Layout lines = layoutLines();
    AcGePoint3d topLeft;
    AcGeVector3d x, y;
    boxFrame(lines, topLeft, x, y);
    // The points are appended as top left, top right, bottom left, bottom right, so joining them
    // in this order would not trace the rectangle.
    points.append(topLeft);
    points.append(topLeft + x * lines.width);
    points.append(topLeft - y * lines.height);
    points.append(topLeft + x * lines.width - y * lines.height);
    return Acad::eOk;
}

// Returns one start per laid out line, at the same index, and also hands back the box axes that
// callers need to place the runs.
std::vector<AcGePoint3d> AcDbMText::lineStarts(const mtextlayout::Layout& lines, AcGeVector3d& x,
                                                AcGeVector3d& y) const {
    AcGePoint3d topLeft;
    boxFrame(lines, topLeft, x, y);
    const int column = (m_attachment - 1) % 3;
    std::vector<AcGePoint3d> starts;
    double baseline = 0.0;
    for (size_t i = 0; i < lines.lines.size(); ++i) {
        const mtextlayout::Line& line = lines.lines[i];
        // The first baseline lies one line height below the top of the box, and later ones follow
        // by the spacing for their own height, so lines of mixed sizes are placed correctly only
        // when added up in order.
        baseline += i == 0 ? line.height : mtextlayout::lineSpacing(line.height, m_lineSpacingFactor);
        starts.push_back(topLeft + x * ((lines.width - line.width) * column / 2.0) - y * baseline);
    }
    return starts;
}

Acad::ErrorStatus AcDbMText::subExplode(AcDbVoidPtrArray& entitySet) const {
    assertReadEnabled();
    const mtextlayout::Layout lines = layoutLines();
    AcGeVector3d x, y;
    const std::vector<AcGePoint3d> starts = lineStarts(lines, x, y);
    for (size_t i = 0; i < lines.lines.size(); ++i) {
        const mtextlayout::Line& line = lines.lines[i];
        // A blank line makes no entity, but lineStarts has already counted its height, so the
        // lines below keep their places.
        if (line.text.empty()) continue;
        auto* text = new AcDbText(starts[i], line.text.c_str(), m_style, line.height,
                                  entitysupport::ocsAngle(m_direction, m_normal));
        text->setNormal(m_normal);
        // Set again after the normal, so that the start point given last holds whatever the change
        // of plane did to it.
        text->setPosition(starts[i]);
        text->setWidthFactor(widthFactor());
        // Passes on this text's general entity properties. The new text is in no database yet and
        // goes to the caller through the array.
        text->setPropertiesFrom(this);
        entitySet.append(text);
    }
    return Acad::eOk;
}

// Each line is drawn where the explode puts its text, run by run at each run's own size,
// with stacked parts in their places and the lines of fractions.
Adesk::Boolean AcDbMText::subWorldDraw(AcGiWorldDraw* mode) {
    const mtextlayout::Layout lines = layoutLines();
    AcGeVector3d x, y;
    const std::vector<AcGePoint3d> starts = lineStarts(lines, x, y);
    for (size_t i = 0; i < lines.lines.size(); ++i) {
        const AcGePoint3d& start = starts[i];
        for (const mtextlayout::Piece& piece : lines.lines[i].pieces)
            mode->geometry().text(start + x * piece.x + y * piece.rise, m_normal, m_direction, piece.height,
                                  piece.widthFactor, 0.0, piece.text.c_str());
        for (const mtextlayout::Stroke& stroke : lines.lines[i].strokes) {
            // Stroke ends are measured from the start of their line along the box axes, as the
            // runs are, so fraction bars turn and move with the text.
            const AcGePoint3d ends[2] = {start + x * stroke.x0 + y * stroke.y0, start + x * stroke.x1 + y * stroke.y1};
            mode->geometry().polyline(2, ends, &m_normal);
        }
    }
    return Adesk::kTrue;
}

void AcDbMText::subList() const {
    AcDbEntity::subList();
    entitylist::point(L"Location: ", m_location);
    entitylist::real(L"Width: ", m_width);
    entitylist::real(L"Text height: ", m_textHeight);
    entitylist::angle(L"Rotation: ", rotation());
    entitylist::text(L"Contents: ", m_contents);
}

// The box of the lines, and of every run drawn where it reaches beyond it (the parts of a
// stacked fit stand above and below their line).
Acad::ErrorStatus AcDbMText::subGetGeomExtents(AcDbExtents& extents) const {
    assertReadEnabled();
    AcGePoint3dArray corners;
    getBoundingPoints(corners);
    // The first corner resets the box, so nothing the caller had in it remains; the other corners
    // and the runs then widen it.
    extents.set(corners[0], corners[0]);
    for (int i = 1; i < corners.length(); ++i) extents.addPoint(corners[i]);
    const mtextlayout::Layout lines = layoutLines();
    AcGeVector3d x, y;
    const std::vector<AcGePoint3d> starts = lineStarts(lines, x, y);
    for (size_t i = 0; i < lines.lines.size(); ++i)
        for (const mtextlayout::Piece& piece : lines.lines[i].pieces) {
            const AcGePoint3d corner = starts[i] + x * piece.x + y * piece.rise;
            extents.addPoint(corner);
            // A run is added by its lower left corner and the opposite one, its measured width
            // along and its height up.
            extents.addPoint(corner + x * gi::textWidth(piece.text, piece.height, piece.widthFactor) + y * piece.height);
        }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::subTransformBy(const AcGeMatrix3d& xform) {
    assertWriteEnabled();
    // The up vector is built from the old normal and direction, before either is replaced. Both
    // axes have unit length, so their lengths after the transform are the scales along and across
    // the text. A uniform scale of 2 turns a height of 2.5 into 5 and a width of 40 into 80.
    AcGeVector3d x = m_direction, y = m_normal.crossProduct(m_direction);
    x.transformBy(xform);
    y.transformBy(xform);
    m_location.transformBy(xform);
    m_normal = entitysupport::transformNormal(m_normal, xform);
    const double yScale = y.length(), xScale = x.length();
    // An axis flattened to nothing has no direction or usable scale, so the old direction or
    // height is kept.
    if (xScale > 0.0) m_direction = x.normal();
    if (yScale > 0.0) m_textHeight *= yScale;
    m_width *= xScale;
    updateActualSize();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker, const AcGePoint3d&,
                                              const AcGePoint3d&, const AcGeMatrix3d&, AcGePoint3dArray& snapPoints,
                                              AcDbIntArray&) const {
    assertReadEnabled();
    // The insertion point is the one snap offered; other modes add nothing and still succeed.
    if (osnapMode == AcDb::kOsModeIns) snapPoints.append(m_location);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const {
    assertReadEnabled();
    gripPoints.append(m_location);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
    assertWriteEnabled();
    for (int k = 0; k < indices.length(); ++k)
        if (indices[k] == 0) {
            m_location += offset;
            // Index 0 is the location, the sole grip. Stopping at the first match keeps a repeated
            // index from moving the text twice.
            break;
        }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    const auto& groups = dxfLayout().front().groups;
    filer->writeString(AcDb::kDxfSubclass, L"AcDbMText");
    // Groups leave in table order, so the chunks of contents stand where group 1 belongs, and the
    // rotation goes out just ahead of 73, after the normal and the direction.
    for (const Group<AcDbMText>& g : groups) {
        if (g.code == 1) {
            // Long contents go out in chunks: 3 for each leading chunk, 1 for the rest.
            size_t pos = 0;
            // 600 characters give two groups 3 of 250 and a group 1 of 100. Exactly 250 fit in
            // group 1 alone, and empty contents still write one empty group 1.
            while (m_contents.size() - pos > kChunk) {
                filer->writeString(static_cast<AcDb::DxfCode>(3), m_contents.substr(pos, kChunk).c_str());
                pos += kChunk;
            }
            filer->writeString(AcDb::kDxfText, m_contents.substr(pos).c_str());
            continue;
        }
        // The rotation beside the direction (11): radians in lists, degrees in files.
        if (g.code == 73) dxftable::writeAngleGroup(filer, AcDb::kDxfAngle, rotation());
        writeGroup(filer, *this, g);
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbMText::dxfInFields(AcDbDxfFiler* filer) {
    assertWriteEnabled();
    Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    std::wstring leading;
    // The handler gathers the leading chunks in the order they arrive, apart from m_contents,
    // which the table fills from group 1. An angle becomes a direction against the normal held at
    // that moment.
    es = readLayout(filer, *this, dxfLayout(), [&](const resbuf& item) {
        if (item.restype == 3 && item.resval.rstring) leading += item.resval.rstring;
        else if (item.restype == AcDb::kDxfAngle)
            m_direction = entitysupport::ocsDirection(dxftable::readAngleGroup(filer, item.resval.rreal), m_normal);
    });
    // Joined after the whole record is read, so the result does not depend on whether group 1 came
    // before or after the chunks.
    if (!leading.empty()) m_contents = leading + m_contents;
    // Replaces the sizes read from 42 and 43 with ones measured from the text itself.
    updateActualSize();
    // Finite numbers can still give a size that is not (a height near the largest real,
    // over several lines or at a large line spacing): such text is refused where it comes
    // in, as a drawing file could not hold its size.
    if (es == Acad::eOk && !(std::isfinite(m_actualWidth) && std::isfinite(m_actualHeight))) return Acad::eOutOfRange;
    // An error from reading the groups is passed on here, after the contents read so far have been
    // joined and measured.
    return es;
}

DXFTABLE_DEFINE_DWG_FILING(AcDbMText, AcDbEntity)
