#include "partlist/extraction/table_text_cleanup.h"

namespace {

// Escaped backslashes and braces stand aside under these words while the codes go.
constexpr const wchar_t* kParkedBackslash = L"ZERVANO010";
constexpr const wchar_t* kParkedOpen = L"ZERVANO020";
constexpr const wchar_t* kParkedClose = L"ZERVANO030";

// One pass over the code (lower or upper case letter after a backslash): the argument
// between the first code found and the ";" after it; every code with that argument and
// ";" becomes `keep ? argument : nothing`. False when no code with a ";" is found.
bool ReplaceCodeWithArgument(CString& text, wchar_t lower, wchar_t upper, bool keep) {
    const CString lowerCode = CString(L"\\") + lower, upperCode = CString(L"\\") + upper;
    int at = text.Find(lowerCode);
    if (at < 0) at = text.Find(upperCode);
    if (at < 0) return false;
    const int end = text.Find(L';', at + 2);
    if (end < 0) return false;
    const CString argument = text.Mid(at + 2, end - at - 2);
    const CString replacement = keep ? argument : CString();
    text.Replace(lowerCode + argument + L";", replacement);
    text.Replace(upperCode + argument + L";", replacement);
    return true;
}

// Passes while the number made stays below the text's length; a pass that finds nothing
// leaves the text as it is, so the passes after it would too.
void ReplaceCodeEverywhere(CString& text, wchar_t lower, wchar_t upper, bool keep) {
    for (int passes = 0; passes < text.GetLength(); ++passes)
        if (!ReplaceCodeWithArgument(text, lower, upper, keep)) break;
}

}  // namespace

CString CleanTextString(CString text) {
    text.Replace(L"%%d", L"\u00B0");
    text.Replace(L"%%D", L"\u00B0");
    text.Replace(L"%%c", L"\u03C6");
    text.Replace(L"%%C", L"\u03C6");
    text.Replace(L"%%p", L"\u00B1");
    text.Replace(L"%%P", L"\u00B1");
    return text;
}

CString CleanMTextString(CString text) {
    text.Replace(L"\\\\", kParkedBackslash);
    text.Replace(L"\\{", kParkedOpen);
    text.Replace(L"\\}", kParkedClose);
    text = CleanTextString(text);
    struct Escape {
        const wchar_t* code;
        const wchar_t* text;
    };
    const Escape escapes[] = {{L"00B0", L"\u00B0"}, {L"00B1", L"\u00B1"}, {L"2248", L"\u2248"}, {L"00B2", L"^2"},
                              {L"00B3", L"^3"}};
    for (const Escape& e : escapes) {
        text.Replace(CString(L"\\U+") + e.code, e.text);
        text.Replace(CString(L"\\u+") + e.code, e.text);
    }
    for (const wchar_t* code : {L"\\O", L"\\o", L"\\L", L"\\l", L"\\~", L"\\p", L"\\P"}) text.Replace(code, L"");
    for (int i = 0; i < text.GetLength(); ++i) {
        const wchar_t c = text[i];
        if ((c == L'{' || c == L'}') && (i == 0 || text[i - 1] != L'\\')) text.SetAt(i, L' ');
    }
    ReplaceCodeEverywhere(text, L's', L'S', true);
    for (const wchar_t* pair : {L"cC", L"fF", L"hH", L"tT", L"qQ", L"wW", L"aA"})
        ReplaceCodeEverywhere(text, pair[0], pair[1], false);
    for (int i = 0; i + 1 < text.GetLength(); i += 2)
        if (text[i] == L'\\' && text[i + 1] == L'\\') text.SetAt(i, L' ');
    text.Replace(kParkedBackslash, L"\\");
    text.Replace(kParkedOpen, L"{");
    text.Replace(kParkedClose, L"}");
    return text;
}
