// CTestTagEntity: the custom entity of the test module. A tag is a circle around a
// position with a label in it, plus a note and links to other objects (soft pointers).
// Its DXF groups: subclass "CTestTagEntity", 1 label (the entity's first group 1),
// 10 position, 40 radius, 1 note, 90 link count, 330 per link. It counts how it is filed
// so that tests can see which filers the host used.
#pragma once

#include <string>
#include <vector>

#include "db/db.h"
#include "ge/point3d.h"

class CTestTagEntity : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(CTestTagEntity);

    CTestTagEntity() = default;
    CTestTagEntity(const AcGePoint3d& position, const std::wstring& label, double radius);

    AcGePoint3d position() const { assertReadEnabled(); return m_position; }
    std::wstring label() const { assertReadEnabled(); return m_label; }
    double radius() const { assertReadEnabled(); return m_radius; }
    void setNote(const std::wstring& note) { assertWriteEnabled(); m_note = note; }
    void addLink(const AcDbObjectId& id) { assertWriteEnabled(); m_links.push_back(id); }

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

    // The filer types of every dwgOutFields and dwgInFields call since the last take,
    // as "out:<type>" and "in:<type>" items.
    static std::vector<std::wstring> takeFilerLog();

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
    Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
    Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                        const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                        const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                        AcDbIntArray& geomIds) const override;

private:
    // The label's text: height and start point within the circle.
    double textHeight() const { return m_radius * 0.5; }
    AcGePoint3d textPosition() const;

    AcGePoint3d m_position;
    std::wstring m_label;
    double m_radius = 1.0;
    std::wstring m_note;
    std::vector<AcDbSoftPointerId> m_links;
};
