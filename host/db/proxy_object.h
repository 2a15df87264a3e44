// AcDbProxyObject: the stand-in for an object (not an entity) of a class the host does
// not know, read from a DXF file (a LAYOUT, a MATERIAL, an object of another program's
// class ...). It keeps the record's DXF name and its groups after the handle as DXF text,
// which the DXF writer writes back unchanged, so that dictionaries and other objects that
// refer to it keep a valid reference.
#pragma once

#include <string>

#include "db/db_object.h"

class HOST_API AcDbProxyObject : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbProxyObject);

    AcDbProxyObject() = default;

    // Allocating form: free with acutDelString.
    ACHAR* originalDxfName() const;
    // Host side: the record as read (UTF-8 code and value lines, the handle left out).
    void hostSetOriginal(const std::wstring& dxfName, std::string groupsText);
    const std::wstring& hostOriginalDxfName() const { return m_dxfName; }
    const std::string& hostOriginalDxf() const { return m_originalDxf; }

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

private:
    std::wstring m_dxfName;
    std::string m_originalDxf;
};
