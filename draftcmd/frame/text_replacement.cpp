// ChangeText, ChangeDim and c:Publish.
#include "draftcmd/frame/text_replacement.h"

#include <cstdlib>

#include "ads/find_file.h"
#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "lispkit/command_environment_kit.h"
#include "lispkit/install_folder_kit.h"
#include "lispkit/line_files_kit.h"
#include "lispkit/resbuf_chain_kit.h"
#include "win/case_fold.h"

namespace {

// Replaces group 1 of every entity of the type whose value has a replacement.
int ReplaceInEntities(const wchar_t* type) {
    const resbuf* args = acedGetArgs();
    // A missing argument, another type or a null string ends the call with RTERROR before the list
    // file is looked for.
    if (!args || args->restype != RTSTR || !args->resval.rstring) {
        acutPrintf(L"\n 1st argment must be a string.");
        acedRetVoid();
        return RTERROR;
    }
    // A null list, as from a file that is not found, is not an error here: FindReplacement then
    // finds nothing and the entities keep their values.
    resbuf* lines = ReadReplacementList(args->resval.rstring);
    resbuf* filter = acutBuildList(RTDXF0, type, 0);
    ads_name entities;
    const int found = acedSSGet(L"X", nullptr, nullptr, filter, entities);
    acutRelRb(filter);
    int32_t count = 0;
    // The count stays 0 unless the search succeeded, so the single test below covers both a failed
    // search and an empty set. Only a set that was made is freed.
    if (found == RTNORM) acedSSLength(entities, &count);
    if (count == 0) {
        if (found == RTNORM) acedSSFree(entities);
        FreeResbufs(lines);
        acedRetVoid();
        return RTNORM;
    }
    BeginLispCommand();
    for (int32_t k = 0; k < count; ++k) {
        ads_name entity;
        acedSSName(entities, k, entity);
        resbuf* list = acdbEntGet(entity);
        resbuf* value = FindResbufByCode(list, 1);
        // An entity without group 1 is treated as having an empty value, so an empty line in the
        // list can give it a text.
        const wchar_t* current = value && value->resval.rstring ? value->resval.rstring : L"";
        // The replacement points into the list of lines, which therefore has to live until the
        // loop is done.
        if (const ACHAR* replacement = FindReplacement(lines, current)) {
            if (value) {
                // The old string is released before its slot takes a fresh copy, so the entity
                // list and the list of lines each own their own string.
                std::free(value->resval.rstring);
                value->resval.rstring = acutNewString(replacement);
            } else {
                AppendResbufs(list, acutBuildList(1, replacement, 0));
            }
            acdbEntMod(list);
        }
        acutRelRb(list);
    }
    acedSSFree(entities);
    FreeResbufs(lines);
    EndLispCommand();
    return RTNORM;
}

}  // namespace

resbuf* ReadReplacementList(const ACHAR* fileName) {
    ACHAR found[kKitPathSize];
    if (!fileName || acedFindFile(fileName, found, kKitPathSize) != RTNORM) return nullptr;
    return ReadLinesSupport(found);
}

const ACHAR* FindReplacement(const resbuf* lines, const ACHAR* value) {
    for (const resbuf* line = lines; line; line = line->rbnext) {
        // Whole lines are compared, and replacement lines count as keys too: with A, B, C, D the
        // value A gives B, and B gives C.
        if (line->restype != RTSTR || !winEqualNoCase(line->resval.rstring, value)) continue;
        const resbuf* next = line->rbnext;
        // The search ends at the first match even when no line follows it.
        return next && next->restype == RTSTR ? next->resval.rstring : nullptr;
    }
    return nullptr;
}

bool HasGroup(const resbuf* entityList, int code) {
    for (const resbuf* item = entityList; item; item = item->rbnext)
        if (item->restype == code) return true;
    return false;
}

int ChangeText() { return ReplaceInEntities(L"Text"); }

int ChangeDim() { return ReplaceInEntities(L"Dimension"); }

int Publish() {
    acutPrintf(L"\n该命令不可用。");
    return RTNORM;
}
