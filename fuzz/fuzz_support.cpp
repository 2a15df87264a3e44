// What the fuzzing harnesses share (see fuzz_support.h).
#include "fuzz_support.h"

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "ads/commands/command_processor.h"
#include "ads/find_file.h"
#include "app/script_runner.h"
#include "db/db_database.h"
#include "db/files/drawing_file.h"
#include "db/files/drawing_file_io.h"
#include "db/files/dxf_file.h"
#include "db/tables/block_table_record.h"
#include "db/undo/undo_controller.h"
#include "drawing_digest.h"
#include "ed/document.h"
#include "ed/host_windows.h"
#include "ed/transcript.h"
#include "gi/render_database.h"
#include "gi/renderer.h"
#include "gi/view_mapping.h"
#include "lisp/lisp_engine.h"
#include "mfc/cwnd.h"
#include "rx/dynamic_linker.h"
#include "win/code_pages.h"
#include "win/modules.h"

namespace fuzz {

namespace {

std::wstring installSupportFolder() {
    const char* env = std::getenv("SUITE_INSTALL_DIR");
    const std::string install = env && *env ? env : SUITE_INSTALL_DIR_VALUE;
    return std::filesystem::path(install + "/support").wstring();
}

// Records the drawing's primitives and, if asked, paints them on a small picture, as --png
// does; cairo keeps the first failure on the context.
void draw(AcDbDatabase* db, Drawn drawn) {
    const std::vector<gi::RecordedPrimitive> record = gi::recordModelSpace(db);
    if (drawn == Drawn::RecordedOnly) return;
    gi::RenderOptions options;
    options.width = options.height = 48;
    options.resolveStyle = [db](const gi::PrimitiveTraits& traits) { return gi::resolveDrawingStyle(db, traits); };
    const auto [windowMin, windowMax] = gi::renderWindow(record, options);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, options.width, options.height);
    cairo_t* cr = cairo_create(surface);
    gi::paintPrimitives(cr, record, gi::ViewMapping::fit(windowMin, windowMax, options.width, options.height), options);
    const cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) fail(std::string("painting the drawing failed: ") + cairo_status_to_string(status));
}

// At the end of the process, what the inputs left open goes while the host is whole (the
// document manager and the window system never close it themselves; leak checks would
// report it).
void closeWhatIsOpen() {
    acDocManager->destroyAllDocuments();
    if (HWND main = hostMainWindowIfCreated()) DestroyWindow(main);
}

void closeAndUnloadModules() {
    closeWhatIsOpen();
    hostUnloadAllModules();
}

}  // namespace

void loadModules() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    const std::wstring support = installSupportFolder();
    hostSetModuleFolder(support);
    winAddModuleSearchFolder(support);
    if (hostLoadModulesInFolder(support) == 0) fail("no module could be loaded from the install folder");
    std::atexit(closeAndUnloadModules);
}

void prepareHost() {
    static bool prepared = false;
    if (prepared) return;
    prepared = true;
    hostSetSupportPath({installSupportFolder()});
    std::atexit(closeWhatIsOpen);
    // A script that loops without end stops with a LISP error instead of hanging the run.
    lispSetStepLimit(200000);
}

AcApDocument* freshDocument() {
    acDocManager->destroyAllDocuments();
    return acDocManager->createDocument(L"Drawing1.dwg");
}

void closeDocuments() { acDocManager->destroyAllDocuments(); }

namespace {

size_t modelSpaceEntities(AcDbDatabase* db) {
    const auto* ms = AcDbBlockTableRecord::cast(db->modelSpaceId().stub()->object());
    size_t count = 0;
    for (const AcDbObjectId& id : ms->hostEntityIds()) count += id.isErased() ? 0 : 1;
    return count;
}

}  // namespace

AcApDocument* ReusedDocument::begin() {
    if (!m_watching) {
        m_watching = true;
        const auto changed = [this](AcApDocument*) { m_documentsChanged = true; };
        acDocManager->addLifecycleHooks({changed, changed});
    }
    if (m_document) return m_document;
    freshDocument();
    m_setUp();
    m_document = acDocManager->curDocument();
    m_database = m_document->database();
    m_entities = modelSpaceEntities(m_database);
    m_database->undoController().addMark();
    m_steps = m_database->undoController().stepCount();
    m_documentsChanged = false;
    m_fresh = true;
    return m_document;
}

