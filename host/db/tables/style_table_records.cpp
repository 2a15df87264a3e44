// Linetype and text style table records.
#include "db/tables/style_table_records.h"

#include "db/filers/dwg_filer.h"
#include "db/filers/dxf_filer.h"
#include "rx/rx_class.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbLinetypeTableRecord, AcDbSymbolTableRecord, 0, 0, 0, LTYPE, AcDb)
ACRX_HOST_CLASS_REGISTRATION(AcDbLinetypeTableRecord)
ACRX_DXF_DEFINE_MEMBERS(AcDbTextStyleTableRecord, AcDbSymbolTableRecord, 0, 0, 0, STYLE, AcDb)
ACRX_HOST_CLASS_REGISTRATION(AcDbTextStyleTableRecord)

// ---- linetypes ----

AcDbLinetypeTableRecord::AcDbLinetypeTableRecord() = default;

Acad::ErrorStatus AcDbLinetypeTableRecord::setComments(const ACHAR* text) {
    assertWriteEnabled();
    m_comments = text ? text : L"";
    return Acad::eOk;
}
void AcDbLinetypeTableRecord::setPatternLength(double length) { assertWriteEnabled(); m_patternLength = length; }
void AcDbLinetypeTableRecord::setNumDashes(int count) {
    assertWriteEnabled();
    m_dashes.resize(count > 0 ? static_cast<size_t>(count) : 0, 0.0);
}
double AcDbLinetypeTableRecord::dashLengthAt(int index) const {
    return index >= 0 && index < numDashes() ? m_dashes[static_cast<size_t>(index)] : 0.0;
}
void AcDbLinetypeTableRecord::setDashLengthAt(int index, double length) {
    if (index < 0 || index >= numDashes()) return;
    assertWriteEnabled();
    m_dashes[static_cast<size_t>(index)] = length;
}

