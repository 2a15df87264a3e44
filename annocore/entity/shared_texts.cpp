// The pool of shared texts: an open-addressed table of the texts by the hash of their
// characters, under a lock. A slot holds the hash beside the text, so that a look-up reads one
// slot run and the characters of a text whose hash matches: in a drawing of many annotations
// the table is large, and each further heap cell read is a cache miss. Each module linking the annotation entity has its own pool, made on first use; a
// text is counted and freed in the pool that made it. When the module's statics go (the
// host unloads it, or the process ends) the pool outlives them as long as it holds texts:
// lists may let go of texts at any point of the program's end, from another module's code
// too. It frees itself with its last text, so nothing of it is left behind.
#include "annocore/entity/shared_texts.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <mutex>
#include <new>
#include <string_view>
#include <vector>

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

    const SharedText* Take(std::wstring_view wanted) {
        const uint64_t hash = std::hash<std::wstring_view>{}(wanted);
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_slots.empty()) {
            for (size_t at = hash & Mask();; at = (at + 1) & Mask()) {
                SharedText* held = m_slots[at].text;
                if (!held) break;
                if (m_slots[at].hash == hash && held->m_length == wanted.size() &&
                    std::wmemcmp(held->characters(), wanted.data(), wanted.size()) == 0) {
                    ++held->m_uses;
                    return held;
                }
            }
        }
        SharedText* made = Make(wanted);
        made->m_pool = this;
        made->m_hash = hash;
        if ((m_count + 1) * 10 > m_slots.size() * 7) Grow();
        Place(made);
        ++m_count;
        return made;
    }

    void LetGo(const SharedText* text) {
        bool lastOfAnEndedModule = false;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            SharedText* held = const_cast<SharedText*>(text);
            if (--held->m_uses > 0) return;
            Remove(held);
            held->~SharedText();
            std::free(held);
            lastOfAnEndedModule = m_moduleEnded && m_count == 0;
        }
        if (lastOfAnEndedModule) delete this;
    }

    // The module's statics go: the pool frees itself now if it holds no text, else with its
    // last one.
    void EndOfModule() {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_moduleEnded = true;
            if (m_count != 0) return;
        }
        delete this;
    }

    void TakeAgain(const SharedText* text) {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++const_cast<SharedText*>(text)->m_uses;
    }

    uint64_t HeldCount() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_count;
    }

private:
    struct Slot {
        uint64_t hash = 0;
        SharedText* text = nullptr;
    };

    size_t Mask() const { return m_slots.size() - 1; }

    void Place(SharedText* text) {
        size_t at = text->m_hash & Mask();
        while (m_slots[at].text) at = (at + 1) & Mask();
        m_slots[at] = Slot{text->m_hash, text};
    }

    // Twice the slots (sixteen at first), every text placed again.
    void Grow() {
        std::vector<Slot> old(m_slots.empty() ? 16 : 2 * m_slots.size());
        old.swap(m_slots);
        for (const Slot& slot : old)
            if (slot.text) Place(slot.text);
    }

    // Empties the text's slot and moves up the texts after it in the same run that would no
    // longer be found past the gap, so that no slot is ever marked as removed.
    void Remove(const SharedText* text) {
        size_t gap = text->m_hash & Mask();
        while (m_slots[gap].text != text) gap = (gap + 1) & Mask();
        for (size_t at = (gap + 1) & Mask(); m_slots[at].text; at = (at + 1) & Mask()) {
            const size_t home = m_slots[at].hash & Mask();
            // The text at `at` may fill the gap when its home is not in (gap, at].
            if (((at - home) & Mask()) >= ((at - gap) & Mask())) {
                m_slots[gap] = m_slots[at];
                gap = at;
            }
        }
        m_slots[gap] = Slot{};
        --m_count;
    }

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
    std::vector<Slot> m_slots;
    size_t m_count = 0;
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
    return Take(text, std::wcslen(text));
}

const SharedText* SharedText::Take(const wchar_t* text, size_t length) {
    SharedTextPool* pool = SharedTextPool::OfThisModule();
    return (pool ? pool : SharedTextPool::ForOneText())->Take(std::wstring_view(text, length));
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
