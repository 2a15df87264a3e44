// The host's file dialog, answered from the input queue.
//
// acedGetFileD(title, default, ext, flags, result): the front entry answers. A Text
// entry is the chosen path; Enter accepts the default name when there is one. A name
// without an extension gets ".ext" when ext is one plain extension ("dwg"; not empty,
// "*" or a list) and flag 4 (any extension) is not set. The answer is RTNORM with
// result an RTSTR holding a copy of the path, allocated as acutNewString does (the
// caller frees it with acad_free, ads/host_allocator.h). Cancel (taken), an empty queue, Enter without a
// default or any other entry (left in the queue) cancel the dialog: RTERROR with result
// RTNONE. A null result gives RTERROR. The title and the answer go to the transcript.
#pragma once

#include "ads/resbuf.h"

HOST_API int acedGetFileD(const ACHAR* title, const ACHAR* defaultName, const ACHAR* ext, int flags, resbuf* result);
