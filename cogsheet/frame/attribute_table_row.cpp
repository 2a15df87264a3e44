// The attribute-table row and the player.dat layer map.
#include "cogsheet/frame/attribute_table_row.h"

#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "cogsheet/frame/attributed_block_file.h"
#include "cogsheet/frame/cogsheet_folders.h"
#include "cogsheet/frame/cogsheet_module.h"
#include "draftlib/drag_placement.h"
#include "db/db.h"
#include "db/entities/block_reference.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/string_split.h"
#include "draftlib/text_file_lines.h"
#include "lispkit/ucs_scale_kit.h"

namespace {

struct LayerKind {
    const wchar_t* kind;
    const wchar_t* code;
};

constexpr LayerKind kLayerKinds[] = {
    {L"粗实线层", L"0"},    {L"细实线层", L"1"}, {L"虚线层", L"2"}, {L"点划线层", L"3"}, {L"双点划线层", L"4"},
    {L"图框层", L"border"}, {L"尺寸层", L"dim"}, {L"文字层", L"text"}, {L"标注层", L"mark"}, {L"序号层", L"item"},
};

// A path relative to the install folder that stays inside it: no drive, no leading
// separator, no ".." step.
bool StaysInsideInstallFolder(const CString& path) {
    if (path.IsEmpty() || path[0] == L'\\' || path[0] == L'/' || path.Find(L':') >= 0) return false;
    CString steps = path;
    steps.Replace(L"/", L"\\");
    CStringArray parts;
    SplitString(steps + L"\\", L'\\', parts);
    for (int i = 0; i < parts.GetSize(); ++i)
        if (parts[i] == L"..") return false;
    return true;
}

// Gives the entities of the reference's block whose layer is a code of the map (any
// case) the paired layer name.
void ApplyLayerMap(AcDbObjectId referenceId, const CStringArray& codes, const CStringArray& names) {
    AcDbBlockReference* reference = nullptr;
    if (acdbOpenObject(reference, referenceId, AcDb::kForRead) != Acad::eOk) return;
    AcDbBlockTableRecord* block = nullptr;
    const Acad::ErrorStatus opened = acdbOpenObject(block, reference->blockTableRecord(), AcDb::kForRead);
    reference->close();
    if (opened != Acad::eOk) return;
    AcDbBlockTableRecordIterator* it = nullptr;
    block->newIterator(it);
    for (; it && !it->done(); it->step()) {
        AcDbEntity* entity = nullptr;
        if (it->getEntity(entity, AcDb::kForWrite) != Acad::eOk) continue;
        ACHAR* layerName = entity->layer();
        const CString layer = layerName;
        acutDelString(layerName);
        for (int i = 0; i < codes.GetSize(); ++i)
            if (layer.CompareNoCase(codes[i]) == 0) {
                entity->setLayer(names[i]);
                break;
            }
        entity->close();
    }
    delete it;
    block->close();
}

void MoveTo(AcDbObjectId referenceId, const ads_point point) {
    AcDbBlockReference* reference = nullptr;
    if (acdbOpenObject(reference, referenceId, AcDb::kForWrite) != Acad::eOk) return;
    const AcGePoint3d from = reference->position();
    reference->transformBy(AcGeMatrix3d::translation(AcGePoint3d(point[0], point[1], point[2]) - from));
    reference->close();
}

}  // namespace

void ReadPlayerLayerMap(const CString& playerFile, CStringArray& codes, CStringArray& names) {
    CStringArray lines;
    ReadTextFileLines(playerFile, lines);
    for (int i = 0; i < lines.GetSize(); ++i) {
        CStringArray fields;
        SplitAtSpaces(lines[i], fields);
        if (fields.GetSize() != 4) return;
        for (const LayerKind& kind : kLayerKinds)
            if (fields[0].CompareNoCase(kind.kind) == 0) {
                codes.Add(kind.code);
                names.Add(fields[1]);
                break;
            }
    }
}

int InsertAttTable() {
    const resbuf* args = acedGetArgs();
    const resbuf* section = args ? args->rbnext : nullptr;
    const resbuf* drawing = section ? section->rbnext : nullptr;
    if (!drawing || args->restype != RTSTR || section->restype != RTSTR || drawing->restype != RTSTR) return RTERROR;
    const CString settingsFile = args->resval.rstring, drawingFile = drawing->resval.rstring;
    if (!StaysInsideInstallFolder(settingsFile) || !StaysInsideInstallFolder(drawingFile)) {
        acutPrintf(L"\n驱动实体没有得到!");
        return RTERROR;
    }
    const CString moduleFolder = GetModuleFolder();
    const CString install = InstallFolderOf(moduleFolder);
    const AcDbObjectId id = InsertAttributedBlockFromFile(install + settingsFile, section->resval.rstring,
                                                          install + drawingFile, AcGePoint3d::kOrigin, GetDrawingScale());
    if (id.isNull()) {
        acutPrintf(L"\n驱动实体没有得到!");
        return RTERROR;
    }
    CStringArray codes, names;
    ReadPlayerLayerMap(moduleFolder + L"\\player.dat", codes, names);
    ApplyLayerMap(id, codes, names);

    ads_name reference;
    acdbGetAdsName(reference, id);
    ads_point point = {0, 0, 0};
    if (DragAlongCurve(reference, L"\n请选择插入点<回车退出:>", point) == RTNORM)
        MoveTo(id, point);
    else
        acdbEntDel(reference);
    return RTNORM;
}
