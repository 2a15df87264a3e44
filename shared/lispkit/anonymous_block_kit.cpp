// Anonymous blocks, the base text and the snap pick.
#include "lispkit/anonymous_block_kit.h"

#include <string>

#include "ads/commands/command_processor.h"
#include "ads/conversions.h"
#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/object_snap.h"
#include "ads/selection/selection_sets.h"
#include "base/tchar_runtime.h"
#include "db/db.h"
#include "db/entities/block_reference.h"
#include "db/tables/block_table_record.h"
#include "db/tables/symbol_tables.h"
#include "db/entlist/entity_lists.h"
#include "lispkit/lisp_symbols_kit.h"
#include "lispkit/resbuf_chain_kit.h"

namespace {

constexpr const ACHAR* kBaseText = L"PELECBASETEXT1";
constexpr const ACHAR* kBaseLayer = L"QDN_BASE";
constexpr const ACHAR* kBaseTextApp = L"qdn_base_text_han";

std::wstring TypeOf(const resbuf* list) {
    for (; list; list = list->rbnext)
        if ((list->restype == 0 || list->restype == RTDXF0) && list->resval.rstring) return list->resval.rstring;
    return L"";
}

struct BlockMessages {
    const ACHAR* noName;
    bool stopOnEntity;
};

int MakeBlock(const ads_name selectionSet, const ads_point base, const resbuf* insertExtras,
              const BlockMessages& messages) {
    if (MakeEntityAndRelease(acutBuildList(RTDXF0, L"BLOCK", 2, L"*U", 10, base, 70, 1, 0)) != RTNORM) {
        acutPrintf(L"\nCan not to start a anonymous block.");
        return 0;
    }
    int32_t length = 0;
    acedSSLength(selectionSet, &length);
    for (int32_t i = 0; i < length; ++i) {
        ads_name entity;
        if (acedSSName(selectionSet, i, entity) != RTNORM) continue;
        resbuf* list = ReadEntityWithAllXData(entity);
        if (!list) continue;
        if (_wcsicmp(TypeOf(list).c_str(), L"POLYLINE") != 0) {
            if (MakeEntityAndRelease(list) != RTNORM) {
                acutPrintf(L"\nCan not to start a anonymous block2.");
                if (messages.stopOnEntity) return 0;
            }
            continue;
        }
        // A heavy polyline with its vertices and SEQEND.
        ads_name current;
        ads_name_set(entity, current);
        for (bool done = false; !done;) {
            done = _wcsicmp(TypeOf(list).c_str(), L"SEQEND") == 0;
            ads_name next;
            bool more = acdbEntNext(current, next) == RTNORM;
            if (MakeEntityAndRelease(list) != RTNORM) {
                acutPrintf(L"\nCan not to start a anonymous block1.");
                return 0;
            }
            if (done || !more) break;
            ads_name_set(next, current);
            list = ReadEntityWithAllXData(current);
            if (!list) break;
        }
    }
    if (MakeEntityAndRelease(acutBuildList(RTDXF0, L"ENDBLK", 0)) != RTKWORD) {
        acutPrintf(L"\nCan not to CLOSE a anon blk.");
        return 0;
    }
    ACHAR name[256] = L"";
    int status = acedGetInput(name, 256);
    if (status != RTNORM) {
        acutPrintf(messages.noName);
        acutPrintf(L" status:%d", status);
        return 0;
    }
    resbuf* insert =
        AppendResbufs(acutBuildList(RTDXF0, L"INSERT", 2, name, 10, base, 0), acutCopyRbList(insertExtras));
    if (MakeEntityAndRelease(insert) != RTNORM) {
        acutPrintf(L"\nCannot insert a anonymous block.");
        return 0;
    }
    return 1;
}

bool Snap(const ads_point from, const ACHAR* mode, ads_point result) { return acedOsnap(from, mode, result) == RTNORM; }

}  // namespace

resbuf* ReadEntityWithAllXData(const ads_name entity) {
    resbuf* apps = acutBuildList(RTSTR, L"*", 0);
    resbuf* list = acdbEntGetX(entity, apps);
    acutRelRb(apps);
    return list;
}

