// c:ZKSXK. The attributes are read from the entities that follow the reference, the
// reference is exploded by the host command, and each attribute definition that came out
// at an attribute's insertion point is replaced by a TEXT written with the "TEXT" command
// and then given the definition's style, layer, size, angles, colour and justification.
#include "draftcmd/frame/attribute_explode.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "ads/commands/command_processor.h"
#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/selection/entity_picks.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "lispkit/command_environment_kit.h"
#include "lispkit/current_props_kit.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/resbuf_chain_kit.h"
#include "lispkit/selection_sets_kit.h"

namespace {

// Position and value are copied out of the entity because the attributes disappear with the
// reference when it is exploded.
struct KeptAttribute {
    ads_point position;
    std::wstring value;
};

std::wstring TypeOf(const resbuf* list) {
    // The const_cast only satisfies the search function's signature; the list is just read here. A
    // list without a type item gives an empty string, which matches no entity type.
    const resbuf* type = FindResbufByCode(const_cast<resbuf*>(list), 0);
    return type && type->resval.rstring ? type->resval.rstring : L"";
}

std::vector<KeptAttribute> ReadAttributes(const ads_name reference) {
    std::vector<KeptAttribute> attributes;
    ads_name entity;
    ads_name_set(reference, entity);
    // A reference's attributes follow it directly in the database, so the walk ends at the first
    // entity of another type. A reference without attributes gives an empty vector, and the
    // command then simply explodes it.
    while (acdbEntNext(entity, entity) == RTNORM) {
        resbuf* list = acdbEntGet(entity);
        if (TypeOf(list) != L"ATTRIB") {
            acutRelRb(list);
            break;
        }
        KeptAttribute kept{};
        if (resbuf* point = FindResbufByCode(list, 10)) ads_point_set(point->resval.rpoint, kept.position);
        if (resbuf* value = FindResbufByCode(list, 1)) kept.value = value->resval.rstring ? value->resval.rstring : L"";
        attributes.push_back(kept);
        acutRelRb(list);
    }
    return attributes;
}

// Gives the text's list the definition's item of the code (when the definition has one).
void CopyGroup(resbuf*& text, const resbuf* definition, int code) {
    const resbuf* from = FindResbufByCode(const_cast<resbuf*>(definition), code);
    if (!from) return;
    // The old item is taken out and released before the new one is added, so the list never holds
    // the code twice. The list's head is passed by address because the detached item may be the
    // first.
    acutRelRb(DetachResbufByCode(&text, code));
    // A copy is appended because the definition's list and the text's list are released
    // separately.
    AppendResbufs(text, acutCopyRb(from));
}

void WriteTextInPlaceOf(const resbuf* definition, const KeptAttribute& attribute) {
    const resbuf* colour = FindResbufByCode(const_cast<resbuf*>(definition), 62);
    // An entity without a colour item is BYLAYER, which is 256. CopyGroup cannot carry over an
    // absent item, so the current colour is set before the text is made and the new text takes it.
    SetCurrentColor(colour ? colour->resval.rint : 256);
    const resbuf* position = FindResbufByCode(const_cast<resbuf*>(definition), 10);
    // Height 10 and angle 0 just answer the command's prompts; the definition's groups 40 and 50
    // replace them below where it has them.
    acedCommandS(RTSTR, L"TEXT", RT3DPOINT, position->resval.rpoint, RTREAL, 10.0, RTREAL, 0.0, RTSTR,
                 attribute.value.c_str(), RTNONE);
    ads_name text;
    acdbEntLast(text);
    resbuf* list = acdbEntGet(text);
    for (int code : {7, 8, 40, 41, 50, 51, 62, 71, 72, 73}) CopyGroup(list, definition, code);
    acdbEntMod(list);
    acutRelRb(list);
    // The list is fetched again because the first change can make the host recompute the text's
    // points, and the old list would write outdated ones back.
    list = acdbEntGet(text);
    const resbuf* horizontal = FindResbufByCode(const_cast<resbuf*>(definition), 72);
    const resbuf* vertical = FindResbufByCode(const_cast<resbuf*>(definition), 73);
    const bool aligned = (horizontal && horizontal->resval.rint != 0) || (vertical && vertical->resval.rint != 0);
    resbuf* target = FindResbufByCode(list, aligned ? 11 : 10);
    if (target) ads_point_set(position->resval.rpoint, target->resval.rpoint);
    else AppendResbufs(list, acutBuildList(11, position->resval.rpoint, 0));
    acdbEntMod(list);
    acutRelRb(list);
}

}  // namespace

int ZKSXK() {
    ads_name reference;
    ads_point picked;
    // A cancelled or empty pick returns before BeginLispCommand, so there is no command
    // environment to restore.
    if (acedEntSel(L"\n选择需炸开的属性块:", reference, picked) != RTNORM) {
        acedRetVoid();
        return RTNORM;
    }
    resbuf* referenceList = acdbEntGet(reference);
    const bool isInsert = TypeOf(referenceList) == L"INSERT";
    acutRelRb(referenceList);
    if (!isInsert) {
        acedAlert(L"选择的对象不是块！");
        return RTNORM;
    }
    BeginLispCommand();
    // The values must be read before the explode: afterwards only the definitions remain, and they
    // do not hold this reference's values.
    const std::vector<KeptAttribute> attributes = ReadAttributes(reference);
    ads_name mark;
    // The last entity is marked before the explode so that the pieces it adds can be collected as
    // those that come after the mark.
    MarkLastEntity(mark);
    acedCommandS(RTSTR, L"explode", RTENAME, reference, RTSTR, L"", RTNONE);
    ads_name exploded;
    SelectEntitiesAfter(mark, exploded);
    ads_name replaced;
    // Two null arguments create an empty set, which gathers the definitions that were replaced.
    acedSSAdd(nullptr, nullptr, replaced);
    for (const KeptAttribute& attribute : attributes) {
        int32_t count = 0;
        // The length is read again for each attribute because every match takes one definition out
        // of the set.
        acedSSLength(exploded, &count);
        for (int32_t k = 0; k < count; ++k) {
            ads_name entity;
            acedSSName(exploded, k, entity);
            resbuf* list = acdbEntGet(entity);
            const resbuf* position = FindResbufByCode(list, 10);
            // Only X and Y are compared, with a tolerance of 1e-4: a difference of 0.00005 matches
            // and 0.0002 does not. Z is ignored.
            const bool match = TypeOf(list) == L"ATTDEF" && position &&
                               std::fabs(position->resval.rpoint[X] - attribute.position[X]) < 1e-4 &&
                               std::fabs(position->resval.rpoint[Y] - attribute.position[Y]) < 1e-4;
            if (match) {
                // A used definition leaves the set, so two attributes at the same point each take
                // their own. Removal shifts the indexes, which does no harm because the inner loop
                // ends after a match.
                acedSSDel(entity, exploded);
                acedSSAdd(entity, replaced, replaced);
                WriteTextInPlaceOf(list, attribute);
            }
            acutRelRb(list);
            if (match) break;
        }
    }
    // Only matched definitions are erased; the block's other pieces stay in the drawing, as does a
    // definition that no attribute matched.
    EraseSelSet(replaced);
    acedSSFree(exploded);
    EndLispCommand();
    return RTNORM;
}
