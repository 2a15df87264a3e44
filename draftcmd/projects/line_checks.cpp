// Line checks (see line_checks.h).
#include "draftcmd/projects/line_checks.h"

#include <cwchar>

#include "ads/commands/command_processor.h"
#include "ads/print.h"
#include "ads/selection/selection_sets.h"
#include "db/db_entity.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/projects/label_attributes.h"
#include "draftlib/string_split.h"
#include "ge/ge_arrays.h"
#include "lispkit/command_environment_kit.h"

namespace curtainwall {

// Commands that take a selection, turn it into a list of entity names with EntitiesOf, and join,
// colour or count what it holds. LTPL and JCCD gather their results in a second selection set,
// pass it to a host command and free it; JCCD decides with Meet which entities belong there. SLJS
// reads the radii of circles and counts them through TallyRadius, whose tally is itself text: the
// radius is compared as printed with six decimals, so 5 and 5.0000001 share the entry "5.000000".
void TallyRadius(std::vector<CString>& tally, double radius) {
    CString key;
    key.Format(L"%f", radius);
    for (CString& entry : tally) {
        CStringArray words;
        SplitAtSpaces(entry, words);
        if (words.GetSize() < 2 || words[0] != key) continue;
        entry.Format(L"%s %d", key.GetString(), std::wcstol(words[1].GetString(), nullptr, 10) + 1);
        return;
    }
    tally.push_back(key + L" 1");
}

}  // namespace curtainwall

using namespace curtainwall;

namespace {

// Copies the names into arrays, because ads_name is a raw array and cannot be a vector element.
// Without a type every readable entry is taken; entries whose name cannot be read are skipped.
std::vector<std::array<int64_t, 2>> EntitiesOf(const ads_name set, const wchar_t* type = nullptr) {
    std::vector<std::array<int64_t, 2>> entities;
    int32_t length = 0;
    if (acedSSLength(set, &length) != RTNORM) return entities;
    for (int32_t i = 0; i < length; ++i) {
        ads_name entity;
        if (acedSSName(set, i, entity) != RTNORM) continue;
        if (type && EntityTypeOf(entity).CompareNoCase(type) != 0) continue;
        entities.push_back({entity[0], entity[1]});
    }
    return entities;
}

// An entity that cannot be resolved or opened counts as not meeting.
bool Meet(const std::array<int64_t, 2>& a, const std::array<int64_t, 2>& b) {
    AcDbObjectId ia, ib;
    if (acdbGetObjectId(ia, a.data()) != Acad::eOk || acdbGetObjectId(ib, b.data()) != Acad::eOk) return false;
    AcDbEntity* first = nullptr;
    AcDbEntity* second = nullptr;
    if (acdbOpenObject(first, ia, AcDb::kForRead) != Acad::eOk) return false;
    // The first entity is already open here and has to be closed on this way out too.
    if (acdbOpenObject(second, ib, AcDb::kForRead) != Acad::eOk) {
        first->close();
        return false;
    }
    AcGePoint3dArray points;
    // Neither entity is extended, so only points lying on both count; lines that share just an end
    // point meet as well.
    first->intersectWith(second, AcDb::kOnBothOperands, points);
    first->close();
    second->close();
    return points.length() > 0;
}

}  // namespace

int LTPL() {
    ads_name selection;
    const bool selected = acedSSGet(nullptr, nullptr, nullptr, nullptr, selection) == RTNORM;
    // The decltype only names the vector type and does not call EntitiesOf. A cancelled selection
    // thus gives an empty list and ends in the same message as a selection without lines.
    const auto lines = selected ? EntitiesOf(selection, L"LINE") : decltype(EntitiesOf(selection)){};
    if (selected) acedSSFree(selection);
    if (lines.empty()) {
        acedAlert(L"\n选择的图形有问题，请重新选择");
        return RTNORM;
    }
    ads_name joined;
    acedSSAdd(nullptr, nullptr, joined);
    // Starts at 1 because the first line is given to PEDIT by itself as the object to edit.
    for (size_t i = 1; i < lines.size(); ++i) acedSSAdd(lines[i].data(), joined, joined);
    // The first empty string accepts PEDIT's offer to turn the line into a polyline, the second
    // ends the selection for J, the last leaves the command.
    acedCommandS(RTSTR, L"PEDIT", RTENAME, lines.front().data(), RTSTR, L"", RTSTR, L"J", RTPICKS, joined, RTSTR, L"",
                 RTSTR, L"", RTNONE);
    acedSSFree(joined);
    return RTNORM;
}

int JCCD() {
    BeginLispCommand();
    acutPrintf(L"\n%s", L"选择需要插入属性块的线，回车结束");
    ads_name selection;
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, selection) == RTNORM) {
        const auto entities = EntitiesOf(selection);
        acedSSFree(selection);
        std::vector<bool> meeting(entities.size(), false);
        // Each pair is tested once and a hit marks both, so five entities take ten tests; the work
        // grows with the square of the selection.
        for (size_t i = 0; i < entities.size(); ++i)
            for (size_t k = i + 1; k < entities.size(); ++k)
                if (Meet(entities[i], entities[k])) meeting[i] = meeting[k] = true;
        ads_name red;
        acedSSAdd(nullptr, nullptr, red);
        int count = 0;
        for (size_t i = 0; i < entities.size(); ++i)
            if (meeting[i]) {
                acedSSAdd(entities[i].data(), red, red);
                ++count;
            }
        // A meeting marks two entities at once, so the count is either 0 or at least 2. Colour 1
        // is red.
        if (count > 1)
            acedCommandS(RTSTR, L"CHANGE", RTPICKS, red, RTSTR, L"", RTSTR, L"P", RTSTR, L"C", RTSHORT, 1, RTSTR, L"",
                         RTNONE);
        acedSSFree(red);
    }
    EndLispCommand();
    return RTNORM;
}

int SLJS() {
    BeginLispCommand();
    ads_name selection;
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, selection) == RTNORM) {
        std::vector<CString> tally;
        for (const auto& circle : EntitiesOf(selection, L"CIRCLE")) {
            resbuf* data = acdbEntGet(circle.data());
            // Group 40 of a circle is its radius.
            for (const resbuf* rb = data; rb; rb = rb->rbnext)
                if (rb->restype == 40) TallyRadius(tally, rb->resval.rreal);
            acutRelRb(data);
        }
        acedSSFree(selection);
        // The tally goes to the command line, one radius a line.
        for (const CString& entry : tally) acutPrintf(L"\n%s", entry.GetString());
    }
    EndLispCommand();
    return RTNORM;
}
