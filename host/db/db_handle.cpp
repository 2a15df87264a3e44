// Handles: parsing and hexadecimal text.
#include "db/db_handle.h"

#include <cstring>
#include <cwchar>

bool AcDbHandle::parse(const std::wstring& text, uint64_t& value) {
    if (text.empty() || text.size() > 16) return false;
    uint64_t v = 0;
    for (wchar_t c : text) {
        int digit;
        if (c >= L'0' && c <= L'9') digit = c - L'0';
        else if (c >= L'a' && c <= L'f') digit = c - L'a' + 10;
        else if (c >= L'A' && c <= L'F') digit = c - L'A' + 10;
        else return false;
        v = v * 16 + static_cast<uint64_t>(digit);
    }
    value = v;
    return true;
}

AcDbHandle::AcDbHandle(const ACHAR* hexText) {
    uint64_t v = 0;
    if (hexText && parse(hexText, v)) m_value = v;
}

AcDbHandle::AcDbHandle(const char* hexText) {
    uint64_t v = 0;
    if (hexText && parse(std::wstring(hexText, hexText + strlen(hexText)), v)) m_value = v;
}

std::wstring AcDbHandle::text() const {
    static const wchar_t digits[] = L"0123456789ABCDEF";
    wchar_t buf[20];
    wchar_t* end = buf + 20;
    wchar_t* at = end;
    uint64_t v = m_value;
    do {
        *--at = digits[v & 15];
        v >>= 4;
    } while (v != 0);
    return std::wstring(at, end);
}

bool AcDbHandle::getIntoAsciiBuffer(ACHAR* buffer, size_t bufferLength) const {
    std::wstring t = text();
    if (!buffer || bufferLength <= t.size()) return false;
    wmemcpy(buffer, t.c_str(), t.size() + 1);
    return true;
}
