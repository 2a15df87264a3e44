// The stored texts of balloons and parts-list rows: an item group of a balloon's detail
// ("{number|flag|upper|lower|detail|extra}"), the key=value pairs of an item's detail
// joined by "@@", the matching of field names with or without square brackets, and the
// test that keeps text which would break these formats out of them.
#pragma once

#include <string_view>

#include "mfc/cstring.h"

inline constexpr int kItemFieldCount = 6;

// The six fields of one group (the text between its braces): a group without "|" is one
// field; otherwise it is cut at every "|", empty fields kept, fields after the sixth
// dropped. Missing fields are "0" for the flag and empty for the others.
void SplitItemGroup(const CString& group, CString fields[kItemFieldCount]);
// "{" the six fields joined by "|" "}".
CString JoinItemGroup(const CString fields[kItemFieldCount]);

// Whether a stored field name (a detail key or a cell content) answers to the wanted
// name: equal without regard to case, or equal once either side is put in square
// brackets ("名称" finds "[名称]" and "[名称]" finds "名称").
bool FieldNameMatches(const CString& stored, const CString& wanted);
bool FieldNameMatches(std::wstring_view stored, std::wstring_view wanted);
// Whether `bracketed` is "[" + inner + "]" without regard to case.
bool IsBracketedName(std::wstring_view bracketed, std::wstring_view inner);
// A field name folded to the case the comparisons fold to, character by character: two
// names folded match (FoldedFieldNamesMatch) exactly when FieldNameMatches matches them,
// so a name compared with many is folded once.
std::wstring FoldedFieldName(std::wstring_view name);
bool FoldedFieldNamesMatch(std::wstring_view stored, std::wstring_view wanted);

// The value of the first pair of the detail whose key matches; "NULL" (any case) reads as
// empty. False, value empty, when no pair matches. A pair is cut at its first "="; a
// pair whose "=" is missing or first has no key.
bool FindDetailValue(const CString& detail, const CString& key, CString& value);

// Texts that may be stored: a field of a brace group must hold none of "|", "{", "}";
// a detail key no "=" (nor "@@"); a detail value no "@@". The key and value tests include
// the field test.
bool IsStorableField(const CString& text);
bool IsStorableDetailKey(const CString& text);
bool IsStorableDetailValue(const CString& text);

// The message the LISP entry points print when a text is refused.
inline constexpr const wchar_t* kRefusedTextMessage = L"\n文字中不能含有 | { } 字符。";
