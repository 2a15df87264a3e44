// SharedText: a text held once for every property list that holds it, counted. Keys and
// captions repeat in every annotation of a kind ("ptBase0", "Entity" ...), so a drawing of
// many annotations keeps each of them once instead of once per annotation. The texts are
// never changed in place: a node that gets another text lets its old one go and takes the
// new one's. Taking and letting go are safe from several threads.
#pragma once

#include <cstddef>
#include <cstdint>

class SharedTextPool;

class SharedText {
public:
    // The shared copy of text (null for null), counted once more.
    static const SharedText* Take(const wchar_t* text);
    // The same for the first `length` characters of text (none of them a NUL).
    static const SharedText* Take(const wchar_t* text, size_t length);
    // Counts the text once less; the last let go frees it. Null is ignored.
    static void LetGo(const SharedText* text);
    // The same text counted once more (the copy of a node).
    static const SharedText* TakeAgain(const SharedText* text);

    const wchar_t* characters() const { return reinterpret_cast<const wchar_t*>(this + 1); }
    uint32_t length() const { return m_length; }
    // How many distinct texts are held now (for tests).
    static uint64_t HeldCount();

    SharedText(const SharedText&) = delete;
    SharedText& operator=(const SharedText&) = delete;

private:
    SharedText() = default;
    friend class SharedTextPool;
    // The pool that holds it: each module that links the annotation entity has a pool of its
    // own, and a text made in one may be let go by another's code.
    SharedTextPool* m_pool = nullptr;
    uint32_t m_uses = 0;
    uint32_t m_length = 0;
    // The hash of its characters, which the pool finds it by.
    uint64_t m_hash = 0;
    // Its m_length characters and a NUL follow it in the same allocation.
};
