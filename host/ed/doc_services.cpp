// Document locks, the document of a database and the iteration over open documents.
#include "ed/doc_services.h"

#include <vector>

namespace {

struct DocumentLock {
    AcAp::DocLockMode mode;
};

// The document part: its locks, oldest first.
struct DocumentLocks {
    std::vector<DocumentLock> locks;
};

}  // namespace

bool hostIsOpenDocument(const AcApDocument* doc) {
    if (!doc) return false;
    AcApDocManager* docs = acDocManagerPtr();
    for (int i = 0; i < docs->documentCount(); ++i) {
        if (docs->documentAt(i) == doc) return true;
    }
    return false;
}

Acad::ErrorStatus AcApDocManager::lockDocument(AcApDocument* doc, AcAp::DocLockMode mode, const ACHAR*, const ACHAR*,
                                               bool) {
    if (!hostIsOpenDocument(doc)) return Acad::eNoDocument;
    doc->part<DocumentLocks>().locks.push_back({mode});
    return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::unlockDocument(AcApDocument* doc) {
    if (!hostIsOpenDocument(doc)) return Acad::eNoDocument;
    auto& locks = doc->part<DocumentLocks>().locks;
    if (locks.empty()) return Acad::eLockViolation;
    locks.pop_back();
    return Acad::eOk;
}

AcAp::DocLockMode hostDocumentLockMode(const AcApDocument* doc) {
    if (!hostIsOpenDocument(doc)) return AcAp::kNotLocked;
    const auto& locks = const_cast<AcApDocument*>(doc)->part<DocumentLocks>().locks;
    return locks.empty() ? AcAp::kNotLocked : locks.back().mode;
}

int hostDocumentLockCount(const AcApDocument* doc) {
    if (!hostIsOpenDocument(doc)) return 0;
    return static_cast<int>(const_cast<AcApDocument*>(doc)->part<DocumentLocks>().locks.size());
}

AcApDocument* AcApDocManager::document(const AcDbDatabase* db) const {
    if (!db) return nullptr;
    for (const auto& doc : m_documents) {
        if (doc->database() == db) return doc.get();
    }
    return nullptr;
}

AcApDocumentIterator* AcApDocManager::newAcApDocumentIterator() { return new AcApDocumentIterator(); }

bool AcApDocumentIterator::done() const { return m_index >= acDocManagerPtr()->documentCount(); }

void AcApDocumentIterator::step() {
    if (!done()) ++m_index;
}

AcApDocument* AcApDocumentIterator::document() { return done() ? nullptr : acDocManagerPtr()->documentAt(m_index); }
