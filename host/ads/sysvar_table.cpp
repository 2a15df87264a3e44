// The system variables the host knows, as data. Defaults are those of a metric (GB/ISO)
// drawing template: millimetre units, 4 decimal places, dimension sizes of 2.5 mm,
// DIMZIN 8 (trailing zeros suppressed), A3 limits, running object snaps 4133
// (endpoint, centre, intersection, extension).
// Variables whose value another host area computes (view, extents, UCS, undo state) are
// read-only for the C interface; the area that owns them writes them through the host API.
#include "ads/sysvar_table.h"
#include "win/case_fold.h"

#include <cwctype>
#include <string_view>
#include <unordered_map>

namespace {

constexpr SysVarScope Doc = SysVarScope::Document;
constexpr SysVarScope Ses = SysVarScope::Session;

constexpr SysVarDef shortVar(const wchar_t* name, SysVarScope scope, int value) {
    SysVarDef d;
    d.name = name; d.type = SysVarType::Short; d.scope = scope; d.number = value;
    return d;
}
constexpr SysVarDef realVar(const wchar_t* name, SysVarScope scope, double value) {
    SysVarDef d;
    d.name = name; d.type = SysVarType::Real; d.scope = scope; d.number = value;
    return d;
}
constexpr SysVarDef textVar(const wchar_t* name, SysVarScope scope, const wchar_t* value) {
    SysVarDef d;
    d.name = name; d.type = SysVarType::String; d.scope = scope; d.text = value;
    return d;
}
constexpr SysVarDef point2Var(const wchar_t* name, SysVarScope scope, double x, double y) {
    SysVarDef d;
    d.name = name; d.type = SysVarType::Point2d; d.scope = scope;
    d.point[0] = x; d.point[1] = y;
    return d;
}
constexpr SysVarDef point3Var(const wchar_t* name, SysVarScope scope, double x, double y, double z) {
    SysVarDef d;
    d.name = name; d.type = SysVarType::Point3d; d.scope = scope;
    d.point[0] = x; d.point[1] = y; d.point[2] = z;
    return d;
}

constexpr double kNoExtent = 1.0e20;

// Sorted by name.
const SysVarDef kSysVars[] = {
    textVar(L"ACADPREFIX", Ses, L"").readOnlyVar(),  // the support path, kept up to date by find_file
    textVar(L"ACADVER", Ses, L"19.1s").readOnlyVar(),
    realVar(L"ANGBASE", Doc, 0.0),
    shortVar(L"ANGDIR", Doc, 0).range(0, 1),
    shortVar(L"APERTURE", Ses, 10).range(1, 50),
    shortVar(L"AUNITS", Doc, 0).range(0, 4),
    shortVar(L"AUPREC", Doc, 0).range(0, 8),
    shortVar(L"AUTOSNAP", Ses, 63).range(0, 63),
    shortVar(L"BLIPMODE", Doc, 0).range(0, 1),
    textVar(L"CECOLOR", Doc, L"BYLAYER"),
    realVar(L"CELTSCALE", Doc, 1.0),
    textVar(L"CELTYPE", Doc, L"BYLAYER"),
    textVar(L"CLAYER", Doc, L"0"),
    shortVar(L"CMDACTIVE", Doc, 0).readOnlyVar(),  // kept by the command processor
    shortVar(L"CMDECHO", Doc, 1).range(0, 1),
    textVar(L"CMDNAMES", Doc, L"").readOnlyVar(),  // kept by the command processor
    shortVar(L"CVPORT", Doc, 2),
    realVar(L"DATE", Ses, 0.0).readOnlyVar(),  // computed on reading
    shortVar(L"DBLCLKEDIT", Ses, 1).range(0, 1),
    shortVar(L"DBMOD", Doc, 0).readOnlyVar(),
    shortVar(L"DIMADEC", Doc, 0).range(-1, 8),
    realVar(L"DIMASZ", Doc, 2.5),
    shortVar(L"DIMAZIN", Doc, 0).range(0, 3),
    textVar(L"DIMBLK", Doc, L""),
    textVar(L"DIMBLK1", Doc, L""),
    textVar(L"DIMBLK2", Doc, L""),
    shortVar(L"DIMCLRD", Doc, 0).range(0, 256),
    shortVar(L"DIMCLRE", Doc, 0).range(0, 256),
    shortVar(L"DIMCLRT", Doc, 0).range(0, 256),
    shortVar(L"DIMDEC", Doc, 2).range(0, 8),
    realVar(L"DIMDLI", Doc, 3.75),
    realVar(L"DIMEXE", Doc, 1.25),
    realVar(L"DIMEXO", Doc, 0.625),
    realVar(L"DIMGAP", Doc, 0.625),
    shortVar(L"DIMJUST", Doc, 0).range(0, 4),
    textVar(L"DIMLDRBLK", Doc, L""),
    realVar(L"DIMLFAC", Doc, 1.0),
    shortVar(L"DIMLWD", Doc, -2).range(-3, 211),  // a lineweight: -3 default, -2 by block, -1 by layer
    shortVar(L"DIMLWE", Doc, -2).range(-3, 211),
    textVar(L"DIMPOST", Doc, L""),
    shortVar(L"DIMSAH", Doc, 0).range(0, 1),
    realVar(L"DIMSCALE", Doc, 1.0),
    shortVar(L"DIMSD1", Doc, 0).range(0, 1),
    shortVar(L"DIMSD2", Doc, 0).range(0, 1),
    shortVar(L"DIMSE1", Doc, 0).range(0, 1),
    shortVar(L"DIMSE2", Doc, 0).range(0, 1),
    textVar(L"DIMSTYLE", Doc, L"Standard").readOnlyVar(),  // kept by the dimension commands
    shortVar(L"DIMTAD", Doc, 1).range(0, 4),
    shortVar(L"DIMTIH", Doc, 0).range(0, 1),
    shortVar(L"DIMTIX", Doc, 0).range(0, 1),
    shortVar(L"DIMTOFL", Doc, 1).range(0, 1),
    shortVar(L"DIMTOH", Doc, 0).range(0, 1),
    realVar(L"DIMTXT", Doc, 2.5),
    textVar(L"DIMTXSTY", Doc, L"Standard"),
    shortVar(L"DIMUNIT", Doc, 2).range(1, 8),
    shortVar(L"DIMUPT", Doc, 0).range(0, 1),
    shortVar(L"DIMZIN", Doc, 8).range(0, 15),
    textVar(L"DWGNAME", Doc, L"").readOnlyVar(),    // computed from the document's file name
    textVar(L"DWGPREFIX", Doc, L"").readOnlyVar(),  // computed from the document's file name
    realVar(L"ELEVATION", Doc, 0.0),
    shortVar(L"ERRNO", Doc, 0),
    shortVar(L"EXPLMODE", Doc, 1).range(0, 1),
    point3Var(L"EXTMAX", Doc, -kNoExtent, -kNoExtent, -kNoExtent).readOnlyVar(),
    point3Var(L"EXTMIN", Doc, kNoExtent, kNoExtent, kNoExtent).readOnlyVar(),
    realVar(L"FILLETRAD", Doc, 0.0),
    shortVar(L"GRIPSIZE", Ses, 5).range(1, 255),
    point3Var(L"INSBASE", Doc, 0, 0, 0),
    shortVar(L"INSUNITS", Doc, 4).range(0, 24),
    point3Var(L"LASTPOINT", Doc, 0, 0, 0),
    shortVar(L"LIMCHECK", Doc, 0).range(0, 1),
    point2Var(L"LIMMAX", Doc, 420, 297),
    point2Var(L"LIMMIN", Doc, 0, 0),
    realVar(L"LTSCALE", Doc, 1.0),
    shortVar(L"LUNITS", Doc, 2).range(1, 5),
    shortVar(L"LUPREC", Doc, 4).range(0, 8),
    textVar(L"MENUNAME", Ses, L"").readOnlyVar(),
    shortVar(L"MIRRTEXT", Doc, 0).range(0, 1),
    shortVar(L"ORTHOMODE", Doc, 0).range(0, 1),
    shortVar(L"OSMODE", Ses, 4133).range(0, 32767),
    shortVar(L"PDMODE", Doc, 0),
    shortVar(L"PICKBOX", Ses, 3).range(0, 50),
    shortVar(L"PICKFIRST", Ses, 1).range(0, 1),
    realVar(L"PLINEWID", Doc, 0.0),
    shortVar(L"REGENMODE", Doc, 1).range(0, 1),
    point2Var(L"SCREENSIZE", Doc, 1280, 800).readOnlyVar(),
    shortVar(L"SDI", Ses, 0).range(0, 3),
    realVar(L"SNAPANG", Doc, 0.0),
    shortVar(L"SNAPMODE", Doc, 0).range(0, 1),
    shortVar(L"TEXTEVAL", Ses, 0).range(0, 1),
    textVar(L"TEXTSTYLE", Doc, L"Standard"),
    shortVar(L"TILEMODE", Doc, 1).range(0, 1),
    textVar(L"TRUSTEDPATHS", Ses, L""),
    textVar(L"UCSNAME", Doc, L"").readOnlyVar(),
    point3Var(L"UCSORG", Doc, 0, 0, 0).readOnlyVar(),
    point3Var(L"UCSXDIR", Doc, 1, 0, 0).readOnlyVar(),
    point3Var(L"UCSYDIR", Doc, 0, 1, 0).readOnlyVar(),
    shortVar(L"UNDOCTL", Doc, 21).readOnlyVar(),
    shortVar(L"UNITMODE", Doc, 0).range(0, 1),
    point3Var(L"VIEWCTR", Doc, 210, 148.5, 0).readOnlyVar(),
    realVar(L"VIEWSIZE", Doc, 297.0).readOnlyVar(),
    point3Var(L"VSMAX", Doc, 630, 445.5, 0).readOnlyVar(),
    point3Var(L"VSMIN", Doc, -210, -148.5, 0).readOnlyVar(),
    textVar(L"WSCURRENT", Ses, L"默认"),
};

}  // namespace

const SysVarDef* findSysVarDef(const std::wstring& name) {
    // Keyed by the table's own (upper-case) names; a name written so is found without
    // folding its case first, as most are.
    static const std::unordered_map<std::wstring_view, const SysVarDef*> byName = [] {
        std::unordered_map<std::wstring_view, const SysVarDef*> index;
        for (const SysVarDef& d : kSysVars) index.emplace(d.name, &d);
        return index;
    }();
    auto it = byName.find(name);
    if (it == byName.end()) it = byName.find(winUpperCase(name));
    return it == byName.end() ? nullptr : it->second;
}

const SysVarDef* sysVarTable(size_t* count) {
    *count = sizeof(kSysVars) / sizeof(kSysVars[0]);
    return kSysVars;
}
