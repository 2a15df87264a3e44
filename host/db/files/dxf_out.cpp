// Writing a drawing as an ASCII DXF file (AC1027, UTF-8): HEADER, CLASSES, TABLES,
// BLOCKS, ENTITIES and OBJECTS, every object through its own dxfOutFields on a file
// filer, with handles and owner references. A file is written in parts as the text is
// made, so a large drawing's text is never held whole.
#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <system_error>
#include <thread>
#include <unordered_map>

#include "db/db_database.h"
#include "db/files/dxf_file.h"
#include "db/files/drawing_file_io.h"
#include "db/files/entity_kinds_on_workers.h"
#include "db/files/ordered_batches.h"
#include "db/files/proxy_graphics.h"
#include "db/files/proxy_graphics_codec.h"
#include "db/files/proxy_graphics_groups.h"
#include "gi/entity_picking.h"
#include "db/db_entity.h"
#include "db/db_stub.h"
#include "db/dictionary.h"
#include "db/entities/modeler_shape.h"
#include "db/entities/proxy_entity.h"
#include "db/proxy_object.h"
#include "db/entlist/list_support.h"
#include "db/filers/dxf_group_filer.h"
#include "db/filers/dxf_text_out.h"
#include "db/resident_records.h"
#include "db/tables/symbol_tables.h"
#include "db/undo/undo_controller.h"
#include "rx/rx_class.h"
#include "win/case_fold.h"
#include "win/file_replace.h"
#include "win/file_system.h"

namespace {

// The ids the writer walks come from the drawing's own lists: their entries live as long
// as the drawing, so they are asked directly rather than looked up among live entries.
bool erasedEntry(const AcDbObjectId& id) { return !id.stub() || id.stub()->isErased(); }

// A walk over many objects spends most of its time waiting for each object's memory:
// the stubs a few places ahead are asked for, and the objects of the stubs asked for
// before, so that they have arrived when the walk reaches them. Always inlined: the
// compiler takes a call to a function that only reads memory for one without effect and
// drops it, prefetches and all.
inline __attribute__((always_inline)) void prefetchAhead(const AcDbObjectId* ids, size_t at, size_t count) {
    constexpr size_t kStubsAhead = 64, kObjectsAhead = 32;
    if (at + kStubsAhead < count) __builtin_prefetch(ids[at + kStubsAhead].stub());
    if (at + kObjectsAhead < count) {
        if (const AcDbStub* stub = ids[at + kObjectsAhead].stub()) {
            const char* object = reinterpret_cast<const char*>(stub->object());
            __builtin_prefetch(object);
            __builtin_prefetch(object + 64);
        }
    }
}

// What the writer asks of each object's class, asked once per class: a drawing has many
// objects and few classes.
struct ClassFacts {
    bool custom = false;       // a module's class: counted in CLASSES
    bool customEntity = false;  // a module's entity: draws its proxy graphics for the save
    bool proxyEntity = false;  // an entity kept as a proxy
    bool proxyObject = false;  // an object of a class the host does not know
    bool entity = false;
    bool entityOrTable = false;  // written in a section of its own, not among the objects
    bool attributeDefinition = false;
    bool wireframe = false;  // a solid or region, written with wireframe proxy graphics
    bool onWorkers = false;  // an entity worker threads may write (see entitiesInBatches)
};

// The facts of the classes met lately, by the class's address: most objects find theirs
// here. Each thread that writes keeps its own.
class RecentClasses {
public:
    template <class Find>
    const ClassFacts& of(AcRxClass* cls, Find find) {
        KnownClass& recent = m_slots[(reinterpret_cast<uintptr_t>(cls) >> 4) % m_slots.size()];
        if (recent.cls != cls) recent = {cls, &find(cls)};
        return *recent.facts;
    }

private:
    struct KnownClass {
        AcRxClass* cls = nullptr;
        const ClassFacts* facts = nullptr;
    };
    std::array<KnownClass, 16> m_slots;
};

// How the entities of the ENTITIES section are spread over threads.
DxfEntityBatching g_entityBatching;
constexpr unsigned kMostEntityThreads = 6;

// The text goes to the file in parts of about this size: large enough that the system
// calls cost little, small enough to stay in the processor's caches.
constexpr size_t kFilePart = size_t(1) << 20;
// A worker thread's text is made in a buffer of this size before it joins its batch's.
constexpr size_t kBatchPart = size_t(16) << 10;

// Entities written on a worker thread: their text, and the entities the thread left to
// the main thread with where their text goes.
struct EntityBatch {
    struct Cut {
        size_t at;        // where in text the entity's text goes
        AcDbObjectId id;  // written with its vertices or attributes on the main thread
    };
    std::string text;
    std::vector<Cut> cuts;
    std::string buffer;  // where the text is made
};

// A run of ids written as one batch.
struct EntityRun {
    const AcDbObjectId* ids;
    size_t count;
};

class DxfWriter {
public:
    // file: where the text goes, in parts as it is made; null to keep it whole for write's
    // result.
    DxfWriter(AcDbDatabase* db, WinFileReplacement* file)
        : m_db(db),
          m_file(file),
          m_out(file ? DxfTextOut(m_text, [this](std::string_view part) { writeBehind(part.size()); }, kFilePart)
                     : DxfTextOut(m_text)) {}

