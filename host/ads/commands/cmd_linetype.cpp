// LINETYPE and -LINETYPE (from a program both take the command-line form): Load
// linetypes from a .lin file found on the support path (acad.lin when none is given, ".lin"
// added to a bare name), Set the linetype of new objects (CELTYPE); repeated until Enter.
#include "ads/commands/command_drawing.h"
#include "ads/commands/command_registry.h"
#include "ads/commands/linetype_file.h"
#include "ads/find_file.h"
#include "ads/sysvars.h"
#include "db/db_database.h"
#include "db/tables/style_table_records.h"
#include "db/tables/symbol_tables.h"
#include "win/path_parts.h"
#include "win/text_files.h"

namespace {

void writeDefinition(AcDbLinetypeTableRecord* record, const LinetypeDefinition& def) {
    record->setComments(def.description.c_str());
    record->setNumDashes(static_cast<int>(def.dashes.size()));
    for (size_t i = 0; i < def.dashes.size(); ++i) record->setDashLengthAt(static_cast<int>(i), def.dashes[i]);
    record->setPatternLength(def.patternLength());
}

CommandResult load(CommandContext& ctx, AcDbDatabase* db) {
    CommandAnswer names = ctx.text(L"Enter linetype(s) to load: ");
    if (names.isCancel()) return CommandResult::Cancelled;
    if (names.isEnter()) return CommandResult::Ended;
    CommandAnswer file = ctx.text(L"Enter name of linetype file <acad.lin>: ");
    if (file.isCancel()) return CommandResult::Cancelled;
    const std::wstring fileName = winWithDefaultExtension(file.isEnter() ? L"acad.lin" : file.text, L"lin");
    const std::wstring path = hostFindFile(fileName);
    std::wstring text;
    if (path.empty() || !winReadTextFile(path, text)) {
        ctx.error(L"\nCannot find file \"" + fileName + L"\".");
        return CommandResult::Ended;
    }
    int found = 0;
    for (const LinetypeDefinition& def : parseLinetypeFile(text)) {
        if (!nameListMatches(names.text, def.name)) continue;
        ++found;
        const AcDbObjectId existing = findLinetype(db, def.name);
        if (!existing.isNull()) {
            auto reload = ctx.yesNo(L"Linetype \"" + def.name + L"\" is already loaded.  Reload it? <Y> ", true);
            if (!reload) return CommandResult::Cancelled;
            if (!*reload) continue;
            AcDbLinetypeTableRecord* record = nullptr;
            if (acdbOpenObject(record, existing, AcDb::kForWrite) != Acad::eOk) continue;
            writeDefinition(record, def);
            record->close();
            ctx.message(L"\nLinetype " + def.name + L" reloaded.");
            continue;
        }
        AcDbLinetypeTable* table = nullptr;
        if (db->getLinetypeTable(table, AcDb::kForWrite) != Acad::eOk) return CommandResult::Failed;
        auto* record = new AcDbLinetypeTableRecord();
        record->setName(def.name.c_str());
        writeDefinition(record, def);
        if (table->add(record) == Acad::eOk) {
            record->close();
            ctx.message(L"\nLinetype " + def.name + L" loaded.");
        } else {
            delete record;
        }
        table->close();
    }
    if (found == 0) ctx.error(L"\nLinetype \"" + names.text + L"\" not found in file " + fileName + L".");
    return CommandResult::Ended;
}

CommandResult set(CommandContext& ctx, AcDbDatabase* db) {
    for (;;) {
        CommandAnswer a = ctx.text(L"Specify linetype name or [?] <" + hostGetVarString(L"CELTYPE", L"BYLAYER") + L">: ");
        if (a.isCancel()) return CommandResult::Cancelled;
        if (a.isEnter()) return CommandResult::Ended;
        if (makeLinetypeCurrent(db, a.text)) return CommandResult::Ended;
        ctx.error(L"\nLinetype \"" + a.text + L"\" not found.  Use the Load option to load it.");
    }
}

CommandResult runLinetype(CommandContext& ctx) {
    AcDbDatabase* db = ctx.database();
    if (!db) return CommandResult::Failed;
    for (;;) {
        ctx.message(L"\nCurrent line type set to:  " + hostGetVarString(L"CELTYPE", L"BYLAYER"));
        CommandAnswer a = ctx.keyword(L"Enter an option [?/Create/Load/Set]: ", L"? Create Load Set");
        if (a.isCancel()) return CommandResult::Cancelled;
        if (a.isEnter()) return CommandResult::Ended;
        CommandResult r = CommandResult::Ended;
        if (a.isKeyword(L"Load")) r = load(ctx, db);
        else if (a.isKeyword(L"Set")) r = set(ctx, db);
        else ctx.error(L"\nThe " + a.text + L" option is not available here.");
        if (r != CommandResult::Ended) return r;
    }
}

}  // namespace

HOST_BUILT_IN_COMMAND(L"LINETYPE", runLinetype);
HOST_BUILT_IN_COMMAND(L"-LINETYPE", runLinetype);
