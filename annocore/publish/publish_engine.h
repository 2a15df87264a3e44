// The publishing engine: the current drawing's publish frame XML with the sheet's serial
// numbers, then one TIF and/or one PDF plot of its extents with the plot settings of the
// first frame's paper (section Publish: the paper key, and the key + "_PDF"), or the PDF
// made from the TIF by ZrvImageToPdf_Lsp. After each plot the output file must exist.
// *written (when given) tells whether the XML and every file asked for were written.
#pragma once

#include "mfc/collections.h"
#include "mfc/cstring.h"
#include "base/platform_types.h"

int PublishCurrentDrawing(CString tifDevice, int makePdf, int makeTif, CString imagePdf, CString serial,
                          CString prefixedSerial, bool* written = nullptr);

// The upper-case file titles of the drawings of the last publish run.
CStringArray& PublishedTitleList();
// For EnumWindows: closes a window whose title shows a file of the run (Acrobat titles
// compared in capitals); windows without a title are left alone.
BOOL CloseViewerWindowProc(HWND window, LPARAM);

// A paper's settings key: the size name with every "x" made "×".
CString PaperKey(const CString& sizeName);
// The four answers of a plot-settings text ("paper|orientation|style table|lineweights"):
// all empty unless it has at least four pieces.
void PlotSettingAnswers(const CString& setting, CString answers[4]);
