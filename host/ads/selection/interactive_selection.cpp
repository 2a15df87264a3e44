// The user's selection at "Select objects:" (see interactive_selection.h).
#include "ads/selection/interactive_selection.h"

#include <algorithm>
#include <cwctype>

#include "ads/commands/command_selection.h"
#include "ads/input_queue.h"
#include "ads/prompt_point_text.h"
#include "ads/prompts.h"
#include "ads/selection/selection_scan.h"
#include "base/format.h"
#include "db/db_database.h"
#include "db/db_entity.h"
#include "db/db_handle.h"
#include "ed/transcript.h"
#include "ed/wait_input.h"
#include "gi/entity_picking.h"

namespace selection {
namespace {

enum class Option { Window, Crossing, WindowPolygon, CrossingPolygon, Fence, All, Last, Previous, Remove, Add };

struct OptionWord {
    const wchar_t* abbreviation;
    const wchar_t* word;
    Option option;
};
constexpr OptionWord kOptions[] = {
    {L"W", L"WINDOW", Option::Window},          {L"C", L"CROSSING", Option::Crossing},
    {L"WP", L"WPOLYGON", Option::WindowPolygon}, {L"CP", L"CPOLYGON", Option::CrossingPolygon},
    {L"F", L"FENCE", Option::Fence},            {L"ALL", L"ALL", Option::All},
    {L"L", L"LAST", Option::Last},              {L"P", L"PREVIOUS", Option::Previous},
    {L"R", L"REMOVE", Option::Remove},          {L"A", L"ADD", Option::Add},
};

constexpr const wchar_t* kInvalid =
    L"\n*Invalid selection*\nExpects a point or Window/Last/Crossing/ALL/Fence/WPolygon/CPolygon/Add/Remove/Previous";

std::optional<Option> optionOf(const std::wstring& text) {
    std::wstring word;
    for (wchar_t c : text)
        if (!std::iswspace(c)) word += static_cast<wchar_t>(std::towupper(c));
    while (!word.empty() && word[0] == L'_') word.erase(0, 1);
    for (const OptionWord& o : kOptions)
        if (word == o.abbreviation || word == o.word) return o.option;
    return std::nullopt;
}

void echo(const std::wstring& text) { currentTranscript().append(text); }

bool liveEntity(AcDbObjectId id) {
    if (id.isNull() || !id.isValid() || id.isErased()) return false;
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return false;
    entity->close();
    return true;
}

class Session {
public:
    Session(const InteractiveOptions& options, const SelectionFilter& filter)
        : m_options(options), m_filter(filter), m_db(selectionDatabase()) {}

    int run(std::vector<AcDbObjectId>& selected) {
        echo(m_options.addPrompt);
        while (true) {
            const int status = step();
            if (status == RTCAN) return RTCAN;
            if (status == RTNONE || (m_options.single && !m_ids.empty())) break;
            echo(m_removing ? m_options.removePrompt : m_options.addPrompt);
        }
        if (m_ids.empty()) return RTERROR;
        selected = m_ids;
        return RTNORM;
    }

private:
    // One answer to the prompt: RTNORM, RTNONE (Enter: done) or RTCAN.
    int step() {
        using K = InputEntry::Kind;
        while (true) {
            const InputEntry e = hostTakeWaitInput();
            switch (e.kind) {
            case K::Cancel: echo(L"*Cancel*"); return RTCAN;
            case K::Enter: return RTNONE;
            case K::Point:
            case K::PickAt: return pickOrWindow(e.point);
            case K::PickHandle: {
                AcDbObjectId id;
                if (m_db && m_db->getAcDbObjectId(id, false, AcDbHandle(e.text.c_str())) == Acad::eOk && liveEntity(id))
                    take({id});
                else
                    take({});
                return RTNORM;
            }
            case K::Text:
            case K::Keyword: {
                echo(e.text);
                if (auto option = optionOf(e.text)) return applyOption(*option);
                if (e.kind == K::Text)
                    if (auto p = parsePointText(e.text, currentPointTextSettings())) return pickOrWindow(p->data());
                echo(kInvalid);
                return RTNORM;
            }
            case K::Number: echo(kInvalid); return RTNORM;
            default: continue;
            }
        }
    }

    int pickOrWindow(const double user[3]) {
        const AcGePoint3d world = userToWorld(user);
        const double radius = pickBoxRadius();
        std::vector<AcDbObjectId> found;
        if (m_options.everythingUnderPick) {
            for (const gi::EntityHit& hit : gi::entitiesNear(m_db, world, radius)) found.push_back(hit.id);
        } else if (AcDbObjectId id = gi::pickEntity(m_db, world, radius); !id.isNull()) {
            found.push_back(id);
        }
        if (!found.empty()) {
            take(found);
            return RTNORM;
        }
        // Nothing under the pick box: the point opens a window.
        ads_point other;
        const int status = acedGetCorner(user, L"\nSpecify opposite corner: ", other);
        if (status == RTCAN) return RTCAN;
        if (status != RTNORM) return RTNORM;
        const RegionTest test = other[0] >= user[0] ? RegionTest::Inside : RegionTest::Crossing;
        take(entitiesInRegion(m_db, windowRegion(user, other), test));
        return RTNORM;
    }

