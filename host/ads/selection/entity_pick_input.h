// The input loop of the single-entity picks: prompt, then take entries until one answers.
#pragma once

#include <string>

#include "db/db_object_id.h"
#include "ge/point3d.h"

namespace selection {

struct PickAnswer {
    int status = 0;          // RTNORM, RTKWORD, RTERROR (Enter), RTCAN
    AcGePoint3d world;       // the pick point in the world
    double user[3] = {0, 0, 0};
    bool byHandle = false;   // a pick by handle: the entity is named, not looked for
    AcDbObjectId handleEntity;
};

// Takes the acedInitGet settings of the call, prints the prompt (defaultPrompt when null)
// and reads the user's answer.
PickAnswer takeEntityPick(const wchar_t* prompt, const wchar_t* defaultPrompt);

// Sets ERRNO as a failed pick leaves it: 7 for a pick that found nothing, 52 for Enter.
void setPickErrno(int code);

}  // namespace selection
