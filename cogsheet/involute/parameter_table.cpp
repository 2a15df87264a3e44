// Taking result rows into the annotation-parameter table, its refresh and its row
// operations.
#include "cogsheet/involute/parameter_table.h"

#include <utility>

// Collects rows from the tabbed result list into the table for the drawing and keeps their values
// up to date. AddResultToTable rejects duplicates, settles whether to replace or append, and lets
// Write build one or two rows according to the clicked row's Kind. The list shows one tab at a
// time and switchTo refills it, so values are copied before a switch. The four deviation texts,
// upper and lower for each gear, are shared by taking and refreshing rows.
CString g_strSpcX, g_strXpcX, g_strSpcD, g_strXpcD;

namespace {

const wchar_t* const kCombined = L"齿轮副中心距及其极限偏差";
const wchar_t* const kCentre = L"中心距";
const wchar_t* const kCentreDeviation = L"中心距极限偏差";
const wchar_t* const kMating = L"配偶图号";
const wchar_t* const kUpper = L"公法线平均长度极限上偏差";
const wchar_t* const kLower = L"公法线平均长度极限下偏差";
const wchar_t* const kSpanTeeth = L"跨测齿数";
const wchar_t* const kSpan = L"公法线长度";
const wchar_t* const kPinion = L"小齿轮";
const wchar_t* const kGear = L"大齿轮";

// How a clicked row is taken. Two names share Combined and two share Span, because either row of
// such a pair brings the other.
enum class Kind { Plain, Combined, Mating, Deviation, Span };

Kind KindOf(const CString& name) {
    if (name == kCentre || name == kCentreDeviation) return Kind::Combined;
    if (name == kMating) return Kind::Mating;
    if (name == kUpper || name == kLower) return Kind::Deviation;
    if (name == kSpanTeeth || name == kSpan) return Kind::Span;
    return Kind::Plain;
}

TableRow FromList(const ResultRow& r) { return {r.name, r.symbol, r.value, r.remark}; }

// The pointer refers into the list's own rows, so it must be used before the next switchTo.
const ResultRow* FirstNamed(const std::vector<ResultRow>& rows, const wchar_t* name) {
    for (const ResultRow& r : rows)
        if (r.name == name) return &r;
    return nullptr;
}

// The table row (1-based) of the first data row the test holds for, or -1.
template <class Test>
int FindRow(const ParameterTable& t, Test test) {
    // A hit is at least 1, so callers test for > 0 and subtract 1 to index rows.
    for (size_t i = 0; i < t.rows.size(); ++i)
        if (test(t.rows[i])) return static_cast<int>(i) + 1;
    return -1;
}

void FocusOnValue(ParameterTable& t, int row) {
    t.focusRow = row;
    t.focusColumn = 3;
}

// Returns a reference so that callers can assign through it. A remark other than 小齿轮 goes to the
// large gear's text.
CString& UpperOf(const CString& remark) { return remark == kPinion ? g_strSpcX : g_strSpcD; }
CString& LowerOf(const CString& remark) { return remark == kPinion ? g_strXpcX : g_strXpcD; }

// The combined row's value: the centre distance and its deviation joined by one "±"; the
// centre distance alone when no deviation is known (an empty text or a bare sign).
CString CombinedValue(const CString& centre, const CString& deviation) {
    CString digits = deviation;
    digits.Remove(L'±');
    if (digits.Trim().IsEmpty()) return centre;
    // 60 with 0.023 and 60 with ±0.023 both give 60±0.023.
    return deviation.Find(L'±') >= 0 ? centre + deviation : centre + L"±" + deviation;
}

// The combined centre-distance row, from the clicked row and the other tab's row.
TableRow GatherCombined(ResultList& list, const ResultRow& clicked) {
    // The clicked row supplies one half and the other tab the second; a half not found stays
    // empty. The list is left on that other tab.
    CString centreCode, centreValue, deviationCode, deviationValue;
    if (clicked.name == kCentre) {
        centreCode = clicked.symbol;
        centreValue = clicked.value;
        list.switchTo(1);
        if (const ResultRow* d = FirstNamed(list.rows(), kCentreDeviation)) {
            deviationCode = d->symbol;
            deviationValue = d->value;
        }
    } else {
        deviationCode = clicked.symbol;
        deviationValue = clicked.value;
        list.switchTo(0);
        if (const ResultRow* c = FirstNamed(list.rows(), kCentre)) {
            centreCode = c->symbol;
            centreValue = c->value;
        }
    }
    return {kCombined, centreCode + L"±" + deviationCode, CombinedValue(centreValue, deviationValue), L""};
}

// The mating gear's tooth count for a "配偶图号" row: the large gear's when the table holds
// only the small gear's count, the small gear's when it holds only the large gear's.
CString MatingToothCount(const ParameterTable& t, const std::vector<ResultRow>& list) {
    const bool small = FindRow(t, [](const TableRow& r) { return r.name == L"齿数" && r.remark == kPinion; }) > 0;
    const bool large = FindRow(t, [](const TableRow& r) { return r.name == L"配对轮齿数" && r.remark == kGear; }) > 0;
    // Both counts or neither in the table leave it open which gear is the mate, so the value stays
    // empty.
    if (small == large) return CString();
    for (const ResultRow& r : list) {
        if (small && r.name == L"配对轮齿数" && r.remark == kGear) return r.value;
        if (large && r.name == L"齿数" && r.remark == kPinion) return r.value;
    }
    return CString();
}

// The deviation texts from a clicked deviation row and its neighbour.
void TakeDeviations(const std::vector<ResultRow>& list, int s, const ResultRow& clicked) {
    // The upper deviation stands directly before the lower: with the upper at index 4, the lower
    // is read from 5. An index off either end gives an empty text.
    const auto neighbour = [&](int index) {
        return index >= 0 && index < static_cast<int>(list.size()) ? list[index].value : CString();
    };
    if (clicked.name == kUpper) {
        UpperOf(clicked.remark) = clicked.value;
        LowerOf(clicked.remark) = neighbour(s + 1);
    } else {
        LowerOf(clicked.remark) = clicked.value;
        UpperOf(clicked.remark) = neighbour(s - 1);
    }
}

// The deviation texts of the gear from the tolerance tab, after a span pair.
void ReadDeviations(ResultList& list, const CString& remark) {
    list.switchTo(1);
    const std::vector<ResultRow>& rows = list.rows();
    for (size_t i = 0; i < rows.size(); ++i) {
        // The first upper deviation of this gear ends the search. Without one, both stored texts
        // keep their former values.
        if (rows[i].name != kUpper || rows[i].remark != remark) continue;
        UpperOf(remark) = rows[i].value;
        if (i + 1 < rows.size()) LowerOf(remark) = rows[i + 1].value;
        return;
    }
}

TableRow ListRowOr(const std::vector<ResultRow>& rows, int index) {
    return index >= 0 && index < static_cast<int>(rows.size()) ? FromList(rows[index]) : TableRow();
}

// The rows the clicked result row brings, written at `at` (0-based into the data rows,
// replacing the row there when `replace`); false when a combined row exists already.
bool Write(ParameterTable& t, ResultList& list, TablePrompts& prompts, Kind kind, int s, const ResultRow& clicked,
           size_t at, bool replace) {
    std::vector<TableRow> made;
    switch (kind) {
    case Kind::Plain: made = {FromList(clicked)}; break;
    case Kind::Combined: {
        // The combined row's name differs from the clicked row's, so the duplicate check in
        // AddResultToTable misses it. The list has not been switched at this point.
        const int existing = FindRow(t, [](const TableRow& r) { return r.name == kCombined; });
        if (existing > 0) {
            prompts.recordExists();
            FocusOnValue(t, existing);
            return false;
        }
        made = {GatherCombined(list, clicked)};
        break;
    }
    case Kind::Mating:
        made = {FromList(clicked), {L"齿数", L"", MatingToothCount(t, list.rows()), L""}};
        break;
    case Kind::Deviation: {
        // Must come before the switch: s indexes the tab on which the deviation was clicked.
        TakeDeviations(list.rows(), s, clicked);
        list.switchTo(2);
        // The span pair is taken by position on tab 2: indexes 1 and 2 for the small gear, 11 and
        // 12 for the large. A change in that tab's row order has to be followed here.
        const int first = clicked.remark == kPinion ? 1 : 11;
        made = {ListRowOr(list.rows(), first), ListRowOr(list.rows(), first + 1)};
        break;
    }
    case Kind::Span: {
        const std::vector<ResultRow>& rows = list.rows();
        // 跨测齿数 comes directly before 公法线长度 in the list, so the partner is the next row for the one
        // and the previous row for the other.
        made = {FromList(clicked), ListRowOr(rows, clicked.name == kSpanTeeth ? s + 1 : s - 1)};
        break;
    }
    }
    // One existing row at most is overwritten; a second row is inserted below it. With at = 2,
    // made[0] lands at index 2 and made[1] at 3.
    if (replace) t.rows[at] = made[0];
    else t.rows.insert(t.rows.begin() + static_cast<long>(at), made[0]);
    for (size_t i = 1; i < made.size(); ++i) t.rows.insert(t.rows.begin() + static_cast<long>(at + i), made[i]);
    // Runs after the span rows have been copied into made, because it switches to tab 1.
    if (kind == Kind::Span) ReadDeviations(list, clicked.remark);
    return true;
}

}  // namespace

