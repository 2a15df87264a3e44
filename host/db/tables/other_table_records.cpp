// Dimension style, UCS, view, viewport and registered-application records.
#include "db/tables/other_table_records.h"

#include <cmath>

#include "db/db_database.h"
#include "db/filers/dwg_filer.h"
#include "db/filers/dxf_filer.h"
#include "db/resident_records.h"
#include "db/tables/symbol_tables.h"
#include "rx/rx_class.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbDimStyleTableRecord, AcDbSymbolTableRecord, 0, 0, 0, DIMSTYLE, AcDb)
ACRX_HOST_CLASS_REGISTRATION(AcDbDimStyleTableRecord)
ACRX_DXF_DEFINE_MEMBERS(AcDbUCSTableRecord, AcDbSymbolTableRecord, 0, 0, 0, UCS, AcDb)
ACRX_HOST_CLASS_REGISTRATION(AcDbUCSTableRecord)
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbAbstractViewTableRecord, AcDbSymbolTableRecord)
ACRX_HOST_CLASS_REGISTRATION(AcDbAbstractViewTableRecord)
ACRX_DXF_DEFINE_MEMBERS(AcDbViewTableRecord, AcDbAbstractViewTableRecord, 0, 0, 0, VIEW, AcDb)
ACRX_HOST_CLASS_REGISTRATION(AcDbViewTableRecord)
ACRX_DXF_DEFINE_MEMBERS(AcDbViewportTableRecord, AcDbAbstractViewTableRecord, 0, 0, 0, VPORT, AcDb)
ACRX_HOST_CLASS_REGISTRATION(AcDbViewportTableRecord)
ACRX_DXF_DEFINE_MEMBERS(AcDbRegAppTableRecord, AcDbSymbolTableRecord, 0, 0, 0, APPID, AcDb)
ACRX_HOST_CLASS_REGISTRATION(AcDbRegAppTableRecord)

// ---- dimension styles ----

namespace {
// Defaults of a metric drawing, by DXF group.
const std::map<int, double>& defaultReals() {
    static const std::map<int, double> d = {{40, 1.0}, {41, 2.5}, {42, 0.625}, {44, 1.25}, {140, 2.5}, {147, 0.625}};
    return d;
}
const std::map<int, int>& defaultInts() {
    static const std::map<int, int> d = {{77, 1}, {78, 8}, {176, 0}, {177, 0}, {178, 0}, {271, 2}};
    return d;
}
bool isRealCode(int code) { return (code >= 40 && code <= 49) || (code >= 140 && code <= 149); }
// 371 and 372: the lineweights of dimension and extension lines.
bool isIntCode(int code) {
    return (code >= 70 && code <= 79) || (code >= 170 && code <= 179) || (code >= 270 && code <= 289) || code == 371 ||
           code == 372;
}
}  // namespace

AcDbDimStyleTableRecord::AcDbDimStyleTableRecord() : m_reals(defaultReals()), m_ints(defaultInts()) {}

double AcDbDimStyleTableRecord::real(int code) const {
    auto it = m_reals.find(code);
    return it == m_reals.end() ? 0.0 : it->second;
}
Acad::ErrorStatus AcDbDimStyleTableRecord::setReal(int code, double value) {
    if (!isRealCode(code)) return Acad::eInvalidDxfCode;
    assertWriteEnabled();
    m_reals[code] = value;
    return Acad::eOk;
}
int AcDbDimStyleTableRecord::integer(int code) const {
    auto it = m_ints.find(code);
    return it == m_ints.end() ? 0 : it->second;
}
Acad::ErrorStatus AcDbDimStyleTableRecord::setInteger(int code, int value) {
    if (!isIntCode(code) || code == 70) return Acad::eInvalidDxfCode;
    assertWriteEnabled();
    m_ints[code] = value;
    return Acad::eOk;
}
static bool isTextCode(int code) { return code == 3 || code == 4 || (code >= 341 && code <= 344); }

