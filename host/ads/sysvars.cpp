// Storage, type rules and change notification of system variables.
#include "ads/sysvars.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <cwchar>
#include <cwctype>
#include <filesystem>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ads/find_file.h"
#include "db/db_database.h"
#include "db/db_entity.h"
#include "db/db_extents.h"
#include "db/file_values.h"
#include "db/files/kept_header_values.h"
#include "db/tables/block_table_record.h"
#include "db/undo/undo_controller.h"
#include "ed/document.h"
#include "win/case_fold.h"
#include "win/file_system.h"

namespace {

using ValueMap = std::unordered_map<const SysVarDef*, SysVarValue>;

// The per-document values, kept as a part of the document.
struct DocumentSysVars {
    ValueMap values;
};

ValueMap& sessionValues() {
    static ValueMap values;
    return values;
}

ValueMap& valuesFor(const SysVarDef* def) {
    return def->scope == SysVarScope::Session ? sessionValues() : curDoc()->part<DocumentSysVars>().values;
}

struct Watcher {
    int id;
    std::wstring name;  // upper case; empty for every variable
    std::function<void(const std::wstring&)> call;
};

std::vector<Watcher>& watchers() {
    static std::vector<Watcher> list;
    return list;
}

SysVarValue defaultValue(const SysVarDef* def) {
    SysVarValue v;
    v.type = def->type;
    v.number = def->number;
    v.text = def->text;
    for (int i = 0; i < 3; ++i) v.point[i] = def->point[i];
    return v;
}

// The current date and time as a Julian day number with the time of day as its fraction.
double julianDateNow() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    double localSeconds = static_cast<double>(now) + static_cast<double>(local.tm_gmtoff);
    return 2440587.5 + localSeconds / 86400.0;
}

// The file name and folder of the current document, in the platform's path shape.
std::wstring documentFolder() {
    std::wstring file = curDoc()->fileName();
    auto slash = file.find_last_of(L"\\/");
    std::wstring folder;
    if (slash != std::wstring::npos) {
        folder = file.substr(0, slash + 1);
    } else {
        return winPathFromNative(std::filesystem::current_path().string()) + L"\\";
    }
    for (auto& c : folder) {
        if (c == L'/') c = L'\\';
    }
    return folder;
}

