// AcDbMInsertBlock: the grid of cells, drawn and measured through the block reference's
// own drawing, and its filing.
#include "db/entities/minsert_block.h"

#include <cmath>

#include "db/entities/block_draw_guard.h"
#include "db/entities/entity_support.h"

using namespace dxftable;

// Draws, measures and files a block reference as a grid, leaning on the base reference for
// whatever concerns a single cell. Drawing and extents both place cells through cellOffset, so
// what is seen and what is measured agree. The constructor, the count setters and both readers
// pass counts through atLeastOne, which keeps the grid at one cell or more and lets the loops and
// the corner arithmetic run without a test for an empty grid. In both file forms the base class
// handles its own data first and the four grid values follow.
ACRX_DXF_DEFINE_MEMBERS(AcDbMInsertBlock, AcDbBlockReference, AcDb::kDHL_CURRENT, 0, 0, INSERT, AcDbEntity)
ACRX_HOST_CLASS_REGISTRATION(AcDbMInsertBlock)

namespace {

constexpr double kHalfPi = 1.57079632679489661923;

// Clamps a count to 1..32767, so 0 or -5 gives 1 and 40000 gives 32767. The upper end is the
// largest value the signed 16-bit DXF groups can carry. The parameter is a long so that negative
// numbers from a file arrive as such instead of wrapping to large unsigned ones.
Adesk::UInt16 atLeastOne(long count) { return count < 1 ? 1 : count > 32767 ? 32767 : static_cast<Adesk::UInt16>(count); }

// The reference's groups under the grid's own subclass marker.
const Layout<AcDbBlockReference>& gridLayout() {
    static const Layout<AcDbBlockReference> layout = [] {
        // Works on a copy, since changing the table returned by dxfLayout() would change the
        // marker for plain references too.
        Layout<AcDbBlockReference> copy = AcDbBlockReference::dxfLayout();
        copy.front().marker = L"AcDbMInsertBlock";
        return copy;
    }();
    return layout;
}

}  // namespace

AcDbMInsertBlock::AcDbMInsertBlock(const AcGePoint3d& position, AcDbObjectId blockTableRecord, Adesk::UInt16 columns,
                                   Adesk::UInt16 rows, double columnSpacing, double rowSpacing)
    : AcDbBlockReference(position, blockTableRecord), m_columns(atLeastOne(columns)), m_rows(atLeastOne(rows)),
      m_columnSpacing(columnSpacing), m_rowSpacing(rowSpacing) {}

Acad::ErrorStatus AcDbMInsertBlock::setColumns(Adesk::UInt16 count) { assertWriteEnabled(); m_columns = atLeastOne(count); return Acad::eOk; }
Acad::ErrorStatus AcDbMInsertBlock::setRows(Adesk::UInt16 count) { assertWriteEnabled(); m_rows = atLeastOne(count); return Acad::eOk; }
Acad::ErrorStatus AcDbMInsertBlock::setColumnSpacing(double spacing) { assertWriteEnabled(); m_columnSpacing = spacing; return Acad::eOk; }
Acad::ErrorStatus AcDbMInsertBlock::setRowSpacing(double spacing) { assertWriteEnabled(); m_rowSpacing = spacing; return Acad::eOk; }

AcGeVector3d AcDbMInsertBlock::cellOffset(int column, int row) const {
    const AcGeVector3d n = normal();
    // The offset is linear in column and row, and cell (0, 0) has none. With no rotation, a normal
    // along z, column spacing 10 and row spacing 5, cell (2, 1) lies at (20, 5, 0). A negative
    // spacing makes the grid grow the other way.
    return entitysupport::ocsDirection(rotation(), n) * (column * m_columnSpacing) +
           entitysupport::ocsDirection(rotation() + kHalfPi, n) * (row * m_rowSpacing);
}

