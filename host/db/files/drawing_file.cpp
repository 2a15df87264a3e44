// Reading the stand-in's own drawing file (see drawing_file.h; drawing_file_out.cpp
// writes it), and the database calls built on it: readDwgFile, saveAs, save, wblock of a
// whole drawing.
#include "db/files/drawing_file.h"
#include "db/files/drawing_file_format.h"
#include "db/files/dxf_file.h"
#include "db/files/drawing_file_io.h"
#include "db/files/proxy_graphics.h"
#include "db/files/proxy_graphics_groups.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "db/db_database.h"
#include "db/db_object.h"
#include "db/db_stub.h"
#include "db/dictionary.h"
#include "db/tables/symbol_table.h"
#include "db/entities/proxy_entity.h"
#include "db/entlist/list_support.h"
#include "db/proxy_object.h"
#include "db/filers/dwg_tape_filer.h"
#include "db/files/dxf_text_split.h"
#include "db/undo/undo_controller.h"
#include "rx/rx_class.h"
#include "db/files/pages_let_go.h"
#include "win/code_pages.h"
#include "win/file_replace.h"
#include "win/file_system.h"
#include "win/last_error.h"
#include "win/path_parts.h"

namespace {

// The header's tables are what they claim: each is a symbol table whose records are all
// in the file and of the table's record class, every record of the file is listed by a
// table, and the named-objects dictionary is a dictionary. records holds at least every
// symbol-table record of the file. A file that lists a record it
// does not hold, or holds one no table lists, is damaged (writing it would follow a
// missing object or leave a referenced block out); says which table.
bool tablesAreWhole(const std::map<std::wstring, AcDbObjectId>& tables, const std::vector<const AcDbObject*>& records,
                    std::wstring& problem) {
    std::set<const AcDbObject*> listed, tablesSeen;
    // Per table name, the class of the table and of its records.
    static const std::map<std::wstring, std::pair<const wchar_t*, const wchar_t*>> tableClasses = {
        {L"BLOCK_RECORD", {L"AcDbBlockTable", L"AcDbBlockTableRecord"}},
        {L"LAYER", {L"AcDbLayerTable", L"AcDbLayerTableRecord"}},
        {L"LTYPE", {L"AcDbLinetypeTable", L"AcDbLinetypeTableRecord"}},
        {L"STYLE", {L"AcDbTextStyleTable", L"AcDbTextStyleTableRecord"}},
        {L"DIMSTYLE", {L"AcDbDimStyleTable", L"AcDbDimStyleTableRecord"}},
        {L"UCS", {L"AcDbUCSTable", L"AcDbUCSTableRecord"}},
        {L"VIEW", {L"AcDbViewTable", L"AcDbViewTableRecord"}},
        {L"VPORT", {L"AcDbViewportTable", L"AcDbViewportTableRecord"}},
        {L"APPID", {L"AcDbRegAppTable", L"AcDbRegAppTableRecord"}}};
    for (const auto& [name, id] : tables) {
        if (id.isNull()) continue;
        const AcDbObject* object = id.stub()->object();
        if (name == L"NOD") {
            if (!AcDbDictionary::cast(object)) {
                problem = L"its named-objects dictionary is not in the file";
                return false;
            }
            continue;
        }
        // Each table is of its own class and in one place only (a writer names a table
        // after its class, and writes each place).
        const auto classes = tableClasses.find(name);
        const auto* table = AcDbSymbolTable::cast(object);
        if (!table || classes == tableClasses.end() || !table->isKindOf(acrxFindClass(classes->second.first)) ||
            !tablesSeen.insert(table).second) {
            problem = L"its " + name + L" table is not in the file";
            return false;
        }
        const AcRxClass* expected = acrxFindClass(classes->second.second);
        for (const AcDbObjectId& record : table->hostRecordIds()) {
            const AcDbObject* held = record.stub()->object();
            if (!held || !held->isKindOf(expected)) {
                problem = L"its " + name + L" table lists a record that is not in the file";
                return false;
            }
            listed.insert(held);
        }
    }
    for (const AcDbObject* object : records) {
        const auto* record = AcDbSymbolTableRecord::cast(object);
        if (record && !listed.count(record)) {
            problem = L"it holds a " + std::wstring(object->isA()->dxfName() ? object->isA()->dxfName() : L"") +
                      L" record that no table lists";
            return false;
        }
    }
    return true;
}

// The class that a proxy of a DXF record (an entity's or an object's) stands for, when a
// module registers it now, with the record's groups; null otherwise.
AcRxClass* revivableClass(const AcDbObject* object, std::string& groups) {
    AcRxClass* cls = nullptr;
    if (auto* proxy = AcDbProxyEntity::cast(object)) {
        if (proxy->hostOriginalDxf().empty() || hostIsProxyRecordText(proxy->hostOriginalDxf())) return nullptr;
        ACHAR* className = proxy->originalClassName();
        cls = acrxFindClass(className);
        acutDelString(className);
        groups = proxy->hostOriginalDxf();
    } else if (auto* kept = AcDbProxyObject::cast(object)) {
        if (kept->hostOriginalDxf().empty()) return nullptr;
        cls = classForDxfName(kept->hostOriginalDxfName());
        groups = kept->hostOriginalDxf();
    }
    if (!cls || cls == AcDbProxyEntity::desc() || cls == AcDbProxyObject::desc()) return nullptr;
    return cls;
}

// Where each object of a drawing file lies: its class (an index into the distinct class
// names), its handle and the place and number of its values.
struct FoundObject {
    uint64_t handle;
    size_t valuesAt;
    uint32_t classIndex;
    uint32_t valueCount;
};
struct ObjectDirectory {
    std::vector<std::wstring> classNames;
    std::vector<FoundObject> objects;
    bool cut = false;  // the objects end before the number the file gives (damage)
};

// One pass over the count values that follow pos: checks every value (false when one is
// damaged, before anything of the drawing changes) and finds the objects that follow the
// header's values and the number of objects: each as its class name, handle, number of
// values and values.
bool findObjects(const std::string& bytes, size_t pos, uint64_t count, TapeByteForm form, size_t headerValues,
                 ObjectDirectory& directory) {
    if (!DwgTapeFiler::skipSerialized(bytes, pos, headerValues, form)) return false;
    DwgTapeFiler entry(AcDb::kFileFiler);
    if (!entry.deserializeReplacing(bytes, pos, 1, form)) return false;
    Adesk::UInt32 objects = 0;
    entry.readUInt32(&objects);
    uint64_t valuesLeft = count - headerValues - 1;
    // Class names are told apart by their bytes; each is decoded once.
    std::unordered_map<std::string_view, uint32_t> classIndex;
    directory.objects.reserve(std::min<uint64_t>(objects, valuesLeft / 3));
    std::wstring className;
    for (Adesk::UInt32 i = 0; i < objects; ++i) {
        if (valuesLeft < 3) {
            directory.cut = true;
            break;
        }
        const size_t nameAt = pos;
        if (!DwgTapeFiler::skipSerialized(bytes, pos, 1, form)) return false;
        const std::string_view nameBytes(bytes.data() + nameAt, pos - nameAt);
        if (!entry.deserializeReplacing(bytes, pos, 2, form)) return false;
        valuesLeft -= 3;
        Adesk::UInt64 handle = 0;
        Adesk::UInt32 n = 0;
        entry.readUInt64(&handle);
        entry.readUInt32(&n);
        const bool isName = static_cast<uint8_t>(nameBytes[0]) == static_cast<uint8_t>(TapeValueType::String);
        if (!isName || entry.filerStatus() != Acad::eOk || n > valuesLeft) {
            directory.cut = true;
            break;
        }
        valuesLeft -= n;
        auto known = classIndex.find(nameBytes);
        if (known == classIndex.end()) {
            size_t at = nameAt;
            entry.deserializeReplacing(bytes, at, 1, form);
            entry.readString(className);
            known = classIndex.emplace(nameBytes, static_cast<uint32_t>(directory.classNames.size())).first;
            directory.classNames.push_back(className);
        }
        directory.objects.push_back({handle, pos, known->second, n});
        if (!DwgTapeFiler::skipSerialized(bytes, pos, n, form)) return false;
    }
    return DwgTapeFiler::skipSerialized(bytes, pos, valuesLeft, form);
}
}  // namespace

