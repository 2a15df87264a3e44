/*
 * Finds the text entity behind a dimension by looking up the block named in its group 2 and
 * walking that block's entities until the first MTEXT. FindDimensionMText reads the list from the
 * entity and passes it to LookUpDimensionMText, which keeps a missing block apart from a block
 * without MTEXT. The caller's mtext is written only when one is found.
 */
#include "draftcmd/frame/dimtools/dimension_mtext.h"

#include "ads/print.h"
#include "db/entlist/entity_lists.h"
#include "lispkit/resbuf_chain_kit.h"
#include "win/case_fold.h"

DimensionMTextLookup LookUpDimensionMText(const resbuf* dimension, ads_name mtext) {
    const resbuf* name = FindResbufByCode(const_cast<resbuf*>(dimension), 2);
    resbuf* block = name && name->resval.rstring ? acdbTblSearch(L"BLOCK", name->resval.rstring, 0) : nullptr;
    if (!block) return DimensionMTextLookup::NoBlock;
    const resbuf* first = FindResbufByCode(block, -2);
    ads_name entity = {0, 0};
    if (first) ads_name_set(first->resval.rlname, entity);
    // The first entity's name is copied out before this, as the walk goes on after the table
    // record is released.
    acutRelRb(block);
    for (bool more = first != nullptr; more; more = acdbEntNext(entity, entity) == RTNORM) {
        resbuf* list = acdbEntGet(entity);
        const resbuf* type = FindResbufByCode(list, 0);
        const bool found = type && type->resval.rstring && winEqualNoCase(type->resval.rstring, L"MTEXT");
        acutRelRb(list);
        if (found) {
            ads_name_set(entity, mtext);
            return DimensionMTextLookup::Found;
        }
    }
    return DimensionMTextLookup::NoMText;
}

bool FindDimensionMText(const ads_name dimension, ads_name mtext) {
    resbuf* list = acdbEntGet(dimension);
    const DimensionMTextLookup found = LookUpDimensionMText(list, mtext);
    acutRelRb(list);
    if (found == DimensionMTextLookup::NoBlock) acutPrintf(L"\nBlock data error.");
    return found == DimensionMTextLookup::Found;
}
