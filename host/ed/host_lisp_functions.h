// LISP functions of the host that modules reach with acedInvoke (registered with
// lispRegisterFunction when the host library starts):
//
// - (acad_colordlg colour [flag]): the colour dialog, preset to colour. The input queue
//   answers: a Number entry picks that colour index, Enter confirms the preset; the
//   answer is the index as a short. Indexes 1-255 can be picked, 0 (BYBLOCK) and 256
//   (BYLAYER) too unless flag is given as nil; another number (or Enter on a preset that
//   cannot be picked) is refused and the next entry answers. Cancel (taken), an empty
//   queue or any other entry (left in the queue) cancels: the value is nil. A colour
//   that is not an integer is a LISP error.
// - (acad_strlsort list): the list of strings sorted without regard to letter case
//   (ties in code order, duplicates kept); nil for an empty list, a list holding
//   anything but strings, or an argument that is not a list.
// - (acad_helpdlg file topic): records the help request (file and topic, "" for a
//   missing topic) and gives T. A file that is not a string is a LISP error.
#pragma once

#include <string>
#include <vector>

#include "base/platform_types.h"

struct HOST_API HelpRequest {
    std::wstring file;
    std::wstring topic;
};

// Registers the three functions again (the host does it when it starts); for tests that
// replaced or removed one with lispRegisterFunction/lispUnregisterFunction.
HOST_API void hostRegisterHostLispFunctions();

HOST_API const std::vector<HelpRequest>& hostHelpRequests();
HOST_API void hostClearHelpRequests();
