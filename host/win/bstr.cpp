// Length-prefixed system strings.
#include "win/bstr.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cwchar>

namespace {
constexpr size_t kPrefix = sizeof(uint32_t);

uint32_t* prefixOf(BSTR text) { return reinterpret_cast<uint32_t*>(reinterpret_cast<char*>(text) - kPrefix); }
}  // namespace

BSTR SysAllocStringLen(const OLECHAR* text, UINT length) {
    size_t bytes = static_cast<size_t>(length) * sizeof(OLECHAR);
    if (bytes > UINT32_MAX - kPrefix - sizeof(OLECHAR)) return nullptr;
    auto* block = static_cast<char*>(std::calloc(1, kPrefix + bytes + sizeof(OLECHAR)));
    if (!block) return nullptr;
    *reinterpret_cast<uint32_t*>(block) = static_cast<uint32_t>(bytes);
    auto* chars = reinterpret_cast<BSTR>(block + kPrefix);
    if (text) std::memcpy(chars, text, bytes);
    chars[length] = L'\0';
    return chars;
}

BSTR SysAllocString(const OLECHAR* text) {
    if (!text) return nullptr;
    return SysAllocStringLen(text, static_cast<UINT>(std::wcslen(text)));
}

void SysFreeString(BSTR text) {
    if (text) std::free(prefixOf(text));
}

UINT SysStringByteLen(BSTR text) { return text ? *prefixOf(text) : 0; }

UINT SysStringLen(BSTR text) { return SysStringByteLen(text) / sizeof(OLECHAR); }
