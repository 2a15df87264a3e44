// Item copies and comparisons by type code.
#include "lispkit/resbuf_copy_kit.h"

#include <cmath>
#include <cwchar>

#include "ads/print.h"
#include "base/tchar_runtime.h"
#include "lispkit/kit_items.h"

namespace {

// What CopyResbuf takes over from an item, and how ResbufEquals compares it.
enum class CopiedValue { NotCopied, Text, ThreeReals, TwoReals, Real, Short, Long, Name, CodeOnly };
enum class Comparison { Never, TextNoCase, PointWithin1e4, RealExact, Point2dExact, Point3dExact, Short, Long };

struct CodeRule {
    int first;
    int last;
    CopiedValue copied;
    Comparison comparison;
};

constexpr CodeRule kCodeRules[] = {
    {1000, 1000, CopiedValue::Text, Comparison::TextNoCase},
    {1002, 1002, CopiedValue::Text, Comparison::Never},
    {1003, 1003, CopiedValue::Text, Comparison::TextNoCase},
    {1005, 1005, CopiedValue::Text, Comparison::TextNoCase},
    {1010, 1013, CopiedValue::ThreeReals, Comparison::PointWithin1e4},
    {1040, 1042, CopiedValue::Real, Comparison::RealExact},
    {1070, 1070, CopiedValue::Short, Comparison::Short},
    {1071, 1071, CopiedValue::Long, Comparison::Long},
    {RTNONE, RTNONE, CopiedValue::CodeOnly, Comparison::Never},
    {RTREAL, RTREAL, CopiedValue::Real, Comparison::RealExact},
    {RTPOINT, RTPOINT, CopiedValue::TwoReals, Comparison::Point2dExact},
    {RTSHORT, RTSHORT, CopiedValue::Short, Comparison::Short},
    {RTANG, RTANG, CopiedValue::Real, Comparison::RealExact},
    {RTSTR, RTSTR, CopiedValue::Text, Comparison::TextNoCase},
    {RTENAME, RTPICKS, CopiedValue::Name, Comparison::Never},
    {RTORINT, RTORINT, CopiedValue::ThreeReals, Comparison::Point3dExact},
    {RT3DPOINT, RT3DPOINT, CopiedValue::ThreeReals, Comparison::PointWithin1e4},
    {RTLONG, RTLONG, CopiedValue::Long, Comparison::Long},
    {RTVOID, RTVOID, CopiedValue::CodeOnly, Comparison::Never},
    {RTLB, RTT, CopiedValue::CodeOnly, Comparison::Never},
};

const CodeRule* RuleFor(int code) {
    for (const CodeRule& rule : kCodeRules)
        if (code >= rule.first && code <= rule.last) return &rule;
    return nullptr;
}

// A copy of the item's value into a new item of the same code; false on allocation failure.
resbuf* NewCopy(const resbuf* item, CopiedValue copied) {
    resbuf* copy = acutNewRb(item->restype);
    if (!copy) return nullptr;
    switch (copied) {
    case CopiedValue::Text:
        copy->resval.rstring = acutNewString(item->resval.rstring ? item->resval.rstring : L"");
        if (!copy->resval.rstring) {
            acutRelRb(copy);
            return nullptr;
        }
        break;
    case CopiedValue::ThreeReals:
        for (int k = 0; k < 3; ++k) copy->resval.rpoint[k] = item->resval.rpoint[k];
        break;
    case CopiedValue::TwoReals:
        copy->resval.rpoint[0] = item->resval.rpoint[0];
        copy->resval.rpoint[1] = item->resval.rpoint[1];
        break;
    case CopiedValue::Real: copy->resval.rreal = item->resval.rreal; break;
    case CopiedValue::Short: copy->resval.rint = item->resval.rint; break;
    case CopiedValue::Long: copy->resval.rlong = item->resval.rlong; break;
    case CopiedValue::Name:
        copy->resval.rlname[0] = item->resval.rlname[0];
        copy->resval.rlname[1] = item->resval.rlname[1];
        break;
    case CopiedValue::CodeOnly:
    case CopiedValue::NotCopied: break;
    }
    return copy;
}

const ACHAR* TextOf(const resbuf* item) { return item->resval.rstring ? item->resval.rstring : L""; }

bool IsValueCode(int code) {
    return (code >= RTNONE && code <= RTLONG) || code == RTVOID || (code >= RTLB && code <= RTT);
}

}  // namespace

