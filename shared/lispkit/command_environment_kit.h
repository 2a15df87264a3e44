// The command environment: what a module's dispatcher runs around a LISP command. The
// begin opens one UNDO group, keeps and switches off the drawing aids, makes text styles
// with a fixed height behave as variable-height ones, replaces missing fonts of the
// current style and works in the World UCS; the end puts everything back (CMDECHO ends
// as 0). All saved state lives in LISP symbols of the drawing, so the begin and end may
// come from different modules.
//
// Pairs nest: a begin that finds a pushed variable set ("qdnsysargnum" above 0) runs
// inside another command's environment. It pushes its own variable set but leaves the
// outer command's UNDO group, kept object-snap mode, text styles and UCS alone, and its
// end pops only its own set, so the outer end restores the user's state.
#pragma once

void BeginLispCommand();
// Ends with acedRetVoid: the wrapped LISP function returns no value.
void EndLispCommand();
// The variant that keeps object snap on during the command and leaves text style
// heights and fonts alone.
void BeginLispCommandWithSnap();
void EndLispCommandWithSnap();
