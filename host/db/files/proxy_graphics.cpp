// Proxy-graphics capture of module classes before a save, and the proxy trailer of the
// drawing file (see proxy_graphics.h).
#include "db/files/proxy_graphics.h"

#include <memory>
#include <unordered_map>

#include "db/db_database.h"
#include "db/db_entity.h"
#include "db/db_stub.h"
#include "db/filers/dwg_tape_filer.h"
#include "db/files/primitive_entities.h"
#include "db/undo/undo_controller.h"
#include "gi/entity_picking.h"
#include "rx/rx_class.h"

namespace {
// Before a save, the entities of module classes are drawn into records, and each record can then
// be appended to an entity's tape as plain graphics followed by five closing values. The reader
// works backwards from the end of the tape, so the trailer has to be the last thing written. Its
// writer and finder share one layout: graphics count, graphics, DXF name, application name, proxy
// flags, number of graphics values, mark. A change to one needs the same change in the other.
const wchar_t kTrailerMark[] = L"*ProxyTrailer";
}

// A class without an application name counts as built in, just as those under the names listed
// here do.
bool hostIsCustomClass(const AcRxClass* cls) {
    if (!cls) return false;
    std::wstring app = cls->appName() ? cls->appName() : L"";
    return !app.empty() && app != L"AcDb" && app != L"AcDbEntity" && app != L"ObjectDBX Classes";
}

std::map<const AcDbObject*, std::vector<gi::RecordedPrimitive>> hostSaveProxyGraphics(AcDbDatabase* db,
                                                                                      const AcDbObjectIdArray& ids) {
    std::map<const AcDbObject*, std::vector<gi::RecordedPrimitive>> records;
    db->undoController().suspend();
    std::unordered_map<const AcRxClass*, bool> custom;  // asked once per class
    for (int i = 0; i < ids.length(); ++i) {
        // The drawing's own entries: asked directly rather than looked up among live ones.
        if (ids[i].stub()->isErased()) continue;
        const AcDbObject* object = ids[i].stub()->object();
        const AcRxClass* cls = object ? object->isA() : nullptr;
        if (!cls) continue;
        auto known = custom.find(cls);
        if (known == custom.end())
            known = custom.emplace(cls, cls->isDerivedFrom(AcDbEntity::desc()) && hostIsCustomClass(cls)).first;
        if (!known->second) continue;
        // Only classes derived from AcDbEntity are marked true in the map, so the cast fits the
        // object.
        auto* entity = AcDbEntity::cast(object);
        records[entity] = gi::recordEntity(entity, kAcGiSaveWorldDrawForProxy);
    }
    db->undoController().resume();
    return records;
}

void hostAppendProxyTrailer(const AcDbEntity* entity, const std::vector<gi::RecordedPrimitive>& record,
                            DwgTapeFiler& tape) {
    const size_t start = tape.values().size();
    std::vector<std::unique_ptr<AcDbEntity>> graphics;
    for (AcDbEntity* e : hostEntitiesFromPrimitives(record)) graphics.emplace_back(e);
    // Holds the place of the graphics count, which is known only once the unusable graphics have
    // been dropped.
    tape.writeInt32(0);
    Adesk::Int32 written = 0;
    for (const auto& e : graphics) {
        // A graphic whose numbers overflowed (a circle of infinite radius) draws nothing and
        // holds what the drawing file cannot: it is left out.
        const size_t at = tape.values().size();
        tape.writeString(e->isA()->name());
        e->dwgOutFields(&tape);
        // Cutting the tape back to at removes the class name together with the fields, so the
        // reader meets only whole graphics.
        if (hostTapeRealsAreFinite(tape.values(), at)) ++written;
        else tape.values().resize(at);
    }
    tape.values()[start].integer = written;
    // Includes the count value itself, so it is at least 1 even without graphics.
    const size_t graphicsValues = tape.values().size() - start;
    const AcRxClass* cls = entity->isA();
    tape.writeString(cls->dxfName() ? cls->dxfName() : L"");
    tape.writeString(cls->appName() ? cls->appName() : L"");
    tape.writeInt32(cls->proxyFlags());
    tape.writeInt32(static_cast<Adesk::Int32>(graphicsValues));
    tape.writeString(kTrailerMark);
}

std::optional<ProxyTrailer> hostFindProxyTrailer(const DwgTapeFiler& tape) {
    const std::vector<TapeValue>& v = tape.values();
    const size_t n = v.size();
    // Five closing values and the graphics count are the least a trailer can hold.
    if (n < 6) return std::nullopt;
    const TapeValue& mark = v[n - 1];
    const TapeValue& count = v[n - 2];
    const TapeValue& flags = v[n - 3];
    const TapeValue& app = v[n - 4];
    const TapeValue& dxf = v[n - 5];
    if (mark.type != TapeValueType::String || mark.text != kTrailerMark || count.type != TapeValueType::Int32 ||
        flags.type != TapeValueType::Int32 || app.type != TapeValueType::String || dxf.type != TapeValueType::String)
        return std::nullopt;
    // The upper bound keeps the subtraction for graphicsAt from wrapping below zero.
    if (count.integer < 1 || static_cast<size_t>(count.integer) > n - 5) return std::nullopt;
    ProxyTrailer trailer;
    trailer.dxfName = dxf.text;
    trailer.appName = app.text;
    trailer.proxyFlags = static_cast<int>(flags.integer);
    // Leads back to the graphics count. With 8 graphics values starting at 10, the closing values
    // fill 18 to 22, n is 23, and 23 - 5 - 8 gives 10.
    trailer.graphicsAt = n - 5 - static_cast<size_t>(count.integer);
    return trailer;
}
