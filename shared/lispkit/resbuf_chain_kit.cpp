// Flat chain operations of the kit.
#include "lispkit/resbuf_chain_kit.h"

#include <cstdlib>

#include "lispkit/kit_items.h"

using lispkit::LastItem;
using lispkit::ReleaseItem;

resbuf* FindResbufByCode(resbuf* chain, int code) {
    for (resbuf* rb = chain; rb; rb = rb->rbnext)
        if (rb->restype == code) return rb;
    return nullptr;
}

resbuf* DetachResbufByCode(resbuf** head, int code) {
    if (!head) return nullptr;
    resbuf* previous = nullptr;
    for (resbuf* rb = *head; rb; previous = rb, rb = rb->rbnext) {
        if (rb->restype != code) continue;
        if (previous) previous->rbnext = rb->rbnext;
        else *head = rb->rbnext;
        rb->rbnext = nullptr;
        return rb;
    }
    return nullptr;
}

resbuf* DetachTailFromCode(resbuf* chain, int code) {
    resbuf* previous = nullptr;
    for (resbuf* rb = chain; rb; previous = rb, rb = rb->rbnext) {
        if (rb->restype != code) continue;
        if (previous) previous->rbnext = nullptr;
        return rb;
    }
    return nullptr;
}

int CountResbufsKit(const resbuf* chain) {
    int count = 0;
    for (; chain; chain = chain->rbnext) ++count;
    return count;
}

resbuf* NthResbuf(int n, resbuf* chain) {
    for (int i = 0; i < n && chain; ++i) chain = chain->rbnext;
    return chain;
}

resbuf* AppendResbufs(resbuf* a, resbuf* b) {
    if (!a) return b;
    LastItem(a)->rbnext = b;
    return a;
}

resbuf* PrependResbufs(resbuf* a, resbuf* b) { return AppendResbufs(b, a); }

resbuf* ReverseResbufs(resbuf* chain) {
    resbuf* reversed = nullptr;
    while (chain) {
        resbuf* next = chain->rbnext;
        chain->rbnext = reversed;
        reversed = chain;
        chain = next;
    }
    return reversed;
}

resbuf* RemoveFirstResbuf(resbuf* chain) {
    if (!chain) return nullptr;
    resbuf* rest = chain->rbnext;
    ReleaseItem(chain);
    return rest;
}

resbuf* RemoveLastResbuf(resbuf* chain) {
    if (!chain) return nullptr;
    if (!chain->rbnext) {
        ReleaseItem(chain);
        return nullptr;
    }
    resbuf* beforeLast = chain;
    while (beforeLast->rbnext->rbnext) beforeLast = beforeLast->rbnext;
    ReleaseItem(beforeLast->rbnext);
    beforeLast->rbnext = nullptr;
    return chain;
}

resbuf* DeleteNthResbuf(resbuf* chain, int n) {
    if (!chain) return nullptr;
    if (n <= 1) return RemoveFirstResbuf(chain);
    resbuf* before = NthResbuf(n - 2, chain);
    if (!before || !before->rbnext) return chain;
    resbuf* gone = before->rbnext;
    before->rbnext = gone->rbnext;
    ReleaseItem(gone);
    return chain;
}

resbuf* ReplaceNthResbuf(resbuf* chain, resbuf* item, int n) {
    if (!chain) return item;
    if (!item) return chain;
    int count = CountResbufsKit(chain);
    if (n > count) n = count;
    resbuf* itemLast = LastItem(item);
    if (n <= 1) {
        itemLast->rbnext = chain->rbnext;
        ReleaseItem(chain);
        return item;
    }
    resbuf* before = NthResbuf(n - 2, chain);
    resbuf* old = before->rbnext;
    itemLast->rbnext = old->rbnext;
    before->rbnext = item;
    ReleaseItem(old);
    return chain;
}

