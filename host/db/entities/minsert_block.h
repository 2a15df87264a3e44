// AcDbMInsertBlock: a block reference repeated in a grid of rows and columns (MINSERT).
// The cell at column c, row r is the reference moved by c column spacings along the
// reference's rotated X axis and r row spacings along its Y axis (in its plane).
// DXF (INSERT): subclass AcDbMInsertBlock in place of AcDbBlockReference, with the
// reference's groups and 70 column count, 71 row count, 44 column spacing, 45 row
// spacing. Counts below 1 are read as 1.
#pragma once

#include "db/entities/block_reference.h"

class HOST_API AcDbMInsertBlock : public AcDbBlockReference {
public:
    ACRX_DECLARE_MEMBERS(AcDbMInsertBlock);

    AcDbMInsertBlock() = default;
    AcDbMInsertBlock(const AcGePoint3d& position, AcDbObjectId blockTableRecord, Adesk::UInt16 columns,
                     Adesk::UInt16 rows, double columnSpacing, double rowSpacing);

    Adesk::UInt16 columns() const { assertReadEnabled(); return m_columns; }
    Adesk::UInt16 rows() const { assertReadEnabled(); return m_rows; }
    double columnSpacing() const { assertReadEnabled(); return m_columnSpacing; }
    double rowSpacing() const { assertReadEnabled(); return m_rowSpacing; }
    Acad::ErrorStatus setColumns(Adesk::UInt16 count);
    Acad::ErrorStatus setRows(Adesk::UInt16 count);
    Acad::ErrorStatus setColumnSpacing(double spacing);
    Acad::ErrorStatus setRowSpacing(double spacing);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
    Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;

private:
    // The world offset of a cell from the first one.
    AcGeVector3d cellOffset(int column, int row) const;

    Adesk::UInt16 m_columns = 1;
    Adesk::UInt16 m_rows = 1;
    double m_columnSpacing = 0.0;
    double m_rowSpacing = 0.0;
};
