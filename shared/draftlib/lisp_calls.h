// Calls into LISP functions of the host and of sibling modules.
#pragma once

// The host's colour dialog ("acad_colordlg", initial colour 0): the colour index
// chosen, or -1 when the call gives no answer.
int ShowColorDialog();
