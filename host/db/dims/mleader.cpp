// AcDbMLeader: text contents, the leader line, drawing through its pieces and filing.
#include "db/dims/mleader.h"

#include <cmath>

#include "db/db_database.h"
#include "db/db_stub.h"
#include "db/dims/dimension_block.h"
#include "db/entities/line.h"
#include "db/entities/mtext.h"
#include "rx/rx_class.h"

// Holds one text and at most one leader line, and builds lines, an arrowhead and a multiline text
// from them on demand. pieces() is the single source of that geometry: drawing, extents and
// exploding call it, then free or hand on what it made. The landing, where the line ends, is
// stored as an offset from the text location, so the text must be placed before setLandingPoint()
// is called. The DXF form nests its groups between marker strings, while the DWG form is a fixed
// sequence of untagged values.
ACRX_DXF_DEFINE_MEMBERS(AcDbMLeader, AcDbEntity, AcDb::kDHL_CURRENT, 0, 0, MULTILEADER, AcDbEntity)
ACRX_HOST_CLASS_REGISTRATION(AcDbMLeader)

namespace {

constexpr int kContentText = 2;

AcDb::DxfCode code(int value) { return static_cast<AcDb::DxfCode>(value); }

AcGePoint3d itemPoint(const resbuf& rb) { return AcGePoint3d(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]); }

bool isMarker(const resbuf& rb, const wchar_t* text) {
    return rb.resval.rstring && std::wstring(rb.resval.rstring) == text;
}

}  // namespace

// Gives a new text built from the stored values, which the caller must delete. Changing it does
// not affect the multileader until it is passed to setMText().
AcDbMText* AcDbMLeader::mtext() const {
    assertReadEnabled();
    return m_hasText ? makeText() : nullptr;
}

AcDbMText* AcDbMLeader::makeText() const {
    auto* text = new AcDbMText();
    text->setContents(m_contents.c_str());
    text->setTextHeight(m_textHeight);
    text->setWidth(m_textWidth);
    text->setAttachment(static_cast<AcDbMText::AttachmentPoint>(m_attachment));
    const AcDbObjectId style = textStyleOrCurrent();
    if (!style.isNull()) text->setTextStyle(style);
    text->setLocation(m_textLocation);
    return text;
}