    // The drawing's text, or "" once it has gone to the file.
    std::string write() {
        survey();
        // Drawing proxy graphics may have added objects: the handle seed is read after.
        m_nextHandle = m_db->handseed().value();
        m_tables = hostProxyGraphicsTables(m_db);
        // Handles of the BLOCK and ENDBLK entities come after the drawing's own.
        AcDbBlockTable* bt = table<AcDbBlockTable>(m_db->blockTableId());
        for (const AcDbObjectId& id : bt ? bt->hostRecordIds() : std::vector<AcDbObjectId>()) {
            if (erasedEntry(id)) continue;
            m_blockHandles.push_back({id, m_nextHandle, m_nextHandle + 1});
            m_nextHandle += 2;
        }
        // Room for the usual text of an object (~150-250 bytes), so the text is seldom
        // moved while it grows; pages not written to take no memory.
        if (!m_file) m_out.reserve(m_objectCount * 256 + 65536);
        header();
        classes();
        tables();
        blocks();
        entities();
        objects();
        group(0, "EOF");
        m_out.finish();
        return m_file ? std::string() : std::move(m_text);
    }

private:
    struct BlockHandles {
        AcDbObjectId record;
        uint64_t begin, end;
    };

    // One walk over every object before anything is written: module entities draw their
    // proxy graphics (they may update their own data as they do, so this comes first),
    // module classes are counted for CLASSES, and entities kept as proxies and the
    // objects of the OBJECTS section are listed.
    void survey() {
        m_db->undoController().suspend();
        const EntryStore& entries = m_db->hostEntries();
        // Objects that drawing proxy graphics adds take handles after the last of now, so
        // they come after the entries of now and are not written (as before, when the walk
        // was over a list of the ids of now).
        const size_t count = entries.size();
        // The objects a few entries ahead are asked for (see prefetchAhead).
        constexpr size_t kObjectsAhead = 16;
        for (size_t at = 0; at < count; ++at) {
            if (at + kObjectsAhead < count) __builtin_prefetch(entries.inHandleOrder(at + kObjectsAhead)->object());
            const AcDbStub& stub = *entries.inHandleOrder(at);
            if (stub.isErased() || !stub.object()) continue;
            ++m_objectCount;
            AcDbObject* obj = stub.object();
            const ClassFacts& facts = factsOf(obj);
            if (facts.custom) ++m_customCounts[obj->isA()];
            if (facts.customEntity) {
                auto* entity = static_cast<AcDbEntity*>(obj);
                m_graphics[entity] = gi::recordEntity(entity, kAcGiSaveWorldDrawForProxy);
            }
            if (facts.proxyEntity) m_proxyEntities.push_back(static_cast<const AcDbProxyEntity*>(obj));
            if (!facts.entityOrTable) m_objectIds.push_back(AcDbObjectId(const_cast<AcDbStub*>(&stub)));
            m_anyAttributeDefinition = m_anyAttributeDefinition || facts.attributeDefinition;
        }
        m_db->undoController().resume();
    }

