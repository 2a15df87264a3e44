// The first bytes of the stand-in's own drawing file, by version (see drawing_file.h).
#pragma once

#include <cstddef>

inline constexpr char kDrawingFileMagic[] = "GBDRAFT-DRAWING 3\n";
// The second version holds the same values in the wide byte form.
inline constexpr char kDrawingFileMagicVersion2[] = "GBDRAFT-DRAWING 2\n";
// Files of the first version have no kept header variables, and their entities no true
// colours: those without entities read as they are.
inline constexpr char kDrawingFileMagicVersion1[] = "GBDRAFT-DRAWING 1\n";

// The header's values as the writer puts them: 14 ids, 4 points and vectors, the linetype
// scale and the handle seed; from the second version on, the kept header variables, the
// limits and the units follow.
inline constexpr size_t kDrawingFileHeaderValuesVersion1 = 14 + 4 + 2;
inline constexpr size_t kDrawingFileHeaderValues = kDrawingFileHeaderValuesVersion1 + 4;
// Where the handle seed stands among them.
inline constexpr size_t kDrawingFileHandleSeedAt = 14 + 4 + 1;
