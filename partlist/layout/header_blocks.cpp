// The header drawing helpers over the working drawing: each object is opened for one
// step only.
#include "partlist/layout/header_blocks.h"

#include <memory>
#include <string>

#include "annocore/frame/space_append.h"
#include "db/db.h"
#include "db/entities/attribute.h"
#include "db/entities/attribute_definition.h"
#include "db/entities/block_reference.h"
#include "db/tables/layer_table_record.h"
#include "mfc/binary_file.h"

namespace {

// The bytes of the file, false when it cannot be read whole.
bool ReadFileBytes(const CString& path, std::string& bytes) {
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary)) return false;
    bytes.resize(static_cast<size_t>(file.GetLength()));
    const bool whole = bytes.empty() || file.Read(bytes.data(), static_cast<UINT>(bytes.size())) == bytes.size();
    file.Close();
    return whole;
}

// The drawing last read in as a block, kept with the bytes it was read from: the page
// layout inserts the same page drawing once per page, and a file whose bytes are the
// same is not read into a database again (the insert leaves its source as it was).
struct ReadDrawing {
    CString path;
    std::string bytes;
    std::unique_ptr<AcDbDatabase> database;
};

// The side database of the file's drawing: the one kept when the file still holds the
// same bytes, else the file read anew into `fresh` and kept (when its bytes could be
// read); null with the host's status in `read` when it cannot be read.
AcDbDatabase* DrawingOfFile(const CString& path, std::unique_ptr<AcDbDatabase>& fresh, Acad::ErrorStatus& read) {
    static ReadDrawing kept;
    std::string bytes;
    const bool readable = ReadFileBytes(path, bytes);
    read = Acad::eOk;
    if (readable && kept.database && kept.path == path && kept.bytes == bytes) return kept.database.get();
    fresh = std::make_unique<AcDbDatabase>(false, true);
    read = fresh->readDwgFile(path.GetString(), _SH_DENYWR, false, nullptr);
    if (read != Acad::eOk) return nullptr;
    if (!readable) return fresh.get();
    kept = {path, std::move(bytes), std::move(fresh)};
    return kept.database.get();
}

}  // namespace

int InsertDrawingAsBlock(const CString& path, const CString& blockName, AcDbObjectId& blockId) {
    Acad::ErrorStatus read = Acad::eOk;
    std::unique_ptr<AcDbDatabase> fresh;
    AcDbDatabase* side = DrawingOfFile(path, fresh, read);
    if (!side) return read;
    AcDbObjectId made;
    const Acad::ErrorStatus es =
        acdbHostApplicationServices()->workingDatabase()->insert(made, blockName.GetString(), side, true);
    if (es == Acad::eOk) blockId = made;
    return es;
}

namespace {

// Off or frozen; a layer that cannot be opened counts as shown.
bool LayerHides(AcDbObjectId layerId) {
    AcDbLayerTableRecord* layer = nullptr;
    if (acdbOpenObject(layer, layerId, AcDb::kForRead) != Acad::eOk) return false;
    const bool hides = layer->isOff() || layer->isFrozen();
    layer->close();
    return hides;
}

}  // namespace

void EraseHiddenBlockEntities(AcDbObjectId blockId) {
    AcDbBlockTableRecord* block = nullptr;
    if (acdbOpenObject(block, blockId, AcDb::kForWrite) != Acad::eOk) return;
    AcDbBlockTableRecordIterator* it = nullptr;
    block->newIterator(it);
    for (; it && !it->done(); it->step(true, true)) {
        AcDbEntity* entity = nullptr;
        if (it->getEntity(entity, AcDb::kForWrite) != Acad::eOk) continue;
        if (entity->visibility() == AcDb::kInvisible || LayerHides(entity->layerId())) entity->erase();
        entity->close();
    }
    delete it;
    block->close();
}

void AppendAttributesFromDefinitions(AcDbBlockReference* reference) {
    const AcGeMatrix3d transform = reference->blockTransform();
    AcDbBlockTableRecord* block = nullptr;
    if (acdbOpenObject(block, reference->blockTableRecord(), AcDb::kForRead) != Acad::eOk) return;
    AcDbBlockTableRecordIterator* it = nullptr;
    block->newIterator(it);
    for (; it && !it->done(); it->step(true, true)) {
        AcDbEntity* entity = nullptr;
        if (it->getEntity(entity, AcDb::kForRead) != Acad::eOk) continue;
        auto* definition = AcDbAttributeDefinition::cast(entity);
        if (definition && !definition->isConstant()) {
            auto* attribute = new AcDbAttribute();
            attribute->setPropertiesFrom(definition);
            attribute->setHorizontalMode(definition->horizontalMode());
            attribute->setVerticalMode(definition->verticalMode());
            attribute->setAlignmentPoint(definition->alignmentPoint());
            attribute->setPosition(definition->position());
            attribute->setTag(L"Tag");
            ACHAR* tag = definition->tag();
            attribute->setTag(tag);
            acutDelString(tag);
            ACHAR* text = definition->textString();
            if (text && *text) attribute->setTextString(text);
            acutDelString(text);
            attribute->setInvisible(definition->isInvisible());
            attribute->setFieldLength(definition->fieldLength());
            attribute->setThickness(definition->thickness());
            attribute->setOblique(definition->oblique());
            attribute->setRotation(definition->rotation());
            attribute->setHeight(definition->height());
            attribute->setWidthFactor(definition->widthFactor());
            attribute->setTextStyle(definition->textStyle());
            attribute->setColorIndex(definition->colorIndex());
            AcDbObjectId id;
            if (reference->appendAttribute(id, attribute) == Acad::eOk) {
                attribute->transformBy(transform);
                attribute->close();
            } else {
                delete attribute;
            }
        }
        entity->close();
    }
    delete it;
    block->close();
}

int InsertScaledBlockReference(int placement, const AcGePoint3d& point, double scale, AcDbObjectId blockId,
                               double size[2]) {
    auto* reference = new AcDbBlockReference(AcGePoint3d::kOrigin, blockId);
    reference->setScaleFactors(AcGeScale3d(scale, scale, scale));
    AcDbExtents extents;
    reference->getGeomExtents(extents);
    size[0] = std::abs(extents.maxPoint().x - extents.minPoint().x);
    size[1] = std::abs(extents.maxPoint().y - extents.minPoint().y);
    reference->setPosition(placement != 0 ? point : point - extents.minPoint().asVector());
    if (AppendToCurrentSpace(reference) != 1) return 0;
    reference->close();
    return 1;
}