Acad::ErrorStatus AcDbLinetypeTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbSymbolTableRecord::dwgOutFields(filer);
    filer->writeString(m_comments.c_str());
    filer->writeDouble(m_patternLength);
    filer->writeInt32(static_cast<Adesk::Int32>(m_dashes.size()));
    for (double d : m_dashes) filer->writeDouble(d);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbLinetypeTableRecord::dwgInFields(AcDbDwgFiler* filer) {
    AcDbSymbolTableRecord::dwgInFields(filer);
    m_comments = dwgReadText(filer);
    filer->readDouble(&m_patternLength);
    Adesk::Int32 n = 0;
    filer->readInt32(&n);
    m_dashes.clear();
    for (Adesk::Int32 i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i) {
        double d = 0;
        filer->readDouble(&d);
        m_dashes.push_back(d);
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbLinetypeTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbSymbolTableRecord::dxfOutFields(filer);
    filer->writeString(AcDb::kDxfSubclass, L"AcDbLinetypeTableRecord");
    dxfOutNameAndFlags(filer);
    filer->writeString(static_cast<AcDb::DxfCode>(3), m_comments.c_str());
    filer->writeInt16(static_cast<AcDb::DxfCode>(72), 65);
    filer->writeInt16(static_cast<AcDb::DxfCode>(73), static_cast<Adesk::Int16>(m_dashes.size()));
    filer->writeDouble(static_cast<AcDb::DxfCode>(40), m_patternLength);
    for (double d : m_dashes) {
        filer->writeDouble(static_cast<AcDb::DxfCode>(49), d);
        filer->writeInt16(static_cast<AcDb::DxfCode>(74), 0);
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbLinetypeTableRecord::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    filer->atSubclassData(L"AcDbLinetypeTableRecord");
    resbuf rb;
    bool dashesSeen = false;
    while (!filer->atEndOfObject() && filer->readItem(&rb) == Acad::eOk) {
        if (dxfInNameOrFlags(rb)) continue;
        switch (rb.restype) {
        case 3: m_comments = rb.resval.rstring ? rb.resval.rstring : L""; break;
        case 40: m_patternLength = rb.resval.rreal; break;
        case 49:
            if (!dashesSeen) m_dashes.clear();
            dashesSeen = true;
            m_dashes.push_back(rb.resval.rreal);
            break;
        default: break;
        }
    }
    return filer->filerStatus();
}

// ---- text styles ----

AcDbTextStyleTableRecord::AcDbTextStyleTableRecord() = default;

Acad::ErrorStatus AcDbTextStyleTableRecord::setTextSize(double size) {
    if (size < 0) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_textSize = size;
    return Acad::eOk;
}
Acad::ErrorStatus AcDbTextStyleTableRecord::setXScale(double scale) {
    if (scale <= 0) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_xScale = scale;
    return Acad::eOk;
}
Acad::ErrorStatus AcDbTextStyleTableRecord::setObliquingAngle(double angle) {
    assertWriteEnabled();
    m_obliquingAngle = angle;
    return Acad::eOk;
}
Acad::ErrorStatus AcDbTextStyleTableRecord::setPriorSize(double size) {
    assertWriteEnabled();
    m_priorSize = size;
    return Acad::eOk;
}
void AcDbTextStyleTableRecord::setFlagBits(Adesk::UInt8 bits) { assertWriteEnabled(); m_generation = bits; }
void AcDbTextStyleTableRecord::setIsShapeFile(bool shape) { assertWriteEnabled(); m_shapeFile = shape; }
void AcDbTextStyleTableRecord::setIsVertical(bool vertical) { assertWriteEnabled(); m_vertical = vertical; }
Acad::ErrorStatus AcDbTextStyleTableRecord::setFileName(const ACHAR* name) {
    assertWriteEnabled();
    m_fileName = name ? name : L"";
    return Acad::eOk;
}
Acad::ErrorStatus AcDbTextStyleTableRecord::setBigFontFileName(const ACHAR* name) {
    assertWriteEnabled();
    m_bigFont = name ? name : L"";
    return Acad::eOk;
}

Adesk::Int16 AcDbTextStyleTableRecord::dxfFlags() const {
    return static_cast<Adesk::Int16>((m_shapeFile ? 1 : 0) | (m_vertical ? 4 : 0));
}
void AcDbTextStyleTableRecord::setDxfFlags(Adesk::Int16 flags) {
    m_shapeFile = (flags & 1) != 0;
    m_vertical = (flags & 4) != 0;
}

namespace {
constexpr const ACHAR* kFontApplication = L"ACAD";
constexpr Adesk::Int32 kItalicFlag = 0x1000000;
constexpr Adesk::Int32 kBoldFlag = 0x2000000;
}  // namespace

Acad::ErrorStatus AcDbTextStyleTableRecord::font(ACHAR*& typeface, bool& bold, bool& italic, int& charset,
                                                 int& pitchAndFamily) const {
    assertReadEnabled();
    typeface = nullptr;
    resbuf* data = xData(kFontApplication);
    const resbuf* name = data ? data->rbnext : nullptr;
    if (!name || name->restype != 1000 || !name->resval.rstring || !*name->resval.rstring) {
        acutRelRb(data);
        return Acad::eKeyNotFound;
    }
    const Adesk::Int32 flags = name->rbnext && name->rbnext->restype == 1071 ? name->rbnext->resval.rlong : 0;
    typeface = acdbNewText(name->resval.rstring);
    bold = (flags & kBoldFlag) != 0;
    italic = (flags & kItalicFlag) != 0;
    charset = (flags >> 8) & 0xFF;
    pitchAndFamily = flags & 0xFF;
    acutRelRb(data);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbTextStyleTableRecord::setFont(const ACHAR* typeface, bool bold, bool italic, int charset,
                                                    int pitchAndFamily) {
    assertWriteEnabled();
    const Adesk::Int32 flags = (pitchAndFamily & 0xFF) | ((charset & 0xFF) << 8) | (italic ? kItalicFlag : 0) |
                               (bold ? kBoldFlag : 0);
    resbuf* data = acutBuildList(1001, kFontApplication, 1000, typeface ? typeface : L"", 1071, flags, 0);
    const Acad::ErrorStatus es = setXData(data);
    acutRelRb(data);
    return es;
}

Acad::ErrorStatus AcDbTextStyleTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbSymbolTableRecord::dwgOutFields(filer);
    filer->writeDouble(m_textSize);
    filer->writeDouble(m_xScale);
    filer->writeDouble(m_obliquingAngle);
    filer->writeDouble(m_priorSize);
    filer->writeUInt8(m_generation);
    filer->writeInt16(dxfFlags());
    filer->writeString(m_fileName.c_str());
    filer->writeString(m_bigFont.c_str());
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbTextStyleTableRecord::dwgInFields(AcDbDwgFiler* filer) {
    AcDbSymbolTableRecord::dwgInFields(filer);
    filer->readDouble(&m_textSize);
    filer->readDouble(&m_xScale);
    filer->readDouble(&m_obliquingAngle);
    filer->readDouble(&m_priorSize);
    filer->readUInt8(&m_generation);
    Adesk::Int16 flags = 0;
    filer->readInt16(&flags);
    setDxfFlags(flags);
    m_fileName = dwgReadText(filer);
    m_bigFont = dwgReadText(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbTextStyleTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbSymbolTableRecord::dxfOutFields(filer);
    filer->writeString(AcDb::kDxfSubclass, L"AcDbTextStyleTableRecord");
    dxfOutNameAndFlags(filer);
    filer->writeDouble(static_cast<AcDb::DxfCode>(40), m_textSize);
    filer->writeDouble(static_cast<AcDb::DxfCode>(41), m_xScale);
    filer->writeDouble(static_cast<AcDb::DxfCode>(50), m_obliquingAngle);
    filer->writeInt16(static_cast<AcDb::DxfCode>(71), m_generation);
    filer->writeDouble(static_cast<AcDb::DxfCode>(42), m_priorSize);
    filer->writeString(static_cast<AcDb::DxfCode>(3), m_fileName.c_str());
    filer->writeString(static_cast<AcDb::DxfCode>(4), m_bigFont.c_str());
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbTextStyleTableRecord::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    filer->atSubclassData(L"AcDbTextStyleTableRecord");
    resbuf rb;
    while (!filer->atEndOfObject() && filer->readItem(&rb) == Acad::eOk) {
        if (dxfInNameOrFlags(rb)) continue;
        switch (rb.restype) {
        case 40: m_textSize = rb.resval.rreal; break;
        case 41: m_xScale = rb.resval.rreal; break;
        case 50: m_obliquingAngle = rb.resval.rreal; break;
        case 42: m_priorSize = rb.resval.rreal; break;
        case 71: m_generation = static_cast<Adesk::UInt8>(rb.resval.rint); break;
        case 3: m_fileName = rb.resval.rstring ? rb.resval.rstring : L""; break;
        case 4: m_bigFont = rb.resval.rstring ? rb.resval.rstring : L""; break;
        default: break;
        }
    }
    return filer->filerStatus();
}
