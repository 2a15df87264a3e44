// DIMSTYLE (-DIMSTYLE): Save the current dimension settings as a named style (which then
// becomes current; an existing name is redefined after a Yes), Restore a named style
// (current, with its values in the DIM* variables), Apply the current settings to
// selected dimensions, STatus lists the settings.
#include "ads/commands/cmd_dim_support.h"
#include "ads/commands/command_drawing.h"
#include "ads/commands/command_registry.h"
#include "ads/sysvars.h"
#include "db/db.h"
#include "db/dims/dimension.h"
#include "rx/rx_class.h"

namespace {

// Dimensions of a redefined style show its new values.
void rebuildDimensionsOf(AcDbDatabase* db, AcDbObjectId style) {
    AcDbObjectIdArray ids;
    db->getAllObjectIds(ids);
    for (int i = 0; i < ids.length(); ++i) {
        // The class is tested before opening, so objects that are not dimensions are never opened
        // for write.
        if (ids[i].isErased() || !ids[i].objectClass() || !ids[i].objectClass()->isDerivedFrom(AcDbDimension::desc()))
            continue;
        AcDbDimension* dim = nullptr;
        if (acdbOpenObject(dim, ids[i], AcDb::kForWrite) != Acad::eOk) continue;
        if (dim->dimensionStyle() == style) dim->recomputeDimBlock();
        dim->close();
    }
}

// Creates or finds the style record, writes the current settings into it, rebuilds the dimensions
// that use it and makes it current. Both branches leave record open for write and id set.
CommandResult save(CommandContext& ctx) {
    CommandAnswer name = ctx.text(L"Enter name for new dimension style or [?]: ");
    if (name.isCancel()) return CommandResult::Cancelled;
    if (name.kind != CommandAnswer::Kind::Text || name.text.empty()) return CommandResult::Ended;
    AcDbDatabase* db = ctx.database();
    AcDbObjectId id = findRecord(db, db->dimStyleTableId(), name.text);
    if (!id.isNull()) {
        // An empty answer means the question was cancelled. The default is false, so just pressing
        // Enter keeps the existing style.
        const std::optional<bool> redefine = ctx.yesNo(L"That name is already in use, redefine it? <N>: ", false);
        if (!redefine) return CommandResult::Cancelled;
        if (!*redefine) return CommandResult::Ended;
    }
    const DimVars current = dimcmd::currentDimVars(db);
    AcDbDimStyleTableRecord* record = nullptr;
    if (id.isNull()) {
        AcDbDimStyleTable* table = nullptr;
        if (db->getDimStyleTable(table, AcDb::kForWrite) != Acad::eOk) return CommandResult::Failed;
        record = new AcDbDimStyleTableRecord();
        record->setName(name.text.c_str());
        // On success the table owns the record, which stays open for the writing below, and id
        // receives its new id. On failure the record still belongs to this function and has to be
        // deleted.
        if (table->add(id, record) != Acad::eOk) {
            delete record;
            table->close();
            return CommandResult::Failed;
        }
        table->close();
    } else if (acdbOpenObject(record, id, AcDb::kForWrite) != Acad::eOk) {
        return CommandResult::Failed;
    }
    writeDimVarsToStyle(current, record);
    // Closed before the rebuild, because the dimensions need to read the new values from a style
    // that is no longer open for write.
    record->close();
    // For a style just created this changes nothing, as no dimension refers to the new id yet.
    rebuildDimensionsOf(db, id);
    dimcmd::restoreDimStyle(db, id);
    return CommandResult::Ended;
}

// The style comes from a typed name, from a dimension picked at the first prompt, or from one
// picked after Enter. All three lead to an id that is tested once at the end.
CommandResult restore(CommandContext& ctx) {
    CommandAnswer name = ctx.ask(L"Enter a dimension style name, [?] or <select dimension>: ", kAcceptText | kAcceptEntity);
    if (name.isCancel()) return CommandResult::Cancelled;
    AcDbDatabase* db = ctx.database();
    AcDbObjectId id;
    if (name.kind == CommandAnswer::Kind::Entity || name.isEnter()) {
        if (name.isEnter()) name = ctx.ask(L"Select dimension: ", kAcceptEntity);
        AcDbDimension* dim = nullptr;
        // The kind is tested first, so the entity is read only from an answer that holds one. A
        // picked object that is not a dimension fails to open and ends the command quietly.
        if (name.kind != CommandAnswer::Kind::Entity || acdbOpenObject(dim, name.entity, AcDb::kForRead) != Acad::eOk)
            return name.isCancel() ? CommandResult::Cancelled : CommandResult::Ended;
        id = dim->dimensionStyle();
        dim->close();
    } else {
        id = findRecord(db, db->dimStyleTableId(), name.text);
    }
    if (id.isNull()) {
        ctx.error(L"\nDimension style " + name.text + L" not found.");
        return CommandResult::Failed;
    }
    dimcmd::restoreDimStyle(db, id);
    return CommandResult::Ended;
}

// Objects that are not dimensions fail to open and are passed over.
CommandResult apply(CommandContext& ctx) {
    auto selection = ctx.selectObjects();
    if (!selection) return CommandResult::Cancelled;
    for (const AcDbObjectId& id : *selection) {
        AcDbDimension* dim = nullptr;
        if (acdbOpenObject(dim, id, AcDb::kForWrite) != Acad::eOk) continue;
        dimcmd::applyCurrentStyle(ctx.database(), dim);
        dim->close();
    }
    return CommandResult::Ended;
}

CommandResult status(CommandContext& ctx) {
    const DimVars vars = dimcmd::currentDimVars(ctx.database());
    ctx.message(L"\nCurrent dimension style: " + hostGetVarString(L"DIMSTYLE"));
    for (const DimVarDef& d : dimVariableTable()) {
        // Variables that are not text are all printed through distanceText, whole numbers and
        // switches included.
        const std::wstring value = d.kind == DimVarKind::Text ? vars.text(d.code) : distanceText(vars.real(d.code));
        ctx.message(L"\n" + std::wstring(d.name) + L" " + value);
    }
    return CommandResult::Ended;
}

CommandResult runDimStyle(CommandContext& ctx) {
    CommandAnswer a = ctx.keyword(L"Enter a dimension style option [Save/Restore/STatus/Variables/Apply/?] <Restore>: ",
                                  L"Save Restore STatus Variables Apply ?");
    if (a.isCancel()) return CommandResult::Cancelled;
    // Enter takes the same path as Restore, the default shown in the prompt.
    if (a.isEnter() || a.isKeyword(L"Restore")) return restore(ctx);
    if (a.isKeyword(L"Save")) return save(ctx);
    if (a.isKeyword(L"Apply")) return apply(ctx);
    if (a.isKeyword(L"STatus") || a.isKeyword(L"Variables")) return status(ctx);
    return CommandResult::Ended;
}

}  // namespace

HOST_BUILT_IN_COMMAND(L"DIMSTYLE", runDimStyle);
HOST_BUILT_IN_COMMAND(L"-DIMSTYLE", runDimStyle);
