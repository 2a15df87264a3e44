// Case-blind existence check of a platform path for the file search.
#include "ads/find_file_fs.h"

#include <cstdint>
#include <cwctype>
#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Resolves a platform path one component at a time, for file systems that tell letter case apart.
// findExistingFileNoCase walks down from the root or the current directory and at each level tries
// the exact name before it scans the folder for one that differs only in case. Names pass between
// wide text and UTF-8 on the way, and the result carries the spelling found on disk.
bool sameNameNoCase(const std::wstring& a, const std::wstring& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::towlower(a[i]) != std::towlower(b[i])) return false;
    }
    return true;
}

// Empty parts are dropped, so repeated or trailing separators do no harm. A leading separator is
// lost as well, so the caller must test for an absolute path itself.
std::vector<std::wstring> splitComponents(const std::wstring& path) {
    std::vector<std::wstring> parts;
    std::wstring current;
    for (wchar_t c : path) {
        if (c == L'\\' || c == L'/') {
            if (!current.empty()) parts.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) parts.push_back(current);
    return parts;
}

// Takes each wchar_t as a whole code point. For example U+6807 becomes the three bytes E6 A0 87.
std::string utf8FromWide(const std::wstring& w) {
    std::string out;
    for (wchar_t wc : w) {
        auto c = static_cast<uint32_t>(wc);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::wstring wideFromUtf8(const std::string& s) {
    std::wstring out;
    for (size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        // The lead byte tells how many bytes follow: E6 means two and gives its low four bits, 6,
        // and A0 and 87 then add six bits each to make 0x6807.
        int extra = b < 0x80 ? 0 : b < 0xE0 ? 1 : b < 0xF0 ? 2 : 3;
        uint32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
        // The size check keeps a sequence cut off at the end of the text from reading past it.
        for (int k = 1; k <= extra && i + k < s.size(); ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out += static_cast<wchar_t>(c);
        i += extra + 1;
    }
    return out;
}

}  // namespace

std::optional<std::wstring> findExistingFileNoCase(const std::wstring& platformPath) {
    if (platformPath.size() >= 2 && (platformPath[1] == L':' || platformPath.rfind(L"\\\\", 0) == 0)) {
        return std::nullopt;  // drive-letter and network paths do not exist here
    }
    bool absolute = !platformPath.empty() && (platformPath[0] == L'\\' || platformPath[0] == L'/');
    fs::path current = absolute ? fs::path("/") : fs::current_path();
    std::error_code ec;
    for (const auto& part : splitComponents(platformPath)) {
        if (part == L".") continue;
        if (part == L"..") {
            // At the root this stays at the root.
            current = current.parent_path();
            continue;
        }
        fs::path exact = current / utf8FromWide(part);
        if (fs::exists(exact, ec)) {
            current = exact;
            continue;
        }
        bool matched = false;
        // If several names differ only in case, the first one the directory listing yields wins. A
        // folder that cannot be listed sets ec, which ends the loop without a match.
        for (fs::directory_iterator it(current, ec), end; !ec && it != end; it.increment(ec)) {
            if (sameNameNoCase(wideFromUtf8(it->path().filename().string()), part)) {
                current = it->path();
                matched = true;
                break;
            }
        }
        if (!matched) return std::nullopt;
    }
    if (!fs::is_regular_file(current, ec)) return std::nullopt;
    return platformPathFromNative(current.string());
}

std::wstring platformPathFromNative(const std::string& nativePath) {
    std::wstring wide = wideFromUtf8(nativePath);
    for (auto& c : wide) {
        if (c == L'/') c = L'\\';
    }
    return wide;
}
