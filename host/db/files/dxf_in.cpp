// Reading an ASCII DXF file into a database: the text is split into groups, the groups
// into records per section, every handle gets its entry first (so references resolve
// in any order), then tables and records, blocks, entities and objects are made and
// read through their own dxfInFields, with extended data and the header settings.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <system_error>
#include <thread>
#include <unordered_set>
#include <vector>

#include "base/error_status_text.h"
#include "base/unicode_escape.h"
#include "db/db_database.h"
#include "db/db_entity.h"
#include "db/db_stub.h"
#include "db/dictionary.h"
#include "db/entities/proxy_entity.h"
#include "db/proxy_object.h"
#include "db/entlist/list_support.h"
#include "db/files/dxf_entity_read_ahead.h"
#include "db/files/dxf_file.h"
#include "db/files/dxf_record_filer.h"
#include "db/files/dxf_record_prefetch.h"
#include "db/files/dxf_text_groups.h"
#include "db/files/dxf_text_split.h"
#include "db/files/file_bytes_read.h"
#include "db/files/pages_let_go.h"
#include "db/files/drawing_file_io.h"
#include "db/files/primitive_entities.h"
#include "db/files/proxy_graphics.h"
#include "db/files/proxy_graphics_codec.h"
#include "db/files/proxy_graphics_groups.h"
#include "db/filers/dwg_tape_filer.h"
#include "db/filers/dxf_group_filer.h"
#include "db/resident_records.h"
#include "db/tables/symbol_tables.h"
#include "db/undo/undo_controller.h"
#include "rx/rx_class.h"
#include "win/case_fold.h"
#include "win/code_pages.h"
#include "win/file_system.h"
#include "win/last_error.h"

namespace {

using dxftext::atLine;
using dxftext::checkValues;
using dxftext::codeLineOf;
using dxftext::Decoder;
using dxftext::quoted;
using dxftext::splitGroups;
using dxftext::trim;
using dxftext::integerOf;
using dxftext::RawGroup;
using dxftext::RawGroups;
using dxftext::trimmedView;

// Records of the ENTITIES section are split, and the host's simple entities read, ahead on
// worker threads from so many on.
std::atomic<size_t> g_prefetchFrom{DxfReadThreads().fromRecords};
std::atomic<unsigned> g_prefetchThreads{0};
constexpr unsigned kMostPrefetchThreads = 6;

struct Record;

// The decoded groups of the records being read, kept beside the records (a drawing has many
// records and reads few at a time, so the records stay small).
class DecodedGroups {
public:
    explicit DecodedGroups(const Decoder& decoder) : m_decoder(decoder) {}
    const std::vector<DxfGroup>& of(const Record& r);
    void release(const Record& r) { m_groups.erase(&r); }

private:
    const Decoder& m_decoder;
    std::unordered_map<const Record*, std::vector<DxfGroup>> m_groups;
};

// A record of a section: its text, split into groups and decoded when first looked at and
// let go once the object is read, so that only the records being read hold their groups.
struct Record {
    // Its handle (0 for none) until its entry is made, then the entry: a drawing has many
    // records, each small.
    union {
        uint64_t handle = 0;
        AcDbStub* stub;
    };
    const char* textStart = nullptr;  // its groups' lines after the "0" group, in the file's text
    uint32_t textLength = 0;
    uint32_t line = 0;  // the line of its "0" group, from 1
    // (Its groups are asked of the reader's DecodedGroups.)

    std::string_view text() const { return {textStart, textLength}; }
    // The type ("LINE", "BLOCK" ...), kept once per reader for all records of the type.
    const std::wstring& type() const { return *m_type; }
    void setType(const std::wstring* type) { m_type = type; }

private:
    const std::wstring* m_type = nullptr;
};

class ConsumedText;

// Lets the record's decoded groups go when the scope ends, and tells consumed (when
// given) that the record is read.
struct ReleaseAtEnd {
    DecodedGroups& decoded;
    Record& record;
    ConsumedText* consumed = nullptr;
    const Record* next = nullptr;
    ~ReleaseAtEnd();
};

// What a record's type line names: its text up to a NUL (the type goes on as a C string,
// so what follows a NUL would not be written back), without blanks at its ends. SECTION,
// ENDSEC and EOF are told the same way, so that no record is written back as one of them.
std::string_view typeLineText(std::string_view line) { return trimmedView(line.substr(0, line.find('\0'))); }

// A handle of plain hexadecimal digits (up to sixteen): what AcDbHandle::parse reads of
// its decoded text. False for anything else.
bool hexHandle(std::string_view text, uint64_t& value) {
    if (text.empty() || text.size() > 16) return false;
    uint64_t v = 0;
    for (char c : text) {
        int digit;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        else return false;
        v = v * 16 + static_cast<uint64_t>(digit);
    }
    value = v;
    return true;
}

// A whole file: every SECTION closed by ENDSEC and the last group EOF. A file cut short
// is refused rather than read as a part of a drawing.
bool checkStructure(std::string_view text, const RawGroups& raw, std::wstring& problem) {
    const RawGroup* open = nullptr;
    std::string openName;
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i].code != 0) continue;
        const std::string_view word = typeLineText(raw[i].value());
        if (word == "SECTION") {
            if (open) break;
            open = &raw[i];
            openName = i + 1 < raw.size() && raw[i + 1].code == 2 ? trim(raw[i + 1].value()) : "";
        } else if (word == "ENDSEC") {
            open = nullptr;
        } else if (word == "EOF") {
            if (open) break;
            if (i + 1 == raw.size()) return true;
        }
    }
    if (open) {
        problem = atLine(codeLineOf(text, open->data)) + L"the section " + winUtf8ToWide(openName) +
                  L" is not closed by ENDSEC (the file is cut short)";
        return false;
    }
    problem = (raw.empty() ? std::wstring() : atLine(codeLineOf(text, raw.back().data))) +
              L"the file ends without its EOF group (it is cut short)";
    return false;
}

// The real values of a group (x, y, z of a point) are finite numbers.
bool finitePoint(const DxfGroup& g) {
    return std::isfinite(g.reals[0]) && std::isfinite(g.reals[1]) && std::isfinite(g.reals[2]);
}

const std::vector<DxfGroup>& DecodedGroups::of(const Record& r) {
    auto [at, added] = m_groups.try_emplace(&r);
    if (added) {
        RawGroups raw;
        dxftext::splitRecordText(r.text(), raw);
        at->second = m_decoder.groups(raw, 0, raw.size());
    }
    return at->second;
}

// Reads groups into an object through its dxfInFields, then the extended data after them;
// handles resolve to the entries of db.
Acad::ErrorStatus readGroupsInto(AcDbDatabase* db, AcDbObject* object, std::vector<DxfGroup> groups) {
    DxfGroupFiler filer(db, false, AcDb::kFileFiler);
    filer.setHandleResolver([db](uint64_t h) {
        AcDbStub* stub = db->hostStubAt(h);
        return stub ? AcDbObjectId(stub) : AcDbObjectId();
    });
    filer.groups() = std::move(groups);
    filer.setGroupsStay();
    const Acad::ErrorStatus es = object->dxfInFields(&filer);
    while (!filer.atEOF() && !filer.atExtendedData()) filer.next();
    if (!filer.atEOF()) {
        resbuf* xdata = filer.toResbufs(filer.position());
        object->setXData(xdata);
        acutRelRb(xdata);
    }
    return es;
}

