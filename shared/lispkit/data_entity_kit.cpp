// Chunked storage of structured data on a data entity's carriers.
#include "lispkit/data_entity_kit.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "ads/print.h"
#include "ads/sysvars.h"
#include "db/entlist/entity_lists.h"
#include "db/xdata.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/keyed_groups_kit.h"
#include "lispkit/kit_items.h"
#include "lispkit/lisp_symbols_kit.h"
#include "lispkit/resbuf_chain_kit.h"
#include "lispkit/xdata_groups_kit.h"
#include "lispkit/xdata_kit.h"

using lispkit::IsBraceClose;
using lispkit::IsBraceOpen;

namespace {

// Splits one resbuf chain of structured data over the carrier entities of a nested block and joins
// it again. Storing measures the chain, marks cutting places when it is too long, takes off the
// outer braces, puts a first-chunk marker in front, cuts, checks the carriers, then clears and
// writes them. Fetching appends what the carriers hold in the same order and restores the braces;
// the first-chunk marker tells it which layout it is reading. Chains change hands by ownership, so
// a function that takes one frees it on its failure paths too.
constexpr short kFirstChunkMarker = -12340;
constexpr short kSplitMarker = -12345;
// Compared with a size that includes the application header, and divided by the size of the first
// group to get the groups per chunk.
constexpr long kChunkBytes = 10000;

bool IsMarker(const resbuf* item, short value) { return item && item->restype == 1070 && item->resval.rint == value; }

resbuf* Header(const ACHAR* app) { return acutBuildList(-3, 1001, app, 0); }

// The size of (-3)(1001 app) + a copy of the items; false when the host cannot measure it.
bool MeasuredSize(const ACHAR* app, const resbuf* items, long& size) {
    // Measures a copy, so releasing the measured list leaves the items with the caller.
    resbuf* measured = AppendResbufs(Header(app), acutCopyRbList(items));
    bool ok = acdbXdSize(measured, &size) == RTNORM;
    acutRelRb(measured);
    return ok;
}

void ReportUnmeasurable(int step) {
    acutPrintf(L"\n%d.程序不能处理您的图形数据, 请您保存这个图形,", step);
    acutPrintf(L"\n记录下现在的作图步骤, 与代理商或开发商联系.");
}

// Cuts the chain into chunks at the split markers that stand between a "}" and a "{";
// the markers are released.
std::vector<resbuf*> CutIntoChunks(resbuf* chain) {
    std::vector<resbuf*> chunks;
    resbuf* start = chain;
    resbuf* previous = nullptr;
    for (resbuf* rb = chain; rb;) {
        resbuf* next = rb->rbnext;
        // A plain 1070 item may hold the same number as data, so the braces on both sides decide
        // whether it is a cut.
        if (IsMarker(rb, kSplitMarker) && IsBraceClose(previous) && IsBraceOpen(next)) {
            // Ends the finished chunk before the marker is released; next was read beforehand
            // because rb is gone after that.
            previous->rbnext = nullptr;
            chunks.push_back(start);
            lispkit::ReleaseItem(rb);
            start = next;
            previous = nullptr;
            rb = next;
            continue;
        }
        previous = rb;
        rb = next;
    }
    if (start) chunks.push_back(start);
    return chunks;
}

// The data reference: entity `index` of the definition of entity 0 of the owner's block.
bool FindDataReference(const ads_name owner, int index, ads_name dataReference, const ACHAR* noHolder,
                       const ACHAR* noDataReference) {
    ads_name holder;
    if (!get_blk_subent(owner, holder, 0)) {
        acutPrintf(noHolder);
        return false;
    }
    if (!get_blk_subent(holder, dataReference, index)) {
        acutPrintf(noDataReference);
        return false;
    }
    return true;
}

// Writes (-3)(1001 app) + items (taken; null clears) onto the carrier.
bool WriteCarrier(const ads_name carrier, const ACHAR* app, resbuf* items) {
    resbuf* list = acdbEntGet(carrier);
    if (!list) {
        FreeResbufs(items);
        return false;
    }
    // The entity list now owns the items, and releasing it frees them as well. A header with
    // nothing after the application name removes that application's data from the entity.
    AppendResbufs(list, AppendResbufs(Header(app), items));
    acdbEntMod(list);
    acutRelRb(list);
    return true;
}

void ReportErrno() {
    int error = hostGetVarInt(L"ERRNO", 0);
    if (error == 0) return;
    acutPrintf(L"Error %d", error);
    // Reset so that the next carrier's report does not show this error again.
    hostSetVarInt(L"ERRNO", 0);
}

// The data version of older data: item after the key of keyed group 12 in the owner's
// own "qdn_dimdrive16" data.
int DataVersion(const ads_name owner) {
    resbuf* list = GetEntityWithXData(owner, L"qdn_dimdrive16");
    resbuf* data = TailFromCode(list, 1002);
    int version = 0;
    if (resbuf* group = FindKeyedGroup(data, 12)) {
        // The group starts with its brace, then the key, then the value: { 12 31 } gives version
        // 31. A missing group or another item type leaves 0.
        const resbuf* third = group->rbnext ? group->rbnext->rbnext : nullptr;
        if (third && third->restype == 1070) version = third->resval.rint;
    }
    FreeResbufs(data);
    return version;
}

resbuf* Wrapped(resbuf* items) {
    return AppendResbufs(acutBuildList(1002, L"{", 0), AppendResbufs(items, acutBuildList(1002, L"}", 0)));
}

}  // namespace

