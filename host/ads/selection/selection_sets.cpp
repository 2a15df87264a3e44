// The registry of selection sets and the calls that read and change them. It also
// installs itself as the commands' selection-set reader, so that a set handed to a
// command, to acedDragGen or to acedRedraw is read from here.
#include "ads/selection/selection_sets.h"

#include <algorithm>
#include <map>
#include <unordered_set>

#include "ads/commands/selection_set_reader.h"
#include "db/db_entity.h"
#include "db/entlist/entity_lists.h"
#include "ge/matrix3d.h"

namespace {

// The second word of every set name; entity names carry 0 there.
constexpr int64_t kSetTag = 0x5353;

// A set's members in order, and the same members for membership tests.
struct Set {
    std::vector<AcDbObjectId> ids;
    std::unordered_set<AcDbObjectId> members;

    bool add(const AcDbObjectId& id) {
        if (id.isNull() || !members.insert(id).second) return false;
        ids.push_back(id);
        return true;
    }
};

struct Registry {
    int64_t nextSerial = 1;
    std::map<int64_t, Set> sets;
};

Registry& registry() {
    static Registry r;
    return r;
}

Set* findSet(const ads_name ss) {
    if (!ss || ss[1] != kSetTag) return nullptr;
    auto it = registry().sets.find(ss[0]);
    return it == registry().sets.end() ? nullptr : &it->second;
}

Set& newSet(ads_name out) {
    Registry& r = registry();
    const int64_t serial = r.nextSerial++;
    out[0] = serial;
    out[1] = kSetTag;
    return r.sets[serial];
}

// The id of an entity name that names a live (not erased) entity, else null.
AcDbObjectId liveEntity(const ads_name ename) {
    AcDbObjectId id;
    if (!ename || acdbGetObjectId(id, ename) != Acad::eOk || id.isErased()) return AcDbObjectId();
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return AcDbObjectId();
    entity->close();
    return id;
}

bool isNull(const ads_name n) { return !n || ads_name_nil(n); }

[[maybe_unused]] const bool kReaderInstalled = [] {
    hostSetSelectionSetReader([](const ads_name set, std::vector<AcDbObjectId>& members) {
        return hostSelectionSetMembers(set, members);
    });
    return true;
}();

}  // namespace

bool hostMakeSelectionSet(const std::vector<AcDbObjectId>& ids, ads_name out) {
    if (!out) return false;
    Set& set = newSet(out);
    set.members.reserve(ids.size());
    for (const AcDbObjectId& id : ids) set.add(id);
    return true;
}

bool hostSelectionSetMembers(const ads_name ss, std::vector<AcDbObjectId>& members) {
    const Set* set = findSet(ss);
    if (!set) return false;
    members = set->ids;
    return true;
}

int hostOpenSelectionSetCount() { return static_cast<int>(registry().sets.size()); }

int acedSSAdd(const ads_name ename, const ads_name ss, ads_name result) {
    if (!result) return RTERROR;
    AcDbObjectId id;
    if (!isNull(ename)) {
        id = liveEntity(ename);
        if (id.isNull()) return RTERROR;
    }
    if (isNull(ss)) {
        newSet(result).add(id);
        return RTNORM;
    }
    Set* set = findSet(ss);
    if (!set) return RTERROR;
    set->add(id);
    result[0] = ss[0];
    result[1] = ss[1];
    return RTNORM;
}

int acedSSDel(const ads_name ename, const ads_name ss) {
    Set* set = findSet(ss);
    AcDbObjectId id;
    if (!set || !ename || acdbGetObjectId(id, ename) != Acad::eOk || !set->members.erase(id)) return RTERROR;
    set->ids.erase(std::find(set->ids.begin(), set->ids.end(), id));
    return RTNORM;
}

int acedSSLength(const ads_name ss, int32_t* length) {
    const Set* set = findSet(ss);
    if (!set || !length) return RTERROR;
    *length = static_cast<int32_t>(set->ids.size());
    return RTNORM;
}

int acedSSLength(const ads_name ss, long* length) {
    int32_t n = 0;
    const int status = acedSSLength(ss, &n);
    if (status == RTNORM) *length = n;
    return status;
}

int acedSSName(const ads_name ss, int32_t index, ads_name entity) {
    const Set* set = findSet(ss);
    if (!set || !entity || index < 0 || index >= static_cast<int32_t>(set->ids.size())) return RTERROR;
    ads_name name;
    if (acdbGetAdsName(name, set->ids[index]) != Acad::eOk) return RTERROR;
    entity[0] = name[0];
    entity[1] = name[1];
    return RTNORM;
}

int acedSSFree(const ads_name ss) {
    if (!findSet(ss)) return RTERROR;
    registry().sets.erase(ss[0]);
    return RTNORM;
}

int acedSSMemb(const ads_name ename, const ads_name ss) {
    const Set* set = findSet(ss);
    AcDbObjectId id;
    if (!set || !ename || acdbGetObjectId(id, ename) != Acad::eOk) return RTERROR;
    return set->members.count(id) ? RTNORM : RTERROR;
}

int acedXformSS(const ads_name ss, ads_matrix matrix) {
    const Set* set = findSet(ss);
    if (!set || !matrix) return RTERROR;
    AcGeMatrix3d transform;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) transform.entry[r][c] = matrix[r][c];
    int status = RTNORM;
    for (const AcDbObjectId& id : std::vector<AcDbObjectId>(set->ids)) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) {
            status = RTERROR;
            continue;
        }
        if (entity->transformBy(transform) != Acad::eOk) status = RTERROR;
        entity->close();
    }
    return status;
}
