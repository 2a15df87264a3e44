// ZrvCallWindowsSytem: starts a program of the install folder for a LISP program. No
// command processor is ever involved: the text is split into words (double quotes keep
// blanks) and runs only when its first word names an existing program inside the install
// folder; that program gets the other words as its arguments and is waited for.
#pragma once

#include <string>
#include <vector>

// The program path (inside the install root, existing) and the argument vector of a
// command line; an empty vector when the line may not run.
std::vector<std::wstring> AllowedProgramCall(const std::wstring& commandLine);
// (ZrvCallWindowsSytem text): runs the call, or prints "\n不允许执行该命令。".
int ZrvCallWindowsSytem();
