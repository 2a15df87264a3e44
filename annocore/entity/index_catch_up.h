// The balloon and row index and the frames' index catch up at the end of each outermost
// LISP command (the modules' commands) that added entities to model space, so that what
// such a command added or changed is read where it was made, not by the first search of the user's next command (an ERASE
// after an import that added thousands of rows and pages). Built-in commands such as
// ERASE and U are left to the searches that follow them, as before. An index that has not
// read the drawing yet (one just opened) is read whole at the end of a command only when
// the command made a quarter of model space or more (a generation, an import): reading
// the drawing is then mostly reading what the command made. After a command that added
// less (one appended row), its first search reads the drawing instead.
#pragma once

void AttachIndexCatchUp();
void DetachIndexCatchUp();
