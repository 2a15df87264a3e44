// Drawing files on disk as whole files: reading one, writing one safely, telling DXF from
// other files, and the problem: why the last drawing-file read or write of this thread
// failed, in words a user reads ("line 12: \"1O\" is not a group code", "No space left
// on device"). The readers and writers of DXF and drawing files set it; it is empty
// after a call that succeeded.
#pragma once

#include <string>
#include <string_view>

#include "base/error_status.h"
#include "base/platform_types.h"

class WinFileReplacement;

HOST_API const std::wstring& hostDrawingFileProblem();
HOST_API void hostSetDrawingFileProblem(std::wstring text);
// Why the last drawing-file call failed with es, for a message: the problem, else what
// es means ("eInvalidInput (...)").
HOST_API std::wstring hostDrawingFileFailure(Acad::ErrorStatus es);

// Reads a whole file that is to be a drawing: eFileNotFound when there is none,
// eFileAccessErr when it cannot be read, with the system's reason as the problem.
HOST_API Acad::ErrorStatus hostReadFileForDrawing(const wchar_t* fileName, std::string& bytes);
// Writes a whole drawing file safely (see win/file_replace.h); eFileAccessErr, or
// eOutOfDisk when the disk or the file-size limit is full, with the system's reason as
// the problem.
HOST_API Acad::ErrorStatus hostWriteDrawingFile(const std::wstring& fileName, const std::string& bytes);
// The same for a drawing file written in parts: commits file and reports as above.
HOST_API Acad::ErrorStatus hostFinishDrawingFile(WinFileReplacement& file);
// Whether bytes start as a DXF text file does (a 0 group, then SECTION soon after) or
// as a binary DXF file.
HOST_API bool hostLooksLikeDxf(std::string_view bytes);
// Whether bytes start with the sentinel of a binary DXF file.
HOST_API bool hostIsBinaryDxf(std::string_view bytes);
// The name of the wide encoding that text in bytes is in, by its byte-order mark or, for
// text without one, by the zero bytes beside each character of its first line ("UTF-16
// little-endian, with a byte-order mark"); "" for text of single bytes (ASCII, UTF-8, a
// code page), which is how DXF text is read.
HOST_API std::wstring hostWideTextEncoding(std::string_view bytes);
