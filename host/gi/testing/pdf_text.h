// For tests: a PDF file's text with what its compressed streams hold, so that a test finds
// an object's dictionary (a page's MediaBox, a font) whether the file is packed or not,
// and reads what a page's content or a font's character map says.
#pragma once

#include <string>

#include "base/platform_types.h"

// The file's bytes followed by the inflated data of each of its deflated streams whose
// length is given directly (object streams among them).
HOST_API std::string hostPdfTextWithStreamsInflated(const std::string& pdf);
