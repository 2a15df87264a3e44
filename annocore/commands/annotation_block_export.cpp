// ExportAnnotationsAsBlocks: every annotation of model space gets its block form appended
// beside it and is then erased (one without a form stays); the drawing is saved in place, with a backup of the old
// file, in the 2013 drawing format. A database that no open document holds is not locked.
#include "annocore/commands/annotation_block_export.h"

#include <string>

#include "annocore/entity/dim_entity.h"
#include "annocore/frame/drawing_databases.h"
#include "annocore/frame/support_folders.h"
#include "db/db.h"
#include "db/entities/block_reference.h"
#include "ed/document.h"
#include "lispkit/file_write_report_kit.h"
#include "win/code_pages.h"
#include "win/file_append.h"

namespace {

// Whether this export has said already that its log could not be written (once is
// enough; the export goes on).
bool g_logFailureTold = false;

// A failed append leaves the log as it was.
void Log(const wchar_t* format, int value = 0, bool withValue = true) {
    const CString folder = GetSupportFolder();
    if (folder.IsEmpty()) return;
    CString line;
    if (withValue) line.Format(format, value);
    else line = format;
    const std::wstring log = (folder + L"\\Reactor.txt").GetString();
    if (!winAppendFileBytes(log, winWideToUtf8(line.GetString())) && !g_logFailureTold) {
        g_logFailureTold = true;
        PrintFileNotWritten(log);
    }
}

// Appends the block form of every annotation of the open model space; the ids of the
// annotations whose form was appended. An annotation without a form is kept, so that the
// export loses nothing.
AcDbObjectIdArray AppendBlockForms(AcDbDatabase* database, AcDbBlockTableRecord* space,
                                   AcDbBlockTableRecordIterator* it) {
    AcDbObjectIdArray replaced;
    for (; !it->done(); it->step()) {
        AcDbEntity* entity = nullptr;
        if (it->getEntity(entity, AcDb::kForRead) != Acad::eOk) continue;
        if (auto* annotation = CZRVDimEntity::cast(entity)) {
            if (AcDbBlockReference* reference = annotation->MakeBlockReference(database)) {
                const Acad::ErrorStatus appended = space->appendAcDbEntity(reference);
                if (appended == Acad::eOk) {
                    reference->close();
                    replaced.append(annotation->objectId());
                } else {
                    delete reference;
                }
                Log(L"\nCreate Insert %d", appended);
            } else {
                Log(L"\nCreate Insert NULL", 0, false);
            }
        }
        entity->close();
    }
    return replaced;
}

void Unlock(AcApDocument* document) {
    if (document) acDocManager->unlockDocument(document);
}

}  // namespace

void ExportAnnotationsAsBlocks(AcDbDatabase* database) {
    g_logFailureTold = false;
    CString fileName;
    const int named = GetDatabaseFileName(database, fileName);
    if (named != 0) {
        Log(L"\ngetFileNameFromDb Error %d", named);
        return;
    }
    AcApDocument* document = database == acdbHostApplicationServices()->workingDatabase()
                                 ? acDocManager->curDocument()
                                 : acDocManager->document(database);
    if (document) acDocManager->lockDocument(document);

    AcDbBlockTable* table = nullptr;
    Acad::ErrorStatus es = database->getBlockTable(table, AcDb::kForWrite);
    if (es != Acad::eOk) {
        Log(L"\ngetBlockTable Error %d", es);
        Unlock(document);
        return;
    }
    AcDbBlockTableRecord* space = nullptr;
    es = table->getAt(ACDB_MODEL_SPACE, space, AcDb::kForWrite);
    if (es != Acad::eOk) {
        table->close();
        Log(L"\ngetAt Error %d", es);
        Unlock(document);
        return;
    }
    // Each block form adds its block to the block table, which must not stay open here
    // meanwhile (a second open for write would be refused and no form made).
    table->close();
    AcDbBlockTableRecordIterator* it = nullptr;
    es = space->newIterator(it);
    if (es != Acad::eOk) {
        Log(L"\nnewIterator Error %d", es);
        space->close();
        Unlock(document);
        return;
    }
    const AcDbObjectIdArray annotations = AppendBlockForms(database, space, it);
    space->close();
    delete it;
    for (int i = 0; i < annotations.length(); ++i) {
        AcDbEntity* annotation = nullptr;
        if (acdbOpenObject(annotation, annotations[i], AcDb::kForWrite) != Acad::eOk) continue;
        Log(L"\nerase %d", annotation->erase());
        annotation->close();
    }
    es = database->saveAs(fileName, true, AcDb::kDHL_1027);
    Log(L"\nSave database es=%d", es);
    Unlock(document);
}