bool ReusedDocument::changed() const {
    if (m_fresh || m_documentsChanged || acDocManager->documentCount() != 1 || acDocManager->curDocument() != m_document ||
        m_document->database() != m_database)
        return true;
    return m_database->undoController().stepCount() != m_steps || modelSpaceEntities(m_database) != m_entities;
}

void ReusedDocument::end() {
    m_fresh = false;
    bool kept = m_document && !m_documentsChanged && acDocManager->documentCount() == 1 &&
                acDocManager->curDocument() == m_document && m_document->database() == m_database;
    if (kept) {
        AcDbUndoController& undo = m_database->undoController();
        // Back to the set-up's mark, past any marks the input made.
        kept = undo.control() == AcDbUndoController::kAll && !undo.inCommand();
        if (kept) {
            undo.undoBack();
            while (undo.stepCount() > m_steps && undo.undoBack()) {
            }
            kept = undo.stepCount() == m_steps && modelSpaceEntities(m_database) == m_entities;
        }
        if (kept) undo.addMark();
    }
    // What the document keeps of its runs grows with every input otherwise.
    if (kept) {
        hostClearCommandRuns();
        currentTranscript().clear();
    }
    if (!kept) {
        closeDocuments();
        m_document = nullptr;
        m_database = nullptr;
    }
}

std::string bytesOf(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

std::wstring textOf(const uint8_t* data, size_t size) { return decodeScriptBytes(bytesOf(data, size)); }

namespace {

// The digests of the drawings met, in a table made once and emptied when half full: a set
// that grew would leave an allocation behind each new drawing, after which libFuzzer runs
// the input again and checks the heap for a leak.
class MetDrawings {
public:
    // Whether digest is new; it is met from now on.
    bool insert(uint64_t digest) {
        if (2 * m_used >= m_slots.size()) {
            std::fill(m_slots.begin(), m_slots.end(), 0);
            m_used = 0;
        }
        digest = digest ? digest : 1;  // 0 marks a free slot
        const size_t mask = m_slots.size() - 1;
        for (size_t i = digest & mask;; i = (i + 1) & mask) {
            if (m_slots[i] == digest) return false;
            if (m_slots[i] == 0) {
                m_slots[i] = digest;
                ++m_used;
                return true;
            }
        }
    }

private:
    std::vector<uint64_t> m_slots = std::vector<uint64_t>(size_t(1) << 20);
    size_t m_used = 0;
};

}  // namespace

void exerciseDrawing(AcDbDatabase* db, Drawn drawn, Repeats repeats) {
    std::string dxf;
    if (repeats != Repeats::Exercised) {
        dxf = hostDxfText(db);
        static MetDrawings met;
        const uint64_t digest =
            repeats == Repeats::Skipped ? drawingDigest(dxf) : std::hash<std::string_view>{}(std::string_view(dxf));
        if (!met.insert(digest)) return;
    }
    draw(db, drawn);
    if (repeats == Repeats::Exercised) dxf = hostDxfText(db);
    std::string drawing;
    if (hostWriteDrawing(db, drawing) != Acad::eOk)
        fail("the drawing file could not be written: " + winWideToUtf8(hostDrawingFileProblem()));

    AcDbDatabase dxfCopy(false);
    const Acad::ErrorStatus dxfRead = hostReadDxfText(&dxfCopy, dxf);
    if (dxfRead != Acad::eOk) {
        fail("the DXF written was not read back (status " + std::to_string(dxfRead) +
             "): " + winWideToUtf8(hostDrawingFileProblem()));
    }
    AcDbDatabase drawingCopy(false);
    if (hostReadDrawing(&drawingCopy, drawing) != Acad::eOk) {
        fail("the drawing file written was not read back: " + winWideToUtf8(hostDrawingFileProblem()));
    }
    draw(&dxfCopy, drawn);
}

void fail(const std::string& what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

}  // namespace fuzz