// The same through a filer over the record's text.
Acad::ErrorStatus readRecordInto(DxfRecordFiler& filer, AcDbObject* object) {
    resbuf* xdata = nullptr;
    const Acad::ErrorStatus es = hostDxfReadRecord(filer, object, xdata);
    if (xdata) {
        object->setXData(xdata);
        acutRelRb(xdata);
    }
    return es;
}

struct Section {
    std::string name;
    size_t begin, end;  // raw groups after "2 name", up to "0 ENDSEC"
};

struct DeclaredClass {
    std::wstring dxfName, className, appName;
    int proxyFlags = 0;
};

// The pages of a file's text that hold records already read are given back to the system
// while the drawing is made, so that a large file's text and its drawing are not held
// whole at once. Only what lies between records of one run (records that follow one
// another in the file, with nothing but their type lines between them) is let go: no
// record still to be read is there.
class ConsumedText {
public:
    explicit ConsumedText(bool enabled) : m_enabled(enabled), m_page(static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE))) {}

    // The records of a section are read in order: done is read, next is to be read.
    void read(const Record& done, const Record* next) {
        if (!m_enabled || !done.textStart) return;
        if (!m_runStart) m_runStart = m_releasedUpTo = address(done.textStart);
        const char* doneEnd = done.textStart + done.textLength;
        if (next && next->textStart && next->textStart > doneEnd &&
            std::count(doneEnd, next->textStart, '\n') == 3) {  // its "0" group between them
            if (address(next->textStart) - m_releasedUpTo >= kAtLeast) letGo(address(next->textStart));
            return;
        }
        letGo(address(doneEnd));  // the run ends here
        m_runStart = 0;
    }

private:
    static constexpr uintptr_t kAtLeast = uintptr_t(1) << 20;  // few system calls
    static uintptr_t address(const char* p) { return reinterpret_cast<uintptr_t>(p); }

    // The whole pages of the run not let go yet, up to before end.
    void letGo(uintptr_t end) {
        const uintptr_t runFirstPage = (m_runStart + m_page - 1) / m_page * m_page;
        const uintptr_t first = std::max(runFirstPage, m_releasedUpTo / m_page * m_page);
        const uintptr_t last = end / m_page * m_page;
        if (last > first) ::madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
        m_releasedUpTo = end;
    }

    bool m_enabled;
    uintptr_t m_page;
    uintptr_t m_runStart = 0;
    uintptr_t m_releasedUpTo = 0;
};

ReleaseAtEnd::~ReleaseAtEnd() {
    decoded.release(record);
    if (consumed) consumed->read(record, next);
}

class DxfReader {
public:
    // consumeText: the text is not needed afterwards; its pages may go once read.
    DxfReader(AcDbDatabase* db, RawGroups& raw, bool utf8, bool consumeText)
        : m_db(db), m_raw(raw), m_decode(utf8), m_consumed(consumeText) {}

    Acad::ErrorStatus read() {
        std::vector<Section> sections;
        for (size_t i = 0; i + 1 < m_raw.size(); ++i) {
            if (m_raw[i].code == 0 && typeLineText(m_raw[i].value()) == "SECTION" && m_raw[i + 1].code == 2) {
                Section s{trim(m_raw[i + 1].value()), i + 2, i + 2};
                size_t j = i + 2;
                while (j < m_raw.size() && !(m_raw[j].code == 0 && typeLineText(m_raw[j].value()) == "ENDSEC")) ++j;
                s.end = j;
                sections.push_back(s);
                i = j;
            }
        }
        if (const Section* classes = find(sections, "CLASSES")) readClasses(*classes);
        const Section* header = find(sections, "HEADER");
        const Section* tables = find(sections, "TABLES");
        if (!tables) m_db->hostBuildDefaultDrawing();
        for (const Section& s : sections) {
            if (s.name == "TABLES" || s.name == "BLOCKS" || s.name == "ENTITIES" || s.name == "OBJECTS")
                splitRecords(s);
        }
        if (header) m_headerGroups = m_decode.groups(m_raw, header->begin, header->end);
        // The records keep their own text: the group index of the whole file goes before
        // the objects are made.
        RawGroups().swap(m_raw);
        // Every handle gets its entry before anything is read.
        for (auto& [name, records] : m_records)
            for (Record& r : records) {
                const uint64_t handle = r.handle;
                r.stub = handle && !m_db->hostStubAt(handle) ? m_db->hostNewStub(handle) : m_db->hostNewStub();
            }
        if (tables) readTables();
        ensureBlockTableAndDictionary();
        // A file may leave out tables or standard records that entities name.
        m_db->hostAddMissingStandardParts(false);
        m_tables = hostProxyGraphicsTables(m_db);
        readBlocks();
        readEntities(m_records["ENTITIES"], m_db->modelSpaceId());
        readObjects();
        checkKeptValues();
        if (header) readHeader();
        m_db->hostSetStandardIds();
        return m_status;
    }

    // The records left out, one line each, when read() gave eDxfPartiallyRead.
    const std::vector<std::wstring>& problems() const { return m_problems; }

private:
    static const Section* find(const std::vector<Section>& sections, const char* name) {
        for (const Section& s : sections)
            if (s.name == name) return &s;
        return nullptr;
    }

    // The CLASS records: the class name, application and proxy flags of each DXF name.
    void readClasses(const Section& s) {
        DeclaredClass* current = nullptr;
        for (size_t i = s.begin; i < s.end; ++i) {
            const RawGroup& g = m_raw[i];
            std::wstring value = m_decode.text(trim(g.value()));
            if (g.code == 0) current = value == L"CLASS" ? &m_classes.emplace_back() : nullptr;
            if (!current) continue;
            if (g.code == 1) current->dxfName = value;
            else if (g.code == 2) current->className = value;
            else if (g.code == 3) current->appName = value;
            else if (g.code == 90) current->proxyFlags = static_cast<int>(strtol(trim(g.value()).c_str(), nullptr, 10));
        }
    }

    // The class a record of the DXF name declares, or the class an ACAD_PROXY_ENTITY
    // names by its id (91: 500 and up, the place of its class in CLASSES).
    DeclaredClass declaredClassOf(const Record& r) const {
        DeclaredClass declared;
        declared.className = r.type();
        declared.dxfName = r.type();
        if (isProxyRecord(r)) {
            declared = DeclaredClass();
            for (const DxfGroup& g : m_decoded.of(r))
                if (g.code == 91 && g.integer >= 500 && g.integer - 500 < static_cast<int64_t>(m_classes.size()))
                    declared = m_classes[static_cast<size_t>(g.integer - 500)];
            return declared;
        }
        for (const DeclaredClass& c : m_classes)
            if (winEqualNoCase(c.dxfName, r.type())) declared = c;
        return declared;
    }

