// Printing resbuf chains item by item, in the forms of the group-code ranges.
#include "draftlib/resbuf_dump.h"

#include <cstdint>

#include "ads/print.h"
#include "ads/prompts.h"

namespace {

// Items printed before the first pause, and between later pauses.
constexpr int kFirstPage = 24;
constexpr int kLaterPage = 23;

// Both ends belong to the range.
bool inRange(int code, int low, int high) { return code >= low && code <= high; }

// Keeps the low 32 bits of the first word of the name, which fit the eight-digit hexadecimal
// field.
uint32_t nameWord(const resbuf* rb) { return static_cast<uint32_t>(rb->resval.rlname[0]); }

// The code picks which member of the value union is read, so each branch must match the type
// stored under its codes. Codes that no branch covers, such as 999, print nothing.
void printItem(const resbuf* rb) {
    int c = rb->restype;
    const ads_u_val& v = rb->resval;
    if (c == -1) {
        acutPrintf(L"(%d . <Entity name: %8lx>)\n", c, nameWord(rb));
    } else if (c == -3) {
        acutPrintf(L"(-3)\n");
    } else if (c < 0) {
        // Other negative codes, such as -4, leave no line, though the caller still counts them.
        return;
    } else if (inRange(c, 0, 9) || inRange(c, 100, 105) || inRange(c, 290, 319)) {
        // These ranges hold texts as well as numbers, so the value kind decides which member is
        // read.
        if (acutValueKind(c) == ResbufValueKind::String)
            acutPrintf(L"%d . \")%s\"\n", c, v.rstring ? v.rstring : L"");
        else
            acutPrintf(L"(%d . %d)\n", c, static_cast<int>(v.rint));
    } else if (inRange(c, 10, 37) || inRange(c, 370, 998)) {
        acutPrintf(L"(%d %0.3f %0.3f %0.3f)\n", c, v.rpoint[0], v.rpoint[1], v.rpoint[2]);
    } else if (inRange(c, 38, 59) || inRange(c, 106, 147)) {
        acutPrintf(L"(%d . %0.3f)\n", c, v.rreal);
    } else if (inRange(c, 60, 79) || inRange(c, 148, 289)) {
        acutPrintf(L"(%d . %d)\n", c, static_cast<int>(v.rint));
    } else if (inRange(c, 80, 99)) {
        acutPrintf(L"RTLONG : %dl\n", static_cast<int>(v.rlong));
    } else if (inRange(c, 320, 369)) {
        acutPrintf(L"(%d . <Entity name: %8lx>)\n", c, nameWord(rb));
    } else if (c == RTREAL) {
        acutPrintf(L"RTREAL : %0.3f\n", v.rreal);
    } else if (c == RTSHORT) {
        acutPrintf(L"RTSHORT : %d\n", static_cast<int>(v.rint));
    } else if (c == RTSTR) {
        // A null text is printed as an empty one.
        acutPrintf(L"RTSTR : %s\n", v.rstring ? v.rstring : L"");
    } else if (c == RTENAME) {
        acutPrintf(L"(%d . <Entity name: %8lx>)\n", c, nameWord(rb));
    } else if (c == RT3DPOINT) {
        acutPrintf(L"RT3DPOINT : %0.3f, %0.3f, %0.3f\n", v.rpoint[0], v.rpoint[1], v.rpoint[2]);
    } else if (c == RTLONG) {
        acutPrintf(L"RTLONG : %dl\n", static_cast<int>(v.rlong));
    }
}

}  // namespace

// A null chain prints nothing and does not prompt.
void DumpResbufList(const resbuf* chain) {
    int printed = 0;
    for (const resbuf* rb = chain; rb; rb = rb->rbnext) {
        printItem(rb);
        ++printed;
        // Pauses fall after items 24, 47, 70 and so on: at 47, (47 - 24) % 23 is 0. Items are
        // counted, not printed lines.
        bool pageFull = printed == kFirstPage || (printed > kFirstPage && (printed - kFirstPage) % kLaterPage == 0);
        // No pause after the last item, so a chain of exactly 24 ends without a prompt.
        if (pageFull && rb->rbnext) {
            // Receives the reply, which is discarded; the listing goes on whatever is typed.
            ACHAR answer[133];
            acedGetString(0, L"Press <ENTER> to continue...", answer, 133);
        }
    }
}
