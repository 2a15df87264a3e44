// Item groups, detail pairs, field-name matching and the storable-text tests.
#include "partlist/model/detail_text.h"

#include <string>
#include <string_view>

#include "draftlib/string_split.h"
#include "win/case_fold.h"

// Cuts and joins the stored item texts and matches the field names inside them. SplitItemGroup
// takes a group without its braces, while JoinItemGroup puts them on. Names match through
// NameMatches, or through FoldedFieldNamesMatch once both are folded, and the two ways must agree.
// FindDetailValue uses the first way on a detail read in place. The IsStorable tests refuse the
// separators these readers cut at.
void SplitItemGroup(const CString& group, CString fields[kItemFieldCount]) {
    // The defaults go in first and only the parts present replace them: "5|1" leaves the last four
    // fields empty, while "5||" replaces the flag's "0" with an empty text.
    for (int i = 0; i < kItemFieldCount; ++i) fields[i] = i == 1 ? L"0" : L"";
    if (group.Find(L'|') < 0) {
        fields[0] = group;
        return;
    }
    CStringArray parts;
    SplitString(group, L'|', parts);
    for (int i = 0; i < parts.GetSize() && i < kItemFieldCount; ++i) fields[i] = parts[i];
}

// Fields are joined unescaped, so a field "a|b" would read back as two and shift those after it.
// IsStorableField tells such texts beforehand.
CString JoinItemGroup(const CString fields[kItemFieldCount]) {
    CString group = L"{";
    for (int i = 0; i < kItemFieldCount; ++i) {
        if (i > 0) group += L"|";
        group += fields[i];
    }
    return group + L"}";
}

namespace {

// Texts of one length that fold to the same (winCompareNoCase's 0), told apart by their
// lengths first.
bool SameNoCase(std::wstring_view a, std::wstring_view b) { return winEqualNoCase(a, b); }

// Brackets count for one layer, on either side: "[[a]]" matches "[a]" but not "a".
bool NameMatches(std::wstring_view stored, std::wstring_view wanted) {
    return SameNoCase(stored, wanted) || IsBracketedName(stored, wanted) || IsBracketedName(wanted, stored);
}

}  // namespace

bool IsBracketedName(std::wstring_view bracketed, std::wstring_view inner) {
    // The length test must stay first: it ensures at least two characters, without which size() -
    // 1 would wrap around on an empty name.
    return bracketed.size() == inner.size() + 2 && SameNoCase(bracketed.substr(0, 1), L"[") &&
           SameNoCase(bracketed.substr(bracketed.size() - 1), L"]") &&
           SameNoCase(bracketed.substr(1, inner.size()), inner);
}

bool FieldNameMatches(std::wstring_view stored, std::wstring_view wanted) { return NameMatches(stored, wanted); }

std::wstring FoldedFieldName(std::wstring_view name) {
    std::wstring folded(name);
    // Folding replaces each character by one other, so the length stays the same and the bracket
    // test on lengths still holds.
    for (wchar_t& ch : folded) ch = winFoldCase(ch);
    return folded;
}

namespace {

// "[" and "]" fold to themselves.
bool IsFoldedBracketedName(std::wstring_view bracketed, std::wstring_view inner) {
    return bracketed.size() == inner.size() + 2 && bracketed.front() == L'[' && bracketed.back() == L']' &&
           bracketed.substr(1, inner.size()) == inner;
}

}  // namespace

bool FoldedFieldNamesMatch(std::wstring_view stored, std::wstring_view wanted) {
    return stored == wanted || IsFoldedBracketedName(stored, wanted) || IsFoldedBracketedName(wanted, stored);
}

bool FieldNameMatches(const CString& stored, const CString& wanted) {
    return NameMatches(std::wstring_view(stored.GetString(), static_cast<size_t>(stored.GetLength())),
                       std::wstring_view(wanted.GetString(), static_cast<size_t>(wanted.GetLength())));
}

// The pairs as SplitStringBy(detail, "@@") cuts them, read in place: a pair ends at the
// next "@@" unless that begins the rest, which is then the last pair whole.
bool FindDetailValue(const CString& detail, const CString& key, CString& value) {
    // Emptied before detail and key are read, so value must not be the same string as either of
    // them.
    value.Empty();
    const std::wstring_view text(detail.GetString(), static_cast<size_t>(detail.GetLength()));
    const std::wstring_view wanted(key.GetString(), static_cast<size_t>(key.GetLength()));
    size_t from = 0;
    for (bool last = false; !last;) {
        const size_t at = text.find(L"@@", from);
        // In "a=1@@b=2" the first "@@" is at 3, giving "a=1"; the rest from 5 has none and is the
        // last pair. In "@@a=1@@b=2" it is at 0, so the whole text is one pair with the key "@@a".
        last = at == std::wstring_view::npos || at == from;
        const std::wstring_view pair = text.substr(from, last ? std::wstring_view::npos : at - from);
        if (!last) from = at + 2;
        const size_t equals = pair.find(L'=');
        if (equals == std::wstring_view::npos || equals == 0 || !NameMatches(pair.substr(0, equals), wanted)) continue;
        const std::wstring_view found = pair.substr(equals + 1);
        // A matching "NULL" still ends the search with true, so a later pair with the same key is
        // not tried.
        if (!SameNoCase(found, L"NULL")) value = CString(found.data(), static_cast<int>(found.size()));
        return true;
    }
    return false;
}

bool IsStorableField(const CString& text) { return text.FindOneOf(L"|{}") < 0; }

bool IsStorableDetailKey(const CString& text) {
    return IsStorableField(text) && text.Find(L'=') < 0 && text.Find(L"@@") < 0;
}

// "=" is allowed here because a pair is cut at its first one: "k=a=b" reads back as "a=b".
bool IsStorableDetailValue(const CString& text) { return IsStorableField(text) && text.Find(L"@@") < 0; }
