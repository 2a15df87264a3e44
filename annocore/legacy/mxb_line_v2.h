// AcDbMXBLineV2: the parts-list row of the second stored format, which carries its whole
// style (heights, colours, column widths, alignments, headers and codes) in the entity.
// Drawings of earlier releases hold it; the host makes it through the registered factory
// (DXF name "ZrvMXBLineV2") and reads its record. No command creates one.
#pragma once

#include "annocore/legacy/legacy_row_entity.h"

class AcDbMXBLineV2 : public LegacyRowEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDbMXBLineV2);

    AcDbMXBLineV2() = default;
    // Columns, position, cell texts, class name, style list (SetStyleList form), normal.
    AcDbMXBLineV2(short columns, const AcGePoint3d& position, const resbuf* cellTexts, const ACHAR* className,
                  const resbuf* styleList, const AcGeVector3d& normal);

    // Copies the class name into the buffer (which must hold it); nothing for null.
    void CopyClassName(ACHAR* buffer) const;
    void SetClassName(const ACHAR* className);
    CString GetClassName() const;
    int GetMark() const;
    void ClearMark();
    resbuf* GetStyleList() override;
    // Reads a style list in its own order: scale, row height, text height, text distance,
    // text margin; seven shorts; groups of four texts. eInvalidInput for a null list or
    // one that ends before the seventh short.
    Acad::ErrorStatus SetStyleList(const resbuf* styleList);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    LegacyRowDrawRules drawRules() const override { return {}; }
    Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& transform) override;
    Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entities) const override;
};
