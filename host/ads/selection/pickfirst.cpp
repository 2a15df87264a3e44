// The pick-first selection of each document (see pickfirst.h).
#include "ads/selection/pickfirst.h"

#include "ads/selection/selection_sets.h"
#include "ed/document.h"

namespace {

// Each document holds its own instance, reached through part<Pickfirst>().
struct Pickfirst {
    std::vector<AcDbObjectId> ids;
};

// Members that are gone (erased, or of a database that was closed) drop out.
std::vector<AcDbObjectId> liveMembers(const std::vector<AcDbObjectId>& ids) {
    // Builds a new list in the stored order and leaves the stored one as it is, so membership is
    // judged afresh at every read.
    std::vector<AcDbObjectId> live;
    for (const AcDbObjectId& id : ids)
        if (id.isValid() && !id.isErased()) live.push_back(id);
    return live;
}

// Each call makes a separate selection set, so every returned item has a set of its own to free.
resbuf* setItem(const std::vector<AcDbObjectId>& ids) {
    if (ids.empty()) return nullptr;
    resbuf* item = acutNewRb(RTPICKS);
    hostMakeSelectionSet(ids, item->resval.rlname);
    return item;
}

}  // namespace

// Without a current document the ids are dropped silently.
void hostSetPickfirstSelection(const std::vector<AcDbObjectId>& ids) {
    if (AcApDocument* doc = curDoc()) doc->part<Pickfirst>().ids = ids;
}

std::vector<AcDbObjectId> hostPickfirstSelection() {
    AcApDocument* doc = curDoc();
    return doc ? liveMembers(doc->part<Pickfirst>().ids) : std::vector<AcDbObjectId>{};
}

int acedSSSetFirst(const ads_name pset, const ads_name) {
    if (!pset || ads_name_nil(pset)) {
        hostSetPickfirstSelection({});
        return RTNORM;
    }
    std::vector<AcDbObjectId> members;
    // The members are read before anything is stored, so a bad name leaves the previous selection
    // in place.
    if (!hostSelectionSetMembers(pset, members)) return RTERROR;
    hostSetPickfirstSelection(members);
    return RTNORM;
}

int acedSSGetFirst(resbuf** gset, resbuf** pset) {
    // Read once, so both results hold the same entities.
    const std::vector<AcDbObjectId> ids = hostPickfirstSelection();
    if (gset) *gset = setItem(ids);
    if (pset) *pset = setItem(ids);
    return RTNORM;
}

Acad::ErrorStatus acedGetCurrentSelectionSet(AcDbObjectIdArray& sset) {
    // Ids the caller left in the array must not mix with the selection. An empty selection still
    // returns eOk.
    sset.setLogicalLength(0);
    for (const AcDbObjectId& id : hostPickfirstSelection()) sset.append(id);
    return Acad::eOk;
}
