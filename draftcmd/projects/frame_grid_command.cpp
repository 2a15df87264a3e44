// The frame grid: columns, base line, beams, every spacing and both totals dimensioned.
#include "draftcmd/projects/frame_grid_command.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "ads/prompts.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/projects/panel_prompts.h"
#include "lispkit/command_environment_kit.h"
#include "lispkit/command_wrappers_kit.h"
#include "lispkit/lisp_symbols_kit.h"
#include "lispkit/ucs_scale_kit.h"
#include "lispkit/view_queries_kit.h"
#include "mfc/cstring.h"
#include "draftlib/profile_settings.h"

using namespace curtainwall;

namespace {

constexpr const ACHAR* kSpacingHPrompt = L"\n\n请输入幕墙框架的横向间隔值<%f>， 敲ESC键退出：";
constexpr const ACHAR* kSpacingVPrompt = L"\n\n请输入幕墙框架的纵向间隔值<%f>， 敲ESC键退出：";
constexpr const ACHAR* kCountPrompt = L"\n\n请输入幕墙框架的个数<%d>， 敲ESC键退出：";

struct GridValues {
    double height = 2000;
    double spacingX = 1500;
    double spacingY = 1000;
    // Neither the symbols nor the design file may give a count: one per group then.
    int countX = 1;
    int countY = 1;
};

void TakeSymbols(GridValues& v) {
    if (auto h = lispkit::SymbolReal(L"ZrvCurtainWallHeight")) v.height = *h;
    if (auto s = lispkit::SymbolReal(L"ZrvCurtainWallDisH")) v.spacingX = *s;
    if (auto s = lispkit::SymbolReal(L"ZrvCurtainWallDisV")) v.spacingY = *s;
    if (auto n = lispkit::SymbolShort(L"ZrvCurtainWallnNumHor")) v.countX = *n;
    if (auto n = lispkit::SymbolShort(L"ZrvCurtainWallnNumVer")) v.countY = *n;
}

// A key with a value replaces the value in force by its leading number.
void TakeDesignKey(const std::wstring& file, const ACHAR* key, double& value) {
    CString text;
    if (ReadProfileString(file.c_str(), L"Form1", key, text) == 0) value = std::wcstod(text.GetString(), nullptr);
}

void TakeDesignKey(const std::wstring& file, const ACHAR* key, int& value) {
    double number = value;
    CString text;
    if (ReadProfileString(file.c_str(), L"Form1", key, text) != 0) return;
    number = std::wcstod(text.GetString(), nullptr);
    value = static_cast<int>(number);
}

void TakeDesignFile(const std::wstring& file, GridValues& v) {
    TakeDesignKey(file, L"MQ_ZongKuang", v.height);
    TakeDesignKey(file, L"LiZhuNum", v.countX);
    TakeDesignKey(file, L"LiZhuDis", v.spacingX);
    TakeDesignKey(file, L"HengLiangNum", v.countY);
    TakeDesignKey(file, L"HengLiangDis", v.spacingY);
}

void ShowPoint(Point p) {
    resbuf item;
    item.rbnext = nullptr;
    item.restype = RTPOINT;
    ToAds(p, item.resval.rpoint);
    ZoomOutToPoint(&item);
}

void Dimension(double value, const ACHAR* kind, Point a, Point b, Point through) {
    ads_point p1, p2, p3;
    ToAds(a, p1);
    ToAds(b, p2);
    ToAds(through, p3);
    CmdDimNumber(value, kind, p1, p2, p3, 0);
}

struct Name {
    ads_name name;
};

// Every column now reaches the top beam: its end lies `total` above its foot.
void RecutColumns(const std::vector<Name>& columns, double total) {
    for (const Name& column : columns) {
        resbuf* data = acdbEntGet(column.name);
        if (!data) continue;
        const resbuf* start = nullptr;
        for (resbuf* rb = data; rb; rb = rb->rbnext) {
            if (rb->restype == 10) start = rb;
            if (rb->restype == 11 && start) {
                rb->resval.rpoint[0] = start->resval.rpoint[0];
                rb->resval.rpoint[1] = start->resval.rpoint[1] + total;
                rb->resval.rpoint[2] = start->resval.rpoint[2];
            }
        }
        acdbEntMod(data);
        acutRelRb(data);
    }
}

void DrawGrid(Point origin, GridValues v, double unit) {
    lispkit::PutSymbolReal(L"ZrvCurtainWallHeight", v.height);
    std::vector<Name> columns(1);
    DrawLine(origin, {origin.x, origin.y + v.height}, columns.back().name);

    Point base = origin;
    for (;;) {
        if (!AskRealKeeping(kSpacingHPrompt, v.spacingX)) break;
        lispkit::PutSymbolReal(L"ZrvCurtainWallDisH", v.spacingX);
        if (!AskIntKeeping(kCountPrompt, v.countX)) break;
        lispkit::PutSymbolShort(L"ZrvCurtainWallnNumHor", static_cast<short>(v.countX));
        for (int i = 0; i < v.countX; ++i) {
            const Point p{base.x + v.spacingX, base.y};
            const Point top{p.x, p.y + v.height};
            columns.emplace_back();
            DrawLine(p, top, columns.back().name);
            Dimension(v.spacingX, L"hor", base, p, {(base.x + p.x) / 2, (base.y + p.y) / 2 - unit});
            base = p;
            ShowPoint(p);
            ShowPoint(top);
        }
    }
    ads_name baseLine;
    DrawLine(origin, base, baseLine);
    const double width = std::hypot(base.x - origin.x, base.y - origin.y);
    Dimension(width, L"hor", origin, base, {(origin.x + base.x) / 2, (origin.y + base.y) / 2 - 2 * unit});

    base = origin;
    double total = 0;
    for (;;) {
        if (!AskRealKeeping(kSpacingVPrompt, v.spacingY)) break;
        lispkit::PutSymbolReal(L"ZrvCurtainWallDisV", v.spacingY);
        if (!AskIntKeeping(kCountPrompt, v.countY)) break;
        lispkit::PutSymbolShort(L"ZrvCurtainWallnNumVer", static_cast<short>(v.countY));
        for (int i = 0; i < v.countY; ++i) {
            total += v.spacingY;
            const Point p{base.x, base.y + v.spacingY};
            const Point end{p.x + width, p.y};
            ads_name beam;
            DrawLine(p, end, beam);
            Dimension(v.spacingY, L"ver", base, p, {base.x - unit, base.y});
            base = p;
            ShowPoint(p);
            ShowPoint(end);
        }
        RecutColumns(columns, total);
    }
    Dimension(total, L"ver", origin, base, {origin.x - 2 * unit, origin.y});
}

}  // namespace

int MQFG() {
    BeginLispCommand();
    const double unit = 10 * GetDrawingScaleAsk();
    GridValues values;
    TakeSymbols(values);
    const std::wstring design = InstallPath(L"\\base\\2017\\MQSJ\\MQSJ.prj");
    if (!design.empty()) {
        TakeDesignFile(design, values);
        ads_point origin;
        if (acedGetPoint(nullptr, L"\n\n请选择绘制幕墙的起始点：", origin) == RTNORM) DrawGrid(FromAds(origin), values, unit);
    }
    EndLispCommand();
    return RTNORM;
}
