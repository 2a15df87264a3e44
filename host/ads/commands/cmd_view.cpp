// -VIEW: named views of the drawing's view table. Save keeps the current view (centre,
// height and width of VIEWCTR/VIEWSIZE) under a name, asking before it replaces a view of
// that name; Restore makes a named view current; Delete erases named views (names
// separated by commas); ? lists them.
#include <cmath>
#include <string>
#include <vector>

#include "ads/commands/command_drawing.h"
#include "ads/commands/command_registry.h"
#include "ads/sysvars.h"
#include "db/db_database.h"
#include "db/tables/other_table_records.h"
#include "db/tables/symbol_tables.h"
#include "ed/virtual_view.h"

namespace {

// The command asks for an option and hands over to one action, whose result ends it; an unknown
// option asks again. Saving reads the view from the system variables, checks that it is finite and
// writes it to a new or existing table record. Restoring goes the other way, from the record to
// the host's view. Deleting works through a list of names cut at the commas here, trimmed of outer
// spaces and without empty pieces.
std::vector<std::wstring> splitAtCommas(const std::wstring& text) {
    std::vector<std::wstring> names;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(L',', start);
        std::wstring name = text.substr(start, comma == std::wstring::npos ? std::wstring::npos : comma - start);
        while (!name.empty() && name.front() == L' ') name.erase(name.begin());
        while (!name.empty() && name.back() == L' ') name.pop_back();
        // Text such as "Front,, Top view " gives "Front" and "Top view": empty pieces drop out and
        // inner spaces stay. Blank text gives an empty list.
        if (!name.empty()) names.push_back(name);
        if (comma == std::wstring::npos) return names;
        // After a trailing comma start equals the text's length, which substr still accepts: the
        // last piece is empty and the loop ends.
        start = comma + 1;
    }
}

// The current view: VIEWCTR and VIEWSIZE, what ZOOM and the programs change.
struct CurrentView {
    AcGePoint2d centre;
    double height = 0.0, width = 0.0;
};

CurrentView currentView() {
    double centre[3] = {0, 0, 0};
    hostGetVarPoint(L"VIEWCTR", centre);
    CurrentView v;
    v.centre.set(centre[0], centre[1]);
    // The host's own view height is the fallback for a missing VIEWSIZE.
    v.height = hostGetVarReal(L"VIEWSIZE", hostCurrentView().height);
    // VIEWSIZE gives just the height, so the width follows from the host view's proportions. With
    // a host view 200 wide and 100 high, a VIEWSIZE of 50 gives a width of 100. A height near the
    // top of the double range makes the product infinite, which savable then refuses.
    v.width = v.height * hostCurrentView().width() / hostCurrentView().height;
    return v;
}

// A view so large that its width overflows cannot be filed: such a view is not saved.
bool savable(CommandContext& ctx, const CurrentView& v) {
    // All four numbers are tested, as a finite height can still have an infinite width; NaN fails
    // as well.
    if (std::isfinite(v.centre.x) && std::isfinite(v.centre.y) && std::isfinite(v.height) && std::isfinite(v.width))
        return true;
    ctx.error(L"\nThe view would go past the range of coordinates.");
    return false;
}

// Shared by new and replaced records, so both get the same three values; a replaced record's other
// properties are not touched here.
void storeView(AcDbViewTableRecord* record, const CurrentView& v) {
    record->setCenterPoint(v.centre);
    record->setHeight(v.height);
    record->setWidth(v.width);
}

