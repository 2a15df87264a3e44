// The edit dispatch behind C:zrvCjBj, C:ZrvGCPH_DBL and zrv_dblClick.
#include "annocore/commands/edit_dispatch.h"

#include "ads/commands/command_processor.h"
#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/selection/entity_picks.h"
#include "ads/selection/pickfirst.h"
#include "annocore/commands/curve_reedit.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/entity/dim_kinds.h"
#include "db/db.h"
#include "db/dims/dimension.h"
#include "db/entities/entities.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/view_and_ucs.h"
#include "ed/doc_services.h"
#include "win/system_metrics.h"

namespace {

// The block-reference editors by application tag, in the order they are tested.
struct BlockEditorTag {
    const wchar_t* application;
    const wchar_t* editor;
    const wchar_t* tableName;  // the table editor's two first arguments, or null
    const wchar_t* dataName;
    bool passesEntity;
};

// Rows are addressed by 1-based position, so their order sets both the priority and the ranges
// callers search: C:zrvCjBj tests rows 1 to 8, C:ZrvGCPH_DBL 1 to 7, EditPickFirstEntity 2 to 7.
// Inserting or moving a row means checking those bounds. A block tagged both ZRV_GKB_DATA (row 6)
// and ZrvYaLiTable (row 2) goes to ZrvXgBg, because row 2 is met first.
constexpr BlockEditorTag kBlockEditorTags[] = {
    {L"_ZRV_REG_DRVENT_WIN", L"ZRV_EDIT_CADLIB", nullptr, nullptr, true},
    {L"ZrvYaLiTable", L"ZrvXgBg", L"ZrvYaLiTable", L"ZrvYaLiTable_data", true},
    {L"ZrvJiaTaoTable", L"ZrvXgBg", L"ZrvJiaTaoTable", L"ZrvJiaTaoTable_data", true},
    {L"ZrvChangYaTable", L"ZrvXgBg", L"ZrvChangYaTable", L"ZrvChangYaTable_data", true},
    {L"ZrvGuanQiaoTable", L"ZrvXgBg", L"ZrvGuanQiaoTable", L"ZrvGuanQiaoTable_data", true},
    {L"ZRV_GKB_DATA", L"ZRVXGGKB", nullptr, nullptr, true},
    {L"_ZRV_REGAPP_RX5FUNCTION", L"RX5_TZML_LSP", nullptr, nullptr, true},
    {L"QDN_TITLE_TABLE", L"C:ZRVBTL", nullptr, nullptr, false},
};

constexpr const wchar_t* kPropertiesText = L"'_.PROPERTIES\n";
// P is the previous selection set, so this text works only after a select command has made the
// wanted entity that set.
constexpr const wchar_t* kPreviousAsPickfirstText = L".PSELECT P \n";
constexpr const wchar_t* kNotEditableApplication = L"zrv_mech";

// The object must be open for read. xData hands back a chain the caller owns, so it is released
// here and only its presence is kept.
bool HasXData(const AcDbObject* object, const wchar_t* application) {
    resbuf* data = object->xData(application);
    const bool present = data != nullptr;
    acutRelRb(data);
    return present;
}

// The row (1-based) of the first tag among rows first..last that the entity carries; 0
// for none.
int FindBlockEditorTag(const AcDbEntity* entity, int first, int last) {
    for (int row = first; row <= last; ++row)
        if (HasXData(entity, kBlockEditorTags[row - 1].application)) return row;
    return 0;
}

// acedInvoke of (function [texts] [entity]); the result is released unread and a failed
// call (an undefined function) is not reported.
void InvokeEditor(const wchar_t* function, const ads_name entity, const wchar_t* text1 = nullptr,
                  const wchar_t* text2 = nullptr) {
    resbuf* call = acutBuildList(RTSTR, function, 0);
    // The optional arguments are linked on by hand, and tail stays on the last node so that
    // skipped ones leave no gap. Row 2 gives ZrvXgBg, ZrvYaLiTable, ZrvYaLiTable_data and the
    // entity name; row 6 gives just ZRVXGGKB and the entity name.
    resbuf* tail = call;
    for (const wchar_t* text : {text1, text2}) {
        if (!text) continue;
        tail->rbnext = acutBuildList(RTSTR, text, 0);
        tail = tail->rbnext;
    }
    if (entity) tail->rbnext = acutBuildList(RTENAME, entity, 0);
    resbuf* result = nullptr;
    acedInvoke(call, &result);
    acutRelRb(result);
    acutRelRb(call);
}

void InvokeBlockEditor(int row, const ads_name entity) {
    const BlockEditorTag& tag = kBlockEditorTags[row - 1];
    InvokeEditor(tag.editor, tag.passesEntity ? entity : nullptr, tag.tableName, tag.dataName);
}

// Queues host command text to the current document under a read lock, after the LISP
// call has returned (not activating, not echoed).
void QueueCommandTexts(std::initializer_list<const wchar_t*> texts) {
    AcApDocument* doc = acDocManager->curDocument();
    acDocManager->lockDocument(doc, AcAp::kRead, nullptr, nullptr, true);
    for (const wchar_t* text : texts) acDocManager->sendStringToExecute(doc, text, false, false, false);
    acDocManager->unlockDocument(doc);
}

void OpenPropertiesPalette() { QueueCommandTexts({kPropertiesText}); }

AcGePoint3d CursorWorldPoint() {
    POINT screen{};
    GetCursorPos(&screen);
    AcGePoint3d point;
    ScreenToWorldPoint(screen, point);
    point.z = 0;
    return point;
}

// refedit gets the reference as a point under the cursor, not as an entity name, so the cursor
// position at this moment decides which reference opens.
void RunReferenceEditor() {
    const AcGePoint3d cursor = CursorWorldPoint();
    const double point[3] = {cursor.x, cursor.y, cursor.z};
    resbuf* command = acutBuildList(RTSTR, L"refedit", RT3DPOINT, point, 0);
    acedCmd(command);
    acutRelRb(command);
}

bool IsBalloonOrRowKind(const CString& kind) {
    return kind.CompareNoCase(kDoRevKind) == 0 || kind.CompareNoCase(kTableRowKind) == 0;
}

enum class EditTarget { None, Dimension, Annotation };

// What the pick or the walk found out about one entity.
struct Classified {
    EditTarget edit = EditTarget::None;
    CString kind;            // of an annotation
    bool curve = false;      // a line, circle or arc
    bool refEdit = false;    // a block reference with no editor tag
    int editorRow = 0;       // the tag row of a tagged block reference
    bool namedBlock = false; // a block reference whose entity name could be made
    bool blockReference = false;
};

// The entity must be open for read; the result holds no pointer to it, so callers can close it
// before they act. lastTagRow limits the tag search: a block with only the title block tag is
// reported as row 8 when the limit is 8, and as refEdit when it is 7. An entity of any other class
// keeps the defaults, which callers take as unclaimed.
Classified Classify(const AcDbEntity* entity, AcDbObjectId id, int lastTagRow) {
    Classified found;
    if (entity->isKindOf(AcDbDimension::desc())) {
        found.edit = EditTarget::Dimension;
    } else if (const auto* annotation = CZRVDimEntity::cast(entity)) {
        found.edit = EditTarget::Annotation;
        found.kind = annotation->GetKindName();
    } else if (entity->isKindOf(AcDbBlockReference::desc())) {
        found.blockReference = true;
        ads_name name;
        if (acdbGetAdsName(name, id) == Acad::eOk) {
            found.namedBlock = true;
            found.editorRow = FindBlockEditorTag(entity, 1, lastTagRow);
            // Once the name is made, exactly one of refEdit and editorRow is set; if it could not
            // be made, neither is, and the reference counts as unclaimed.
            found.refEdit = found.editorRow == 0;
        }
    } else if (entity->isKindOf(AcDbLine::desc()) || entity->isKindOf(AcDbCircle::desc()) ||
               entity->isKindOf(AcDbArc::desc())) {
        found.curve = true;
    }
    return found;
}

void InvokeEditTarget(EditTarget target, const ads_name entity) {
    if (target == EditTarget::Dimension) InvokeEditor(L"zrvgcph_lsp", entity);
    else if (target == EditTarget::Annotation) InvokeEditor(L"ZRV_DimEntity_Edit", entity);
}

}  // namespace

