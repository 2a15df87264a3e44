// The preview of a drawing file in a window: the file is read into a side database and
// its model space painted into the window's client area with the drawing renderer
// (fitted, with a margin), so that the preview shows in pictures of the window.
#pragma once

#include "base/platform_types.h"

// True when the file was read and painted. A file that does not read leaves the window
// untouched and answers false, as does a handle that is no window. The background is
// filled with the colour (0x00BBGGRR) when one is given.
HOST_API bool acdbDisplayPreviewFromDwg(const ACHAR* fileName, void* previewWindow,
                                        const Adesk::UInt32* backgroundColor = nullptr);
