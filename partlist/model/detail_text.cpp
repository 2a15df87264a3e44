// Item groups, detail pairs, field-name matching and the storable-text tests.
#include "partlist/model/detail_text.h"

#include "draftlib/string_split.h"

void SplitItemGroup(const CString& group, CString fields[kItemFieldCount]) {
    for (int i = 0; i < kItemFieldCount; ++i) fields[i] = i == 1 ? L"0" : L"";
    if (group.Find(L'|') < 0) {
        fields[0] = group;
        return;
    }
    CStringArray parts;
    SplitString(group, L'|', parts);
    for (int i = 0; i < parts.GetSize() && i < kItemFieldCount; ++i) fields[i] = parts[i];
}

CString JoinItemGroup(const CString fields[kItemFieldCount]) {
    CString group = L"{";
    for (int i = 0; i < kItemFieldCount; ++i) {
        if (i > 0) group += L"|";
        group += fields[i];
    }
    return group + L"}";
}

bool FieldNameMatches(const CString& stored, const CString& wanted) {
    return stored.CompareNoCase(wanted) == 0 || stored.CompareNoCase(L"[" + wanted + L"]") == 0 ||
           wanted.CompareNoCase(L"[" + stored + L"]") == 0;
}

bool FindDetailValue(const CString& detail, const CString& key, CString& value) {
    value.Empty();
    CStringArray pairs;
    SplitStringBy(detail, L"@@", pairs);
    for (int i = 0; i < pairs.GetSize(); ++i) {
        const int equals = pairs[i].Find(L'=');
        if (equals <= 0) continue;
        if (!FieldNameMatches(pairs[i].Left(equals), key)) continue;
        value = pairs[i].Mid(equals + 1);
        if (value.CompareNoCase(L"NULL") == 0) value.Empty();
        return true;
    }
    return false;
}

bool IsStorableField(const CString& text) { return text.FindOneOf(L"|{}") < 0; }

bool IsStorableDetailKey(const CString& text) {
    return IsStorableField(text) && text.Find(L'=') < 0 && text.Find(L"@@") < 0;
}

bool IsStorableDetailValue(const CString& text) { return IsStorableField(text) && text.Find(L"@@") < 0; }
