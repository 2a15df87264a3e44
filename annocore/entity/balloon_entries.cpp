// Balloon entry and row cell texts (see balloon_entries.h).
#include "annocore/entity/balloon_entries.h"

#include <climits>
#include <cmath>
#include <cwchar>
#include <cwctype>

#include "shared/draftlib/string_split.h"

// Cuts balloon entries and row cells at "|" and builds texts back from the pieces, with no state
// kept between calls. ReplaceEntryDetail passes an entry through the split and the join, so the
// other fields keep their places. MakeRowPairs makes key=value text of the form that field 4
// holds.
void SplitEntryFields(const CString& entry, CStringArray& fields) { SplitString(entry, L'|', fields); }

CString JoinEntryFields(const CStringArray& fields) {
    CString text;
    for (INT_PTR i = 0; i < fields.GetSize(); ++i) {
        // Goes by index, not by whether text is empty: fields "" and "a" must give "|a".
        if (i > 0) text += L"|";
        text += fields[i];
    }
    return text;
}

CString JoinBraceFields(const CStringArray& entries) {
    CString text;
    for (INT_PTR i = 0; i < entries.GetSize(); ++i) text += L"{" + entries[i] + L"}";
    return text;
}

bool ReplaceEntryDetail(CString& entry, const CString& detail) {
    CStringArray fields;
    SplitEntryFields(entry, fields);
    if (fields.GetSize() < 5) return false;
    fields[4] = detail;
    entry = JoinEntryFields(fields);
    return true;
}

int LeadingEntryNumber(const CString& entry, bool* beginsWithDigit) {
    if (beginsWithDigit) *beginsWithDigit = false;
    const int bar = entry.Find(L'|');
    // Catches both no bar (-1) and a leading bar (0), so head[0] below exists.
    if (bar < 1) return 0;
    const CString head = entry.Left(bar);
    if (beginsWithDigit) *beginsWithDigit = std::iswdigit(head[0]) != 0;
    const double value = std::wcstod(head.GetString(), nullptr);
    // wcstod also reads "inf" and "nan"; a NaN fails the comparison and gives INT_MIN.
    if (!std::isfinite(value)) return value > 0 ? INT_MAX : INT_MIN;
    // Limits come before the cast, which is undefined outside the int range; "-2.7" becomes -2.
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

bool IsNumberCellName(const CString& name) {
    return name.CompareNoCase(L"[序号]") == 0 || name.CompareNoCase(L"序号") == 0;
}

CString MakeRowPairs(const CStringArray& cells, NumberCellRule rule) {
    CString pairs;
    for (INT_PTR i = 0; i < cells.GetSize(); ++i) {
        if (rule == NumberCellRule::FirstCell && i == 0) continue;
        const CString& cell = cells[i];
        const int first = cell.Find(L'|');
        if (first < 1) continue;
        const CString name = cell.Left(first);
        if (rule == NumberCellRule::NamedNoCase && IsNumberCellName(name)) continue;
        const CString rest = cell.Mid(first + 1);
        const int second = rest.Find(L'|');
        if (second < 1) continue;
        const CString value = rest.Left(second);
        if (value == L"NULL") continue;
        // Tests the text, not i, as earlier cells may be skipped: "A|NULL|5", "B|7|5" give "B=7".
        if (!pairs.IsEmpty()) pairs += L"@@";
        pairs += name + L"=" + value;
    }
    return pairs;
}
