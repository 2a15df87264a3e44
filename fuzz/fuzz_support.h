// What the fuzzing harnesses share: the host set up once, a fresh document per input (for
// the harnesses that run commands or LISP), the bytes of an input as text, and the checks
// run on every drawing a reader accepted.
// Harnesses run in a scratch working folder (scripts/run-fuzz.sh and the replay tests
// choose one), since what a script or LISP does may write files there.
#pragma once

#include <cstddef>
#include <cstdint>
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

std::string bytesOf(const uint8_t* data, size_t size);
// The input as a script or source file is read: UTF-8 when it is valid UTF-8, else GBK.
std::wstring textOf(const uint8_t* data, size_t size);

// How much of drawing a harness does: the reader harnesses of the plain host paint what
// they read (the renderer gets the hostile primitives); the module and script harnesses,
// which test the modules and the script runner, only record the drawing's primitives
// (every entity's drawing code runs) and leave the painting out, which costs time per
// input and tests nothing of theirs.
enum class Drawn { Painted, RecordedOnly };

// Everything a user does with a drawing after opening it: draws it (recorded and, if
// asked, painted on a small picture), writes it as DXF and as the drawing file, and reads
// both back. Aborts with a message when a writer makes a file its own reader refuses, or
// when the picture cannot be painted.
void exerciseDrawing(AcDbDatabase* db, Drawn drawn = Drawn::Painted);

// Ends the process with a message on standard error (libFuzzer keeps the input).
[[noreturn]] void fail(const std::string& what);

}  // namespace fuzz
