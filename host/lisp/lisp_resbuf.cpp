// Conversion between LISP values and resbuf chains.
#include "lisp/lisp_resbuf.h"

#include <climits>
#include <vector>

#include "lisp/lisp_printer.h"

namespace {

LispRef pointValue(const double* p, int count) {
    std::vector<LispRef> coords;
    for (int i = 0; i < count; ++i) coords.push_back(lispReal(p[i]));
    return lispList(coords);
}

LispRef int64Value(int64_t v) {
    if (v >= INT32_MIN && v <= INT32_MAX) return lispInteger(static_cast<int32_t>(v));
    return lispReal(static_cast<double>(v));
}

// The value carried by an item of a DXF group code; null with *ok false when it has no
// LISP form (binary chunks, handles).
LispRef groupItemValue(const resbuf* rb, bool* ok) {
    *ok = true;
    switch (acutValueKind(rb->restype)) {
    case ResbufValueKind::String: return lispString(rb->resval.rstring ? rb->resval.rstring : L"");
    case ResbufValueKind::Real: return lispReal(rb->resval.rreal);
    case ResbufValueKind::Point: return pointValue(rb->resval.rpoint, 3);
    case ResbufValueKind::Short: return lispInteger(rb->resval.rint);
    case ResbufValueKind::Long: return lispInteger(rb->resval.rlong);
    case ResbufValueKind::Int64: return int64Value(rb->resval.mnInt64);
    case ResbufValueKind::Name: return lispEname(rb->resval.rlname, false);
    default: *ok = false; return nullptr;
    }
}

class ChainReader {
public:
    explicit ChainReader(const resbuf* chain) : m_rb(chain) {}

    bool more() const { return m_rb != nullptr; }
    bool atListEnd() const { return m_rb && m_rb->restype == RTLE; }

    // One value from the chain. Lists are read with a stack of their own (the lists being
    // read, innermost last), so that lists nested to any depth take constant machine stack.
    // Inside a list: items up to the matching RTLE. A dotted tail is written as
    // "RTDOTE value RTLE"; an RTDOTE directly before the end closes the list with its last
    // item as the tail.
    LispRef readValue() {
        struct OpenList {
            std::vector<LispRef> items;
            LispRef tail;
            bool readingTail = false;  // after an RTDOTE: the next value is the tail
            bool tailRead = false;
        };
        std::vector<OpenList> open;
        for (;;) {
            LispRef value;
            bool closedList = false;
            if (!open.empty() && !(open.back().readingTail && !open.back().tailRead)) {
                OpenList& list = open.back();
                if (list.tailRead || !m_rb) {
                    closedList = true;
                } else if (m_rb->restype == RTLE) {
                    m_rb = m_rb->rbnext;
                    closedList = true;
                } else if (m_rb->restype == RTDOTE) {
                    m_rb = m_rb->rbnext;
                    if (m_rb && m_rb->restype != RTLE) {
                        list.readingTail = true;
                    } else {
                        if (list.items.size() >= 2) {
                            list.tail = list.items.back();
                            list.items.pop_back();
                        }
                        closedList = true;
                    }
                }
                if (closedList) {
                    value = list.items.empty() ? list.tail : lispConsList(list.items, list.tail);
                    open.pop_back();
                }
            }
            if (!closedList) {
                const resbuf* rb = m_rb;
                m_rb = m_rb->rbnext;
                if (rb->restype == RTLB) {
                    open.emplace_back();
                    continue;
                }
                value = readAtom(rb);
            }
            if (open.empty()) return value;
            OpenList& parent = open.back();
            if (parent.readingTail) {
                parent.tail = value;
                parent.tailRead = true;
                if (m_rb && m_rb->restype == RTLE) m_rb = m_rb->rbnext;
            } else {
                parent.items.push_back(value);
            }
        }
    }

private:
    // A value that is not a list (an RTLB starts a list and is handled by readValue).
    static LispRef readAtom(const resbuf* rb) {
        switch (rb->restype) {
        case RTNIL: case RTNONE: case RTVOID: case RTLE: case RTDOTE: return nullptr;
        case RTT: return lispT();
        case RTSHORT: return lispInteger(rb->resval.rint);
        case RTLONG: return lispInteger(rb->resval.rlong);
        case RTINT64: return int64Value(rb->resval.mnInt64);
        case RTREAL: case RTANG: case RTORINT: return lispReal(rb->resval.rreal);
        case RTSTR: return lispString(rb->resval.rstring ? rb->resval.rstring : L"");
        case RTPOINT: return pointValue(rb->resval.rpoint, 2);
        case RT3DPOINT: return pointValue(rb->resval.rpoint, 3);
        case RTENAME: return lispEname(rb->resval.rlname, false);
        case RTPICKS: return lispEname(rb->resval.rlname, true);
        default: break;
        }
        if (rb->restype < 5000 || rb->restype == RTDXF0) {
            bool ok = false;
            LispRef value = groupItemValue(rb, &ok);
            if (ok) {
                int code = rb->restype == RTDXF0 ? 0 : rb->restype;
                auto pair = std::const_pointer_cast<LispValue>(lispCons(lispInteger(code), value, ConsOrigin::ResbufGroup));
                pair->groupCode = rb->restype;
                return pair;
            }
        }
        return lispRaw(rb);
    }

