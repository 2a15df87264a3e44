// The number field's keystroke rule.
#include "cogsheet/controls/number_keys.h"

// Judges one keystroke from the text and caret alone, before the edit changes, and not whether the
// number is complete. A caret past the text's end counts as having no character before it.
bool NumberFieldAcceptsKey(wchar_t key, const CString& text, int caret) {
    if (key == L'\b') return true;
    if (key >= L'0' && key <= L'9') return true;
    if (key == L'-') {
        if (caret == 0) return text.IsEmpty() || text[0] != L'-';
        const wchar_t before = caret - 1 < text.GetLength() ? text[caret - 1] : L'\0';
        return before == L'e' || before == L'E';
    }
    if (key == L'.') {
        if (text.Find(L'.') >= 0) return false;
        for (int i = 0; i < caret && i < text.GetLength(); ++i)
            if (text[i] == L'e' || text[i] == L'E') return false;
        return true;
    }
    return false;
}
