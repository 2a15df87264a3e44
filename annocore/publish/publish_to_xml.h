// C:PublishToXML writes the publish frame XML of the current drawing beside it and, after
// the plot-settings dialog, plots the drawing to a PDF beside it; C:ReadFromXML prints
// that file's elements and attributes to the command line.
#pragma once

int PublishToXML();
int ReadFromXML();

#include "mfc/cstring.h"
// The file of the current drawing: its folder, "\", its title and the extension.
CString CurrentDrawingFile(const wchar_t* extension);