// The file is the magic text, the number of values, then the values in their compact
// form: the values are turned into bytes object by object as they are filed (one tape,
// reused), so that no more than one object's values are held at a time, and the number
// is put in its place at the end.
namespace {
Acad::ErrorStatus readDrawing(AcDbDatabase* db, const std::string& bytes, bool consume) {
    size_t magicLength = strlen(kDrawingFileMagic);
    const bool version1 = bytes.compare(0, magicLength, kDrawingFileMagicVersion1) == 0;
    const bool version2 = bytes.compare(0, magicLength, kDrawingFileMagicVersion2) == 0;
    const TapeByteForm form = version1 || version2 ? TapeByteForm::Wide : TapeByteForm::Compact;
    if (bytes.size() < magicLength + 8 || (bytes.compare(0, magicLength, kDrawingFileMagic) != 0 && !version1 && !version2)) {
        hostSetDrawingFileProblem(L"not a drawing: neither DXF text nor a drawing file of this host");
        return Acad::eInvalidDwgVersion;
    }
    // A damaged or cut file is named as such; the reader below says no more.
    hostSetDrawingFileProblem(version1 ? L"a drawing file of an older version of this host, damaged or not readable"
                                       : L"the drawing file is damaged or cut short");
    uint64_t count = 0;
    memcpy(&count, bytes.data() + magicLength, sizeof count);
    size_t pos = magicLength + sizeof count;
    // The header's values come first (their ids resolve once every entry exists), then
    // the number of objects and each object as its class name, handle, number of values
    // and values. The whole byte form is checked before anything changes; an object's
    // values are read into it one object at a time, once every entry exists.
    const size_t headerValues = version1 ? kDrawingFileHeaderValuesVersion1 : kDrawingFileHeaderValues;
    if (count > bytes.size() || count < headerValues + 1) return Acad::eDwgObjectImproperlyRead;
    ObjectDirectory directory;
    if (!findObjects(bytes, pos, count, form, headerValues, directory)) return Acad::eDwgObjectImproperlyRead;
    DwgTapeFiler stream(AcDb::kFileFiler, db);
    stream.deserialize(bytes, pos, headerValues, form);

    db->hostClear();
    db->undoController().suspend();
    const EntryStore& entries = db->hostEntries();
    auto byHandle = [&entries](const TapeValue& v) {
        AcDbStub* stub = v.integer ? entries.find(static_cast<uint64_t>(v.integer)) : nullptr;
        return AcDbObjectId(stub);
    };
    std::vector<TapeValue> header = std::move(stream.values());

    // An entity of a class no loaded module provides is read at once into a proxy's tape.
    struct ProxyRead {
        DwgTapeFiler tape;
        std::wstring className;
    };
    // One per object of the file, held until the drawing is whole: kept small, as with the
    // objects themselves it makes the open's peak.
    constexpr uint32_t kNoProxy = UINT32_MAX;
    struct Loaded {
        AcDbStub* stub;
        AcDbObject* object;
        size_t valuesAt = 0;
        uint32_t valueCount = 0;
        uint32_t classIndex = 0;
        uint32_t proxy = kNoProxy;  // its values read at once: an index into proxies
        bool mayRevive = true;      // a proxy, which a module loaded now may bring back
        bool isRecord = false;      // a symbol-table record
    };
    std::vector<std::unique_ptr<ProxyRead>> proxies;
    std::vector<Loaded> loaded;
    loaded.reserve(directory.objects.size());
    std::vector<AcRxClass*> classes;  // looked up once per class name
    std::vector<bool> proxyClasses, recordClasses;
    classes.reserve(directory.classNames.size());
    for (const std::wstring& name : directory.classNames) {
        AcRxClass* cls = acrxFindClass(name.c_str());
        classes.push_back(cls);
        proxyClasses.push_back(cls && (cls->isDerivedFrom(AcDbProxyEntity::desc()) ||
                                       cls->isDerivedFrom(AcDbProxyObject::desc())));
        recordClasses.push_back(cls && cls->isDerivedFrom(AcDbSymbolTableRecord::desc()));
    }
    for (const FoundObject& found : directory.objects) {
        AcRxClass* cls = classes[found.classIndex];
        AcRxObject* made = cls ? cls->create() : nullptr;
        auto* object = AcDbObject::cast(made);
        if (object) {
            loaded.push_back({db->hostNewStub(found.handle), object, found.valuesAt, found.valueCount,
                              found.classIndex, kNoProxy, proxyClasses[found.classIndex],
                              recordClasses[found.classIndex]});
            continue;
        }
        delete made;
        const std::wstring& className = directory.classNames[found.classIndex];
        auto proxy = std::make_unique<ProxyRead>(ProxyRead{DwgTapeFiler(AcDb::kFileFiler, db), className});
        size_t at = found.valuesAt;
        proxy->tape.deserialize(bytes, at, found.valueCount, form);
        // An entity of a class no loaded module provides becomes a proxy; any other
        // object's values are kept for the next save.
        if (hostFindProxyTrailer(proxy->tape)) {
            loaded.push_back({db->hostNewStub(found.handle), new AcDbProxyEntity(), 0, 0, 0,
                              static_cast<uint32_t>(proxies.size())});
            proxies.push_back(std::move(proxy));
            continue;
        }
        AcDbDatabase::ForeignObject foreign;
        foreign.className = className;
        foreign.handle = found.handle;
        foreign.valueCount = proxy->tape.values().size();
        proxy->tape.serialize(foreign.values);
        db->hostNewStub(found.handle);
        db->hostKeepForeignObject(std::move(foreign));
    }
    Acad::ErrorStatus status = directory.cut ? Acad::eDwgObjectImproperlyRead : Acad::eOk;
    // An object whose handle an earlier object of the file took is left out (the file is
    // damaged): nothing else owns it, so it is deleted here.
    size_t kept = 0;
    for (Loaded& l : loaded) {
        if (db->hostAddAt(l.stub, l.object) == Acad::eOk) {
            if (&loaded[kept] != &l) loaded[kept] = std::move(l);
            ++kept;
        } else {
            delete l.object;
            status = Acad::eDwgObjectImproperlyRead;
        }
    }
    loaded.resize(kept);
    std::vector<FoundObject>().swap(directory.objects);  // what loaded holds now
    // One filer reads every object in turn, straight from the checked bytes, which are
    // let go behind it when consumed (proxies and the header hold copies of theirs).
    DwgTapeFiler reader(AcDb::kFileFiler, db);
    reader.setIdTranslator(byHandle);
    PagesLetGo readBytes(bytes.data() + pos, consume);
    for (Loaded& l : loaded) {
        if (l.proxy == kNoProxy) readBytes.readUpTo(bytes.data() + l.valuesAt);
        Acad::ErrorStatus read;
        if (l.proxy != kNoProxy) {
            std::unique_ptr<ProxyRead> proxy = std::move(proxies[l.proxy]);
            proxy->tape.setIdTranslator(byHandle);
            proxy->tape.rewind();
            read = static_cast<AcDbProxyEntity*>(l.object)->hostReadOriginal(proxy->className, proxy->tape);
        } else {
            reader.readFromBytes(bytes, l.valuesAt, l.valueCount, form);
            read = l.object->dwgInFields(&reader);
            // An entity whose class cannot read its record (a value of another type, a
            // count the record does not hold) stays in the drawing as a proxy of what the
            // file holds, its values and graphics kept for the next save.
            if (read != Acad::eOk && AcDbEntity::cast(l.object)) {
                DwgTapeFiler original(AcDb::kFileFiler, db);
                size_t at = l.valuesAt;
                original.deserialize(bytes, at, l.valueCount, form);
                original.setIdTranslator(byHandle);
                if (hostFindProxyTrailer(original)) {
                    auto* proxy = new AcDbProxyEntity();
                    original.rewind();
                    if (proxy->hostReadOriginal(directory.classNames[l.classIndex], original) == Acad::eOk) {
                        delete l.object;
                        l.object = proxy;
                        read = db->hostAddAt(l.stub, proxy);
                    } else {
                        delete proxy;
                    }
                }
            }
        }
        if (read != Acad::eOk) status = Acad::eDwgObjectImproperlyRead;
    }
    for (Loaded& l : loaded) l.object->hostForceClose();
    DwgTapeFiler head(AcDb::kFileFiler, db);
    head.values() = std::move(header);
    head.setIdTranslator(byHandle);
    std::map<std::wstring, AcDbObjectId> tables;
    const wchar_t* names[] = {L"BLOCK_RECORD", L"LAYER", L"LTYPE", L"STYLE", L"DIMSTYLE", L"UCS", L"VIEW", L"VPORT",
                              L"APPID", L"NOD"};
    for (const wchar_t* name : names) {
        AcDbHardPointerId id;
        head.readHardPointerId(&id);
        tables[name] = id;
    }
    AcDbHardPointerId current[4];
    for (auto& id : current) head.readHardPointerId(&id);
    AcGePoint3d insbase, origin;
    AcGeVector3d xAxis, yAxis;
    double ltscale = 1;
    Adesk::UInt64 seed = 0;
    head.readPoint3d(&insbase);
    head.readPoint3d(&origin);
    head.readVector3d(&xAxis);
    head.readVector3d(&yAxis);
    head.readDouble(&ltscale);
    head.readUInt64(&seed);
    std::wstring keptHeader;
    AcGePoint2d limmin = db->limmin(), limmax = db->limmax();
    Adesk::Int16 insunits = db->insunits();
    if (!version1) {
        head.readString(keptHeader);
        head.readPoint2d(&limmin);
        head.readPoint2d(&limmax);
        head.readInt16(&insunits);
    }
    std::wstring damage;
    std::vector<const AcDbObject*> records;
    for (const Loaded& l : loaded)
        if (l.isRecord) records.push_back(l.object);
    // The kept header variables go back into DXF as they are: text that is not whole
    // groups (it could end the section or the file there) is damage.
    const std::string keptHeaderText = winWideToUtf8(keptHeader);
    if (!dxftext::keptGroupsReadBack(keptHeaderText)) damage = L"its kept header variables are not DXF groups";
    if (!damage.empty() || !tablesAreWhole(tables, records, damage)) {
        // Nothing of the file is kept: the drawing would refer to what is not there.
        db->hostClear();
        db->undoController().resume();
        db->undoController().clear();
        hostSetDrawingFileProblem(damage);
        return Acad::eDwgObjectImproperlyRead;
    }
    db->hostSetTableIds(tables);
    db->hostSetCurrentIds(current[0], current[1], current[2], current[3]);
    db->hostSetStandardIds();
    db->setInsbase(insbase);
    db->setUcs(origin, xAxis, yAxis);
    db->setLtscale(ltscale);
    db->hostSetHandseed(seed);
    db->hostSetKeptHeaderDxf(keptHeaderText);
    db->setLimmin(limmin);
    db->setLimmax(limmax);
    db->setInsunits(insunits);
    // Entities and objects kept as proxies of a DXF file whose class a module gives now
    // come back as themselves, read from the groups the proxies kept (once the tables are
    // known).
    for (Loaded& l : loaded) {
        if (!l.mayRevive) continue;
        std::string groups;
        AcRxClass* cls = revivableClass(l.object, groups);
        AcRxObject* made = cls ? cls->create() : nullptr;
        auto* live = AcDbObject::cast(made);
        // An entity stays an entity, an object an object.
        const bool wasEntity = AcDbProxyEntity::cast(l.object) != nullptr;
        if (!live || (AcDbEntity::cast(live) != nullptr) != wasEntity) {
            delete made;
            continue;
        }
        // Groups its class cannot read leave the object the proxy it was, as the file holds it.
        auto* asRead = AcDbObject::cast(l.object->clone());
        delete l.object;
        l.object = live;
        if (db->hostAddAt(l.stub, live) != Acad::eOk) {
            status = Acad::eDwgObjectImproperlyRead;
        } else if (hostReadDxfGroupsText(live, groups) != Acad::eOk) {
            delete live;
            l.object = asRead;
            asRead = nullptr;
            if (!l.object || db->hostAddAt(l.stub, l.object) != Acad::eOk) status = Acad::eDwgObjectImproperlyRead;
        }
        delete asRead;
        if (l.object) l.object->hostForceClose();
    }

    db->undoController().resume();
    db->undoController().clear();
    if (status == Acad::eOk) hostSetDrawingFileProblem(L"");
    db->hostTakeChangedForDisplay();  // what was read is no change to show
    db->hostRestartChangeLog();       // nor one to log
    return status;
}
}  // namespace