int MakeEntityAndRelease(resbuf* list) {
    int status = acdbEntMake(list);
    acutRelRb(list);
    return status;
}

int MakeAnonymousBlock(const ads_name selectionSet) {
    const ads_point origin = {0, 0, 0};
    return MakeBlock(selectionSet, origin, nullptr, {L"\n1 Anonymous block not created.", false});
}

int MakeAnonymousBlockAt(const ads_name selectionSet, const ads_point base, double xScale, double yScale,
                         double rotation) {
    resbuf* extras = acutBuildList(41, xScale, 42, yScale, 50, rotation, 0);
    int result = MakeBlock(selectionSet, base, extras, {L"\n3 Anonymous block not created.", true});
    acutRelRb(extras);
    return result;
}

AcDbObjectId BlockOfReference(const ads_name reference) {
    AcDbObjectId id, block;
    AcDbBlockReference* insert = nullptr;
    if (acdbGetObjectId(id, reference) == Acad::eOk && acdbOpenObject(insert, id, AcDb::kForRead) == Acad::eOk) {
        block = insert->blockTableRecord();
        insert->close();
    }
    return block;
}

namespace {

// Whether a block reference of the drawing, in a layout or in a block, names the block.
bool ReferredTo(AcDbObjectId block) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbBlockTable* table = nullptr;
    if (!db || db->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return true;
    AcDbBlockTableIterator* records = nullptr;
    table->newIterator(records);
    table->close();
    bool referred = false;
    for (; records && !records->done() && !referred; records->step()) {
        AcDbBlockTableRecord* record = nullptr;
        if (records->getRecord(record, AcDb::kForRead) != Acad::eOk) continue;
        AcDbBlockTableRecordIterator* entities = nullptr;
        record->newIterator(entities);
        for (; entities && !entities->done() && !referred; entities->step()) {
            AcDbEntity* entity = nullptr;
            if (entities->getEntity(entity, AcDb::kForRead) != Acad::eOk) continue;
            if (const AcDbBlockReference* insert = AcDbBlockReference::cast(entity))
                referred = insert->blockTableRecord() == block;
            entity->close();
        }
        delete entities;
        record->close();
    }
    delete records;
    return referred;
}

}  // namespace

void EraseAnonymousBlockNothingRefersTo(AcDbObjectId block) {
    AcDbBlockTableRecord* record = nullptr;
    if (block.isNull() || acdbOpenObject(record, block, AcDb::kForRead) != Acad::eOk) return;
    const bool anonymous = record->isAnonymous();
    record->close();
    if (!anonymous || ReferredTo(block) || acdbOpenObject(record, block, AcDb::kForWrite) != Acad::eOk) return;
    record->erase();
    record->close();
}

void ExplodeAnonymousReference(const ads_name reference) {
    const AcDbObjectId block = BlockOfReference(reference);
    acedCommandS(RTSTR, L"._EXPLODE", RTENAME, reference, RTNONE);
    EraseAnonymousBlockNothingRefersTo(block);
}

int qdn_make_unnamed_blk() {
    const resbuf* args = acedGetArgs();
    if (!args || args->restype != RTPICKS) {
        acutPrintf(L"\n(qdn_make_unnamed_blk ss) ");
        return RTNORM;
    }
    if (MakeAnonymousBlock(args->resval.rlname))
        acedRetT();
    else
        acedRetNil();
    return RTNORM;
}

