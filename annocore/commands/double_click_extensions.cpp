// The double-click extensions of the annotation module and their attachment at module
// start and end.
#include "annocore/commands/double_click_extensions.h"

#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/selection/pickfirst.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/frame/annocore_module.h"
#include "annocore/frame/dblclick_setting.h"
#include "db/db.h"
#include "db/dims/dimension.h"
#include "db/entities/entities.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/sysvar_access.h"
#include "ed/doc_services.h"
#include "ed/temp_graphics.h"
#include "ed/transaction_manager.h"
#include "rx/rx_class.h"
#include "rx/rx_dictionary.h"

namespace {

// The kinds edited by ZRV_DimEntity_Edit.
constexpr const wchar_t* kDimEntityEditKinds[] = {
    L"_ZRV_REG_CUCAODO",     L"_ZRV_REG_CUCAODO_V2", L"_ZRV_REG_XINGWEIGONGCHA", L"_ZRV_REG_HANJIE",
    L"_ZRV_REG_JIZHUN",      L"_ZRV_REG_DAOJIAO",    L"_ZRV_REG_FANGDA",         L"_ZRV_REG_XIANGSHITU",
    L"_ZRV_REG_ZHUIXIEDU",   L"_ZRV_REG_YINXIAN",    L"_ZRV_REG_ZHONGXINKONG",   L"_ZRV_REG_LUOWEN",
    L"_ZRV_REG_SUOYIN",      L"_ZRV_REG_BIAOGAO",    L"_ZRV_REG_ZUOBIAO",
};

// Keeps the two extension objects from attachment to detachment, which deletes them; outside that
// span both pointers are null.
struct Extensions {
    CZRVDimEntityDoubleClick* annotation = nullptr;
    AcDbDoubleClickDimension* dimension = nullptr;
};

Extensions& TheExtensions() {
    static Extensions extensions;
    return extensions;
}

// acedInvoke of (function [entity]); result released unread, failure ignored.
void InvokeByName(const wchar_t* function, const ads_name* entity) {
    // The closing 0 ends the argument list of acutBuildList. The call list belongs to this
    // function and is released after the invocation.
    resbuf* call = entity ? acutBuildList(RTSTR, function, RTENAME, *entity, 0) : acutBuildList(RTSTR, function, 0);
    resbuf* result = nullptr;
    acedInvoke(call, &result);
    acutRelRb(result);
    acutRelRb(call);
}

// Without an entity name the editor is not called at all, and no message is given.
void InvokeWithEntityOf(const wchar_t* function, AcDbObjectId id) {
    ads_name name;
    if (acdbGetAdsName(name, id) == Acad::eOk) InvokeByName(function, &name);
}

// Finds the LISP editor for a kind name, ignoring case. Null means that the kind has no editor;
// the double-click then ends with a redraw and a cleared selection.
const wchar_t* EditorOfKind(const CString& kind) {
    for (const wchar_t* edited : kDimEntityEditKinds)
        if (kind.CompareNoCase(edited) == 0) return L"ZRV_DimEntity_Edit";
    if (kind.CompareNoCase(L"_ZRV_REG_DOREV") == 0 || kind.CompareNoCase(L"_ZRV_REG_TABLEROW") == 0)
        return L"ZRV_DimEntity_TableRow_Edit";
    return nullptr;
}

// Redraws the entity, flushes the graphics and updates the display.
void FinishDisplay(AcDbObjectId id) {
    // The entity was closed before its editor ran, so it is opened afresh by id. If the editor
    // erased it, the open fails and just the display update remains.
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) == Acad::eOk) {
        entity->draw();
        entity->close();
    }
    if (AcTransactionManager* manager = GetCurrentTransactionManager()) manager->flushGraphics();
    acedUpdateDisplay();
}

// Locks the document for write and upgrades the entity's open: false (the document
// unlocked again) when the entity cannot be opened for write, as on a locked layer.
bool TakeForWrite(AcApDocument* doc, AcDbEntity* entity, const wchar_t* failure, AcDbObjectId& id) {
    // On success the document stays locked and the caller must unlock it once the editor has run.
    // The lock comes before the upgrade, because changing an entity needs a locked document.
    acDocManager->lockDocument(doc, AcAp::kWrite, nullptr, nullptr, true);
    if (entity->upgradeOpen() != Acad::eOk) {
        acutPrintf(L"%ls", failure);
        acDocManager->unlockDocument(doc);
        return false;
    }
    // The id is read before the close, since the pointer must not be used after it. Closing is
    // needed so that the editor can open the entity itself.
    id = entity->objectId();
    entity->close();
    return true;
}

}  // namespace

// Looks the host's protocol class up by name and keeps it once found. A failed lookup is not
// remembered, so a later call tries again; until then the result is null and callers have to test
// it.
AcRxClass* GetDoubleClickEditClass() {
    static AcRxClass* protocolClass = nullptr;
    if (!protocolClass) {
        auto* classes = AcRxDictionary::cast(acrxSysRegistry()->at(ACRX_CLASS_DICTIONARY));
        if (classes) protocolClass = AcRxClass::cast(classes->at(L"AcDbDoubleClickEdit"));
    }
    return protocolClass;
}

// Null when no document is current.
AcTransactionManager* GetCurrentTransactionManager() {
    AcApDocument* doc = acDocManager->curDocument();
    return doc ? doc->transactionManager() : nullptr;
}