    template <class T>
    T* table(AcDbObjectId id) {
        return hostResidentAs<T>(id);
    }

    void group(int code, const char* ascii) { m_out.utf8(code, ascii); }
    void group(int code, const std::wstring& value) { m_out.string(code, value); }
    void groupInt(int code, int64_t value) { m_out.integer(code, value); }
    void groupReal(int code, double value) { m_out.real(code, value); }
    void groupPoint(int code, const AcGePoint3d& p, int dims = 3) { m_out.point(code, p.x, p.y, p.z, dims); }
    void groupPoint2d(int code, const AcGePoint2d& p) { groupPoint(code, AcGePoint3d(p.x, p.y, 0.0), 2); }
    static std::wstring hex(uint64_t h) { return AcDbHandle(h).text(); }
    static std::wstring nameOf(const AcDbObjectId& id, const wchar_t* fallback) { return hostRecordName(id, fallback); }

    void beginSection(const char* name) {
        group(0, "SECTION");
        group(2, name);
    }
    void endSection() { group(0, "ENDSEC"); }

    void header() {
        beginSection("HEADER");
        group(9, "$ACADVER");
        group(1, "AC1027");
        group(9, "$DWGCODEPAGE");
        group(3, "ANSI_936");
        group(9, "$INSBASE");
        groupPoint(10, m_db->insbase());
        group(9, "$LTSCALE");
        groupReal(40, m_db->ltscale());
        group(9, "$LIMMIN");
        groupPoint2d(10, m_db->limmin());
        group(9, "$LIMMAX");
        groupPoint2d(10, m_db->limmax());
        group(9, "$INSUNITS");
        groupInt(70, m_db->insunits());
        group(9, "$CLAYER");
        group(8, nameOf(m_db->clayer(), L"0"));
        group(9, "$CELTYPE");
        group(6, nameOf(m_db->celtype(), L"ByLayer"));
        group(9, "$TEXTSTYLE");
        group(7, nameOf(m_db->textstyle(), L"Standard"));
        group(9, "$DIMSTYLE");
        group(2, nameOf(m_db->dimstyle(), L"Standard"));
        group(9, "$UCSORG");
        groupPoint(10, m_db->ucsorg());
        group(9, "$UCSXDIR");
        AcGeVector3d x = m_db->ucsxdir(), y = m_db->ucsydir();
        groupPoint(10, AcGePoint3d(x.x, x.y, x.z));
        group(9, "$UCSYDIR");
        groupPoint(10, AcGePoint3d(y.x, y.y, y.z));
        group(9, "$HANDSEED");
        group(5, hex(m_nextHandle));
        // Kept variables are written only as whole groups (never text that ends the section).
        if (DxfGroupFiler::isGroupText(m_db->hostKeptHeaderDxf())) m_out.keptLines(m_db->hostKeptHeaderDxf());
        endSection();
    }

    const ClassFacts& factsOf(const AcDbObject* obj) {
        static const ClassFacts none;
        AcRxClass* cls = obj ? obj->isA() : nullptr;
        if (!cls) return none;
        return m_recentClasses.of(cls, [&](AcRxClass*) -> const ClassFacts& { return classFactsOf(obj, cls); });
    }

