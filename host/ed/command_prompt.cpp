// A fresh command prompt on the transcript.
#include "ed/command_prompt.h"

#include "ed/transcript.h"

void acedPostCommandPrompt() { currentTranscript().append(L"\nCommand: "); }
