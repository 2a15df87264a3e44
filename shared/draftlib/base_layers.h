// Linetypes loaded into the drawing from a linetype file, and the suite's base layers:
// layers defined by a "Player.dat" file of a folder, one a line: key, layer name,
// colour index, linetype name, separated by blanks (text in the ANSI code page).
#pragma once

#include "mfc/collections.h"
#include "mfc/cstring.h"

// Loads the linetype with the LINETYPE command unless the drawing has it. The file is
// used when the host finds it, else "acad.lin".
void LoadLinetype(CString file, CString linetype);
// The same for each name the drawing lacks, the file chosen once.
void LoadLinetypes(CString file, const CStringArray& linetypes);
// Makes the layer of the first line whose key matches (without regard to case)
// current, creating it with its colour and linetype when the drawing lacks it; CLAYER
// is set to it. Returns the layer name, or "" when no line matches.
CString SetCurrentBaseLayer(CString key, CString folder);
// Gives every base layer that exists in the drawing its colour and linetype again (a
// line without colour or linetype takes those of the line before); CLAYER is kept.
void ResetBaseLayers(CString folder);