// Every cell is the reference drawn at its offset; the cells share one draw's budget.
Adesk::Boolean AcDbMInsertBlock::subWorldDraw(AcGiWorldDraw* mode) {
    BlockDrawGuard grid(objectId());
    if (!grid.mayEnter()) return Adesk::kTrue;
    for (int row = 0; row < m_rows; ++row) {
        for (int column = 0; column < m_columns; ++column) {
            // The budget is charged per cell before the transform is pushed, so running out here
            // leaves the transform stack balanced. A 3 by 2 grid spends 6 at this point.
            if (!grid.spendEntity()) return Adesk::kTrue;
            mode->geometry().pushModelTransform(AcGeMatrix3d::translation(cellOffset(column, row)));
            AcDbBlockReference::subWorldDraw(mode);
            mode->geometry().popModelTransform();
        }
    }
    return Adesk::kTrue;
}

// The first cell's box moved to the grid's corners.
Acad::ErrorStatus AcDbMInsertBlock::subGetGeomExtents(AcDbExtents& extents) const {
    AcDbExtents cell;
    // Measured into a local box, so the caller's extents stay as they were if the reference has
    // none.
    const Acad::ErrorStatus es = AcDbBlockReference::subGetGeomExtents(cell);
    if (es != Acad::eOk) return es;
    AcDbExtents box;
    // The end rows and columns are enough because inner cells lie between them. Four columns at
    // spacing 10 give offsets of 0 and 30 along the row. With a single row both values are 0 and
    // the same points are added twice, which leaves the box unchanged.
    for (int row : {0, m_rows - 1}) {
        for (int column : {0, m_columns - 1}) {
            const AcGeVector3d offset = cellOffset(column, row);
            box.addPoint(cell.minPoint() + offset);
            box.addPoint(cell.maxPoint() + offset);
        }
    }
    extents = box;
    return Acad::eOk;
}

// As on the platform, a grid of references does not explode.
Acad::ErrorStatus AcDbMInsertBlock::subExplode(AcDbVoidPtrArray&) const { return Acad::eCannotExplodeEntity; }

Acad::ErrorStatus AcDbMInsertBlock::dxfOutFields(AcDbDxfFiler* filer) const {
    const Acad::ErrorStatus es = dxfOutReference(filer, L"AcDbMInsertBlock");
    if (es != Acad::eOk) return es;
    // The casts keep the value because the counts never exceed 32767.
    filer->writeInt16(AcDb::kDxfInt16, static_cast<Adesk::Int16>(m_columns));
    filer->writeInt16(static_cast<AcDb::DxfCode>(71), static_cast<Adesk::Int16>(m_rows));
    filer->writeDouble(static_cast<AcDb::DxfCode>(44), m_columnSpacing);
    filer->writeDouble(static_cast<AcDb::DxfCode>(45), m_rowSpacing);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbMInsertBlock::dxfInFields(AcDbDxfFiler* filer) {
    return dxfInReference(filer, gridLayout(), [this](const resbuf& item) {
        switch (item.restype) {
        case 70: m_columns = atLeastOne(item.resval.rint); break;
        case 71: m_rows = atLeastOne(item.resval.rint); break;
        // An infinite or NaN spacing is dropped and the present one kept, since it would spread
        // into the offsets of the cells.
        case 44: if (std::isfinite(item.resval.rreal)) m_columnSpacing = item.resval.rreal; break;
        case 45: if (std::isfinite(item.resval.rreal)) m_rowSpacing = item.resval.rreal; break;
        default: break;
        }
    });
}

Acad::ErrorStatus AcDbMInsertBlock::dwgOutFields(AcDbDwgFiler* filer) const {
    const Acad::ErrorStatus es = AcDbBlockReference::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeUInt16(m_columns);
    filer->writeUInt16(m_rows);
    filer->writeDouble(m_columnSpacing);
    filer->writeDouble(m_rowSpacing);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbMInsertBlock::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    Acad::ErrorStatus es = AcDbBlockReference::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    // Read into locals first, so that the members receive the counts after clamping. The order of
    // the four reads must match dwgOutFields.
    Adesk::UInt16 columns = 1, rows = 1;
    filer->readUInt16(&columns);
    filer->readUInt16(&rows);
    filer->readDouble(&m_columnSpacing);
    filer->readDouble(&m_rowSpacing);
    m_columns = atLeastOne(columns);
    m_rows = atLeastOne(rows);
    return filer->filerStatus();
}
