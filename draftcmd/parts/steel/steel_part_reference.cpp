/*
 * Gathers the entities drawn after a mark, widens their thin lines, turns them into an anonymous
 * block reference, labels that reference with extended data and erases the loose originals.
 */
#include "draftcmd/parts/steel/steel_part_reference.h"

#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/parts/part_line_widths.h"
#include "draftcmd/parts/steel/steel_part_record.h"
#include "lispkit/anonymous_block_kit.h"
#include "lispkit/selection_sets_kit.h"

bool MakeSteelPart(const ads_name mark, const ads_point at, const ads_point second, const wchar_t* typeCode,
                   const wchar_t* partKind, ads_name reference) {
    ads_name drawn;
    SelectEntitiesAfter(mark, drawn);
    int32_t count = 0;
    acedSSLength(drawn, &count);
    if (count > 0) GiveThinLinesTheirWidth(drawn);
    // An empty selection is not handed to the block maker. When no block results, the loose
    // entities stay and the caller's reference is not written, so it may be used only after true.
    const bool made = count > 0 && MakeAnonymousBlock(drawn) == 1;
    if (made) {
        // The reference is picked up as the last entity, so it must be read before anything else
        // is drawn.
        acdbEntLast(reference);
        WriteXDataPoint(at, reference, kSteelPosition1App);
        WriteXDataPoint(second, reference, kSteelPosition2App);
        WriteXDataText(partKind, reference, kSteelPartIdApp);
        WriteXDataText(typeCode, reference, kSteelPartTypeApp);
        for (int32_t i = 0; i < count; ++i) {
            ads_name entity;
            if (acedSSName(drawn, i, entity) == RTNORM) acdbEntDel(entity);
        }
    }
    acedSSFree(drawn);
    return made;
}