std::wstring AcDbDimStyleTableRecord::text(int code) const {
    auto it = m_texts.find(code);
    return it == m_texts.end() ? std::wstring() : it->second;
}
Acad::ErrorStatus AcDbDimStyleTableRecord::setText(int code, const std::wstring& value) {
    if (!isTextCode(code)) return Acad::eInvalidDxfCode;
    assertWriteEnabled();
    m_texts[code] = value;
    return Acad::eOk;
}
Acad::ErrorStatus AcDbDimStyleTableRecord::setDimtxsty(AcDbObjectId id) {
    assertWriteEnabled();
    m_textStyle = id;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDimStyleTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbSymbolTableRecord::dwgOutFields(filer);
    filer->writeInt32(static_cast<Adesk::Int32>(m_reals.size()));
    for (auto& [code, v] : m_reals) {
        filer->writeInt16(static_cast<Adesk::Int16>(code));
        filer->writeDouble(v);
    }
    filer->writeInt32(static_cast<Adesk::Int32>(m_ints.size()));
    for (auto& [code, v] : m_ints) {
        filer->writeInt16(static_cast<Adesk::Int16>(code));
        filer->writeInt32(v);
    }
    filer->writeHardPointerId(m_textStyle);
    filer->writeInt32(static_cast<Adesk::Int32>(m_texts.size()));
    for (auto& [code, v] : m_texts) {
        filer->writeInt16(static_cast<Adesk::Int16>(code));
        filer->writeString(v.c_str());
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbDimStyleTableRecord::dwgInFields(AcDbDwgFiler* filer) {
    AcDbSymbolTableRecord::dwgInFields(filer);
    Adesk::Int32 n = 0;
    filer->readInt32(&n);
    m_reals.clear();
    for (Adesk::Int32 i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i) {
        Adesk::Int16 code = 0;
        double v = 0;
        filer->readInt16(&code);
        filer->readDouble(&v);
        if (!isRealCode(code)) return Acad::eInvalidDxfCode;  // a damaged file: no such setting
        m_reals[code] = v;
    }
    filer->readInt32(&n);
    m_ints.clear();
    for (Adesk::Int32 i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i) {
        Adesk::Int16 code = 0;
        Adesk::Int32 v = 0;
        filer->readInt16(&code);
        filer->readInt32(&v);
        if (!isIntCode(code) || code == 70) return Acad::eInvalidDxfCode;
        m_ints[code] = v;
    }
    AcDbHardPointerId ts;
    filer->readHardPointerId(&ts);
    m_textStyle = ts;
    m_texts.clear();
    if (filer->readInt32(&n) != Acad::eOk) return filer->filerStatus();
    for (Adesk::Int32 i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i) {
        Adesk::Int16 code = 0;
        filer->readInt16(&code);
        if (!isTextCode(code)) return Acad::eInvalidDxfCode;
        m_texts[code] = dwgReadText(filer);
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbDimStyleTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
    // Dimension styles carry their handle in group 105.
    if (!filer->isEntityList()) {
        filer->writeAcDbHandle(static_cast<AcDb::DxfCode>(105), handle());
        filer->writeObjectId(AcDb::kDxfSoftPointerId, ownerId());
    }
    filer->writeString(AcDb::kDxfSubclass, L"AcDbSymbolTableRecord");
    filer->writeString(AcDb::kDxfSubclass, L"AcDbDimStyleTableRecord");
    dxfOutNameAndFlags(filer);
    for (auto& [code, v] : m_reals) filer->writeDouble(static_cast<AcDb::DxfCode>(code), v);
    for (auto& [code, v] : m_ints) filer->writeInt16(static_cast<AcDb::DxfCode>(code), static_cast<Adesk::Int16>(v));
    if (!m_textStyle.isNull()) filer->writeObjectId(static_cast<AcDb::DxfCode>(340), m_textStyle);
    for (auto& [code, v] : m_texts) {
        if (code == 3 || code == 4) {
            filer->writeString(static_cast<AcDb::DxfCode>(code), v.c_str());
        } else if (filer->isEntityList()) {
            filer->writeString(static_cast<AcDb::DxfCode>(code), v.c_str());
        } else if (AcDbDatabase* db = database()) {
            // Files name the arrow blocks by handle; an arrow without a block of its
            // own (the built-in closed filled one) is left out.
            AcDbBlockTable* blocks = nullptr;
            AcDbObjectId block;
            if (!v.empty() && db->getBlockTable(blocks, AcDb::kForRead) == Acad::eOk) {
                blocks->getAt(v.c_str(), block);
                blocks->close();
            }
            if (!block.isNull()) filer->writeObjectId(static_cast<AcDb::DxfCode>(code), block);
        }
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbDimStyleTableRecord::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    filer->atSubclassData(L"AcDbDimStyleTableRecord");
    resbuf rb;
    while (!filer->atEndOfObject() && filer->readItem(&rb) == Acad::eOk) {
        if (dxfInNameOrFlags(rb)) continue;
        if (rb.restype == 3 || rb.restype == 4) m_texts[rb.restype] = rb.resval.rstring ? rb.resval.rstring : L"";
        else if (isRealCode(rb.restype)) m_reals[rb.restype] = rb.resval.rreal;
        else if (isIntCode(rb.restype)) m_ints[rb.restype] = rb.resval.rint;
        else if (rb.restype == 340) {
            AcDbObjectId id;
            m_textStyle = id.setFromOldId(rb.resval.rlname[0]);
        } else if (rb.restype >= 341 && rb.restype <= 344) {
            // Files name the arrow blocks by handle: the style keeps the block's name.
            AcDbObjectId id;
            id.setFromOldId(rb.resval.rlname[0]);
            const std::wstring name = hostRecordName(id, L"");
            if (!name.empty()) m_texts[rb.restype] = name;
        }
    }
    return filer->filerStatus();
}

// ---- UCS ----

AcDbUCSTableRecord::AcDbUCSTableRecord() = default;
void AcDbUCSTableRecord::setOrigin(const AcGePoint3d& p) { assertWriteEnabled(); m_origin = p; }
void AcDbUCSTableRecord::setXAxis(const AcGeVector3d& v) { assertWriteEnabled(); m_xAxis = v; }
void AcDbUCSTableRecord::setYAxis(const AcGeVector3d& v) { assertWriteEnabled(); m_yAxis = v; }

Acad::ErrorStatus AcDbUCSTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbSymbolTableRecord::dwgOutFields(filer);
    filer->writePoint3d(m_origin);
    filer->writeVector3d(m_xAxis);
    filer->writeVector3d(m_yAxis);
    return filer->filerStatus();
}
Acad::ErrorStatus AcDbUCSTableRecord::dwgInFields(AcDbDwgFiler* filer) {
    AcDbSymbolTableRecord::dwgInFields(filer);
    filer->readPoint3d(&m_origin);
    filer->readVector3d(&m_xAxis);
    filer->readVector3d(&m_yAxis);
    return filer->filerStatus();
}
Acad::ErrorStatus AcDbUCSTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbSymbolTableRecord::dxfOutFields(filer);
    filer->writeString(AcDb::kDxfSubclass, L"AcDbUCSTableRecord");
    dxfOutNameAndFlags(filer);
    filer->writePoint3d(static_cast<AcDb::DxfCode>(10), m_origin);
    filer->writeVector3d(static_cast<AcDb::DxfCode>(11), m_xAxis);
    filer->writeVector3d(static_cast<AcDb::DxfCode>(12), m_yAxis);
    filer->writeInt16(static_cast<AcDb::DxfCode>(79), 0);
    filer->writeDouble(static_cast<AcDb::DxfCode>(146), 0.0);
    return filer->filerStatus();
}
Acad::ErrorStatus AcDbUCSTableRecord::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    filer->atSubclassData(L"AcDbUCSTableRecord");
    resbuf rb;
    while (!filer->atEndOfObject() && filer->readItem(&rb) == Acad::eOk) {
        if (dxfInNameOrFlags(rb)) continue;
        const double* p = rb.resval.rpoint;
        if (rb.restype == 10) m_origin.set(p[0], p[1], p[2]);
        else if (rb.restype == 11) m_xAxis.set(p[0], p[1], p[2]);
        else if (rb.restype == 12) m_yAxis.set(p[0], p[1], p[2]);
    }
    return filer->filerStatus();
}

// ---- views and viewports ----

void AcDbAbstractViewTableRecord::setCenterPoint(const AcGePoint2d& p) { assertWriteEnabled(); m_center = p; }
void AcDbAbstractViewTableRecord::setHeight(double h) { assertWriteEnabled(); m_height = h; }
void AcDbAbstractViewTableRecord::setWidth(double w) { assertWriteEnabled(); m_width = w; }
void AcDbAbstractViewTableRecord::setTarget(const AcGePoint3d& p) { assertWriteEnabled(); m_target = p; }
void AcDbAbstractViewTableRecord::setViewDirection(const AcGeVector3d& v) { assertWriteEnabled(); m_direction = v; }
void AcDbAbstractViewTableRecord::setViewTwist(double a) { assertWriteEnabled(); m_twist = a; }

Acad::ErrorStatus AcDbAbstractViewTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbSymbolTableRecord::dwgOutFields(filer);
    filer->writePoint2d(m_center);
    filer->writeDouble(m_height);
    filer->writeDouble(m_width);
    filer->writePoint3d(m_target);
    filer->writeVector3d(m_direction);
    filer->writeDouble(m_twist);
    return filer->filerStatus();
}
Acad::ErrorStatus AcDbAbstractViewTableRecord::dwgInFields(AcDbDwgFiler* filer) {
    AcDbSymbolTableRecord::dwgInFields(filer);
    filer->readPoint2d(&m_center);
    filer->readDouble(&m_height);
    filer->readDouble(&m_width);
    filer->readPoint3d(&m_target);
    filer->readVector3d(&m_direction);
    filer->readDouble(&m_twist);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbViewTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbSymbolTableRecord::dxfOutFields(filer);
    filer->writeString(AcDb::kDxfSubclass, L"AcDbViewTableRecord");
    dxfOutNameAndFlags(filer);
    filer->writeDouble(static_cast<AcDb::DxfCode>(40), m_height);
    filer->writePoint2d(static_cast<AcDb::DxfCode>(10), m_center);
    filer->writeDouble(static_cast<AcDb::DxfCode>(41), m_width);
    filer->writeVector3d(static_cast<AcDb::DxfCode>(11), m_direction);
    filer->writePoint3d(static_cast<AcDb::DxfCode>(12), m_target);
    filer->writeDouble(static_cast<AcDb::DxfCode>(42), 50.0);
    filer->writeDouble(static_cast<AcDb::DxfCode>(43), 0.0);
    filer->writeDouble(static_cast<AcDb::DxfCode>(44), 0.0);
    filer->writeDouble(static_cast<AcDb::DxfCode>(50), m_twist);
    filer->writeInt16(static_cast<AcDb::DxfCode>(71), 0);
    return filer->filerStatus();
}

