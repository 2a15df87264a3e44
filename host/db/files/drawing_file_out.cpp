// Writing the stand-in's own drawing file (see drawing_file.h): the header, then every
// object that is not erased, in handle order, each value formatted straight into its bytes.
// A file goes to the disk in parts as it is made; from a few thousand objects on, objects
// of the host's entity kinds are filed in batches on worker threads.
#include "db/files/drawing_file.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "db/db_database.h"
#include "db/db_entity.h"
#include "db/db_object.h"
#include "db/db_stub.h"
#include "db/entities/proxy_entity.h"
#include "db/filers/dwg_tape_filer.h"
#include "db/filers/dwg_tape_filer_bytes.h"
#include "db/files/drawing_file_format.h"
#include "db/files/drawing_file_io.h"
#include "db/files/entity_kinds_on_workers.h"
#include "db/files/ordered_batches.h"
#include "db/files/proxy_graphics.h"
#include "rx/rx_class.h"
#include "win/code_pages.h"
#include "win/file_replace.h"

namespace {

// Where the value count goes: after the magic.
constexpr size_t kCountAt = sizeof kDrawingFileMagic - 1;
// A file goes to the disk in parts of about this size, as a DXF save's text does.
constexpr size_t kFilePart = size_t(1) << 20;

DrawingFileBatching g_batching;
constexpr unsigned kMostThreads = 6;

void writeHeader(AcDbDatabase* db, AcDbDwgFiler& out) {
    for (AcDbObjectId id : {db->blockTableId(), db->layerTableId(), db->linetypeTableId(), db->textStyleTableId(),
                            db->dimStyleTableId(), db->UCSTableId(), db->viewTableId(), db->viewportTableId(),
                            db->regAppTableId(), db->namedObjectsDictionaryId(), db->clayer(), db->celtype(),
                            db->textstyle(), db->dimstyle()})
        out.writeHardPointerId(id);
    out.writePoint3d(db->insbase());
    out.writePoint3d(db->ucsorg());
    out.writeVector3d(db->ucsxdir());
    out.writeVector3d(db->ucsydir());
    out.writeDouble(db->ltscale());
    out.writeUInt64(db->handseed().value());
    out.writeString(winUtf8ToWide(db->hostKeptHeaderDxf()).c_str());
    out.writePoint2d(db->limmin());
    out.writePoint2d(db->limmax());
    out.writeInt16(db->insunits());
}

// A proxy read from a drawing file goes back under its original class with the values
// it was read with (tape is room for them).
bool writeOriginalOfProxy(const AcDbObject* object, DwgTapeFiler& tape, DwgTapeBytesOut& out) {
    auto* proxy = AcDbProxyEntity::cast(object);
    if (!proxy || !proxy->hostHasOriginalValues()) return false;
    tape.clear();
    size_t pos = 0;
    if (!tape.deserialize(proxy->hostOriginalValues(), pos, proxy->hostOriginalValueCount())) return false;
    ACHAR* className = proxy->originalClassName();
    out.writeString(className);
    acutDelString(className);
    out.writeUInt64(object->handle().value());
    out.writeUInt32(static_cast<Adesk::UInt32>(tape.values().size()));
    for (const TapeValue& v : tape.values()) out.value(v);
    return true;
}

// What the writer asks of each object's class, asked once per class: a drawing has many
// objects and few classes.
struct ClassFacts {
    std::string nameValue;     // the class name as a value of the byte form
    bool proxyEntity = false;  // its objects may be proxies read from a drawing file
    bool onWorkers = false;    // worker threads may file its objects
};

// The facts of the classes met, by class; each thread that writes keeps its own.
class ClassFactsCache {
public:
    explicit ClassFactsCache(const std::vector<AcRxClass*>& kindsOnWorkers) : m_kindsOnWorkers(kindsOnWorkers) {}

    const ClassFacts& of(AcRxClass* cls) {
        if (cls == m_last) return *m_lastFacts;
        auto [at, made] = m_facts.try_emplace(cls);
        if (made) {
            DwgTapeBytesOut name(at->second.nameValue);
            name.writeString(cls->name());
            at->second.proxyEntity = cls->isDerivedFrom(AcDbProxyEntity::desc());
            at->second.onWorkers =
                std::find(m_kindsOnWorkers.begin(), m_kindsOnWorkers.end(), cls) != m_kindsOnWorkers.end();
        }
        m_last = cls;
        m_lastFacts = &at->second;
        return at->second;
    }

private:
    const std::vector<AcRxClass*>& m_kindsOnWorkers;
    std::unordered_map<AcRxClass*, ClassFacts> m_facts;
    AcRxClass* m_last = nullptr;
    const ClassFacts* m_lastFacts = nullptr;
};

// Objects filed on a worker thread: their bytes (each object with its class name, handle
// and number of values), and the objects the thread left to the main thread with where
// their bytes go.
struct ObjectBatch {
    struct Cut {
        size_t at;        // where in bytes the object's bytes go
        uint64_t values;  // the values in bytes before it
        AcDbObject* object;
    };
    std::string bytes;
    uint64_t values = 0;
    std::vector<Cut> cuts;
    // Kept from one job of the slot to the next: where one object's values are made, and
    // the classes met.
    std::string objectBytes;
    std::optional<ClassFactsCache> classes;
};

class DrawingWriter {
public:
    DrawingWriter(AcDbDatabase* db, DwgTapeBytesOut& out) : m_db(db), m_out(out) {}

