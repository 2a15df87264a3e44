// Folder, title, extension and companion folder of a path.
#include "draftlib/path_text.h"

CString GetFolderOfPath(CString path) {
    int at = path.ReverseFind(L'\\');
    return at < 0 ? CString() : path.Left(at);
}

CString GetFileTitle(CString path) {
    CString name = path.Mid(path.ReverseFind(L'\\') + 1);
    int point = name.ReverseFind(L'.');
    return point < 0 ? name : name.Left(point);
}

CString GetPathTitle(CString path) { return GetFileTitle(path); }

CString GetFileExtension(CString path) {
    int point = path.ReverseFind(L'.');
    return point < 0 ? CString() : path.Mid(point + 1);
}

CString GetCompanionFolder(CString path) {
    int point = path.ReverseFind(L'.');
    if (point < 0 || point < path.ReverseFind(L'\\')) return CString();
    return path.Left(point) + L".files";
}
