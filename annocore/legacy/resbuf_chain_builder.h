// Building a result-buffer chain item by item (reals, shorts, texts), as the older
// entities hand out their style lists, cell texts and entry texts.
#pragma once

#include <cwchar>

#include "ads/resbuf.h"

class ResbufChainBuilder {
public:
    ResbufChainBuilder() = default;
    ResbufChainBuilder(const ResbufChainBuilder&) = delete;
    ResbufChainBuilder& operator=(const ResbufChainBuilder&) = delete;
    ~ResbufChainBuilder() { acutRelRb(head_); }

    void real(double value) { append(RTREAL)->resval.rreal = value; }
    void shortInt(short value) { append(RTSHORT)->resval.rint = value; }
    // A text item of the given type (RTSTR, or 1 for a text group); null counts as empty.
    void text(const ACHAR* value, int type = RTSTR) {
        append(type)->resval.rstring = acutNewString(value ? value : L"");
    }
    // The chain built so far, which the caller now owns.
    resbuf* release() {
        resbuf* chain = head_;
        head_ = tail_ = nullptr;
        return chain;
    }

private:
    resbuf* append(int type) {
        resbuf* item = acutNewRb(type);
        if (tail_) tail_->rbnext = item;
        else head_ = item;
        tail_ = item;
        return item;
    }
    resbuf* head_ = nullptr;
    resbuf* tail_ = nullptr;
};

// An item's value as a real, by the kind of value its type carries (a number from a
// text, 0 for other items), so that records typed with group codes read as well as
// ones typed with value types.
inline double ResbufReal(const resbuf* item) {
    switch (acutValueKind(item->restype)) {
        case ResbufValueKind::Real: return item->resval.rreal;
        case ResbufValueKind::Short: return item->resval.rint;
        case ResbufValueKind::Long: return item->resval.rlong;
        case ResbufValueKind::String: return item->resval.rstring ? std::wcstod(item->resval.rstring, nullptr) : 0.0;
        default: return 0.0;
    }
}
inline short ResbufShort(const resbuf* item) {
    if (acutValueKind(item->restype) == ResbufValueKind::Short) return item->resval.rint;
    return static_cast<short>(ResbufReal(item));
}

// The text an item carries (texts of type RTSTR or group 1); empty for other items.
inline const ACHAR* ResbufText(const resbuf* item) {
    if (!item || (item->restype != RTSTR && item->restype != 1) || !item->resval.rstring) return L"";
    return item->resval.rstring;
}
