// The module's typed resources read from files of its resource folder.
#include "mfc/raw_resources.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <cwctype>
#include <map>
#include <memory>
#include <string>
#include <system_error>

#include "mfc/gdi_objects.h"
#include "win/code_pages.h"

// Serves resources out of files, with this record as both the resource handle and the global
// handle. FindResourceW turns type and name into a path, reads the file on first use and keeps it
// in a process-wide map; LoadResource passes the record on, and LockResource and SizeofResource
// read its bytes. The map has no lock of its own.
struct HostResourceInfo {
    std::string bytes;
};

namespace {

// Every resource read, by its file; never freed (see the header).
std::map<std::string, std::unique_ptr<HostResourceInfo>>& LoadedResources() {
    // Allocated and never destroyed, so handles and locked pointers stay valid even while static
    // objects are being torn down at exit.
    static auto* loaded = new std::map<std::string, std::unique_ptr<HostResourceInfo>>;
    return *loaded;
}

std::wstring NameText(LPCWSTR name) {
    const auto id = reinterpret_cast<ULONG_PTR>(name);
    // A pointer value up to 0xFFFF is a number made by MAKEINTRESOURCE and must not be read as a
    // string: 301 becomes "301".
    return id <= 0xFFFF ? std::to_wstring(id) : std::wstring(name);
}

// The file "<folder>/<type>/<name>" or "<folder>/<type>/<name>.<any extension>".
std::string ResourceFile(HINSTANCE module, LPCWSTR name, LPCWSTR type) {
    std::wstring kind = NameText(type);
    for (wchar_t& c : kind) c = static_cast<wchar_t>(std::towlower(c));
    const std::filesystem::path folder(winWideToUtf8(moduleResourceFolder(module) + L"/" + kind));
    const std::string stem = winWideToUtf8(NameText(name));
    std::error_code error;
    // A file with exactly this name, without an added extension, wins over the others.
    if (std::filesystem::is_regular_file(folder / stem, error)) return (folder / stem).string();
    std::string found;
    // With the error code, a missing folder gives an empty walk instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::filesystem::path& path = entry.path();
        // Directory order is unspecified, so the smallest path is taken: 301.bmp before 301.jpg.
        if (entry.is_regular_file(error) && path.stem().string() == stem && (found.empty() || path.string() < found))
            found = path.string();
    }
    return found;
}

}  // namespace

HRSRC FindResourceW(HINSTANCE module, LPCWSTR name, LPCWSTR type) {
    if (name == nullptr || type == nullptr) return nullptr;
    const std::string file = ResourceFile(module, name, type);
    if (file.empty()) return nullptr;
    auto& loaded = LoadedResources();
    // A repeated request gets the same handle, and later changes to the file are not seen.
    if (auto it = loaded.find(file); it != loaded.end()) return it->second.get();
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    auto info = std::make_unique<HostResourceInfo>();
    info->bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return (loaded[file] = std::move(info)).get();
}

HGLOBAL LoadResource(HINSTANCE, HRSRC resource) { return resource; }

LPVOID LockResource(HGLOBAL data) {
    return data ? static_cast<HostResourceInfo*>(data)->bytes.data() : nullptr;
}

DWORD SizeofResource(HINSTANCE, HRSRC resource) {
    return resource ? static_cast<DWORD>(resource->bytes.size()) : 0;
}
