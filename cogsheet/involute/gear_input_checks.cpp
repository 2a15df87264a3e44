// The refusal of basic data that give no real gear pair.
#include "cogsheet/involute/gear_input_checks.h"

#include <cmath>
#include <initializer_list>

namespace {

// A field of the basic data: its label in the dialog, the message when its value is no
// valid value of its kind, that test, and how the usual value is put in its place.
struct Field {
    const wchar_t* label;
    const wchar_t* invalid;
    bool (*valid)(const GearPairInputs&);
    void (*usual)(GearPairInputs&);
};

bool Finite(double v) { return std::isfinite(v); }

const Field kFields[] = {
    {L"模数", L"模数必须是大于0的数。", [](const GearPairInputs& in) { return Finite(in.mn) && in.mn > 0; },
     [](GearPairInputs& in) { in.mn = 2; }},
    {L"齿数(小)", L"齿数(小)必须是大于0的整数。", [](const GearPairInputs& in) { return in.z1 >= 1; },
     [](GearPairInputs& in) { in.z1 = 20; }},
    {L"配对轮齿数", L"配对轮齿数必须是大于0的整数。", [](const GearPairInputs& in) { return in.z2 >= 1; },
     [](GearPairInputs& in) { in.z2 = 40; }},
    {L"变位系数", L"变位系数必须是数值。", [](const GearPairInputs& in) { return Finite(in.x1); },
     [](GearPairInputs& in) { in.x1 = 0; }},
    {L"总变位系数", L"总变位系数必须是数值。", [](const GearPairInputs& in) { return Finite(in.xSum); },
     [](GearPairInputs& in) { in.xSum = 0; }},
    {L"齿顶高系数", L"齿顶高系数必须是数值。", [](const GearPairInputs& in) { return Finite(in.haCoef); },
     [](GearPairInputs& in) { in.haCoef = 1; }},
    {L"顶隙系数", L"顶隙系数必须是数值。", [](const GearPairInputs& in) { return Finite(in.cCoef); },
     [](GearPairInputs& in) { in.cCoef = 0.25; }},
};

CString Refusal(const wchar_t* label) {
    CString text;
    text.Format(L"%s的值不能得到齿轮的几何尺寸,请重新输入。", label);
    return text;
}

}  // namespace

bool IsRealGeometry(const GearPairGeometry& g) {
    for (double v : {g.alphaTw, g.a, g.u, g.d1, g.d2, g.ha1, g.ha2, g.hf1, g.hf2, g.h1, g.h2, g.da1, g.da2, g.df1,
                     g.df2, g.alphaT, g.db1, g.db2, g.alphaAt1, g.alphaAt2, g.epsAlpha, g.epsBeta, g.epsGamma, g.zv1,
                     g.zv2, g.betaB})
        if (!std::isfinite(v)) return false;
    if (g.yt && !std::isfinite(*g.yt)) return false;
    // Tip circles outside the base circles.
    return g.d1 > 0 && g.d2 > 0 && g.a > 0 && g.da1 > g.db1 && g.da2 > g.db2;
}

std::optional<CString> GearInputRefusal(const GearPairInputs& in, const std::function<double(double)>& inverseInvolute) {
    for (const Field& field : kFields)
        if (!field.valid(in)) return CString(field.invalid);
    if (IsRealGeometry(ComputeGearPairGeometry(in, inverseInvolute))) return std::nullopt;
    for (const Field& field : kFields) {
        GearPairInputs usual = in;
        field.usual(usual);
        if (IsRealGeometry(ComputeGearPairGeometry(usual, inverseInvolute))) return Refusal(field.label);
    }
    CString text = L"输入的基本参数不能得到齿轮的几何尺寸,请重新输入。";
    return text;
}