    int applyOption(Option option) {
        switch (option) {
        case Option::Window:
        case Option::Crossing: {
            ads_point first, second;
            int status = acedGetPoint(nullptr, L"\nSpecify first corner: ", first);
            if (status == RTNORM) status = acedGetCorner(first, L"\nSpecify opposite corner: ", second);
            if (status == RTCAN) return RTCAN;
            if (status == RTNORM)
                take(entitiesInRegion(m_db, windowRegion(first, second),
                                      option == Option::Window ? RegionTest::Inside : RegionTest::Crossing));
            return RTNORM;
        }
        case Option::WindowPolygon:
        case Option::CrossingPolygon:
        case Option::Fence: {
            const bool fence = option == Option::Fence;
            std::vector<AcGePoint3d> points;
            if (!askChain(fence, points)) return RTCAN;
            const size_t needed = fence ? 2 : 3;
            if (points.size() >= needed) {
                const RegionTest test = fence ? RegionTest::Fence
                                              : (option == Option::WindowPolygon ? RegionTest::Inside
                                                                                 : RegionTest::Crossing);
                take(entitiesInRegion(m_db, planRegion(points), test));
            }
            return RTNORM;
        }
        case Option::All: take(currentSpaceThawedEntities(m_db)); return RTNORM;
        case Option::Last: {
            const AcDbObjectId last = lastSeenEntity(m_db);
            take(last.isNull() ? std::vector<AcDbObjectId>{} : std::vector<AcDbObjectId>{last});
            return RTNORM;
        }
        case Option::Previous: {
            std::vector<AcDbObjectId> previous;
            for (const AcDbObjectId& id : previousSelection())
                if (liveEntity(id)) previous.push_back(id);
            take(previous);
            return RTNORM;
        }
        case Option::Remove: m_removing = true; return RTNORM;
        case Option::Add: m_removing = false; return RTNORM;
        }
        return RTNORM;
    }

    // The points of a polygon or fence, until Enter; false on a cancel.
    bool askChain(bool fence, std::vector<AcGePoint3d>& points) {
        ads_point p;
        const int first = acedGetPoint(nullptr, fence ? L"\nSpecify first fence point: " : L"\nFirst polygon point: ", p);
        if (first == RTCAN) return false;
        if (first != RTNORM) return true;
        points.emplace_back(p[0], p[1], p[2]);
        while (true) {
            acedInitGet(0, L"Undo");
            ads_point base = {points.back().x, points.back().y, points.back().z};
            const int status = acedGetPoint(base, fence ? L"\nSpecify next fence point or [Undo]: "
                                                        : L"\nSpecify endpoint of line or [Undo]: ",
                                            p);
            if (status == RTCAN) return false;
            if (status == RTKWORD) {
                if (points.size() > 1) points.pop_back();
                continue;
            }
            if (status != RTNORM) return true;
            points.emplace_back(p[0], p[1], p[2]);
        }
    }

    // Adds the entities (or takes them out in remove mode) and says how many were found.
    void take(const std::vector<AcDbObjectId>& found) {
        const std::vector<AcDbObjectId> passing = filtered(found, m_filter);
        size_t changed = 0;
        for (const AcDbObjectId& id : passing) {
            auto it = std::find(m_ids.begin(), m_ids.end(), id);
            if (m_removing && it != m_ids.end()) {
                m_ids.erase(it);
                ++changed;
            } else if (!m_removing && it == m_ids.end()) {
                m_ids.push_back(id);
                ++changed;
            }
        }
        std::wstring report = hostFormat(L"%d found", static_cast<int>(found.size()));
        if (passing.size() < found.size())
            report += hostFormat(L", %d filtered out", static_cast<int>(found.size() - passing.size()));
        if (m_removing) report += hostFormat(L", %d removed", static_cast<int>(changed));
        echo(L" " + report);
    }

    const InteractiveOptions& m_options;
    const SelectionFilter& m_filter;
    AcDbDatabase* m_db;
    std::vector<AcDbObjectId> m_ids;
    bool m_removing = false;
};

}  // namespace

int selectInteractively(const InteractiveOptions& options, const SelectionFilter& filter,
                        std::vector<AcDbObjectId>& selected) {
    return Session(options, filter).run(selected);
}

}  // namespace selection
