#include "draftcmd/parts/shaft/shaft_segment_features.h"

#include <cmath>
#include <cwchar>
#include <cwctype>

#include "ads/commands/command_processor.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/frame/draftcmd_module.h"
#include "draftcmd/parts/shaft/driven_drawing.h"
#include "draftcmd/parts/shaft/shaft_corners.h"
#include "draftcmd/parts/shaft/shaft_pens.h"
#include "draftcmd/tools/layer_changes.h"
#include "draftlib/number_text.h"
#include "lispkit/command_wrappers_kit.h"
#include "lispkit/line_words_kit.h"
#include "lispkit/selection_sets_kit.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

std::wstring Fixed(double value) { return FixedPointText(value); }

void Offset(const ads_point from, double dx, double dy, ads_point out) {
    out[0] = from[0] + dx;
    out[1] = from[1] + dy;
    out[2] = from[2];
}

// The height of the top contour line above the axis at the station x.
double ContourRadiusAt(const SegmentFrame& f, const ads_point station) {
    ads_point up, q;
    Offset(station, 0, 1, up);
    if (!CrossingOfLines(f.ul, f.ur, station, up, q)) return f.ul[1] - f.p0[1];
    return std::fabs(q[1] - station[1]);
}

bool IsFormAOrB(const std::wstring& type) {
    return type.size() == 1 && (std::towupper(type[0]) == L'A' || std::towupper(type[0]) == L'B');
}

std::wstring Word(const std::wstring& text, int n) {
    std::wstring word(text.size() + 1, L'\0');
    GetNthWord(text.c_str(), n, word.data());
    return word.c_str();
}

void InsertCentreHole(const std::wstring& word, const SegmentFrame& f, const ads_name mark) {
    const CentreHoleSpec spec = ParseCentreHoleWord(word);
    if (spec.drawing.empty()) return;
    DrivenDrawing part;
    ads_point_set(spec.leftEnd ? f.p0 : f.p1, part.place);
    part.angle = spec.leftEnd ? 180 : 0;
    part.drawing = ShaftPartDrawing(spec.drawing.c_str());
    for (double value : spec.values) part.values.push_back(Fixed(value));
    part.texts = part.values;
    part.display = false;
    ads_name result;
    if (InsertDrivenDrawing(part, mark, result) == 1 && spec.hidden) {
        ads_name set;
        acedSSAdd(result, nullptr, set);
        ChangeSelectionLayer(set, L"虚线层", 0);
        acedSSFree(set);
    }
}

}  // namespace

CString ShaftInstallRoot() {
    const CString folder = GetModuleFolder();
    return folder.GetLength() >= 7 ? folder.Left(folder.GetLength() - 7) : CString();
}

std::wstring ShaftPartDrawing(const wchar_t* relative) {
    return std::wstring(L"*") + ShaftInstallRoot().GetString() + relative;
}

CentreHoleSpec ParseCentreHoleWord(const std::wstring& word) {
    CentreHoleSpec spec;
    if (word.size() <= 2) return spec;
    const wchar_t type = word[0];
    if (type != L'A' && type != L'B' && type != L'C' && type != L'R') return spec;
    const bool variant = word[1] == L'2' || word[1] == L'3';
    spec.drawing = std::wstring(L"base\\2010\\zxk\\60-") + type + (variant ? L"-1.dwg" : L".dwg");
    spec.hidden = word[1] == L'3';
    spec.leftEnd = word[2] == L'L';
    for (size_t at = word.find(L'='); at != std::wstring::npos; at = word.find(L'=', at + 1)) {
        size_t start = at + 1;
        if (start < word.size() && !std::iswdigit(word[start])) ++start;
        spec.values.push_back(start < word.size() ? std::wcstod(word.c_str() + start, nullptr) : 0.0);
    }
    return spec;
}

