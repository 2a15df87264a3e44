// Placing an attribute table drawing: insert, map the layers, drag, move or erase.
#include "cogsheet/frame/attribute_block_placement.h"

#include "ads/print.h"
#include "cogsheet/frame/attribute_table_row.h"
#include "cogsheet/frame/attributed_block_file.h"
#include "cogsheet/frame/block_layer_mapping.h"
#include "cogsheet/frame/cogsheet_folders.h"
#include "cogsheet/frame/cogsheet_module.h"
#include "db/db.h"
#include "db/entities/block_reference.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/drag_placement.h"
#include "lispkit/ucs_scale_kit.h"

namespace {

// Paths beyond this length are not supported: such a table is not found.
constexpr int kMaxPathChars = 1023;

// Moves by the difference between the picked point and the present position, so the reference's
// origin lands on the point: from (0, 0, 0) to a pick at (100, 50) it shifts by (100, 50, 0). The
// picked z is ignored and the result lies at z 0. If the reference can't be opened it stays where
// it is.
void MoveTo(AcDbObjectId referenceId, const ads_point point) {
    AcDbBlockReference* reference = nullptr;
    if (acdbOpenObject(reference, referenceId, AcDb::kForWrite) != Acad::eOk) return;
    const AcGePoint3d from = reference->position();
    reference->transformBy(AcGeMatrix3d::translation(AcGePoint3d(point[0], point[1], 0) - from));
    reference->close();
}

}  // namespace

void ReadLayerRoles(CStringArray& roleKeys, CStringArray& layerNames) {
    ReadPlayerLayerMap(GetModuleFolder() + L"\\player.dat", roleKeys, layerNames);
}

void DragTableIntoPlace(AcDbObjectId referenceId) {
    ads_name reference;
    acdbGetAdsName(reference, referenceId);
    ads_point point = {0, 0, 0};
    // Any result other than RTNORM, not just a cancel, erases the reference.
    if (DragAlongCurve(reference, L"\n请选择插入点<回车退出:>", point) == RTNORM)
        MoveTo(referenceId, point);
    else
        acdbEntDel(reference);
}

int PlaceAttributeBlock(const CString& folder, const CString& name, const CStringArray& tags,
                        const CStringArray& values) {
    const CString path = folder + L"\\" + name + L".dwg";
    CStringArray roleKeys, layerNames;
    ReadLayerRoles(roleKeys, layerNames);
    // Stays null when the path is too long, so that case also ends in the failure branch below,
    // after its own message.
    AcDbObjectId id;
    if (path.GetLength() <= kMaxPathChars)
        id = InsertBlockWithAttributes(path, tags, values, AcGePoint3d::kOrigin, GetDrawingScale());
    else
        acutPrintf(L"\n无法找到文件...\n%s", path.GetString());
    if (id.isNull()) {
        acutPrintf(L"\n驱动实体没有得到!");
        return -1;
    }
    // Layers are mapped before the drag, because the drag may erase the reference.
    NormaliseBlockLayers(id, roleKeys, layerNames, 1, 1);
    DragTableIntoPlace(id);
    // An erased table also returns 0, so callers can't tell from the result whether it was placed.
    return 0;
}
