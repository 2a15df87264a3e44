// Drawing files of cadhost: the first document read from a file, the current drawing
// saved as DXF (or in the stand-in's own drawing format for another extension) and
// rendered. A job the host cannot do is told in one line on the transcript.
#include "app/drawing_files.h"

#include <cwctype>

#include "db/db_database.h"
#include "ed/document.h"
#include "ed/transcript.h"
#include "gi/render_database.h"
#include "win/code_pages.h"
#include "win/file_system.h"
#include "win/path_parts.h"

namespace {

std::wstring reasonText(Acad::ErrorStatus es) {
    switch (es) {
    case Acad::eNotImplementedYet: return L"not available yet";
    case Acad::eFileNotFound: return L"file not found";
    case Acad::eFileAccessErr: return L"file not accessible";
    case Acad::eNoDatabase:
    case Acad::eNullObjectPointer: return L"no drawing";
    default: return L"error " + std::to_wstring(static_cast<int>(es));
    }
}

}  // namespace

AcDbDatabase* readDrawingFile(const std::wstring& path, Acad::ErrorStatus* status) {
    auto* db = new AcDbDatabase(false);
    Acad::ErrorStatus es = winExtensionIs(path, L"dxf") ? db->dxfIn(path.c_str()) : db->readDwgFile(path.c_str());
    if (status) *status = es;
    if (es != Acad::eOk) {
        delete db;
        return nullptr;
    }
    return db;
}

AcApDocument* openFirstDocument(const std::wstring& path) {
    if (path.empty()) return acDocManager->createDocument(L"Drawing1.dwg");
    Acad::ErrorStatus es = Acad::eFileNotFound;
    AcDbDatabase* read = winIsFile(path) ? readDrawingFile(path, &es) : nullptr;
    AcApDocument* doc = acDocManager->createDocument(path);
    if (!read) {
        currentTranscript().append(L"\n; Cannot read " + path + L" (" + reasonText(es) + L"): a new drawing starts.");
        return doc;
    }
    AcDbDatabase* fresh = doc->database();
    doc->setDatabase(read);
    delete fresh;
    return doc;
}

bool saveDrawingAsDxf(AcApDocument* doc, const std::wstring& path) {
    AcDbDatabase* db = doc ? doc->database() : nullptr;
    Acad::ErrorStatus es = Acad::eNoDatabase;
    if (db) es = winExtensionIs(path, L"dxf") ? db->dxfOut(path.c_str()) : db->saveAs(path.c_str());
    if (es == Acad::eOk) return true;
    currentTranscript().append(L"\n; Saving the drawing: " + reasonText(es) + L"; " + path + L" was not written.");
    return false;
}

bool renderDrawing(AcApDocument* doc, const std::wstring& path, const std::wstring& format) {
    AcDbDatabase* db = doc ? doc->database() : nullptr;
    gi::RenderFormat kind = format == L"SVG" ? gi::RenderFormat::Svg
                            : format == L"PDF" ? gi::RenderFormat::Pdf
                                               : gi::RenderFormat::Png;
    Acad::ErrorStatus es = db ? gi::renderDatabase(db, winNativePath(path), kind) : Acad::eNoDatabase;
    if (es == Acad::eOk) return true;
    currentTranscript().append(L"\n; Rendering to " + format + L": " + reasonText(es) + L"; " + path +
                               L" was not written.");
    return false;
}
