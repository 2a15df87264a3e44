// Records of the label list and count files (see label_records.h).
#include "draftcmd/projects/label_records.h"

#include <algorithm>

#include "draftcmd/projects/panel_label_values.h"
#include "draftlib/string_split.h"

namespace curtainwall {

namespace {

// Treats records as plain text made of blank-separated fields: the merges split them with Fields,
// compare the leading fields and join them again behind a raised count. A match in MergeLabelCount
// changes the order of the records, a match in MergeAttributeCount keeps it. The other functions
// turn finished records into numbered or titled lines, or build records from texts grouped by
// height. No state is kept between calls; the caller's vector holds it all.
CStringArray Fields(const CString& record) {
    CStringArray fields;
    SplitStringBy(record, L" ", fields);
    return fields;
}

bool SameFields(const CStringArray& a, const CStringArray& b, INT_PTR count) {
    // A record with fewer fields than asked for never matches, which also keeps the indexing below
    // in range.
    if (a.GetSize() < count || b.GetSize() < count) return false;
    for (INT_PTR i = 0; i < count; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

CString Joined(const CStringArray& fields, INT_PTR from, INT_PTR to) {
    CString text;
    for (INT_PTR i = from; i < to; ++i) {
        if (i > from) text += L" ";
        text += fields[i];
    }
    return text;
}

int CountField(const CStringArray& fields, INT_PTR index) {
    // A missing count reads as 0, so the merge that adds one to it writes 1.
    return index < fields.GetSize() ? LeadingInteger(fields[index]) : 0;
}

}  // namespace

void MergeLabelCount(std::vector<CString>& records, const CString& record) {
    constexpr INT_PTR kValues = 7;
    const CStringArray fields = Fields(record);
    for (size_t i = 0; i < records.size(); ++i) {
        const CStringArray kept = Fields(records[i]);
        if (!SameFields(kept, fields, kValues)) continue;
        CString counted;
        // The count comes from the kept record, not the new one: a kept count of 2 becomes 3
        // whatever number the new record carries.
        counted.Format(L"%s %d", Joined(fields, 0, kValues).GetString(), CountField(kept, kValues) + 1);
        records.erase(records.begin() + static_cast<long>(i));
        records.push_back(counted);
        return;
    }
    records.push_back(record);
}

void MergeAttributeCount(std::vector<CString>& records, const CString& record) {
    const CStringArray fields = Fields(record);
    // The last field is the count and stays out of the comparison: of "A 1 1" only "A" and "1" are
    // compared.
    const INT_PTR values = fields.GetSize() - 1;
    for (CString& kept : records) {
        const CStringArray keptFields = Fields(kept);
        if (keptFields.GetSize() != fields.GetSize()) break;
        if (!SameFields(keptFields, fields, values)) continue;
        kept.Format(L"%s %d", Joined(fields, 0, values).GetString(), CountField(keptFields, values) + 1);
        return;
    }
    records.push_back(record);
}

std::vector<CString> NumberedLines(const std::vector<CString>& records, const CString& separator) {
    std::vector<CString> lines;
    for (size_t i = 0; i < records.size(); ++i) {
        CString line;
        line.Format(L"%d", static_cast<int>(i + 1));
        lines.push_back(line + separator + records[i]);
    }
    return lines;
}

std::vector<CString> TitledRows(const std::vector<CString>& rows, const CString& separator) {
    std::vector<CString> lines;
    int number = 0;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        CString head;
        if (number == 0)
            head = L"序号";
        else
            head.Format(L"%d", number);
        lines.push_back(head + separator + *row);
        ++number;
    }
    return lines;
}

CString WithoutFirstField(const CString& record) {
    const CStringArray fields = Fields(record);
    return Joined(fields, 1, fields.GetSize());
}

std::vector<CString> TableRowRecords(const std::vector<TableText>& texts, double rowHeight) {
    std::vector<CString> records;
    // Written as a negated test so that NaN is refused as well; a height of 0 would leave y where
    // it is and the loop would not end.
    if (texts.empty() || !(rowHeight > 0)) return records;
    double y = texts.front().y;
    // The table starts at the highest text, whatever the selection order.
    for (const TableText& text : texts) y = std::max(y, text.y);
    for (bool first = true;; first = false) {
        std::vector<const TableText*> row;
        for (const TableText& text : texts)
            if (text.y >= y - rowHeight / 2 && text.y <= y + rowHeight / 2) row.push_back(&text);
        if (row.empty()) break;
        // Stable, so texts with the same x keep their selection order.
        std::stable_sort(row.begin(), row.end(), [](const TableText* a, const TableText* b) { return a->x < b->x; });
        CString record = L"1";
        for (const TableText* text : row) record += L" " + text->value;
        records.push_back(record);
        if (first) records.push_back(record);
        // The step is fixed and not adjusted to the texts found: with a height of 8, the tenth row
        // is looked for 72 below the first.
        y -= rowHeight;
    }
    return records;
}

}  // namespace curtainwall
