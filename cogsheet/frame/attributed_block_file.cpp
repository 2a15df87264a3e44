// An attributed block from a drawing file with its values from a settings section.
#include "cogsheet/frame/attributed_block_file.h"

#include <functional>
#include <memory>

#include "ads/print.h"
#include "cogsheet/frame/attribute_cell_fit.h"
#include "db/db.h"
#include "db/entities/attribute.h"
#include "db/entities/attribute_definition.h"
#include "db/entities/block_reference.h"
#include "draftlib/profile_settings.h"
#include "draftlib/sysvar_access.h"
#include "win/file_api.h"
#include "win/message_box.h"

namespace {

// Brings a drawing file into the working drawing as a block and places one reference to it, filled
// with attribute values. The two public functions differ only in the lookup from tag to text that
// they pass on; the rest is one shared path. That path reads the file into a side database,
// defines the block, appends the reference to the current space and then builds the attributes
// from the block's definitions. The reference needs its position and scale before the attributes
// are made, because they are placed by its transform.
CString FileTitle(const CString& path) {
    // Without a backslash ReverseFind gives -1, so Mid starts at 0 and keeps the whole path.
    CString name = path.Mid(path.ReverseFind(L'\\') + 1);
    const int dot = name.ReverseFind(L'.');
    // Only the last extension goes: "table.v2.dwg" gives "table.v2".
    return dot < 0 ? name : name.Left(dot);
}

using ValueOfTag = std::function<CString(const CString& tag)>;

// Makes the attribute of a definition, its text the value of its tag.
AcDbAttribute* AttributeFor(const AcDbAttributeDefinition* definition, const ValueOfTag& valueOf) {
    auto* attribute = new AcDbAttribute();
    attribute->setPropertiesFrom(definition);
    ACHAR* tag = definition->tag();
    attribute->setTag(tag);
    const CString value = valueOf(tag);
    // tag() hands out an allocated copy, released once both the attribute and the lookup have used
    // it.
    acutDelString(tag);
    attribute->setTextString(value);
    attribute->setHorizontalMode(definition->horizontalMode());
    attribute->setVerticalMode(definition->verticalMode());
    // Left-aligned baseline text is placed by its position; any other justification is placed by
    // its alignment point, which takes effect only once the modes above are set.
    if (definition->horizontalMode() != AcDb::kTextLeft || definition->verticalMode() != AcDb::kTextBase)
        attribute->setAlignmentPoint(definition->alignmentPoint());
    else
        attribute->setPosition(definition->position());
    attribute->setInvisible(definition->isInvisible());
    attribute->setFieldLength(definition->fieldLength());
    attribute->setThickness(definition->thickness());
    attribute->setOblique(definition->oblique());
    attribute->setRotation(definition->rotation());
    attribute->setHeight(definition->height());
    attribute->setTextStyle(definition->textStyle());
    attribute->setColorIndex(definition->colorIndex());
    attribute->setWidthFactor(definition->widthFactor());
    return attribute;
}

// Expects the reference open for write and already in the database. If the block cannot be opened,
// the reference simply stays without attributes.
void AppendAttributes(AcDbBlockReference* reference, const ValueOfTag& valueOf) {
    const AcGeMatrix3d transform = reference->blockTransform();
    AcDbBlockTableRecord* block = nullptr;
    if (acdbOpenObject(block, reference->blockTableRecord(), AcDb::kForRead) != Acad::eOk) return;
    // The walls are gathered once from the block definition, so they are in block coordinates; the
    // fit gets the transform along with them.
    const std::vector<CellWall> walls = CellWallsOf(block);
    AcDbBlockTableRecordIterator* it = nullptr;
    block->newIterator(it);
    for (; it && !it->done(); it->step(true, true)) {
        AcDbEntity* entity = nullptr;
        if (it->getEntity(entity, AcDb::kForRead) != Acad::eOk) continue;
        const auto* definition = AcDbAttributeDefinition::cast(entity);
        // Constant definitions are drawn as part of the block itself and need no attribute on the
        // reference.
        if (definition && !definition->isConstant()) {
            AcDbAttribute* attribute = AttributeFor(definition, valueOf);
            AcDbObjectId id;
            if (reference->appendAttribute(id, attribute) == Acad::eOk) {
                // The attribute was built in block coordinates. With insertion point (10, 20) and
                // scale 2, a definition at (1, 6) lands at (12, 32).
                attribute->transformBy(transform);
                // Set again after the transform, so that the fit starts from the definition's own
                // width factor.
                attribute->setWidthFactor(definition->widthFactor());
                FitAttributeIntoCell(attribute, walls, transform);
                attribute->close();
            } else {
                // An attribute that was not appended has no owner, so it is deleted rather than
                // closed.
                delete attribute;
            }
        }
        entity->close();
    }
    delete it;
    block->close();
}

// The drawing file read into a side database and inserted into the drawing as the block
// definition of the name (the side database kept as it was, then deleted).
Acad::ErrorStatus InsertDwgAsBlockCog(AcDbDatabase* db, const CString& drawingFile, const CString& blockName,
                                      AcDbObjectId& blockId) {
    auto side = std::make_unique<AcDbDatabase>(false, true);
    const Acad::ErrorStatus read = side->readDwgFile(drawingFile);
    if (read != Acad::eOk) return read;
    return db->insert(blockId, blockName, side.get(), true);
}

// Appends the reference to model space, or to paper space when TILEMODE is 0 and CVPORT 1.
AcDbObjectId AppendToCurrentSpaceCog(AcDbDatabase* db, AcDbBlockReference* reference) {
    // These start values select model space.
    int tileMode = 1, viewport = 2;
    GetSysVarInt(L"TILEMODE", tileMode);
    GetSysVarInt(L"CVPORT", viewport);
    const wchar_t* spaceName = tileMode == 0 && viewport == 1 ? L"*Paper_Space" : L"*Model_Space";
    AcDbBlockTable* table = nullptr;
    if (db->getBlockTable(table, AcDb::kForRead) != Acad::eOk) {
        acedAlert(L"Failed to get block table!");
        // This function takes over the reference: each failure path deletes it, so the caller must
        // not touch it after a null id. On success it is still open and the caller closes it.
        delete reference;
        return AcDbObjectId();
    }
    AcDbBlockTableRecord* space = nullptr;
    table->getAt(spaceName, space, AcDb::kForWrite);
    table->close();
    if (!space) {
        acedAlert(L"Failed to get block table record!");
        delete reference;
        return AcDbObjectId();
    }
    AcDbObjectId id;
    if (space->appendAcDbEntity(id, reference) != Acad::eOk) {
        space->close();
        acedAlert(L"Failed to append entity!");
        delete reference;
        return AcDbObjectId();
    }
    space->close();
    return id;
}

// The drawing file as a block reference at the point, its attributes from the values.
AcDbObjectId InsertBlockWithAttributeValues(const CString& drawingFile, const AcGePoint3d& at, double scale,
                                            const ValueOfTag& valueOf) {
    if (GetFileAttributesW(drawingFile) == INVALID_FILE_ATTRIBUTES) {
        acutPrintf(L"\n无法找到文件...\n%s", drawingFile.GetString());
        return AcDbObjectId();
    }
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (!db) return AcDbObjectId();
    AcDbObjectId blockId;
    if (InsertDwgAsBlockCog(db, drawingFile, FileTitle(drawingFile), blockId) != Acad::eOk) return AcDbObjectId();

    auto* reference = new AcDbBlockReference();
    reference->setBlockTableRecord(blockId);
    reference->setPosition(at);
    reference->setScaleFactors(AcGeScale3d(scale, scale, scale));
    // Appended before the attributes are added, so that they join a reference that already belongs
    // to the database.
    const AcDbObjectId id = AppendToCurrentSpaceCog(db, reference);
    if (id.isNull()) return id;
    AppendAttributes(reference, valueOf);
    reference->close();
    return id;
}

}  // namespace

AcDbObjectId InsertAttributedBlockFromFile(const CString& settingsFile, const CString& section,
                                           const CString& drawingFile, const AcGePoint3d& at, double scale) {
    // Capturing by reference is enough, since the lookup is used only during this call.
    return InsertBlockWithAttributeValues(drawingFile, at, scale, [&](const CString& tag) {
        CString value;
        ReadProfileString(settingsFile, section, tag, value);
        return value;
    });
}

AcDbObjectId InsertBlockWithAttributes(const CString& drawingFile, const CStringArray& tags,
                                       const CStringArray& values, const AcGePoint3d& at, double scale) {
    return InsertBlockWithAttributeValues(drawingFile, at, scale, [&](const CString& tag) {
        // The shorter list sets the limit, so a tag without a value at its position counts as not
        // found.
        for (int i = 0; i < tags.GetSize() && i < values.GetSize(); ++i)
            if (tags[i].CompareNoCase(tag) == 0) return values[i];
        return CString();
    });
}