    static bool isProxyRecord(const Record& r) { return winEqualNoCase(r.type(), L"ACAD_PROXY_ENTITY"); }

    // An entity of a DXF name no registered class has, or an ACAD_PROXY_ENTITY: a proxy
    // that keeps the record's groups (all but the handle) for the next DXF save, and
    // draws its proxy graphics.
    AcDbObject* makeProxy(Record& r) {
        const DeclaredClass declared = declaredClassOf(r);
        // A record kept for a class that is not loaded: a class the host has under another
        // DXF name cannot be it (the record would not read as that class later). An
        // ACAD_PROXY_ENTITY of a loaded class, declared under that class's own DXF name, is
        // what the writers make of an entity its class could not read: it stays a proxy, as
        // it was when written, and its class entry is the loaded class's own (the writer
        // declares such a proxy under it).
        AcRxClass* const known = acrxFindClass(declared.className.c_str());
        const bool loadedClassProxy = known && hostIsCustomClass(known) && isProxyRecord(r) &&
                                      classForDxfName(declared.dxfName) == known;
        if (known && known != AcDbProxyEntity::desc() && !loadedClassProxy) {
            noteProblem(r, L"is left out: it names the class " + declared.className + L" under another DXF name");
            return nullptr;
        }
        // Nor can it go back into a file under the DXF name of a host class.
        if (!loadedClassProxy && !declared.dxfName.empty() && !winEqualNoCase(declared.dxfName, r.type()) &&
            isHostRecordDxfName(declared.dxfName)) {
            noteProblem(r, L"is left out: its class is declared under the DXF name " + declared.dxfName);
            return nullptr;
        }
        auto* proxy = new AcDbProxyEntity();
        if (m_db->hostAddAt(r.stub, proxy) != Acad::eOk) {
            delete proxy;
            return nullptr;
        }
        proxy->hostSetOriginal(declared.className, declared.dxfName, declared.appName, declared.proxyFlags);
        std::string text;
        for (const DxfGroup& g : m_decoded.of(r))
            if (g.code != 5) DxfGroupFiler::appendGroupText(text, g);
        auto leaveOut = [&](const wchar_t* reason) -> AcDbObject* {
            noteProblem(r, std::wstring(L"is left out: ") + reason);
            proxy->erase();
            proxy->hostForceClose();
            return nullptr;
        };
        // Kept text must be what a drawing file takes back as the groups of one record.
        if (!DxfGroupFiler::isGroupText(text)) return leaveOut(L"its groups cannot be kept");
        // The writer gives kept text with a proxy's subclass back as an ACAD_PROXY_ENTITY.
        if (!isProxyRecord(r) && hostIsProxyRecordText(text))
            return leaveOut(L"it holds the groups of a proxy entity under another record type");
        // And kept text without it under its class's DXF name, where the groups would be
        // read as that class's record.
        if (isProxyRecord(r) && !hostIsProxyRecordText(text)) return leaveOut(L"it has no AcDbProxyEntity subclass");
        proxy->hostSetOriginalDxf(std::move(text));
        const auto [from, to] = hostSubclassRange(m_decoded.of(r), isProxyRecord(r) ? L"AcDbProxyEntity" : L"AcDbEntity");
        // The filed values an ACAD_PROXY_ENTITY of this host carries go to a drawing file
        // under the entity's own class.
        std::string values;
        size_t count = 0;
        if (isProxyRecord(r) && hostTapeOfEntityData(hostProxyBytesOfGroups(m_decoded.of(r), from, to, true), values, count)) {
            // Values a drawing file would not read back would make the whole file unreadable.
            if (!hostProxyValuesReadBack(m_db, declared.className, values, count)) return leaveOut(L"its entity data is damaged");
            proxy->hostSetOriginalValues(std::move(values), count);
            m_keptValues.push_back({proxy->objectId(), declared.className, r.line, r.type()});
        }
        const std::string graphics = hostProxyBytesOfGroups(m_decoded.of(r), from, to, false);
        if (!graphics.empty()) {
            AcDbVoidPtrArray entities;
            DwgTapeFiler filed;
            for (AcDbEntity* e : hostEntitiesFromPrimitives(hostDecodeProxyGraphics(graphics, m_tables))) {
                // A graphic whose numbers overflowed (a circle of infinite radius from a
                // huge axis) draws nothing and holds what a drawing file cannot: left out,
                // as the drawing writer leaves it out of a custom entity's graphics.
                filed.clear();
                e->dwgOutFields(&filed);
                if (hostTapeRealsAreFinite(filed.values())) entities.append(e);
                else delete e;
            }
            proxy->hostSetGraphics(entities);
        }
        return proxy;
    }

    // An object of a class the host does not know: kept as its groups (all but the handle)
    // for the next DXF save.
    AcDbObject* makeProxyObject(Record& r) {
        std::string text;
        for (const DxfGroup& g : m_decoded.of(r))
            if (g.code != 5) DxfGroupFiler::appendGroupText(text, g);
        // Kept text must be what a drawing file takes back as the groups of one record (a
        // group code of more than four digits is not).
        if (!DxfGroupFiler::isGroupText(text)) {
            noteProblem(r, L"is left out: its groups cannot be kept");
            return nullptr;
        }
        auto* proxy = new AcDbProxyObject();
        if (m_db->hostAddAt(r.stub, proxy) != Acad::eOk) {
            delete proxy;
            return nullptr;
        }
        proxy->hostSetOriginal(r.type(), std::move(text));
        return proxy;
    }

    // An ACAD_PROXY_ENTITY that this host wrote for an entity of a drawing file whose
    // class is loaded now: the entity itself, read from the filed values it carries.
    AcDbObject* liveFromProxyRecord(Record& r) {
        if (!isProxyRecord(r)) return nullptr;
        const DeclaredClass declared = declaredClassOf(r);
        AcRxClass* cls = declared.className.empty() ? nullptr : acrxFindClass(declared.className.c_str());
        if (!cls || AcDbProxyEntity::desc() == cls || !cls->isDerivedFrom(AcDbEntity::desc())) return nullptr;
        const auto [from, to] = hostSubclassRange(m_decoded.of(r), L"AcDbProxyEntity");
        std::string values;
        size_t count = 0;
        if (!hostTapeOfEntityData(hostProxyBytesOfGroups(m_decoded.of(r), from, to, true), values, count)) return nullptr;
        DwgTapeFiler tape(AcDb::kFileFiler, m_db);
        size_t pos = 0;
        if (!tape.deserialize(values, pos, count)) return nullptr;
        AcDbObject* object = make(cls, r);
        if (!object) return nullptr;
        tape.setIdTranslator([this](const TapeValue& v) {
            AcDbStub* stub = v.integer ? m_db->hostStubAt(static_cast<uint64_t>(v.integer)) : nullptr;
            return stub ? AcDbObjectId(stub) : AcDbObjectId();
        });
        tape.rewind();
        // Values its class cannot read keep the entity a proxy of what the file holds, as
        // the drawing-file reader keeps it (the caller makes the proxy).
        if (object->dwgInFields(&tape) != Acad::eOk) {
            delete object;
            return nullptr;
        }
        return object;
    }