void DrawSegmentKeyway(const ShaftSegment& s, const SegmentFrame& f, const ads_name mark, int opCode) {
    SavedPens pens;
    if (s.featureA + s.featureB > s.length) {
        acedAlert(L"有一个键槽太长，不能绘制。");
        return;
    }
    const bool left = s.mask & ShaftMask::KeywayLeft;
    const bool formAOrB = IsFormAOrB(s.keyType);
    DrivenDrawing part;
    if (formAOrB) {
        if (left) Offset(f.p0, s.featureA, 0, part.place);
        else Offset(f.p1, -(s.featureA + s.featureB), 0, part.place);
    } else {
        if (left) ads_point_set(f.p0, part.place);
        else Offset(f.p1, -s.featureB, 0, part.place);
    }
    const wchar_t* drawing = L"base\\machine\\spline\\key4.dwg";
    if (formAOrB) drawing = std::towupper(s.keyType[0]) == L'A' ? L"base\\machine\\spline\\key2.dwg"
                                                                : L"base\\machine\\spline\\key3.dwg";
    part.drawing = ShaftPartDrawing(drawing);
    part.keep = opCode == 15 ? 0 : -1;
    if (left && s.keyType.size() == 1 && std::towupper(s.keyType[0]) == L'C') {
        Offset(part.place, s.featureB, 0, part.place);
        part.angle = 180;
    }
    part.hide = true;
    part.values = {Fixed(s.featureB), Fixed(s.featureC)};
    part.texts = part.values;
    ads_name result;
    InsertDrivenDrawing(part, mark, result);
    if (opCode == 15 && std::fabs(s.featureA) >= 1e-4 && formAOrB) {
        ads_point from, to, line;
        ads_point_set(left ? f.p0 : f.p1, from);
        Offset(from, left ? s.featureA : -s.featureA, 0, to);
        Offset(to, 0, s.rightDiameter / 4, line);
        CmdDimText(L"", s.featureA, L"", L"hor", from, to, line);
    }
}

void DrawSegmentBreakMark(const ShaftSegment& s, const SegmentFrame& f, const ads_name mark) {
    const double dg = s.leftDiameter + (s.rightDiameter - s.leftDiameter) * s.breakPosition / s.length;
    ads_point o, r, sPt, u, w, x;
    Offset(f.p0, s.breakPosition, 0, o);
    const double oq = ContourRadiusAt(f, o);
    Offset(o, 0, oq + 1, r);
    Offset(o, 0, -(oq + 1), sPt);
    const double wg = (1 - std::cos(kPi / 6)) * dg + 0.1 * dg;
    Offset(o, wg, 0, u);
    const double uv = ContourRadiusAt(f, u);
    Offset(u, 0, uv + 1, w);
    Offset(u, 0, -(uv + 1), x);
    acedCommandS(RTSTR, L"PLINE", RTSTR, L"non", RT3DPOINT, r, RTSTR, L"non", RT3DPOINT, sPt, RTSTR, L"non", RT3DPOINT,
                 x, RTSTR, L"non", RT3DPOINT, w, RTSTR, L"C", RTNONE);
    ads_name boundary;
    acdbEntLast(boundary);
    {
        ads_name covered, cover;
        SelectEntitiesAfter(mark, covered);
        acedSSDel(boundary, covered);
        acedSSAdd(boundary, nullptr, cover);
        HideBehind(cover, covered);
        acedSSFree(cover);
        acedSSFree(covered);
    }
    acdbEntDel(boundary);
    double theta = std::atan2(f.ur[1] - f.ul[1], f.ur[0] - f.ul[0]) * 180 / kPi;
    if (theta < 0) theta += 360;
    const double across = wg / std::cos(theta * kPi / 180);
    DrivenDrawing part;
    ads_point_set(o, part.place);
    part.hide = true;
    part.drawing = ShaftPartDrawing(L"base\\structure\\structure_t10.dwg");
    part.values = {Fixed(0.1 * dg), Fixed(theta + 90), Fixed(across), L"0.1", Fixed(across), L"0.1", Fixed(dg)};
    part.texts = part.values;
    part.display = false;
    ads_name result;
    InsertDrivenDrawing(part, mark, result);
}

void DrawSegmentCentreHoles(const ShaftSegment& s, const SegmentFrame& f, const ads_name mark) {
    if (s.endText.size() <= 3) return;
    const std::wstring first = Word(s.endText, 1);
    if (first.size() > 2) {
        if (ParseCentreHoleWord(first).drawing.empty()) return;
        InsertCentreHole(first, f, mark);
    }
    const std::wstring second = Word(s.endText, 2);
    if (second.size() > 2) InsertCentreHole(second, f, mark);
}
