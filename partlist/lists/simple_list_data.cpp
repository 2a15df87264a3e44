// The simple parts list's structure file and data block.
#include "partlist/lists/simple_list_data.h"

#include "ads/commands/command_processor.h"
#include "ads/find_file.h"
#include "ads/print.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/sysvar_access.h"
#include "draftlib/table_queries.h"
#include "draftlib/text_file_lines.h"
#include "lispkit/anonymous_block_kit.h"
#include "lispkit/data_entity_kit.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/keyed_groups_kit.h"
#include "lispkit/line_files_kit.h"
#include "lispkit/resbuf_chain_kit.h"
#include "lispkit/selection_sets_kit.h"

namespace {

const wchar_t* const kStructureFile = L"pclbstru.dat";
const wchar_t* const kDefaultColumns[] = {L"序号", L"代号", L"名称", L"数量", L"材料", L"单重", L"总重", L"备注"};
constexpr int kLongestStructureLine = 249;

// The structure as the data block keeps it, one 1000 item per line: the file's lines,
// or the standard columns written as structure lines when the file is missing or empty.
resbuf* StructureItems() {
    resbuf* lines = ReadLinesOnPath(kStructureFile);
    for (resbuf* rb = lines; rb; rb = rb->rbnext) rb->restype = 1000;
    if (lines) return lines;
    resbuf* items = nullptr;
    for (const wchar_t* title : kDefaultColumns) {
        const CString line = CString(L"(\"") + title + L"\")";
        items = AppendResbufs(items, acutBuildList(1000, line.GetString(), 0));
    }
    return items;
}

// Attaches the structure under the application (registered first).
int AttachStructure(const ads_name block, const wchar_t* app) {
    resbuf* items = StructureItems();
    if (!items) return 0;
    RegisterAppName(app);
    resbuf* list = acdbEntGet(block);
    if (!list) {
        acutRelRb(items);
        return 0;
    }
    AppendResbufs(list, PrependResbufs(items, acutBuildList(-3, 1001, app, 0)));
    const int status = acdbEntMod(list);
    acutRelRb(list);
    return status == RTNORM;
}

// Puts the set's entities into an anonymous block referenced at the origin and erases them.
void GatherIntoBlock(ads_name set) {
    MakeAnonymousBlock(set);
    EraseSelSet(set);
}

resbuf* DataBlockFilter() {
    return acutBuildList(RTDXF0, L"INSERT", 8, L"qdn_base", 62, 1, -3, 1001, L"QDN_CLB_NEW_DATA", 0);
}

bool SelectDataBlocks(ads_name found) {
    resbuf* filter = DataBlockFilter();
    const int status = acedSSGet(L"X", nullptr, nullptr, filter, found);
    acutRelRb(filter);
    Adesk::Int32 count = 0;
    if (status == RTNORM && acedSSLength(found, &count) == RTNORM && count > 0) return true;
    if (status == RTNORM) acedSSFree(found);
    return false;
}

// The block, its first nested reference and that one's first nested reference each
// hold a first entity.
bool NestingIsWhole(const ads_name block) {
    ads_name middle, group, point;
    return get_blk_subent(block, middle, 0) && get_blk_subent(middle, group, 0) && get_blk_subent(group, point, 0);
}

void DisownDataBlock(const ads_name block) {
    resbuf* list = acdbEntGet(block);
    if (!list) return;
    AppendResbufs(list, acutBuildList(-3, 1001, L"QDN_CLB_NEW_DATA", 0));
    acdbEntMod(list);
    acutRelRb(list);
}

// The stored items for LISP: strings and handles as strings, "{" and "}" as list marks.
void ConvertForLisp(resbuf* items) {
    for (resbuf* rb = items; rb; rb = rb->rbnext) {
        if (rb->restype == 1000 || rb->restype == 1005) rb->restype = RTSTR;
        else if (rb->restype == 1002) {
            const bool opening = rb->resval.rstring && rb->resval.rstring[0] == L'{';
            free(rb->resval.rstring);
            rb->resval.rstring = nullptr;
            rb->restype = opening ? RTLB : RTLE;
        }
    }
}

// The rows in storage form; items of other types are reported and left out.
resbuf* ConvertForStorage(resbuf* rows) {
    resbuf* stored = nullptr;
    for (resbuf* rb = rows; rb; rb = rb->rbnext) {
        if (rb->restype == RTLB) stored = AppendResbufs(stored, acutBuildList(1002, L"{", 0));
        else if (rb->restype == RTLE) stored = AppendResbufs(stored, acutBuildList(1002, L"}", 0));
        else if (rb->restype == RTSTR) stored = AppendResbufs(stored, acutBuildList(1000, rb->resval.rstring, 0));
        else acutPrintf(L"\n<%d>", rb->restype);
    }
    acutRelRb(rows);
    return stored;
}

}  // namespace

