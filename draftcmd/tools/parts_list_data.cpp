// The rows are found by the serial-number column: each row is the texts at the height of
// its serial number, the next row's serial number the text whose value follows it.
#include "draftcmd/tools/parts_list_data.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

#include "ads/commands/command_processor.h"
#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/entity_picks.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/tools/table_fill_steps.h"
#include "draftlib/sysvar_access.h"
#include "ed/temp_graphics.h"
#include "lispkit/anonymous_block_kit.h"
#include "lispkit/block_record_kit.h"
#include "lispkit/command_environment_kit.h"
#include "lispkit/dcl_dialogs_kit.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/keyed_groups_kit.h"
#include "lispkit/line_files_kit.h"
#include "lispkit/resbuf_chain_kit.h"
#include "lispkit/selection_sets_kit.h"
#include "lispkit/xdata_kit.h"

namespace {

constexpr const wchar_t* kRowsApp = L"qdn_clb_data";
constexpr const wchar_t* kCarrierMark = L"qdn_clb_new_data";

std::vector<std::wstring> StructureLines() {
    std::vector<std::wstring> lines;
    resbuf* chain = ReadLinesSupport(L"pclbstru.dat");
    for (const resbuf* item = chain; item; item = item->rbnext)
        if (item->restype == RTSTR && item->resval.rstring) lines.push_back(item->resval.rstring);
    if (chain) acutRelRb(chain);
    return lines;
}

struct PlacedText {
    ads_name name{};
    double x = 0, y = 0;
    std::wstring text;
};

PlacedText Placed(const ads_name entity) {
    PlacedText placed;
    ads_name_set(entity, placed.name);
    resbuf* list = acdbEntGet(entity);
    if (const resbuf* at = FindResbufByCode(list, 10)) {
        placed.x = at->resval.rpoint[0];
        placed.y = at->resval.rpoint[1];
    }
    if (const resbuf* content = FindResbufByCode(list, 1); content && content->resval.rstring)
        placed.text = content->resval.rstring;
    acutRelRb(list);
    return placed;
}

// Entities made after the mark, as a new set (freed by the caller).
void NewSet(const ads_name mark, ads_name set) { SelectEntitiesAfter(mark, set); }

// The set's entities made one anonymous block inserted at the origin; the set erased.
void Nest(const ads_name set, ads_name insert) {
    MakeAnonymousBlock(set);
    acdbEntLast(insert);
    EraseSelSet(set);
}

bool FindCarrier(ads_name carrier) {
    resbuf* filter = acutBuildList(RTDXF0, L"INSERT", 8, L"qdn_base", 62, 1, -3, 1001, L"QDN_CLB_NEW_DATA", 0);
    ads_name set;
    const bool found = acedSSGet(L"x", nullptr, nullptr, filter, set) == RTNORM;
    acutRelRb(filter);
    if (!found) return false;
    acedSSName(set, 0, carrier);
    acedSSFree(set);
    return true;
}

resbuf* TextItems(const std::vector<std::wstring>& lines) {
    resbuf* items = nullptr;
    resbuf* last = nullptr;
    for (const std::wstring& line : lines) {
        resbuf* item = acutBuildList(1000, line.c_str(), 0);
        (last ? last->rbnext : items) = item;
        last = item;
    }
    return items;
}

int Finish() {
    EndLispCommand();
    return RTNORM;
}

}  // namespace

double ColumnWidth(const std::wstring& line) {
    const size_t blank = line.rfind(L' ');
    return std::wcstod(blank == std::wstring::npos ? line.c_str() : line.c_str() + blank + 1, nullptr);
}

int CreateClbCarrier(ads_name carrier) {
    resbuf* layer = acdbTblSearch(L"LAYER", L"qdn_base", 0);
    if (layer)
        acutRelRb(layer);
    else
        acedCommandS(RTSTR, L"._LAYER", RTSTR, L"N", RTSTR, L"QDN_BASE", RTSTR, L"OFF", RTSTR, L"QDN_BASE", RTSTR, L"F",
                     RTSTR, L"QDN_BASE", RTSTR, L"U", RTSTR, L"QDN_BASE", RTSTR, L"", RTNONE);
    SetSysVarInt(L"pdmode", 0);
    ads_name mark;
    MarkLastEntity(mark);
    const ads_point origin = {0, 0, 0};
    for (int i = 0; i < 5; ++i) acedCommandS(RTSTR, L"._POINT", RT3DPOINT, origin, RTNONE);
    ads_name points;
    NewSet(mark, points);
    // Five slots, each a block of the five points.
    ads_name slotMark;
    MarkLastEntity(slotMark);
    for (int i = 0; i < 5; ++i) {
        acutPrintf(L".");
        MakeAnonymousBlock(points);
    }
    ads_name slots;
    NewSet(slotMark, slots);
    EraseSelSet(points);
    ads_name holder, holderSet, carrierSet;
    Nest(slots, holder);
    acedSSAdd(holder, nullptr, holderSet);
    Nest(holderSet, carrier);
    acedSSAdd(carrier, nullptr, carrierSet);
    acedCommandS(RTSTR, L"._CHPROP", RTPICKS, carrierSet, RTSTR, L"", RTSTR, L"LA", RTSTR, L"QDN_BASE", RTSTR, L"C",
                 RTSHORT, 1, RTSTR, L"", RTNONE);
    acedSSFree(carrierSet);
    const std::vector<std::wstring> lines = StructureLines();
    if (lines.empty()) return 0;
    acdbRegApp(kRowsApp);
    SetXDataKit(TextItems(lines), carrier, kRowsApp);
    acdbRegApp(kCarrierMark);
    SetXDataKit(TextItems(lines), carrier, kCarrierMark);
    return 1;
}