// The box of model space's entities; not valid for an empty drawing.
AcDbExtents modelSpaceExtents(AcDbDatabase* db) {
    AcDbExtents box;
    AcDbBlockTableRecord* space = nullptr;
    if (!db || acdbOpenObject(space, db->modelSpaceId(), AcDb::kForRead) != Acad::eOk) return box;
    const std::vector<AcDbObjectId> ids = space->hostEntityIds();
    space->close();
    for (const AcDbObjectId& id : ids) {
        AcDbEntity* entity = nullptr;
        if (id.isErased() || acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
        AcDbExtents extents;
        if (entity->getGeomExtents(extents) == Acad::eOk && extents.isValid()) box.addExt(extents);
        entity->close();
    }
    return box;
}

// Where a variable's value comes from: stored (for the session or the document), held
// by the drawing itself (saved with it), or worked out when read. Told once per variable:
// variables are read many times in every command.
enum class Source { Stored, Drawing, Date, DwgName, DwgPrefix, DbMod, ExtMin, ExtMax, AcadPrefix };

Source sourceByName(const std::wstring& name) {
    static const std::unordered_map<std::wstring, Source> special = {
        {L"DATE", Source::Date},        {L"DWGNAME", Source::DwgName}, {L"DWGPREFIX", Source::DwgPrefix},
        {L"DBMOD", Source::DbMod},      {L"EXTMIN", Source::ExtMin},   {L"EXTMAX", Source::ExtMax},
        {L"ACADPREFIX", Source::AcadPrefix}, {L"LTSCALE", Source::Drawing}, {L"LIMMIN", Source::Drawing},
        {L"LIMMAX", Source::Drawing},   {L"INSUNITS", Source::Drawing}, {L"DIMLWD", Source::Drawing},
        {L"DIMLWE", Source::Drawing},
    };
    auto it = special.find(name);
    return it == special.end() ? Source::Stored : it->second;
}

Source sourceOf(const SysVarDef* def) {
    static size_t count = 0;
    static const SysVarDef* table = sysVarTable(&count);
    static const std::vector<Source> sources = [] {
        std::vector<Source> list;
        for (size_t i = 0; i < count; ++i) list.push_back(sourceByName(table[i].name));
        return list;
    }();
    return def >= table && def < table + count ? sources[static_cast<size_t>(def - table)] : sourceByName(def->name);
}

bool isComputed(Source source) { return source != Source::Stored && source != Source::Drawing; }

// The value of a variable worked out when read.
SysVarValue computedValue(const SysVarDef* def, Source source) {
    SysVarValue v = defaultValue(def);
    switch (source) {
    case Source::Date:
        v.number = julianDateNow();
        break;
    case Source::DwgName:
        v.text = curDoc()->docTitle();
        break;
    case Source::DwgPrefix:
        v.text = documentFolder();
        break;
    case Source::DbMod: {
        // Since the drawing was made, read or saved: bit 1 its objects changed, bit 16
        // its view.
        AcDbDatabase* db = curDoc()->database();
        v.number = db ? (db->hostChangeCount() > 0 ? 1 : 0) | (db->hostViewChanged() ? 16 : 0) : 0;
        break;
    }
    case Source::ExtMin:
    case Source::ExtMax: {
        // Model space's extents, worked out when read; the "no extents" values for an
        // empty drawing.
        const AcDbExtents box = modelSpaceExtents(curDoc()->database());
        if (box.isValid()) {
            const AcGePoint3d p = source == Source::ExtMin ? box.minPoint() : box.maxPoint();
            v.point[0] = p.x;
            v.point[1] = p.y;
            v.point[2] = p.z;
        }
        break;
    }
    case Source::AcadPrefix:
        v.text.clear();
        // The folders separated by ';', each ending with its separator.
        for (const auto& folder : hostSupportPath()) {
            if (!v.text.empty()) v.text += L';';
            v.text += folder;
            if (!folder.empty() && folder.back() != L'\\' && folder.back() != L'/') v.text += L'\\';
        }
        break;
    case Source::Stored:
    case Source::Drawing:
        break;
    }
    return v;
}

// Variables the drawing itself holds (saved with it): read from and written to the
// current document's database.
AcDbDatabase* drawingOf(const SysVarDef* def) {
    return sourceOf(def) == Source::Drawing ? curDoc()->database() : nullptr;
}

// The dimension lineweights a drawing holds among its kept header variables, so that a
// DXF file's values are the drawing's and go back into every file it is saved to.
bool isHeldDimensionLineweight(std::wstring_view name) { return name == L"DIMLWD" || name == L"DIMLWE"; }

std::string headerName(std::wstring_view name) { return "$" + std::string(name.begin(), name.end()); }

SysVarValue drawingValue(const SysVarDef* def, AcDbDatabase* db) {
    SysVarValue v = defaultValue(def);
    const std::wstring_view name = def->name;
    if (isHeldDimensionLineweight(name)) {
        // A value outside the lineweights (a damaged file) leaves the default.
        const std::optional<int> held = keptHeaderInteger(db->hostKeptHeaderDxf(), headerName(name));
        if (held && hostIsLineWeight(*held)) v.number = *held;
    }
    if (name == L"LTSCALE") v.number = db->ltscale();
    if (name == L"INSUNITS") v.number = db->insunits();
    const AcGePoint2d p = name == L"LIMMIN" ? db->limmin() : db->limmax();
    if (name == L"LIMMIN" || name == L"LIMMAX") {
        v.point[0] = p.x;
        v.point[1] = p.y;
    }
    return v;
}

// False for a value the drawing refuses (LTSCALE must be a positive number).
bool storeInDrawing(const SysVarDef* def, AcDbDatabase* db, const SysVarValue& value) {
    const std::wstring_view name = def->name;
    if (name == L"LTSCALE") {
        if (!(value.number > 0.0) || !std::isfinite(value.number)) return false;
        db->setLtscale(value.number);
    } else if (name == L"INSUNITS") {
        db->setInsunits(static_cast<Adesk::Int16>(value.number));
    } else if (name == L"LIMMIN") {
        db->setLimmin(AcGePoint2d(value.point[0], value.point[1]));
    } else if (name == L"LIMMAX") {
        db->setLimmax(AcGePoint2d(value.point[0], value.point[1]));
    } else if (isHeldDimensionLineweight(name)) {
        constexpr int kHeaderIntegerCode = 70;
        db->hostSetKeptHeaderDxf(keptHeaderWithInteger(db->hostKeptHeaderDxf(), headerName(name), kHeaderIntegerCode,
                                                       static_cast<int>(value.number)));
    }
    return true;
}

SysVarValue currentValue(const SysVarDef* def) {
    const Source source = sourceOf(def);
    if (isComputed(source)) return computedValue(def, source);
    if (AcDbDatabase* db = drawingOf(def)) return drawingValue(def, db);
    ValueMap& values = valuesFor(def);
    auto it = values.find(def);
    return it == values.end() ? defaultValue(def) : it->second;
}

void notify(const SysVarDef* def) {
    // The watchers of the variable as they are now: a watcher may add or remove watchers.
    const std::wstring_view name = def->name;
    std::vector<std::function<void(const std::wstring&)>> calls;
    for (const auto& w : watchers()) {
        if (w.name.empty() || w.name == name) calls.push_back(w.call);
    }
    if (calls.empty()) return;
    const std::wstring text(name);
    for (const auto& call : calls) call(text);
}

std::unordered_map<const SysVarDef*, std::function<bool(const SysVarValue&)>>& checks() {
    static std::unordered_map<const SysVarDef*, std::function<bool(const SysVarValue&)>> map;
    return map;
}

bool passesCheck(const SysVarDef* def, const SysVarValue& value) {
    auto it = checks().find(def);
    return it == checks().end() || it->second(value);
}

bool isNumeric(SysVarType t) {
    return t == SysVarType::Short || t == SysVarType::Long || t == SysVarType::Real;
}
bool isPoint(SysVarType t) { return t == SysVarType::Point2d || t == SysVarType::Point3d; }

// The undo history of the current drawing while a command's step records; else null.
AcDbUndoController* recordingCommandStep() {
    AcDbDatabase* db = curDoc() ? curDoc()->database() : nullptr;
    AcDbUndoController* undo = db ? &db->undoController() : nullptr;
    return undo && undo->inCommand() && undo->isRecording() ? undo : nullptr;
}

bool store(const SysVarDef* def, SysVarValue value);

bool sameValue(const SysVarValue& a, const SysVarValue& b) {
    return a.number == b.number && a.text == b.text && a.point[0] == b.point[0] && a.point[1] == b.point[1] &&
           a.point[2] == b.point[2];
}

// Puts back the variable's value, giving the action that puts back the value it found.
AcDbUndoAction valueAction(const SysVarDef* def, SysVarValue value) {
    return {[def, value] {
        AcDbUndoAction found = valueAction(def, currentValue(def));
        store(def, value);
        return found;
    }};
}

// A variable a command changes (by any writer) belongs to the command's undo step, which
// puts back the value from before the step's first change of it. The read-only
// variables the host keeps current are not taken back.
void recordForUndo(const SysVarDef* def, const SysVarValue& value) {
    AcDbUndoController* undo = def->readOnly ? nullptr : recordingCommandStep();
    if (!undo) return;
    SysVarValue before = currentValue(def);
    if (!sameValue(before, value)) undo->recordAction(valueAction(def, before), def);
}

// Stores a value already converted to the variable's type, after the range check.
bool store(const SysVarDef* def, SysVarValue value) {
    if (isComputed(sourceOf(def))) return false;
    value.type = def->type;
    if (def->type == SysVarType::Short) {
        if (value.number < -32768 || value.number > 32767) return false;
        if (def->hasRange && (value.number < def->minValue || value.number > def->maxValue)) return false;
    }
    if (def->type == SysVarType::Long && (value.number < INT32_MIN || value.number > INT32_MAX)) return false;
    if (def->type == SysVarType::Point2d) value.point[2] = 0.0;
    recordForUndo(def, value);
    if (AcDbDatabase* db = drawingOf(def)) {
        if (!storeInDrawing(def, db, value)) return false;
    } else {
        valuesFor(def)[def] = value;
    }
    notify(def);
    return true;
}

// The value of a resbuf as the variable's type, as the C interface accepts it: a short or
// long where a real is stored, a short where a long is stored, a long where a short is
// stored when it fits, 2D and 3D points for either kind of point.
std::optional<SysVarValue> fromResbuf(const SysVarDef* def, const resbuf* rb) {
    SysVarValue v;
    switch (def->type) {
    case SysVarType::Short:
    case SysVarType::Long:
        if (rb->restype == RTSHORT) v.number = rb->resval.rint;
        else if (rb->restype == RTLONG) v.number = rb->resval.rlong;
        else return std::nullopt;
        break;
    case SysVarType::Real:
        if (rb->restype == RTREAL || rb->restype == RTANG || rb->restype == RTORINT) v.number = rb->resval.rreal;
        else if (rb->restype == RTSHORT) v.number = rb->resval.rint;
        else if (rb->restype == RTLONG) v.number = rb->resval.rlong;
        else return std::nullopt;
        break;
    case SysVarType::String:
        if (rb->restype != RTSTR || !rb->resval.rstring) return std::nullopt;
        v.text = rb->resval.rstring;
        break;
    case SysVarType::Point2d:
    case SysVarType::Point3d:
        if (rb->restype != RTPOINT && rb->restype != RT3DPOINT) return std::nullopt;
        v.point[0] = rb->resval.rpoint[0];
        v.point[1] = rb->resval.rpoint[1];
        v.point[2] = rb->restype == RT3DPOINT ? rb->resval.rpoint[2] : 0.0;
        break;
    }
    return v;
}

bool parseWhole(const std::wstring& text, double& out) {
    if (text.empty()) return false;
    wchar_t* end = nullptr;
    out = std::wcstod(text.c_str(), &end);
    while (end && *end && std::iswspace(*end)) ++end;
    return end && *end == 0 && end != text.c_str() && std::isfinite(out);
}

std::optional<SysVarValue> fromText(const SysVarDef* def, const std::wstring& text) {
    SysVarValue v;
    if (def->type == SysVarType::String) {
        v.text = text;
        return v;
    }
    if (isNumeric(def->type)) {
        if (!parseWhole(text, v.number)) return std::nullopt;
        if (def->type != SysVarType::Real && v.number != std::floor(v.number)) return std::nullopt;
        return v;
    }
    // A point: "x,y" or "x,y,z".
    size_t start = 0;
    int n = 0;
    while (n < 3) {
        size_t comma = text.find(L',', start);
        std::wstring part = text.substr(start, comma == std::wstring::npos ? std::wstring::npos : comma - start);
        if (!parseWhole(part, v.point[n])) return std::nullopt;
        ++n;
        if (comma == std::wstring::npos) break;
        start = comma + 1;
        if (n == 3) return std::nullopt;
    }
    if (n < 2) return std::nullopt;
    return v;
}

}  // namespace

