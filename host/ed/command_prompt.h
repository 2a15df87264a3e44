// The command line's prompt: acedPostCommandPrompt shows a fresh "Command: " prompt on
// the transcript (as the host does after a menu item or a modeless action).
#pragma once

#include "base/platform_types.h"

HOST_API void acedPostCommandPrompt();
