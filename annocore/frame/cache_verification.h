// The verify mode of the kept answers. The frame and row readers answer from state kept
// between questions (the frames' extents, the index of model space's balloons and rows);
// with the environment variable SUITE_VERIFY_CACHES=1 each such answer is also worked out
// by a full walk of the drawing, and any difference stops the program at once: a message
// on standard error naming the kept state and both answers, then abort(), so that a test
// run (in process, or through cadhost) fails where the kept state first went wrong.
//
// A reader of its own kept state joins the mode in two lines:
//
//     if (CachesVerified())
//         VerifyKeptAnswer("rows beyond the frame", Describe(kept), Describe(WalkAgain()));
//
// or, for answers with operator== that are costly to describe, the overload taking a
// describing function, which describes them only when they differ. The walk runs only in
// the mode; the answer given is the kept one either way. ExactText writes reals and
// points so that equal texts are equal values.
#pragma once

#include <string>

#include "ge/point3d.h"

// Whether SUITE_VERIFY_CACHES is "1" (read once, at the first question, and kept).
bool CachesVerified();
// Reads SUITE_VERIFY_CACHES again, for a test that switches the mode in its own process.
void RereadCachesVerified();

// Stops the program with the message below when the two descriptions differ:
//   "SUITE_VERIFY_CACHES: <cache> answered <kept> where a full walk gives <walked>"
void VerifyKeptAnswer(const char* cache, const std::wstring& kept, const std::wstring& walked);

template <class Answer, class Describe>
void VerifyKeptAnswer(const char* cache, const Answer& kept, const Answer& walked, Describe describe) {
    if (!(kept == walked)) VerifyKeptAnswer(cache, std::wstring(describe(kept)), std::wstring(describe(walked)));
}

// A real with the digits that tell it from every other (17 significant), and a point as
// "(x y z)" of those.
std::wstring ExactText(double value);
std::wstring ExactText(const AcGePoint3d& point);