Acad::ErrorStatus hostReadDrawing(AcDbDatabase* db, const std::string& bytes) { return readDrawing(db, bytes, false); }

Acad::ErrorStatus hostReadDrawingConsuming(AcDbDatabase* db, std::string&& bytes) {
    const std::string consumed = std::move(bytes);
    return readDrawing(db, consumed, true);
}

namespace {

// Copies the file from to a backup at to, safely (see win/file_replace.h) and in parts, so
// that a large drawing is never held whole; the backup stays as it was when the copy
// fails (the file cannot be read, the backup is read-only or a folder, the disk is full),
// which gives false with the last error and the system's reason set.
bool copyForBackup(const std::wstring& from, const std::wstring& to) {
    FILE* in = winOpenFile(from, "rb");
    if (!in) return false;
    WinFileReplacement out{std::wstring_view(to)};
    std::string part(size_t(1) << 20, '\0');
    size_t got = 0;
    while ((got = std::fread(part.data(), 1, part.size(), in)) > 0) out.write(std::string_view(part.data(), got));
    const bool read = !std::ferror(in);
    const int readError = errno;
    std::fclose(in);
    if (!read) {
        winNoteSystemError(readError ? readError : EIO);
        return false;
    }
    return out.commit();
}

}  // namespace

Acad::ErrorStatus AcDbDatabase::readDwgFile(const ACHAR* fileName, int, bool, const ACHAR*) {
    if (!fileName) return Acad::eInvalidInput;
    std::string bytes;
    Acad::ErrorStatus es = hostReadFileForDrawing(fileName, bytes);
    if (es != Acad::eOk) return es;
    es = hostLooksLikeDxf(bytes) ? hostReadDxfTextConsuming(this, std::move(bytes))
                                 : hostReadDrawingConsuming(this, std::move(bytes));
    if (es == Acad::eOk) m_fileName = fileName;
    hostClearChanges();
    return es;
}

