// Named groups put into the group dictionary.
#include "annocore/frame/named_groups.h"

#include "db/db.h"

// Adds a new group to the working drawing's dictionary and fills it only once setAt has accepted
// it, closing both objects before the id is returned.
AcDbObjectId CreateNamedGroup(AcDbObjectIdArray ids, const wchar_t* name) {
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    AcDbDictionary* groups = nullptr;
    if (!name || !database || database->getGroupDictionary(groups, AcDb::kForWrite) != Acad::eOk)
        return AcDbObjectId();
    auto* group = new AcDbGroup(name, true);
    AcDbObjectId id;
    if (groups->setAt(name, group, id) != Acad::eOk) {
        groups->close();
        // A group that setAt refused still belongs to this function.
        delete group;
        return AcDbObjectId();
    }
    groups->close();
    group->append(ids);
    group->close();
    return id;
}
