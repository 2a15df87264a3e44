// Members of a selection set.
#include "draftcmd/tools/selection_members.h"

#include "ads/selection/selection_sets.h"

void ForEachMember(const ads_name selectionSet, const std::function<void(const ads_name)>& visit) {
    int32_t length = 0;
    acedSSLength(selectionSet, &length);
    for (int32_t i = 0; i < length; ++i) {
        ads_name member;
        if (acedSSName(selectionSet, i, member) == RTNORM) visit(member);
    }
}