void ParseSimpleListColumns(const CStringArray& lines, CStringArray& titles) {
    titles.RemoveAll();
    CString previous;
    bool first = true;
    for (INT_PTR i = 0; i < lines.GetSize(); ++i) {
        const CString line = lines[i].Left(kLongestStructureLine);
        const bool repeated = !first && line == previous;
        first = false;
        previous = line;
        if (repeated || line.GetLength() < 3) continue;
        const int quote = line.Find(L'"', 2);
        if (quote <= 2) continue;
        titles.Add(line.Mid(2, quote - 2));
    }
}

void ReadSimpleListColumns(CStringArray& titles) {
    ACHAR found[1024] = L"";
    if (acedFindFile(kStructureFile, found) == RTNORM) {
        CStringArray lines;
        ReadTextFileLines(found, lines);
        ParseSimpleListColumns(lines, titles);
        return;
    }
    titles.RemoveAll();
    for (const wchar_t* title : kDefaultColumns) titles.Add(title);
}

int CreateSimpleListDataBlock(ads_name made) {
    resbuf* layer = acdbTblSearch(L"LAYER", L"qdn_base", 0);
    if (layer) acutRelRb(layer);
    else
        acedCommandS(RTSTR, L"._LAYER", RTSTR, L"N", RTSTR, L"QDN_BASE", RTSTR, L"OFF", RTSTR, L"QDN_BASE", RTSTR, L"F",
                     RTSTR, L"QDN_BASE", RTSTR, L"U", RTSTR, L"QDN_BASE", RTSTR, L"", RTNONE);
    SetSysVarInt(L"pdmode", 0);

    const ads_point origin = {0, 0, 0};
    ads_name mark, point, points;
    MarkLastEntity(mark);
    acedCommandS(RTSTR, L"._POINT", RT3DPOINT, origin, RTNONE);
    acdbEntLast(point);
    acedCommandS(RTSTR, L"._ARRAY", RTENAME, point, RTSTR, L"", RTSTR, L"R", RTSHORT, 1, RTSHORT, 5, RTREAL, 0.0,
                 RTNONE);
    SelectEntitiesAfter(mark, points);
    for (int group = 0; group < 5; ++group) {
        acutPrintf(L".");
        ads_name groupMark, copies;
        MarkLastEntity(groupMark);
        acedCommandS(RTSTR, L"._COPY", RTPICKS, points, RTSTR, L"", RT3DPOINT, origin, RT3DPOINT, origin, RTNONE);
        SelectEntitiesAfter(groupMark, copies);
        GatherIntoBlock(copies);
    }
    EraseSelSet(points);
    ads_name groups;
    SelectEntitiesAfter(mark, groups);
    GatherIntoBlock(groups);
    ads_name middle, single;
    acdbEntLast(middle);
    acedSSAdd(middle, nullptr, single);
    GatherIntoBlock(single);
    acdbEntLast(made);

    acedCommandS(RTSTR, L"._CHPROP", RTENAME, made, RTSTR, L"", RTSTR, L"LA", RTSTR, L"QDN_BASE", RTSTR, L"C",
                 RTSHORT, 1, RTSTR, L"", RTNONE);
    acedCommandS(RTSTR, L"._layer", RTSTR, L"off", RTSTR, L"QDN_BASE", RTSTR, L"f", RTSTR, L"QDN_BASE", RTSTR, L"",
                 RTNONE);
    if (!AttachStructure(made, L"qdn_clb_data")) return 0;
    return AttachStructure(made, L"qdn_clb_new_data");
}

resbuf* ReadSimpleListRows() {
    ads_name blocks;
    if (!SelectDataBlocks(blocks)) return nullptr;
    Adesk::Int32 count = 0;
    acedSSLength(blocks, &count);
    resbuf* rows = nullptr;
    for (Adesk::Int32 i = 0; i < count; ++i) {
        ads_name block;
        acedSSName(blocks, i, block);
        resbuf* stored = FetchDataEntity(block, 0, L"qdn_clb_data");
        if (!stored) continue;
        // Without the outer braces.
        resbuf* inner = stored->rbnext;
        stored->rbnext = nullptr;
        acutRelRb(stored);
        resbuf* before = nullptr;
        for (resbuf* rb = inner; rb && rb->rbnext; rb = rb->rbnext) before = rb;
        if (before) {
            acutRelRb(before->rbnext);
            before->rbnext = nullptr;
        } else {
            acutRelRb(inner);
            inner = nullptr;
        }
        rows = AppendResbufs(rows, inner);
    }
    // The last data block stays; the others go.
    ads_name last;
    acedSSName(blocks, count - 1, last);
    acedSSDel(last, blocks);
    EraseSelSet(blocks);
    ConvertForLisp(rows);
    return rows;
}

int WriteSimpleListRows(resbuf* rows) {
    ads_name blocks, block;
    bool found = false;
    if (SelectDataBlocks(blocks)) {
        acedSSName(blocks, 0, block);
        acedSSFree(blocks);
        found = NestingIsWhole(block);
        if (!found) DisownDataBlock(block);
    }
    if (!found && !CreateSimpleListDataBlock(block)) {
        acutRelRb(rows);
        return 0;
    }
    resbuf* data = InsertIntoXDataGroup(nullptr, ConvertForStorage(rows));
    return StoreDataEntity(block, 0, L"qdn_clb_data", data);
}
