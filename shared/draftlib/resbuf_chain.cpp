// Finding, reading, walking, splicing and copying resbuf chains.
#include "draftlib/resbuf_chain.h"

#include <cstring>

#include "win/code_pages.h"

resbuf* FindResbuf(resbuf* chain, int code) {
    for (resbuf* rb = chain; rb; rb = rb->rbnext)
        if (static_cast<int>(rb->restype) == code) return rb;
    return nullptr;
}

resbuf* GetResbufString(resbuf* chain, int code, CString& text) {
    resbuf* rb = FindResbuf(chain, code);
    if (rb)
        text = rb->resval.rstring ? rb->resval.rstring : L"";
    else
        text = L"";
    return rb;
}

resbuf* GetResbufPoint(resbuf* chain, int code, ads_point point) {
    resbuf* rb = FindResbuf(chain, code);
    for (int i = 0; i < 3; ++i) point[i] = rb ? rb->resval.rpoint[i] : 0.0;
    return rb;
}

resbuf* GetResbufPoint(resbuf* chain, int code, AcGePoint3d& point) {
    ads_point p;
    resbuf* rb = GetResbufPoint(chain, code, p);
    point.set(p[0], p[1], p[2]);
    return rb;
}

resbuf* GetResbufPoint2d(resbuf* chain, int code, AcGePoint2d& point) {
    resbuf* rb = FindResbuf(chain, code);
    if (rb) point.set(rb->resval.rpoint[0], rb->resval.rpoint[1]);
    return rb;
}

resbuf* GetResbufLong(resbuf* chain, int code, int& value) {
    resbuf* rb = FindResbuf(chain, code);
    value = rb ? rb->resval.rlong : 0;
    return rb;
}

resbuf* GetResbufReal(resbuf* chain, int code, double& value) {
    resbuf* rb = FindResbuf(chain, code);
    value = rb ? rb->resval.rreal : 0.0;
    return rb;
}

resbuf* GetResbufShort(resbuf* chain, int code, int& value) {
    resbuf* rb = FindResbuf(chain, code);
    value = rb ? rb->resval.rint : 0;
    return rb;
}

int IsResbufType(const resbuf* item, int code) {
    return item && static_cast<int>(item->restype) == code ? 1 : 0;
}

resbuf* GetLastResbuf(resbuf* chain) {
    resbuf* rb = chain;
    while (rb && rb->rbnext) rb = rb->rbnext;
    return rb;
}

resbuf* GetNthResbuf(resbuf* chain, int n) {
    if (n < 0) return nullptr;
    resbuf* rb = chain;
    for (int i = 0; rb && i < n; ++i) rb = rb->rbnext;
    return rb;
}

int CountResbufs(const resbuf* chain) {
    int count = 0;
    for (const resbuf* rb = chain; rb; rb = rb->rbnext) ++count;
    return count;
}

resbuf* InsertResbufs(resbuf* chain, resbuf* inserted, int position) {
    if (!chain) return inserted;
    if (!inserted) return chain;
    if (position < 0) {
        GetLastResbuf(chain)->rbnext = inserted;
        return chain;
    }
    if (position == 0) {
        GetLastResbuf(inserted)->rbnext = chain;
        return inserted;
    }
    resbuf* before = chain;
    for (int i = 1; i < position && before->rbnext; ++i) before = before->rbnext;
    resbuf* after = before->rbnext;
    before->rbnext = inserted;
    GetLastResbuf(inserted)->rbnext = after;
    return chain;
}

resbuf* CutResbufRange(resbuf* chain, int first, int last) {
    if (!chain) return nullptr;
    resbuf* lastCut = GetNthResbuf(chain, last);
    if (first <= 0) {
        if (last < 0) return chain;
        resbuf* rest = lastCut ? lastCut->rbnext : nullptr;
        if (lastCut) lastCut->rbnext = nullptr;
        return rest;
    }
    if (last < first) return chain;  // an empty range cuts nothing
    resbuf* before = GetNthResbuf(chain, first - 1);
    if (!before) return chain;
    if (lastCut) {
        before->rbnext = lastCut->rbnext;
        lastCut->rbnext = nullptr;
    } else {
        before->rbnext = nullptr;
    }
    return chain;
}

resbuf* ReplaceResbufByCode(resbuf* chain, resbuf* item, int append) {
    if (!chain || !item) return chain;
    resbuf* before = chain;
    for (resbuf* rb = chain->rbnext; rb; before = rb, rb = rb->rbnext) {
        if (rb->restype == item->restype) {
            before->rbnext = item;
            item->rbnext = rb->rbnext;
            rb->rbnext = nullptr;
            return chain;
        }
    }
    if (append) before->rbnext = item;
    return chain;
}

resbuf* DuplicateResbufs(const resbuf* chain) {
    resbuf* head = nullptr;
    resbuf* tail = nullptr;
    for (const resbuf* rb = chain; rb; rb = rb->rbnext) {
        resbuf* copy = acutCopyRb(rb);
        if (!copy) {
            acutRelRb(head);
            return nullptr;
        }
        copy->rbnext = nullptr;
        if (tail) tail->rbnext = copy; else head = copy;
        tail = copy;
    }
    return head;
}

resbuf* ReverseCopyResbufs(const resbuf* chain) {
    resbuf* head = nullptr;
    for (const resbuf* rb = chain; rb; rb = rb->rbnext) {
        resbuf* copy = acutCopyRb(rb);
        if (!copy) {
            acutRelRb(head);
            return nullptr;
        }
        copy->rbnext = head;
        head = copy;
    }
    return head;
}

void AnsiToWide(const char* ansi, wchar_t* wide) {
    if (!ansi || !wide) return;
    int needed = MultiByteToWideChar(CP_ACP, 0, ansi, -1, nullptr, 0);
    if (needed <= 0) {
        wide[0] = L'\0';
        return;
    }
    MultiByteToWideChar(CP_ACP, 0, ansi, -1, wide, needed);
}