void AddResultToTable(ParameterTable& t, ResultList& list, TablePrompts& prompts) {
    const int s = list.selection();
    const int tab = list.currentTab();
    // Tab first, then selection: s means the clicked row only on its own tab.
    const auto restore = [&] {
        list.switchTo(tab);
        if (s != -1) list.select(s);
    };
    if (s < 0 || s >= static_cast<int>(list.rows().size())) {
        list.switchTo(tab);
        return;
    }
    // A copy, since a reference into rows() could not be relied on after the tab switches below.
    const ResultRow clicked = list.rows()[s];
    const int same = FindRow(t, [&](const TableRow& r) {
        return r.name == clicked.name && r.code == clicked.symbol && r.remark == clicked.remark;
    });
    if (same > 0) {
        prompts.recordExists();
        FocusOnValue(t, same);
        return;
    }
    const Kind kind = KindOf(clicked.name);
    // n includes the header, so valid focus rows are 1 to n - 1; with three data rows, 1 to 3. A
    // focus on the header, row 0, ends without a change.
    const int n = static_cast<int>(t.rows.size()) + 1;
    const int f = t.focusRow;
    if (f != -1 && (f < 1 || f > n - 1)) return restore();
    if (kind == Kind::Deviation) {
        // A deviation is represented in the table by its gear's span pair, so either row of that
        // pair means it is already there.
        int pair = FindRow(t, [&](const TableRow& r) { return r.name == kSpanTeeth && r.remark == clicked.remark; });
        if (pair < 0) pair = FindRow(t, [&](const TableRow& r) { return r.name == kSpan && r.remark == clicked.remark; });
        if (pair > 0) {
            prompts.recordExists();
            FocusOnValue(t, pair);
            return;
        }
    }
    bool replace = false;
    if (f != -1) {
        replace = prompts.askReplace();
        if (!replace) t.focusRow = t.focusColumn = -1;
    }
    const size_t at = replace ? static_cast<size_t>(f - 1) : t.rows.size();
    if (!Write(t, list, prompts, kind, s, clicked, at, replace)) return;
    restore();
}

