// AcDbProxyObject: an object of an unknown class kept as its DXF record.
#include "db/proxy_object.h"

#include "db/entities/entity_filing.h"
#include "rx/rx_class.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbProxyObject, AcDbObject, AcDb::kDHL_CURRENT, 0, 0, ACAD_PROXY_OBJECT, AcDb)
ACRX_HOST_CLASS_REGISTRATION(AcDbProxyObject)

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
    return dxftable::readDwgBytes(filer, m_originalDxf);
}
