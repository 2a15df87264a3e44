// Inserting block references, drawing files as blocks, and blocks made from entities.
#include "annocore/frame/block_insertions.h"

#include <memory>

#include "ads/find_file.h"
#include "ads/print.h"
#include "annocore/frame/block_colours.h"
#include "annocore/frame/entity_state.h"
#include "annocore/frame/number_texts.h"
#include "annocore/frame/space_append.h"
#include "db/db.h"
#include "db/entities/block_reference.h"
#include "ge/scale3d.h"

namespace {

// Three ways to get a block definition lead to one shared step that places and colours a
// reference: by name from the working drawing, from a drawing file, or from existing entities
// written out to a temporary database. The null id is the failure result of all three, and
// originals are erased only once the new reference exists.
constexpr size_t kPathChars = 1024;

AcDbDatabase* workingDatabase() { return acdbHostApplicationServices()->workingDatabase(); }

// A reference to the definition added to the current space and coloured; the null id
// (and the reference discarded) when it cannot be added.
AcDbObjectId placeReference(AcDbObjectId blockId, const AcGePoint3d& point, double scale, int colour,
                            double rotation) {
    auto* reference = new AcDbBlockReference(point, blockId);
    reference->setScaleFactors(AcGeScale3d(scale, scale, scale));
    reference->setRotation(rotation);
    AcDbObjectId id = AddToCurrentSpace(reference);
    if (id.isNull()) {
        // No database has taken the reference, so it is still owned here and would leak without
        // the delete.
        delete reference;
        return id;
    }
    // Must come before the colouring, which opens the same reference again for write.
    reference->close();
    // Colour 0 changes nothing here, so the block keeps the colours it came with.
    SetBlockColorDeep(id, colour);
    return id;
}

}  // namespace

// Gives 0 both when the name is missing and when there is no working database or its table does
// not open.
int HasBlockDefinition(CString blockName) {
    AcDbDatabase* database = workingDatabase();
    AcDbBlockTable* table = nullptr;
    if (!database || database->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return 0;
    const bool has = table->has(blockName.GetString());
    table->close();
    return has ? 1 : 0;
}

AcDbObjectId InsertBlockReference(CString blockName, const AcGePoint3d& point, double scale, int colour,
                                  double rotation) {
    // Also covers a missing working database, which is why the next statement can use the pointer
    // unchecked.
    if (!HasBlockDefinition(blockName)) return AcDbObjectId();
    AcDbBlockTable* table = nullptr;
    if (workingDatabase()->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return AcDbObjectId();
    AcDbObjectId blockId;
    table->getAt(blockName.GetString(), blockId);
    table->close();
    return placeReference(blockId, point, scale, colour, rotation);
}

AcDbObjectId InsertDwgAsBlock(CString fileName, CString blockName, const AcGePoint3d& point, double scale,
                              int colour, double rotation) {
    CString message;
    // The name and the file search are checked first, each with a message to the user; the later
    // failures to read or insert just return the null id.
    if (!HasExtension(fileName, L".dwg")) {
        message.Format(L"非法的文件名(%s)", fileName.GetString());
        acedAlert(message.GetString());
        return AcDbObjectId();
    }
    ACHAR found[kPathChars] = {};
    if (acedFindFile(fileName.GetString(), found, kPathChars) != RTNORM) {
        message.Format(L"找不到文件(%s)", fileName.GetString());
        acedAlert(message.GetString());
        return AcDbObjectId();
    }
    // The false leaves out the default drawing contents, as readDwgFile needs an empty database to
    // read into.
    std::unique_ptr<AcDbDatabase> source(new AcDbDatabase(false, true));
    if (source->readDwgFile(found, _SH_DENYWR, false, nullptr) != Acad::eOk) return AcDbObjectId();
    AcDbObjectId blockId;
    // The last argument keeps the source database intact during the insert; the block made from
    // entities passes false, since its temporary database is not needed afterwards.
    if (workingDatabase()->insert(blockId, blockName.GetString(), source.get(), true) != Acad::eOk)
        return AcDbObjectId();
    return placeReference(blockId, point, scale, colour, rotation);
}

AcDbObjectId BlockFromEntities(CString blockName, AcDbObjectIdArray ids, const AcGePoint3d& basePoint, int colour,
                               int eraseEntities) {
    if (ids.isEmpty()) return AcDbObjectId();
    AcDbDatabase* written = nullptr;
    if (workingDatabase()->wblock(written, ids, basePoint) != Acad::eOk || !written) return AcDbObjectId();
    // wblock hands over a new database, and the owner set here deletes it on every return below.
    std::unique_ptr<AcDbDatabase> temporary(written);
    AcDbObjectId blockId;
    if (workingDatabase()->insert(blockId, blockName.GetString(), temporary.get(), false) != Acad::eOk)
        return AcDbObjectId();
    // Placed at the base point with scale 1 and no rotation, so the contents appear where the
    // originals stood.
    AcDbObjectId id = placeReference(blockId, basePoint, 1.0, colour, 0.0);
    // If placing failed, the originals stay, so the drawing does not lose them.
    if (!id.isNull() && eraseEntities) EraseEntities(ids);
    return id;
}