    const ClassFacts& classFactsOf(const AcDbObject* obj, AcRxClass* cls) {
        if (auto found = m_classFacts.find(cls); found != m_classFacts.end()) return found->second;
        // While worker threads read the facts, those of a class met only now (of an object
        // drawing proxy graphics made) are kept apart.
        auto& known = m_workersRunning ? m_lateClassFacts : m_classFacts;
        if (auto found = known.find(cls); found != known.end()) return found->second;
        ClassFacts facts;
        facts.custom = hostIsCustomClass(cls);
        facts.entity = cls->isDerivedFrom(AcDbEntity::desc());
        facts.customEntity = facts.custom && facts.entity;
        facts.proxyEntity = cls->isDerivedFrom(AcDbProxyEntity::desc());
        facts.proxyObject = cls->isDerivedFrom(AcDbProxyObject::desc());
        facts.entityOrTable = facts.entity || cls->isDerivedFrom(AcDbSymbolTable::desc()) ||
                              cls->isDerivedFrom(AcDbSymbolTableRecord::desc());
        facts.attributeDefinition = m_attributeDefinitionClass && cls->isDerivedFrom(m_attributeDefinitionClass);
        facts.wireframe = hostWritesWireframeProxyGraphics(obj);
        facts.onWorkers = facts.entity && !facts.custom &&
                          std::find(m_kindsOnWorkers.begin(), m_kindsOnWorkers.end(), cls) != m_kindsOnWorkers.end();
        return known.emplace(cls, facts).first->second;
    }

    // The facts of a class for a worker thread: those the survey found, read only.
    const ClassFacts& surveyedFactsOf(AcRxClass* cls) const {
        static const ClassFacts mainThreadOnly;
        auto known = m_classFacts.find(cls);
        return known == m_classFacts.end() ? mainThreadOnly : known->second;
    }

    void classes() {
        beginSection("CLASSES");
        for (auto& [cls, count] : m_customCounts)
            classRecord(cls->dxfName(), cls->name(), cls->appName(), cls->proxyFlags(), count,
                        cls->isDerivedFrom(AcDbEntity::desc()));
        // Entities kept as proxies declare their original class again.
        std::map<std::wstring, std::pair<const AcDbProxyEntity*, int>> proxies;
        for (const AcDbProxyEntity* proxy : m_proxyEntities) {
            const std::wstring name = declaredDxfName(proxy);
            if (name.empty()) continue;
            auto& entry = proxies[name];
            entry.first = proxy;
            ++entry.second;
        }
        for (auto& [dxfName, entry] : proxies) {
            if (m_classIds.count(dxfName)) continue;
            ACHAR* className = entry.first->originalClassName();
            ACHAR* appName = entry.first->applicationDescription();
            // Entities of kinds every reader knows (a VIEWPORT ...) have no class record.
            if (*appName) classRecord(dxfName, className, appName, entry.first->proxyFlags(), entry.second, true);
            acutDelString(className);
            acutDelString(appName);
        }
        endSection();
    }

    void classRecord(const std::wstring& dxfName, const std::wstring& className, const std::wstring& appName,
                     int proxyFlags, int count, bool isEntity) {
        m_classIds.emplace(dxfName, 500 + static_cast<int>(m_classIds.size()));
        group(0, "CLASS");
        group(1, dxfName);
        group(2, className);
        group(3, appName);
        groupInt(90, proxyFlags);
        groupInt(91, count);
        groupInt(280, 0);
        groupInt(281, isEntity ? 1 : 0);
    }

    // The DXF name a proxy is declared under: that of its class when a module has it loaded
    // (the reader keeps a proxy of a loaded class only under the class's own name), else
    // the one it was read with, unless that is the name of a loaded class or of a host
    // record (the reader would take the proxy for one of those): then none.
    static std::wstring declaredDxfName(const AcDbProxyEntity* proxy) {
        ACHAR* className = proxy->originalClassName();
        const AcRxClass* loaded = acrxFindClass(className);
        acutDelString(className);
        if (loaded && hostIsCustomClass(loaded)) return loaded->dxfName();
        ACHAR* dxfName = proxy->originalDxfName();
        std::wstring name = dxfName;
        acutDelString(dxfName);
        return isHostRecordDxfName(name) ? std::wstring() : name;
    }