int acedGetVar(const ACHAR* name, resbuf* result) {
    if (!result) return RTERROR;
    const SysVarDef* def = name ? findSysVarDef(name) : nullptr;
    if (!def) {
        result->restype = RTNONE;
        return RTERROR;
    }
    SysVarValue v = currentValue(def);
    switch (def->type) {
    case SysVarType::Short:
        result->restype = RTSHORT;
        result->resval.rint = static_cast<short>(v.number);
        break;
    case SysVarType::Long:
        result->restype = RTLONG;
        result->resval.rlong = static_cast<int32_t>(v.number);
        break;
    case SysVarType::Real:
        result->restype = RTREAL;
        result->resval.rreal = v.number;
        break;
    case SysVarType::String:
        result->restype = RTSTR;
        result->resval.rstring = acutNewString(v.text.c_str());
        break;
    case SysVarType::Point2d:
    case SysVarType::Point3d:
        result->restype = def->type == SysVarType::Point2d ? RTPOINT : RT3DPOINT;
        for (int i = 0; i < 3; ++i) result->resval.rpoint[i] = v.point[i];
        break;
    }
    return RTNORM;
}

int acedSetVar(const ACHAR* name, const resbuf* value) {
    const SysVarDef* def = name ? findSysVarDef(name) : nullptr;
    if (!def || !value || def->readOnly) return RTERROR;
    auto v = fromResbuf(def, value);
    if (!v || !passesCheck(def, *v)) return RTERROR;
    return store(def, *v) ? RTNORM : RTERROR;
}