void AcDbAbstractViewTableRecord::readViewGroups(AcDbDxfFiler* filer, bool viewport) {
    resbuf rb;
    while (!filer->atEndOfObject() && filer->readItem(&rb) == Acad::eOk) {
        if (dxfInNameOrFlags(rb)) continue;
        const double* p = rb.resval.rpoint;
        switch (rb.restype) {
        case 10: if (!viewport) m_center.set(p[0], p[1]); break;
        case 12: if (viewport) m_center.set(p[0], p[1]); else m_target.set(p[0], p[1], p[2]); break;
        case 17: if (viewport) m_target.set(p[0], p[1], p[2]); break;
        case 11: if (!viewport) m_direction.set(p[0], p[1], p[2]); break;
        case 16: if (viewport) m_direction.set(p[0], p[1], p[2]); break;
        case 40: m_height = rb.resval.rreal; break;
        case 41: {
            const double width = viewport ? m_height * rb.resval.rreal : rb.resval.rreal;
            if (!std::isfinite(width)) {  // the ratio overflows: the record is bad
                filer->setError(Acad::eOutOfRange);
                return;
            }
            m_width = width;
            break;
        }
        case 50: if (!viewport) m_twist = rb.resval.rreal; break;
        case 51: if (viewport) m_twist = rb.resval.rreal; break;
        default: break;
        }
    }
}

