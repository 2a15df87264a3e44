// Drawing files of cadhost. The drawing database and the renderer are other areas of the
// host; until they provide reading, writing and rendering, these say so on the
// transcript and write nothing.
#include "app/drawing_files.h"

#include "ed/document.h"
#include "ed/transcript.h"

AcApDocument* openFirstDocument(const std::wstring& path) {
    if (path.empty()) return acDocManager->createDocument(L"Drawing1.dwg");
    AcApDocument* doc = acDocManager->createDocument(path);
    currentTranscript().append(L"\n; Reading drawings is not available yet: " + path + L" starts as a new drawing.");
    return doc;
}

bool saveDrawingAsDxf(AcApDocument* doc, const std::wstring& path) {
    if (!doc) return false;
    currentTranscript().append(L"\n; Saving drawings is not available yet: " + path + L" was not written.");
    return false;
}

bool renderDrawing(AcApDocument* doc, const std::wstring& path, const std::wstring& format) {
    if (!doc) return false;
    currentTranscript().append(L"\n; Rendering to " + format + L" is not available yet: " + path + L" was not written.");
    return false;
}
