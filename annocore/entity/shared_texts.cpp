// The pool of shared texts: a hash map from a text's characters to its one copy, under a
// lock. Each module linking the annotation entity has its own pool, made on first use; a
// text is counted and freed in the pool that made it. When the module's statics go (the
// host unloads it, or the process ends) the pool outlives them as long as it holds texts:
// lists may let go of texts at any point of the program's end, from another module's code
// too. It frees itself with its last text, so nothing of it is left behind.
#include "annocore/entity/shared_texts.h"

#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <mutex>
#include <new>
#include <string_view>
#include <unordered_map>

class SharedTextPool {
public:
    // This module's pool; null after the module's end.
    static SharedTextPool* OfThisModule();
    // A pool for a text taken after the module's end (by a destructor at the process's
    // end): one of its own, which goes with the text.
    static SharedTextPool* ForOneText() {
        auto* own = new SharedTextPool;
        own->m_moduleEnded = true;
        return own;
    }

    const SharedText* Take(const wchar_t* text) {
        const std::wstring_view wanted(text);
        std::lock_guard<std::mutex> lock(m_mutex);
        auto found = m_texts.find(wanted);
        if (found != m_texts.end()) {
            ++found->second->m_uses;
            return found->second;
        }
        SharedText* made = Make(wanted);
        made->m_pool = this;
        m_texts.emplace(std::wstring_view(made->characters(), made->m_length), made);
        return made;
    }

    void LetGo(const SharedText* text) {
        bool lastOfAnEndedModule = false;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            SharedText* held = const_cast<SharedText*>(text);
            if (--held->m_uses > 0) return;
            m_texts.erase(std::wstring_view(held->characters(), held->m_length));
            held->~SharedText();
            std::free(held);
            lastOfAnEndedModule = m_moduleEnded && m_texts.empty();
        }
        if (lastOfAnEndedModule) delete this;
    }

    // The module's statics go: the pool frees itself now if it holds no text, else with its
    // last one.
    void EndOfModule() {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_moduleEnded = true;
            if (!m_texts.empty()) return;
        }
        delete this;
    }

    void TakeAgain(const SharedText* text) {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++const_cast<SharedText*>(text)->m_uses;
    }

    uint64_t HeldCount() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_texts.size();
    }

private:
    static SharedText* Make(std::wstring_view text) {
        const size_t bytes = sizeof(SharedText) + (text.size() + 1) * sizeof(wchar_t);
        void* memory = std::malloc(bytes);
        if (!memory) throw std::bad_alloc();
        SharedText* made = new (memory) SharedText;
        made->m_uses = 1;
        made->m_length = static_cast<uint32_t>(text.size());
        wchar_t* characters = reinterpret_cast<wchar_t*>(made + 1);
        std::wmemcpy(characters, text.data(), text.size());
        characters[text.size()] = L'\0';
        return made;
    }

    std::mutex m_mutex;
    std::unordered_map<std::wstring_view, SharedText*> m_texts;
    bool m_moduleEnded = false;
};

namespace {

// This module's pool while the module's statics live; its destructor runs when the host
// unloads the module or, for a module still loaded, at the end of the process.
struct ModulePool {
    SharedTextPool* pool;
    ~ModulePool() {
        pool->EndOfModule();
        pool = nullptr;
    }
};

}  // namespace

SharedTextPool* SharedTextPool::OfThisModule() {
    static ModulePool owner{new SharedTextPool};
    return owner.pool;
}

const SharedText* SharedText::Take(const wchar_t* text) {
    if (!text) return nullptr;
    SharedTextPool* pool = SharedTextPool::OfThisModule();
    return (pool ? pool : SharedTextPool::ForOneText())->Take(text);
}

// A text goes back to the pool it came from, whichever module's code lets it go.
void SharedText::LetGo(const SharedText* text) {
    if (text) text->m_pool->LetGo(text);
}

const SharedText* SharedText::TakeAgain(const SharedText* text) {
    if (text) text->m_pool->TakeAgain(text);
    return text;
}

uint64_t SharedText::HeldCount() {
    SharedTextPool* pool = SharedTextPool::OfThisModule();
    return pool ? pool->HeldCount() : 0;
}
