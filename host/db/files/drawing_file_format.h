// The first bytes of the stand-in's own drawing file, by version (see drawing_file.h).
#pragma once

inline constexpr char kDrawingFileMagic[] = "GBDRAFT-DRAWING 3\n";
// The second version holds the same values in the wide byte form.
inline constexpr char kDrawingFileMagicVersion2[] = "GBDRAFT-DRAWING 2\n";
// Files of the first version have no kept header variables, and their entities no true
// colours: those without entities read as they are.
inline constexpr char kDrawingFileMagicVersion1[] = "GBDRAFT-DRAWING 1\n";
