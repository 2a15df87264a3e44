// One drawing pass of a panel project: the current project file named by the pointer file
// "1.txt", the four drawing-type switches, erasing the drawing, the save by drawing type
// (the nesting drawing flattened first), the save of the panel-outline board and the
// composed board drawing.
#pragma once

#include <string>

namespace curtainwall {

// The current project file: the install root followed by the first line of the pointer
// file. Empty when the root or the pointer file is missing, or when the line leads out of
// the project folder (said on the command line).
std::wstring CurrentProjectFile();
// As CurrentProjectFile, and the file must exist: "\n找不到工程文件%s。" otherwise.
std::wstring ExistingProjectFile();

// Explodes every block reference of the drawing once (one level of nesting).
int ExplodeAllInserts();

}  // namespace curtainwall

int HuiTuLeiXing0_LSP();
int HuiTuLeiXing1_LSP();
int HuiTuLeiXing2_LSP();
int HuiTuLeiXing3_LSP();
int erasedrawing_LSP();
int ZrvSaveAs_LSP();
int ZrvSaveAs_1_LSP();
int CRTX_LSP();