    int classIdOf(const AcDbProxyEntity* proxy) const {
        auto it = m_classIds.find(declaredDxfName(proxy));
        return it == m_classIds.end() ? 499 : it->second;
    }

    void object(const AcDbObject* obj) {
        if (!obj) return;  // an id without its object (a damaged drawing): nothing to write
        object(obj, factsOf(obj));
    }

    void object(const AcDbObject* obj, const ClassFacts& facts) {
        // A proxy read from a DXF file is written back as it was read, under the class id
        // of its class in this file.
        auto* proxy = facts.proxyEntity ? static_cast<const AcDbProxyEntity*>(obj) : nullptr;
        if (proxy && !proxy->hostOriginalDxf().empty() && DxfGroupFiler::isGroupText(proxy->hostOriginalDxf())) {
            const bool proxyRecord = hostIsProxyRecordText(proxy->hostOriginalDxf());
            ACHAR* dxfName = proxy->originalDxfName();
            group(0, proxyRecord ? std::wstring(L"ACAD_PROXY_ENTITY") : std::wstring(dxfName));
            acutDelString(dxfName);
            group(5, obj->handle().text());
            m_out.keptLines(proxyRecord ? hostWithProxyClassId(proxy->hostOriginalDxf(), classIdOf(proxy))
                                    : proxy->hostOriginalDxf());
            return;
        }
        // So is an object of a class the host does not know.
        if (auto* kept = facts.proxyObject ? static_cast<const AcDbProxyObject*>(obj) : nullptr;
            kept && !kept->hostOriginalDxf().empty()) {
            group(0, kept->hostOriginalDxfName());
            group(5, obj->handle().text());
            m_out.keptLines(kept->hostOriginalDxf());
            return;
        }
        // Graphics go in among the object's groups; an object without them is written
        // straight as text.
        const auto recorded = m_graphics.find(obj);
        const bool wireframe = !proxy && recorded == m_graphics.end() && facts.wireframe;
        if (!proxy && recorded == m_graphics.end() && !wireframe) return writeStraight(m_out, obj);
        DxfGroupFiler filer(m_db, false);
        filer.writeString(AcDb::kDxfStart, dxfNameTextOf(obj));
        obj->dxfOutFields(&filer);
        if (proxy) addProxyGraphics(proxy, filer.groups());
        else if (recorded != m_graphics.end()) addEntityGraphics(recorded->second, filer.groups());
        else if (wireframe)
            addEntityGraphics(gi::recordEntity(const_cast<AcDbEntity*>(AcDbEntity::cast(obj)), kAcGiSaveWorldDrawForProxy),
                              filer.groups());
        // Extended data follows the object's groups, application by application.
        for (const resbuf* rb = obj->hostXDataChain(); rb; rb = rb->rbnext) filer.writeResBuf(*rb);
        filer.appendText(m_out);
    }

    // An object without graphics: its groups, then its extended data, as text to out.
    void writeStraight(DxfTextOut& out, const AcDbObject* obj) const {
        DxfGroupFiler filer(m_db, false);
        filer.writeTextTo(&out);
        filer.writeString(AcDb::kDxfStart, dxfNameTextOf(obj));
        obj->dxfOutFields(&filer);
        for (const resbuf* rb = obj->hostXDataChain(); rb; rb = rb->rbnext) filer.writeResBuf(*rb);
    }

    // A module's entity: its graphics close its AcDbEntity subclass.
    void addEntityGraphics(const std::vector<gi::RecordedPrimitive>& record, std::vector<DxfGroup>& groups) {
        size_t at = groups.size();
        int markers = 0;
        for (size_t i = 0; i < groups.size(); ++i)
            if (groups[i].code == 100 && ++markers == 2) {
                at = i;
                break;
            }
        hostInsertProxyGraphicsGroups(groups, at, hostEncodeProxyGraphics(record, m_tables));
    }

