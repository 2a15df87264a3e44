// The prompt calls of the C interface. Each prompt prints its text to the transcript and
// takes its answer from the current document's input queue (an empty queue answers as
// the user's cancel, RTCAN); the answer is echoed after the prompt as a command line
// shows it. acedInitGet sets flags and keywords for the next prompt only:
//   1 no empty reply (Enter asks again), 2 no zero, 4 no negative, 8 no limits check
//   (LIMCHECK), 16 3D points, 32 dashed rubber band, 64 2D distances, 128 arbitrary
//   input (text that is no number, point or keyword comes back as RTKWORD and is read
//   with acedGetInput).
// A refused reply prints the platform's message, shows the prompt again and takes the
// next entry. Enter answers RTNONE where allowed. Typed text is read as the prompt
// expects: points "x,y[,z]", "@dx,dy[,dz]", "dist<angle", "@dist<angle" (relative to
// LASTPOINT); distances and angles in the drawing's units (LUNITS, AUNITS), angles
// measured per ANGBASE/ANGDIR; otherwise as a keyword. Results are in radians and
// drawing units.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/prompt_keywords.h"
#include "ads/resbuf.h"

HOST_API int acedInitGet(int flags, const ACHAR* keywords);

HOST_API int acedGetPoint(const ads_point base, const ACHAR* prompt, ads_point result);
HOST_API int acedGetCorner(const ads_point base, const ACHAR* prompt, ads_point result);
HOST_API int acedGetDist(const ads_point base, const ACHAR* prompt, ads_real* result);
// The angle counter-clockwise from ANGBASE.
HOST_API int acedGetAngle(const ads_point base, const ACHAR* prompt, ads_real* result);
// The angle counter-clockwise from the X axis (east), whatever ANGBASE is.
HOST_API int acedGetOrient(const ads_point base, const ACHAR* prompt, ads_real* result);
HOST_API int acedGetReal(const ACHAR* prompt, ads_real* result);
// Integers from -32768 to 32767.
HOST_API int acedGetInt(const ACHAR* prompt, int* result);
// cronly 0: a blank ends the reply (the rest is the next reply); else only Enter does.
// Enter gives RTNORM and "". The reply is cut to fit the buffer (133 characters without
// a length) and the call then answers RTINPUTTRUNCATED.
HOST_API int acedGetString(int cronly, const ACHAR* prompt, ACHAR* result);
HOST_API int acedGetString(int cronly, const ACHAR* prompt, ACHAR* result, size_t length);
// The global name of the keyword typed; without keywords, any reply. RTNONE on Enter.
HOST_API int acedGetKword(const ACHAR* prompt, ACHAR* result);
HOST_API int acedGetKword(const ACHAR* prompt, ACHAR* result, size_t length);
// The keyword (global name) or the arbitrary text of the last RTKWORD answer.
HOST_API int acedGetInput(ACHAR* result);
HOST_API int acedGetInput(ACHAR* result, size_t length);

// For other host areas that prompt (entity picks, selection, drags):
struct PromptSettings {
    int flags = 0;
    std::vector<PromptKeyword> keywords;
};
// The acedInitGet settings for this prompt; taking them clears them.
HOST_API PromptSettings hostTakeInitGet();
// What acedGetInput gives next (an answer read as a keyword, a generated block name).
HOST_API void hostSetLastInput(const std::wstring& text);
