// Splitting texts and searching string and number arrays.
#include "draftlib/string_split.h"

// Cuts texts into string arrays under several different rules and searches arrays from the front,
// returning the first match. The functions share no state; results go into the caller's array,
// which the splitters empty first, except the one that cuts into characters and appends. The
// paired lookup builds on the search without regard to case.
void SplitString(CString text, wchar_t separator, CStringArray& parts) {
    parts.RemoveAll();
    const wchar_t* characters = text;
    const int length = text.GetLength();
    int start = 0;
    bool found = false;
    for (int i = 0; i < length; ++i) {
        if (characters[i] != separator) continue;
        parts.Add(text.Mid(start, i - start));
        start = i + 1;
        found = true;
    }
    // Runs only after a separator was seen, so "a|" gives "a" and an empty piece while "a" gives
    // nothing.
    if (found) parts.Add(text.Mid(start));
}

void SplitStringBy(CString text, CString separator, CStringArray& parts) {
    parts.RemoveAll();
    CString remainder = text;
    CString lastPiece;
    int at;
    // The test is > 0, not >= 0: in "a,,b" the first cut leaves ",b", whose separator is at 0, so
    // the loop stops and ",b" becomes the last piece.
    while ((at = remainder.Find(separator)) > 0) {
        lastPiece = remainder.Left(at);
        remainder = remainder.Mid(at + separator.GetLength());
        if (lastPiece.CompareNoCase(separator) != 0) parts.Add(lastPiece);
    }
    if (lastPiece.CompareNoCase(separator) != 0) parts.Add(remainder);
}

void SplitStringAtEvery(const CString& text, const CString& separator, CStringArray& parts) {
    parts.RemoveAll();
    int start = 0;
    // An empty separator must not enter the loop, since `start` would never advance; the whole
    // text is then the single piece.
    for (int at; !separator.IsEmpty() && (at = text.Find(separator, start)) >= 0; start = at + separator.GetLength())
        parts.Add(text.Mid(start, at - start));
    parts.Add(text.Mid(start));
}

void SplitAtSpaces(CString text, CStringArray& parts) {
    parts.RemoveAll();
    CString word;
    // Goes one step past the end and treats it as a blank, so the last word is stored without
    // extra code after the loop.
    for (int i = 0; i <= text.GetLength(); ++i) {
        wchar_t ch = i < text.GetLength() ? text.GetAt(i) : L' ';
        if (ch == L' ') {
            if (!word.IsEmpty()) parts.Add(word);
            word.Empty();
        } else {
            word += ch;
        }
    }
}

void SplitIntoCharacters(CString text, CStringArray& parts) {
    int length = text.GetLength();
    for (int i = 0; i < length; ++i) {
        wchar_t ch = text.GetAt(i);
        if (ch < 128) {
            parts.Add(CString(ch));
        } else if (i + 1 < length && text.GetAt(i + 1) >= 128) {
            parts.Add(text.Mid(i, 2));
            // The second unit of the pair is used up here; otherwise it would be paired again with
            // the one after it.
            ++i;
        }
    }
}

int FindStringInArray(const CStringArray& items, CString text) {
    for (INT_PTR i = 0; i < items.GetSize(); ++i)
        if (items[i] == text) return static_cast<int>(i);
    return -1;
}

int FindStringInArrayNoCase(const CStringArray& items, CString text) {
    for (INT_PTR i = 0; i < items.GetSize(); ++i)
        if (items[i].CompareNoCase(text) == 0) return static_cast<int>(i);
    return -1;
}

int FindInUIntArray(const CUIntArray& items, UINT value) {
    for (INT_PTR i = 0; i < items.GetSize(); ++i)
        if (items[i] == value) return static_cast<int>(i);
    return -1;
}

CString LookupPairedString(CString text, const CStringArray& keys, const CStringArray& values) {
    int index = FindStringInArrayNoCase(keys, text);
    // The two arrays may differ in length, so a key found beyond the end of `values` counts as not
    // found.
    if (index < 0 || index >= values.GetSize()) return CString();
    return values[index];
}