    void splitRecords(const Section& s) {
        std::vector<Record>& out = m_records[s.name];
        out.reserve(out.size() + static_cast<size_t>(std::count_if(m_raw.begin() + static_cast<long>(s.begin),
                                                                    m_raw.begin() + static_cast<long>(s.end),
                                                                    [](const RawGroup& g) { return g.code == 0; })));
        size_t i = s.begin;
        while (i < s.end) {
            if (m_raw[i].code != 0) {
                ++i;
                continue;
            }
            size_t j = i + 1;
            while (j < s.end && m_raw[j].code != 0) ++j;
            Record r;
            // Every group is two lines from the file's start on.
            r.line = static_cast<uint32_t>(2 * i + 1);
            r.setType(typeNamed(typeLineText(m_raw[i].value())));
            if (j > i + 1) {
                // From the line after the type's value line to the end of the last value line.
                const std::string_view typeLine = m_raw[i].value();
                const char* begin = static_cast<const char*>(
                    std::memchr(typeLine.data() + typeLine.size(), '\n', static_cast<size_t>(m_raw[j - 1].value().data() - typeLine.data())));
                const char* end = m_raw[j - 1].value().data() + m_raw[j - 1].value().size();
                if (begin && end - (begin + 1) > static_cast<ptrdiff_t>(UINT32_MAX)) {
                    noteProblem(r, L"is left out: it is too long");
                    i = j;
                    continue;
                }
                if (begin) {
                    r.textStart = begin + 1;
                    r.textLength = static_cast<uint32_t>(end - (begin + 1));
                }
            }
            for (size_t k = i + 1; k < j; ++k) {
                if (m_raw[k].code == 5 || m_raw[k].code == 105) {
                    uint64_t h = 0;
                    if (hexHandle(m_raw[k].value(), h) || AcDbHandle::parse(m_decode.text(m_raw[k].value()), h))
                        r.handle = h;
                    break;
                }
            }
            out.push_back(std::move(r));
            i = j;
        }
    }

    // The type a record's type line names, decoded and kept once per reader; the last
    // few lines met are looked up by their bytes first (records of one type come in runs).
    const std::wstring* typeNamed(std::string_view line) {
        // (Slots not filled yet hold no type: an empty type line must not match them.)
        for (const auto& [bytes, type] : m_recentTypes)
            if (type && bytes == line) return type;
        const std::wstring* type = &*m_typeNames.insert(m_decode.text(line)).first;
        m_recentTypes[m_nextRecentType] = {std::string(line), type};
        m_nextRecentType = (m_nextRecentType + 1) % m_recentTypes.size();
        return type;
    }

    // The record's groups as split for the filer, which then stands at their start: a
    // record is split once for what is looked at before it is read and for its reading.
    const RawGroups& rawOf(const Record& r) const {
        if (m_filerRecord != &r) {
            if (m_prefetch && &r >= m_prefetched && &r < m_prefetched + m_prefetchedCount) {
                const RawGroup* groups = nullptr;
                const double* reals = nullptr;
                size_t count = 0;
                m_prefetch->groupsOf(static_cast<size_t>(&r - m_prefetched), groups, reals, count);
                m_filer.start(groups, reals, count);
            } else {
                m_filer.start(r.text());
            }
            m_filerRecord = &r;
        }
        return m_filer.raw();
    }
    DxfRecordFiler& filerOn(const Record& r) {
        if (m_filerRecord == &r) m_filer.restart();
        else rawOf(r);
        return m_filer;
    }

    // Reads the record into the resident object, then its extended data. False (with a
    // problem noted) when the object refuses the record.
    bool readInto(AcDbObject* object, Record& r) {
        m_decoded.release(r);
        const Acad::ErrorStatus es = readRecordInto(filerOn(r), object);
        if (es == Acad::eOk) return true;
        noteProblem(r, L"could not be read (" + std::wstring(acadErrorStatusText(es)) + L")");
        return false;
    }

    // A record the reader cannot take: "line 42: the INSERT record could not be read
    // (eInvalidBlockName)". The drawing is read without it.
    // The filed values proxies keep name other objects by handle: once every object is
    // read, a proxy whose values name one of another kind (a layer that is a dictionary)
    // is left out, as its drawing file would not read back.
    void checkKeptValues() {
        for (const KeptValues& k : m_keptValues) {
            // The reader holds the drawing it makes: a proxy on a locked layer, which would not
            // open for write, is checked and left out as any other.
            AcDbStub* stub = k.proxy.stub();
            auto* proxy = AcDbStub::isLive(stub) && !stub->isErased() ? AcDbProxyEntity::cast(stub->object()) : nullptr;
            if (!proxy) continue;
            if (!hostProxyValuesReadBack(m_db, k.className, proxy->hostOriginalValues(), proxy->hostOriginalValueCount(),
                                         true)) {
                m_status = Acad::eDxfPartiallyRead;
                m_problems.push_back(L"line " + std::to_wstring(k.line) + L": the " + k.type +
                                     L" record is left out: its entity data names objects of another kind");
                proxy->hostForceWriteOpen();
                proxy->erase();
                proxy->hostForceClose();
            }
        }
    }

    void noteProblem(const Record& r, const std::wstring& what) {
        m_status = Acad::eDxfPartiallyRead;
        m_problems.push_back(L"line " + std::to_wstring(r.line) + L": the " + r.type() + L" record " + what);
    }

    AcDbObject* make(AcRxClass* cls, Record& r) {
        AcRxObject* made = cls ? cls->create() : nullptr;
        auto* object = AcDbObject::cast(made);
        if (!object) {
            delete made;
            return nullptr;
        }
        if (m_db->hostAddAt(r.stub, object) != Acad::eOk) {
            delete object;
            return nullptr;
        }
        return object;
    }

    static AcRxClass* tableClass(const std::wstring& name) {
        static const std::map<std::wstring, const wchar_t*> classes = {
            {L"BLOCK_RECORD", L"AcDbBlockTable"}, {L"LAYER", L"AcDbLayerTable"}, {L"LTYPE", L"AcDbLinetypeTable"},
            {L"STYLE", L"AcDbTextStyleTable"}, {L"DIMSTYLE", L"AcDbDimStyleTable"}, {L"UCS", L"AcDbUCSTable"},
            {L"VIEW", L"AcDbViewTable"}, {L"VPORT", L"AcDbViewportTable"}, {L"APPID", L"AcDbRegAppTable"}};
        auto it = classes.find(name);
        return it == classes.end() ? nullptr : acrxFindClass(it->second);
    }

    std::wstring textOf(const Record& r, int code) const {
        for (const DxfGroup& g : m_decoded.of(r))
            if (g.code == code) return g.text;
        return L"";
    }

