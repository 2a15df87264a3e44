// Deflating large data on several threads: the data is cut into parts of 1 MiB, each
// deflated on a thread of its own, primed with the 32 KiB before it, and the parts make
// one zlib stream (every part but the last ends on a byte boundary, a sync flush). It
// finds the repeats one pass finds but those reaching back across a part's start, so it is
// a few bytes per part larger. Internal to the renderer (page contents, PNG pictures).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gi {

// The data as a zlib stream (a 32 KiB window, the level's header); data of less than two
// parts is deflated in one pass. The bytes do not depend on the machine's cores. None when
// zlib fails.
std::optional<std::string> deflateInParts(std::string_view data, int level, int strategy);
// The data as a zlib stream made in one pass on this thread. None when zlib fails.
std::optional<std::string> deflateInOnePass(std::string_view data, int level, int strategy);

}  // namespace gi
