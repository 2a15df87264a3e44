// ExtractPatternFields (see pattern_fields.h).
#include "partlist/material/pattern_fields.h"

// Walks the pattern and the text together, handling one placeholder per pass and shortening the
// pattern each time. The text is cut only after a match, so a placeholder that fails leaves it
// whole for the next one.
void ExtractPatternFields(CString pattern, CString text, CStringArray& fields) {
    fields.RemoveAll();
    int open = pattern.Find(L'[');
    while (open != -1) {
        int close = pattern.Find(L']', open);
        if (close <= open) break;
        CString leading = pattern.Left(open);
        CString trailing = pattern.Mid(close + 1);
        int nextOpen = trailing.Find(L'[');
        if (nextOpen != -1) trailing = trailing.Left(nextOpen);
        int start = leading.IsEmpty() ? 0 : text.Find(leading);
        int end = trailing.IsEmpty() ? text.GetLength() : text.Find(trailing, start + 1);
        if (start != -1 && end >= start) {
            int valueStart = start + leading.GetLength();
            CString value = end > valueStart ? text.Mid(valueStart, end - valueStart) : CString();
            fields.Add(pattern.Mid(open + 1, close - open - 1) + L"=" + value);
            // The cut keeps the trailing literal because the next pass seeks it as its leading
            // one: after T=3, "扁钢3X20" becomes "X20".
            text = text.Mid(end);
        }
        pattern = pattern.Mid(close + 1);
        open = pattern.Find(L'[');
    }
}
