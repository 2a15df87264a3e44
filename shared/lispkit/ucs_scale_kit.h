// The UCS around a command (a named UCS is remembered by name in "zrv_tempt_ucs_name",
// an unnamed one is saved as "QDNTEMPTUCS") and the drawing scale kept in "zidur_scale".
#pragma once

// Remembers the current UCS and makes the World UCS current.
void SaveUcsAndSetWorld();
// Makes the remembered UCS current again (deleting "QDNTEMPTUCS"); clears the name.
void RestoreUcs();

// "zidur_scale" (a short is widened), 1.0 when it holds no number.
double GetDrawingScale();
void SetDrawingScale(double scale);
// As GetDrawingScale, asking the user when the symbol holds no number: a number is
// stored and returned; Enter stores and returns 1.0; a cancel returns 1.0 unstored.
double GetDrawingScaleAsk();
