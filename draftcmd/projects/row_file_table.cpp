// The table from the row file (see row_file_table.h).
#include "draftcmd/projects/row_file_table.h"

#include <string>

#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/frame/insert_jig.h"
#include "draftcmd/projects/block_rows.h"
#include "draftcmd/projects/label_attributes.h"
#include "draftcmd/projects/panel_prompts.h"
#include "draftlib/string_split.h"
#include "lispkit/command_environment_kit.h"
#include "win/file_system.h"

namespace curtainwall {

// Each usable line of the row file becomes one block reference: RowFileFields splits it, and the
// number of fields picks the block drawing that takes them as values. ChuLiShuJu_LSP collects the
// references in one selection set and hands it to the insert jig, so the table moves as a whole.
std::vector<CString> RowFileFields(const CString& line) {
    std::vector<CString> fields;
    for (const wchar_t* skipped : {L"", L" ", L"  ", L"\t", L"\t\t"})
        if (line == skipped) return fields;
    CStringArray parts;
    SplitStringBy(line, L" ", parts);
    for (INT_PTR i = 0; i < parts.GetSize(); ++i) fields.push_back(parts[i]);
    return fields;
}

}  // namespace curtainwall

using namespace curtainwall;

int ChuLiShuJu_LSP() {
    BeginLispCommand();
    const std::wstring rows = InstallPath(L"\\base\\2017\\ShengChengTuZhi\\5.dat");
    if (rows.empty()) {
        EndLispCommand();
        return RTNORM;
    }
    const std::wstring blocks = InstallPath(L"\\base\\2017\\PublicFiles\\Dwg\\Tables\\CLSJ\\CLSJ");
    ads_name table;
    acedSSAdd(nullptr, nullptr, table);
    ads_point at = {0, 0, 0};
    for (const CString& line : ReadLines(rows.c_str())) {
        const std::vector<CString> fields = RowFileFields(line);
        if (fields.empty()) continue;
        // Three fields lead to CLSJ3.dwg. A row without such a file is passed over and takes up no
        // height.
        const std::wstring block = blocks + std::to_wstring(fields.size()) + L".dwg";
        if (!winIsFile(block)) continue;
        ads_name row;
        if (InsertBlockWithValues(block, at, fields) && acdbEntLast(row) == RTNORM) acedSSAdd(row, table, table);
        // Also done after a failed insertion, which therefore leaves its 50 empty.
        at[1] -= 50;
    }
    const ads_point origin = {0, 0, 0};
    ads_point placed;
    RunInsertJig(table, origin, L"", 1, placed);
    // Frees the set only; the rows stay in the drawing.
    acedSSFree(table);
    EndLispCommand();
    return RTNORM;
}
