// Entry of the cadhost program, callable from tests: creates (or opens) a document,
// loads the modules of the install folder's support folder, runs the script while
// printing the transcript, saves and renders, then unloads everything.
// Exit status: 0 done, 1 bad command line, 2 script file missing, 3 the script had
// failures (LISP errors, unknown or failed commands).
#pragma once

#include <cstdio>

int cadhostMain(int argc, char** argv);
// The same, printing to out (tests capture it).
int cadhostRun(int argc, const char* const* argv, std::FILE* out);
