// The rows the editor wrote and the stamps that tell whether they changed since.
#include "partlist/tables/written_lines.h"

#include <algorithm>

#include "annocore/entity/dim_entity.h"
#include "db/db.h"
#include "partlist/model/row_entities.h"
#include "partlist/tables/read_rows.h"

bool WrittenLines::Unchanged(AcDbObjectId row, const std::vector<CString>& cells, int order, double& rowHeight) {
    const auto found = m_kept.find(row);
    if (found == m_kept.end()) return false;
    Kept& kept = found->second;
    if (!kept.settled || kept.order != order || kept.cells != cells) return false;
    uint64_t stamp = 0;
    if (!ReadStateStamp(row, stamp) || stamp != kept.stamp) return false;
    for (int i = 0; i < kept.links.length(); ++i)
        if (!ReadStateStamp(kept.links[i], stamp) || stamp != kept.linkStamps[static_cast<size_t>(i)]) return false;
    rowHeight = kept.rowHeight;
    kept.met = true;
    return true;
}

void WrittenLines::Keep(AcDbObjectId row, std::vector<CString> cells, int order) {
    Kept& kept = m_kept[row];
    kept.cells = std::move(cells);
    kept.order = order;
    kept.settled = false;
    kept.met = false;
    CZRVDimEntity* entity = nullptr;
    if (acdbOpenObject(entity, row, AcDb::kForRead) != Acad::eOk) {
        m_kept.erase(row);
        return;
    }
    kept.links = entity->GetTableRowLinkIds();
    entity->close();
    kept.met = true;
}

void WrittenLines::Settle() {
    for (auto it = m_kept.begin(); it != m_kept.end();) {
        Kept& kept = it->second;
        CZRVDimEntity* row = nullptr;
        bool keep = kept.met && acdbOpenObject(row, it->first, AcDb::kForRead) == Acad::eOk;
        if (keep) {
            // Balloons linked since would take the row's texts at its next write.
            // The step left the row at the order it was written with (a later step that
            // finds it unchanged leaves its order alone).
            keep = row->GetTableRowLinkIds() == kept.links && row->TableRowBlock().iShow == kept.order &&
                   RowBlockIsItsRefill(row);
            kept.rowHeight = row->TableRowBlock().dRowHeight;
            kept.stamp = row->hostStateStamp();
            row->close();
            kept.linkStamps.assign(static_cast<size_t>(kept.links.length()), 0);
            for (int i = 0; keep && i < kept.links.length(); ++i)
                keep = ReadStateStamp(kept.links[i], kept.linkStamps[static_cast<size_t>(i)]);
        }
        kept.settled = true;
        kept.met = false;
        if (keep) ++it;
        else it = m_kept.erase(it);
    }
}

void WrittenLines::UseFields(const CStringArray& fields) {
    if (static_cast<size_t>(fields.GetSize()) == m_fields.size() &&
        std::equal(m_fields.begin(), m_fields.end(), fields.GetData()))
        return;
    m_kept.clear();
    m_fields.assign(fields.GetData(), fields.GetData() + fields.GetSize());
}

WrittenLines& KeptWrittenLines() {
    static WrittenLines lines;
    return lines;
}
