// AcDbProxyEntity: the stand-in for an entity whose class no loaded module provides. It
// keeps the original class's names and the graphics recorded for it: a list of plain
// entities (lines, arcs, texts ...) that it draws, measures and explodes into. Drawings
// and test fixtures give a proxy its graphics with hostSetGraphics. A proxy read from a
// drawing file also keeps the entity's filed values, which the file writer writes back
// unchanged under the original class name; one read from a DXF file keeps its groups,
// which the DXF writer writes back unchanged under the original DXF name.
// DXF (ACAD_PROXY_ENTITY): subclass AcDbProxyEntity with 90 (498), 91 class id (set by
// the file writer, which puts the proxy graphics after it as 160 and 310 groups), then,
// for a proxy of a drawing file, 161 and 310 groups with the entity's filed values
// (hostEntityData), 94 (0), 95 (0) and 70 (0).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "db/entities/entity_support.h"

class DwgTapeFiler;

// The values' byte form and count of entity data that hostEntityData made; false for
// data of any other kind.
HOST_API bool hostTapeOfEntityData(const std::string& data, std::string& values, size_t& count);
// Whether such values read back as a proxy of className, as a drawing file written with
// them is read where that class is not loaded (and where its class cannot read them). With
// idsByHandle their ids are taken as handles of db and must name objects of their kind:
// for when db holds all its objects; without, ids are not looked at.
HOST_API bool hostProxyValuesReadBack(AcDbDatabase* db, const std::wstring& className, const std::string& values,
                                      size_t count, bool idsByHandle = false);

class HOST_API AcDbProxyEntity : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDbProxyEntity);

    enum GraphicsMetafileType { kNoMetafile = 0, kBoundingBox = 1, kFullGraphics = 2 };

    AcDbProxyEntity() = default;
    ~AcDbProxyEntity() override;

    // Allocating forms: free with acutDelString.
    ACHAR* originalClassName() const;
    ACHAR* originalDxfName() const;
    ACHAR* applicationDescription() const;
    int proxyFlags() const { assertReadEnabled(); return m_proxyFlags; }
    GraphicsMetafileType graphicsMetafileType() const;

    // Host side: the original class and the graphics (the proxy takes the entities).
    void hostSetOriginal(const std::wstring& className, const std::wstring& dxfName, const std::wstring& application,
                         int proxyFlags);
    void hostSetGraphics(const AcDbVoidPtrArray& entities);
    size_t hostGraphicsCount() const { return m_graphics.size(); }
    // The entity as read from a drawing file: its common fields from the front of the
    // tape, names, flags and graphics from the proxy trailer at its end (see
    // files/proxy_graphics.h). The tape's values are kept as they are. eFilerError when
    // the tape has no trailer.
    Acad::ErrorStatus hostReadOriginal(const std::wstring& className, DwgTapeFiler& tape);
    bool hostHasOriginalValues() const { return m_originalValueCount > 0; }
    void hostSetOriginalValues(std::string values, size_t count) {
        m_originalValues = std::move(values);
        m_originalValueCount = count;
    }
    // The values in their byte form (DwgTapeFiler::serialize) and their count.
    const std::string& hostOriginalValues() const { return m_originalValues; }
    size_t hostOriginalValueCount() const { return m_originalValueCount; }
    // The entity as read from a DXF file: its groups after the handle, as DXF text
    // (UTF-8 code and value lines), which the DXF writer writes back unchanged.
    void hostSetOriginalDxf(std::string groupsText) { m_originalDxf = std::move(groupsText); }
    const std::string& hostOriginalDxf() const { return m_originalDxf; }
    // The filed values as the entity data of a DXF proxy record: a mark of this host,
    // the value count and the values' byte form; "" when the proxy has none.
    std::string hostEntityData() const;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
    void subList() const override;
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
    Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
    Acad::ErrorStatus subIntersectWith(const AcDbEntity* entity, AcDb::Intersect intType, AcGePoint3dArray& points,
                                       Adesk::GsMarker thisGsMarker = 0, Adesk::GsMarker otherGsMarker = 0) const override;

private:
    Acad::ErrorStatus readGraphics(AcDbDwgFiler* filer);

    std::wstring m_className, m_dxfName, m_application;
    int m_proxyFlags = 0;
    std::vector<std::unique_ptr<AcDbEntity>> m_graphics;
    std::string m_originalValues;
    size_t m_originalValueCount = 0;
    std::string m_originalDxf;
};
