// The selection at "Select objects:" (see interactive_selection.h).
#include "ads/selection/interactive_selection.h"

#include <algorithm>
#include <cwctype>
#include <unordered_set>

#include "ads/commands/command_selection.h"
#include "ads/input_queue.h"
#include "ads/prompt_point_text.h"
#include "ads/prompts.h"
#include "ads/selection/selection_scan.h"
#include "base/format.h"
#include "db/db_database.h"
#include "db/db_entity.h"
#include "db/db_handle.h"
#include "db/tables/layer_table_record.h"
#include "ed/transcript.h"
#include "ed/wait_input.h"
#include "gi/entity_picking.h"

namespace selection {
namespace {

// Runs the object selection prompt as a loop. Session takes one answer at a time from a
// SelectionAnswers source and turns it into candidate ids, by a pick, a handle, a region or an
// option word. All candidates go through take, the one place where the selection changes: it
// filters them, then adds or removes them depending on the mode that Remove and Add switch. Only a
// run that ends without a cancel hands its ids to the caller. selectInteractively runs the loop on
// the document's input queue, selectWithAnswers on any source.
enum class Option { Window, Crossing, WindowPolygon, CrossingPolygon, Fence, All, Last, Previous, Remove, Add };

struct OptionWord {
    const wchar_t* abbreviation;
    const wchar_t* word;
    Option option;
};
// Both spellings must be upper case, because optionOf upper-cases the input and compares whole
// words. A partial word such as "WIN" matches nothing.
constexpr OptionWord kOptions[] = {
    {L"W", L"WINDOW", Option::Window},          {L"C", L"CROSSING", Option::Crossing},
    {L"WP", L"WPOLYGON", Option::WindowPolygon}, {L"CP", L"CPOLYGON", Option::CrossingPolygon},
    {L"F", L"FENCE", Option::Fence},            {L"ALL", L"ALL", Option::All},
    {L"L", L"LAST", Option::Last},              {L"P", L"PREVIOUS", Option::Previous},
    {L"R", L"REMOVE", Option::Remove},          {L"A", L"ADD", Option::Add},
};

constexpr const wchar_t* kInvalid =
    L"\n*Invalid selection*\nExpects a point or Window/Last/Crossing/ALL/Fence/WPolygon/CPolygon/Add/Remove/Previous";

// Drops white space anywhere in the text, upper-cases the rest and strips leading "_" and "." in
// any mix, so "_.w p" becomes "WP" and gives WindowPolygon. Text that ends up empty matches no
// table entry and gives nullopt.
std::optional<Option> optionOf(const std::wstring& text) {
    std::wstring word;
    for (wchar_t c : text)
        if (!std::iswspace(c)) word += static_cast<wchar_t>(std::towupper(c));
    while (!word.empty() && (word[0] == L'_' || word[0] == L'.')) word.erase(0, 1);
    for (const OptionWord& o : kOptions)
        if (word == o.abbreviation || word == o.word) return o.option;
    return std::nullopt;
}

void echo(const std::wstring& text) { currentTranscript().append(text); }

// Opening the id as an AcDbEntity also turns down ids of objects that are not entities, such as a
// layer record. The entity is closed at once; only the outcome of the open matters.
bool liveEntity(AcDbObjectId id) {
    if (id.isNull() || !id.isValid() || id.isErased()) return false;
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return false;
    entity->close();
    return true;
}

// An entity or layer that cannot be opened counts as not locked, so take keeps it in the
// selection.
bool onLockedLayer(AcDbObjectId id) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return false;
    // The layer id is copied out before the close, since the entity pointer must not be used after
    // it.
    const AcDbObjectId layerId = entity->layerId();
    entity->close();
    AcDbLayerTableRecord* layer = nullptr;
    if (acdbOpenObject(layer, layerId, AcDb::kForRead) != Acad::eOk) return false;
    const bool locked = layer->isLocked();
    layer->close();
    return locked;
}

// Holds the state of one selection. The answers, options and filter are kept by reference, so they
// must outlive the session; selectWithAnswers keeps it on the stack for a single call.
class Session {
public:
    Session(SelectionAnswers& answers, AcDbDatabase* db, const InteractiveOptions& options,
            const SelectionFilter& filter)
        : m_answers(answers), m_options(options), m_filter(filter), m_db(db) {}

    // On a cancel the caller's vector is left as it was. Otherwise it is overwritten, with an
    // empty list when nothing was selected or everything was removed again, and the result is then
    // RTERROR.
    int run(std::vector<AcDbObjectId>& selected) {
        while (true) {
            const int status = step();
            if (status == RTCAN) return RTCAN;
            // With single set, an answer that adds nothing does not end the loop; the prompt comes
            // again until the selection holds something or the user presses Enter.
            if (status == RTNONE || (m_options.single && !m_ids.empty())) break;
        }
        selected = m_ids;
        return m_ids.empty() ? RTERROR : RTNORM;
    }

