// The command-line transcript of a document: everything printed, prompted and alerted.
// Tests read it; cadhost prints it.
#pragma once

#include <string>

#include "base/platform_types.h"

class HOST_API Transcript {
public:
    void append(const std::wstring& text);
    const std::wstring& text() const { return m_text; }
    // The text appended since the last call (cadhost echoes it as the script runs).
    std::wstring takeNew();
    void clear() { m_text.clear(); m_readUpTo = 0; }

private:
    std::wstring m_text;
    size_t m_readUpTo = 0;
};

HOST_API Transcript& currentTranscript();
