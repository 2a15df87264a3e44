// Reading an older parts-list row through the host's filer.
#include "partlist/extraction/legacy_row_record.h"

#include "db/db_entity.h"
#include "db/filers/dwg_tape_filer.h"
#include "rx/rx_object.h"

namespace {

constexpr int kRowRecordWord = 20031;

const AcRxClass* LegacyRowClass() {
    static const AcRxClass* found = nullptr;
    if (!found) found = acrxFindClass(L"AcDbMXBLineV2");
    return found;
}

}  // namespace

bool ReadLegacyRowRecord(const AcDbEntity* entity, LegacyRowRecord& record) {
    const AcRxClass* rowClass = LegacyRowClass();
    if (!entity || !rowClass || !entity->isKindOf(rowClass)) return false;
    DwgTapeFiler common, whole;
    if (entity->AcDbEntity::dwgOutFields(&common) != Acad::eOk || entity->dwgOutFields(&whole) != Acad::eOk) return false;
    const std::vector<TapeValue>& v = whole.values();
    size_t at = common.values().size();
    auto is = [&](TapeValueType type) { return at < v.size() && v[at].type == type; };
    // Format word, format, class name, two texts, normal, position, then five shorts (the
    // column count, sides, mark, a spare and the row number).
    if (!is(TapeValueType::Int16) || v[at].integer != kRowRecordWord) return false;
    ++at;
    if (!is(TapeValueType::Int16)) return false;
    ++at;
    if (!is(TapeValueType::String)) return false;
    record.className = v[at++].text.c_str();
    for (int i = 0; i < 2; ++i, ++at)
        if (!is(TapeValueType::String)) return false;
    if (!is(TapeValueType::Vector3d)) return false;
    ++at;
    if (!is(TapeValueType::Point3d)) return false;
    record.position = AcGePoint3d(v[at].reals[0], v[at].reals[1], v[at].reals[2]);
    ++at;
    for (int i = 0; i < 5; ++i, ++at)
        if (!is(TapeValueType::Int16)) return false;
    record.cells.clear();
    record.headers.clear();
    while (is(TapeValueType::String)) record.cells.push_back(v[at++].text.c_str());
    // The cells' measures and the row's sizes (reals), its seven colours and flags
    // (shorts), then per column: header, width, alignment, code letter.
    while (is(TapeValueType::Double)) ++at;
    while (is(TapeValueType::Int16)) ++at;
    while (at + 3 < v.size() && v[at].type == TapeValueType::String && v[at + 1].type == TapeValueType::Double &&
           v[at + 2].type == TapeValueType::Int16 && v[at + 3].type == TapeValueType::String) {
        record.headers.push_back(v[at].text.c_str());
        at += 4;
    }
    return true;
}