    int lockedLeftOut() const { return m_locked; }

private:
    // One answer to the prompt: RTNORM, RTNONE (Enter: done) or RTCAN.
    int step() {
        using K = InputEntry::Kind;
        // The prompt is chosen anew at each step, so Remove or Add shows its effect at the very
        // next prompt.
        const SelectionAnswer answer = m_answers.next(m_removing ? m_options.removePrompt : m_options.addPrompt);
        if (answer.kind == SelectionAnswer::Kind::Invalid) {
            m_answers.complain(kInvalid);
            return RTNORM;
        }
        if (answer.kind == SelectionAnswer::Kind::Entities) {
            std::vector<AcDbObjectId> live;
            for (const AcDbObjectId& id : answer.entities)
                if (liveEntity(id)) live.push_back(id);
            // A list that named entities of which none is live is complained about. A list that
            // was empty from the start goes to take and is reported as "0 found".
            if (live.empty() && !answer.entities.empty())
                m_answers.complain(kInvalid);
            else
                take(live);
            return RTNORM;
        }
        const InputEntry& e = answer.entry;
        switch (e.kind) {
        case K::Cancel: return RTCAN;
        case K::Enter: return RTNONE;
        case K::Point:
        case K::PickAt: return pickOrWindow(e.point);
        case K::PickHandle: {
            AcDbObjectId id;
            // The false argument asks only for an existing id, so an unknown handle does not
            // create one. A handle that leads to no live entity is reported as "0 found", not as
            // an invalid selection.
            if (m_db && m_db->getAcDbObjectId(id, false, AcDbHandle(e.text.c_str())) == Acad::eOk && liveEntity(id))
                take({id});
            else
                take({});
            return RTNORM;
        }
        case K::Text:
        case K::Keyword: {
            // Option words are tried before anything else. Only typed text, not a keyword entry,
            // is then read as a point.
            if (auto option = optionOf(e.text)) return applyOption(*option);
            if (e.kind == K::Text)
                if (auto p = parsePointText(e.text, currentPointTextSettings())) return pickOrWindow(p->data());
            // giveBack comes last in the condition because it acts on the source: the answer may
            // only be returned when the selection is really about to end. A source that keeps the
            // default giveBack falls through to the complaint.
            if (m_options.textEndsSelection && !m_ids.empty() && m_answers.giveBack()) return RTNONE;
            m_answers.complain(kInvalid);
            return RTNORM;
        }
        default: m_answers.complain(kInvalid); return RTNORM;
        }
    }

    // Picks with the point in world coordinates, while the corners of an implied window stay in
    // user coordinates, as windowRegion is given them in applyOption too.
    int pickOrWindow(const double user[3]) {
        const AcGePoint3d world = userToWorld(user);
        const double radius = pickBoxRadius();
        std::vector<AcDbObjectId> found;
        if (m_options.everythingUnderPick) {
            for (const gi::EntityHit& hit : gi::entitiesNear(m_db, world, radius)) found.push_back(hit.id);
        } else if (AcDbObjectId id = gi::pickEntity(m_db, world, radius); !id.isNull()) {
            found.push_back(id);
        }
        // This tests the hits before the filter is applied. An entity the filter refuses still
        // counts as hit, so picking it reports "1 found, 1 filtered out" and opens no window.
        if (!found.empty()) {
            take(found);
            return RTNORM;
        }
        // Nothing under the pick box: the point opens a window.
        ads_point other;
        const int status = m_answers.point(user, true, L"\nSpecify opposite corner: ", false, other);
        if (status == RTCAN) return RTCAN;
        // Enter at the second corner drops the window and returns to the selection prompt with the
        // selection unchanged.
        if (status != RTNORM) return RTNORM;
        // The direction is judged by user x alone: from 10 to 40 is a window, from 40 to 10 a
        // crossing window. Equal x counts as a window.
        const RegionTest test = other[0] >= user[0] ? RegionTest::Inside : RegionTest::Crossing;
        take(entitiesInRegion(m_db, windowRegion(user, other), test));
        return RTNORM;
    }