int EnsureBaseText(ads_name text) {
    resbuf* filter = acutBuildList(1, kBaseText, 8, kBaseLayer, RTDXF0, L"TEXT", 62, 1, 0);
    ads_name found;
    int status = acedSSGet(L"x", nullptr, nullptr, filter, found);
    acutRelRb(filter);
    if (status == RTNORM) {
        int got = acedSSName(found, 0, text);
        acedSSFree(found);
        if (got == RTNORM) return 1;
    }
    std::wstring color = lispkit::SysVarText(L"CECOLOR").value_or(L"BYLAYER");
    const ads_point origin = {0, 0, 0};
    acedCommandS(RTSTR, L"._LAYER", RTSTR, L"n", RTSTR, kBaseLayer, RTSTR, L"", RTNONE);
    acedCommandS(RTSTR, L"._LAYER", RTSTR, L"OFF", RTSTR, kBaseLayer, RTSTR, L"F", RTSTR, kBaseLayer, RTSTR, L"",
                 RTNONE);
    acedCommandS(RTSTR, L"._COLOR", RTSHORT, 1, RTNONE);
    acedCommandS(RTSTR, L"._TEXT", RTSTR, L"non", RT3DPOINT, origin, RTREAL, 10.0, RTREAL, 0.0, RTSTR, kBaseText,
                 RTNONE);
    lispkit::SetSysVarText(L"CECOLOR", color);
    if (acdbEntLast(text) != RTNORM) return 0;
    acedCommandS(RTSTR, L"._CHPROP", RTENAME, text, RTSTR, L"LA", RTSTR, kBaseLayer, RTSTR, L"", RTNONE);

    acdbRegApp(kBaseTextApp);
    resbuf* list = acdbEntGet(text);
    if (!list) return 0;
    const resbuf* handle = FindResbufByCode(list, 5);
    if (handle && handle->resval.rstring)
        AppendResbufs(list, acutBuildList(-3, 1001, kBaseTextApp, 1005, handle->resval.rstring, 0));
    acdbEntMod(list);
    acutRelRb(list);
    return 1;
}

resbuf* PickSnapPoints(const resbuf* promptItem) {
    if (!promptItem || promptItem->restype != RTSTR) return nullptr;
    std::optional<short> aperture = lispkit::SysVarShort(L"APERTURE");
    std::optional<short> osmode = lispkit::SysVarShort(L"OSMODE");
    auto restore = [&] {
        if (aperture) lispkit::SetSysVarShort(L"APERTURE", *aperture);
        if (osmode) lispkit::SetSysVarShort(L"OSMODE", *osmode);
    };
    if (!osmode) return nullptr;
    lispkit::SetSysVarShort(L"OSMODE", 512);
    acedInitGet(1, nullptr);
    ads_point picked;
    if (acedGetPoint(nullptr, promptItem->resval.rstring, picked) != RTNORM) {
        restore();
        return nullptr;
    }
    if (!aperture) {
        restore();
        return nullptr;
    }
    lispkit::SetSysVarShort(L"APERTURE", 1);
    ads_point nearest, end, middle, centre, far;
    bool hasNearest = Snap(picked, L"nea", nearest);
    if (hasNearest) ads_point_set(nearest, picked);
    bool hasEnd = Snap(picked, L"end", end);
    bool hasMiddle = Snap(picked, L"mid", middle);
    bool hasCentre = Snap(picked, L"cen", centre);
    bool hasFar = false;
    if (hasEnd && hasMiddle && hasCentre) {
        // An arc: the end mirrored across the arc's axis of symmetry.
        ads_point towards, foot, axisEnd;
        acutPolar(end, acutAngle(middle, centre) + 3.14159 / 2, 0.1, towards);
        ads_point_set(centre, axisEnd);
        if (acdbInters(middle, axisEnd, end, towards, 0, foot) == RTNORM) {
            acutPolar(foot, acutAngle(end, foot), acutDistance(end, foot), far);
            hasFar = true;
        }
    } else if (hasEnd && hasMiddle) {
        acutPolar(middle, acutAngle(end, middle), acutDistance(end, middle), far);
        hasFar = true;
    }
    restore();

    resbuf* list = acutNewRb(RTLB);
    auto add = [&](bool present, const ads_point p) {
        if (present)
            AppendResbufs(list, acutBuildList(RTPOINT, p, 0));
        else
            AppendResbufs(list, acutNewRb(RTNIL));
    };
    add(hasNearest, picked);
    add(hasEnd, end);
    add(hasMiddle, middle);
    add(hasFar, far);
    add(hasCentre, centre);
    AppendResbufs(list, acutNewRb(RTLE));
    acedRetList(list);
    return list;
}
