// The fixture of the dimension-drive commands through the loaded module: entities made
// from LISP lists, dimensions drawn by the host's DIMLINEAR, queued answers, and points
// and measurements read back.
#pragma once

#include <cmath>
#include <initializer_list>
#include <string>

#include "ads/commands/command_processor.h"
#include "ads/input_queue.h"
#include "ads/sysvars.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/frame/draftcmd_module_fixture.h"
#include "ed/transcript.h"
#include "ge/point3d.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/resbuf_chain_kit.h"

struct DrawnEntity {
    ads_name name = {0, 0};
    std::wstring handle;
};

class DimensionDriveTest : public DraftModuleTest {
protected:
    static void answer(std::initializer_list<InputEntry> entries) {
        for (const auto& e : entries) currentInputQueue().push(e);
    }
    static InputEntry at(double x, double y) { return InputEntry::makePoint(x, y); }
    static InputEntry pick(const DrawnEntity& e, double x = 0, double y = 0) {
        return InputEntry::makePickHandle(e.handle, x, y);
    }
    static std::wstring transcript() { return currentTranscript().text(); }

    static DrawnEntity Last() {
        DrawnEntity e;
        acdbEntLast(e.name);
        resbuf* list = acdbEntGet(e.name);
        const resbuf* handle = FindResbufByCode(list, 5);
        if (handle) e.handle = handle->resval.rstring;
        acutRelRb(list);
        return e;
    }
    static DrawnEntity Make(const std::wstring& items) {
        EXPECT_EQ(lispEvaluate(L"(entmake '(" + items + L"))", nullptr), RTNORM) << items;
        return Last();
    }
    static DrawnEntity Line(double x1, double y1, double x2, double y2) {
        return Make(L"(0 . \"LINE\") (10 " + std::to_wstring(x1) + L" " + std::to_wstring(y1) + L" 0) (11 " +
                    std::to_wstring(x2) + L" " + std::to_wstring(y2) + L" 0)");
    }
    static DrawnEntity Circle(double x, double y, double r) {
        return Make(L"(0 . \"CIRCLE\") (10 " + std::to_wstring(x) + L" " + std::to_wstring(y) + L" 0) (40 . " +
                    std::to_wstring(r) + L")");
    }
    static DrawnEntity LinearDimension(double x1, double y1, double x2, double y2, double lx, double ly) {
        const ads_point a = {x1, y1, 0}, b = {x2, y2, 0}, c = {lx, ly, 0};
        EXPECT_EQ(acedCommandS(RTSTR, L"._dimlinear", RT3DPOINT, a, RT3DPOINT, b, RT3DPOINT, c, RTNONE), RTNORM);
        return Last();
    }
    static void SetOverride(const DrawnEntity& e, const std::wstring& plain) {
        std::wstring text;
        for (wchar_t c : plain) {
            if (c == L'\\' || c == L'"') text += L'\\';
            text += c;
        }
        ASSERT_EQ(lispEvaluate(L"(progn (setq ed (entget (handent \"" + e.handle + L"\"))) (entmod (subst (cons 1 \"" +
                                   text + L"\") (assoc 1 ed) ed)))",
                               nullptr),
                  RTNORM);
    }
    static AcGePoint3d PointOf(const DrawnEntity& e, int code) {
        resbuf* list = acdbEntGet(e.name);
        const resbuf* item = FindResbufByCode(list, code);
        const AcGePoint3d p = item ? AcGePoint3d(item->resval.rpoint[0], item->resval.rpoint[1], item->resval.rpoint[2])
                                   : AcGePoint3d(1e9, 1e9, 0);
        acutRelRb(list);
        return p;
    }
    static double RealOf(const DrawnEntity& e, int code) {
        resbuf* list = acdbEntGet(e.name);
        const resbuf* item = FindResbufByCode(list, code);
        const double value = item ? item->resval.rreal : -1e9;
        acutRelRb(list);
        return value;
    }
    static double Measured(const DrawnEntity& e) {
        double value = -1;
        GetDimensionMeasurement(e.name, value);
        return value;
    }
    static void Run(const wchar_t* function) {
        ASSERT_EQ(lispEvaluate(std::wstring(L"(") + function + L")", nullptr), RTNORM) << function;
    }
};

inline bool Near2d(const AcGePoint3d& p, double x, double y) { return std::fabs(p.x - x) < 1e-6 && std::fabs(p.y - y) < 1e-6; }
