// Documents, the document manager and the lifecycle notifications.
#include "ed/document.h"
#include "db/db_database.h"
#include "ed/idle_work.h"
#include "win/path_parts.h"

#include <algorithm>
#include <atomic>

namespace {

uint64_t nextDocumentSerial() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1);
}

}  // namespace

AcApDocument::AcApDocument(std::wstring fileName) : m_serial(nextDocumentSerial()) { setFileName(fileName); }

AcApDocument::~AcApDocument() = default;

void AcApDocManager::hostReplaceDrawing(AcApDocument* doc, AcDbDatabase* drawing, const std::wstring& fileName) {
    if (!doc || !drawing) return;
    AcApDocument* previousCurrent = m_current;
    m_current = doc;
    doc->m_replacingDrawing = true;
    auto hooks = m_hooks;
    for (auto it = hooks.rbegin(); it != hooks.rend(); ++it) {
        if (it->second.toBeDestroyed) it->second.toBeDestroyed(doc);
    }
    doc->m_replacedDrawings.emplace_back(doc->m_database);
    if (doc->m_replacedDrawings.size() == 1) hostRunWhenIdle([this] { hostReleaseReplacedDrawings(); });
    doc->m_database = drawing;
    doc->setFileName(fileName);
    doc->m_replacingDrawing = false;
    for (auto& [id, h] : hooks) {
        if (h.created) h.created(doc);
    }
    m_current = previousCurrent ? previousCurrent : doc;
}

void AcApDocument::setFileName(const std::wstring& fileName) {
    m_fileName = fileName;
    m_title = winFileNamePart(fileName);
}

AcApDocument* AcApDocManager::createDocument(const std::wstring& fileName) {
    m_documents.push_back(std::make_unique<AcApDocument>(fileName));
    AcApDocument* doc = m_documents.back().get();
    m_current = doc;
    auto hooks = m_hooks;  // observers may add or remove hooks while notified
    for (auto& [id, h] : hooks) {
        if (h.created) h.created(doc);
    }
    return doc;
}

void AcApDocManager::destroyDocument(AcApDocument* doc) {
    auto it = std::find_if(m_documents.begin(), m_documents.end(),
                           [doc](const auto& d) { return d.get() == doc; });
    if (it == m_documents.end()) return;
    AcApDocument* previousCurrent = m_current;
    m_current = doc;  // modules unload their per-drawing state against this document
    auto hooks = m_hooks;
    for (auto it2 = hooks.rbegin(); it2 != hooks.rend(); ++it2) {
        if (it2->second.toBeDestroyed) it2->second.toBeDestroyed(doc);
    }
    it = std::find_if(m_documents.begin(), m_documents.end(), [doc](const auto& d) { return d.get() == doc; });
    std::unique_ptr<AcApDocument> owned = std::move(*it);
    m_documents.erase(it);
    if (previousCurrent != doc) {
        m_current = previousCurrent;
    } else {
        m_current = m_documents.empty() ? nullptr : m_documents.back().get();
    }
}

void AcApDocManager::hostReleaseReplacedDrawings() {
    for (auto& doc : m_documents) doc->m_replacedDrawings.clear();
}

void AcApDocManager::destroyAllDocuments() {
    while (!m_documents.empty()) destroyDocument(m_documents.back().get());
}

void AcApDocManager::setCurDocument(AcApDocument* doc) { m_current = doc; }

int AcApDocManager::addLifecycleHooks(DocumentLifecycleHooks hooks) {
    int id = m_nextHookId++;
    m_hooks.emplace_back(id, std::move(hooks));
    return id;
}

void AcApDocManager::removeLifecycleHooks(int id) {
    m_hooks.erase(std::remove_if(m_hooks.begin(), m_hooks.end(), [id](const auto& p) { return p.first == id; }),
                  m_hooks.end());
}

// Never destroyed: documents may be closed from an exit handler (before the modules that
// serve them are unloaded), after the statics made later than that handler are gone.
AcApDocManager* acDocManagerPtr() {
    static auto* manager = new AcApDocManager;
    return manager;
}

AcApDocument* curDoc() {
    AcApDocManager* m = acDocManagerPtr();
    if (!m->curDocument()) m->createDocument();
    return m->curDocument();
}
