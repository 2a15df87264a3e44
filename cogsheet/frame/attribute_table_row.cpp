// The attribute-table row and the player.dat layer map.
#include "cogsheet/frame/attribute_table_row.h"

#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "cogsheet/frame/attribute_block_placement.h"
#include "cogsheet/frame/attributed_block_file.h"
#include "cogsheet/frame/block_layer_mapping.h"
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

// Inserts an attribute table on a call from Lisp and translates the user's layer file into pairs
// of layer code and layer name. InsertAttTable checks its three string arguments, confines both
// paths to the install folder, inserts the block at the origin, maps its layers and hands it to
// the drag. ReadPlayerLayerMap supplies the layer pairs, reached through ReadLayerRoles.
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
    // The empty test must come first, since path[0] is read next.
    if (path.IsEmpty() || path[0] == L'\\' || path[0] == L'/' || path.Find(L':') >= 0) return false;
    CString steps = path;
    // Both separators become one kind, so "base/../x" is split into the same steps as its
    // backslash form.
    steps.Replace(L"/", L"\\");
    CStringArray parts;
    SplitString(steps + L"\\", L'\\', parts);
    // Whole steps are compared: "a..b" passes, while "base\..\x" is refused.
    for (int i = 0; i < parts.GetSize(); ++i)
        if (parts[i] == L"..") return false;
    return true;
}

}  // namespace

void ReadPlayerLayerMap(const CString& playerFile, CStringArray& codes, CStringArray& names) {
    CStringArray lines;
    ReadTextFileLines(playerFile, lines);
    for (int i = 0; i < lines.GetSize(); ++i) {
        CStringArray fields;
        SplitAtSpaces(lines[i], fields);
        // The first line without exactly four fields, a blank one included, ends the reading;
        // pairs already added remain.
        if (fields.GetSize() != 4) return;
        for (const LayerKind& kind : kLayerKinds)
            if (fields[0].CompareNoCase(kind.kind) == 0) {
                // Code and name are added together so that equal indices belong together. A line
                // starting "虚线层 HIDDEN" adds "2" and "HIDDEN". The lists are not emptied first,
                // and a kind listed twice is added twice.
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
    // A non-null third argument implies the first two exist, so their types can be read without
    // further null tests.
    if (!drawing || args->restype != RTSTR || section->restype != RTSTR || drawing->restype != RTSTR) return RTERROR;
    const CString settingsFile = args->resval.rstring, drawingFile = drawing->resval.rstring;
    // Both paths are checked before either is joined to the install folder.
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
    CStringArray roleKeys, layerNames;
    ReadLayerRoles(roleKeys, layerNames);
    NormaliseBlockLayers(id, roleKeys, layerNames, 1, 1);
    DragTableIntoPlace(id);
    // Reached whether the table was placed or erased by the drag.
    return RTNORM;
}
