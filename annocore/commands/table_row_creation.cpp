// Making a parts-list row from a typed argument list and linking it with its balloon:
// the row records the balloon, the balloon records the row at its item's entry.
#include "annocore/commands/table_row_creation.h"

#include <cmath>

#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/resbuf.h"
#include "annocore/commands/balloon_placement.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/frame/space_append.h"
#include "db/entlist/entity_lists.h"

namespace {

// Walks the argument list, taking values of the expected group code.
class TypedArguments {
public:
    // The list stays the caller's: this walker keeps a read position in it and frees nothing.
    explicit TypedArguments(const resbuf* first) : m_next(first) {}
    bool Integer(int& value) { return Take(70, [&](const resbuf* rb) { value = rb->resval.rint; }); }
    bool Text(CString& value) {
        // A null string still counts as taken and reads as an empty text, so the walk moves on to
        // the next item.
        return Take(1, [&](const resbuf* rb) { value = rb->resval.rstring ? rb->resval.rstring : L""; });
    }
    bool Real(double& value) { return Take(40, [&](const resbuf* rb) { value = rb->resval.rreal; }); }
    bool Point(AcGePoint3d& value) {
        return Take(11, [&](const resbuf* rb) { value.set(rb->resval.rpoint[0], rb->resval.rpoint[1], rb->resval.rpoint[2]); });
    }
    bool Handle(CString& value) {
        return Take(5, [&](const resbuf* rb) { value = rb->resval.rstring ? rb->resval.rstring : L""; });
    }

private:
    // Reads and moves on only when the current item has the expected code. On a mismatch, or at
    // the end of the list, both the value and the position stay as they were, so the caller may
    // try another type on the same item.
    template <class Read>
    bool Take(int code, Read read) {
        if (!m_next || m_next->restype != code) return false;
        read(m_next);
        m_next = m_next->rbnext;
        return true;
    }
    const resbuf* m_next;
};

// The balloon of the handle, when it names an entity of the drawing.
AcDbObjectId BalloonOfHandle(const CString& handle) {
    ads_name name;
    AcDbObjectId id;
    // A null id means "no balloon" to the caller, not a failure: the row is then made without
    // links.
    if (handle.IsEmpty() || acdbHandEnt(handle, name) != RTNORM) return id;
    acdbGetObjectId(id, name);
    return id;
}

// Puts the row at the balloon's item entry (-1: a new entry at the end).
void LinkBalloonToRow(AcDbObjectId balloonId, AcDbObjectId rowId, int item) {
    CZRVDimEntity* balloon = nullptr;
    // The row is already in the drawing at this point; when the balloon does not open, the row
    // stays and the balloon's list is left as it was.
    if (acdbOpenObject(balloon, balloonId, AcDb::kForWrite) != Acad::eOk) return;
    AcDbObjectIdArray rows = balloon->GetDoRevLinkIds();
    if (item < 0) {
        rows.append(rowId);
    } else {
        while (rows.length() < item + 1) rows.append(AcDbObjectId::kNull);
        // The padding above makes this index exist. With one link in the list and item 3, two
        // nulls fill entries 1 and 2, a third creates entry 3, and the row replaces it. An item
        // inside the list replaces the link that stood there.
        rows[item] = rowId;
    }
    // The array is a local copy, so the change reaches the balloon only through this call.
    balloon->SetDoRevLinkIds(rows);
    balloon->close();
}

}  // namespace

TableRowParam TableRowStartValues() {
    TableRowParam p;
    p.iRowType = 0;
    p.iShow = 1;
    p.sClassName = L"标准";
    p.sTableName = L"标准";
    p.dDrawingScale = 1.0;
    p.dRowHeight = 6.0;
    p.dTextHeight = 3.5;
    p.dTextDist = 1.0;
    p.dTextOffset = 1.0;
    p.iHLineColor = 7;
    p.iVLineColor = 7;
    p.iBorderColor = 1;
    p.iTextColor = 3;
    p.sTextStyle = L"standard";
    return p;
}

