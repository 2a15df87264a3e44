// The message for a file that could not be written.
#include "lispkit/file_write_report_kit.h"

#include "ads/print.h"
#include "win/last_error.h"

void PrintFileNotWritten(const std::wstring& path) {
    const std::wstring reason = winLastSystemErrorText();
    if (reason.empty()) acutPrintf(L"\n无法写入文件%ls。", path.c_str());
    else acutPrintf(L"\n无法写入文件%ls：%ls。", path.c_str(), reason.c_str());
}