    void readTables() {
        std::vector<Record>& records = m_records["TABLES"];
        std::map<std::wstring, AcDbObjectId> tableIds;
        struct Pending {
            AcDbObject* object;
            Record* record;
            std::wstring table;
            AcDbSymbolTable* owner = nullptr;  // a record's table (none for a table)
            bool leftOut = false;
            bool finished = false;
        };
        std::vector<Pending> pending;
        AcDbSymbolTable* current = nullptr;
        std::wstring currentName;
        for (Record& r : records) {
            if (r.type() == L"TABLE") {
                currentName = textOf(r, 2);
                current = nullptr;
                if (tableIds.count(currentName)) {
                    // A second table of a kind is left out with its records.
                    noteProblem(r, L"is left out: the file has a " + currentName + L" table before it");
                    continue;
                }
                AcDbObject* t = make(tableClass(currentName), r);
                current = AcDbSymbolTable::cast(t);
                if (current) {
                    tableIds[currentName] = current->objectId();
                    pending.push_back({current, &r, currentName});
                }
                continue;
            }
            if (r.type() == L"ENDTAB") {
                current = nullptr;
                continue;
            }
            if (!current) continue;
            // A table holds records of its own kind only (its name is their DXF name).
            if (!winEqualNoCase(r.type(), currentName)) {
                noteProblem(r, L"is left out: it is in the " + currentName + L" table");
                continue;
            }
            AcDbObject* rec = make(classForDxfName(r.type()), r);
            if (!rec) continue;
            rec->hostSetOwnerId(current->objectId());
            pending.push_back({rec, &r, currentName, current});
        }
        auto nod = m_db->namedObjectsDictionaryId();
        tableIds[L"NOD"] = nod;
        m_db->hostSetTableIds(tableIds);
        // Registered applications first: any record may carry extended data of an
        // application, and the APPID table comes after most others in a file. Then linetypes:
        // layers name theirs; dimension styles last: they name their arrow blocks.
        auto passOf = [](const std::wstring& table) {
            return table == L"APPID" ? 0 : table == L"LTYPE" ? 1 : table == L"DIMSTYLE" ? 3 : 2;
        };
        // Closes a table or record when the reading of its pass is over; the registered
        // applications are closed before the other tables are read, so their extended data
        // finds its applications.
        auto finish = [this](Pending& p) {
            if (p.finished) return;
            p.finished = true;
            if (auto* t = AcDbSymbolTable::cast(p.object)) t->hostSetOwnerId(AcDbObjectId());
            if (p.leftOut) p.object->erase();
            p.object->hostForceClose();
            m_decoded.release(*p.record);
        };
        // A record joins its table once it is read whole and has a name (others name it by
        // that name, and a drawing file keeps no record without one); any other is left out
        // rather than kept half read.
        for (int pass = 0; pass < 4; ++pass) {
            for (Pending& p : pending) {
                if (passOf(p.table) != pass) continue;
                const bool read = readInto(p.object, *p.record);
                const auto* rec = AcDbSymbolTableRecord::cast(p.object);
                if (!p.owner || !rec) continue;
                if (read && *rec->hostName()) {
                    p.owner->hostAppendRecordId(rec->objectId());
                    continue;
                }
                if (read) noteProblem(*p.record, L"is left out: it has no name");
                p.leftOut = true;
            }
            if (pass == 0)
                for (Pending& p : pending)
                    if (passOf(p.table) == 0) finish(p);
        }
        for (Pending& p : pending) finish(p);
        m_db->hostSetStandardIds();
    }

    void ensureBlockTableAndDictionary() {
        if (m_db->blockTableId().isNull()) {
            auto* bt = new AcDbBlockTable();
            AcDbObjectId id;
            m_db->addAcDbObject(id, bt);
            for (const wchar_t* name : {ACDB_MODEL_SPACE, ACDB_PAPER_SPACE}) {
                auto* rec = new AcDbBlockTableRecord();
                rec->setName(name);
                bt->add(rec);
                rec->close();
            }
            bt->close();
            std::map<std::wstring, AcDbObjectId> ids = currentTableIds();
            ids[L"BLOCK_RECORD"] = id;
            m_db->hostSetTableIds(ids);
            m_db->hostSetStandardIds();
        }
    }

    // consumed: told of each record read (the model space's records; a block's are few).
    void appendEntities(std::vector<Record>& records, size_t from, size_t to, AcDbObjectId defaultOwner,
                        ConsumedText* consumed = nullptr) {
        AcDbEntity* complex = nullptr;
        // A complex entity is closed as a command closes it, so that it has its SEQEND even
        // when the file gives it no vertices (other readers need the SEQEND after 66 = 1).
        auto endComplex = [&complex] {
            if (complex) complex->close();
            complex = nullptr;
        };
        for (size_t i = from; i < to; ++i) {
            Record& r = records[i];
            ReleaseAtEnd release{m_decoded, r, consumed, i + 1 < to ? &records[i + 1] : nullptr};
            if (const EntityReadAhead::Read ahead = takeReadAhead(r); ahead.object) {
                appendReadAhead(r, ahead, defaultOwner, complex);
                continue;
            }
            // What is read here may add records and entries, which the workers look up.
            const std::unique_lock<std::mutex> changing = lockForChanges();
            if (winEqualNoCase(r.type(), L"SEQEND")) {
                endComplex();
                continue;
            }
            int flags = 0;
            for (const RawGroup& g : rawOf(r))
                if (g.code == 70) flags = static_cast<int>(integerOf(g.value(), 10));
            bool isSub = winEqualNoCase(r.type(), L"VERTEX") || winEqualNoCase(r.type(), L"ATTRIB");
            if (complex && isSub) {
                // The owner takes its vertex or attribute as a new object of its own.
                AcRxClass* cls = classForType(r.type(), flags, r);
                AcRxObject* made = cls ? cls->create() : nullptr;
                auto* sub = AcDbEntity::cast(made);
                if (!sub) {
                    delete made;
                    continue;
                }
                sub->setDatabaseDefaults(m_db);
                if (!readInto(sub, r)) {
                    delete sub;
                    continue;
                }
                const Acad::ErrorStatus es = complex->hostAppendSubentity(sub);
                if (es == Acad::eOk) {
                    if (sub->objectId().isValid()) sub->hostForceClose();
                } else {
                    // A face naming a vertex the mesh lacks, a vertex after the faces.
                    noteProblem(r, L"is left out: " + hostErrorStatusWithMeaning(es));
                    delete sub;
                }
                continue;
            }
            if (isSub) {
                noteProblem(r, L"is left out: it follows no entity that owns it");
                continue;
            }
            AcDbObject* object = liveFromProxyRecord(r);
            const bool read = object != nullptr;
            if (!object) {
                AcRxClass* cls = isProxyRecord(r) ? nullptr : classForType(r.type(), flags, r);
                object = cls ? make(cls, r) : makeProxy(r);
            }
            auto* entity = AcDbEntity::cast(object);
            if (!entity) {
                if (object) {
                    // A table record or other object among entities is left out.
                    noteProblem(r, L"is left out: it is not an entity");
                    object->erase();
                    object->hostForceClose();
                }
                continue;
            }
            endComplex();
            if (!read && !readInto(entity, r)) {
                // Left out rather than kept half read.
                entity->erase();
                entity->hostForceClose();
                continue;
            }
            appendToOwner(entity, r, defaultOwner, complex);
        }
        const std::unique_lock<std::mutex> changing = lockForChanges();
        endComplex();
    }

