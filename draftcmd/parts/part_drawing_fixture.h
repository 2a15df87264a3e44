// The fixture of the part generators' tests through the loaded module: drawing scale 1
// and DIMTXT 2.5 (a spacing unit of 2.5), queued user answers and dialog actions, and
// entity counts by type.
#pragma once

#include <algorithm>
#include <cwchar>
#include <initializer_list>
#include <string>
#include <vector>

#include "ads/input_queue.h"
#include "ads/selection/selection_sets.h"
#include "ads/sysvars.h"
#include "draftcmd/frame/draftcmd_module_fixture.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/number_text.h"
#include "ed/transcript.h"

class PartDrawingTest : public DraftModuleTest {
protected:
    void SetUp() override {
        DraftModuleTest::SetUp();
        lispEvaluate(L"(setq zidur_scale 1.0)", nullptr);
        hostSetVarReal(L"DIMTXT", 2.5);
    }
    static void answer(std::initializer_list<InputEntry> entries) {
        for (const auto& e : entries) currentInputQueue().push(e);
    }
    static InputEntry dialog(const wchar_t* verb, const wchar_t* key = L"", const wchar_t* value = L"") {
        return InputEntry::makeDialogAction(verb, key, value);
    }
    // How many entities of the type the drawing holds.
    static long count(const wchar_t* type) {
        resbuf* value = nullptr;
        lispEvaluate(std::wstring(L"(if (setq ss (ssget \"X\" '((0 . \"") + type + L"\")))) (sslength ss) 0)", &value);
        const long n = value && value->restype == RTSHORT ? value->resval.rint
                       : value && value->restype == RTLONG ? value->resval.rlong
                                                            : -1;
        acutRelRb(value);
        return n;
    }
    static std::wstring Number(double value) {
        wchar_t text[64];
        std::swprintf(text, 64, L"%g", value);
        return text;
    }
    // The value of the group in every entity of the type (texts as they stand, shorts and
    // longs in decimal, reals as %g, "-" where the entity lacks the group), sorted.
    static std::vector<std::wstring> groupValues(const wchar_t* type, int group) {
        std::vector<std::wstring> values;
        resbuf* filter = acutBuildList(RTDXF0, type, 0);
        ads_name ss;
        const bool found = acedSSGet(L"X", nullptr, nullptr, filter, ss) == RTNORM;
        acutRelRb(filter);
        if (!found) return values;
        long length = 0;
        acedSSLength(ss, &length);
        for (int32_t i = 0; i < length; ++i) {
            ads_name entity;
            acedSSName(ss, i, entity);
            resbuf* data = acdbEntGet(entity);
            std::wstring value = L"-";
            for (const resbuf* rb = data; rb; rb = rb->rbnext) {
                if (rb->restype != group) continue;
                if (rb->restype >= 0 && rb->restype < 10 && rb->resval.rstring) value = rb->resval.rstring;
                else if (rb->restype >= 60 && rb->restype < 80) value = std::to_wstring(rb->resval.rint);
                else if (rb->restype >= 90 && rb->restype < 100) value = std::to_wstring(rb->resval.rlong);
                else if (rb->restype >= 38 && rb->restype < 60) value = Number(rb->resval.rreal);
                break;
            }
            acutRelRb(data);
            values.push_back(value);
        }
        acedSSFree(ss);
        std::sort(values.begin(), values.end());
        return values;
    }
    // The application's extended-data texts and braces of the last entity, in order.
    static std::vector<std::wstring> lastEntityXData(const wchar_t* app) {
        ads_name last;
        acdbEntLast(last);
        resbuf* apps = acutBuildList(RTSTR, app, 0);
        resbuf* data = acdbEntGetX(last, apps);
        acutRelRb(apps);
        std::vector<std::wstring> items;
        bool inApp = false;
        for (const resbuf* rb = data; rb; rb = rb->rbnext) {
            if (rb->restype == 1001) inApp = std::wstring(rb->resval.rstring) == app;
            else if (inApp && (rb->restype == 1000 || rb->restype == 1002)) items.emplace_back(rb->resval.rstring);
        }
        acutRelRb(data);
        return items;
    }
    // Whether a line runs from (x1, y1) to (x2, y2).
    static bool hasLine(double x1, double y1, double x2, double y2) {
        auto Number = [](double value) { return FixedPointText(value, 9); };
        return LispHolds(L"(progn (setq ss (ssget \"X\" '((0 . \"LINE\"))) i 0 found nil) "
                         L"(while (< i (sslength ss)) (setq e (entget (ssname ss i)) i (1+ i)) "
                         L"(if (and (equal (cdr (assoc 10 e)) (list " + Number(x1) + L" " + Number(y1) +
                         L" 0.0) 1e-4) (equal (cdr (assoc 11 e)) (list " + Number(x2) + L" " + Number(y2) +
                         L" 0.0) 1e-4)) (setq found T))) found)");
    }
    static std::wstring transcript() { return currentTranscript().text(); }
};