Acad::ErrorStatus AcDbViewTableRecord::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    filer->atSubclassData(L"AcDbViewTableRecord");
    readViewGroups(filer, false);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbViewportTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbSymbolTableRecord::dxfOutFields(filer);
    filer->writeString(AcDb::kDxfSubclass, L"AcDbViewportTableRecord");
    dxfOutNameAndFlags(filer);
    filer->writePoint2d(static_cast<AcDb::DxfCode>(10), AcGePoint2d(0, 0));
    filer->writePoint2d(static_cast<AcDb::DxfCode>(11), AcGePoint2d(1, 1));
    filer->writePoint2d(static_cast<AcDb::DxfCode>(12), m_center);
    filer->writePoint2d(static_cast<AcDb::DxfCode>(13), AcGePoint2d(0, 0));
    filer->writePoint2d(static_cast<AcDb::DxfCode>(14), AcGePoint2d(10, 10));
    filer->writePoint2d(static_cast<AcDb::DxfCode>(15), AcGePoint2d(10, 10));
    filer->writeVector3d(static_cast<AcDb::DxfCode>(16), m_direction);
    filer->writePoint3d(static_cast<AcDb::DxfCode>(17), m_target);
    filer->writeDouble(static_cast<AcDb::DxfCode>(40), m_height);
    const double aspect = m_height > 0 ? m_width / m_height : 1.0;
    filer->writeDouble(static_cast<AcDb::DxfCode>(41), std::isfinite(aspect) ? aspect : 1.0);
    filer->writeDouble(static_cast<AcDb::DxfCode>(42), 50.0);
    filer->writeDouble(static_cast<AcDb::DxfCode>(43), 0.0);
    filer->writeDouble(static_cast<AcDb::DxfCode>(44), 0.0);
    filer->writeDouble(static_cast<AcDb::DxfCode>(50), 0.0);
    filer->writeDouble(static_cast<AcDb::DxfCode>(51), m_twist);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbViewportTableRecord::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    filer->atSubclassData(L"AcDbViewportTableRecord");
    readViewGroups(filer, true);
    return filer->filerStatus();
}

// ---- registered applications ----

Acad::ErrorStatus AcDbRegAppTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbSymbolTableRecord::dxfOutFields(filer);
    filer->writeString(AcDb::kDxfSubclass, L"AcDbRegAppTableRecord");
    dxfOutNameAndFlags(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbRegAppTableRecord::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    filer->atSubclassData(L"AcDbRegAppTableRecord");
    resbuf rb;
    while (!filer->atEndOfObject() && filer->readItem(&rb) == Acad::eOk) dxfInNameOrFlags(rb);
    return filer->filerStatus();
}
