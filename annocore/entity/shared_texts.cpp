// The pool of shared texts: a hash map from a text's characters to its one copy, under a
// lock. The pool is made on first use and never destroyed, so that lists let go of texts
// safely at any point of the program's end. Each module linking the annotation entity has
// its own pool; a text is counted and freed in the pool that made it.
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
    static SharedTextPool& Instance() {
        static SharedTextPool* pool = new SharedTextPool;
        return *pool;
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
        std::lock_guard<std::mutex> lock(m_mutex);
        SharedText* held = const_cast<SharedText*>(text);
        if (--held->m_uses > 0) return;
        m_texts.erase(std::wstring_view(held->characters(), held->m_length));
        held->~SharedText();
        std::free(held);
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
};

const SharedText* SharedText::Take(const wchar_t* text) {
    return text ? SharedTextPool::Instance().Take(text) : nullptr;
}

// A text goes back to the pool it came from, whichever module's code lets it go.
void SharedText::LetGo(const SharedText* text) {
    if (text) text->m_pool->LetGo(text);
}

const SharedText* SharedText::TakeAgain(const SharedText* text) {
    if (text) text->m_pool->TakeAgain(text);
    return text;
}

uint64_t SharedText::HeldCount() { return SharedTextPool::Instance().HeldCount(); }
