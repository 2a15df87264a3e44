// acutPrintf and acedAlert over the document transcript.
#include "ads/print.h"

#include <cstdarg>

#include "ads/resbuf.h"
#include "ed/transcript.h"

int acutPrintfC(const ACHAR* format, ...) {
    if (!format) return RTERROR;
    va_list args;
    va_start(args, format);
    std::wstring text = hostFormatV(format, args);
    va_end(args);
    acutPrintText(text);
    return RTNORM;
}

void acutPrintText(const std::wstring& text) { currentTranscript().append(text); }

std::wstring alertTranscriptLine(const std::wstring& message) { return L"[Alert] " + message; }

int acedAlert(const ACHAR* message) {
    Transcript& transcript = currentTranscript();
    const std::wstring& text = transcript.text();
    std::wstring line = alertTranscriptLine(message ? message : L"");
    // The alert starts a line of its own and ends it.
    if (!text.empty() && text.back() != L'\n') line = L"\n" + line;
    transcript.append(line + L"\n");
    return RTNORM;
}