int zrvCjBj() {
    ads_name entity;
    ads_point pick;
    const int picked = acedEntSel(L"\n点取编辑的实体:", entity, pick);
    if (picked != RTNORM) return picked;
    AcDbObjectId id;
    acdbGetObjectId(id, entity);
    AcDbEntity* object = nullptr;
    // If the open below fails, these defaults stand and the pick ends at the palette like an
    // unclaimed entity.
    Classified found;
    if (acdbOpenObject(object, id, AcDb::kForRead) == Acad::eOk) {
        found = Classify(object, id, 8);
        // Closed before an editor starts, since an object still open for read cannot be opened for
        // write.
        object->close();
    }
    if (found.edit == EditTarget::Annotation && IsBalloonOrRowKind(found.kind)) {
        InvokeEditor(L"ZRV_DimEntity_TableRow_Edit", entity);
        return RTNORM;
    }
    if (found.edit == EditTarget::None) {
        if (found.refEdit) {
            RunReferenceEditor();
        } else if (found.editorRow != 0) {
            InvokeBlockEditor(found.editorRow, entity);
        } else {
            // A picked line, arc or circle also lands here, as this command does not look at
            // found.curve. select makes the entity the previous set at once; the queued texts run
            // later, and .PSELECT P then turns that set into the pick-first selection.
            acedCommand(RTSTR, L"select", RTENAME, entity, RTSTR, L"", RTNONE);
            QueueCommandTexts({kPropertiesText, kPreviousAsPickfirstText});
        }
        return RTNORM;
    }
    InvokeEditTarget(found.edit, entity);
    return RTNORM;
}

