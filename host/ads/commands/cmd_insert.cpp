// INSERT (and -INSERT): a reference to a block at a point with X and Y scale factors and
// a rotation, asking for the values of its attributes. The name may be a drawing file
// (found on the search path, ".dwg" added to a bare name), whose model space then becomes
// the block of the file's base name. A name starting with "*" inserts the block's
// entities themselves (exploded), with one scale factor.
#include <cmath>
#include <memory>

#include "ads/commands/command_drawing.h"
#include "ads/commands/command_edits.h"
#include "ads/commands/command_owner.h"
#include "ads/commands/command_registry.h"
#include "ads/commands/finite_numbers.h"
#include "ads/find_file.h"
#include "db/clone/id_mapping.h"
#include "db/db_database.h"
#include "db/entities/attribute.h"
#include "db/entities/attribute_definition.h"
#include "db/entities/block_reference.h"
#include "db/tables/block_table_record.h"
#include "ge/matrix3d.h"
#include "ge/scale3d.h"
#include "win/path_parts.h"

namespace {

bool hasDwgExtension(const std::wstring& name) { return winExtensionIs(name, L"dwg"); }

bool looksLikeFile(const std::wstring& name) {
    return name.find_first_of(L"\\/:") != std::wstring::npos || hasDwgExtension(name);
}

// The file as named, else a relative name under each folder of the search path; ".dwg"
// is added to a name without it.
std::wstring findDrawingFile(const std::wstring& name) {
    const std::wstring file = hasDwgExtension(name) ? name : name + L".dwg";
    std::wstring path = hostFindFile(file);
    const bool relative = !file.empty() && file[0] != L'\\' && file[0] != L'/' && file.find(L':') == std::wstring::npos;
    if (path.empty() && relative) {
        for (const std::wstring& folder : hostSupportPath()) {
            path = hostFindFile(folder + L"\\" + file);
            if (!path.empty()) break;
        }
    }
    return path;
}

// The block of the name: in the table, or made from a drawing file. Null when neither.
AcDbObjectId blockFor(CommandContext& ctx, AcDbDatabase* db, const std::wstring& name) {
    if (!looksLikeFile(name)) {
        const AcDbObjectId id = findRecord(db, db->blockTableId(), name);
        if (!id.isNull()) return id;
    }
    const std::wstring path = findDrawingFile(name);
    if (path.empty()) {
        ctx.error(L"\n\"" + (hasDwgExtension(name) ? name : name + L".dwg") + L"\": Can't find file in search path.");
        return AcDbObjectId();
    }
    auto source = std::make_unique<AcDbDatabase>(false, true);
    if (source->readDwgFile(path.c_str()) != Acad::eOk) {
        ctx.error(L"\nCannot read the drawing \"" + path + L"\".");
        return AcDbObjectId();
    }
    AcDbObjectId blockId;
    if (db->insert(blockId, winWithoutExtension(winFileNamePart(path)).c_str(), source.get()) != Acad::eOk) {
        ctx.error(L"\nCannot insert the drawing \"" + path + L"\".");
        return AcDbObjectId();
    }
    return blockId;
}

// Copies of the block's entities into the current space, placed by transform.
bool insertExploded(CommandContext& ctx, AcDbObjectId blockId, const AcGeMatrix3d& transform) {
    AcDbDatabase* db = ctx.database();
    AcDbBlockTableRecord* block = nullptr;
    if (acdbOpenObject(block, blockId, AcDb::kForRead) != Acad::eOk) return false;
    AcDbObjectIdArray ids;
    for (const AcDbObjectId& id : block->hostEntityIds())
        if (!id.isErased()) ids.append(id);
    const AcGePoint3d origin = block->origin();
    block->close();
    AcDbIdMapping map;
    if (ids.length() > 0 && db->deepCloneObjects(ids, db->currentSpaceId(), map) != Acad::eOk) return false;
    std::vector<AcDbObjectId> copies;
    for (int i = 0; i < ids.length(); ++i) {
        AcDbIdPair pair(ids[i], AcDbObjectId(), false);
        if (map.compute(pair) && pair.isCloned()) copies.push_back(pair.value());
    }
    // Copies the placement would carry past the range of reals are not kept.
    if (transformCopies(copies, transform * AcGeMatrix3d::translation(AcGePoint3d::kOrigin - origin)) > 0)
        ctx.error(L"\nSome objects could not be copied.");
    return true;
}

CommandResult runInsert(CommandContext& ctx) {
    AcDbDatabase* db = ctx.database();
    if (!db) return CommandResult::Failed;
    CommandAnswer n = ctx.text(L"Enter block name or [?]: ");
    if (n.isCancel()) return CommandResult::Cancelled;
    if (n.isEnter()) return CommandResult::Ended;
    std::wstring name = n.text;
    const bool exploded = !name.empty() && name[0] == L'*';
    if (exploded) name.erase(0, 1);
    const AcDbObjectId blockId = blockFor(ctx, db, name);
    if (blockId.isNull()) return CommandResult::Failed;

    CommandAnswer at = ctx.point(L"Specify insertion point or [Basepoint/Scale/X/Y/Z/Rotate]: ");
    if (at.kind != CommandAnswer::Kind::Point) return at.isCancel() ? CommandResult::Cancelled : CommandResult::Ended;
    double sx = 1.0, sy = 1.0;
    if (exploded) {
        CommandAnswer s = ctx.number(L"Specify scale factor for XYZ axes <1>: ");
        if (s.isCancel()) return CommandResult::Cancelled;
        if (s.kind == CommandAnswer::Kind::Number && s.number != 0.0) sx = sy = s.number;
    } else {
        CommandAnswer x = ctx.ask(L"Enter X scale factor, specify opposite corner, or [Corner/XYZ] <1>: ",
                                  kAcceptNumber | kAcceptPoint, L"Corner XYZ", &at.point);
        if (x.isCancel()) return CommandResult::Cancelled;
        if (x.kind == CommandAnswer::Kind::Number && x.number != 0.0) sx = x.number;
        if (x.kind == CommandAnswer::Kind::Point) {
            sx = x.point.x - at.point.x;
            sy = x.point.y - at.point.y;
            if (!std::isfinite(sx) || !std::isfinite(sy)) {
                ctx.error(L"\nInvalid scale: the corner is too far off.");
                return CommandResult::Failed;
            }
            if (sx == 0.0) sx = 1.0;
            if (sy == 0.0) sy = sx;
        } else {
            CommandAnswer y = ctx.number(L"Enter Y scale factor <use X scale factor>: ");
            if (y.isCancel()) return CommandResult::Cancelled;
            sy = y.kind == CommandAnswer::Kind::Number && y.number != 0.0 ? y.number : sx;
        }
    }
    CommandAnswer r = ctx.ask(L"Specify rotation angle <0>: ", kAcceptAngle | kAcceptPoint, L"", &at.point);
    if (r.isCancel()) return CommandResult::Cancelled;
    double rotation = 0.0;
    if (r.kind == CommandAnswer::Kind::Number) rotation = r.number;
    if (r.kind == CommandAnswer::Kind::Point) rotation = std::atan2(r.point.y - at.point.y, r.point.x - at.point.x);

    if (exploded) {
        const AcGeMatrix3d transform = AcGeMatrix3d::translation(at.point - AcGePoint3d::kOrigin) *
                                       AcGeMatrix3d::rotation(rotation, AcGeVector3d::kZAxis) *
                                       AcGeMatrix3d::scaling(sx);
        return insertExploded(ctx, blockId, transform) ? CommandResult::Ended : CommandResult::Failed;
    }

    auto* reference = new AcDbBlockReference(at.point, blockId);
    reference->setScaleFactors(AcGeScale3d(sx, sy, sx));
    reference->setRotation(rotation);
    const AcDbObjectId refId = appendToCurrentSpace(db, reference);
    if (refId.isNull()) return CommandResult::Failed;

    // Attribute values, asked in the order of the definitions.
    AcDbBlockTableRecord* block = nullptr;
    if (acdbOpenObject(block, blockId, AcDb::kForRead) != Acad::eOk) return CommandResult::Ended;
    const std::vector<AcDbObjectId> contents = block->hostEntityIds();
    block->close();
    bool announced = false;
    for (const AcDbObjectId& id : contents) {
        AcDbAttributeDefinition* def = nullptr;
        if (id.isErased() || acdbOpenObject(def, id, AcDb::kForRead) != Acad::eOk) continue;
        if (def->isConstant()) {
            def->close();
            continue;
        }
        std::wstring value = def->textStringConst();
        if (!def->isPreset()) {
            if (!announced) ctx.message(L"\nEnter attribute values");
            announced = true;
            const std::wstring prompt = std::wstring(*def->promptConst() ? def->promptConst() : def->tagConst());
            def->close();
            CommandAnswer v = ctx.text(prompt + L" <" + value + L">: ");
            if (v.isCancel()) return CommandResult::Cancelled;
            if (v.kind == CommandAnswer::Kind::Text || v.kind == CommandAnswer::Kind::Keyword) value = v.text;
            if (acdbOpenObject(def, id, AcDb::kForRead) != Acad::eOk) continue;
        }
        AcDbBlockReference* ref = nullptr;
        if (acdbOpenObject(ref, refId, AcDb::kForWrite) == Acad::eOk) {
            auto* attribute = new AcDbAttribute();
            attribute->setPropertiesFrom(ref);
            attribute->setAttributeFromBlock(def, ref->blockTransform());
            attribute->setTextString(value.c_str());
            // A definition the block's placement carries past the range of reals (a far
            // block inserted far on the other side) gives no attribute.
            if (!filesOnlyFiniteNumbers(attribute)) {
                delete attribute;
                ctx.error(L"\nThe attribute " + std::wstring(def->tagConst()) +
                          L" would go past the range of coordinates; it is not added.");
            } else if (ref->appendAttribute(attribute) == Acad::eOk) {
                attribute->close();
            } else {
                delete attribute;
            }
            ref->close();
        }
        def->close();
    }
    return CommandResult::Ended;
}

}  // namespace

HOST_BUILT_IN_COMMAND(L"INSERT", runInsert);
HOST_BUILT_IN_COMMAND(L"-INSERT", runInsert);
