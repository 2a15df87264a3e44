// The name/value option texts of summary-table columns.
#include "partlist/summaries/name_value_list.h"

#include "ads/resbuf.h"

namespace {

// The quoted string starting at or after `from`: its text and the position after its
// closing quote; false when no quote opens or the one that opens is never closed.
bool NextQuoted(const CString& text, int from, CString& quoted, int& after) {
    // For {"a":"b"} from 0 the quotes are found at 1 and 3, giving a and the position 4. On
    // failure the outputs stay untouched, and since the start is passed by value, a caller may use
    // one variable for both positions.
    const int open = text.Find(L'"', from);
    if (open < 0) return false;
    const int close = text.Find(L'"', open + 1);
    if (close < 0) return false;
    quoted = text.Mid(open + 1, close - open - 1);
    after = close + 1;
    return true;
}

CString Unquoted(const CString& text) {
    // The length test leaves a bare pair of quotes as it is, while "ab" in quotes becomes ab.
    if (text.GetLength() > 2 && text[0] == L'"' && text[text.GetLength() - 1] == L'"')
        return text.Mid(1, text.GetLength() - 2);
    return text;
}

int FindName(const CStringArray& names, const CString& name) {
    for (int i = 0; i < names.GetSize(); ++i)
        if (names[i].CompareNoCase(name) == 0) return i;
    return -1;
}

}  // namespace

int NameValueList::ParseQuoted(const CString& text) {
    names.RemoveAll();
    values.RemoveAll();
    int at = 0;
    CString name, value;
    // The value is searched for from where the name ended. Nothing is added until both are found,
    // so the two lists keep equal lengths.
    while (NextQuoted(text, at, name, at) && NextQuoted(text, at, value, at)) {
        names.Add(name);
        values.Add(value);
    }
    return static_cast<int>(names.GetSize());
}

int NameValueList::ParseBraced(const CString& text) {
    names.RemoveAll();
    values.RemoveAll();
    for (int open = text.Find(L'{'); open >= 0;) {
        const int close = text.Find(L'}', open + 1);
        if (close < 0) break;
        const CString group = text.Mid(open + 1, close - open - 1);
        const int colon = group.Find(L':');
        // Only the first colon cuts, so {a:b:c} gives the name a and the value b:c.
        if (colon > 0) {
            const CString name = Unquoted(group.Left(colon));
            const CString value = Unquoted(group.Mid(colon + 1));
            int known = -1;
            // This comparison respects case, unlike FindName. {A:1}{a:2} therefore keeps two
            // pairs, and GetValue finds 1 for either spelling, whereas {A:1}{A:2} leaves one pair
            // with 2.
            for (int i = 0; i < names.GetSize() && known < 0; ++i)
                if (names[i] == name) known = i;
            if (known >= 0) {
                values[known] = value;
            } else {
                names.Add(name);
                values.Add(value);
            }
        }
        open = text.Find(L'{', close + 1);
    }
    return static_cast<int>(names.GetSize());
}

CString NameValueList::GetValue(const CString& name) const {
    const int at = FindName(names, name);
    // An unknown name and a name with an empty value both give an empty text. The lists are public
    // and may differ in length, hence the second bound.
    return at >= 0 && at < values.GetSize() ? values[at] : CString();
}

int NameValueList::GetAt(int index, CString& name, CString& value) const {
    // On RTNONE the caller's name and value keep what they held.
    if (index < 0 || index >= names.GetSize() || index >= values.GetSize()) return RTNONE;
    name = names[index];
    value = values[index];
    return RTNORM;
}

void NameValueList::SetValue(const CString& name, const CString& value) {
    const int at = FindName(names, name);
    if (at >= 0) {
        if (value.IsEmpty()) {
            // Both lists lose the same index, otherwise every later name would be paired with its
            // neighbour's value.
            names.RemoveAt(at);
            if (at < values.GetSize()) values.RemoveAt(at);
        } else if (at < values.GetSize()) {
            values[at] = value;
        }
        return;
    }
    if (value.IsEmpty()) return;
    names.Add(name);
    values.Add(value);
}

// The result suits ParseQuoted. ParseBraced would take {"W":"10","H":"20"} as a single group named
// W, because one pair of braces encloses all pairs.
CString NameValueList::Format() const {
    CString text = L"{";
    for (int i = 0; i < names.GetSize() && i < values.GetSize(); ++i) {
        if (i > 0) text += L",";
        text += L"\"" + names[i] + L"\":\"" + values[i] + L"\"";
    }
    return text + L"}";
}