// Copies the values that makeText() sets again; nothing else of the text is kept. The new location
// carries the landing with it, because the offset stays as it was.
Acad::ErrorStatus AcDbMLeader::setMText(const AcDbMText* text) {
    if (!text) return Acad::eNullObjectPointer;
    assertWriteEnabled();
    m_hasText = true;
    m_contents = text->contentsString();
    m_textHeight = text->textHeight();
    m_textWidth = text->width();
    m_attachment = static_cast<Adesk::Int16>(text->attachment());
    m_textStyle = text->textStyle();
    m_textLocation = text->location();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMLeader::getTextLocation(AcGePoint3d& location) const {
    assertReadEnabled();
    location = m_textLocation;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMLeader::setTextLocation(const AcGePoint3d& location) {
    assertWriteEnabled();
    // The landing moves along: with the text at (10,5) and an offset of (-2,0) the landing is
    // (8,5), and once the text is at (20,5) it is (18,5).
    m_textLocation = location;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMLeader::addLeaderLine(const AcGePoint3d& firstVertex, int& leaderLineIndex) {
    // Only one line can exist, so a second call is refused and leaves the caller's index
    // untouched. The line exists exactly as long as m_vertices is not empty, and its index is 0.
    if (!m_vertices.empty()) return Acad::eNotApplicable;
    assertWriteEnabled();
    m_vertices.push_back(firstVertex);
    leaderLineIndex = 0;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMLeader::numVertices(int leaderLineIndex, int& count) const {
    assertReadEnabled();
    if (leaderLineIndex != 0 || m_vertices.empty()) return Acad::eInvalidIndex;
    count = static_cast<int>(m_vertices.size());
    return Acad::eOk;
}

// The line must have been started with addLeaderLine(), since an empty m_vertices means there is
// no line to extend. The landing is not a vertex; pieces() puts it behind the last one.
Acad::ErrorStatus AcDbMLeader::addLastVertex(int leaderLineIndex, const AcGePoint3d& point) {
    if (leaderLineIndex != 0 || m_vertices.empty()) return Acad::eInvalidIndex;
    assertWriteEnabled();
    m_vertices.push_back(point);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMLeader::getVertex(int leaderLineIndex, int index, AcGePoint3d& point) const {
    assertReadEnabled();
    if (leaderLineIndex != 0 || index < 0 || index >= static_cast<int>(m_vertices.size())) return Acad::eInvalidIndex;
    point = m_vertices[index];
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMLeader::setVertex(int leaderLineIndex, int index, const AcGePoint3d& point) {
    if (leaderLineIndex != 0 || index < 0 || index >= static_cast<int>(m_vertices.size())) return Acad::eInvalidIndex;
    assertWriteEnabled();
    m_vertices[index] = point;
    return Acad::eOk;
}

AcGePoint3d AcDbMLeader::landingPoint() const {
    assertReadEnabled();
    return m_textLocation + m_landingFromText;
}

Acad::ErrorStatus AcDbMLeader::setLandingPoint(const AcGePoint3d& point) {
    assertWriteEnabled();
    m_landingFromText = point - m_textLocation;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMLeader::setDoglegLength(double length) {
    // isfinite() is needed beside the sign test because NaN < 0 is false. Zero is allowed and
    // means that no dogleg is drawn.
    if (!std::isfinite(length) || length < 0) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_doglegLength = length;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMLeader::setArrowSize(double size) {
    if (!std::isfinite(size) || size < 0) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_arrowSize = size;
    return Acad::eOk;
}

// Gives the x direction from the landing towards the text. A landing to the right of the text
// location (offset x 3) gives -1, one to the left (offset x -3) gives 1; an offset of zero gives 1
// too.
double AcDbMLeader::doglegSide() const { return m_landingFromText.x > 0 ? -1.0 : 1.0; }

// The current style is looked up at each call and m_textStyle stays null, so a text without its
// own style follows the database's setting. dwgOutFields() files the null as it is, dxfOutFields()
// the resolved id.
AcDbObjectId AcDbMLeader::textStyleOrCurrent() const {
    if (!m_textStyle.isNull()) return m_textStyle;
    AcDbDatabase* db = database();
    return db ? db->textstyle() : AcDbObjectId::kNull;
}

// Appends new entities that belong to the caller, who must delete them or pass them on. The order
// is segments, dogleg, arrowhead, text; without vertices only the text can remain.
void AcDbMLeader::pieces(AcDbVoidPtrArray& out) const {
    AcDbDatabase* db = database();
    // Layer zero, color 0 (by block) and the by-block weight let a piece take on the properties of
    // what contains it. Without a database the layer is left as constructed.
    auto add = [&](AcDbEntity* piece) {
        if (db && !db->layerZero().isNull()) piece->setLayer(db->layerZero(), Adesk::kFalse);
        piece->setColorIndex(0, Adesk::kFalse);
        piece->setLineWeight(AcDb::kLnWtByBlock, Adesk::kFalse);
        out.append(piece);
    };
    const AcGePoint3d landing = m_textLocation + m_landingFromText;
    if (!m_vertices.empty()) {
        std::vector<AcGePoint3d> path = m_vertices;
        // The landing ends the path, so even a single vertex gives two points; reading path[1]
        // below relies on that.
        path.push_back(landing);
        for (size_t i = 1; i < path.size(); ++i)
            if (!path[i - 1].isEqualTo(path[i])) add(new AcDbLine(path[i - 1], path[i]));
        // The dogleg runs along x from the landing: landing (8,5), offset x -2 and length 2 give a
        // line to (10,5).
        if (m_doglegLength > 0)
            add(new AcDbLine(landing, landing + AcGeVector3d(doglegSide() * m_doglegLength, 0, 0)));
        // The arrowhead points along the first segment, towards the first vertex.
        AcGeVector3d toTip = path[0] - path[1];
        // Points that coincide with the first vertex give no direction, so the search goes on to
        // the first one that differs. If none does, no arrowhead is made.
        for (size_t i = 2; toTip.isZeroLength() && i < path.size(); ++i) toTip = path[0] - path[i];
        if (!toTip.isZeroLength() && m_arrowSize > 0) {
            AcDbVoidPtrArray head;
            dimblock::makeArrowhead({path[0], toTip.normal(), L"", m_arrowSize, dimblock::Pen{}}, db, head);
            for (int i = 0; i < head.length(); ++i) out.append(head[i]);
        }
    }
    if (m_hasText) {
        AcDbMText* text = makeText();
        if (db && !db->layerZero().isNull()) text->setLayer(db->layerZero(), Adesk::kFalse);
        text->setColorIndex(0, Adesk::kFalse);
        text->setLineWeight(AcDb::kLnWtByBlock, Adesk::kFalse);
        out.append(text);
    }
}

Adesk::Boolean AcDbMLeader::subWorldDraw(AcGiWorldDraw* mode) {
    AcDbVoidPtrArray all;
    pieces(all);
    for (int i = 0; i < all.length(); ++i) {
        auto* piece = static_cast<AcDbEntity*>(all[i]);
        mode->geometry().draw(piece);
        delete piece;
    }
    return Adesk::kTrue;
}

Acad::ErrorStatus AcDbMLeader::subGetGeomExtents(AcDbExtents& extents) const {
    assertReadEnabled();
    AcDbVoidPtrArray all;
    pieces(all);
    AcDbExtents box;
    bool any = false;
    for (int i = 0; i < all.length(); ++i) {
        auto* piece = static_cast<AcDbEntity*>(all[i]);
        AcDbExtents part;
        // A piece that reports no extents is left out but still deleted. If no piece has any, the
        // box was never filled and the call fails.
        if (piece->getGeomExtents(part) == Acad::eOk) {
            box.addExt(part);
            any = true;
        }
        delete piece;
    }
    if (!any) return Acad::eInvalidExtents;
    extents = box;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMLeader::subTransformBy(const AcGeMatrix3d& xform) {
    assertWriteEnabled();
    // The landing is transformed as a point before the text location changes, and the offset is
    // then taken anew. Doubling about the origin turns text (10,0) with offset (-2,0) into landing
    // (16,0), text (20,0) and offset (-4,0). Moving the text first would add an old offset to a
    // new location.
    const AcGePoint3d landing = (m_textLocation + m_landingFromText).transformBy(xform);
    for (AcGePoint3d& p : m_vertices) p.transformBy(xform);
    m_textLocation.transformBy(xform);
    m_landingFromText = landing - m_textLocation;
    const double scale = xform.scale();
    // These sizes are plain numbers that no point transform reaches, so they are scaled here: a
    // text height of 2.5 under a scale of 2 becomes 5. A scale of zero leaves them as they are.
    if (scale > 0) {
        m_textHeight *= scale;
        m_textWidth *= scale;
        m_doglegLength *= scale;
        m_arrowSize *= scale;
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMLeader::subExplode(AcDbVoidPtrArray& entitySet) const {
    assertReadEnabled();
    AcDbVoidPtrArray all;
    pieces(all);
    for (int i = 0; i < all.length(); ++i) {
        auto* piece = static_cast<AcDbEntity*>(all[i]);
        // Once exploded, the pieces have no container to inherit from, so the by-block values set
        // in pieces() give way to the multileader's own properties.
        piece->setPropertiesFrom(this);
        entitySet.append(piece);
    }
    return Acad::eOk;
}

// Grips: the line's vertices, then the text location (which carries the landing along).
Acad::ErrorStatus AcDbMLeader::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const {
    assertReadEnabled();
    for (const AcGePoint3d& p : m_vertices) gripPoints.append(p);
    gripPoints.append(m_textLocation);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMLeader::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
    assertWriteEnabled();
    // The text grip comes right after the vertices: with three vertices, indices 0 to 2 move
    // vertices and 3 moves the text; with none, 0 is the text. Other indices are ignored.
    const int n = static_cast<int>(m_vertices.size());
    for (int i = 0; i < indices.length(); ++i) {
        if (indices[i] >= 0 && indices[i] < n) m_vertices[indices[i]] += offset;
        else if (indices[i] == n) m_textLocation += offset;
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMLeader::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    const AcGePoint3d landing = m_textLocation + m_landingFromText;
    const AcDbObjectId style = textStyleOrCurrent();
    filer->writeString(AcDb::kDxfSubclass, L"AcDbMLeader");
    filer->writeInt16(code(270), 2);
    // Opens the context block that group 301 further down closes. The markers must stay balanced
    // and in this order, because group numbers repeat: 41 is the text height inside the block and
    // the dogleg length after it.
    filer->writeString(code(300), L"CONTEXT_DATA{");
    filer->writeDouble(code(40), 1.0);
    filer->writePoint3d(code(10), landing + AcGeVector3d(doglegSide() * m_doglegLength, 0, 0));
    filer->writeDouble(code(41), m_textHeight);
    filer->writeDouble(code(140), m_arrowSize);
    filer->writeDouble(code(145), 0.0);
    filer->writeInt16(code(174), 1);
    filer->writeInt16(code(175), 1);
    filer->writeInt16(code(176), 0);
    filer->writeInt16(code(177), 0);
    filer->writeBool(code(290), m_hasText);
    if (m_hasText) {
        filer->writeString(code(304), m_contents.c_str());
        filer->writeVector3d(code(11), AcGeVector3d::kZAxis);
        filer->writeObjectId(code(340), style);
        filer->writePoint3d(code(12), m_textLocation);
        filer->writeVector3d(code(13), AcGeVector3d::kXAxis);
        filer->writeDouble(code(42), 0.0);
        filer->writeDouble(code(43), m_textWidth);
        filer->writeDouble(code(44), 0.0);
        filer->writeDouble(code(45), 1.0);
        filer->writeInt16(code(170), 1);
        filer->writeInt32(code(90), -1056964608);  // by block
        // Reduces the attachment to its column: 5 gives 4 % 3 + 1 = 2, and 9 gives 3. For
        // attachments 1 to 9 the result lies in 1 to 3, the range that dxfInFields() accepts.
        filer->writeInt16(code(171), static_cast<Adesk::Int16>((m_attachment - 1) % 3 + 1));
        filer->writeInt16(code(172), 1);
        filer->writeInt32(code(91), -939524096);  // window background
        filer->writeDouble(code(141), 1.5);
        filer->writeInt32(code(92), 0);
        filer->writeBool(code(291), false);
        filer->writeBool(code(292), false);
        filer->writeInt16(code(173), 0);
        filer->writeBool(code(293), false);
        filer->writeDouble(code(142), 0.0);
        filer->writeDouble(code(143), 0.0);
        filer->writeBool(code(294), false);
        filer->writeBool(code(295), true);
    }
    filer->writeBool(code(296), false);
    filer->writePoint3d(code(110), AcGePoint3d::kOrigin);
    filer->writeVector3d(code(111), AcGeVector3d::kXAxis);
    filer->writeVector3d(code(112), AcGeVector3d::kYAxis);
    filer->writeBool(code(297), false);
    // The leader block holds the landing, the direction and the dogleg; the line block inside it
    // holds the vertices. Landing and vertices both use group 10, so the reader can tell them
    // apart only by the block they stand in.
    if (!m_vertices.empty()) {
        filer->writeString(code(302), L"LEADER{");
        filer->writeBool(code(290), true);
        filer->writeBool(code(291), true);
        filer->writePoint3d(code(10), landing);
        filer->writeVector3d(code(11), AcGeVector3d(doglegSide(), 0, 0));
        filer->writeInt32(code(90), 0);
        filer->writeDouble(code(40), m_doglegLength);
        filer->writeString(code(304), L"LEADER_LINE{");
        for (const AcGePoint3d& p : m_vertices) filer->writePoint3d(code(10), p);
        filer->writeInt32(code(91), 0);
        filer->writeInt32(code(92), -1056964608);
        filer->writeString(code(305), L"}");
        filer->writeInt16(code(271), 0);
        filer->writeString(code(303), L"}");
    }
    filer->writeInt16(code(272), 9);
    filer->writeInt16(code(273), 9);
    filer->writeString(code(301), L"}");
    filer->writeInt32(code(90), 0);
    filer->writeInt16(code(170), 1);
    filer->writeInt32(code(91), -1056964608);
    filer->writeInt16(code(171), -2);
    filer->writeBool(code(290), true);
    filer->writeBool(code(291), m_doglegLength > 0);
    // Dogleg length and arrow size are written a second time, outside the context. Being later,
    // these are the values that remain when dxfInFields() reads them.
    filer->writeDouble(code(41), m_doglegLength);
    filer->writeDouble(code(42), m_arrowSize);
    filer->writeInt16(code(172), m_hasText ? kContentText : 0);
    filer->writeObjectId(code(343), style);
    filer->writeInt16(code(173), 1);
    filer->writeInt16(code(95), 1);
    filer->writeInt16(code(174), 1);
    filer->writeInt16(code(175), 2);
    filer->writeInt32(code(92), -1056964608);
    filer->writeBool(code(292), false);
    filer->writeInt32(code(93), -1056964608);
    filer->writeScale3d(code(10), AcGeScale3d(1, 1, 1));
    filer->writeDouble(code(43), 0.0);
    filer->writeInt16(code(176), 0);
    filer->writeBool(code(293), false);
    filer->writeBool(code(294), false);
    filer->writeInt16(code(178), 0);
    filer->writeInt16(code(179), 1);
    filer->writeDouble(code(45), 1.0);
    filer->writeInt16(code(271), 0);
    filer->writeInt16(code(272), 9);
    filer->writeInt16(code(273), 9);
    return filer->filerStatus();
}

// The groups are read by where they stand: in the context block, its text, its leader
// and its leader line; the groups after the context are the multileader's own.
Acad::ErrorStatus AcDbMLeader::dxfInFields(AcDbDxfFiler* filer) {
    assertWriteEnabled();
    Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    // Opening markers lead one level down (300 to Context, 302 to Leader, 304 to Line), and 305,
    // 303 and 301 each lead one level back. Group 304 shows why the level matters: it is the text
    // contents in Context but the line's marker in Leader.
    enum class Place { Own, Context, Leader, Line };
    Place place = Place::Own;
    m_vertices.clear();
    m_hasText = false;
    m_contents.clear();
    AcGePoint3d landing;
    bool landingRead = false;
    resbuf rb;
    while (!filer->atEndOfObject() && filer->readItem(&rb) == Acad::eOk) {
        const int group = rb.restype;
        switch (place) {
            case Place::Own:
                if (group == 300 && isMarker(rb, L"CONTEXT_DATA{")) place = Place::Context;
                else if (group == 41) m_doglegLength = rb.resval.rreal;
                else if (group == 42) m_arrowSize = rb.resval.rreal;
                break;
            case Place::Context:
                if (group == 301) place = Place::Own;
                else if (group == 302 && isMarker(rb, L"LEADER{")) place = Place::Leader;
                else if (group == 290) m_hasText = rb.resval.rint != 0;
                else if (group == 304 && rb.resval.rstring) m_contents = rb.resval.rstring;
                else if (group == 41) m_textHeight = rb.resval.rreal;
                else if (group == 140) m_arrowSize = rb.resval.rreal;
                else if (group == 12) m_textLocation = itemPoint(rb);
                else if (group == 43) m_textWidth = rb.resval.rreal;
                else if (group == 171 && rb.resval.rint >= 1 && rb.resval.rint <= 3) m_attachment = rb.resval.rint;
                else if (group == 340) {
                    AcDbObjectId id;
                    m_textStyle = id.setFromOldId(rb.resval.rlname[0]);
                }
                break;
            case Place::Leader:
                if (group == 303) place = Place::Context;
                else if (group == 304 && isMarker(rb, L"LEADER_LINE{")) place = Place::Line;
                else if (group == 10) landing = itemPoint(rb), landingRead = true;
                else if (group == 40) m_doglegLength = rb.resval.rreal;
                break;
            case Place::Line:
                if (group == 305) place = Place::Leader;
                else if (group == 10) m_vertices.push_back(itemPoint(rb));
                break;
        }
    }
    // Worked out after the loop so that it does not matter whether the text location or the
    // landing was read first. With no landing read the offset is zero, and the landing falls on
    // the text location.
    m_landingFromText = landingRead ? landing - m_textLocation : AcGeVector3d();
    // Values from the filer do not go through the setters, so their rule is applied here: a
    // negative or non-finite size becomes 0, which draws nothing.
    if (!std::isfinite(m_doglegLength) || m_doglegLength < 0) m_doglegLength = 0;
    if (!std::isfinite(m_arrowSize) || m_arrowSize < 0) m_arrowSize = 0;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMLeader::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    // The order is the format: dwgInFields() reads the same values in the same sequence, so a
    // change here needs the matching change there. The landing is filed as an offset, not as a
    // point.
    filer->writeBool(m_hasText);
    filer->writeString(m_contents.c_str());
    filer->writeDouble(m_textHeight);
    filer->writeDouble(m_textWidth);
    filer->writeInt16(m_attachment);
    filer->writeHardPointerId(m_textStyle);
    filer->writePoint3d(m_textLocation);
    filer->writeInt32(static_cast<Adesk::Int32>(m_vertices.size()));
    for (const AcGePoint3d& p : m_vertices) filer->writePoint3d(p);
    filer->writeVector3d(m_landingFromText);
    filer->writeDouble(m_doglegLength);
    filer->writeDouble(m_arrowSize);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbMLeader::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    filer->readBool(&m_hasText);
    ACHAR* contents = nullptr;
    filer->readString(&contents);
    // The filer hands over an allocated string, so it is copied and then freed; a null one becomes
    // empty text.
    m_contents = contents ? contents : L"";
    acutDelString(contents);
    filer->readDouble(&m_textHeight);
    filer->readDouble(&m_textWidth);
    filer->readInt16(&m_attachment);
    AcDbHardPointerId style;
    filer->readHardPointerId(&style);
    m_textStyle = style;
    filer->readPoint3d(&m_textLocation);
    Adesk::Int32 n = 0;
    filer->readInt32(&n);
    m_vertices.clear();
    for (Adesk::Int32 i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i) {
        AcGePoint3d p;
        filer->readPoint3d(&p);
        m_vertices.push_back(p);
    }
    filer->readVector3d(&m_landingFromText);
    filer->readDouble(&m_doglegLength);
    filer->readDouble(&m_arrowSize);
    return filer->filerStatus();
}
