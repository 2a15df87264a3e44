// Documents and the document manager. A document owns its drawing database and the
// per-drawing state of the C interface (LISP function table, LISP symbols, per-document
// system variables, input queue, transcript). Each host area keeps its per-document
// state as a "part" of the document: a value of its own type created on first use with
// part<T>(), so areas stay independent of one another.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "base/error_status.h"
#include "base/platform_types.h"

class AcDbDatabase;
class AcApDocumentIterator;
class AcTransactionManager;

namespace AcAp {
// How a document is locked (ed/doc_services.h keeps the locks).
enum DocLockMode {
    kNone = 0x00,
    kAutoWrite = 0x01,
    kNotLocked = 0x02,
    kWrite = 0x04,
    kProtectedAutoWrite = 0x14,
    kRead = 0x20,
    kXWrite = 0x40,
};
}  // namespace AcAp

class HOST_API AcApDocument {
public:
    explicit AcApDocument(std::wstring fileName);
    ~AcApDocument();
    AcApDocument(const AcApDocument&) = delete;
    AcApDocument& operator=(const AcApDocument&) = delete;

    const ACHAR* fileName() const { return m_fileName.c_str(); }
    const ACHAR* docTitle() const { return m_title.c_str(); }
    void setFileName(const std::wstring& fileName);

    AcDbDatabase* database() const { return m_database; }
    void setDatabase(AcDbDatabase* db) { m_database = db; }
    // True while the document's drawing is being replaced (single-document open/new):
    // observers of its destruction then leave the database to the replacement.
    bool hostIsReplacingDrawing() const { return m_replacingDrawing; }
    // The document's transaction manager (ed/transaction_manager.h).
    AcTransactionManager* transactionManager();

    // The per-document state of type T, created on first use.
    template <class T>
    T& part() {
        // The part of the document last asked, known without a look-up while the same
        // document asks again (prompts, the input queue and variable reads ask for parts
        // many times a command). Serial numbers are never reused, parts never dropped.
        struct Last {
            uint64_t serial = 0;
            T* part = nullptr;
        };
        static thread_local Last last;
        if (last.serial == m_serial) return *last.part;
        auto key = std::type_index(typeid(T));
        auto it = m_parts.find(key);
        if (it == m_parts.end()) {
            it = m_parts.emplace(key, std::shared_ptr<void>(std::make_shared<T>())).first;
        }
        last = {m_serial, static_cast<T*>(it->second.get())};
        return *last.part;
    }

private:
    friend class AcApDocManager;
    std::wstring m_fileName;
    std::wstring m_title;
    AcDbDatabase* m_database = nullptr;
    bool m_replacingDrawing = false;
    // Drawings replaced in this document, kept until the host is idle again (or the
    // document goes): code still running in the command that replaced them may hold
    // their pointers.
    std::vector<std::unique_ptr<AcDbDatabase>> m_replacedDrawings;
    std::unordered_map<std::type_index, std::shared_ptr<void>> m_parts;
    uint64_t m_serial;  // one of its own among the process's documents
};

// Observers of document creation and destruction (the dynamic linker sends the
// drawing-load and drawing-unload messages to modules through them; the database area
// creates each document's database through them).
struct DocumentLifecycleHooks {
    std::function<void(AcApDocument*)> created;
    std::function<void(AcApDocument*)> toBeDestroyed;
};

class HOST_API AcApDocManager {
public:
    AcApDocument* curDocument() const { return m_current; }
    AcApDocument* mdiActiveDocument() const { return m_current; }
    int documentCount() const { return static_cast<int>(m_documents.size()); }
    AcApDocument* documentAt(int i) const { return m_documents.at(i).get(); }

    // Creates a document, makes it current and tells the lifecycle observers.
    AcApDocument* createDocument(const std::wstring& fileName = L"Drawing1.dwg");
    // Tells the observers, then destroys the document; the next one becomes current.
    void destroyDocument(AcApDocument* doc);
    void destroyAllDocuments();
    void setCurDocument(AcApDocument* doc);
    // Single-document open and new: the document's drawing becomes `drawing` (owned by
    // the document from here on) under the file name; the modules hear the old drawing
    // unload and the new one load, as when a document closes and another opens, while
    // the document itself (its command line, input queue and LISP state) stays, so that
    // a running command goes on in the new drawing.
    void hostReplaceDrawing(AcApDocument* doc, AcDbDatabase* drawing, const std::wstring& fileName);
    // Deletes the drawings replaced so far (run at the host's idle point).
    void hostReleaseReplacedDrawings();

    // Returns an id that removeLifecycleHooks takes.
    int addLifecycleHooks(DocumentLifecycleHooks hooks);
    void removeLifecycleHooks(int id);

    // Document services, defined in ed/doc_services.cpp (see ed/doc_services.h).
    Acad::ErrorStatus lockDocument(AcApDocument* doc, AcAp::DocLockMode mode = AcAp::kWrite,
                                   const ACHAR* globalCmdName = nullptr, const ACHAR* localCmdName = nullptr,
                                   bool prompt = true);
    Acad::ErrorStatus unlockDocument(AcApDocument* doc);
    AcApDocument* document(const AcDbDatabase* db) const;
    AcApDocumentIterator* newAcApDocumentIterator();
    Acad::ErrorStatus sendStringToExecute(AcApDocument* doc, const ACHAR* text, bool activate = true,
                                          bool wrapUpInactiveDoc = false, bool echoString = true);
    void pushResourceHandle(HINSTANCE resource);
    void pushAcadResourceHandle();
    void popResourceHandle();

private:
    std::vector<std::unique_ptr<AcApDocument>> m_documents;
    AcApDocument* m_current = nullptr;
    std::vector<std::pair<int, DocumentLifecycleHooks>> m_hooks;
    int m_nextHookId = 1;
};

HOST_API AcApDocManager* acDocManagerPtr();
#define acDocManager acDocManagerPtr()

// The current document; creates a first document when there is none, so that the C
// interface always has one to work on.
HOST_API AcApDocument* curDoc();