    // Writes the drawing after the file's head (the magic and room for the count) to out.
    // An object holding a number the reader would take for damage fails the write
    // (eFilerError, the object named as the problem): the caller keeps nothing of it.
    Acad::ErrorStatus write() {
        AcDbObjectIdArray ids;
        m_db->getAllObjectIds(ids);
        m_graphics = hostSaveProxyGraphics(m_db, ids);
        // The drawing's own entries: asked directly rather than looked up among live ones.
        m_objects.reserve(static_cast<size_t>(ids.length()));
        for (int i = 0; i < ids.length(); ++i)
            if (!ids[i].stub()->isErased()) m_objects.push_back(ids[i].stub()->object());
        const auto& foreign = m_db->hostForeignObjects();

        std::string head(kDrawingFileMagic);
        head.append(sizeof(uint64_t), '\0');
        m_out.appendBytes(head, 0);
        writeHeader(m_db, m_out);
        m_out.writeUInt32(static_cast<Adesk::UInt32>(m_objects.size() + foreign.size()));
        std::optional<Acad::ErrorStatus> inBatches = objectsInBatches();
        if (inBatches && *inBatches != Acad::eOk) return *inBatches;
        if (!inBatches)
            for (AcDbObject* object : m_objects)
                if (const Acad::ErrorStatus es = fileObject(object); es != Acad::eOk) return es;
        for (const AcDbDatabase::ForeignObject& f : foreign) {
            m_tape.clear();
            size_t pos = 0;
            if (!m_tape.deserialize(f.values, pos, f.valueCount)) continue;
            m_objectOut.clear();
            for (const TapeValue& v : m_tape.values()) m_objectOut.value(v);
            std::string nameValue;
            DwgTapeBytesOut(nameValue).writeString(f.className.c_str());
            putObject(m_out, nameValue, f.handle, m_objectOut);
        }
        return Acad::eOk;
    }

private:
    // An object's class name, handle and number of values, then its values.
    static void putObject(DwgTapeBytesOut& out, std::string_view classNameValue, uint64_t handle,
                          const DwgTapeBytesOut& values) {
        out.appendBytes(classNameValue, 1);
        out.writeUInt64(handle);
        out.writeUInt32(static_cast<Adesk::UInt32>(values.valueCount()));
        out.appendBytes(values.written(), values.valueCount());
    }

    // On the main thread: any object, proxies and module entities with their graphics.
    Acad::ErrorStatus fileObject(AcDbObject* object) {
        const ClassFacts& facts = m_classes.of(object->isA());
        if (facts.proxyEntity && writeOriginalOfProxy(object, m_tape, m_out)) return Acad::eOk;
        m_objectOut.clear();
        object->dwgOutFields(&m_objectOut);
        bool finite = m_objectOut.realsAreFinite();
        auto graphics = m_graphics.find(object);
        if (graphics != m_graphics.end()) {
            m_tape.clear();
            hostAppendProxyTrailer(AcDbEntity::cast(object), graphics->second, m_tape);
            finite = finite && hostTapeRealsAreFinite(m_tape.values());
            for (const TapeValue& v : m_tape.values()) m_objectOut.value(v);
        }
        if (!finite) {
            ACHAR handle[32];
            object->handle().getIntoAsciiBuffer(handle, 32);
            hostSetDrawingFileProblem(L"the " + std::wstring(object->isA()->name()) + L" object " + handle +
                                      L" holds a number that is not finite");
            return Acad::eFilerError;
        }
        putObject(m_out, facts.nameValue, object->handle().value(), m_objectOut);
        return Acad::eOk;
    }