    // What the workers read ahead for the record (nothing for a record they leave to this
    // thread, and outside the records split ahead).
    EntityReadAhead::Read takeReadAhead(const Record& r) {
        if (!m_readAhead || &r < m_prefetched || &r >= m_prefetched + m_prefetchedCount) return {};
        rawOf(r);  // its batch is done
        const auto record = static_cast<size_t>(&r - m_prefetched);
        return m_readAhead->take(m_prefetch->slotOf(record), m_prefetch->indexOf(record));
    }

    // While the workers read ahead, the database's tables and entries change only under
    // their lock.
    std::unique_lock<std::mutex> lockForChanges() {
        return m_readAhead ? std::unique_lock<std::mutex>(m_readAhead->databaseLock()) : std::unique_lock<std::mutex>();
    }

    // An entity a worker read: added in the record's entry as this thread adds what it
    // reads, after the complex entity before it is closed, with its extended data.
    void appendReadAhead(Record& r, EntityReadAhead::Read ahead, AcDbObjectId defaultOwner, AcDbEntity*& complex) {
        auto* entity = AcDbEntity::cast(ahead.object);
        if (!entity || m_db->hostAddAt(r.stub, entity) != Acad::eOk) {
            delete ahead.object;
            acutRelRb(ahead.xdata);
            return;
        }
        if (complex || ahead.xdata) {
            const std::unique_lock<std::mutex> changing = lockForChanges();
            if (complex) complex->close();
            complex = nullptr;
            if (ahead.xdata) entity->setXData(ahead.xdata);
            acutRelRb(ahead.xdata);
        }
        appendToOwner(entity, r, defaultOwner, complex);
    }

    // Appends an entity read from r to its block (the paper space for a model space
    // entity marked so); one that takes vertices or attributes stays open as complex for
    // those that follow.
    void appendToOwner(AcDbEntity* entity, const Record& r, AcDbObjectId defaultOwner, AcDbEntity*& complex) {
        AcDbObjectId owner = defaultOwner;
        bool follows = false;
        for (const RawGroup& g : rawOf(r)) {
            if (g.code == 67 && integerOf(g.value(), 10) == 1 && defaultOwner == m_db->modelSpaceId())
                owner = m_db->paperSpaceId();
            if (g.code == 66 && integerOf(g.value(), 10) == 1) follows = true;
        }
        auto* btr = owner.isValid() ? AcDbBlockTableRecord::cast(owner.stub()->object()) : nullptr;
        if (!btr) {
            entity->hostForceClose();
            return;
        }
        entity->hostSetOwnerId(owner);
        btr->hostAppendEntityId(entity->objectId());
        if (entity->hostTakesSubentities() && (follows || winEqualNoCase(r.type(), L"POLYLINE"))) complex = entity;
        else entity->hostForceClose();
    }

    AcRxClass* classForType(const std::wstring& type, int flags, const Record& r) const {
        if (winEqualNoCase(type, L"INSERT")) {
            bool marker = false;
            int rows = 1;
            for (const RawGroup& g : rawOf(r)) {
                marker = marker || (g.code == 100 && m_decode.text(g.value()) == L"AcDbMInsertBlock");
                if (g.code == 71) rows = static_cast<int>(integerOf(g.value(), 10));
            }
            return insertClassFor(marker, flags, rows);
        }
        if (winEqualNoCase(type, L"POLYLINE") || winEqualNoCase(type, L"VERTEX"))
            return oldPolylineClassFor(winEqualNoCase(type, L"VERTEX"), flags);
        if (winEqualNoCase(type, L"DIMENSION")) return dimensionClassForFlags(flags);
        // Looked up once per type (the types are kept once per reader).
        const auto [at, added] = m_classOfType.try_emplace(&type, nullptr);
        if (added) at->second = classForDxfName(type);
        return at->second;
    }

    // Every block's record is made (or found) first, so that an INSERT of a block names a
    // block defined later in the file too; then each block's entities are read.
    void readBlocks() {
        std::vector<Record>& records = m_records["BLOCKS"];
        AcDbBlockTable* bt = nullptr;
        if (m_db->getBlockTable(bt, AcDb::kForWrite) != Acad::eOk) return;
        struct Contents {
            AcDbObjectId owner;
            size_t from, to;
        };
        std::vector<Contents> contents;
        size_t i = 0;
        while (i < records.size()) {
            if (records[i].type() != L"BLOCK") {
                ++i;
                continue;
            }
            Record& begin = records[i];
            ReleaseAtEnd releaseBegin{m_decoded, begin};
            size_t j = i + 1;
            while (j < records.size() && records[j].type() != L"ENDBLK") ++j;
            std::wstring name = textOf(begin, 2);
            AcGePoint3d origin;
            AcDbObjectId owner;
            for (const DxfGroup& g : m_decoded.of(begin)) {
                if (g.code == 10 && finitePoint(g)) origin.set(g.reals[0], g.reals[1], g.reals[2]);
                if (g.code == 330) {
                    AcDbStub* stub = m_db->hostStubAt(static_cast<uint64_t>(g.integer));
                    if (stub && stub->object() && AcDbBlockTableRecord::cast(stub->object())) owner = AcDbObjectId(stub);
                }
            }
            if (owner.isNull()) bt->getAt(name.c_str(), owner);
            if (owner.isNull() && !name.empty()) {
                auto* rec = new AcDbBlockTableRecord();
                rec->setName(name.c_str());
                if (bt->add(owner, rec) == Acad::eOk) rec->close();
                else delete rec;
            }
            if (auto* btr = owner.isValid() ? AcDbBlockTableRecord::cast(owner.stub()->object()) : nullptr) {
                btr->hostForceWriteOpen();
                if (!name.empty() && !winEqualNoCase(btr->hostName(), name)) btr->setName(name.c_str());
                btr->setOrigin(origin);
                btr->hostForceClose();
                contents.push_back({owner, i + 1, j});
            }
            i = j + 1;
        }
        bt->close();
        for (const Contents& c : contents) appendEntities(records, c.from, c.to, c.owner);
    }

