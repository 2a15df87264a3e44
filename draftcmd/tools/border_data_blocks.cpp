// Border data blocks: nested table inserts in the border's definition.
#include "draftcmd/tools/border_data_blocks.h"

#include <cstdlib>
#include <string>

#include "ads/conversions.h"
#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/entity_access.h"
#include "ge/matrix3d.h"
#include "lispkit/anonymous_block_kit.h"
#include "lispkit/xdata_kit.h"
#include "win/case_fold.h"

namespace {

// The result points into the list and dies with it; callers copy what they need before acutRelRb.
resbuf* Group(resbuf* list, int code) {
    for (; list; list = list->rbnext)
        if (list->restype == code) return list;
    return nullptr;
}

// The entity type: group 0 of an entity's list (RTDXF0 in a list built for entmake).
std::wstring TypeOf(resbuf* list) {
    const resbuf* type = Group(list, 0);
    if (!type) type = Group(list, RTDXF0);
    return type && type->resval.rstring ? type->resval.rstring : L"";
}

// The list without its items of the codes (released).
resbuf* WithoutCodes(resbuf* list, std::initializer_list<int> codes) {
    // The stack node in front lets the first item be removed like the others. For a list of -1, 0,
    // 5, 8 and the codes -1 and 5 the result is 0, 8.
    resbuf head{};
    head.rbnext = list;
    for (resbuf* previous = &head; previous->rbnext;) {
        resbuf* item = previous->rbnext;
        bool drop = false;
        for (int code : codes) drop = drop || item->restype == code;
        if (!drop) {
            previous = item;
            continue;
        }
        previous->rbnext = item->rbnext;
        // Cut off first, since acutRelRb releases the whole chain from the item on.
        item->rbnext = nullptr;
        acutRelRb(item);
    }
    return head.rbnext;
}

// The first entity of the insert's block definition.
bool FirstEntityOfDefinition(const ads_name insert, ads_name first) {
    resbuf* list = acdbEntGet(insert);
    const resbuf* name = list ? Group(list, 2) : nullptr;
    resbuf* block = name && name->resval.rstring ? acdbTblSearch(L"block", name->resval.rstring, 0) : nullptr;
    if (list) acutRelRb(list);
    const resbuf* entity = block ? Group(block, -2) : nullptr;
    // The name is copied out before its list is released; after that the pointer is merely
    // compared with null.
    if (entity) ads_name_set(entity->resval.rlname, first);
    if (block) acutRelRb(block);
    return entity != nullptr;
}

bool HasXDataOf(const ads_name entity, const wchar_t* app) {
    resbuf* apps = acutBuildList(RTSTR, app, 0);
    resbuf* list = acdbEntGetX(entity, apps);
    acutRelRb(apps);
    const bool has = list && Group(list, -3);
    if (list) acutRelRb(list);
    return has;
}

// Copies one definition entity into the pending definition; false after the message.
bool CopyIntoDefinition(resbuf* list, bool inPolyline) {
    const bool sequenceEnd = winEqualNoCase(TypeOf(list), L"SEQEND");
    // The copy must get its own name and handle, so groups -1 and 5 go; SEQEND also carries -2,
    // the name of its polyline's header. The result is assigned back because the first item may
    // have been released.
    list = sequenceEnd ? WithoutCodes(list, {-1, 5, -2}) : WithoutCodes(list, {-1, 5});
    const int status = MakeEntityAndRelease(list);
    if (status == RTNORM) return true;
    if (inPolyline)
        acutPrintf(L"\nCan not to start a anonymous block1.");
    else
        acutPrintf(L"\nCan not to start a anonymous block2. Error code:%d", status);
    return false;
}

// The data insert's insertion point taken into the border's definition frame.
void MoveIntoBorderFrame(const ads_name data, const AcGeMatrix3d& borderTransform) {
    resbuf* list = acdbEntGet(data);
    if (!list) return;
    if (resbuf* at = Group(list, 10)) {
        AcGePoint3d point(at->resval.rpoint[0], at->resval.rpoint[1], at->resval.rpoint[2]);
        // The matrix leads from the definition to the drawing, so its inverse is applied: for a
        // border at (100, 50) with scale 2, the point (300, 150) becomes (100, 50).
        point.transformBy(borderTransform.inverse());
        at->resval.rpoint[0] = point.x;
        at->resval.rpoint[1] = point.y;
        at->resval.rpoint[2] = point.z;
        acdbEntMod(list);
    }
    acutRelRb(list);
}

// The nested entity of the border's definition that carries the marker.
bool FindMarkedNested(const ads_name border, const wchar_t* app, ads_name nested) {
    ads_name current;
    if (!FirstEntityOfDefinition(border, current)) return false;
    for (;;) {
        if (HasXDataOf(current, app)) {
            ads_name_set(current, nested);
            return true;
        }
        ads_name next;
        if (acdbEntNext(current, next) != RTNORM) return false;
        ads_name_set(next, current);
    }
}

int AddDataToBorder(const wchar_t* app) {
    const resbuf* args = acedGetArgs();
    const resbuf* data = args ? args->rbnext : nullptr;
    // Anything but two entity names would be read as names: such a call changes nothing.
    if (data && args->restype == RTENAME && data->restype == RTENAME)
        AttachBorderDataBlock(args->resval.rlname, data->resval.rlname, app);
    acedRetNil();
    return RTNORM;
}

}  // namespace

