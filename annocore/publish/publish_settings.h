// The publishing settings: section "Publish" of ZRVKavel.ini in the support folder (not
// the user-data copy), and of Pubish.ini beside it for the plot-settings dialog. A text
// with a default falls back to it when its key is missing or empty; a flag is on only
// when it reads exactly "1".
#pragma once

#include "mfc/cstring.h"

CString PublishSettingsFile();
CString PlotSettingsFile();

CString ReadPublishText(const wchar_t* key, const wchar_t* fallback = L"");
bool ReadPublishFlag(const wchar_t* key);
double ReadPublishReal(const wchar_t* key, double fallback);
void WritePublishText(const wchar_t* key, const CString& value);
void WritePublishFlag(const wchar_t* key, bool on);

// The project folder shown first: LastDir when a file or folder of that name exists,
// else the support folder's sample folder "\Test\Sample\ChangeDrawing".
CString PublishStartFolder();