resbuf* InsertResbufAt(resbuf* chain, resbuf* item, int n) {
    if (!chain) return item;
    if (!item) return chain;
    int count = CountResbufsKit(chain);
    if (n > count) n = count;
    resbuf* itemLast = LastItem(item);
    if (n <= 1) {
        itemLast->rbnext = chain;
        return item;
    }
    resbuf* before = NthResbuf(n - 2, chain);
    itemLast->rbnext = before->rbnext;
    before->rbnext = item;
    return chain;
}

resbuf* SwapResbufs(resbuf* chain, int i, int j) {
    if (!chain || !chain->rbnext) return chain;
    int last = CountResbufsKit(chain) - 1;
    int a = i < j ? i : j;
    int b = i < j ? j : i;
    if (a < 0) a = 0;
    if (b > last) b = last;
    if (a >= b) return chain;

    resbuf* beforeA = a > 0 ? NthResbuf(a - 1, chain) : nullptr;
    resbuf* itemA = beforeA ? beforeA->rbnext : chain;
    resbuf* beforeB = NthResbuf(b - 1, chain);
    resbuf* itemB = beforeB->rbnext;
    resbuf* afterA = itemA->rbnext;
    resbuf* afterB = itemB->rbnext;

    itemA->rbnext = afterB;
    if (afterA == itemB) {
        itemB->rbnext = itemA;
    } else {
        beforeB->rbnext = itemA;
        itemB->rbnext = afterA;
    }
    if (beforeA) {
        beforeA->rbnext = itemB;
        return chain;
    }
    return itemB;
}

void FreeResbufs(resbuf* chain) {
    if (chain) acutRelRb(chain);
}

namespace {

bool HoldsText(int restype) { return acutValueKind(restype) == ResbufValueKind::String; }

void TakeSampleValue(resbuf* item, const resbuf* sample) {
    switch (sample->restype) {
    case RTREAL: item->resval.rreal = sample->resval.rreal; break;
    case RTPOINT:
    case RT3DPOINT:
        for (int k = 0; k < 3; ++k) item->resval.rpoint[k] = sample->resval.rpoint[k];
        break;
    case RTSHORT: item->resval.rint = sample->resval.rint; break;
    case RTLONG: item->resval.rlong = sample->resval.rlong; break;
    case RTSTR: {
        ACHAR* copy = acutNewString(sample->resval.rstring ? sample->resval.rstring : L"");
        if (!copy) {
            lispkit::ReportAllocationFailure();
            return;
        }
        std::free(item->resval.rstring);
        item->resval.rstring = copy;
        break;
    }
    default: break;
    }
}

}  // namespace

resbuf* SetValuesByCode(int code, const resbuf* sample, resbuf* chain) {
    if (!sample) return chain;
    bool sampleIsText = sample->restype == RTSTR;
    for (resbuf* rb = chain; rb; rb = rb->rbnext) {
        if (rb->restype != code) continue;
        if (HoldsText(rb->restype) != sampleIsText) continue;
        TakeSampleValue(rb, sample);
    }
    return chain;
}

resbuf* SortResbufRange(resbuf* chain, int first, int last, const ResbufKeyFunction& key) {
    if (first >= last) return chain;
    double pivot = key(NthResbuf((first + last) / 2, chain));
    int i = first;
    int j = last;
    while (i <= j) {
        while (key(NthResbuf(i, chain)) < pivot && i < last) ++i;
        while (pivot < key(NthResbuf(j, chain)) && j > first) --j;
        if (i <= j) {
            chain = SwapResbufs(chain, i, j);
            ++i;
            --j;
        }
    }
    if (first < j) chain = SortResbufRange(chain, first, j, key);
    if (i < last) chain = SortResbufRange(chain, i, last, key);
    return chain;
}

resbuf* SortResbufs(resbuf* chain, const ResbufKeyFunction& key) {
    int count = CountResbufsKit(chain);
    if (count < 2) return chain;
    return SortResbufRange(chain, 0, count - 1, key);
}
