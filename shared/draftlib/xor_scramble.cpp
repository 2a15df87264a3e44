// Exclusive-or scramble of a text with a key.
#include "draftlib/xor_scramble.h"

#include <string>

CString XorWithKey(CString text, CString key) {
    std::wstring out = text.str();
    for (wchar_t& ch : out)
        for (int k = 0; k < key.GetLength(); ++k) ch = static_cast<wchar_t>(ch ^ key.GetAt(k));
    return CString(out.c_str(), static_cast<int>(out.size()));
}

CString XorWithKeyReverse(CString text, CString key) {
    std::wstring out = text.str();
    for (wchar_t& ch : out)
        for (int k = key.GetLength() - 1; k >= 0; --k) ch = static_cast<wchar_t>(ch ^ key.GetAt(k));
    return CString(out.c_str(), static_cast<int>(out.size()));
}
