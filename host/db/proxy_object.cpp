// AcDbProxyObject: an object of an unknown class kept as its DXF record.
#include "db/proxy_object.h"

#include "ads/resbuf.h"
#include "db/entities/entity_filing.h"
#include "db/files/dxf_record_filer.h"
#include "db/files/dxf_text_split.h"
#include "rx/rx_class.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbProxyObject, AcDbObject, AcDb::kDHL_CURRENT, 0, 0, ACAD_PROXY_OBJECT, AcDb)
ACRX_HOST_CLASS_REGISTRATION(AcDbProxyObject)

namespace {

// Whether the DXF reader takes the groups, after the handle it writes before them, as an
// object of an unknown class: it refuses a value beyond its group's range where it meets
// one.
bool keptGroupsFitTheirCodes(const std::string& groups) {
    // The filer reads the text where it lies: it must outlive the reading.
    const std::string record = "  5\n1\n" + groups;
    DxfRecordFiler filer(nullptr, true);
    filer.start(record);
    AcDbProxyObject scratch;
    resbuf* xdata = nullptr;
    const Acad::ErrorStatus es = hostDxfReadRecord(filer, &scratch, xdata);
    acutRelRb(xdata);
    return es == Acad::eOk;
}

}  // namespace

ACHAR* AcDbProxyObject::originalDxfName() const {
    assertReadEnabled();
    return acdbNewText(m_dxfName.c_str());
}

void AcDbProxyObject::hostSetOriginal(const std::wstring& dxfName, std::string groupsText) {
    m_dxfName = dxfName;
    m_originalDxf = std::move(groupsText);
}

Acad::ErrorStatus AcDbProxyObject::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    // The record's own groups are kept as text, not interpreted.
    resbuf item;
    while (!filer->atEndOfObject() && filer->readItem(&item) == Acad::eOk) {}
    return Acad::eOk;
}

Acad::ErrorStatus AcDbProxyObject::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeString(m_dxfName.c_str());
    return dxftable::writeDwgBytes(filer, m_originalDxf);
}

Acad::ErrorStatus AcDbProxyObject::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    m_dxfName = dxftable::readDwgString(filer);
    std::string kept;
    if ((es = dxftable::readDwgBytes(filer, kept)) != Acad::eOk) return es;
    // Groups the DXF reader would refuse (a damaged file) would go into every DXF file
    // saved from the drawing.
    if (!dxftext::keptGroupsReadBack(kept) || !keptGroupsFitTheirCodes(kept)) return Acad::eFilerError;
    m_originalDxf = std::move(kept);
    return Acad::eOk;
}
