// Hiding, block making, copying and redrawing of selection sets.
#include "draftlib/selection_blocks.h"

#include "ads/commands/command_processor.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/entity_queries.h"
#include "ed/temp_graphics.h"
#include "ge/ads_conversions.h"

namespace {

// A set whose length cannot be read counts as empty, so loops over it simply do not run.
int32_t lengthOf(const ads_name selection) {
    int32_t length = 0;
    if (acedSSLength(selection, &length) != RTNORM) return 0;
    return length;
}

bool blockExists(const CString& name) {
    resbuf* record = acdbTblSearch(L"BLOCK", name, 0);
    acutRelRb(record);
    return record != nullptr;
}

}  // namespace

void SetSelectionHidden(const ads_name selection, int hidden) {
    for (int32_t i = 0, n = lengthOf(selection); i < n; ++i) {
        ads_name member;
        if (acedSSName(selection, i, member) == RTNORM) SetEntityHidden(member, hidden);
    }
}

// An ordinary name goes through the BLOCK command. A name that starts with an asterisk builds an
// anonymous block entity by entity, and the name then receives the one that was generated.
int MakeBlockFromSelection(const ads_name selection, const AcGePoint3d& base, CString& name) {
    // An empty name asks for an anonymous block; setting it first also makes sure there is a first
    // character to test.
    if (name.IsEmpty()) name = L"*U";
    if (name.GetAt(0) != L'*') {
        // The command asks before it redefines an existing block, so this case needs the extra Y
        // in the sequence.
        if (blockExists(name))
            return acedCommandS(RTSTR, L"BLOCK", RTSTR, name.GetString(), RTSTR, L"Y", RT3DPOINT, asDblArray(base),
                                RTPICKS, selection, RTSTR, L"", RTNONE);
        return acedCommandS(RTSTR, L"BLOCK", RTSTR, name.GetString(), RT3DPOINT, asDblArray(base), RTPICKS,
                            selection, RTSTR, L"", RTNONE);
    }
    // The header opens the definition, the members follow and ENDBLK closes it. Group 70 with 1
    // marks the block as anonymous.
    resbuf* header = acutBuildList(RTDXF0, L"BLOCK", 2, name.GetString(), 10, asDblArray(base), 70, 1, 0);
    int status = acdbEntMake(header);
    acutRelRb(header);
    if (status != RTNORM) {
        acutPrintf(L"\n创建块定义错误!");
        return status;
    }
    for (int32_t i = 0, n = lengthOf(selection); i < n; ++i) {
        ads_name member;
        if (acedSSName(selection, i, member) != RTNORM) continue;
        // Making an entity from a member's data adds a copy to the open definition; the member
        // itself stays in the drawing.
        resbuf* data = acdbEntGet(member);
        acdbEntMake(data);
        acutRelRb(data);
    }
    resbuf* end = acutBuildList(RTDXF0, L"ENDBLK", 0);
    status = acdbEntMake(end);
    acutRelRb(end);
    // Closing a block definition reports success as RTKWORD, not RTNORM, and leaves the block's
    // name to be fetched with acedGetInput.
    if (status != RTKWORD) return status;
    ACHAR generated[256] = L"";
    acedGetInput(generated, 256);
    name = generated;
    return RTNORM;
}

void CopySelectionSet(const ads_name source, ads_name target, int eraseTarget) {
    int32_t targetLength = 0;
    bool targetExists = acedSSLength(target, &targetLength) == RTNORM;
    if (eraseTarget == 1 && targetExists && targetLength > 0) {
        // Runs backwards because each removal shifts the later members down; counting up would
        // skip every second one.
        for (int32_t i = targetLength - 1; i >= 0; --i) {
            ads_name member;
            if (acedSSName(target, i, member) != RTNORM) continue;
            acedSSDel(member, target);
            // Erases the entity from the drawing too, not just from the set.
            acdbEntDel(member);
        }
    } else if (!targetExists) {
        acedSSAdd(nullptr, nullptr, target);
    }
    for (int32_t i = 0, n = lengthOf(source); i < n; ++i) {
        ads_name member, result;
        // Adding to an existing set extends it in place, and a member that it already holds is not
        // added twice.
        if (acedSSName(source, i, member) == RTNORM) acedSSAdd(member, target, result);
    }
}

void SetSelectionVisibleByRedraw(const ads_name selection, int show) {
    int32_t n = lengthOf(selection);
    if (n == 0) return;
    ads_name first;
    if (acedSSName(selection, 0, first) == RTNORM) {
        // The call toggles between erased and restored, so the second one brings the entity back.
        acdbEntDel(first);
        acdbEntDel(first);
    }
    for (int32_t i = 0; i < n; ++i) {
        ads_name member;
        // Mode 1 draws the entity and 2 blanks it on the screen; the drawing's data stays the
        // same.
        if (acedSSName(selection, i, member) == RTNORM) acedRedraw(member, show ? 1 : 2);
    }
}

void UndrawSelection(const ads_name selection) { SetSelectionVisibleByRedraw(selection, 0); }
