// acedSSGet: reads the mode, gathers the entities the mode names, runs the filter and
// makes the set (see selection_sets.h for the modes).
#include <cwctype>
#include <optional>
#include <string>

#include "ads/commands/command_selection.h"
#include "ads/selection/interactive_selection.h"
#include "ads/selection/pickfirst.h"
#include "ads/selection/selection_scan.h"
#include "ads/selection/selection_sets.h"
#include "db/db_entity.h"
#include "gi/entity_picking.h"

namespace {

using selection::RegionTest;

enum class Mode { Interactive, PickAtPoint, All, AllThawed, Window, Crossing, WindowPolygon, CrossingPolygon, Fence,
                  Last, Previous, Implied };

struct ModeWord {
    const wchar_t* word;
    Mode mode;
};
constexpr ModeWord kModes[] = {
    {L"X", Mode::All},       {L"A", Mode::AllThawed},       {L"W", Mode::Window},
    {L"C", Mode::Crossing},  {L"WP", Mode::WindowPolygon},  {L"CP", Mode::CrossingPolygon},
    {L"F", Mode::Fence},     {L"L", Mode::Last},            {L"P", Mode::Previous},
    {L"I", Mode::Implied},
};

struct ReadMode {
    Mode mode = Mode::Interactive;
    selection::InteractiveOptions interactive;
    bool promptsGiven = false;
};

// The mode text: a word of kModes, or colon options (":S", ":E", ":$", any order, with
// the "+." point-pick prefix allowed); null or empty: interactive. Nullopt when unknown.
std::optional<ReadMode> readMode(const ACHAR* text) {
    ReadMode read;
    std::wstring m;
    for (const ACHAR* c = text; c && *c; ++c)
        if (*c != L'_' && !std::iswspace(*c)) m += static_cast<wchar_t>(std::towupper(*c));
    if (m.empty()) return read;
    if (m.rfind(L"+.", 0) == 0) m.erase(0, 2);
    if (!m.empty() && m[0] == L':') {
        for (size_t i = 0; i < m.size(); i += 2) {
            if (m[i] != L':' || i + 1 >= m.size()) return std::nullopt;
            switch (m[i + 1]) {
            case L'S': read.interactive.single = true; break;
            case L'E': read.interactive.everythingUnderPick = true; break;
            case L'$': read.promptsGiven = true; break;
            default: return std::nullopt;
            }
        }
        return read;
    }
    for (const ModeWord& w : kModes)
        if (m == w.word) {
            read.mode = w.mode;
            return read;
        }
    return std::nullopt;
}

std::vector<AcGePoint3d> pointList(const void* list) {
    std::vector<AcGePoint3d> points;
    for (auto* rb = static_cast<const resbuf*>(list); rb; rb = rb->rbnext)
        if (rb->restype == RTPOINT || rb->restype == RT3DPOINT || (rb->restype >= 10 && rb->restype <= 17))
            points.emplace_back(rb->resval.rpoint[0], rb->resval.rpoint[1],
                                rb->restype == RTPOINT ? 0.0 : rb->resval.rpoint[2]);
    return points;
}

bool liveEntity(AcDbObjectId id) { return !id.isNull() && id.isValid() && !id.isErased(); }

// The entities a mode names, before the filter; RTERROR for missing points.
int gather(const ReadMode& read, const void* pt1, const void* pt2, const SelectionFilter& filter,
           std::vector<AcDbObjectId>& ids) {
    AcDbDatabase* db = selection::selectionDatabase();
    switch (read.mode) {
    case Mode::Interactive: {
        selection::InteractiveOptions options = read.interactive;
        if (read.promptsGiven && pt1) {
            auto* prompts = static_cast<const ACHAR* const*>(pt1);
            if (prompts[0]) options.addPrompt = prompts[0];
            if (prompts[1]) options.removePrompt = prompts[1];
        }
        return selection::selectInteractively(options, filter, ids);
    }
    case Mode::PickAtPoint: {
        const AcGePoint3d world = selection::userToWorld(static_cast<const double*>(pt1));
        const AcDbObjectId id = gi::pickEntity(db, world, selection::pickBoxRadius());
        if (!id.isNull()) ids.push_back(id);
        return RTNORM;
    }
    case Mode::All: ids = selection::allDrawingEntities(db); return RTNORM;
    case Mode::AllThawed: ids = selection::currentSpaceThawedEntities(db); return RTNORM;
    case Mode::Window:
    case Mode::Crossing: {
        if (!pt1 || !pt2) return RTERROR;
        const auto region = selection::windowRegion(static_cast<const double*>(pt1), static_cast<const double*>(pt2));
        ids = selection::entitiesInRegion(db, region,
                                          read.mode == Mode::Window ? RegionTest::Inside : RegionTest::Crossing);
        return RTNORM;
    }
    case Mode::WindowPolygon:
    case Mode::CrossingPolygon:
    case Mode::Fence: {
        const std::vector<AcGePoint3d> points = pointList(pt1);
        const bool fence = read.mode == Mode::Fence;
        if (points.size() < (fence ? 2u : 3u)) return RTERROR;
        const RegionTest test = fence ? RegionTest::Fence
                                      : (read.mode == Mode::WindowPolygon ? RegionTest::Inside : RegionTest::Crossing);
        ids = selection::entitiesInRegion(db, selection::planRegion(points), test);
        return RTNORM;
    }
    case Mode::Last: {
        const AcDbObjectId last = selection::lastSeenEntity(db);
        if (!last.isNull()) ids.push_back(last);
        return RTNORM;
    }
    case Mode::Previous:
        for (const AcDbObjectId& id : previousSelection())
            if (liveEntity(id)) ids.push_back(id);
        return RTNORM;
    case Mode::Implied: ids = hostPickfirstSelection(); return RTNORM;
    }
    return RTERROR;
}

}  // namespace

int acedSSGet(const ACHAR* mode, const void* pt1, const void* pt2, const resbuf* filter, ads_name ss) {
    if (!ss) return RTERROR;
    const std::optional<SelectionFilter> compiled = SelectionFilter::compile(filter);
    std::optional<ReadMode> read = readMode(mode);
    if (!compiled || !read) return RTERROR;
    if ((!mode || !*mode) && pt1) read->mode = Mode::PickAtPoint;
    std::vector<AcDbObjectId> ids;
    const int status = gather(*read, pt1, pt2, *compiled, ids);
    if (status != RTNORM) return status;
    if (read->mode != Mode::Interactive) ids = selection::filtered(ids, *compiled);
    if (ids.empty()) return RTERROR;
    hostMakeSelectionSet(ids, ss);
    rememberPreviousSelection(ids);
    return RTNORM;
}
