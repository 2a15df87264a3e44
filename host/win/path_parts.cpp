// Parts of platform paths (see path_parts.h).
#include "win/path_parts.h"

#include "win/case_fold.h"

namespace {

// Either separator counts, even mixed in one path: "a\b/c" splits before "c".
size_t lastSeparator(std::wstring_view path) { return path.find_last_of(L"\\/"); }

// The '.' that starts the last part's extension, or npos.
size_t extensionDot(std::wstring_view path) {
    const size_t dot = path.find_last_of(L'.');
    const size_t slash = lastSeparator(path);
    // A dot counts only after the last separator: in "v1.2/shapes" the dot is at 2 and the slash
    // at 4, so the result is npos.
    return dot != std::wstring_view::npos && (slash == std::wstring_view::npos || dot > slash) ? dot
                                                                                               : std::wstring_view::npos;
}

}  // namespace

std::wstring winFileNamePart(std::wstring_view path) {
    const size_t slash = lastSeparator(path);
    // A path that ends in a separator gives "", as substr may start at the path's very end.
    return std::wstring(slash == std::wstring_view::npos ? path : path.substr(slash + 1));
}

std::wstring winFolderPart(std::wstring_view path) {
    const size_t slash = lastSeparator(path);
    // "\name" gives "" too, so the result alone does not tell a root folder from no folder.
    return slash == std::wstring_view::npos ? std::wstring() : std::wstring(path.substr(0, slash));
}

bool winHasExtension(std::wstring_view path) { return extensionDot(path) != std::wstring_view::npos; }

bool winExtensionIs(std::wstring_view path, std::wstring_view extension) {
    const size_t dot = extensionDot(path);
    return dot != std::wstring_view::npos && winEqualNoCase(path.substr(dot + 1), extension);
}

std::wstring winWithoutExtension(std::wstring_view path) {
    // With no extension the npos serves as the count, and substr then takes the whole path.
    return std::wstring(path.substr(0, extensionDot(path)));
}

std::wstring winWithDefaultExtension(std::wstring_view path, std::wstring_view extension) {
    std::wstring out(path);
    // "name." already counts as having an extension, so it stays as it is.
    if (!extension.empty() && !winHasExtension(path)) {
        out += L'.';
        out += extension;
    }
    return out;
}
