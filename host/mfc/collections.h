// The framework's array collections: CArray<TYPE, ARG_TYPE> and the typed arrays
// (CStringArray, CUIntArray, CDWordArray, CWordArray, CByteArray, CPtrArray). Elements
// are value-initialised when the array grows. As in the framework, an index outside
// the array throws (std::out_of_range here); InsertAt beyond the end grows the array.
#pragma once

#include <stdexcept>
#include <vector>

#include "base/platform_types.h"
#include "mfc/cstring.h"

template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray {
public:
    CArray() = default;
    virtual ~CArray() = default;

    INT_PTR GetSize() const { return static_cast<INT_PTR>(m_items.size()); }
    INT_PTR GetCount() const { return GetSize(); }
    BOOL IsEmpty() const { return m_items.empty(); }
    INT_PTR GetUpperBound() const { return GetSize() - 1; }

    // growBy is accepted for compatibility; storage growth is the vector's.
    void SetSize(INT_PTR newSize, INT_PTR growBy = -1) {
        (void)growBy;
        if (newSize < 0) throw std::out_of_range("CArray::SetSize: negative size");
        m_items.resize(static_cast<size_t>(newSize));
    }
    void FreeExtra() { m_items.shrink_to_fit(); }
    void RemoveAll() { m_items.clear(); }

    const TYPE& GetAt(INT_PTR index) const { return m_items[checked(index)]; }
    TYPE& GetAt(INT_PTR index) { return m_items[checked(index)]; }
    void SetAt(INT_PTR index, ARG_TYPE element) { m_items[checked(index)] = element; }
    TYPE& ElementAt(INT_PTR index) { return m_items[checked(index)]; }
    const TYPE& ElementAt(INT_PTR index) const { return m_items[checked(index)]; }
    TYPE& operator[](INT_PTR index) { return ElementAt(index); }
    const TYPE& operator[](INT_PTR index) const { return GetAt(index); }
    TYPE* GetData() { return m_items.data(); }
    const TYPE* GetData() const { return m_items.data(); }

    void SetAtGrow(INT_PTR index, ARG_TYPE element) {
        if (index < 0) throw std::out_of_range("CArray::SetAtGrow: negative index");
        TYPE copy = element;
        if (index >= GetSize()) SetSize(index + 1);
        m_items[static_cast<size_t>(index)] = std::move(copy);
    }
    // Returns the new element's index.
    INT_PTR Add(ARG_TYPE element) {
        TYPE copy = element;
        m_items.push_back(std::move(copy));
        return GetSize() - 1;
    }
    // Returns the index of the first appended element.
    INT_PTR Append(const CArray& other) {
        INT_PTR first = GetSize();
        std::vector<TYPE> copy = other.m_items;
        m_items.insert(m_items.end(), copy.begin(), copy.end());
        return first;
    }
    void Copy(const CArray& other) {
        if (&other != this) m_items = other.m_items;
    }

    void InsertAt(INT_PTR index, ARG_TYPE element, INT_PTR count = 1) {
        if (index < 0 || count < 0) throw std::out_of_range("CArray::InsertAt: negative index or count");
        TYPE copy = element;
        if (index >= GetSize()) SetSize(index);
        m_items.insert(m_items.begin() + index, static_cast<size_t>(count), copy);
    }
    void InsertAt(INT_PTR startIndex, const CArray* other) {
        if (startIndex < 0 || !other) throw std::out_of_range("CArray::InsertAt: bad arguments");
        std::vector<TYPE> copy = other->m_items;
        if (startIndex >= GetSize()) SetSize(startIndex);
        m_items.insert(m_items.begin() + startIndex, copy.begin(), copy.end());
    }
    void RemoveAt(INT_PTR index, INT_PTR count = 1) {
        if (index < 0 || count < 0 || index + count > GetSize()) throw std::out_of_range("CArray::RemoveAt: out of range");
        m_items.erase(m_items.begin() + index, m_items.begin() + index + count);
    }

    // Range-for support for the stand-in's own callers.
    typename std::vector<TYPE>::iterator begin() { return m_items.begin(); }
    typename std::vector<TYPE>::iterator end() { return m_items.end(); }
    typename std::vector<TYPE>::const_iterator begin() const { return m_items.begin(); }
    typename std::vector<TYPE>::const_iterator end() const { return m_items.end(); }

private:
    size_t checked(INT_PTR index) const {
        if (index < 0 || index >= GetSize()) throw std::out_of_range("CArray: index out of range");
        return static_cast<size_t>(index);
    }
    std::vector<TYPE> m_items;
};

class CStringArray : public CArray<CString, const CString&> {};
class CUIntArray : public CArray<UINT, UINT> {};
class CDWordArray : public CArray<DWORD, DWORD> {};
class CWordArray : public CArray<WORD, WORD> {};
class CByteArray : public CArray<BYTE, BYTE> {};
class CPtrArray : public CArray<void*, void*> {};
