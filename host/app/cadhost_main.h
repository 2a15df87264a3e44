// Entry of the cadhost program, callable from tests: loads the modules of the install
// folder's support folder, creates (or opens) a document, runs the script while printing
// the transcript on standard output, saves and renders, then unloads everything.
// cadhost's own messages (bad options, files it cannot read or write, "Saved ..." and
// "Wrote ..." lines, the script's failures one per line with their count) go to standard
// error. --help prints the usage on standard output.
// Exit status: 0 done (or --help), 1 bad command line, 2 script file not readable, 3 the
// script had failures (LISP errors, unknown, cancelled or failed commands), 4 the drawing
// to open cannot be read (nothing is run, saved or rendered), 5 a file could not be
// written.
#pragma once

#include <cstdio>

int cadhostMain(int argc, char** argv);
// The same, printing the transcript to out and cadhost's messages to err (tests capture
// them).
int cadhostRun(int argc, const char* const* argv, std::FILE* out, std::FILE* err = stderr);
