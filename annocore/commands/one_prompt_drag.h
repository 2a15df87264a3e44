// The placement drag of most placement functions: the jig run with a single prompt.
#pragma once

class CZRVDimEntityJig;

// The prompt of the drag that places an annotation.
inline constexpr const wchar_t* kPositionPrompt = L"\n请点取标注位置<回车退出>:";

// Runs the jig (its block, face line and settings already given) with the one prompt;
// returns its result: 5100 when the annotation was placed (the jig's idEntity names it),
// -5002 when not.
int DragWithOnePrompt(CZRVDimEntityJig& jig, const wchar_t* prompt = kPositionPrompt);