    void readEntities(std::vector<Record>& records, AcDbObjectId space) {
        // (The workers stop before what they use goes.)
        std::unordered_map<const std::wstring*, AcRxClass*> classesAhead;
        std::optional<EntityReadAhead> readAhead;
        std::optional<RecordPrefetch> prefetch;
        const unsigned hardware = std::thread::hardware_concurrency();
        const unsigned threads = g_prefetchThreads.load() ? g_prefetchThreads.load()
                                                          : std::min(hardware > 1 ? hardware - 1 : 0u, kMostPrefetchThreads);
        if (threads > 0 && records.size() >= g_prefetchFrom.load()) {
            classesAhead = classesReadAhead();
            size_t textBytes = 0;
            for (const Record& r : records) textBytes += r.text().size();
            const size_t perBatch = RecordPrefetch::batchRecordsFor(records.size(), textBytes);
            readAhead.emplace(m_db, m_decode.utf8(), RecordPrefetch::slotsFor(threads), perBatch);
            auto readOne = [&](size_t slot, size_t index, size_t record, const RawGroup* groups, const double* reals,
                               size_t count) {
                const auto kind = classesAhead.find(&records[record].type());
                if (kind != classesAhead.end()) readAhead->read(slot, index, kind->second, groups, reals, count);
            };
            try {
                prefetch.emplace(records.size(), perBatch, [&records](size_t i) { return records[i].text(); }, threads,
                                 readOne);
            } catch (const std::system_error&) {
                // No threads to be had: the records are split and read as they come.
            }
        }
        struct Ahead {
            DxfReader& reader;
            ~Ahead() {
                reader.m_prefetch = nullptr;
                reader.m_readAhead = nullptr;
            }
        } ahead{*this};
        m_prefetch = prefetch ? &*prefetch : nullptr;
        m_readAhead = prefetch ? &*readAhead : nullptr;
        m_prefetched = records.data();
        m_prefetchedCount = records.size();
        appendEntities(records, 0, records.size(), space, &m_consumed);
        if (!prefetch) return;
        m_prefetch = nullptr;
        m_readAhead = nullptr;
        prefetch.reset();
        readAhead.reset();
        GiveFreeHeapBack();
    }

    // The classes of the file's record types whose entities are read on the workers: their
    // records are made as those of the type's class (not by their flags or a proxy's data).
    std::unordered_map<const std::wstring*, AcRxClass*> classesReadAhead() const {
        std::unordered_map<const std::wstring*, AcRxClass*> classes;
        for (const std::wstring& type : m_typeNames) {
            bool byFlags = false;
            for (const wchar_t* special : {L"INSERT", L"POLYLINE", L"VERTEX", L"DIMENSION", L"SEQEND", L"ATTRIB",
                                           L"ACAD_PROXY_ENTITY"})
                byFlags = byFlags || winEqualNoCase(type, special);
            if (byFlags) continue;
            if (AcRxClass* cls = classForDxfName(type); cls && EntityReadAhead::readsAhead(cls)) classes[&type] = cls;
        }
        return classes;
    }

    void readObjects() {
        std::vector<Record>& records = m_records["OBJECTS"];
        bool first = true;
        for (Record& r : records) {
            ReleaseAtEnd release{m_decoded, r};
            AcRxClass* cls = winEqualNoCase(r.type(), L"ACAD_PROXY_OBJECT") ? nullptr : classForDxfName(r.type());
            // Entities, tables and their records have sections of their own.
            if (cls && (cls->isDerivedFrom(AcDbEntity::desc()) || cls->isDerivedFrom(AcDbSymbolTable::desc()) ||
                        cls->isDerivedFrom(AcDbSymbolTableRecord::desc()))) {
                noteProblem(r, L"is left out: it does not belong in the OBJECTS section");
                continue;
            }
            AcDbObject* object = cls ? make(cls, r) : makeProxyObject(r);
            if (!object) continue;
            if (!readInto(object, r) && !cls) {
                // An object of an unknown class keeps its record's text for the next save,
                // which would write back the values refused here: it is left out instead.
                object->erase();
                object->hostForceClose();
                continue;
            }
            if (first && AcDbDictionary::cast(object)) {
                std::map<std::wstring, AcDbObjectId> ids = currentTableIds();
                ids[L"NOD"] = object->objectId();
                m_db->hostSetTableIds(ids);
            }
            first = false;
            object->hostForceClose();
        }
        if (m_db->namedObjectsDictionaryId().isNull()) {
            auto* nod = new AcDbDictionary();
            AcDbObjectId id;
            m_db->addAcDbObject(id, nod);
            auto* groups = new AcDbDictionary();
            AcDbObjectId gid;
            nod->setAt(ACDB_GROUP_DICTIONARY, groups, gid);
            groups->close();
            nod->close();
            std::map<std::wstring, AcDbObjectId> ids = currentTableIds();
            ids[L"NOD"] = id;
            m_db->hostSetTableIds(ids);
        }
    }

    std::map<std::wstring, AcDbObjectId> currentTableIds() const {
        return {{L"BLOCK_RECORD", m_db->blockTableId()}, {L"LAYER", m_db->layerTableId()},
                {L"LTYPE", m_db->linetypeTableId()},     {L"STYLE", m_db->textStyleTableId()},
                {L"DIMSTYLE", m_db->dimStyleTableId()},  {L"UCS", m_db->UCSTableId()},
                {L"VIEW", m_db->viewTableId()},          {L"VPORT", m_db->viewportTableId()},
                {L"APPID", m_db->regAppTableId()},       {L"NOD", m_db->namedObjectsDictionaryId()}};
    }

    void readHeader() {
        const std::vector<DxfGroup>& groups = m_headerGroups;
        std::wstring var;
        AcDbObjectId clayer, celtype, textstyle, dimstyle;
        auto record = [](AcDbObjectId tableId, const std::wstring& name) { return hostFindRecordId(tableId, name.c_str()); };
        AcGePoint3d ucsOrigin = m_db->ucsorg();
        AcGeVector3d ucsX = m_db->ucsxdir(), ucsY = m_db->ucsydir();
        // The variables the database holds itself are read below; the others are kept as
        // they are and written back.
        static const std::set<std::wstring> held = {L"$ACADVER", L"$DWGCODEPAGE", L"$INSBASE", L"$LTSCALE",
                                                    L"$CLAYER",  L"$CELTYPE",     L"$TEXTSTYLE", L"$DIMSTYLE",
                                                    L"$UCSORG",  L"$UCSXDIR",     L"$UCSYDIR",   L"$HANDSEED",
                                                    L"$LIMMIN",  L"$LIMMAX",      L"$INSUNITS"};
        std::string kept;
        // A group is kept only as text the writers give back and a drawing file keeps (whole
        // groups of known width); any other is dropped. A variable's name goes in with its
        // first kept value, so a variable none of whose values is kept is left out whole.
        std::string pendingName;
        bool keeping = false;
        auto keepValue = [&](const DxfGroup& g) {
            std::string text;
            DxfGroupFiler::appendGroupText(text, g);
            if (!DxfGroupFiler::isGroupText(text)) return;
            kept += pendingName;
            pendingName.clear();
            kept += text;
        };
        for (const DxfGroup& g : groups) {
            if (g.code == 0) {
                // A record start inside the section is no variable's value; what follows it
                // belongs to no variable until the next name.
                var.clear();
                keeping = false;
                continue;
            }
            if (g.code == 9) {
                var = g.text;
                pendingName.clear();
                if (!var.empty() && !held.count(var)) DxfGroupFiler::appendGroupText(pendingName, g);
                keeping = !pendingName.empty() && DxfGroupFiler::isGroupText(pendingName);
                continue;
            }
            if (!finitePoint(g)) continue;  // a setting that is not a finite number keeps its default
            if (keeping) keepValue(g);
            AcGePoint3d p(g.reals[0], g.reals[1], g.reals[2]);
            if (var == L"$CLAYER") clayer = record(m_db->layerTableId(), g.text);
            else if (var == L"$CELTYPE") celtype = record(m_db->linetypeTableId(), g.text);
            else if (var == L"$TEXTSTYLE") textstyle = record(m_db->textStyleTableId(), g.text);
            else if (var == L"$DIMSTYLE") dimstyle = record(m_db->dimStyleTableId(), g.text);
            else if (var == L"$INSBASE") m_db->setInsbase(p);
            else if (var == L"$LTSCALE") m_db->setLtscale(g.reals[0]);
            else if (var == L"$LIMMIN") m_db->setLimmin(AcGePoint2d(p.x, p.y));
            else if (var == L"$LIMMAX") m_db->setLimmax(AcGePoint2d(p.x, p.y));
            else if (var == L"$INSUNITS") m_db->setInsunits(static_cast<Adesk::Int16>(g.integer));
            else if (var == L"$UCSORG") ucsOrigin = p;
            else if (var == L"$UCSXDIR") ucsX.set(p.x, p.y, p.z);
            else if (var == L"$UCSYDIR") ucsY.set(p.x, p.y, p.z);
            else if (var == L"$HANDSEED") {
                uint64_t h = 0;
                if (AcDbHandle::parse(g.text, h)) m_db->hostSetHandseed(h);
            }
        }
        m_db->hostSetCurrentIds(clayer, celtype, textstyle, dimstyle);
        m_db->setUcs(ucsOrigin, ucsX, ucsY);
        m_db->hostSetKeptHeaderDxf(std::move(kept));
    }

