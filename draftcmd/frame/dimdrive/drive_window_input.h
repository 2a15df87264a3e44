// The point prompts of the drive commands: keywords K (object snap back to what it was
// at the start) and G (object snap off) answered in place, the others handed back.
#pragma once

#include <string>

#include "ads/resbuf.h"

struct DriveSnapState {
    int osmodeAtStart = 0;
    int working = 0;
};

enum class DrivePointAnswer { Point, Enter, Keyword, Other };

// Asks until the answer is no K or G (which set OSMODE and ask again). extraKeywords are
// added to "K k G g"; a keyword among them comes back with its text in keyword.
// A base point makes the prompt a corner prompt (acedGetCorner) or, with rubber, a point
// prompt with a rubber band from it.
DrivePointAnswer AskDrivePoint(DriveSnapState& snap, const wchar_t* prompt, const wchar_t* extraKeywords,
                               const ads_point base, bool corner, ads_point result, std::wstring& keyword);