namespace lispkit {
void ReportAllocationFailure() { acutPrintf(L"\n不能分配缓冲区\n"); }
}  // namespace lispkit

resbuf* CopyResbuf(const resbuf* item) {
    if (!item) return nullptr;
    const CodeRule* rule = RuleFor(item->restype);
    if (!rule || rule->copied == CopiedValue::NotCopied) return nullptr;
    resbuf* copy = NewCopy(item, rule->copied);
    if (!copy) lispkit::ReportAllocationFailure();
    return copy;
}

resbuf* CopyResbufChain(const resbuf* chain) {
    resbuf* head = nullptr;
    resbuf* tail = nullptr;
    for (const resbuf* rb = chain; rb; rb = rb->rbnext) {
        resbuf* copy = CopyResbuf(rb);
        if (!copy) continue;
        if (tail) tail->rbnext = copy;
        else head = copy;
        tail = copy;
    }
    return head;
}

resbuf* CopyValueChain(const resbuf* chain) {
    resbuf* head = nullptr;
    resbuf* tail = nullptr;
    for (const resbuf* rb = chain; rb; rb = rb->rbnext) {
        if (!IsValueCode(rb->restype)) continue;
        resbuf* copy = NewCopy(rb, RuleFor(rb->restype)->copied);
        if (!copy) {
            lispkit::ReportAllocationFailure();
            if (head) acutRelRb(head);
            return nullptr;
        }
        if (tail) tail->rbnext = copy;
        else head = copy;
        tail = copy;
    }
    return head;
}

resbuf* NewStringResbuf(const ACHAR* text) {
    resbuf* item = acutNewRb(RTSTR);
    if (item) item->resval.rstring = acutNewString(text ? text : L"");
    if (!item || !item->resval.rstring) {
        lispkit::ReportAllocationFailure();
        if (item) acutRelRb(item);
        return nullptr;
    }
    return item;
}

int ResbufEquals(const resbuf* a, const resbuf* b) {
    if (!a || !b || a->restype != b->restype) return 0;
    const CodeRule* rule = RuleFor(a->restype);
    if (!rule) return 0;
    const double* p = a->resval.rpoint;
    const double* q = b->resval.rpoint;
    switch (rule->comparison) {
    case Comparison::TextNoCase: return _wcsicmp(TextOf(a), TextOf(b)) == 0;
    case Comparison::PointWithin1e4:
        return std::fabs(p[0] - q[0]) < 1e-4 && std::fabs(p[1] - q[1]) < 1e-4 && std::fabs(p[2] - q[2]) < 1e-4;
    case Comparison::RealExact: return a->resval.rreal == b->resval.rreal;
    case Comparison::Point2dExact: return p[0] == q[0] && p[1] == q[1];
    case Comparison::Point3dExact: return p[0] == q[0] && p[1] == q[1] && p[2] == q[2];
    case Comparison::Short: return a->resval.rint == b->resval.rint;
    case Comparison::Long: return a->resval.rlong == b->resval.rlong;
    case Comparison::Never: return 0;
    }
    return 0;
}

void PrintStringItems(const resbuf* chain) {
    for (const resbuf* rb = chain; rb; rb = rb->rbnext)
        if (rb->restype == RTSTR) acutPrintf(L"\n%s.", TextOf(rb));
    acutPrintf(L"\n-------");
}