int tsj() {
    BeginLispCommand();
    const std::vector<std::wstring> structure = StructureLines();
    if (structure.empty()) {
        acutPrintf(L"\n您没有定义pclbstru.dat");
        return Finish();
    }
    std::vector<double> widths;
    double total = 0;
    for (const std::wstring& line : structure) {
        widths.push_back(ColumnWidth(line));
        total += widths.back();
    }
    ads_point corner;
    if (acedGetPoint(nullptr, L"\n请点取明细表的右下角点:", corner) != RTNORM) return Finish();
    std::vector<double> borders{corner[0] - total};
    for (double width : widths) borders.push_back(borders.back() + width);

    acutPrintf(L"\n请选择明细表中的所有数据:");
    ads_name picked;
    std::vector<PlacedText> texts;
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, picked) == RTNORM) {
        Adesk::Int32 length = 0;
        acedSSLength(picked, &length);
        for (Adesk::Int32 i = 0; i < length; ++i) {
            ads_name entity;
            acutPrintf(L".");
            if (acedSSName(picked, i, entity) == RTNORM && EntityType(entity) == L"TEXT") texts.push_back(Placed(entity));
        }
        acedSSFree(picked);
    }
    if (texts.empty()) {
        acedAlert(L"您没有选择任何图形和文字.");
        return Finish();
    }
    ads_name first;
    ads_point at;
    if (acedEntSel(L"\n选择第一个序号值:", first, at) != RTNORM) return Finish();
    if (EntityType(first) != L"TEXT") {
        acedAlert(L"您没有选择任何文字.");
        return Finish();
    }
    ads_real height = 0;
    acedInitGet(2, nullptr);
    if (acedGetDist(nullptr, L"\n请输入每一栏的高度:", &height) != RTNORM) return Finish();

    std::vector<std::vector<std::wstring>> rows;
    PlacedText anchor = Placed(first);
    for (;;) {
        if (texts.empty()) {
            acedAlert(L"在您选择的明细中没有任何文字.");
            return Finish();
        }
        const long number = std::wcstol(anchor.text.c_str(), nullptr, 10);
        std::vector<PlacedText> row;
        std::optional<PlacedText> next;
        long nextDistance = 0;
        for (auto it = texts.begin(); it != texts.end();) {
            acutPrintf(L".");
            if (std::fabs(it->y - anchor.y) < height / 2.0) {
                row.push_back(*it);
                it = texts.erase(it);
                continue;
            }
            const long distance = std::labs(std::wcstol(it->text.c_str(), nullptr, 10) - (number + 1));
            if (!next || (distance < nextDistance && static_cast<long>(std::fabs(it->x - anchor.x)) < widths.front())) {
                next = *it;
                nextDistance = distance;
            }
            ++it;
        }
        std::vector<std::wstring> cells(widths.size());
        for (const PlacedText& text : row) {
            acedRedraw(text.name, 3);
            for (size_t k = 0; k + 1 < borders.size(); ++k)
                if (borders[k] < text.x && text.x < borders[k + 1]) cells[k] = text.text;
        }
        rows.push_back(cells);
        if (!next) break;
        anchor = *next;
    }
    if (rows.empty()) return Finish();
    ads_name carrier;
    if (!FindCarrier(carrier) && !CreateClbCarrier(carrier)) return Finish();
    resbuf* items = nullptr;
    resbuf* last = nullptr;
    auto append = [&](resbuf* item) {
        (last ? last->rbnext : items) = item;
        last = item;
    };
    for (const std::vector<std::wstring>& cells : rows) {
        append(acutBuildList(1002, L"{", 0));
        for (const std::wstring& cell : cells) append(acutBuildList(1000, cell.c_str(), 0));
        append(acutBuildList(1002, L"}", 0));
    }
    resbuf* stored = ReadBlockRecord(carrier, 0, kRowsApp);
    resbuf* record = nullptr;
    if (stored && ShowConfirmDialog(L"覆改原来的数据吗?", L"qdn_yn") != 1) {
        record = InsertIntoXDataGroup(stored, items);
    } else {
        if (stored) acutRelRb(stored);
        record = acutBuildList(1002, L"{", 0);
        record->rbnext = items;
        last->rbnext = acutBuildList(1002, L"}", 0);
    }
    WriteBlockRecord(carrier, 0, kRowsApp, record);
    acutRelRb(record);
    return Finish();
}