    static LispRef lispConsList(const std::vector<LispRef>& items, const LispRef& tail) {
        LispRef rest = lispList(std::vector<LispRef>(items.begin() + 1, items.end()), tail);
        return lispCons(items.front(), rest, ConsOrigin::ResbufList);
    }

    const resbuf* m_rb;
};

class ChainWriter {
public:
    resbuf* take() { return m_head; }

    // Lists are written with a stack of their own (what is still to be written, next
    // last), so that lists nested to any depth take constant machine stack.
    void write(const LispRef& root) {
        struct Pending {
            LispRef value;
            int marker = 0;  // not 0: a list marker (RTDOTE, RTLE) to append
        };
        std::vector<Pending> pending{{root, 0}};
        while (!pending.empty()) {
            Pending next = std::move(pending.back());
            pending.pop_back();
            if (next.marker) {
                append(acutNewRb(next.marker));
                continue;
            }
            const LispRef& v = next.value;
            if (!v || v->kind != LispKind::Cons) {
                writeAtom(v);
                continue;
            }
            if (v->origin == ConsOrigin::ResbufGroup && writeGroupItem(v)) continue;
            if (v->origin == ConsOrigin::Script && writePoint(v)) continue;
            append(acutNewRb(RTLB));
            LispRef tail;
            std::vector<LispRef> items = lispItems(v, &tail);
            pending.push_back({nullptr, RTLE});
            if (tail) {
                pending.push_back({tail, 0});
                pending.push_back({nullptr, RTDOTE});
            }
            for (auto it = items.rbegin(); it != items.rend(); ++it) pending.push_back({*it, 0});
        }
    }

private:
    void writeAtom(const LispRef& v) {
        if (!v) {
            append(acutNewRb(RTNIL));
            return;
        }
        switch (v->kind) {
        case LispKind::Symbol:
            if (v->text == L"T") {
                append(acutNewRb(RTT));
            } else {
                appendString(v->text);
            }
            return;
        case LispKind::Integer:
            if (v->integer >= SHRT_MIN && v->integer <= SHRT_MAX) {
                append(acutNewRb(RTSHORT))->resval.rint = static_cast<short>(v->integer);
            } else {
                append(acutNewRb(RTLONG))->resval.rlong = v->integer;
            }
            return;
        case LispKind::Real: append(acutNewRb(RTREAL))->resval.rreal = v->real; return;
        case LispKind::String: appendString(v->text); return;
        case LispKind::Ename:
        case LispKind::Pickset: {
            resbuf* rb = append(acutNewRb(v->kind == LispKind::Ename ? RTENAME : RTPICKS));
            rb->resval.rlname[0] = v->name[0];
            rb->resval.rlname[1] = v->name[1];
            return;
        }
        case LispKind::Subr:
        case LispKind::Function: appendString(lispToText(v)); return;
        case LispKind::Raw: {
            resbuf* rb = acutCopyRb(v->raw.get());
            rb->rbnext = nullptr;
            append(rb);
            return;
        }
        case LispKind::Cons: return;  // lists are written by write
        }
    }