int CreateDefaultTableRowEnt() {
    TableRowParam p = TableRowStartValues();
    p.iColumns = 8;
    // The third field of each group is the column's width: 8+44+40+8+20+15+15+40 gives a row 190
    // wide.
    p.sColumnDetail =
        L"{[序号]|1|8|1|1}{[名称]|Name|44|0|1}{[代号]|GB123|40|0|1}{[数量]|1|8|1|1}{[材料]|mat|20|0|1}"
        L"{[单重]|NULL|15|0|1}{[总重]|NULL|15|0|1}{[备注]|NULL|40|0|1}";

    auto* row = new CZRVDimEntity();
    row->SetTableRowParam(p);
    row->SetTableRowPoints(AcGePoint3d::kOrigin);
    bool deleted = false;
    // The values are checked first, so a row that cannot be drawn never reaches the drawing.
    // `deleted` then stays false and the row is deleted here; when the append has already deleted
    // it, the flag prevents a second delete.
    if (!row->HoldsDrawableValues() || AppendToCurrentSpace(row, deleted) != 1) {
        if (!deleted) delete row;
        return RTNONE;
    }
    row->close();
    return RTNORM;
}

int CreateTableRowEnt() {
    const resbuf* args = acedGetArgs();
    if (!args) {
        acutPrintf(L"\n无参数");
        return RTNONE;
    }
    TableRowParam p;
    TypedArguments a(args);
    CString handle;
    // Twenty values are required, in this order. The first one missing or of another type ends the
    // chain, and since nothing has been created yet, there is nothing to undo.
    const bool complete =
        a.Integer(p.iRowType) && a.Integer(p.iShow) && a.Text(p.sDesignName) && a.Text(p.sClassName) &&
        a.Integer(p.iDoRev) && a.Text(p.sTableName) && a.Integer(p.iColumns) && a.Real(p.dDrawingScale) &&
        a.Real(p.dRowHeight) && a.Real(p.dTextHeight) && a.Real(p.dTextDist) && a.Real(p.dTextOffset) &&
        a.Integer(p.iHLineColor) && a.Integer(p.iVLineColor) && a.Integer(p.iBorderColor) && a.Integer(p.iTextColor) &&
        a.Text(p.sTextStyle) && a.Text(p.sColumnDetail) && a.Point(p.ptBase0) && a.Handle(handle);
    if (!complete) return RTNONE;
    // From here on the values are optional and the answers are ignored. An integer that is not
    // there does not move the walk, so a list ending in 70 3, 1 "x" gives item 3 and sFlag "x" and
    // leaves the three flags between at their start values.
    int item = -1;
    a.Integer(item);
    a.Integer(p.iFlagPos);
    a.Integer(p.iFlagCell);
    a.Integer(p.iXLineColor);
    a.Text(p.sFlag);

    const double scale = BalloonDrawingScale();
    // At scale 1 the caller's drawing scale and lengths stand as passed. Otherwise the drawing's
    // scale replaces the argument and multiplies the four lengths: at scale 2 a row height of 7
    // becomes 14.
    if (std::fabs(scale - 1.0) >= 1e-6) {
        p.dDrawingScale = scale;
        for (double* length : {&p.dRowHeight, &p.dTextHeight, &p.dTextDist, &p.dTextOffset}) *length *= scale;
    }

    auto* row = new CZRVDimEntity();
    row->SetTableRowParam(p);
    row->SetTableRowPoints(p.ptBase0);
    const AcDbObjectId balloonId = BalloonOfHandle(handle);
    if (!balloonId.isNull()) {
        AcDbObjectIdArray balloons;
        balloons.append(balloonId);
        // The row's side of the link is set before the append, while the row is still a plain
        // object of this function.
        row->SetTableRowLinkIds(balloons);
    }
    bool deleted = false;
    if (!row->HoldsDrawableValues() || AppendToCurrentSpace(row, deleted) != 1) {
        if (!deleted) delete row;
        return RTNONE;
    }
    // The balloon's side has to wait: the row has an object id only once it is in the database.
    // The id is taken before the close, after which the pointer must not be used.
    const AcDbObjectId rowId = row->objectId();
    row->close();
    if (!balloonId.isNull()) LinkBalloonToRow(balloonId, rowId, item);
    return RTNORM;
}