// Identifies the extension as the host's protocol class, which is known only at run time.
AcRxClass* CZRVDimEntityDoubleClick::isA() const { return GetDoubleClickEditClass(); }

AcRxClass* AcDbDoubleClickDimension::isA() const { return GetDoubleClickEditClass(); }

// Sorts the entity into one of three targets, closes it and passes it on: annotations and block
// references go to a LISP function at once, while lines, arcs and circles are left to a queued
// expression. One object of this class serves all of these entity classes.
void CZRVDimEntityDoubleClick::startEdit(AcDbEntity* entity, AcGePoint3d pickPoint) {
    AcApDocument* doc = acDocManager->curDocument();
    enum class Target { Annotation, Curve, BlockReference } target;
    CString kind;
    if (const auto* annotation = CZRVDimEntity::cast(entity)) {
        target = Target::Annotation;
        // The kind is read now because TakeForWrite closes the entity, after which the pointer is
        // no longer valid.
        kind = annotation->GetKindName();
    } else if (entity->isKindOf(AcDbLine::desc()) || entity->isKindOf(AcDbArc::desc()) ||
               entity->isKindOf(AcDbCircle::desc())) {
        target = Target::Curve;
    } else if (entity->isKindOf(AcDbBlockReference::desc())) {
        target = Target::BlockReference;
    } else {
        acutPrintf(L"Error: Invalid CZRVDimEntity Object");
        return;
    }
    AcDbObjectId id;
    if (!TakeForWrite(doc, entity, L"Error: Could Not open CZRVDimEntity Object", id)) return;

    if (target == Target::Annotation) {
        if (const wchar_t* editor = EditorOfKind(kind)) InvokeWithEntityOf(editor, id);
    } else if (target == Target::Curve) {
        // The queued expression carries no arguments, so the picked point is left for it in
        // LASTPOINT.
        SetSysVarPoint(L"LASTPOINT", pickPoint);
        // The text is queued and runs after this method has returned and unlocked the document.
        // The newline ends the input, as Enter would.
        acDocManager->sendStringToExecute(doc, L"(zrv_dblClick)\n", false, false, false);
    } else {
        InvokeWithEntityOf(L"zrvghtk_lsp", id);
    }
    // Pairs with the lock that TakeForWrite left in place.
    acDocManager->unlockDocument(doc);
    // The queued re-edit works on the pick-first selection: it stays for lines, arcs and
    // circles.
    if (target != Target::Curve) acedSSSetFirst(nullptr, nullptr);
    FinishDisplay(id);
}

// Edits a dimension through c:ghtk, which gets no entity argument. The pick-first selection is
// therefore cleared after the call and not before it, so that it is still there while the command
// runs.
void AcDbDoubleClickDimension::startEdit(AcDbEntity* entity, AcGePoint3d) {
    AcApDocument* doc = acDocManager->curDocument();
    if (!entity->isKindOf(AcDbDimension::desc())) {
        acutPrintf(L"Error: Invalid AcDbDimension Object");
        return;
    }
    AcDbObjectId id;
    if (!TakeForWrite(doc, entity, L"Error: Could Not open AcDbDimension Object", id)) return;
    ads_name name;
    if (acdbGetAdsName(name, id) == Acad::eOk) InvokeByName(L"c:ghtk", nullptr);
    acDocManager->unlockDocument(doc);
    acedSSSetFirst(nullptr, nullptr);
    FinishDisplay(id);
}

// Gives the annotation class its extension in every case, but the host's own classes only when the
// setting is 1. With any other value a double-click on a line or a dimension stays with the host.
void AttachDoubleClickExtensions() {
    Extensions& extensions = TheExtensions();
    AcRxClass* protocol = GetDoubleClickEditClass();
    extensions.annotation = new CZRVDimEntityDoubleClick();
    if (protocol) CZRVDimEntity::desc()->addX(protocol, extensions.annotation);
    AnnotationModuleState& state = AnnotationModule();
    // Remembered for the detachment: the dialog may rewrite the setting meanwhile, and what is
    // removed must match what was added here.
    state.hostClassDoubleClickInstalled = GetDblClickEnable() == 1;
    // Made even when it is not attached, so that detachment can delete both objects without
    // asking.
    extensions.dimension = new AcDbDoubleClickDimension();
    if (state.hostClassDoubleClickInstalled && protocol) {
        AcDbDimension::desc()->addX(protocol, extensions.dimension);
        for (AcRxClass* cls : {AcDbLine::desc(), AcDbArc::desc(), AcDbCircle::desc(), AcDbBlockReference::desc()})
            cls->addX(protocol, extensions.annotation);
    }
}

void DetachDoubleClickExtensions() {
    Extensions& extensions = TheExtensions();
    AcRxClass* protocol = GetDoubleClickEditClass();
    AnnotationModuleState& state = AnnotationModule();
    if (protocol) {
        // The classes must let go of the extensions before these are deleted below, or they would
        // keep pointers to freed objects.
        CZRVDimEntity::desc()->delX(protocol);
        if (state.hostClassDoubleClickInstalled) {
            for (AcRxClass* cls : {AcDbLine::desc(), AcDbArc::desc(), AcDbCircle::desc(), AcDbDimension::desc(),
                                   AcDbBlockReference::desc()})
                cls->delX(protocol);
        }
    }
    state.hostClassDoubleClickInstalled = false;
    delete extensions.annotation;
    delete extensions.dimension;
    // With both pointers null again, a repeated detachment deletes nothing.
    extensions = Extensions();
}
