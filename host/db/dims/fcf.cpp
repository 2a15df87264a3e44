// AcDbFcf: the frame's layout, its pieces (lines and one MTEXT per cell) and filing.
#include "db/dims/fcf.h"

#include <algorithm>
#include <map>
#include <set>

#include "db/db_database.h"
#include "db/db_stub.h"
#include "db/entities/line.h"
#include "db/entities/mtext.h"
#include "db/tables/other_table_records.h"
#include "db/tables/symbol_tables.h"
#include "gi/text_metrics.h"
#include "rx/rx_class.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbFcf, AcDbEntity, AcDb::kDHL_CURRENT, 0, 0, TOLERANCE, AcDbEntity)
ACRX_HOST_CLASS_REGISTRATION(AcDbFcf)

namespace {

AcDbObject* residentObject(const AcDbObjectId& id) {
    if (id.isNull() || !id.isValid() || id.isErased() || !AcDbStub::isLive(id.stub())) return nullptr;
    return id.stub()->object();
}

std::vector<std::wstring> split(const std::wstring& text, const std::wstring& separator) {
    std::vector<std::wstring> parts;
    size_t from = 0;
    for (size_t at = text.find(separator); at != std::wstring::npos; at = text.find(separator, from)) {
        parts.push_back(text.substr(from, at - from));
        from = at + separator.size();
    }
    parts.push_back(text.substr(from));
    return parts;
}

}  // namespace

AcDbFcf::AcDbFcf(const ACHAR* text, const AcGePoint3d& location, const AcGeVector3d& normal,
                 const AcGeVector3d& direction)
    : m_location(location), m_text(text ? text : L""), m_normal(normal), m_direction(direction) {}

void AcDbFcf::setLocation(const AcGePoint3d& location) { assertWriteEnabled(); m_location = location; }

ACHAR* AcDbFcf::text() const {
    assertReadEnabled();
    return acdbNewText(m_text.c_str());
}

void AcDbFcf::setText(const ACHAR* text) {
    assertWriteEnabled();
    m_text = text ? text : L"";
}

void AcDbFcf::setOrientation(const AcGeVector3d& normal, const AcGeVector3d& direction) {
    if (normal.isZeroLength() || direction.isZeroLength()) return;
    assertWriteEnabled();
    m_normal = normal.normal();
    m_direction = direction.normal();
}

void AcDbFcf::setDimensionStyle(const AcDbObjectId& styleId) { assertWriteEnabled(); m_dimStyle = styleId; }

DimVars AcDbFcf::dimVars() const {
    return dimVarsOfStyle(m_dimStyle.isNull() ? standardDimStyle(database()) : m_dimStyle);
}

std::vector<std::vector<std::wstring>> AcDbFcf::cells(const std::wstring& text) {
    std::vector<std::vector<std::wstring>> rows;
    std::wstring joined = text;
    for (size_t at = joined.find(L"^J"); at != std::wstring::npos; at = joined.find(L"^J")) joined.replace(at, 2, L"\n");
    for (const std::wstring& row : split(joined, L"\n")) rows.push_back(split(row, L"%%v"));
    return rows;
}

double AcDbFcf::cellTextWidth(const std::wstring& cell, double height) {
    double width = 0.0;
    std::wstring plain;
    for (size_t i = 0; i < cell.size();) {
        if (cell.compare(i, 7, L"{\\Fgdt;") == 0) {
            const size_t close = cell.find(L'}', i);
            if (close != std::wstring::npos) {
                width += height * gi::kWideAdvance;
                i = close + 1;
                continue;
            }
        }
        plain += cell[i++];
    }
    return width + gi::textWidth(plain, height, 1.0);
}

namespace {

// The frame as lines and cell texts in the frame's own plane (x along the direction).
struct FramePiece {
    std::vector<std::pair<AcGePoint2d, AcGePoint2d>> lines;
    std::vector<std::pair<AcGePoint2d, std::wstring>> texts;  // middle-left of each text
};

// Each cell is a box; an edge two boxes share (between cells, between rows) is one line,
// as a line drawn twice over prints darker and wider than its lineweight.
FramePiece layout(const std::wstring& text, double h) {
    FramePiece frame;
    const double rowHeight = 2 * h;
    const auto rows = AcDbFcf::cells(text);
    std::map<double, std::vector<std::pair<double, double>>> across;  // by height: the spans of the edges
    std::set<std::pair<double, double>> upright;                      // (x, top) of the edges from top down
    for (size_t r = 0; r < rows.size(); ++r) {
        const double top = rowHeight / 2 - r * rowHeight, bottom = top - rowHeight;
        double x = 0.0;
        for (const std::wstring& cell : rows[r]) {
            if (cell.empty()) continue;
            const double width = AcDbFcf::cellTextWidth(cell, h) + h;
            across[top].push_back({x, x + width});
            across[bottom].push_back({x, x + width});
            for (const double side : {x, x + width})
                if (upright.insert({side, top}).second) frame.lines.push_back({{side, top}, {side, bottom}});
            frame.texts.push_back({{x + h / 2, (top + bottom) / 2}, cell});
            x += width;
        }
    }
    for (auto& [y, spans] : across) {
        std::sort(spans.begin(), spans.end());
        std::pair<double, double> run = spans.front();
        for (size_t i = 1; i <= spans.size(); ++i) {
            if (i < spans.size() && spans[i].first <= run.second) {
                run.second = std::max(run.second, spans[i].second);
                continue;
            }
            frame.lines.push_back({{run.first, y}, {run.second, y}});
            if (i < spans.size()) run = spans[i];
        }
    }
    return frame;
}

}  // namespace