std::optional<SysVarValue> hostGetVar(const std::wstring& name) { return hostGetVar(findSysVarDef(name)); }

std::optional<SysVarValue> hostGetVar(const SysVarDef* def) {
    if (!def) return std::nullopt;
    return currentValue(def);
}

int hostGetVarInt(const std::wstring& name, int fallback) {
    auto v = hostGetVar(name);
    if (!v || !isNumeric(v->type)) return fallback;
    return static_cast<int>(v->number);
}

double hostGetVarReal(const std::wstring& name, double fallback) { return hostGetVarReal(findSysVarDef(name), fallback); }

double hostGetVarReal(const SysVarDef* def, double fallback) {
    auto v = hostGetVar(def);
    if (!v || !isNumeric(v->type)) return fallback;
    return v->number;
}

std::wstring hostGetVarString(const std::wstring& name, const std::wstring& fallback) {
    return hostGetVarString(findSysVarDef(name), fallback);
}

std::wstring hostGetVarString(const SysVarDef* def, const std::wstring& fallback) {
    auto v = hostGetVar(def);
    if (!v || v->type != SysVarType::String) return fallback;
    return std::move(v->text);
}

bool hostGetVarPoint(const std::wstring& name, double out[3]) { return hostGetVarPoint(findSysVarDef(name), out); }

