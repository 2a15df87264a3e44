// Reversing arrays and splitting brace fields.
#include "annocore/frame/array_texts.h"

#include <utility>

namespace {

// Reversal swaps mirrored ends up to the middle and works in place for the three array types.
// Field splitting is one left-to-right scan that remembers only where the last opening brace
// stood, so nesting is not tracked.
template <class Array>
void reverseInPlace(Array& items) {
    const int n = static_cast<int>(items.GetSize());
    for (int i = 0; i < n / 2; ++i) {
        auto first = items[i];
        items[i] = items[n - 1 - i];
        items[n - 1 - i] = first;
    }
}

}  // namespace

void ReverseStringArray(CStringArray& items) { reverseInPlace(items); }

void ReverseUIntArray(CUIntArray& items) { reverseInPlace(items); }

void ReversePointArray(AcGePoint3dArray& points) {
    const int n = points.length();
    for (int i = 0; i < n / 2; ++i) std::swap(points[i], points[n - 1 - i]);
}

CString BraceFieldPart(CString text) {
    text.Replace(L"|", L" ");
    text.Replace(L"{", L" ");
    text.Replace(L"}", L" ");
    return text;
}

int SplitBraceFields(CString text, CStringArray& fields) {
    fields.RemoveAll();
    int start = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        // A second opening brace moves the start, so "{a{b}" gives the single field "b": the start
        // goes from 0 to 2 and the brace at 4 closes it.
        if (text[i] == L'{') {
            start = i;
        } else if (text[i] == L'}' && i > start) {
            fields.Add(text.Mid(start + 1, i - start - 1));
        }
    }
    return static_cast<int>(fields.GetSize());
}
