// Equipment data of diagram symbols: block references carrying "name=value" texts under
// the calling program's application. ZrvPIDSaveData_lsp writes one symbol's data from a
// profile section, keeping the names of the symbol's list file; ZrvPIDDataCount_lsp
// collects every symbol's data into a profile file, numbered per symbol.
#pragma once

#include <string>
#include <vector>

// The equipment names of a list file's lines: after the header (up to the first line
// beginning with "-----"), the first word of every line that has a blank after its first
// character; further "-----" lines are skipped.
std::vector<std::wstring> EquipmentNames(const std::vector<std::wstring>& lines);

// LISP (selection set, application, section, profile file, reference path); nil.
int ZrvPIDSaveData_lsp();
// LISP (application, file path under the install root, section); nil.
int ZrvPIDDataCount_lsp();
