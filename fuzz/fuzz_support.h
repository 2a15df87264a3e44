// What the fuzzing harnesses share: the host set up once, a fresh or a reused document per
// input (for the harnesses that run commands or LISP), the bytes of an input as text, and
// the checks run on every drawing a reader accepted.
// Harnesses run in a scratch working folder (scripts/run-fuzz.sh and the replay tests
// choose one), since what a script or LISP does may write files there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

class AcApDocument;
class AcDbDatabase;

namespace fuzz {

// Once per process: the host searches the built install folder's support folder
// ($SUITE_INSTALL_DIR, else the build's), LISP forms have a step limit; modules are not
// loaded (loadModules).
void prepareHost();

// Once per process, after prepareHost: the install folder's modules loaded as cadhost
// loads them, so that module entities and LISP functions are themselves, not proxies.
// They are unloaded at exit, after the documents are closed.
void loadModules();

// Closes every document and makes a new empty current one.
AcApDocument* freshDocument();

// Closes every document: a harness that makes one per input closes it at the input's end,
// so that an input frees what it made (libFuzzer runs an input again, looking for a leak,
// whenever it leaves more allocations than it freed).
void closeDocuments();

// One document for input after input: made and set up once (`setUp` runs in it), then
// after each input taken back, through its drawing's undo history, to how the set-up left
// it, its command runs and transcript cleared. A new document per input costs far more
// (the modules' document messages). When an input closed, replaced or added a document,
// or the undo does not bring the model space back to the set-up's entities, the next
// input gets a new document, set up again.
class ReusedDocument {
public:
    explicit ReusedDocument(std::function<void()> setUp) : m_setUp(std::move(setUp)) {}
    // The document to run the next input in, current.
    AcApDocument* begin();
    // Whether the input changed anything of the document's: made or closed a document, or
    // left undo steps or model-space entities of its own. An unchanged drawing is the
    // set-up's, which the first input already wrote and read back.
    bool changed() const;
    // Takes the input's changes back (or drops the document, see above).
    void end();

private:
    std::function<void()> m_setUp;
    AcApDocument* m_document = nullptr;
    AcDbDatabase* m_database = nullptr;
    size_t m_entities = 0;  // the set-up's model space
    int m_steps = 0;        // the set-up's undo steps
    bool m_documentsChanged = false;
    bool m_fresh = false;  // set up for this input
    bool m_watching = false;
};

std::string bytesOf(const uint8_t* data, size_t size);
// The input as a script or source file is read: UTF-8 when it is valid UTF-8, else GBK.
std::wstring textOf(const uint8_t* data, size_t size);

// How much of drawing a harness does: the reader harnesses of the plain host paint what
// they read (the renderer gets the hostile primitives); the module and script harnesses,
// which test the modules and the script runner, only record the drawing's primitives
// (every entity's drawing code runs) and leave the painting out, which costs time per
// input and tests nothing of theirs.
enum class Drawn { Painted, RecordedOnly };

// Whether a drawing the process met before is drawn, written and read back again: the harnesses
// whose inputs run commands mostly leave a drawing met before (of 2 000 random module_lisp
// inputs, 1 959 changed the drawing but left 27 different ones), which tests nothing new.
// The same is the same DXF text but for the handles (drawing_digest.h). A reader harness,
// whose handles are the input's own, skips only the same DXF text, handles and all: most
// mutations of a DXF input change no group the reader keeps (in 7 848 drawings read from a
// module_dxf run's inputs, 4 953 were a text met before).
enum class Repeats { Exercised, Skipped, SkippedSameText };

// Everything a user does with a drawing after opening it: draws it (recorded and, if
// asked, painted on a small picture), writes it as DXF and as the drawing file, and reads
// both back. Aborts with a message when a writer makes a file its own reader refuses, or
// when the picture cannot be painted.
void exerciseDrawing(AcDbDatabase* db, Drawn drawn = Drawn::Painted, Repeats repeats = Repeats::Exercised);

// Ends the process with a message on standard error (libFuzzer keeps the input).
[[noreturn]] void fail(const std::string& what);

}  // namespace fuzz