void RefreshTableFromResults(ParameterTable& t, ResultList& list) {
    for (int tab = 0; tab < 3; ++tab) {
        list.switchTo(tab);
        for (const ResultRow& r : list.rows())
            for (TableRow& row : t.rows)
                if (row.code == r.symbol && row.name == r.name && row.remark == r.remark) row.value = r.value;
    }
    // The combined row's parts sit on two tabs under other names, so it is rebuilt from both.
    const int combined = FindRow(t, [](const TableRow& r) { return r.name == kCombined; });
    if (combined > 0) {
        list.switchTo(0);
        const ResultRow* centre = FirstNamed(list.rows(), kCentre);
        // Copied because switching to tab 1 refills the rows that centre points into.
        const CString a = centre ? centre->value : CString();
        list.switchTo(1);
        const ResultRow* deviation = FirstNamed(list.rows(), kCentreDeviation);
        t.rows[combined - 1].value = CombinedValue(a, deviation ? deviation->value : CString());
    }
    for (const wchar_t* remark : {kPinion, kGear}) {
        // A gear without 跨测齿数 in the table keeps its stored deviation texts.
        if (FindRow(t, [&](const TableRow& r) { return r.name == kSpanTeeth && r.remark == remark; }) < 0) continue;
        list.switchTo(1);
        for (const ResultRow& r : list.rows()) {
            if (r.remark != remark) continue;
            if (r.name == kUpper) UpperOf(remark) = r.value;
            if (r.name == kLower) LowerOf(remark) = r.value;
        }
    }
}

void InsertRowAtFocus(ParameterTable& t) {
    const int f = t.focusRow;
    // focusRow does not change, so the focus ends up on the new empty row. A focus outside the
    // data rows appends instead.
    if (f >= 1 && f <= static_cast<int>(t.rows.size()))
        t.rows.insert(t.rows.begin() + (f - 1), TableRow());
    else
        t.rows.push_back(TableRow());
}

bool DeleteRowWithPartner(ParameterTable& t, int row) {
    if (row < 1 || row > static_cast<int>(t.rows.size())) return false;
    // Copied before the erase, because the partner search needs its name and remark.
    const TableRow gone = t.rows[row - 1];
    t.rows.erase(t.rows.begin() + (row - 1));
    // The search runs on the shortened table, so partner is already a position after the first
    // deletion and cannot be the deleted row.
    int partner = -1;
    if (gone.name == kMating) partner = FindRow(t, [](const TableRow& r) { return r.name == L"齿数"; });
    else if (gone.name == L"齿数") partner = FindRow(t, [](const TableRow& r) { return r.name == kMating; });
    else if (gone.name == kSpanTeeth)
        partner = FindRow(t, [&](const TableRow& r) { return r.name == kSpan && r.remark == gone.remark; });
    else if (gone.name == kSpan)
        partner = FindRow(t, [&](const TableRow& r) { return r.name == kSpanTeeth && r.remark == gone.remark; });
    if (partner > 0) t.rows.erase(t.rows.begin() + (partner - 1));
    return true;
}

bool MoveFocusRow(ParameterTable& t, int step) {
    const int c = t.focusRow, n = static_cast<int>(t.rows.size());
    const int target = c + step;
    // Both rows are checked before the swap: with three rows, focus 3 and step 1, the target 4 is
    // refused and nothing changes.
    if (c < 1 || c > n || target < 1 || target > n) return false;
    std::swap(t.rows[c - 1], t.rows[target - 1]);
    t.focusRow = target;
    return true;
}
