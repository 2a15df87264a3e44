// Generated scripts for the script queue's contract: a script of the reference's examples
// (the modules' real dialogs, DCL dialogs, prompts and drags) whose '>' and '>>' lines are
// dropped, doubled, swapped and moved, whose dialog actions get good and bad values, and
// among which new '>' and '>>' lines of every verb are put. Each is run in a new document
// with the modules loaded, and one property is checked after it: a step in which an answer
// was refused, found no question or was left unused, or in which a question found the
// wrong kind of answer, is a failure of the script; no run takes over 10 s.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// The script the bytes make: the first picks the example, then each three bytes one change
// (what, where, which value).
std::wstring scriptQueueCase(const uint8_t* data, size_t size);

// The same script with `>> check` or `>> uncheck` of a push button of the examples'
// dialogs put in where the last-but-one byte says: an entry no question can take.
std::wstring scriptQueueCaseWithCheckOfAButton(const uint8_t* data, size_t size);

// Once per process: the modules of a copy of the install folder loaded (the modules write
// their settings there), and a scratch working folder for what the scripts write.
void prepareScriptQueueHost();

// Runs the script of the bytes and checks the property; a breach ends the process with
// the script and what went wrong (fuzz::fail). --keep-going or not is the last byte's.
void runScriptQueueCase(const uint8_t* data, size_t size);
// The same for the script with a check of a push button, which must also fail.
void runScriptQueueCaseWithCheckOfAButton(const uint8_t* data, size_t size);

}  // namespace fuzz
