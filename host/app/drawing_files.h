// What cadhost does with drawing files: opening one as the first document, saving the
// current drawing as DXF, and rendering it to PNG, SVG or PDF. Each returns false with a
// one-line note on the transcript when it cannot do the job.
#pragma once

#include <string>

#include "base/error_status.h"

class AcApDocument;
class AcDbDatabase;

// A new database read from a DXF file (by extension) or a drawing file of the
// stand-in's own format; null with *status set when it cannot be read.
AcDbDatabase* readDrawingFile(const std::wstring& path, Acad::ErrorStatus* status);

// The first document: a new drawing, or the drawing read from path when one is given.
AcApDocument* openFirstDocument(const std::wstring& path);
bool saveDrawingAsDxf(AcApDocument* doc, const std::wstring& path);
bool renderDrawing(AcApDocument* doc, const std::wstring& path, const std::wstring& format);