// Swaps just group 2 of the target, so its place, scale and other data stay. The new string comes
// from acutNewString because the target's list owns it from then on and acutRelRb frees it with
// the list.
int CopyBlockName(const ads_name target, const ads_name source) {
    resbuf* from = acdbEntGet(source);
    resbuf* to = acdbEntGet(target);
    const resbuf* name = from ? Group(from, 2) : nullptr;
    resbuf* slot = to ? Group(to, 2) : nullptr;
    if (name && slot && name->resval.rstring) {
        const std::wstring copy = name->resval.rstring;
        std::free(slot->resval.rstring);
        slot->resval.rstring = acutNewString(copy.c_str());
        acdbEntMod(to);
    }
    if (from) acutRelRb(from);
    if (to) acutRelRb(to);
    return 1;
}

int CopyBlockWithEntity(const ads_name insert, const ads_name extra, int& copied) {
    copied = 0;
    const ads_point origin = {0, 0, 0};
    // From this call until ENDBLK, the entities made go into the pending anonymous definition
    // instead of the drawing.
    if (MakeEntityAndRelease(acutBuildList(RTDXF0, L"BLOCK", 2, L"*U", 70, 1, 10, origin, 0)) != RTNORM) {
        acutPrintf(L"\nCan not to start a anonymous block.");
        return 0;
    }
    ads_name current;
    bool more = FirstEntityOfDefinition(insert, current);
    bool inPolyline = false;
    while (more) {
        resbuf* list = ReadEntityWithAllXData(current);
        if (list) {
            const std::wstring type = TypeOf(list);
            // Covers POLYLINE through SEQEND, since it is cleared after the SEQEND copy; it only
            // picks which message a failure prints.
            inPolyline = inPolyline || winEqualNoCase(type, L"POLYLINE");
            const bool sequenceEnd = winEqualNoCase(type, L"SEQEND");
            if (!CopyIntoDefinition(list, inPolyline)) return 0;
            ++copied;
            if (sequenceEnd) inPolyline = false;
        }
        ads_name next;
        more = acdbEntNext(current, next) == RTNORM;
        ads_name_set(next, current);
    }
    if (resbuf* list = ReadEntityWithAllXData(extra); !list || !CopyIntoDefinition(list, false)) {
        if (!list) acutPrintf(L"\nCan not to start a anonymous block2. Error code:%d", RTERROR);
        return 0;
    }
    // For ENDBLK success is RTKWORD, not RTNORM: the system has given the *U block its real name,
    // which the acedGetInput below must fetch before another call replaces it.
    if (MakeEntityAndRelease(acutBuildList(RTDXF0, L"ENDBLK", 0)) != RTKWORD) {
        acutPrintf(L"\nCan not to CLOSE a anon blk.");
        return 0;
    }
    ACHAR name[256] = L"";
    if (acedGetInput(name, 256) != RTNORM) {
        acutPrintf(L"\nAnonymous block not created.");
        return 0;
    }
    // This insert is temporary for AttachBorderDataBlock, which finds it with acdbEntLast and
    // takes its block name.
    if (MakeEntityAndRelease(acutBuildList(RTDXF0, L"INSERT", 2, name, 10, origin, 0)) != RTNORM) {
        acutPrintf(L"\nCannot insert a anonymous block.");
        return 0;
    }
    return 1;
}

int AttachBorderDataBlock(const ads_name border, const ads_name data, const wchar_t* app) {
    AcGeMatrix3d transform;
    // Asked first, so a border that is no block reference is turned away before the data insert is
    // touched.
    if (!GetBlockTransformLib(border, transform)) return 0;
    MoveIntoBorderFrame(data, transform);
    ads_name nested;
    // A nested table of this kind takes just the new block's name and keeps its own insertion
    // point; the data insert isn't needed afterwards.
    if (FindMarkedNested(border, app, nested)) {
        CopyBlockName(nested, data);
        acdbEntDel(data);
        return RTNORM;
    }
    // The marker goes on before the copy, because the copy takes the extended data along. Without
    // it the next call wouldn't find this table and would add a second one.
    SetXDataKit(acutBuildList(1070, 1, 0), data, app);
    int copied = 0;
    if (!CopyBlockWithEntity(border, data, copied)) return 0;
    ads_name temporary;
    acdbEntLast(temporary);
    // The border keeps its entity name, place and scale and merely refers to the new definition,
    // so LISP variables holding it stay valid. The temporary insert can then go.
    CopyBlockName(border, temporary);
    acdbEntDel(temporary);
    acdbEntDel(data);
    return RTNORM;
}

// Separate markers keep the kinds apart: a new parameter column doesn't replace a title block.
int ZrvAddBtlDataToBorder() { return AddDataToBorder(kTitleBlockDataApp); }
int ZrvAddFjlDataToBorder() { return AddDataToBorder(kBorderLeftDataApp); }
int ZrvAddCslDataToBorder() { return AddDataToBorder(kBorderTopRightDataApp); }
int ZrvAddDhlDataToBorder() { return AddDataToBorder(kMarkColumnDataApp); }