    // A proxy of a drawing file: the class id of its class, then its graphics.
    void addProxyGraphics(const AcDbProxyEntity* proxy, std::vector<DxfGroup>& groups) {
        for (size_t i = 0; i < groups.size(); ++i)
            if (groups[i].code == 91) {
                groups[i].integer = classIdOf(proxy);
                auto* drawn = const_cast<AcDbProxyEntity*>(proxy);
                hostInsertProxyGraphicsGroups(
                    groups, i + 1,
                    hostEncodeProxyGraphics(gi::recordEntity(drawn, kAcGiSaveWorldDrawForProxy), m_tables));
                return;
            }
    }

    void tables() {
        beginSection("TABLES");
        const AcDbObjectId order[] = {m_db->viewportTableId(), m_db->linetypeTableId(), m_db->layerTableId(),
                                      m_db->textStyleTableId(), m_db->viewTableId(), m_db->UCSTableId(),
                                      m_db->regAppTableId(), m_db->dimStyleTableId(), m_db->blockTableId()};
        for (const AcDbObjectId& tid : order) {
            auto* t = table<AcDbSymbolTable>(tid);
            if (!t) continue;
            DxfGroupFiler filer(m_db, false);
            filer.writeTextTo(&m_out);
            filer.writeString(AcDb::kDxfStart, L"TABLE");
            filer.writeString(AcDb::kDxfSymbolTableName, t->hostTableName());
            t->dxfOutFields(&filer);
            for (const AcDbObjectId& rid : t->hostRecordIds())
                if (!erasedEntry(rid)) object(rid.stub()->object());
            group(0, "ENDTAB");
        }
        endSection();
    }

    // An entity and, for complex ones, its vertices or attributes and SEQEND.
    void entity(const AcDbObjectId& id) {
        if (erasedEntry(id) || !id.stub()->object()) return;
        const AcDbObject* obj = id.stub()->object();
        const ClassFacts& facts = factsOf(obj);
        object(obj, facts);
        if (facts.entity) {
            auto* e = static_cast<const AcDbEntity*>(obj);
            AcDbObjectIdArray subs;
            e->hostGetSubentityIds(subs);
            for (int i = 0; i < subs.length(); ++i) entity(subs[i]);
        }
    }

    void entitiesOf(const AcDbObjectId* ids, size_t count) {
        for (size_t i = 0; i < count; ++i) {
            prefetchAhead(ids, i, count);
            entity(ids[i]);
        }
    }

    void blocks() {
        beginSection("BLOCKS");
        for (const BlockHandles& bh : m_blockHandles) {
            auto* btr = table<AcDbBlockTableRecord>(bh.record);
            if (!btr) continue;
            std::wstring layerZero = nameOf(m_db->layerZero(), L"0");
            group(0, "BLOCK");
            group(5, hex(bh.begin));
            group(330, btr->handle().text());
            group(100, "AcDbEntity");
            if (bh.record == m_db->paperSpaceId()) groupInt(67, 1);
            group(8, layerZero);
            group(100, "AcDbBlockBegin");
            group(2, btr->hostName());
            // A block's entities are walked for its attribute definitions only when the
            // drawing holds any.
            const bool attributes = m_anyAttributeDefinition && btr->hasAttributeDefinitions();
            groupInt(70, (btr->isAnonymous() ? 1 : 0) | (attributes ? 2 : 0));
            groupPoint(10, btr->origin());
            group(3, btr->hostName());
            group(1, "");
            // The model and the current paper space have theirs in the ENTITIES section; the
            // other paper space layouts keep theirs in their block.
            if (bh.record != m_db->modelSpaceId() && bh.record != m_db->paperSpaceId())
                entitiesOf(btr->hostEntityIds().data(), btr->hostEntityIds().size());
            group(0, "ENDBLK");
            group(5, hex(bh.end));
            group(330, btr->handle().text());
            group(100, "AcDbEntity");
            if (bh.record == m_db->paperSpaceId()) groupInt(67, 1);
            group(8, layerZero);
            group(100, "AcDbBlockEnd");
        }
        endSection();
    }

