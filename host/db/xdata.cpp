// Extended data: selection, replacement, size and filing.
#include "db/xdata.h"

#include <cwchar>
#include <string>
#include <utility>
#include <vector>

#include "db/db_database.h"
#include "db/filers/dwg_filer.h"
#include "db/tables/symbol_tables.h"
#include "win/case_fold.h"
#include "win/wildcard_patterns.h"

namespace {
// A run of one application's items inside a resbuf chain. The pointers are borrowed, so an entry
// is good only while the source chain stays alive and linked as it was. When first equals last the
// application has no items, which xdataMerge takes as a request to remove it.
struct AppData {
    std::wstring name;
    const resbuf* first;  // the 1001 item
    const resbuf* last;   // its last item
};

// Cuts the chain at each 1001 without copying items. Codes below 1000, such as a leading -3, and
// items ahead of the first 1001 start no entry and extend none. For (-3)(1001 A)(1000 x)(1001 B)
// the result is A ending at the 1000 item and B with first equal to last. A name that occurs twice
// gives two entries.
std::vector<AppData> splitApps(const resbuf* xdata) {
    std::vector<AppData> apps;
    for (const resbuf* rb = xdata; rb; rb = rb->rbnext) {
        if (rb->restype == 1001) {
            apps.push_back({rb->resval.rstring ? rb->resval.rstring : L"", rb, rb});
        } else if (!apps.empty() && rb->restype >= 1000) {
            apps.back().last = rb;
        }
    }
    return apps;
}

// Copies the run onto the end of the list held by head and tail, which both start as null. The
// loop stops at app.last and not at a null link, because the source chain runs on into the next
// application.
void appendCopy(resbuf*& head, resbuf*& tail, const AppData& app) {
    for (const resbuf* rb = app.first;; rb = rb->rbnext) {
        resbuf* c = acutCopyRb(rb);
        if (tail) tail->rbnext = c; else head = c;
        tail = c;
        if (rb == app.last) break;
    }
}

}  // namespace

// Only the exact name "*" selects everything; other wildcard characters are compared as plain text
// here. Copying starts at a 1001 item, so a leading -3 is not carried over, and the result is null
// when nothing matches.
resbuf* xdataSelect(const resbuf* xdata, const ACHAR* appName) {
    resbuf* head = nullptr;
    resbuf* tail = nullptr;
    for (const AppData& app : splitApps(xdata)) {
        if (!appName || wcscmp(appName, L"*") == 0 || winEqualNoCase(app.name, appName)) appendCopy(head, tail, app);
    }
    return head;
}

// The outer loop runs over the data, so the result keeps the order of xdata and not that of the
// names in apps.
resbuf* xdataSelectApps(const resbuf* xdata, const resbuf* apps) {
    resbuf* head = nullptr;
    resbuf* tail = nullptr;
    for (const AppData& app : splitApps(xdata)) {
        for (const resbuf* a = apps; a; a = a->rbnext) {
            if (acutValueKind(a->restype) != ResbufValueKind::String || !a->resval.rstring) continue;
            if (wildcardMatches(app.name, a->resval.rstring, true)) {
                appendCopy(head, tail, app);
                // One match is enough: without the break an application fitting two patterns would
                // be copied twice.
                break;
            }
        }
    }
    return head;
}

// With old holding A and B, and update holding B without items and C with some, the result is A
// then C. A null result means that no application is left.
resbuf* xdataMerge(const resbuf* old, const resbuf* update) {
    std::vector<AppData> oldApps = splitApps(old);
    std::vector<AppData> newApps = splitApps(update);
    resbuf* head = nullptr;
    resbuf* tail = nullptr;
    // Marks the update entries already dealt with, so that the second loop appends only
    // applications that old does not have.
    std::vector<bool> used(newApps.size(), false);
    for (const AppData& o : oldApps) {
        bool replaced = false;
        for (size_t i = 0; i < newApps.size(); ++i) {
            if (!winEqualNoCase(newApps[i].name, o.name)) continue;
            // The last entry of an application in the update wins.
            if (!replaced) {
                size_t last = i;
                for (size_t j = i + 1; j < newApps.size(); ++j)
                    if (winEqualNoCase(newApps[j].name, o.name)) last = j;
                // A lone 1001 copies nothing, yet replaced is still set below, so the old data is
                // dropped too.
                if (newApps[last].first != newApps[last].last) appendCopy(head, tail, newApps[last]);
                replaced = true;
            }
            // Every entry of that name is marked, not just the winning one, or the second loop
            // would append the others again.
            used[i] = true;
        }
        if (!replaced) appendCopy(head, tail, o);
    }
    for (size_t i = 0; i < newApps.size(); ++i) {
        if (used[i]) continue;
        size_t last = i;
        // For new entries C, D, C the later C is written in the place of the first, giving C, D;
        // marking it used keeps it from being appended once more.
        for (size_t j = i + 1; j < newApps.size(); ++j)
            if (winEqualNoCase(newApps[j].name, newApps[i].name)) { last = j; used[j] = true; }
        if (newApps[last].first != newApps[last].last) appendCopy(head, tail, newApps[last]);
    }
    return head;
}

