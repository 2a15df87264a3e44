// Printing LISP values.
#include "lisp/lisp_printer.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

std::wstring quoted(const std::wstring& text) {
    std::wstring out = L"\"";
    for (wchar_t c : text) {
        switch (c) {
        case L'"': out += L"\\\""; break;
        case L'\\': out += L"\\\\"; break;
        case L'\n': out += L"\\n"; break;
        case L'\t': out += L"\\t"; break;
        case L'\r': out += L"\\r"; break;
        case 27: out += L"\\e"; break;
        default:
            if (c < 32) {
                wchar_t buf[8];
                swprintf(buf, 8, L"\\%03o", unsigned(c));
                out += buf;
            } else {
                out += c;
            }
        }
    }
    return out + L"\"";
}

std::wstring hexName(const wchar_t* label, const int64_t name[2]) {
    wchar_t buf[64];
    swprintf(buf, 64, L"<%ls: %llx>", label, static_cast<unsigned long long>(name[0]));
    return buf;
}

// Values that are not lists.
void printAtom(const LispValue* v, LispPrintStyle style, std::wstring& out) {
    if (!v) {
        out += L"nil";
        return;
    }
    switch (v->kind) {
    case LispKind::Symbol: out += v->text; return;
    case LispKind::Integer: out += std::to_wstring(v->integer); return;
    case LispKind::Real: out += lispRealText(v->real); return;
    case LispKind::String: out += style == LispPrintStyle::Prin1 ? quoted(v->text) : v->text; return;
    case LispKind::Ename: out += hexName(L"Entity name", v->name); return;
    case LispKind::Pickset: out += hexName(L"Selection set", v->name); return;
    case LispKind::Subr: out += L"<Subr: " + v->text + L">"; return;
    case LispKind::Function:
        out += v->function->name.empty() ? L"<Lambda>" : L"<Function: " + v->function->name + L">";
        return;
    case LispKind::Raw: out += L"<Resbuf: " + std::to_wstring(v->raw ? v->raw->restype : 0) + L">"; return;
    case LispKind::Cons: return;
    }
}

// Lists are printed with a stack of their own (the lists being printed, innermost last),
// so that lists nested to any depth take constant machine stack.
void print(const LispRef& root, LispPrintStyle style, std::wstring& out) {
    struct OpenList {
        const LispValue* cell;  // the cell whose car comes next, or was just printed
        bool carPrinted;
    };
    std::vector<OpenList> open;
    auto begin = [&](const LispValue* v) {
        if (v && v->kind == LispKind::Cons) {
            out += L'(';
            open.push_back({v, false});
        } else {
            printAtom(v, style, out);
        }
    };
    begin(root.get());
    while (!open.empty()) {
        const OpenList list = open.back();
        if (!list.carPrinted) {
            open.back().carPrinted = true;
            begin(list.cell->car.get());
            continue;
        }
        const LispValue* rest = list.cell->cdr.get();
        if (rest && rest->kind == LispKind::Cons) {
            out += L' ';
            open.back() = {rest, false};
            continue;
        }
        if (rest) {
            out += L" . ";
            printAtom(rest, style, out);
        }
        out += L')';
        open.pop_back();
    }
}

}  // namespace

std::wstring lispRealText(double value) {
    if (std::isnan(value)) return L"nan";
    if (std::isinf(value)) return value < 0 ? L"-1.#INF" : L"1.#INF";
    wchar_t buf[64];
    swprintf(buf, 64, L"%.6g", value);
    std::wstring text = buf;
    if (text.find_first_of(L".e") == std::wstring::npos) return text + L".0";
    size_t e = text.find(L'e');
    if (e != std::wstring::npos && text.find(L'.') == std::wstring::npos) text.insert(e, L".0");
    return text;
}

std::wstring lispToText(const LispRef& value, LispPrintStyle style) {
    std::wstring out;
    print(value, style, out);
    return out;
}