Acad::ErrorStatus AcDbFcf::subExplode(AcDbVoidPtrArray& entitySet) const {
    assertReadEnabled();
    const DimVars vars = dimVars();
    const double h = vars.dimtxt() * vars.dimscale();
    const AcGeVector3d xAxis = m_direction, yAxis = m_normal.crossProduct(m_direction).normal();
    auto world = [&](const AcGePoint2d& p) { return m_location + xAxis * p.x + yAxis * p.y; };
    const FramePiece frame = layout(m_text, h);
    for (const auto& [a, b] : frame.lines) {
        auto* line = new AcDbLine(world(a), world(b));
        line->setPropertiesFrom(this, Adesk::kFalse);
        entitySet.append(line);
    }
    for (const auto& [at, cell] : frame.texts) {
        auto* text = new AcDbMText();
        text->setPropertiesFrom(this, Adesk::kFalse);
        text->setAttachment(AcDbMText::kMiddleLeft);
        text->setLocation(world(at));
        text->setNormal(m_normal);
        text->setDirection(m_direction);
        text->setTextHeight(h);
        text->setContents(cell.c_str());
        entitySet.append(text);
    }
    return Acad::eOk;
}

Adesk::Boolean AcDbFcf::subWorldDraw(AcGiWorldDraw* mode) {
    AcDbVoidPtrArray pieces;
    subExplode(pieces);
    for (int i = 0; i < pieces.length(); ++i) {
        auto* piece = static_cast<AcDbEntity*>(pieces[i]);
        mode->geometry().draw(piece);
        delete piece;
    }
    return Adesk::kTrue;
}

Acad::ErrorStatus AcDbFcf::subGetGeomExtents(AcDbExtents& extents) const {
    AcDbVoidPtrArray pieces;
    subExplode(pieces);
    AcDbExtents box;
    for (int i = 0; i < pieces.length(); ++i) {
        auto* piece = static_cast<AcDbEntity*>(pieces[i]);
        AcDbExtents part;
        if (AcDbLine::cast(piece) && piece->getGeomExtents(part) == Acad::eOk) box.addExt(part);
        delete piece;
    }
    if (!box.isValid()) box.set(m_location, m_location);
    extents = box;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbFcf::subTransformBy(const AcGeMatrix3d& xform) {
    assertWriteEnabled();
    m_location.transformBy(xform);
    AcGeVector3d d = m_direction, n = m_normal;
    d.transformBy(xform);
    n.transformBy(xform);
    if (!d.isZeroLength()) m_direction = d.normal();
    if (!n.isZeroLength()) m_normal = n.normal();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbFcf::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const {
    assertReadEnabled();
    gripPoints.append(m_location);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbFcf::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
    if (indices.length() == 0) return Acad::eOk;
    assertWriteEnabled();
    m_location += offset;
    return Acad::eOk;
}

const dxftable::Layout<AcDbFcf>& AcDbFcf::dxfLayout() {
    static const dxftable::Layout<AcDbFcf> layout = {
        {L"AcDbFcf",
         {{10, &AcDbFcf::m_location},
          {1, &AcDbFcf::m_text},
          {210, &AcDbFcf::m_normal},
          {11, &AcDbFcf::m_direction}}},
    };
    return layout;
}

Acad::ErrorStatus AcDbFcf::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeString(AcDb::kDxfSubclass, L"AcDbFcf");
    const auto* style = AcDbDimStyleTableRecord::cast(
        residentObject(m_dimStyle.isNull() ? standardDimStyle(database()) : m_dimStyle));
    filer->writeString(static_cast<AcDb::DxfCode>(3), style ? style->hostName() : L"Standard");
    for (const auto& g : dxfLayout()[0].groups) dxftable::writeGroup(filer, *this, g);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbFcf::dxfInFields(AcDbDxfFiler* filer) {
    assertWriteEnabled();
    Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    return dxftable::readLayout(filer, *this, dxfLayout(), [&](const resbuf& item) {
        if (item.restype != 3 || !item.resval.rstring) return;
        AcDbDatabase* db = filer->database() ? filer->database() : database();
        AcDbDimStyleTable* table = nullptr;
        if (db && db->getDimStyleTable(table, AcDb::kForRead) == Acad::eOk) {
            table->getAt(item.resval.rstring, m_dimStyle);
            table->close();
        }
    });
}

Acad::ErrorStatus AcDbFcf::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeHardPointerId(m_dimStyle);
    return dxftable::dwgOutLayout(filer, *this, dxfLayout());
}

Acad::ErrorStatus AcDbFcf::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    AcDbHardPointerId style;
    filer->readHardPointerId(&style);
    m_dimStyle = style;
    return dxftable::dwgInLayout(filer, *this, dxfLayout());
}