    resbuf* append(resbuf* rb) {
        if (!m_head) {
            m_head = rb;
        } else {
            m_last->rbnext = rb;
        }
        m_last = rb;
        return rb;
    }

    void appendString(const std::wstring& text) { append(acutNewRb(RTSTR))->resval.rstring = acutNewString(text.c_str()); }

    bool writePoint(const LispRef& v) {
        LispRef tail;
        std::vector<LispRef> items = lispItems(v, &tail);
        if (tail || items.size() < 2 || items.size() > 3) return false;
        bool anyReal = false;
        for (const LispRef& item : items) {
            if (!lispIsNumber(item)) return false;
            anyReal = anyReal || item->kind == LispKind::Real;
        }
        if (!anyReal) return false;
        resbuf* rb = append(acutNewRb(items.size() == 2 ? RTPOINT : RT3DPOINT));
        for (size_t i = 0; i < items.size(); ++i) rb->resval.rpoint[i] = lispNumber(items[i]);
        return true;
    }

    bool writeGroupItem(const LispRef& v) {
        const LispRef& value = v->cdr;
        resbuf* rb = acutNewRb(v->groupCode);
        switch (acutValueKind(v->groupCode)) {
        case ResbufValueKind::String:
            if (!lispIs(value, LispKind::String)) break;
            rb->resval.rstring = acutNewString(value->text.c_str());
            append(rb);
            return true;
        case ResbufValueKind::Real:
            if (!lispIsNumber(value)) break;
            rb->resval.rreal = lispNumber(value);
            append(rb);
            return true;
        case ResbufValueKind::Short:
        case ResbufValueKind::Long:
        case ResbufValueKind::Int64:
            if (!lispIs(value, LispKind::Integer)) break;
            if (acutValueKind(v->groupCode) == ResbufValueKind::Short) rb->resval.rint = static_cast<short>(value->integer);
            else if (acutValueKind(v->groupCode) == ResbufValueKind::Long) rb->resval.rlong = value->integer;
            else rb->resval.mnInt64 = value->integer;
            append(rb);
            return true;
        case ResbufValueKind::Name:
            if (!lispIs(value, LispKind::Ename)) break;
            rb->resval.rlname[0] = value->name[0];
            rb->resval.rlname[1] = value->name[1];
            append(rb);
            return true;
        case ResbufValueKind::Point: {
            std::vector<LispRef> coords = lispItems(value);
            if (coords.size() != 3) break;
            for (int i = 0; i < 3; ++i) rb->resval.rpoint[i] = lispIsNumber(coords[i]) ? lispNumber(coords[i]) : 0.0;
            append(rb);
            return true;
        }
        default: break;
        }
        acutRelRb(rb);
        return false;
    }

    resbuf* m_head = nullptr;
    resbuf* m_last = nullptr;
};

}  // namespace

std::vector<LispRef> lispValuesFromChain(const resbuf* chain) {
    std::vector<LispRef> values;
    ChainReader reader(chain);
    while (reader.more()) {
        if (reader.atListEnd()) {  // a stray list end closes nothing
            reader.readValue();
            continue;
        }
        values.push_back(reader.readValue());
    }
    return values;
}

LispRef lispValueFromChain(const resbuf* chain) {
    std::vector<LispRef> values = lispValuesFromChain(chain);
    if (values.empty()) return nullptr;
    if (values.size() == 1) return values.front();
    LispRef rest = lispList(std::vector<LispRef>(values.begin() + 1, values.end()));
    return lispCons(values.front(), rest, ConsOrigin::ResbufList);
}

resbuf* lispValueToChain(const LispRef& value) {
    ChainWriter writer;
    writer.write(value);
    return writer.take();
}

resbuf* lispValuesToChain(const std::vector<LispRef>& values) {
    ChainWriter writer;
    for (const LispRef& v : values) writer.write(v);
    return writer.take();
}
