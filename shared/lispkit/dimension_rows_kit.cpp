// Dimension rows and hidden-dimension erasing.
#include "lispkit/dimension_rows_kit.h"

#include <cmath>
#include <string>

#include "ads/commands/command_processor.h"
#include "ads/conversions.h"
#include "ads/find_file.h"
#include "ads/selection/selection_sets.h"
#include "base/tchar_runtime.h"
#include "db/entlist/entity_lists.h"
#include "lispkit/install_folder_kit.h"
#include "lispkit/line_files_kit.h"
#include "lispkit/lisp_symbols_kit.h"
#include "lispkit/resbuf_chain_kit.h"
#include "lispkit/selection_sets_kit.h"
#include "lispkit/ucs_scale_kit.h"
#include "lispkit/xdata_kit.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// The point where the line through `from` at angle `towards` meets the line through
// `through` at angle `along`.
bool Project(const ads_point from, double towards, const ads_point through, double along, ads_point result) {
    ads_point a, b;
    acutPolar(from, towards, 1, a);
    acutPolar(through, along, 1, b);
    return acdbInters(from, a, through, b, 0, result) == RTNORM;
}

double RowSpacing() {
    ACHAR found[kKitPathSize];
    acedFindFile(L"sysname.dat", found, kKitPathSize);
    std::wstring root = found;
    root = root.size() > 20 ? root.substr(0, root.size() - 20) : L"";
    double scale = GetDrawingScaleAsk();
    double spacing = 0;
    if (resbuf* lines = ReadLinesSupport((root + L"\\base\\gda\\aligndim.dat").c_str())) {
        if (lines->resval.rstring) spacing = _wtof(lines->resval.rstring) * scale;
        acutRelRb(lines);
    }
    return std::fabs(spacing) < 1e-4 ? 10 * scale : spacing;
}

struct RowData {
    double level = 0;
    int justification = 0;
};

// The row data from the first brace group of the application's data.
bool ReadRowData(resbuf* xdata, RowData& data) {
    resbuf* group = TailFromCode(xdata, 1002);
    if (!group) return false;
    const resbuf* item = group->rbnext;
    if (item) {
        data.level = item->restype == 1070 ? item->resval.rint : item->resval.rreal;
        item = item->rbnext;
    }
    const resbuf* flags = item && item->restype == 1070 ? item : nullptr;
    const resbuf* justifyFlags = flags && flags->rbnext && flags->rbnext->restype == 1070 ? flags->rbnext : nullptr;
    const resbuf* justify =
        justifyFlags && justifyFlags->rbnext && justifyFlags->rbnext->restype == 1070 ? justifyFlags->rbnext : nullptr;
    if (justifyFlags && (justifyFlags->resval.rint & 2)) data.justification = 1;
    if (justifyFlags && (justifyFlags->resval.rint & 4)) data.justification = 2;
    if (justify) data.justification = justify->resval.rint;
    acutRelRb(group);
    return true;
}

void AlignOne(const ads_name dimension, const ACHAR* app, const ads_point base, int mode, double spacing) {
    resbuf* list = GetEntityWithXData(dimension, app);
    if (!list) return;
    resbuf* xdata = DetachTailFromCode(list, -3);
    if (!xdata) {
        acutRelRb(list);
        return;
    }
    if (xdata == list) list = nullptr;
    RowData data;
    bool tagged = ReadRowData(xdata, data);
    if (!tagged || !list || !PlaceDimensionInRow(list, base, mode, spacing, data.level)) {
        FreeResbufs(list);
        return;
    }
    acdbEntMod(list);
    acutRelRb(list);
    if (data.justification > 0) {
        std::optional<short> kept = lispkit::SysVarShort(L"DIMJUST");
        lispkit::SetSysVarShort(L"DIMJUST", static_cast<short>(data.justification));
        acedCommandS(RTSTR, L"._DIM1", RTSTR, L"HOME", RTENAME, dimension, RTSTR, L"", RTSTR, L"._DIM1", RTSTR, L"upd",
                     RTENAME, dimension, RTSTR, L"", RTNONE);
        if (kept) lispkit::SetSysVarShort(L"DIMJUST", *kept);
    }
}

}  // namespace

bool PlaceDimensionInRow(resbuf* dimension, const ads_point base, int mode, double spacing, double level) {
    if (mode != 1 && mode != 2) return false;
    resbuf* flags = FindResbufByCode(dimension, 70);
    resbuf* line = FindResbufByCode(dimension, 10);
    resbuf* text = FindResbufByCode(dimension, 11);
    const resbuf* p = FindResbufByCode(dimension, 13);
    const resbuf* q = FindResbufByCode(dimension, 14);
    if (!flags || !line || !text || !p || !q) return false;
    double rowAngle = mode == 1 ? 0.0 : kPi / 2;  // the line through the base the origins are projected onto
    ads_point pp, qq, d, t;
    if (!Project(p->resval.rpoint, rowAngle + kPi / 2, base, rowAngle, pp) ||
        !Project(q->resval.rpoint, rowAngle + kPi / 2, base, rowAngle, qq))
        return false;
    acutPolar(base, mode == 1 ? kPi / 2 : kPi, spacing * level, d);
    ads_point middle;
    acutPolar(pp, acutAngle(pp, qq), acutDistance(pp, qq) / 2, middle);
    if (mode == 1) {
        t[0] = middle[0];
        t[1] = d[1];
    } else {
        t[0] = d[0];
        t[1] = middle[1];
    }
    t[2] = d[2];
    flags->resval.rint = static_cast<short>(flags->resval.rint | 128);
    ads_point_set(d, line->resval.rpoint);
    ads_point_set(t, text->resval.rpoint);
    return true;
}

int AlignDimensionRows(const resbuf* triples, const ads_name selectionSet) {
    int32_t length = 0;
    if (acedSSLength(selectionSet, &length) != RTNORM || length == 0) return 1;
    ACHAR found[kKitPathSize];
    if (acedFindFile(L"sysname.dat", found, kKitPathSize) != RTNORM) return 0;
    double spacing = RowSpacing();
    for (const resbuf* app = triples; app && app->restype == RTSTR; app = app->rbnext->rbnext->rbnext) {
        const resbuf* base = app->rbnext;
        if (!base || base->restype != RT3DPOINT || !base->rbnext || base->rbnext->restype != RTSHORT) break;
        int mode = base->rbnext->resval.rint;
        for (int32_t i = 0; i < length; ++i) {
            ads_name dimension;
            if (acedSSName(selectionSet, i, dimension) == RTNORM)
                AlignOne(dimension, app->resval.rstring, base->resval.rpoint, mode, spacing);
        }
    }
    return 1;
}

void AlignDimensionsFromSymbol(const ads_name selectionSet) {
    resbuf* list = lispkit::SymbolValue(L"qdn_dim_align_list");
    if (list && list->restype == RTLB) {
        list = RemoveFirstResbuf(RemoveLastResbuf(list));
        AlignDimensionRows(list, selectionSet);
    }
    FreeResbufs(list);
    lispkit::ClearSymbol(L"qdn_dim_align_list");
}

void EraseHiddenDimensions() {
    resbuf* kept = lispkit::SymbolValue(L"dimdrv_hided_dim_ss");
    if (kept && kept->restype == RTPICKS) EraseSelSet(kept->resval.rlname);
    FreeResbufs(kept);
}