    int applyOption(Option option) {
        switch (option) {
        case Option::Window:
        case Option::Crossing: {
            ads_point first, second;
            int status = m_answers.point(nullptr, false, L"\nSpecify first corner: ", false, first);
            // The second corner is asked for only after a valid first one, so status holds the
            // result of whichever prompt came last and one check for a cancel serves both.
            if (status == RTNORM) status = m_answers.point(first, true, L"\nSpecify opposite corner: ", false, second);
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
            // A fence needs two points to form a line and a polygon three to enclose an area. A
            // shorter chain selects nothing and gives no report.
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
            // Entities of the previous selection may have been erased since, so each is checked
            // again.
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
        const int first =
            m_answers.point(nullptr, false, fence ? L"\nSpecify first fence point: " : L"\nFirst polygon point: ", false, p);
        if (first == RTCAN) return false;
        // Enter at the first prompt is no cancel: the chain stays empty and the caller's count
        // check drops it.
        if (first != RTNORM) return true;
        points.emplace_back(p[0], p[1], p[2]);
        while (true) {
            // The base is rebuilt from the last point in each round, so after an Undo the rubber
            // band starts from the point before the one taken back.
            ads_point base = {points.back().x, points.back().y, points.back().z};
            const int status = m_answers.point(
                base, false, fence ? L"\nSpecify next fence point or [Undo]: " : L"\nSpecify endpoint of line or [Undo]: ",
                true, p);
            if (status == RTCAN) return false;
            if (status == RTKWORD) {
                // Undo keeps the first point: two points become one, and a further Undo changes
                // nothing.
                if (points.size() > 1) points.pop_back();
                continue;
            }
            if (status != RTNORM) return true;
            points.emplace_back(p[0], p[1], p[2]);
        }
    }

    // Adds the entities (or takes them out in remove mode) and says how many were found.
    void take(const std::vector<AcDbObjectId>& found) {
        std::vector<AcDbObjectId> passing = filtered(found, m_filter);
        // Counted before locked layers are looked at, so entities left out for their layer do not
        // show up as filtered out.
        const size_t filteredOut = found.size() - passing.size();
        if (m_options.leaveOutLockedLayers) {
            const auto locked = std::remove_if(passing.begin(), passing.end(), onLockedLayer);
            // The count must be read between remove_if and erase, while the leftover tail still
            // exists; its length is the number of locked entities.
            m_locked += static_cast<int>(passing.end() - locked);
            passing.erase(locked, passing.end());
        }
        size_t changed = 0;
        if (m_removing) {
            // Collecting the ids that really were members lets a single sweep clear them from
            // m_ids while the remaining ones keep their order. An id listed twice is counted once.
            std::unordered_set<AcDbObjectId> removed;
            for (const AcDbObjectId& id : passing)
                if (m_members.erase(id)) removed.insert(id);
            changed = removed.size();
            if (changed > 0)
                m_ids.erase(std::remove_if(m_ids.begin(), m_ids.end(),
                                           [&](const AcDbObjectId& id) { return removed.count(id) > 0; }),
                            m_ids.end());
        } else {
            // An id already held fails the insert and keeps its first position, so m_ids stays
            // free of duplicates.
            for (const AcDbObjectId& id : passing)
                if (m_members.insert(id).second) {
                    m_ids.push_back(id);
                    ++changed;
                }
        }
        // The first number is what the answer found, not what changed: picking a held entity again
        // still says "1 found". In remove mode, three found with one refused and one of the others
        // held gives "3 found, 1 filtered out, 1 removed".
        std::wstring report = hostFormat(L"%d found", static_cast<int>(found.size()));
        if (filteredOut > 0) report += hostFormat(L", %d filtered out", static_cast<int>(filteredOut));
        if (m_removing) report += hostFormat(L", %d removed", static_cast<int>(changed));
        m_answers.note(L" " + report);
    }

    SelectionAnswers& m_answers;
    const InteractiveOptions& m_options;
    const SelectionFilter& m_filter;
    AcDbDatabase* m_db;
    std::vector<AcDbObjectId> m_ids;          // in the order they were selected
    std::unordered_set<AcDbObjectId> m_members;  // the same, for membership tests
    bool m_removing = false;
    int m_locked = 0;
};

}  // namespace

// Entry kinds not listed in the switch are consumed and skipped without showing the prompt again.
SelectionAnswer UserSelectionAnswers::next(const std::wstring& prompt) {
    using K = InputEntry::Kind;
    echo(prompt);
    while (true) {
        SelectionAnswer answer;
        answer.entry = hostTakeWaitInput();
        switch (answer.entry.kind) {
        case K::Cancel: echo(L"*Cancel*"); return answer;
        case K::Text:
        case K::Keyword: echo(answer.entry.text); return answer;
        case K::Enter:
        case K::Point:
        case K::PickAt:
        case K::PickHandle:
        case K::Number: return answer;
        default: continue;
        }
    }
}

int UserSelectionAnswers::point(const double* base, bool corner, const std::wstring& prompt, bool offerUndo,
                                double out[3]) {
    if (corner) return acedGetCorner(base, prompt.c_str(), out);
    // acedInitGet applies only to the next input call, so it must stand directly before
    // acedGetPoint. "Undo" then comes back as RTKWORD, the one keyword askChain has to expect.
    if (offerUndo) acedInitGet(0, L"Undo");
    return acedGetPoint(base, prompt.c_str(), out);
}

void UserSelectionAnswers::note(const std::wstring& text) { echo(text); }

void UserSelectionAnswers::complain(const std::wstring& text) { echo(text); }

int selectWithAnswers(SelectionAnswers& answers, AcDbDatabase* db, const InteractiveOptions& options,
                      const SelectionFilter& filter, std::vector<AcDbObjectId>& selected, int* lockedLeftOut) {
    Session session(answers, db, options, filter);
    const int status = session.run(selected);
    // Written whatever the status, so the count is also set after a cancel or an empty selection.
    if (lockedLeftOut) *lockedLeftOut = session.lockedLeftOut();
    return status;
}

int selectInteractively(const InteractiveOptions& options, const SelectionFilter& filter,
                        std::vector<AcDbObjectId>& selected) {
    UserSelectionAnswers user;
    return selectWithAnswers(user, selectionDatabase(), options, filter, selected);
}

}  // namespace selection
