// For tests: a PDF file's text with what its object streams hold, so that a test finds an
// object's dictionary (a page's MediaBox, a font) whether the file is packed or not.
#pragma once

#include <string>

#include "base/platform_types.h"

// The file's bytes followed by the inflated content of each of its object streams.
HOST_API std::string hostPdfTextWithObjectStreams(const std::string& pdf);
