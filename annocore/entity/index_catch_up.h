// The balloon and row index and the frames' index catch up at the end of each outermost
// command or LISP command, so that what a command added or changed is read where it was
// made, not by the first search of the user's next command (an ERASE after an import
// that added thousands of rows and pages).
#pragma once

void AttachIndexCatchUp();
void DetachIndexCatchUp();
