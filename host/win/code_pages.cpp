// Code-page conversions over iconv, with the platform's handling of bad input.
#include "win/code_pages.h"

#include <functional>

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>

#include "win/last_error.h"

namespace {

constexpr wchar_t kReplacementChar = 0xFFFD;

// A code point of Unicode that text may hold: not beyond U+10FFFF and not a surrogate.
// iconv's UTF-8 decoder takes 4-byte sequences up to U+1FFFFF, and its encoder writes
// them back, which no other reader takes.
bool isUnicodeScalar(wchar_t c) {
    const auto u = static_cast<uint32_t>(c);
    return u <= 0x10FFFF && (u < 0xD800 || u > 0xDFFF);
}

// The iconv name of a code page, or nothing if the stand-in does not know it.
std::optional<std::string> iconvName(UINT codePage) {
    switch (codePage) {
    case CP_ACP:
    case CP_OEMCP:
    case CP_MACCP:
    case CP_THREAD_ACP:
    case CP_GBK: return std::string("CP936");
    case CP_UTF8: return std::string("UTF-8");
    case 1200: return std::string("UTF-16LE");
    case 1201: return std::string("UTF-16BE");
    case 20127: return std::string("ASCII");
    case 28591: return std::string("ISO-8859-1");
    case 54936: return std::string("GB18030");
    default:
        if (codePage >= 437 && codePage <= 1258) return "CP" + std::to_string(codePage);
        return std::nullopt;
    }
}

// Set on a thread once its converter cache is gone (while the thread, or the program,
// ends): a conversion then still works, with a converter of its own.
thread_local bool t_cacheGone = false;

// One converter per direction and code page per thread (iconv descriptors are not
// thread safe).
// The descriptors are closed when the thread ends.
struct ConverterCache {
    std::map<std::pair<std::string, std::string>, iconv_t> open;
    ~ConverterCache() {
        for (auto& [key, cd] : open) {
            if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
        }
        t_cacheGone = true;
    }
};

// The converter of one conversion: the thread's cached one, reset to its initial state, or
// one of its own once the cache is gone (closed when done).
class Converter {
public:
    Converter(const std::string& to, const std::string& from) {
        if (t_cacheGone) {
            m_cd = iconv_open(to.c_str(), from.c_str());
            m_owned = true;
            return;
        }
        thread_local ConverterCache cache;
        auto key = std::make_pair(to, from);
        auto it = cache.open.find(key);
        if (it == cache.open.end()) it = cache.open.emplace(key, iconv_open(to.c_str(), from.c_str())).first;
        m_cd = it->second;
        if (valid()) iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
    }
    ~Converter() {
        if (m_owned && valid()) iconv_close(m_cd);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    bool valid() const { return m_cd != reinterpret_cast<iconv_t>(-1); }
    iconv_t get() const { return m_cd; }

private:
    iconv_t m_cd = reinterpret_cast<iconv_t>(-1);
    bool m_owned = false;
};

struct DecodeResult {
    std::wstring text;
    bool known = true;
    bool hadInvalid = false;
};

DecodeResult decodeBytes(UINT codePage, std::string_view bytes) {
    DecodeResult result;
    auto name = iconvName(codePage);
    if (!name) {
        result.known = false;
        return result;
    }
    const Converter converter("WCHAR_T", *name);
    if (!converter.valid()) {
        result.known = false;
        return result;
    }
    iconv_t cd = converter.get();
    // Every character takes at least one byte (two in UTF-16), and a bad byte gives one
    // replacement character: room for that many at once, so that a long text is not
    // copied as it grows and takes the memory of its characters alone.
    const bool twoByteUnits = codePage == 1200 || codePage == 1201;
    result.text.reserve(twoByteUnits ? bytes.size() / 2 + 1 : bytes.size());
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    wchar_t chunk[1024];
    while (inLeft > 0) {
        char* out = reinterpret_cast<char*>(chunk);
        size_t outLeft = sizeof(chunk);
        size_t rc = iconv(cd, &in, &inLeft, &out, &outLeft);
        int err = errno;
        const size_t decoded = (sizeof(chunk) - outLeft) / sizeof(wchar_t);
        for (size_t k = 0; k < decoded; ++k) {
            if (isUnicodeScalar(chunk[k])) continue;
            chunk[k] = kReplacementChar;
            result.hadInvalid = true;
        }
        result.text.append(chunk, decoded);
        if (rc != static_cast<size_t>(-1)) continue;
        if (err == E2BIG) continue;
        // An invalid or truncated sequence: one replacement character per bad byte run
        // start, then carry on after that byte.
        result.hadInvalid = true;
        result.text.push_back(kReplacementChar);
        ++in;
        --inLeft;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    return result;
}

struct EncodeResult {
    std::string bytes;
    bool known = true;
    bool usedDefault = false;
};

EncodeResult encodeText(UINT codePage, std::wstring_view original, const char* defaultChar,
                        const std::function<std::string(wchar_t)>* replacement = nullptr, std::wstring* lacking = nullptr) {
    EncodeResult result;
    // Code points beyond Unicode go out as the replacement character.
    std::wstring checked;
    std::wstring_view text = original;
    for (size_t k = 0; k < original.size(); ++k) {
        if (isUnicodeScalar(original[k])) continue;
        if (checked.empty()) checked.assign(original);
        checked[k] = kReplacementChar;
    }
    if (!checked.empty()) text = checked;
    auto name = iconvName(codePage);
    if (!name) {
        result.known = false;
        return result;
    }
    const Converter converter(*name, "WCHAR_T");
    if (!converter.valid()) {
        result.known = false;
        return result;
    }
    iconv_t cd = converter.get();
    const std::string fallback = (defaultChar && *defaultChar) ? std::string(defaultChar) : "?";
    char* in = reinterpret_cast<char*>(const_cast<wchar_t*>(text.data()));
    size_t inLeft = text.size() * sizeof(wchar_t);
    char chunk[4096];
    while (inLeft > 0) {
        char* out = chunk;
        size_t outLeft = sizeof(chunk);
        size_t rc = iconv(cd, &in, &inLeft, &out, &outLeft);
        int err = errno;
        result.bytes.append(chunk, sizeof(chunk) - outLeft);
        if (rc != static_cast<size_t>(-1)) continue;
        if (err == E2BIG) continue;
        result.usedDefault = true;
        const wchar_t missing = *reinterpret_cast<const wchar_t*>(in);
        result.bytes += replacement ? (*replacement)(missing) : fallback;
        if (lacking && lacking->find(missing) == std::wstring::npos) lacking->push_back(missing);
        in += sizeof(wchar_t);
        inLeft -= sizeof(wchar_t);
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    return result;
}

}  // namespace

int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR src, int srcBytes, LPWSTR dst, int dstChars) {
    if (!src || srcBytes == 0 || srcBytes < -1 || dstChars < 0 || (dstChars > 0 && !dst)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    size_t length = srcBytes == -1 ? std::strlen(src) + 1 : static_cast<size_t>(srcBytes);
    DecodeResult decoded = decodeBytes(codePage, std::string_view(src, length));
    if (!decoded.known) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (decoded.hadInvalid && (flags & MB_ERR_INVALID_CHARS)) {
        SetLastError(ERROR_NO_UNICODE_TRANSLATION);
        return 0;
    }
    int needed = static_cast<int>(decoded.text.size());
    if (dstChars == 0) return needed;
    if (needed > dstChars) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::memcpy(dst, decoded.text.data(), decoded.text.size() * sizeof(wchar_t));
    return needed;
}

int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR src, int srcChars, LPSTR dst, int dstBytes,
                        LPCSTR defaultChar, BOOL* usedDefaultChar) {
    if (!src || srcChars == 0 || srcChars < -1 || dstBytes < 0 || (dstBytes > 0 && !dst)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    size_t length = srcChars == -1 ? std::wcslen(src) + 1 : static_cast<size_t>(srcChars);
    EncodeResult encoded = encodeText(codePage, std::wstring_view(src, length), defaultChar);
    if (!encoded.known) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (usedDefaultChar) *usedDefaultChar = encoded.usedDefault ? TRUE : FALSE;
    if (encoded.usedDefault && codePage == CP_UTF8 && (flags & WC_ERR_INVALID_CHARS)) {
        SetLastError(ERROR_NO_UNICODE_TRANSLATION);
        return 0;
    }
    int needed = static_cast<int>(encoded.bytes.size());
    if (dstBytes == 0) return needed;
    if (needed > dstBytes) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::memcpy(dst, encoded.bytes.data(), encoded.bytes.size());
    return needed;
}

UINT GetACP() { return CP_GBK; }
UINT GetOEMCP() { return CP_GBK; }

std::wstring winDecode(UINT codePage, std::string_view bytes) { return decodeBytes(codePage, bytes).text; }
std::string winEncode(UINT codePage, std::wstring_view text) { return encodeText(codePage, text, nullptr).bytes; }

std::string winEncodeNoting(UINT codePage, std::wstring_view text, std::wstring& lacking) {
    return encodeText(codePage, text, nullptr, nullptr, &lacking).bytes;
}

std::string winEncodeReplacing(UINT codePage, std::wstring_view text, const std::function<std::string(wchar_t)>& replacement) {
    return encodeText(codePage, text, nullptr, &replacement).bytes;
}

// Plain ASCII is the same in UTF-8, GBK and UTF-32, so most names and numbers of a
// drawing are widened or narrowed character by character, without the converter.
namespace {
bool isAscii(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}
bool isAscii(std::wstring_view text) {
    return std::all_of(text.begin(), text.end(), [](wchar_t c) { return c >= 0 && c < 0x80; });
}
}  // namespace

std::wstring winAnsiToWide(std::string_view gbk) {
    return isAscii(gbk) ? std::wstring(gbk.begin(), gbk.end()) : winDecode(CP_ACP, gbk);
}
std::string winWideToAnsi(std::wstring_view text) {
    return isAscii(text) ? std::string(text.begin(), text.end()) : winEncode(CP_ACP, text);
}
std::wstring winUtf8ToWide(std::string_view utf8) {
    return isAscii(utf8) ? std::wstring(utf8.begin(), utf8.end()) : winDecode(CP_UTF8, utf8);
}
std::string winWideToUtf8(std::wstring_view text) {
    return isAscii(text) ? std::string(text.begin(), text.end()) : winEncode(CP_UTF8, text);
}