    void entities() {
        beginSection("ENTITIES");
        std::vector<EntityRun> spaces;
        for (const AcDbObjectId& space : {m_db->modelSpaceId(), m_db->paperSpaceId()})
            if (auto* btr = table<AcDbBlockTableRecord>(space))
                spaces.push_back({btr->hostEntityIds().data(), btr->hostEntityIds().size()});
        if (!entitiesInBatches(spaces))
            for (const EntityRun& space : spaces) entitiesOf(space.ids, space.count);
        endSection();
    }

    // A large drawing's model and paper space entities are written in batches on a few
    // worker threads; the main thread passes the batches' text on in order, so the text
    // is the same as when one thread writes it all. The rule that keeps this safe:
    // workers only read, and write only their own batch. A worker writes an entity only
    // if it is of one of the host's kinds in kEntityKindsOnWorkers (and so are its
    // vertices or attributes, each checked the same way). Anything else (a module's
    // entity, whose own code writes it and whose graphics were drawn for the save; a
    // proxy; a solid or region, drawn as wireframe as it is written; a dimension, which
    // measures itself; a kind the survey did not meet) is left as a cut in the batch and
    // written, with its vertices or attributes, by the main thread in its place when it
    // passes the batch on. The state workers read is made ready before they start: the
    // facts of every class the survey met (read only while they run; classes met later
    // are kept apart), the drawn graphics, the handle order.
    bool entitiesInBatches(const std::vector<EntityRun>& spaces) {
        const DxfEntityBatching settings = g_entityBatching;
        size_t total = 0;
        for (const EntityRun& space : spaces) total += space.count;
        const unsigned hardware = std::thread::hardware_concurrency();
        const unsigned threads =
            settings.threads ? settings.threads : std::min(hardware > 1 ? hardware - 1 : 0u, kMostEntityThreads);
        if (threads == 0 || total < std::max<size_t>(settings.fromEntities, 1)) return false;
        const size_t batchEntities = std::max<size_t>(settings.batchEntities, 1);
        std::vector<EntityRun> runs;
        for (const EntityRun& space : spaces)
            for (size_t at = 0; at < space.count; at += batchEntities)
                runs.push_back({space.ids + at, std::min(batchEntities, space.count - at)});
        // A few batches per thread in flight: enough that no worker waits for the main
        // thread, few enough that little text is held.
        std::vector<EntityBatch> slots(2 * static_cast<size_t>(threads) + 2);
        m_workersRunning = true;
        struct Running {
            bool& flag;
            ~Running() { flag = false; }
        } running{m_workersRunning};
        std::optional<OrderedBatches> workers;
        try {
            workers.emplace(runs.size(), threads, slots.size(),
                            [&](size_t job) { writeBatch(runs[job], slots[job % slots.size()]); });
        } catch (const std::system_error&) {
            return false;  // no threads to be had: one thread writes it all
        }
        for (size_t job = 0; job < runs.size(); ++job) {
            workers->waitFor(job);
            const EntityBatch& batch = slots[job % slots.size()];
            const std::string_view text = batch.text;
            size_t from = 0;
            for (const EntityBatch::Cut& cut : batch.cuts) {
                m_out.lines(text.substr(from, cut.at - from));
                entity(cut.id);
                from = cut.at;
            }
            m_out.lines(text.substr(from));
            workers->release(job);
        }
        return true;
    }

    // On a worker thread: a batch's entities as text.
    void writeBatch(const EntityRun& run, EntityBatch& batch) const {
        batch.text.clear();
        batch.cuts.clear();
        RecentClasses recent;
        DxfTextOut out(batch.buffer, [&batch](std::string_view part) { batch.text.append(part); }, kBatchPart);
        for (size_t i = 0; i < run.count; ++i) {
            prefetchAhead(run.ids, i, run.count);
            entityOnWorker(run.ids[i], out, batch, recent);
        }
        out.finish();
    }

