// AcArray: the platform's growable array of values, as the modules and the host use it
// (point, double and int arrays, object-id and pointer arrays). Elements live in one buffer
// of physicalLength() slots of which logicalLength() are in use; when the buffer is full it
// grows by the array's grow length (at least by half its size once it is large, so long
// arrays do not copy themselves quadratically). Indexes outside the array throw
// std::out_of_range instead of corrupting memory.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>

#include "base/platform_types.h"

// Reallocator tags of the platform's array template. The stand-in always copies elements
// by assignment, which is right for both kinds.
template <class T>
struct AcArrayMemCopyReallocator {};
template <class T>
struct AcArrayObjectCopyReallocator {};

template <class T, class R = AcArrayMemCopyReallocator<T>>
class AcArray {
public:
    explicit AcArray(int physicalLength = 0, int growLength = 8)
        : growLength_(growLength > 0 ? growLength : 8) {
        if (physicalLength > 0) reallocate(physicalLength);
    }
    AcArray(std::initializer_list<T> values) : AcArray(static_cast<int>(values.size())) {
        for (const T& v : values) append(v);
    }
    AcArray(const AcArray& other) : growLength_(other.growLength_) { copyFrom(other); }
    AcArray(AcArray&& other) noexcept { swap(other); }
    ~AcArray() { delete[] data_; }

    AcArray& operator=(const AcArray& other) {
        if (this != &other) {
            removeAll();
            copyFrom(other);
        }
        return *this;
    }
    AcArray& operator=(AcArray&& other) noexcept {
        if (this != &other) {
            AcArray moved(std::move(other));
            swap(moved);
        }
        return *this;
    }

    // Equal when both hold equal elements in the same order (capacity does not count).
    bool operator==(const AcArray& other) const {
        if (logical_ != other.logical_) return false;
        for (int i = 0; i < logical_; ++i)
            if (!(data_[i] == other.data_[i])) return false;
        return true;
    }
    bool operator!=(const AcArray& other) const { return !(*this == other); }

    // Element access.
    T& operator[](int i) { return data_[checked(i)]; }
    const T& operator[](int i) const { return data_[checked(i)]; }
    T& at(int i) { return data_[checked(i)]; }
    const T& at(int i) const { return data_[checked(i)]; }
    AcArray& setAt(int i, const T& value) {
        data_[checked(i)] = value;
        return *this;
    }
    T& first() { return at(0); }
    const T& first() const { return at(0); }
    T& last() { return at(logical_ - 1); }
    const T& last() const { return at(logical_ - 1); }
    T* asArrayPtr() { return data_; }
    const T* asArrayPtr() const { return data_; }

    // Adding elements. append returns the index of the new element.
    int append(const T& value) {
        T copy(value);  // value may live inside this array's own buffer
        ensureRoom(logical_ + 1);
        data_[logical_] = std::move(copy);
        return logical_++;
    }
    AcArray& append(const AcArray& other) {
        if (&other == this) {
            AcArray copy(other);
            return append(copy);
        }
        ensureRoom(logical_ + other.logical_);
        for (int i = 0; i < other.logical_; ++i) data_[logical_ + i] = other.data_[i];
        logical_ += other.logical_;
        return *this;
    }
    // Inserts before index; index == length() appends.
    AcArray& insertAt(int index, const T& value) {
        if (index < 0 || index > logical_) throw std::out_of_range("AcArray::insertAt");
        T copy(value);
        ensureRoom(logical_ + 1);
        for (int i = logical_; i > index; --i) data_[i] = std::move(data_[i - 1]);
        data_[index] = std::move(copy);
        ++logical_;
        return *this;
    }

