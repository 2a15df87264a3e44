// The document transcript.
#include "ed/transcript.h"

#include "ed/document.h"

// Collects a document's printed text and lets takeNew hand out just the part added since its last
// call.
void Transcript::append(const std::wstring& text) { m_text += text; }

std::wstring Transcript::takeNew() {
    std::wstring fresh = m_text.substr(m_readUpTo);
    m_readUpTo = m_text.size();
    return fresh;
}

Transcript& currentTranscript() { return curDoc()->part<Transcript>(); }
