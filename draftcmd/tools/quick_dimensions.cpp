// Short dimension commands.
#include "draftcmd/tools/quick_dimensions.h"

#include <cmath>
#include <cwctype>
#include <string>

#include "ads/conversions.h"
#include "ads/commands/command_processor.h"
#include "ads/lisp_function_table.h"
#include "ads/prompts.h"
#include "ads/selection/entity_picks.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/tools/plane_points.h"
#include "draftlib/angle_folding.h"
#include "draftlib/help_pages.h"
#include "draftlib/install_root.h"
#include "draftlib/resbuf_chain.h"
#include "ed/temp_graphics.h"
#include "lispkit/command_environment_kit.h"
#include "lispkit/file_write_report_kit.h"
#include "win/file_system.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

bool IsDimension(const resbuf* list) {
    const resbuf* type = FindResbuf(const_cast<resbuf*>(list), 0);
    if (!type || !type->resval.rstring) return false;
    std::wstring text = type->resval.rstring;
    for (wchar_t& c : text) c = static_cast<wchar_t>(std::towupper(c));
    return text == L"DIMENSION";
}

void Override(const ads_name dimension, short tix) {
    acedCommandS(RTSTR, L"dimoverride", RTSTR, L"DIMTIX", RTSHORT, tix, RTSTR, L"", RTENAME, dimension, RTSTR, L"",
                 RTNONE);
}

bool PointOf(const resbuf* list, int group, ads_point out) {
    const resbuf* rb = FindResbuf(const_cast<resbuf*>(list), group);
    if (!rb) return false;
    ads_point_set(rb->resval.rpoint, out);
    return true;
}

int AtSide(bool right) {
    ads_name dimension;
    ads_point at;
    if (acedEntSel(L"\n选择尺寸:", dimension, at) != RTNORM) {
        acedRetVoid();
        return RTNORM;
    }
    PlaceDimTextAtSide(dimension, right);
    return RTNORM;
}

// An install-root path as a full path (a relative one counts from the root).
std::wstring FullInstallPath(const wchar_t* path) {
    const std::wstring text(path);
    if (!text.empty() && (text.front() == L'\\' || text.front() == L'/' || text.find(L':') != std::wstring::npos))
        return text;
    wchar_t root[kInstallRootBufferChars] = L"";
    if (!GetInstallRoot(root, 1)) return text;
    return std::wstring(root) + L"\\" + text;
}

}  // namespace

void PlaceDimTextAtSide(const ads_name dimension, bool right) {
    Override(dimension, 0);
    acedCommandS(RTSTR, L"dimtedit", RTENAME, dimension, RTSTR, right ? L"R" : L"L", RTNONE);
    resbuf* list = acdbEntGet(dimension);
    ads_point p10, p11, p13, p14;
    const bool read = list && PointOf(list, 10, p10) && PointOf(list, 11, p11) && PointOf(list, 13, p13) &&
                      PointOf(list, 14, p14);
    acutRelRb(list);
    if (!read) return;
    const double x = std::atan2(p14[1] - p10[1], p14[0] - p10[0]);
    ads_point K, a, b, I1, I2;
    acutPolar(p10, x + kPi / 2, 1, K);
    acutPolar(p13, x, 1, a);
    acutPolar(p11, x, 1, b);
    if (!LineCrossing(p13, a, p10, K, I1) || !LineCrossing(p11, b, p10, K, I2)) return;
    const double a1 = GetDirectionAngle(I2, p10), a2 = GetDirectionAngle(I2, I1);
    if (std::fabs(a1 - a2) < 1e-4) return;
    Override(dimension, 1);
    acedCommandS(RTSTR, L"dimtedit", RTENAME, dimension, RTSTR, L"C", RTNONE);
}

int ITMD() {
    BeginLispCommand();
    ads_name picked;
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, picked) == RTNORM) {
        long length = 0;
        acedSSLength(picked, &length);
        for (long i = 0; i < length; ++i) {
            ads_name entity;
            acedSSName(picked, i, entity);
            resbuf* list = acdbEntGet(entity);
            const resbuf* text = list && IsDimension(list) ? FindResbuf(list, 1) : nullptr;
            if (text && text->resval.rstring && *text->resval.rstring) acedRedraw(entity, 3);
            acutRelRb(list);
        }
        acedSSFree(picked);
    }
    EndLispCommand();
    return RTNORM;
}

int tiqu() {
    acedCommandS(RTSTR, L"_qselect", RTNONE);
    return RTNORM;
}

int DDC() {
    acedCommandS(RTSTR, L"_dimdisassociate", RTNONE);
    return RTNORM;
}

int DAL() {
    ACHAR text[512] = L"";
    ads_point first, second, location;
    if (acedGetString(0, L"\n请输入标注的值", text, 512) != RTNORM || !text[0]) return RTNORM;
    if (acedGetPoint(nullptr, L"\n请输入尺寸线的第一点", first) != RTNORM) return RTNORM;
    if (acedGetPoint(first, L"\n请输入尺寸线的第二点", second) != RTNORM) return RTNORM;
    if (acedGetPoint(nullptr, L"\n请点取尺寸线的位置点", location) != RTNORM) return RTNORM;
    acedCommandS(RTSTR, L"DIMALIGNED", RTSTR, L"non", RT3DPOINT, first, RTSTR, L"non", RT3DPOINT, second, RTSTR, L"T",
                 RTSTR, text, RTSTR, L"non", RT3DPOINT, location, RTNONE);
    return RTNORM;
}

int CCWZJY() { return AtSide(true); }
int CCWZJZ() { return AtSide(false); }

int ReplaceFile_LSP() {
    const resbuf* args = acedGetArgs();
    const resbuf* to = args ? args->rbnext : nullptr;
    if (!args || args->restype != RTSTR || !to || to->restype != RTSTR) return RTNORM;
    // Outside input names both paths: each must stay inside the install root.
    if (!IsPathInsideInstallRoot(args->resval.rstring) || !IsPathInsideInstallRoot(to->resval.rstring)) return RTNORM;
    const std::wstring from = FullInstallPath(args->resval.rstring), target = FullInstallPath(to->resval.rstring);
    // A copy that fails (a full disk) keeps the target as it was and is told; a missing
    // source is nothing to copy, as before.
    if (!winCopyFile(from, target, false) && winIsFile(from)) PrintFileNotWritten(target);
    return RTNORM;
}
