// The placement drag with a single prompt.
#include "annocore/commands/one_prompt_drag.h"

#include "annocore/entity/placement_jig.h"

int DragWithOnePrompt(CZRVDimEntityJig& jig, const wchar_t* prompt) {
    CStringArray prompts;
    prompts.Add(prompt);
    jig.SetPrompts(prompts);
    jig.Run();
    return jig.iResult;
}