CommandResult saveView(CommandContext& ctx) {
    AcDbDatabase* db = ctx.database();
    const CommandAnswer n = ctx.text(L"Enter view name to save: ");
    if (n.isCancel()) return CommandResult::Cancelled;
    if (n.isEnter()) return CommandResult::Ended;
    const std::wstring name = n.text;
    if (!acdbIsValidSymbolName(name.c_str())) {
        ctx.error(L"\nInvalid view name.");
        return CommandResult::Failed;
    }
    // The view is read and checked before the name is looked up, so a view that cannot be saved
    // never leads to the replace question or changes a record.
    const CurrentView view = currentView();
    if (!savable(ctx, view)) return CommandResult::Failed;
    AcDbObjectId id = findRecord(db, db->viewTableId(), name);
    if (!id.isNull()) {
        const CommandAnswer replace =
            ctx.keyword(L"View \"" + recordName(id) + L"\" already exists. Replace it? [Yes/No] <N>: ", L"Yes No");
        if (replace.isCancel()) return CommandResult::Cancelled;
        // Only an explicit Yes overwrites; Enter counts as No and ends the command normally.
        if (!replace.isKeyword(L"Yes")) return CommandResult::Ended;
        AcDbViewTableRecord* record = nullptr;
        if (acdbOpenObject(record, id, AcDb::kForWrite) != Acad::eOk) return CommandResult::Failed;
        storeView(record, view);
        record->close();
        return CommandResult::Ended;
    }
    AcDbViewTable* table = nullptr;
    if (db->getViewTable(table, AcDb::kForWrite) != Acad::eOk) return CommandResult::Failed;
    auto* record = new AcDbViewTableRecord();
    record->setName(name.c_str());
    storeView(record, view);
    // On success the table owns the record and it is just closed. On failure it still belongs to
    // this function and is deleted, and the table is closed on both paths.
    if (table->add(id, record) == Acad::eOk) {
        record->close();
    } else {
        delete record;
        table->close();
        return CommandResult::Failed;
    }
    table->close();
    return CommandResult::Ended;
}

CommandResult restoreView(CommandContext& ctx) {
    AcDbDatabase* db = ctx.database();
    const CommandAnswer n = ctx.text(L"Enter view name to restore: ");
    if (n.isCancel()) return CommandResult::Cancelled;
    if (n.isEnter()) return CommandResult::Ended;
    const AcDbObjectId id = findRecord(db, db->viewTableId(), n.text);
    AcDbViewTableRecord* record = nullptr;
    // The null test comes first, so a name not found is never opened. A record that cannot be
    // opened gets the same message.
    if (id.isNull() || acdbOpenObject(record, id, AcDb::kForRead) != Acad::eOk) {
        ctx.error(L"\nCannot find view \"" + n.text + L"\".");
        return CommandResult::Failed;
    }
    // Centre and height are copied before the record is closed. The stored width is not passed on:
    // the view is set from centre and height alone.
    const AcGePoint2d centre = record->centerPoint();
    const double height = record->height();
    record->close();
    hostSetView(centre.x, centre.y, height);
    return CommandResult::Ended;
}

CommandResult deleteViews(CommandContext& ctx) {
    AcDbDatabase* db = ctx.database();
    const CommandAnswer n = ctx.text(L"Enter view name(s) to delete: ");
    if (n.isCancel()) return CommandResult::Cancelled;
    // Each name stands alone: one that is not found or cannot be opened is reported and skipped,
    // and the rest are still erased. The command therefore ends normally even if some names
    // failed.
    for (const std::wstring& name : splitAtCommas(n.text)) {
        const AcDbObjectId id = findRecord(db, db->viewTableId(), name);
        AcDbObject* record = nullptr;
        if (id.isNull() || acdbOpenObject(record, id, AcDb::kForWrite) != Acad::eOk) {
            ctx.error(L"\nCannot find view \"" + name + L"\".");
            continue;
        }
        record->erase();
        record->close();
    }
    return CommandResult::Ended;
}

CommandResult runView(CommandContext& ctx) {
    AcDbDatabase* db = ctx.database();
    if (!db) return CommandResult::Failed;
    // Every recognised option returns, as do Enter and cancel; only an answer matching none of
    // them reaches the error at the bottom and asks again.
    for (;;) {
        const CommandAnswer a =
            ctx.keyword(L"Enter an option [?/Delete/Restore/Save]: ", L"? Delete Restore Save");
        if (a.isCancel()) return CommandResult::Cancelled;
        if (a.isEnter()) return CommandResult::Ended;
        if (a.isKeyword(L"Save")) return saveView(ctx);
        if (a.isKeyword(L"Restore")) return restoreView(ctx);
        if (a.isKeyword(L"Delete")) return deleteViews(ctx);
        if (a.isKeyword(L"?")) {
            std::wstring list = L"\nSaved views:";
            for (const std::wstring& name : recordNames(db, db->viewTableId())) list += L"\n  " + name;
            ctx.message(list);
            return CommandResult::Ended;
        }
        ctx.error(L"\nInvalid option keyword.");
    }
}

}  // namespace

HOST_BUILT_IN_COMMAND(L"-VIEW", runView);
