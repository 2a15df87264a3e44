// File names of databases, databases of drawing files, and handle texts.
#include "annocore/frame/drawing_databases.h"

#include <memory>

#include "ads/print.h"
#include "db/db.h"
#include "ed/doc_services.h"

namespace {

// Both lookups turn to the open documents: OpenDrawingDatabase looks for the path among them
// before reading a file, and GetDatabaseFileName asks for the owning document when a database has
// no name of its own.
constexpr int kNoDatabase = 3;

}  // namespace

int GetDatabaseFileName(AcDbDatabase* database, CString& fileName) {
    fileName.Empty();
    if (!database) return kNoDatabase;
    const ACHAR* own = nullptr;
    Acad::ErrorStatus es = database->getFilename(own);
    if (es == Acad::eOk && own && *own) {
        fileName = own;
        return 0;
    }
    if (AcApDocument* document = acDocManager->document(database)) {
        fileName = document->fileName();
        return 0;
    }
    // A successful query that gave no name must not come back as 0, which callers read as success,
    // so eNotApplicable replaces it.
    return es == Acad::eOk ? Acad::eNotApplicable : es;
}

AcDbDatabase* OpenDrawingDatabase(CString path, int& isOpenDocument) {
    isOpenDocument = 0;
    std::unique_ptr<AcApDocumentIterator> documents(acDocManager->newAcApDocumentIterator());
    for (; documents && !documents->done(); documents->step()) {
        AcApDocument* document = documents->document();
        if (document && path.CompareNoCase(document->fileName()) == 0) {
            isOpenDocument = 1;
            return document->database();
        }
    }
    AcApDocument* current = acDocManager->curDocument();
    acDocManager->lockDocument(current, AcAp::kWrite);
    // Built without default contents because readDwgFile fills it, and not tied to a document. On
    // failure it is deleted here, so the caller gets null and owns nothing.
    auto* database = new AcDbDatabase(false, true);
    Acad::ErrorStatus es = database->readDwgFile(path.GetString(), _SH_DENYWR);
    if (es != Acad::eOk) {
        delete database;
        database = nullptr;
        acutPrintf(L"读错误%d %s\n", static_cast<int>(es), path);
    }
    acDocManager->unlockDocument(current);
    return database;
}

CString GetHandleString(AcDbObjectId id) { return CString(id.handle().text().c_str()); }