    std::vector<DeclaredClass> m_classes;
    ProxyGraphicsTables m_tables;
    AcDbDatabase* m_db;
    RawGroups& m_raw;  // let go once the records are split
    Decoder m_decode;
    mutable DecodedGroups m_decoded{m_decode};  // the groups of the records being read
    // The filer records are read through, and the record it was started on.
    mutable DxfRecordFiler m_filer{m_db, m_decode.utf8()};
    mutable const Record* m_filerRecord = nullptr;
    // The records split ahead (of the ENTITIES section, while it is read).
    RecordPrefetch* m_prefetch = nullptr;
    EntityReadAhead* m_readAhead = nullptr;  // and the entities read there
    const Record* m_prefetched = nullptr;
    size_t m_prefetchedCount = 0;
    ConsumedText m_consumed;
    std::unordered_set<std::wstring> m_typeNames;  // the records' types, each kept once
    std::array<std::pair<std::string, const std::wstring*>, 8> m_recentTypes{};
    size_t m_nextRecentType = 0;
    mutable std::unordered_map<const std::wstring*, AcRxClass*> m_classOfType;
    std::vector<DxfGroup> m_headerGroups;
    std::map<std::string, std::vector<Record>> m_records;
    Acad::ErrorStatus m_status = Acad::eOk;
    std::vector<std::wstring> m_problems;
    // The proxies that keep filed values, for checkKeptValues.
    struct KeptValues {
        AcDbObjectId proxy;
        std::wstring className;
        size_t line;
        std::wstring type;
    };
    std::vector<KeptValues> m_keptValues;
};

}  // namespace

namespace {
Acad::ErrorStatus readDxfText(AcDbDatabase* db, std::string_view text, bool consume) {
    std::wstring problem;
    if (hostIsBinaryDxf(text)) {
        hostSetDrawingFileProblem(L"a binary DXF file, which this host does not read (save it as ASCII DXF)");
        return Acad::eDxfReadAborted;
    }
    if (const std::wstring encoding = hostWideTextEncoding(text); !encoding.empty()) {
        hostSetDrawingFileProblem(L"the file is text in " + encoding +
                                  L", which this host does not read as DXF (save it as UTF-8 or ANSI DXF)");
        return Acad::eDxfReadAborted;
    }
    RawGroups raw;
    if (!splitGroups(text, raw, problem) || !checkValues(text, raw, problem) || !checkStructure(text, raw, problem)) {
        hostSetDrawingFileProblem(problem);
        return Acad::eDxfReadAborted;
    }
    hostSetDrawingFileProblem(L"");
    // Drawings of AC1021 and later are UTF-8; older ones are in the ANSI code page.
    bool utf8 = true;
    for (size_t i = 0; i + 1 < raw.size(); ++i) {
        if (raw[i].code == 9 && trim(raw[i].value()) == "$ACADVER") {
            utf8 = trim(raw[i + 1].value()) >= "AC1021";
            break;
        }
    }
    db->hostClear();
    db->undoController().suspend();
    DxfReader reader(db, raw, utf8, consume);
    Acad::ErrorStatus es = reader.read();
    db->undoController().resume();
    db->undoController().clear();
    db->hostTakeChangedForDisplay();  // what was read is no change to show
    db->hostRestartChangeLog();       // nor one to log
    if (es != Acad::eOk) {
        std::wstring problems;
        for (const std::wstring& p : reader.problems()) problems += (problems.empty() ? L"" : L"; ") + p;
        hostSetDrawingFileProblem(problems.empty() ? L"some objects could not be read" : problems);
    }
    return es;
}
}  // namespace

DxfReadThreads hostSetDxfReadThreads(const DxfReadThreads& threads) {
    const dxftext::SplitThreads split = dxftext::setSplitThreads({threads.fromBytes, threads.threads});
    return {split.fromBytes, g_prefetchFrom.exchange(threads.fromRecords), g_prefetchThreads.exchange(threads.threads)};
}

Acad::ErrorStatus hostReadDxfText(AcDbDatabase* db, const std::string& text) { return readDxfText(db, text, false); }

Acad::ErrorStatus hostReadDxfTextConsuming(AcDbDatabase* db, std::string&& text) {
    const std::string consumed = std::move(text);
    return readDxfText(db, consumed, true);
}

Acad::ErrorStatus AcDbDatabase::dxfIn(const ACHAR* fileName, const ACHAR*) {
    if (!fileName) return Acad::eInvalidInput;
    Acad::ErrorStatus es;
    // The file's bytes read side by side in parts; a file that cannot be read so is read
    // the plain way, which names what is wrong with it.
    if (FileBytes bytes; bytes.read(winNativePath(fileName))) {
        winClearSystemError();
        es = readDxfText(this, bytes.view(), true);
    } else {
        std::string text;
        es = hostReadFileForDrawing(fileName, text);
        if (es != Acad::eOk) return es;
        es = hostReadDxfTextConsuming(this, std::move(text));
    }
    if (es == Acad::eOk || es == Acad::eDxfPartiallyRead) m_fileName = fileName;
    hostClearChanges();
    return es;
}

Acad::ErrorStatus hostReadDxfGroupsText(AcDbObject* object, const std::string& groupsText) {
    RawGroups raw;
    std::wstring problem;
    if (!object || !object->database() || !splitGroups(groupsText, raw, problem) || !checkValues(groupsText, raw, problem))
        return Acad::eDxfReadAborted;
    return readGroupsInto(object->database(), object, Decoder(true).groups(raw, 0, raw.size()));
}

std::vector<DxfGroup> hostDxfGroupsOfText(const std::string& groupsText) {
    RawGroups raw;
    std::wstring problem;
    if (!splitGroups(groupsText, raw, problem) || !checkValues(groupsText, raw, problem)) return {};
    return Decoder(true).groups(raw, 0, raw.size());
}
