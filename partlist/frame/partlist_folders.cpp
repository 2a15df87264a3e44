// The support, user-data and base data folders of the parts-list module.
#include "partlist/frame/partlist_folders.h"

#include "draftlib/profile_settings.h"
#include "partlist/frame/partlist_module.h"
#include "win/file_system.h"
#include "win/modules.h"

namespace {

// The longest module path the host process reports.
constexpr DWORD kModulePathChars = 520;
// Length of the last folder name, cut off by count without looking at its text. The backslash
// before it stays: C:\App\support becomes C:\App\, so the names appended later need no separator
// of their own.
constexpr int kSupportNameChars = 7;

CString WithoutSupportName(const CString& supportFolder) {
    if (supportFolder.GetLength() < kSupportNameChars) return CString();
    return supportFolder.Left(supportFolder.GetLength() - kSupportNameChars);
}

}  // namespace

CString SupportFolderOfModule(HINSTANCE module) {
    if (module == nullptr) return CString();
    wchar_t path[kModulePathChars] = {};
    DWORD length = GetModuleFileNameW(module, path, kModulePathChars);
    // A returned length equal to the buffer size means the path was cut off, so it is refused like
    // a failure.
    if (length == 0 || length >= kModulePathChars) return CString();
    CString full(path);
    int slash = full.ReverseFind(L'\\');
    return slash < 0 ? CString() : full.Left(slash);
}

CString UserDataFolderOfSupport(const CString& supportFolder) {
    // Tested here as well, because otherwise a short folder would give the relative path
    // UserDef\UserData instead of an empty one.
    if (supportFolder.GetLength() < kSupportNameChars) return CString();
    return WithoutSupportName(supportFolder) + L"UserDef\\UserData";
}

namespace {

// Holds the replacement folder shared by the getter and the setter. As a local static it is
// constructed at first use, whatever the order of static initialisation.
CString& SupportFolderInstead() {
    static CString folder;
    return folder;
}

}  // namespace

CString GetSupportFolderPart() {
    const CString& instead = SupportFolderInstead();
    // A folder that was set wins over the module's own; setting an empty one goes back to the
    // module. The user-data and base folders derive from this result and follow it.
    return instead.IsEmpty() ? SupportFolderOfModule(PartlistInstance()) : instead;
}

void SetSupportFolderPart(const CString& folder) { SupportFolderInstead() = folder; }

CString GetUserDataFolderPart() { return UserDataFolderOfSupport(GetSupportFolderPart()); }

CString GetBaseFolder() { return BaseFolderOfSupport(GetSupportFolderPart()); }

CString BaseFolderOfSupport(const CString& supportFolder) {
    CString base;
    const CString settings = UserDataFolderOfSupport(supportFolder) + L"\\RORUZI.ini";
    if (winIsFile(settings.GetString()) && ReadProfileString(settings, L"SystemPath", L"BasePath", base) == 0) {
        base.Trim();
        if (base.Right(1) == L"\\") base = base.Left(base.GetLength() - 1);
    }
    // Also taken when the entry holds only blanks, since trimming empties it. C:\App\support then
    // gives C:\App\Base.
    if (base.IsEmpty()) base = WithoutSupportName(supportFolder) + L"Base";
    return base;
}
