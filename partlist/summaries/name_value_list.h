// NameValueList: two parallel lists of texts, names and values, read from and written to
// the short option texts of summary-table columns: {"name":"value","name":"value"}.
// Names are looked up without regard to case; the first pair of a name counts.
#pragma once

#include "mfc/collections.h"
#include "mfc/cstring.h"

class NameValueList {
public:
    CStringArray names;
    CStringArray values;

    // Pairs of double-quoted strings, a name and its value, wherever they stand (braces,
    // colons and commas between them count for nothing); reading stops at the first
    // quote left open, a name without its value being dropped. The number of names.
    int ParseQuoted(const CString& text);
    // Groups "{name:value}" one after the other: the text between "{" and the next "}" is
    // cut at its first ":" (a group without one, or starting with it, is skipped); a name
    // or value of more than two characters in double quotes loses them; a name met again
    // (same spelling) takes the new value. Stops at a "{" with no later "}".
    int ParseBraced(const CString& text);
    CString GetValue(const CString& name) const;
    // RTNORM, or RTNONE for an index outside either list.
    int GetAt(int index, CString& name, CString& value) const;
    // Replaces the first pair's value; an empty value removes the pair; a new name with a
    // value is appended (an empty value then does nothing).
    void SetValue(const CString& name, const CString& value);
    // {"name":"value",...}; "{}" when empty.
    CString Format() const;
};