void MarkDataChunks(resbuf* data, int n) {
    // With a step of 0 the index below would never advance.
    if (n < 1) return;
    for (int b = n;; b += n) {
        resbuf* open = FindXDataGroup(b, data);
        if (!open) return;
        // The opening brace becomes the marker in place and a new brace is linked behind it, so
        // the item before needs no relinking. The text is freed first because the number
        // overwrites its pointer in the union.
        std::free(open->resval.rstring);
        open->restype = 1070;
        open->resval.rint = kSplitMarker;
        resbuf* brace = acutBuildList(1002, L"{", 0);
        brace->rbnext = open->rbnext;
        open->rbnext = brace;
    }
}

int StoreDataEntity(const ads_name holderOwner, int index, const ACHAR* app, resbuf* data) {
    // Extended data can be attached only under a registered application name.
    acdbRegApp(app);
    ads_name dataReference;
    if (!FindDataReference(holderOwner, index, dataReference, L"1.保存数据错误.", L"2.保存数据错误.")) {
        FreeResbufs(data);
        return 0;
    }

    // Stays empty for null data, so the carrier checks pass at once and the store comes down to
    // clearing.
    std::vector<resbuf*> chunks;
    if (data) {
        long size = 0;
        if (!MeasuredSize(app, data, size)) {
            ReportUnmeasurable(1);
            FreeResbufs(data);
            return 0;
        }
        if (size > kChunkBytes) {
            resbuf* first = CopyXDataGroup(0, data);
            long firstSize = 0;
            bool measured = first && MeasuredSize(app, first, firstSize) && firstSize > 0;
            FreeResbufs(first);
            if (!measured) {
                ReportUnmeasurable(2);
                FreeResbufs(data);
                return 0;
            }
            // A first group of 1500 bytes with its header gives 10000 / 1500 = 6 groups per chunk;
            // one above 10000 bytes gives 0, which is raised to 1.
            MarkDataChunks(data, static_cast<int>(std::max(1L, kChunkBytes / firstSize)));
        }
        // Marking comes before this because it counts groups inside the outer group. Without the
        // outer braces each cut falls between whole groups, and fetching puts the pair back.
        data = RemoveLastResbuf(RemoveFirstResbuf(data));
        data = AppendResbufs(acutBuildList(1070, kFirstChunkMarker, 0), data);
        chunks = CutIntoChunks(data);
    }

    // Every carrier a chunk needs must be there and readable before anything changes.
    auto releaseChunks = [&] {
        for (resbuf* chunk : chunks) FreeResbufs(chunk);
    };
    // An ads_name is an array and cannot be a vector element, so its two numbers are kept instead.
    std::vector<std::array<int64_t, 2>> carriers;
    for (int k = 0;; ++k) {
        ads_name carrier;
        if (!get_blk_subent(dataReference, carrier, k)) break;
        carriers.push_back({carrier[0], carrier[1]});
    }
    for (size_t k = 0; k < chunks.size(); ++k) {
        if (k >= carriers.size()) {
            acutPrintf(L"3.保存数据错误.");
            releaseChunks();
            return 0;
        }
        ads_name carrier = {carriers[k][0], carriers[k][1]};
        resbuf* readable = acdbEntGet(carrier);
        if (!readable) {
            acutPrintf(L"\nData entity doesn't exist.");
            releaseChunks();
            return 0;
        }
        acutRelRb(readable);
    }

    // Carriers beyond the new chunks are cleared too: if data shrinks from five chunks to two, the
    // old third to fifth would otherwise be joined on by the next fetch.
    for (const auto& c : carriers) {
        ads_name carrier = {c[0], c[1]};
        WriteCarrier(carrier, app, nullptr);
    }
    for (size_t k = 0; k < chunks.size(); ++k) {
        ads_name carrier = {carriers[k][0], carriers[k][1]};
        // The chunk is freed in this call, so releaseChunks must not run from here on.
        WriteCarrier(carrier, app, chunks[k]);
        ReportErrno();
    }
    return 1;
}

resbuf* FetchDataEntity(const ads_name holderOwner, int index, const ACHAR* app) {
    ads_name dataReference;
    if (!FindDataReference(holderOwner, index, dataReference, L"\n1.取数据错误.", L"\n2.取数据错误.")) return nullptr;
    resbuf* joined = nullptr;
    for (int k = 0;; ++k) {
        ads_name carrier;
        if (!get_blk_subent(dataReference, carrier, k)) break;
        // The first chunk starts with the 1070 marker and a later one with a 1002 brace, so either
        // code may begin the kept part.
        resbuf* kept = TailFromEitherCode(GetEntityWithXData(carrier, app), 1002, 1070);
        // Chunks lie on consecutive carriers, so the first one without data ends the chain.
        if (!kept) break;
        joined = AppendResbufs(joined, kept);
    }
    if (!joined) return nullptr;
    if (IsMarker(joined, kFirstChunkMarker)) return Wrapped(RemoveFirstResbuf(joined));
    // Without the marker the version decides: 31 and above was stored without outer braces and
    // gets them here, 30 and below comes back as it is.
    return DataVersion(holderOwner) > 30 ? Wrapped(joined) : joined;
}