    // Removing elements; the physical length stays.
    AcArray& removeAt(int index) {
        checked(index);
        for (int i = index; i + 1 < logical_; ++i) data_[i] = std::move(data_[i + 1]);
        data_[--logical_] = T();
        return *this;
    }
    AcArray& removeSubArray(int startIndex, int endIndex) {
        if (startIndex < 0 || endIndex >= logical_ || startIndex > endIndex)
            throw std::out_of_range("AcArray::removeSubArray");
        const int count = endIndex - startIndex + 1;
        for (int i = startIndex; i + count < logical_; ++i) data_[i] = std::move(data_[i + count]);
        for (int i = logical_ - count; i < logical_; ++i) data_[i] = T();
        logical_ -= count;
        return *this;
    }
    AcArray& removeFirst() { return removeAt(0); }
    AcArray& removeLast() { return removeAt(logical_ - 1); }
    AcArray& removeAll() {
        for (int i = 0; i < logical_; ++i) data_[i] = T();
        logical_ = 0;
        return *this;
    }
    // Removes the first element equal to value at or after start; false when none.
    bool remove(const T& value, int start = 0) {
        int index = -1;
        if (!find(value, index, start)) return false;
        removeAt(index);
        return true;
    }

    // Searching.
    bool contains(const T& value, int start = 0) const { return findFrom(value, start) >= 0; }
    bool find(const T& value, int& foundAt, int start = 0) const {
        const int i = findFrom(value, start);
        if (i < 0) return false;
        foundAt = i;
        return true;
    }
    int find(const T& value) const { return findFrom(value, 0); }
    int findFrom(const T& value, int start) const {
        for (int i = std::max(start, 0); i < logical_; ++i)
            if (data_[i] == value) return i;
        return -1;
    }

    // Sizes.
    int length() const { return logical_; }
    int logicalLength() const { return logical_; }
    int physicalLength() const { return physical_; }
    bool isEmpty() const { return logical_ == 0; }
    int growLength() const { return growLength_; }
    AcArray& setGrowLength(int n) {
        if (n > 0) growLength_ = n;
        return *this;
    }
    // Growing the logical length adds default-valued elements; shrinking drops the tail.
    AcArray& setLogicalLength(int n) {
        if (n < 0) throw std::out_of_range("AcArray::setLogicalLength");
        if (n > physical_) reallocate(n);
        for (int i = n; i < logical_; ++i) data_[i] = T();
        for (int i = logical_; i < n; ++i) data_[i] = T();
        logical_ = n;
        return *this;
    }
    // Changes the buffer size; elements past the new size are dropped.
    AcArray& setPhysicalLength(int n) {
        if (n < 0) throw std::out_of_range("AcArray::setPhysicalLength");
        reallocate(n);
        return *this;
    }

    // Whole-array operations.
    AcArray& setAll(const T& value) {
        for (int i = 0; i < logical_; ++i) data_[i] = value;
        return *this;
    }
    AcArray& reverse() {
        std::reverse(data_, data_ + logical_);
        return *this;
    }
    AcArray& swap(int i, int j) {
        std::swap(data_[checked(i)], data_[checked(j)]);
        return *this;
    }
    void swap(AcArray& other) noexcept {
        std::swap(data_, other.data_);
        std::swap(physical_, other.physical_);
        std::swap(logical_, other.logical_);
        std::swap(growLength_, other.growLength_);
    }

    // Range-for support.
    T* begin() { return data_; }
    T* end() { return data_ + logical_; }
    const T* begin() const { return data_; }
    const T* end() const { return data_ + logical_; }

private:
    int checked(int i) const {
        if (i < 0 || i >= logical_) throw std::out_of_range("AcArray index out of range");
        return i;
    }
    void ensureRoom(int needed) {
        if (needed <= physical_) return;
        int grown = physical_ + std::max(growLength_, physical_ / 2);
        reallocate(std::max(needed, grown));
    }
    void reallocate(int newPhysical) {
        T* fresh = newPhysical > 0 ? new T[newPhysical]() : nullptr;
        const int keep = std::min(logical_, newPhysical);
        for (int i = 0; i < keep; ++i) fresh[i] = std::move(data_[i]);
        delete[] data_;
        data_ = fresh;
        physical_ = newPhysical;
        logical_ = keep;
    }
    void copyFrom(const AcArray& other) {
        if (other.logical_ > physical_) reallocate(other.logical_);
        for (int i = 0; i < other.logical_; ++i) data_[i] = other.data_[i];
        logical_ = other.logical_;
    }

    T* data_ = nullptr;
    int physical_ = 0;
    int logical_ = 0;
    int growLength_ = 8;
};
