// UCS: the current user coordinate system: World, a new origin (and axes), Save (named,
// with a replace question), Restore, Del, Prev. The database's UCS and UCSORG, UCSXDIR,
// UCSYDIR and UCSNAME ("" for the world and for an unnamed UCS) change together.
#include <cmath>
#include <vector>

#include "ads/commands/command_drawing.h"
#include "ads/commands/command_registry.h"
#include "ads/sysvars.h"
#include "db/db_database.h"
#include "db/tables/other_table_records.h"
#include "db/tables/symbol_tables.h"
#include "ed/document.h"

namespace {

// Each branch of the command builds a Ucs value and hands it to setUcs, which writes the database
// and the four system variables in one go. currentUcs is the way back: origin and axes come from
// the database, the name from UCSNAME. setUcs also files the state being left in the document's
// history, from which Previous takes it. Callers pass false for that where only the name changes,
// or where the history itself is being unwound.
struct Ucs {
    AcGePoint3d origin;
    // With these defaults a plain Ucs{} is the world system: zero origin, world axes and an empty
    // name. The World option relies on that.
    AcGeVector3d xAxis = AcGeVector3d::kXAxis;
    AcGeVector3d yAxis = AcGeVector3d::kYAxis;
    std::wstring name;
};

// The UCSs that Prev goes back through, per document.
struct UcsHistory {
    // Oldest first: setUcs appends and trims at the front, Previous takes from the back.
    std::vector<Ucs> previous;
};

Ucs currentUcs(AcDbDatabase* db) {
    Ucs u;
    u.origin = db->ucsorg();
    u.xAxis = db->ucsxdir();
    u.yAxis = db->ucsydir();
    u.name = hostGetVarString(L"UCSNAME", L"");
    return u;
}

// Replaces the current UCS as a whole. An empty name in u marks it as unnamed or world, so callers
// that change the geometry must clear the name first.
void setUcs(AcDbDatabase* db, const Ucs& u, bool remember = true) {
    if (remember) {
        auto& history = curDoc()->part<UcsHistory>().previous;
        // The outgoing state has to be read before the database and the variables below are
        // overwritten, or the history would hold the new UCS.
        history.push_back(currentUcs(db));
        // At most ten states are kept: the eleventh push drops the oldest.
        if (history.size() > 10) history.erase(history.begin());
    }
    db->setUcs(u.origin, u.xAxis, u.yAxis);
    const double o[3] = {u.origin.x, u.origin.y, u.origin.z};
    const double x[3] = {u.xAxis.x, u.xAxis.y, u.xAxis.z};
    const double y[3] = {u.yAxis.x, u.yAxis.y, u.yAxis.z};
    hostSetVarPoint(L"UCSORG", o);
    hostSetVarPoint(L"UCSXDIR", x);
    hostSetVarPoint(L"UCSYDIR", y);
    hostSetVarString(L"UCSNAME", u.name);
}

CommandResult save(CommandContext& ctx, AcDbDatabase* db) {
    CommandAnswer a = ctx.text(L"Enter name to save current UCS or [?]: ");
    if (a.isCancel()) return CommandResult::Cancelled;
    if (a.isEnter()) return CommandResult::Ended;
    const std::wstring name = a.text;
    if (!acdbIsValidSymbolName(name.c_str())) {
        ctx.error(L"\nInvalid UCS name.");
        return CommandResult::Failed;
    }
    // What is saved is the UCS as it stands, whatever its present name; only the geometry goes
    // into the record.
    const Ucs u = currentUcs(db);
    AcDbObjectId existing = findRecord(db, db->UCSTableId(), name);
    if (!existing.isNull()) {
        auto replace = ctx.yesNo(L"UCS \"" + recordName(existing) + L"\" already exists.  Replace it? [Yes/No] <No>: ", false);
        // Two tests are needed: an empty result means the question was cancelled, while a false
        // value is the answer No, also the default. Neither touches the record.
        if (!replace) return CommandResult::Cancelled;
        if (!*replace) return CommandResult::Ended;
        AcDbUCSTableRecord* record = nullptr;
        if (acdbOpenObject(record, existing, AcDb::kForWrite) != Acad::eOk) return CommandResult::Failed;
        record->setOrigin(u.origin);
        record->setXAxis(u.xAxis);
        record->setYAxis(u.yAxis);
        record->close();
    } else {
        AcDbUCSTable* table = nullptr;
        if (db->getUCSTable(table, AcDb::kForWrite) != Acad::eOk) return CommandResult::Failed;
        auto* record = new AcDbUCSTableRecord();
        record->setName(name.c_str());
        record->setOrigin(u.origin);
        record->setXAxis(u.xAxis);
        record->setYAxis(u.yAxis);
        // Until add succeeds the new record belongs to this function and must be deleted;
        // afterwards the database owns it and it may only be closed.
        if (table->add(record) != Acad::eOk) {
            delete record;
            table->close();
            return CommandResult::Failed;
        }
        record->close();
        table->close();
    }
    Ucs named = u;
    // The name is read back from the record, so UCSNAME shows it as the table holds it and not as
    // it was typed.
    named.name = recordName(findRecord(db, db->UCSTableId(), name));
    // The geometry is unchanged and only the name is new, so no history entry is made; otherwise
    // Previous would seem to do nothing.
    setUcs(db, named, false);
    return CommandResult::Ended;
}

CommandResult restore(CommandContext& ctx, AcDbDatabase* db) {
    CommandAnswer a = ctx.text(L"Enter name of UCS to restore or [?]: ");
    if (a.isCancel()) return CommandResult::Cancelled;
    if (a.isEnter()) return CommandResult::Ended;
    const AcDbObjectId id = findRecord(db, db->UCSTableId(), a.text);
    if (id.isNull()) {
        ctx.error(L"\nCannot find UCS " + a.text + L".");
        return CommandResult::Ended;
    }
    AcDbUCSTableRecord* record = nullptr;
    if (acdbOpenObject(record, id, AcDb::kForRead) != Acad::eOk) return CommandResult::Failed;
    // The values are copied out so that the record is closed again before setUcs runs. The UCS
    // being left goes into the history, so Previous undoes a Restore.
    Ucs u;
    u.origin = record->origin();
    u.xAxis = record->xAxis();
    u.yAxis = record->yAxis();
    u.name = record->hostName();
    record->close();
    setUcs(db, u);
    return CommandResult::Ended;
}

CommandResult remove(CommandContext& ctx, AcDbDatabase* db) {
    CommandAnswer a = ctx.text(L"Enter UCS name(s) to delete <none>: ");
    if (a.isCancel()) return CommandResult::Cancelled;
    if (a.isEnter()) return CommandResult::Ended;
    int deleted = 0;
    const std::wstring current = hostGetVarString(L"UCSNAME", L"");
    AcDbUCSTable* table = nullptr;
    if (db->getUCSTable(table, AcDb::kForRead) != Acad::eOk) return CommandResult::Failed;
    // Working on a copied list of ids lets the table be closed before its records are opened for
    // write and erased.
    const std::vector<AcDbObjectId> ids = table->hostRecordIds();
    table->close();
    for (const AcDbObjectId& id : ids) {
        if (id.isErased()) continue;
        const std::wstring name = recordName(id);
        // The answer is matched against each record's name, so one answer can delete several. If
        // nothing matches, the command still ends normally and reports 0.
        if (!nameListMatches(a.text, name)) continue;
        AcDbObject* record = nullptr;
        if (acdbOpenObject(record, id, AcDb::kForWrite) != Acad::eOk) continue;
        record->erase();
        record->close();
        ++deleted;
        // Deleting the current UCS leaves the drawing's origin and axes alone; it merely becomes
        // unnamed, so UCSNAME does not point to an erased record.
        if (nameListMatches(name, current)) {
            Ucs u = currentUcs(db);
            u.name.clear();
            setUcs(db, u, false);
        }
    }
    ctx.message(L"\n" + std::to_wstring(deleted) + L" UCS(s) deleted.");
    return CommandResult::Ended;
}

// Starts from the current axes and changes a local copy. Nothing is stored until the end, so a
// cancel at either prompt leaves the UCS as it was.
CommandResult newOrigin(CommandContext& ctx, AcDbDatabase* db, const AcGePoint3d& origin) {
    Ucs u = currentUcs(db);
    u.origin = origin;
    u.name.clear();
    CommandAnswer x = ctx.point(L"Specify point on X-axis or <Accept>: ", L"", &origin);
    if (x.isCancel()) return CommandResult::Cancelled;
    // A point so far off that its distance overflows gives no axis: the axes stay.
    if (x.kind == CommandAnswer::Kind::Point && (x.point - origin).length() > 1e-10 &&
        std::isfinite((x.point - origin).length())) {
        // The old Z axis must be taken before X is replaced. Y is then rebuilt from it, which
        // turns the UCS about Z. From world axes with origin 0,0,0, the point 0,5,0 gives X =
        // (0,1,0) and Y = Z x X = (-1,0,0).
        const AcGeVector3d z = u.xAxis.crossProduct(u.yAxis);
        u.xAxis = (x.point - origin).normal();
        u.yAxis = z.crossProduct(u.xAxis).normal();
        CommandAnswer y = ctx.point(L"Specify point on the XY plane or <Accept>: ", L"", &origin);
        if (y.isCancel()) return CommandResult::Cancelled;
        if (y.kind == CommandAnswer::Kind::Point) {
            AcGeVector3d v = y.point - origin;
            // The point need not lie on the Y axis; it just fixes the plane and the side of X.
            // With X = (1,0,0) and v = (3,4,0) the normal is (0,0,4), so Y becomes (0,1,0). With v
            // = (3,-4,0) the normal points down and Y becomes (0,-1,0).
            AcGeVector3d normal = u.xAxis.crossProduct(v);
            // A point on the X axis line gives a normal of zero length and defines no plane; the Y
            // axis worked out above then stays.
            if (normal.length() > 1e-10 && std::isfinite(normal.length())) {
                normal.normalize();
                u.yAxis = normal.crossProduct(u.xAxis).normal();
            }
        }
    }
    setUcs(db, u);
    return CommandResult::Ended;
}

CommandResult runUcs(CommandContext& ctx) {
    AcDbDatabase* db = ctx.database();
    if (!db) return CommandResult::Failed;
    const std::wstring current = hostGetVarString(L"UCSNAME", L"");
    ctx.message(L"\nCurrent ucs name:  " + (current.empty() ? std::wstring(L"*WORLD*") : current));
    CommandAnswer a = ctx.point(L"Specify origin of UCS or [Face/NAmed/OBject/Previous/View/World/X/Y/Z/ZAxis] <World>: ",
                                L"World Save Restore Del Previous Origin NAmed");
    if (a.isCancel()) return CommandResult::Cancelled;
    if (a.isEnter() || a.isKeyword(L"World")) {
        setUcs(db, Ucs{});
        return CommandResult::Ended;
    }
    if (a.kind == CommandAnswer::Kind::Point) return newOrigin(ctx, db, a.point);
    if (a.isKeyword(L"Origin")) {
        CommandAnswer o = ctx.point(L"Specify new origin point <0,0,0>: ");
        if (o.isCancel()) return CommandResult::Cancelled;
        Ucs u = currentUcs(db);
        // Any answer but a point keeps the present origin. The axes stay too, yet the UCS still
        // loses its name and goes into the history.
        u.origin = o.kind == CommandAnswer::Kind::Point ? o.point : db->ucsorg();
        u.name.clear();
        setUcs(db, u);
        return CommandResult::Ended;
    }
    if (a.isKeyword(L"NAmed")) {
        CommandAnswer n = ctx.keyword(L"Enter an option [Restore/Save/Delete/?]: ", L"Restore Save Delete");
        if (n.isCancel()) return CommandResult::Cancelled;
        if (n.isKeyword(L"Save")) return save(ctx, db);
        if (n.isKeyword(L"Delete")) return remove(ctx, db);
        if (n.isKeyword(L"Restore")) return restore(ctx, db);
        return CommandResult::Ended;
    }
    if (a.isKeyword(L"Save")) return save(ctx, db);
    if (a.isKeyword(L"Restore")) return restore(ctx, db);
    if (a.isKeyword(L"Del")) return remove(ctx, db);
    if (a.isKeyword(L"Previous")) {
        auto& history = curDoc()->part<UcsHistory>().previous;
        if (history.empty()) {
            ctx.error(L"\n*No previous UCS*");
            return CommandResult::Ended;
        }
        // A copy, not a reference: pop_back destroys the element before setUcs uses it.
        const Ucs u = history.back();
        history.pop_back();
        // Remembering here would push the state just left, and repeated Previous would swap
        // between two systems instead of going further back.
        setUcs(db, u, false);
    }
    return CommandResult::Ended;
}

}  // namespace

HOST_BUILT_IN_COMMAND(L"UCS", runUcs);