Acad::ErrorStatus xdataCheckApps(const resbuf* xdata, AcDbDatabase* db) {
    const resbuf* rb = xdata;
    // The -3 marker is accepted only at the head; further on it falls below 1000 and is refused.
    if (rb && rb->restype == -3) rb = rb->rbnext;
    // Once the first item is known to be a 1001, each later item belongs to some application, so
    // this one test covers the order of the whole list. An empty list passes.
    if (rb && rb->restype != 1001) return Acad::eInvalidResBuf;
    for (; rb; rb = rb->rbnext) {
        if (rb->restype < 1000 || rb->restype > 1071) return Acad::eInvalidResBuf;
        if (rb->restype != 1001 || !db) continue;
        AcDbRegAppTable* table = nullptr;
        if (db->getRegAppTable(table, AcDb::kForRead) != Acad::eOk) return Acad::eRegappIdNotFound;
        bool has = rb->resval.rstring && table->has(rb->resval.rstring);
        // Closed before the result is looked at, so the early return below does not leave the
        // table open.
        table->close();
        if (!has) return Acad::eRegappIdNotFound;
    }
    return Acad::eOk;
}

// A 1001 "ACAD" followed by one 1070 counts (1 + 2 + 8) + (1 + 2) = 14 bytes.
long xdataSize(const resbuf* xdata) {
    long size = 0;
    for (const resbuf* rb = xdata; rb; rb = rb->rbnext) {
        int t = rb->restype;
        if (t == -3) continue;
        size += 1;
        // A null string counts as an empty one: 3 bytes with its code.
        if (t == 1000 || t == 1001 || t == 1003) size += 2 + 2 * static_cast<long>(rb->resval.rstring ? wcslen(rb->resval.rstring) : 0);
        else if (t == 1005) size += 8;
        else if (t == 1002) size += 1;
        else if (t == 1004) size += 1 + rb->resval.rbinary.clen;
        else if (t >= 1010 && t <= 1059) size += t < 1040 ? 24 : 8;
        else if (t == 1070) size += 2;
        else if (t == 1071) size += 4;
    }
    return size;
}

int acdbXdSize(const resbuf* rb, long* size) {
    if (!size) return RTERROR;
    *size = xdataSize(rb);
    return RTNORM;
}

void xdataWriteDwg(const resbuf* xdata, AcDbDwgFiler* filer) {
    // The count goes first because the reader relies on it to know where the list ends. It takes
    // in every node, even a -3, which xdataSize leaves out.
    Adesk::Int32 count = 0;
    for (const resbuf* rb = xdata; rb; rb = rb->rbnext) ++count;
    filer->writeInt32(count);
    for (const resbuf* rb = xdata; rb; rb = rb->rbnext) {
        filer->writeInt16(rb->restype);
        // This switch and the one in xdataReadDwg must handle the same kinds with the same widths,
        // or everything filed after the mismatch is read out of step. A kind without a case is
        // filed as its code alone.
        switch (acutValueKind(rb->restype)) {
        case ResbufValueKind::String: filer->writeString(rb->resval.rstring ? rb->resval.rstring : L""); break;
        case ResbufValueKind::Real: filer->writeDouble(rb->resval.rreal); break;
        case ResbufValueKind::Point:
            filer->writeDouble(rb->resval.rpoint[0]);
            filer->writeDouble(rb->resval.rpoint[1]);
            filer->writeDouble(rb->resval.rpoint[2]);
            break;
        case ResbufValueKind::Short: filer->writeInt16(rb->resval.rint); break;
        case ResbufValueKind::Long: filer->writeInt32(rb->resval.rlong); break;
        case ResbufValueKind::Binary: filer->writeBChunk(rb->resval.rbinary); break;
        default: break;
        }
    }
}

void xdataReadDwg(AcDbDwgFiler* filer, resbuf*& xdata) {
    // Whatever xdata pointed to is not released here. A failed count leaves it null.
    xdata = nullptr;
    resbuf* tail = nullptr;
    Adesk::Int32 count = 0;
    if (filer->readInt32(&count) != Acad::eOk) return;
    for (Adesk::Int32 i = 0; i < count; ++i) {
        Adesk::Int16 code = 0;
        if (filer->readInt16(&code) != Acad::eOk) return;
        resbuf* rb = acutNewRb(code);
        // The node is linked before its value is read, so when a read fails the caller still
        // reaches it, and all the nodes before it, through xdata.
        if (tail) tail->rbnext = rb; else xdata = rb;
        tail = rb;
        switch (acutValueKind(code)) {
        case ResbufValueKind::String: filer->readString(&rb->resval.rstring); break;
        case ResbufValueKind::Real: filer->readDouble(&rb->resval.rreal); break;
        case ResbufValueKind::Point:
            filer->readDouble(&rb->resval.rpoint[0]);
            filer->readDouble(&rb->resval.rpoint[1]);
            filer->readDouble(&rb->resval.rpoint[2]);
            break;
        case ResbufValueKind::Short: filer->readInt16(&rb->resval.rint); break;
        case ResbufValueKind::Long: filer->readInt32(&rb->resval.rlong); break;
        case ResbufValueKind::Binary: filer->readBChunk(&rb->resval.rbinary); break;
        default: break;
        }
        if (filer->filerStatus() != Acad::eOk) return;
    }
}