    // The objects in batches on worker threads, their bytes passed on in order by the main
    // thread; nullopt when too few objects or no threads to be had (the caller writes them
    // on one thread). Workers only read, and write only their own batch. A worker files an
    // object only if it is of one of the host's entity kinds (exact classes: a module's
    // subclass of one is not among them) and all its numbers are finite. Anything else
    // (tables, records, dictionaries, a module's entity with the graphics drawn for the
    // save, a proxy, an object that fails the write) is left as a cut in the batch and
    // written by the main thread in its place when it passes the batch on. The bytes are
    // those one thread writes.
    std::optional<Acad::ErrorStatus> objectsInBatches() {
        const DrawingFileBatching settings = g_batching;
        const unsigned hardware = std::thread::hardware_concurrency();
        const unsigned threads =
            settings.threads ? settings.threads : std::min(hardware > 1 ? hardware - 1 : 0u, kMostThreads);
        const size_t total = m_objects.size();
        if (threads == 0 || total < std::max<size_t>(settings.fromObjects, 1)) return std::nullopt;
        const size_t batchObjects = std::max<size_t>(settings.batchObjects, 1);
        const size_t jobs = (total + batchObjects - 1) / batchObjects;
        // A few batches per thread in flight: enough that no worker waits for the main
        // thread, few enough that little is held.
        std::vector<ObjectBatch> slots(2 * static_cast<size_t>(threads) + 2);
        for (ObjectBatch& slot : slots) slot.classes.emplace(m_kindsOnWorkers);
        std::optional<OrderedBatches> workers;
        try {
            workers.emplace(jobs, threads, slots.size(), [&](size_t job) {
                const size_t from = job * batchObjects;
                writeBatch(from, std::min(total, from + batchObjects), slots[job % slots.size()]);
            });
        } catch (const std::system_error&) {
            return std::nullopt;
        }
        for (size_t job = 0; job < jobs; ++job) {
            workers->waitFor(job);
            const ObjectBatch& batch = slots[job % slots.size()];
            const std::string_view bytes = batch.bytes;
            size_t from = 0;
            uint64_t valuesBefore = 0;
            for (const ObjectBatch::Cut& cut : batch.cuts) {
                m_out.appendBytes(bytes.substr(from, cut.at - from), cut.values - valuesBefore);
                if (const Acad::ErrorStatus es = fileObject(cut.object); es != Acad::eOk) return es;
                from = cut.at;
                valuesBefore = cut.values;
            }
            m_out.appendBytes(bytes.substr(from), batch.values - valuesBefore);
            workers->release(job);
        }
        return Acad::eOk;
    }

    // On a worker thread: the objects from..to of the drawing's list.
    void writeBatch(size_t from, size_t to, ObjectBatch& batch) const {
        batch.bytes.clear();
        batch.cuts.clear();
        ClassFactsCache& classes = *batch.classes;
        DwgTapeBytesOut out(batch.bytes, AcDb::kFileFiler, m_db);
        DwgTapeBytesOut objectOut(batch.objectBytes, AcDb::kFileFiler, m_db);
        constexpr size_t kObjectsAhead = 16;
        for (size_t i = from; i < to; ++i) {
            if (i + kObjectsAhead < to) __builtin_prefetch(m_objects[i + kObjectsAhead]);
            AcDbObject* object = m_objects[i];
            const ClassFacts& facts = classes.of(object->isA());
            if (facts.onWorkers) {
                objectOut.clear();
                object->dwgOutFields(&objectOut);
                if (objectOut.realsAreFinite()) {
                    putObject(out, facts.nameValue, object->handle().value(), objectOut);
                    continue;
                }
            }
            batch.cuts.push_back({out.written().size(), out.valueCount(), object});
        }
        batch.values = out.valueCount();
    }

    AcDbDatabase* m_db;
    DwgTapeBytesOut& m_out;
    std::vector<AcDbObject*> m_objects;  // the drawing's objects that are not erased, in handle order
    std::map<const AcDbObject*, std::vector<gi::RecordedPrimitive>> m_graphics;  // of module entities
    const std::vector<AcRxClass*> m_kindsOnWorkers = [] {
        std::vector<AcRxClass*> kinds;
        for (const wchar_t* name : kEntityKindsOnWorkers)
            if (AcRxClass* cls = acrxFindClass(name)) kinds.push_back(cls);
        return kinds;
    }();
    // The main thread's: one object's values, values that come typed, the classes met.
    std::string m_objectBytes;
    DwgTapeBytesOut m_objectOut{m_objectBytes, AcDb::kFileFiler, m_db};
    DwgTapeFiler m_tape{AcDb::kFileFiler, m_db};
    ClassFactsCache m_classes{m_kindsOnWorkers};
};

}  // namespace

Acad::ErrorStatus hostWriteDrawing(AcDbDatabase* db, std::string& result) {
    std::string bytes;  // given to the caller when the whole drawing is written
    uint64_t count = 0;
    {
        DwgTapeBytesOut out(bytes, AcDb::kFileFiler, db);
        const Acad::ErrorStatus es = DrawingWriter(db, out).write();
        if (es != Acad::eOk) return es;
        count = out.valueCount();
    }
    std::memcpy(bytes.data() + kCountAt, &count, sizeof count);
    result.swap(bytes);
    return Acad::eOk;
}

Acad::ErrorStatus hostWriteDrawingInParts(AcDbDatabase* db, WinFileReplacement& file) {
    std::string buffer;
    Acad::ErrorStatus es;
    uint64_t count = 0;
    {
        // The part at the head of the buffer goes to the file's writing thread; the next
        // part is made meanwhile in the buffer that thread is done with.
        DwgTapeBytesOut out(
            buffer,
            [&buffer, &file](std::string_view part) {
                buffer.resize(part.size());
                buffer = file.writeBehind(std::move(buffer));
                buffer.resize(kFilePart);
            },
            kFilePart, AcDb::kFileFiler, db);
        es = DrawingWriter(db, out).write();
        count = out.valueCount();
    }
    if (es != Acad::eOk) return es;
    file.writeAt(kCountAt, std::string_view(reinterpret_cast<const char*>(&count), sizeof count));
    return Acad::eOk;
}

DrawingFileBatching hostSetDrawingFileBatching(const DrawingFileBatching& batching) {
    return std::exchange(g_batching, batching);
}