bool hostGetVarPoint(const SysVarDef* def, double out[3]) {
    auto v = hostGetVar(def);
    if (!v || !isPoint(v->type)) return false;
    for (int i = 0; i < 3; ++i) out[i] = v->point[i];
    return true;
}

bool hostSetVarInt(const std::wstring& name, int value) { return hostSetVarReal(name, value); }

bool hostSetVarReal(const std::wstring& name, double value) {
    const SysVarDef* def = findSysVarDef(name);
    if (!def || !isNumeric(def->type)) return false;
    SysVarValue v;
    v.number = def->type == SysVarType::Real ? value : std::trunc(value);
    return store(def, v);
}

bool hostSetVarString(const std::wstring& name, const std::wstring& value) {
    const SysVarDef* def = findSysVarDef(name);
    if (!def || def->type != SysVarType::String) return false;
    SysVarValue v;
    v.text = value;
    return store(def, v);
}

bool hostSetVarPoint(const std::wstring& name, const double value[3]) {
    const SysVarDef* def = findSysVarDef(name);
    if (!def || !isPoint(def->type)) return false;
    SysVarValue v;
    for (int i = 0; i < 3; ++i) v.point[i] = value[i];
    return store(def, v);
}

int hostSetVarFromText(const std::wstring& name, const std::wstring& text) {
    const SysVarDef* def = findSysVarDef(name);
    if (!def || def->readOnly) return RTERROR;
    auto v = fromText(def, text);
    if (!v || !passesCheck(def, *v)) return RTERROR;
    return store(def, *v) ? RTNORM : RTERROR;
}

int hostWatchVar(const std::wstring& name, std::function<void(const std::wstring&)> watcher) {
    static int nextId = 1;
    int id = nextId++;
    watchers().push_back({id, winUpperCase(name), std::move(watcher)});
    return id;
}

void hostUnwatchVar(int id) {
    auto& list = watchers();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->id == id) {
            list.erase(it);
            return;
        }
    }
}

void hostSetVarCheck(const std::wstring& name, std::function<bool(const SysVarValue&)> check) {
    const SysVarDef* def = findSysVarDef(name);
    if (!def) return;
    if (check) checks()[def] = std::move(check);
    else checks().erase(def);
}

void hostResetSessionVars() { sessionValues().clear(); }
