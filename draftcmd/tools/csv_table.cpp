// The CSV table command.
#include "draftcmd/tools/csv_table.h"

#include "ads/commands/command_processor.h"
#include "ads/host_allocator.h"
#include "ads/selection/selection_sets.h"
#include "draftcmd/frame/insert_jig.h"
#include "draftlib/string_split.h"
#include "ed/get_file.h"
#include "lispkit/command_wrappers_kit.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/line_files_kit.h"
#include "lispkit/selection_sets_kit.h"

namespace {

constexpr double kCellWidth = 100, kCellHeight = 50;

void Line(double x1, double y1, double x2, double y2) {
    const ads_point a = {x1, y1, 0}, b = {x2, y2, 0};
    CmdLine(a, b);
}

}  // namespace

std::vector<std::vector<std::wstring>> CsvCells(const std::vector<std::wstring>& lines) {
    std::vector<std::vector<std::wstring>> rows;
    for (const std::wstring& line : lines) {
        CStringArray parts;
        SplitStringBy(CString(line.c_str()), CString(L","), parts);
        std::vector<std::wstring> row;
        for (int i = 0; i < parts.GetSize(); ++i) row.emplace_back(parts[i].GetString());
        if (!rows.empty() && row.size() > rows.front().size()) row.resize(rows.front().size());
        rows.push_back(row);
    }
    return rows;
}

int TTR() {
    resbuf chosen{};
    chosen.restype = RTNONE;
    if (acedGetFileD(L"选择文件", L"C://", L"csv", 0, &chosen) != RTNORM || chosen.restype != RTSTR) return RTNORM;
    const std::wstring path = chosen.resval.rstring;
    acad_free(chosen.resval.rstring);
    std::vector<std::wstring> lines;
    resbuf* read = ReadLinesSupport(path.c_str());
    for (const resbuf* rb = read; rb; rb = rb->rbnext)
        if (rb->restype == 5005 && rb->resval.rstring) lines.emplace_back(rb->resval.rstring);
    acutRelRb(read);
    const auto rows = CsvCells(lines);

    ads_name mark;
    MarkLastEntity(mark);
    for (size_t i = 0; i < rows.size(); ++i)
        for (size_t j = 0; j < rows[i].size(); ++j) {
            // An empty cell would end the TEXT command's prompt: it is left empty.
            if (rows[i][j].empty()) continue;
            const ads_point at = {kCellWidth / 2 + kCellWidth * j, -kCellHeight / 2 - kCellHeight * i, 0};
            acedCommandS(RTSTR, L"TEXT", RTSTR, L"J", RTSTR, L"MC", RT3DPOINT, at, RTREAL, 12.0, RTREAL, 0.0, RTSTR,
                         rows[i][j].c_str(), RTNONE);
        }
    const size_t c = rows.size(), n = rows.empty() ? 0 : rows.front().size();
    for (size_t k = 0; k <= c; ++k) Line(0, -kCellHeight * k, kCellWidth * n, -kCellHeight * k);
    for (size_t k = 0; k <= n; ++k) Line(kCellWidth * k, 0, kCellWidth * k, -kCellHeight * c);
    ads_name made;
    SelectEntitiesAfter(mark, made);
    const ads_point origin = {0, 0, 0};
    ads_point placed;
    RunInsertJig(made, origin, L"\n 点取图形位置：", 1, placed);
    acedSSFree(made);
    return RTNORM;
}
