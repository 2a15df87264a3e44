// The framework's doubly linked lists: CList<TYPE, ARG_TYPE>, CStringList and CPtrList,
// walked with POSITION values (GetHeadPosition, GetNext, ...). A POSITION stays valid
// until its element is removed. Head/tail access on an empty list and NULL positions
// throw std::out_of_range.
#pragma once

#include <stdexcept>

#include "base/platform_types.h"
#include "mfc/cstring.h"
#include "mfc/position.h"

// The list owns its nodes, and a POSITION is the address of one. All linking goes through insert
// and all unlinking through take, which keep m_head, m_tail and m_count in step: both ends are
// null exactly when the count is 0. ARG_TYPE is how elements are passed in; TYPE is what is
// stored.
template <class TYPE, class ARG_TYPE = const TYPE&>
class CList {
public:
    CList() = default;
    // A member-wise copy would leave two lists deleting the same nodes.
    CList(const CList&) = delete;
    CList& operator=(const CList&) = delete;
    virtual ~CList() { RemoveAll(); }

    INT_PTR GetCount() const { return m_count; }
    INT_PTR GetSize() const { return m_count; }
    BOOL IsEmpty() const { return m_count == 0; }

    TYPE& GetHead() { return nonEmpty(m_head)->data; }
    const TYPE& GetHead() const { return nonEmpty(m_head)->data; }
    TYPE& GetTail() { return nonEmpty(m_tail)->data; }
    const TYPE& GetTail() const { return nonEmpty(m_tail)->data; }

    POSITION AddHead(ARG_TYPE element) { return insert(nullptr, m_head, element); }
    POSITION AddTail(ARG_TYPE element) { return insert(m_tail, nullptr, element); }
    void AddTail(const CList* other) {
        for (Node* n = other ? other->m_head : nullptr; n; n = n->next) AddTail(n->data);
    }
    void AddHead(const CList* other) {
        // Walks the other list backwards so that its order survives: putting 1, 2 in front of 3
        // adds 2 and then 1, giving 1, 2, 3. A null list adds nothing.
        for (Node* n = other ? other->m_tail : nullptr; n; n = n->prev) AddHead(n->data);
    }
    // Returns the element by value, since its node is gone by then.
    TYPE RemoveHead() { return take(nonEmpty(m_head)); }
    TYPE RemoveTail() { return take(nonEmpty(m_tail)); }
    void RemoveAll() {
        while (m_head) take(m_head);
    }

    POSITION GetHeadPosition() const { return toPosition(m_head); }
    POSITION GetTailPosition() const { return toPosition(m_tail); }
    // Returns the element at position and moves position to the next (NULL at the end).
    TYPE& GetNext(POSITION& position) {
        Node* n = node(position);
        // The position moves on before the element is handed back, so a caller that kept the old
        // position may remove that element and continue the walk.
        position = toPosition(n->next);
        return n->data;
    }
    const TYPE& GetNext(POSITION& position) const {
        Node* n = node(position);
        position = toPosition(n->next);
        return n->data;
    }
    TYPE& GetPrev(POSITION& position) {
        Node* n = node(position);
        position = toPosition(n->prev);
        return n->data;
    }
    const TYPE& GetPrev(POSITION& position) const {
        Node* n = node(position);
        position = toPosition(n->prev);
        return n->data;
    }
    TYPE& GetAt(POSITION position) { return node(position)->data; }
    const TYPE& GetAt(POSITION position) const { return node(position)->data; }
    void SetAt(POSITION position, ARG_TYPE element) { node(position)->data = element; }
    void RemoveAt(POSITION position) { take(node(position)); }
    POSITION InsertBefore(POSITION position, ARG_TYPE element) {
        // A null position is accepted here and means the head; in InsertAfter it means the tail.
        // GetAt, SetAt and RemoveAt throw for it.
        if (!position) return AddHead(element);
        Node* n = node(position);
        return insert(n->prev, n, element);
    }
    POSITION InsertAfter(POSITION position, ARG_TYPE element) {
        if (!position) return AddTail(element);
        Node* n = node(position);
        return insert(n, n->next, element);
    }
    // The first position after startAfter (or from the head) whose element equals value.
    POSITION Find(ARG_TYPE value, POSITION startAfter = nullptr) const {
        // The search leaves out startAfter itself, so passing the last result back finds the next
        // match: in 5, 7, 5 the second call for 5 gives the third element.
        for (Node* n = startAfter ? node(startAfter)->next : m_head; n; n = n->next) {
            if (n->data == value) return toPosition(n);
        }
        return nullptr;
    }
    // NULL for an index outside the list.
    POSITION FindIndex(INT_PTR index) const {
        if (index < 0 || index >= m_count) return nullptr;
        // Walks from the head, so the cost grows with the index.
        Node* n = m_head;
        while (index-- > 0) n = n->next;
        return toPosition(n);
    }

private:
    struct Node {
        Node* prev;
        Node* next;
        TYPE data;
    };
    static POSITION toPosition(Node* n) { return reinterpret_cast<POSITION>(n); }
    static Node* node(POSITION position) {
        // Only these two values are caught. Whatever else is passed must be the position of an
        // element still in this list.
        if (!position || position == BEFORE_START_POSITION) throw std::out_of_range("CList: invalid POSITION");
        return reinterpret_cast<Node*>(position);
    }
    static Node* nonEmpty(Node* n) {
        if (!n) throw std::out_of_range("CList: the list is empty");
        return n;
    }
    // Links a new node between two neighbours. A null neighbour means that end of the list, so
    // m_head or m_tail is updated in its place; in an empty list both are.
    POSITION insert(Node* prev, Node* next, ARG_TYPE element) {
        // The node is built before any link changes, so if the allocation or the element's copy
        // throws, the list is as it was.
        Node* n = new Node{prev, next, element};
        (prev ? prev->next : m_head) = n;
        (next ? next->prev : m_tail) = n;
        ++m_count;
        return toPosition(n);
    }
    TYPE take(Node* n) {
        (n->prev ? n->prev->next : m_head) = n->next;
        (n->next ? n->next->prev : m_tail) = n->prev;
        // The element has to be moved out before the delete destroys it.
        TYPE data = std::move(n->data);
        delete n;
        --m_count;
        return data;
    }

    Node* m_head = nullptr;
    Node* m_tail = nullptr;
    INT_PTR m_count = 0;
};

class CStringList : public CList<CString, const CString&> {};
// The nodes hold bare pointers; removing one, or destroying the list, does not delete what it
// points to.
class CPtrList : public CList<void*, void*> {};