int ZrvGCPH_DBL() {
    AcDbObjectIdArray ids;
    if (acedGetCurrentSelectionSet(ids) != Acad::eOk) return RTNORM;
    Classified target;
    AcDbObjectId targetId;
    for (int i = 0; i < ids.length(); ++i) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, ids[i], AcDb::kForRead) != Acad::eOk) continue;
        const Classified found = Classify(entity, ids[i], 7);
        entity->close();
        // The first entity that something claims wins, and earlier ones are passed over. For a
        // text followed by a line, the loop stops at index 1 with curve set.
        if (found.edit != EditTarget::None || found.curve || found.editorRow != 0 || found.refEdit) {
            target = found;
            targetId = ids[i];
            break;
        }
    }
    ads_name entity = {0, 0};
    if (!targetId.isNull()) acdbGetAdsName(entity, targetId);
    if (target.edit == EditTarget::None && !target.curve) {
        if (target.refEdit) RunReferenceEditor();
        else if (target.editorRow != 0) InvokeBlockEditor(target.editorRow, entity);
        else OpenPropertiesPalette();
        return RTNORM;
    }
    if (target.curve) {
        // EditPickFirstEntity reads the selection anew and takes its entry 0, which need not be
        // the curve found above: with a text before the line it works on the text, does not return
        // 5100, and the palette opens.
        if (EditPickFirstEntity() != 5100) OpenPropertiesPalette();
        return RTNORM;
    }
    if (acdbGetAdsName(entity, targetId) == Acad::eOk) InvokeEditTarget(target.edit, entity);
    return RTNORM;
}

int EditPickFirstEntity() {
    AcDbObjectIdArray ids;
    acedGetCurrentSelectionSet(ids);
    if (ids.isEmpty()) {
        acutPrintf(L"\n无选择实体");
        return 5000;
    }
    const AcDbObjectId id = ids[0];
    const AcGePoint3d cursor = CursorWorldPoint();
    ads_name entity = {0, 0};
    acdbGetAdsName(entity, id);

    AcDbEntity* object = nullptr;
    if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk) return -5001;
    if (object->isKindOf(AcDbBlockReference::desc())) {
        // Rows 1 and 8 are left out, so a block with only the title block tag goes to
        // zrv_EditBlkAttrib here, whereas C:zrvCjBj starts C:ZRVBTL for it.
        const int row = FindBlockEditorTag(object, 2, 7);
        object->close();
        if (row != 0) InvokeBlockEditor(row, entity);
        else InvokeEditor(L"zrv_EditBlkAttrib", entity);
        return 5100;
    }
    const bool notEditable = HasXData(object, kNotEditableApplication);
    object->close();
    if (notEditable) return -5001;
    return ReEditCurve(id, entity, cursor);
}

int zrv_dblClick() {
    // An empty selection (5000) prints its message and still opens the palette, just as -5001
    // does.
    if (EditPickFirstEntity() != 5100) OpenPropertiesPalette();
    return RTNORM;
}
