// What cadhost does with drawing files: opening one as the first document, saving the
// current drawing (DXF for a ".dxf" name, else the stand-in's own drawing file), and
// rendering it to PNG, SVG or PDF. When a job cannot be done, *problem gets one line
// that names the file and what is wrong: the system's reason for a file that cannot be
// read or written, the line and group code of a DXF syntax error, the result code's
// name with its meaning.
#pragma once

#include <string>

#include "base/error_status.h"

class AcApDocument;
class AcDbDatabase;

// A new database read from a DXF file (by extension) or a drawing file of the
// stand-in's own format; null with *status set when it cannot be read. A DXF file with
// records the reader left out is read (*status eDxfPartiallyRead).
AcDbDatabase* readDrawingFile(const std::wstring& path, Acad::ErrorStatus* status);

// The first document: a new drawing, or the drawing read from path when one is given;
// null when that drawing cannot be read (no document is made then). When records of the
// file were left out, the document is made and *problem names them.
AcApDocument* openFirstDocument(const std::wstring& path, std::wstring* problem);
bool saveDrawing(AcApDocument* doc, const std::wstring& path, std::wstring* problem);
bool renderDrawing(AcApDocument* doc, const std::wstring& path, const std::wstring& format, std::wstring* problem);