Acad::ErrorStatus AcDbDatabase::saveAs(const ACHAR* fileName, bool backupAndRename, AcDb::AcDbDwgVersion,
                                       const void*) {
    if (!fileName || !*fileName) return Acad::eInvalidInput;
    std::wstring name = fileName;
    // The new file is written beside the target, which stays as it is unless the whole
    // drawing is written.
    WinFileReplacement file{std::wstring_view(name)};
    Acad::ErrorStatus es = hostWriteDrawingInParts(this, file);
    if (es != Acad::eOk) return es;
    // The backup is a copy: the file itself stays in place until the new one replaces it.
    // A file that is not to be replaced (read-only, say) gets none. Without its backup
    // the file is not replaced either: the drawing it holds would be gone for good.
    if (backupAndRename && !file.failed() && winIsFile(name)) {
        const std::wstring backup = winWithoutExtension(name) + L".bak";
        if (!copyForBackup(name, backup)) {
            const std::wstring reason = winLastSystemErrorText();
            hostSetDrawingFileProblem(L"the backup " + backup + L" could not be made (" +
                                      (reason.empty() ? std::wstring(L"it cannot be written") : reason) + L"), so " +
                                      name + L" is left as it was");
            return GetLastError() == ERROR_DISK_FULL || GetLastError() == ERROR_FILE_TOO_LARGE ? Acad::eOutOfDisk
                                                                                              : Acad::eFileAccessErr;
        }
    }
    es = hostFinishDrawingFile(file);
    if (es != Acad::eOk) return es;
    m_fileName = name;
    hostClearChanges();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::save() {
    if (m_fileName.empty()) return Acad::eNotApplicable;
    return saveAs(m_fileName.c_str(), true);
}

Acad::ErrorStatus AcDbDatabase::wblock(AcDbDatabase*& output) {
    output = nullptr;
    std::string bytes;
    Acad::ErrorStatus es = hostWriteDrawing(this, bytes);
    if (es != Acad::eOk) return es;
    auto* copy = new AcDbDatabase(false);
    es = hostReadDrawing(copy, bytes);
    if (es != Acad::eOk) {
        delete copy;
        return es;
    }
    output = copy;
    return Acad::eOk;
}
