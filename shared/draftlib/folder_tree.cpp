// Creating, deleting and copying folder trees through the platform's file calls.
#include "draftlib/folder_tree.h"

#include <vector>

#include "draftlib/path_text.h"
#include "draftlib/string_split.h"
#include "win/file_api.h"

namespace {

struct FolderEntry {
    CString name;
    bool isFolder;
};

// The entries of a folder other than "." and "..".
std::vector<FolderEntry> listFolder(const CString& folder) {
    std::vector<FolderEntry> entries;
    CString pattern = folder;
    if (pattern.IsEmpty() || pattern.GetAt(pattern.GetLength() - 1) != L'\\') pattern += L'\\';
    pattern += L"*.*";
    WIN32_FIND_DATAW found;
    HANDLE find = FindFirstFileW(pattern, &found);
    if (find == INVALID_HANDLE_VALUE) return entries;
    do {
        CString name = found.cFileName;
        if (name == L"." || name == L"..") continue;
        entries.push_back({name, (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0});
    } while (FindNextFileW(find, &found));
    FindClose(find);
    return entries;
}

CString joinPath(const CString& folder, const CString& name) {
    if (!folder.IsEmpty() && folder.GetAt(folder.GetLength() - 1) == L'\\') return folder + name;
    return folder + L"\\" + name;
}

}  // namespace

void CreateFolderPath(CString path) {
    if (PathFileExistsW(path)) return;
    CStringArray pieces;
    SplitString(path, L'\\', pieces);
    CString prefix;
    for (INT_PTR i = 0; i < pieces.GetSize(); ++i) {
        prefix = i == 0 ? pieces[i] : prefix + L"\\" + pieces[i];
        if (!prefix.IsEmpty()) CreateDirectoryW(prefix, nullptr);
    }
}

int DeleteFolderTree(CString folder) {
    for (const FolderEntry& entry : listFolder(folder)) {
        CString path = joinPath(folder, entry.name);
        if (entry.isFolder) {
            DeleteFolderTree(path);
            RemoveDirectoryW(path);
        } else {
            DeleteFileW(path);
        }
    }
    return RemoveDirectoryW(folder);
}

void DeleteFileWithFolder(CString path) {
    if (PathFileExistsW(path)) DeleteFileW(path);
    CString companion = GetCompanionFolder(path);
    if (!companion.IsEmpty() && PathIsDirectoryW(companion)) DeleteFolderTree(companion);
}

void CopyFileWithFolder(CString source, CString target) {
    if (!CopyFileW(source, target, FALSE)) return;
    CString sourceFolder = GetCompanionFolder(source);
    if (sourceFolder.IsEmpty()) return;
    std::vector<FolderEntry> entries = listFolder(sourceFolder);
    if (entries.empty()) return;
    CString targetFolder = GetCompanionFolder(target);
    if (targetFolder.IsEmpty()) return;
    CreateDirectoryW(targetFolder, nullptr);
    for (const FolderEntry& entry : entries)
        if (!entry.isFolder) CopyFileW(joinPath(sourceFolder, entry.name), joinPath(targetFolder, entry.name), FALSE);
}