    void entityOnWorker(const AcDbObjectId& id, DxfTextOut& out, EntityBatch& batch, RecentClasses& recent) const {
        if (erasedEntry(id) || !id.stub()->object()) return;
        const AcDbObject* obj = id.stub()->object();
        AcRxClass* cls = obj->isA();
        const ClassFacts& facts = recent.of(cls, [this](AcRxClass* c) -> const ClassFacts& { return surveyedFactsOf(c); });
        if (!facts.onWorkers) {
            out.finish();
            batch.cuts.push_back({batch.text.size(), id});
            return;
        }
        writeStraight(out, obj);
        AcDbObjectIdArray subs;
        static_cast<const AcDbEntity*>(obj)->hostGetSubentityIds(subs);
        for (int i = 0; i < subs.length(); ++i) entityOnWorker(subs[i], out, batch, recent);
    }

    // The part at the head of m_text goes to the file's writing thread; the next part is
    // made meanwhile in the buffer that thread is done with.
    void writeBehind(size_t partSize) {
        m_text.resize(partSize);
        m_text = m_file->writeBehind(std::move(m_text));
        m_text.resize(kFilePart);
    }

    void objects() {
        beginSection("OBJECTS");
        std::set<AcDbStub*> written;
        // The named-objects dictionary first, then every other object that is no
        // entity, table or record, in handle order.
        AcDbObjectId nod = m_db->namedObjectsDictionaryId();
        if (nod.isValid() && nod.stub()->object()) {
            object(nod.stub()->object());
            written.insert(nod.stub());
        }
        for (const AcDbObjectId& id : m_objectIds) {
            if (erasedEntry(id) || written.count(id.stub())) continue;
            object(id.stub()->object());
        }
        endSection();
    }

    AcDbDatabase* m_db;
    WinFileReplacement* m_file;
    uint64_t m_nextHandle = 0;
    std::unordered_map<const AcDbObject*, std::vector<gi::RecordedPrimitive>> m_graphics;
    ProxyGraphicsTables m_tables;
    std::map<std::wstring, int> m_classIds;  // by DXF name: 500 + place in CLASSES
    std::vector<BlockHandles> m_blockHandles;
    size_t m_objectCount = 0;  // of the drawing, not erased
    std::map<AcRxClass*, int> m_customCounts;  // objects of each module class
    std::vector<const AcDbProxyEntity*> m_proxyEntities;
    std::vector<AcDbObjectId> m_objectIds;  // those of the OBJECTS section, in handle order
    std::unordered_map<AcRxClass*, ClassFacts> m_classFacts;
    std::unordered_map<AcRxClass*, ClassFacts> m_lateClassFacts;  // met while workers ran
    RecentClasses m_recentClasses;  // the main thread's
    std::vector<AcRxClass*> m_kindsOnWorkers = [] {
        std::vector<AcRxClass*> kinds;
        for (const wchar_t* name : kEntityKindsOnWorkers)
            if (AcRxClass* cls = acrxFindClass(name)) kinds.push_back(cls);
        return kinds;
    }();
    bool m_workersRunning = false;
    AcRxClass* m_attributeDefinitionClass = acrxFindClass(L"AcDbAttributeDefinition");
    bool m_anyAttributeDefinition = false;  // a live one anywhere in the drawing
    std::string m_text;  // the whole text, or the part on its way to the file
    DxfTextOut m_out;
};

}  // namespace

std::string hostDxfText(AcDbDatabase* db) { return DxfWriter(db, nullptr).write(); }

DxfEntityBatching hostSetDxfEntityBatching(const DxfEntityBatching& batching) {
    return std::exchange(g_entityBatching, batching);
}

Acad::ErrorStatus AcDbDatabase::dxfOut(const ACHAR* fileName, int, AcDb::AcDbDwgVersion, bool) {
    if (!fileName || !*fileName) return Acad::eInvalidInput;
    WinFileReplacement file{std::wstring_view(fileName)};
    DxfWriter(this, &file).write();
    const Acad::ErrorStatus es = hostFinishDrawingFile(file);
    if (es == Acad::eOk) hostClearChanges();
    return es;
}
