// Drawing files of cadhost: the first document read from a file, the current drawing
// saved as DXF (or in the stand-in's own drawing format for another extension) and
// rendered. A job that fails is told in one line naming the file and the reason.
#include "app/drawing_files.h"

#include "base/error_status_text.h"
#include "db/db_database.h"
#include "db/files/drawing_file_io.h"
#include "ed/document.h"
#include "gi/display_update.h"
#include "gi/render_database.h"
#include "win/code_pages.h"
#include "win/file_system.h"
#include "win/last_error.h"
#include "win/path_parts.h"

namespace {

// "eDxfReadAborted (the DXF file could not be read): line 3: ..."
std::wstring reasonText(Acad::ErrorStatus es, const std::wstring& detail) {
    std::wstring text = hostErrorStatusWithMeaning(es);
    if (!detail.empty()) text += L": " + detail;
    return text;
}

}  // namespace

AcDbDatabase* readDrawingFile(const std::wstring& path, Acad::ErrorStatus* status) {
    auto* db = new AcDbDatabase(false);
    Acad::ErrorStatus es = winExtensionIs(path, L"dxf") ? db->dxfIn(path.c_str()) : db->readDwgFile(path.c_str());
    if (status) *status = es;
    if (es != Acad::eOk && es != Acad::eDxfPartiallyRead) {
        delete db;
        return nullptr;
    }
    return db;
}

AcApDocument* openFirstDocument(const std::wstring& path, std::wstring* problem) {
    // Modules loaded before may have made the first document already (to print).
    AcApDocument* doc = acDocManager->curDocument();
    if (path.empty()) return doc ? doc : acDocManager->createDocument(L"Drawing1.dwg");
    hostSetDrawingFileProblem(L"");
    Acad::ErrorStatus es = Acad::eFileNotFound;
    AcDbDatabase* read = readDrawingFile(path, &es);
    if (!read) {
        if (problem) *problem = L"cannot open " + path + L": " + reasonText(es, hostDrawingFileProblem());
        return nullptr;
    }
    // Records the reader could not take are left out and named; the rest is the drawing.
    if (es == Acad::eDxfPartiallyRead && problem) {
        *problem = L"opened " + path + L" without what could not be read: " + hostDrawingFileProblem();
    }
    if (doc) doc->setFileName(path);
    else doc = acDocManager->createDocument(path);
    AcDbDatabase* fresh = doc->database();
    doc->setDatabase(read);
    delete fresh;
    gi::drawOpenedDrawing(read);
    return doc;
}

bool saveDrawing(AcApDocument* doc, const std::wstring& path, std::wstring* problem) {
    AcDbDatabase* db = doc ? doc->database() : nullptr;
    Acad::ErrorStatus es = Acad::eNoDatabase;
    hostSetDrawingFileProblem(L"");
    if (db) es = winExtensionIs(path, L"dxf") ? db->dxfOut(path.c_str()) : db->saveAs(path.c_str());
    if (es == Acad::eOk) return true;
    if (problem) *problem = L"cannot write " + path + L": " + reasonText(es, hostDrawingFileProblem());
    return false;
}

bool renderDrawing(AcApDocument* doc, const std::wstring& path, const std::wstring& format, std::wstring* problem) {
    AcDbDatabase* db = doc ? doc->database() : nullptr;
    gi::RenderFormat kind = format == L"SVG" ? gi::RenderFormat::Svg
                            : format == L"PDF" ? gi::RenderFormat::Pdf
                                               : gi::RenderFormat::Png;
    winClearSystemError();
    // Pictures keep their pixel size; pages are the drawing's paper.
    const gi::RenderOptions options = kind == gi::RenderFormat::Png ? gi::RenderOptions() : gi::paperRenderOptions(db);
    std::string fault;
    Acad::ErrorStatus es = db ? gi::renderDatabase(db, winNativePath(path), kind, options, &fault) : Acad::eNoDatabase;
    if (es == Acad::eOk) return true;
    // A picture that cannot be drawn is no fault of its file.
    if (problem && es == Acad::eDegenerateGeometry)
        *problem = L"cannot draw " + path + L": " + reasonText(es, winUtf8ToWide(fault));
    else if (problem)
        *problem = L"cannot write " + path + L": " + reasonText(es, winLastSystemErrorText());
    return false;
}
