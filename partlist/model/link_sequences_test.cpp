// Balloons and parts-list rows point at each other, and every command keeps them in step.
// Random edit sequences (place a balloon, insert a number, make its rows, merge, split,
// erase a balloon or a row or several at once, move, copy a balloon or a row, explode, save and reopen in the
// drawing file) run over a drawing of
// balloons of two classes in two frames; after every step the links are checked both
// ways, row numbers are unique per class and frame and show their balloon's numbers, U
// gives back exactly the drawing before the step, and a save and reopen changes no entity
// list. A failing sequence is shrunk to the shortest that still fails and reported; such
// sequences are kept below and replayed.
//
// CI runs fixed seeds. SUITE_LINK_SEQUENCE_SECONDS makes the random run go on with new
// seeds for that long (scripts/run-fuzz.sh runs it so).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "ads/commands/command_processor.h"
#include "ads/commands/command_token.h"
#include "annocore/entity/balloon_entries.h"
#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/frame/array_texts.h"
#include "db/files/drawing_file.h"
#include "partlist/model/balloon_rows.h"
#include "partlist/model/model_test_fixture.h"
#include "win/code_pages.h"

namespace {

// Later kinds of step are added at the end, so that the kept sequences keep their meaning.
enum class Op {
    Place, MakeRows, Merge, Split, EraseBalloon, EraseRow, Move, Copy, Explode, SaveReopen, InsertNumber, CopyRow,
    EraseSeveral
};
constexpr uint32_t kOpCount = 13;
const char* const kOpNames[] = {"place",       "make-rows", "merge",       "split",         "erase-balloon",
                                "erase-row",   "move",      "copy",        "explode",       "save-reopen",
                                "insert-number", "copy-row", "erase-several"};

// One step: what it does, the choice of its targets and places, and whether U follows it
// (which must give back the drawing before it).
struct Step {
    Op op;
    uint32_t pick;
    uint32_t other;
    bool undo;
};

std::string describe(const std::vector<Step>& steps) {
    std::string text;
    for (const Step& s : steps)
        text += std::string("{Op::") + kOpNames[static_cast<int>(s.op)] + ", " + std::to_string(s.pick) + ", " +
                std::to_string(s.other) + (s.undo ? ", true}" : ", false}") + "\n";
    return text;
}

constexpr double kFrameX[2] = {0, 300};
const wchar_t* const kClasses[2] = {L"<标准>", L"甲"};

class LinkSequences : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        for (double x : kFrameX) m_frames.push_back(addFrame({x, 0, 0}));
        // Six balloons of each class in each frame, the first four of each with their rows.
        for (int frame = 0; frame < 2; ++frame) {
            for (int c = 0; c < 2; ++c) {
                for (int n = 1; n <= 6; ++n) {
                    const AcGePoint3d from(kFrameX[frame] + 15 + 28 * n, 60 + 110 * c, 0);
                    const AcGePoint3d to = from + AcGeVector3d(8, 15, 0);
                    const std::wstring items = L"序号=" + std::to_wstring(n) + L"|名称=件" + std::to_wstring(n);
                    const AcDbObjectId balloon = makeBalloon(items, from, to);
                    if (c == 1) setClass(balloon, kClasses[1]);
                    if (n <= 4) makeRowsOf(balloon);
                }
            }
        }
        ASSERT_EQ(hostWriteDrawing(database(), m_start), Acad::eOk);
    }

    static void setClass(AcDbObjectId balloon, const wchar_t* className) {
        CZRVDimEntity* entity = nullptr;
        if (acdbOpenObject(entity, balloon, AcDb::kForWrite) != Acad::eOk) return;
        DoRevParam p;
        entity->GetDoRevParam(p);
        p.sClassName = className;
        entity->SetDoRevParam(p);
        entity->close();
    }

    static AcDbDatabase* database() { return acdbHostApplicationServices()->workingDatabase(); }

    // The frame holding a point as the modules see it (the frames are A4 upright, 210 by
    // 297); -1 outside both: a row moved out of its frame is in no frame's parts list.
    static int frameOf(const AcGePoint3d& p) {
        for (int frame = 0; frame < 2; ++frame)
            if (p.x >= kFrameX[frame] && p.x <= kFrameX[frame] + 210 && p.y >= 0 && p.y <= 297) return frame;
        return -1;
    }
    // The frame a point is nearer to, for placing.
    static int nearFrame(const AcGePoint3d& p) { return p.x >= 255 ? 1 : 0; }

    // Where the next rows of a balloon at a point go: its frame's table.
    static AcGePoint3d rowCornerFor(const AcGePoint3d& balloonAt) {
        return {kFrameX[nearFrame(balloonAt)] + 205, 5 + 8 * static_cast<double>(CollectTableRowIds().length() % 30), 0};
    }
    // The rows of a balloon as the parts-list commands make them, at its frame's table.
    static void makeRowsOf(AcDbObjectId balloon) {
        AcGePoint3d at = rowCornerFor(balloonBlock(balloon).ptBase0);
        CKVDoRevTableRow record;
        AcDbObjectIdArray made;
        CreateRowsForBalloon(record, balloon, 1.0, at, made);
    }

    // A command line as a user types it, its answers queued first; what it leaves unread
    // is dropped.
    static void typed(const std::wstring& name, std::initializer_list<InputEntry> answers) {
        answer(answers);
        hostRunCommandTokens({CommandToken::makeText(name)}, false);
        currentInputQueue().clear();
    }
    // LISP run as one command (one step U takes back).
    static void asCommand(const std::wstring& lisp) {
        lispEvaluate(L"(defun C:ZTLINKSTEP () " + lisp + L" (princ))");
        typed(L"ZTLINKSTEP", {});
    }
    static InputEntry pickOf(AcDbObjectId id, const AcGePoint3d& at) {
        return InputEntry::makePickHandle(GetHandleString(id).GetString(), at.x, at.y, at.z);
    }

    // Every live entity of model space as its entity list, entity names given as handles.
    static std::vector<std::string> entityLists() {
        std::vector<std::string> lists;
        ads_name name;
        if (acdbEntNext(nullptr, name) != RTNORM) return lists;
        do {
            resbuf* list = acdbEntGet(name);
            std::string text;
            for (const resbuf* rb = list; rb; rb = rb->rbnext) {
                if (rb->restype == -1) continue;
                text += std::to_string(rb->restype) + "=";
                switch (acutValueKind(rb->restype)) {
                case ResbufValueKind::Name: {
                    AcDbObjectId id;
                    text += acdbGetObjectId(id, rb->resval.rlname) == Acad::eOk ? winWideToUtf8(id.handle().text()) : "?";
                    break;
                }
                case ResbufValueKind::String:
                    text += winWideToUtf8(rb->resval.rstring ? rb->resval.rstring : L"");
                    break;
                case ResbufValueKind::Real: {
                    char number[32];
                    snprintf(number, sizeof number, "%.17g", rb->resval.rreal);
                    text += number;
                    break;
                }
                case ResbufValueKind::Point: {
                    char number[96];
                    snprintf(number, sizeof number, "%.17g,%.17g,%.17g", rb->resval.rpoint[0], rb->resval.rpoint[1],
                             rb->resval.rpoint[2]);
                    text += number;
                    break;
                }
                case ResbufValueKind::Short:
                    text += std::to_string(rb->resval.rint);
                    break;
                case ResbufValueKind::Long:
                    text += std::to_string(rb->resval.rlong);
                    break;
                default:
                    break;
                }
                text += ";";
            }
            acutRelRb(list);
            lists.push_back(std::move(text));
        } while (acdbEntNext(name, name) == RTNORM);
        return lists;
    }

    // Where two drawings' entity lists part.
    static std::string firstDifference(const std::vector<std::string>& before, const std::vector<std::string>& after) {
        for (size_t i = 0; i < std::min(before.size(), after.size()); ++i)
            if (before[i] != after[i]) return "entity " + std::to_string(i + 1) + " was\n" + before[i] + "\nis\n" + after[i];
        return std::to_string(before.size()) + " entities, now " + std::to_string(after.size());
    }

    struct BalloonFacts {
        AcDbObjectId id;
        DoRevParam param;
        AcDbObjectIdArray links;
        std::vector<int> numbers;  // per entry
    };
    struct RowFacts {
        AcDbObjectId id;
        TableRowParam param;
        AcDbObjectIdArray links;
    };
    static std::vector<BalloonFacts> balloons() {
        std::vector<BalloonFacts> all;
        for (const AcDbObjectId& id : CollectDoRevIds()) {
            BalloonFacts f;
            f.id = id;
            if (!ReadDoRevOf(id, f.param, f.links)) continue;
            CStringArray entries;
            SplitBraceFields(f.param.sDoRevDetail, entries);
            for (INT_PTR k = 0; k < entries.GetSize(); ++k) f.numbers.push_back(LeadingEntryNumber(entries[k]));
            all.push_back(f);
        }
        return all;
    }
    static std::vector<RowFacts> rows() {
        std::vector<RowFacts> all;
        for (const AcDbObjectId& id : CollectTableRowIds()) {
            RowFacts f;
            f.id = id;
            if (ReadTableRowOf(id, f.param, f.links)) all.push_back(f);
        }
        return all;
    }
    static bool live(AcDbObjectId id) { return !id.isNull() && id.isValid() && !id.isErased(); }
    static std::string handleOf(AcDbObjectId id) { return winWideToUtf8(GetHandleString(id).GetString()); }

    // A balloon's items and the rows they link, for a failure's message.
    static std::string listText(const BalloonFacts& b) {
        std::string text = winWideToUtf8(b.param.sDoRevDetail.GetString()) + " links";
        for (const AcDbObjectId& link : b.links) text += " " + (link.isNull() ? std::string("-") : handleOf(link));
        return text;
    }

    // The first broken rule of the drawing, "" when every link is in step.
    std::string brokenRule() const {
        const std::vector<BalloonFacts> bs = balloons();
        const std::vector<RowFacts> rs = rows();
        std::map<AcDbObjectId, const RowFacts*> rowOf;
        std::map<AcDbObjectId, const BalloonFacts*> balloonOf;
        for (const RowFacts& r : rs) rowOf[r.id] = &r;
        for (const BalloonFacts& b : bs) balloonOf[b.id] = &b;
        for (const BalloonFacts& b : bs) {
            for (int k = 0; k < b.links.length(); ++k) {
                const AcDbObjectId link = b.links[k];
                if (!live(link)) continue;
                auto row = rowOf.find(link);
                if (row == rowOf.end()) return "balloon " + handleOf(b.id) + " links " + handleOf(link) + ", no row";
                const AcDbObjectIdArray& back = row->second->links;
                if (std::find(back.begin(), back.end(), b.id) == back.end())
                    return "balloon " + handleOf(b.id) + " links row " + handleOf(link) + ", which does not name it";
                if (k < static_cast<int>(b.numbers.size()) && row->second->param.iDoRev != b.numbers[k])
                    return "row " + handleOf(link) + " shows " + std::to_string(row->second->param.iDoRev) +
                           ", its balloon " + handleOf(b.id) + " " + std::to_string(b.numbers[k]);
            }
        }
        std::set<std::tuple<std::wstring, int, int>> numbers;
        for (const RowFacts& r : rs) {
            for (const AcDbObjectId& link : r.links) {
                if (!live(link)) continue;
                auto balloon = balloonOf.find(link);
                if (balloon == balloonOf.end()) return "row " + handleOf(r.id) + " names " + handleOf(link) + ", no balloon";
                const AcDbObjectIdArray& list = balloon->second->links;
                if (std::find(list.begin(), list.end(), r.id) == list.end())
                    return "row " + handleOf(r.id) + " (" + std::to_string(r.param.iDoRev) + ") names balloon " +
                           handleOf(link) + ", whose list lacks it: " + listText(*balloon->second);
            }
            if (r.param.iDoRev <= 0 || frameOf(r.param.ptBase0) < 0) continue;
            // A row the user copied shows its number twice, also once rows made for a balloon
            // of that number take it up (the parts-list check command is there to find such
            // rows); its links are checked as any row's.
            if (m_rowCopies.count(handleOf(r.id))) continue;
            const std::wstring cls = r.param.sClassName.IsEmpty() ? std::wstring(kClasses[0]) : r.param.sClassName.GetString();
            if (!numbers.insert({cls, frameOf(r.param.ptBase0), r.param.iDoRev}).second)
                return "two rows numbered " + std::to_string(r.param.iDoRev) + " of class " + winWideToUtf8(cls) +
                       " in one frame (" + handleOf(r.id) + ")";
        }
        return "";
    }

    // Runs one step on the drawing; a step without a target does nothing. True when the
    // step ran as one command (which U takes back).
    bool apply(const Step& step) {
        const std::vector<BalloonFacts> bs = balloons();
        const std::vector<RowFacts> rs = rows();
        const BalloonFacts* balloon = bs.empty() ? nullptr : &bs[step.pick % bs.size()];
        const RowFacts* row = rs.empty() ? nullptr : &rs[step.pick % rs.size()];
        const double dx = static_cast<double>(step.other % 11) - 5, dy = static_cast<double>(step.other / 11 % 11) - 5;
        switch (step.op) {
        case Op::Place: {
            const int frame = static_cast<int>(step.pick % 2);
            int number = 1;
            for (const BalloonFacts& b : bs)
                for (int n : b.numbers)
                    if (frameOf(b.param.ptBase0) == frame && b.param.sClassName == kClasses[0] && n >= number) number = n + 1;
            const double x = kFrameX[frame] + 20 + step.other % 170, y = 230 + step.other / 170 % 40;
            wchar_t source[256];
            swprintf(source, 256, L"(zrv_CreateDoRev '(%g %g) '(%g %g) \"序号=%d|名称=新%d\")", x, y, x + 8, y + 15,
                     number, number);
            asCommand(source);
            return true;
        }
        case Op::MakeRows: {
            // The picking command: the balloon, the table corner, and Enter at the next pick.
            if (!balloon) break;
            const AcGePoint3d at = rowCornerFor(balloon->param.ptBase0);
            typed(L"ZrvCJMXB", {pickOf(balloon->id, balloon->param.ptBase0), InputEntry::makePoint(at.x, at.y),
                                InputEntry::makeEnter()});
            return true;
        }
        case Op::InsertNumber: {
            // A point in the balloon's frame, then the balloon the new number joins.
            if (!balloon) break;
            const AcGePoint3d& at = balloon->param.ptBase0;
            typed(L"ZrvVHCRXH1", {InputEntry::makePoint(at.x, at.y), pickOf(balloon->id, at)});
            return true;
        }
        case Op::Merge:
            if (bs.size() >= 2) {
                const BalloonFacts& second = bs[step.other % bs.size()];
                if (second.id == balloon->id) break;
                asCommand(L"(ZRV_UnionDoRev 1 \"" + std::wstring(GetHandleString(balloon->id).GetString()) + L"\" \"" +
                          GetHandleString(second.id).GetString() + L"\")");
                return true;
            }
            break;
        case Op::Split:
            if (!balloon) break;
            typed(L"ZrvVHCFXH", {pickOf(balloon->id, balloon->param.ptBase0)});
            return true;
        case Op::EraseBalloon:
            if (!balloon) break;
            typed(L"ERASE", {pickOf(balloon->id, balloon->param.ptBase0), InputEntry::makeEnter()});
            return true;
        case Op::EraseRow:
            if (!row) break;
            typed(L"ERASE", {pickOf(row->id, row->param.ptBase0), InputEntry::makeEnter()});
            return true;
        case Op::EraseSeveral: {
            // Two to four balloons and rows picked in one ERASE, chosen by the digits of `other`.
            if (!balloon || !row) break;
            std::vector<InputEntry> picks;
            for (uint32_t k = 0, choice = step.other; k < 2 + step.pick % 3; ++k, choice /= 7) {
                if (choice % 2 == 0) {
                    const BalloonFacts& b = bs[(step.pick + choice) % bs.size()];
                    picks.push_back(pickOf(b.id, b.param.ptBase0));
                } else {
                    const RowFacts& r = rs[(step.pick + choice) % rs.size()];
                    picks.push_back(pickOf(r.id, r.param.ptBase0));
                }
            }
            picks.push_back(InputEntry::makeEnter());
            for (const InputEntry& pick : picks) currentInputQueue().push(pick);
            hostRunCommandTokens({CommandToken::makeText(L"ERASE")}, false);
            currentInputQueue().clear();
            return true;
        }
        case Op::Move:
        case Op::Copy:
        case Op::CopyRow: {
            const bool ofRow = row && (step.op == Op::CopyRow || (step.op == Op::Move && step.other % 3 == 0));
            if (!balloon && !ofRow) break;
            const AcDbObjectId id = ofRow ? row->id : balloon->id;
            const AcGePoint3d at = ofRow ? row->param.ptBase0 : balloon->param.ptBase0;
            typed(step.op == Op::Move ? L"MOVE" : L"COPY",
                  {pickOf(id, at), InputEntry::makeEnter(), InputEntry::makePoint(0, 0), InputEntry::makePoint(dx, dy),
                   InputEntry::makeEnter()});
            if (step.op == Op::CopyRow)
                for (const RowFacts& r : this->rows())
                    if (std::none_of(rs.begin(), rs.end(), [&](const RowFacts& old) { return old.id == r.id; }))
                        m_rowCopies.insert(handleOf(r.id));
            return true;
        }
        case Op::Explode: {
            const bool ofRow = row && step.other % 2 == 0;
            if (!balloon && !ofRow) break;
            typed(L"EXPLODE", {ofRow ? pickOf(row->id, row->param.ptBase0) : pickOf(balloon->id, balloon->param.ptBase0),
                               InputEntry::makeEnter()});
            return true;
        }
        case Op::SaveReopen: {
            std::string bytes;
            if (hostWriteDrawing(database(), bytes) == Acad::eOk) hostReadDrawing(database(), bytes);
            break;
        }
        }
        return false;
    }

    // Runs the steps from the starting drawing; the first failure, or nothing.
    std::optional<std::string> run(const std::vector<Step>& steps) {
        m_rowCopies.clear();
        if (hostReadDrawing(database(), m_start) != Acad::eOk) return "the starting drawing did not read back";
        if (std::string broken = brokenRule(); !broken.empty()) return "at the start: " + broken;
        for (size_t i = 0; i < steps.size(); ++i) {
            const std::string at = "step " + std::to_string(i + 1) + " (" + kOpNames[static_cast<int>(steps[i].op)] + "): ";
            const std::vector<std::string> before = entityLists();
            const bool undoable = apply(steps[i]);
            if (std::string broken = brokenRule(); !broken.empty()) return at + broken;
            if (steps[i].op == Op::SaveReopen) {
                if (const std::vector<std::string> after = entityLists(); after != before)
                    return at + "the reopened drawing differs from the saved one: " + firstDifference(before, after);
                continue;
            }
            if (steps[i].undo && undoable) {
                typed(L"U", {});
                if (const std::vector<std::string> after = entityLists(); after != before)
                    return at + "U did not give back the drawing before the step: " + firstDifference(before, after);
                if (std::string broken = brokenRule(); !broken.empty()) return at + "after U: " + broken;
            }
        }
        return std::nullopt;
    }

    static std::vector<Step> randomSteps(uint32_t seed, size_t count) {
        std::mt19937 random(seed);
        std::vector<Step> steps;
        for (size_t i = 0; i < count; ++i) {
            const Op op = static_cast<Op>(random() % kOpCount);
            steps.push_back({op, static_cast<uint32_t>(random() % 1000), static_cast<uint32_t>(random() % 10000),
                             random() % 4 == 0});
        }
        return steps;
    }

    // The shortest sequence found that still fails: steps left out one at a time while
    // the failure stays.
    std::vector<Step> shrink(std::vector<Step> steps) {
        for (bool smaller = true; smaller;) {
            smaller = false;
            for (size_t i = 0; i < steps.size(); ++i) {
                std::vector<Step> fewer = steps;
                fewer.erase(fewer.begin() + static_cast<long>(i));
                if (run(fewer)) {
                    steps = std::move(fewer);
                    smaller = true;
                    --i;
                }
            }
        }
        return steps;
    }

    void expectSeedHolds(uint32_t seed, size_t count) {
        const std::vector<Step> steps = randomSteps(seed, count);
        if (!run(steps)) return;
        const std::vector<Step> shortest = shrink(steps);
        ADD_FAILURE() << "seed " << seed << ": " << run(shortest).value_or("(no longer fails)")
                      << "\nshortest sequence:\n"
                      << describe(shortest);
    }

    // The entity lists after one ERASE of the entities of the handles (picked in order), and
    // after erasing them one at a time outside any command, each erase keeping the links in
    // step at once; also whether U after the ERASE gave back the starting drawing.
    struct ErasedBothWays {
        std::vector<std::string> byCommand, oneByOne;
        bool undone = false;
    };
    static AcDbObjectId idOf(const std::wstring& handle) {
        ads_name name;
        AcDbObjectId id;
        if (acdbHandEnt(handle.c_str(), name) == RTNORM) acdbGetObjectId(id, name);
        return id;
    }
    ErasedBothWays eraseBothWays(const std::vector<std::wstring>& handles) {
        ErasedBothWays result;
        hostReadDrawing(database(), m_start);
        const std::vector<std::string> start = entityLists();
        for (const std::wstring& handle : handles)
            currentInputQueue().push(InputEntry::makePickHandle(handle, 0, 0, 0));
        currentInputQueue().push(InputEntry::makeEnter());
        hostRunCommandTokens({CommandToken::makeText(L"ERASE")}, false);
        currentInputQueue().clear();
        result.byCommand = entityLists();
        typed(L"U", {});
        result.undone = entityLists() == start;
        hostReadDrawing(database(), m_start);
        for (const std::wstring& handle : handles) {
            AcDbEntity* entity = nullptr;
            if (acdbOpenObject(entity, idOf(handle), AcDb::kForWrite) != Acad::eOk) continue;
            entity->erase();
            entity->close();
        }
        result.oneByOne = entityLists();
        return result;
    }

    std::string m_start;                 // the starting drawing as a drawing file
    std::vector<AcDbObjectId> m_frames;  // the two frames' block references
    std::set<std::string> m_rowCopies;   // handles of the rows copied by the steps so far
};

TEST_F(LinkSequences, FixedSeedsKeepEveryLink) {
    for (uint32_t seed : {1u, 2u, 3u, 4u}) expectSeedHolds(seed, 30);
}

// Sequences that once broke a link, shrunk.
TEST_F(LinkSequences, SequencesThatOnceFailed) {
    const std::vector<std::vector<Step>> sequences = {
        // U after a merge left the first balloon's arrangement changed.
        {{Op::Merge, 721, 242, true}},
        {{Op::Merge, 135, 5008, true}},
        // A merge dropped the second balloon's duplicate item but moved that item's row to the
        // first balloon, whose item of that number kept its own row.
        {{Op::Place, 12, 7973, false}, {Op::Place, 512, 562, false}, {Op::EraseBalloon, 922, 8997, false},
         {Op::Merge, 455, 710, false}},
        // U after a split that changed nothing took back the erasure before it.
        {{Op::EraseBalloon, 922, 8997, false}, {Op::Split, 873, 8398, true}},
        // A merge took a copied balloon of one frame into a balloon of the other: the row of
        // frame 0 was then renumbered with frame 1's balloons.
        {{Op::Explode, 982, 8765, false}, {Op::Copy, 295, 5853, false}, {Op::EraseBalloon, 363, 4771, false},
         {Op::EraseBalloon, 451, 7580, false}, {Op::EraseBalloon, 38, 5642, false}, {Op::Copy, 824, 629, false},
         {Op::Place, 377, 4715, false}, {Op::EraseBalloon, 474, 5138, false}, {Op::Copy, 307, 3970, false},
         {Op::EraseBalloon, 438, 112, false}, {Op::Copy, 503, 5849, false}, {Op::Merge, 699, 6003, false},
         {Op::EraseBalloon, 87, 7949, false}, {Op::EraseBalloon, 400, 7907, false},
         {Op::EraseBalloon, 485, 3483, false}, {Op::Explode, 296, 9579, true}},
        // A row moved out of its frame lost its balloon: closing up "its" table restacked the
        // rows of both frames into one column.
        {{Op::Copy, 488, 5973, false}, {Op::EraseBalloon, 495, 4511, false}, {Op::Copy, 502, 6278, false},
         {Op::Place, 142, 362, false}, {Op::Place, 241, 7069, false}, {Op::EraseRow, 775, 1187, false},
         {Op::Place, 883, 236, false}, {Op::Move, 693, 2166, false}, {Op::EraseBalloon, 669, 1549, false},
         {Op::EraseBalloon, 36, 2673, false}, {Op::Explode, 858, 8609, false}, {Op::EraseBalloon, 218, 9877, false},
         {Op::Copy, 126, 5897, false}, {Op::Explode, 392, 6842, false}, {Op::EraseBalloon, 846, 8070, false},
         {Op::MakeRows, 880, 2849, false}, {Op::Copy, 679, 2414, false}, {Op::Move, 567, 7938, false},
         {Op::Place, 21, 7778, false}, {Op::Merge, 996, 8877, false}, {Op::Place, 139, 3028, false},
         {Op::Merge, 93, 8882, false}, {Op::EraseBalloon, 468, 1284, false}, {Op::EraseBalloon, 801, 3994, false}},
        // Not a fault of the modules: a row moved just out of its frame is in no frame's parts
        // list, so a balloon of its number inside gets a row of its own (the check counted
        // the row in the frame).
        {{Op::Copy, 18, 3106, false}, {Op::EraseRow, 856, 8583, false}, {Op::Place, 904, 6173, false},
         {Op::Copy, 701, 869, false}, {Op::Explode, 460, 3375, false}, {Op::Place, 970, 1072, false},
         {Op::Explode, 420, 7085, false}, {Op::Merge, 228, 2315, false}, {Op::Explode, 820, 9492, false},
         {Op::EraseBalloon, 198, 4854, false}, {Op::Explode, 635, 2424, false}, {Op::Place, 736, 1854, false},
         {Op::Explode, 763, 9928, false}, {Op::Move, 329, 4542, false}, {Op::Place, 812, 4343, false},
         {Op::EraseRow, 899, 3648, false}, {Op::Place, 429, 9211, false}, {Op::Place, 131, 4625, false},
         {Op::EraseRow, 173, 8082, false}, {Op::Move, 467, 9162, false}, {Op::EraseBalloon, 18, 2705, false},
         {Op::MakeRows, 616, 5064, false}, {Op::Split, 994, 3964, false}, {Op::MakeRows, 146, 2823, false}},
    };
    for (const std::vector<Step>& steps : sequences) {
        const std::optional<std::string> failure = run(steps);
        EXPECT_FALSE(failure) << *failure << "\n" << describe(steps);
    }
}

// One ERASE of several balloons and rows leaves the drawing as erasing them one at a time
// in the same order does, and U takes all of it back.
TEST_F(LinkSequences, ErasingSeveralAtOnceEndsAsErasingThemOneByOne) {
    std::vector<std::wstring> bs, rs;
    for (const AcDbObjectId& id : CollectDoRevIds()) bs.push_back(GetHandleString(id).GetString());
    for (const AcDbObjectId& id : CollectTableRowIds()) rs.push_back(GetHandleString(id).GetString());
    ASSERT_EQ(bs.size(), 24u);
    ASSERT_EQ(rs.size(), 16u);
    std::vector<std::wstring> frames;
    for (const AcDbObjectId& id : m_frames) frames.push_back(GetHandleString(id).GetString());
    std::vector<std::wstring> everything = bs, rowsFirst = rs;
    everything.insert(everything.end(), rs.begin(), rs.end());
    rowsFirst.insert(rowsFirst.end(), bs.begin(), bs.end());
    const struct {
        const char* what;
        std::vector<std::wstring> handles;
    } cases[] = {
        {"every balloon and row", everything},
        {"every row, then every balloon", rowsFirst},
        {"every balloon, the rows stay", bs},
        {"two balloons", {bs[0], bs[2]}},
        {"two balloons, the later first", {bs[2], bs[0]}},
        {"a balloon and a row of another", {bs[1], rs[3]}},
        {"rows of both frames", {rs[0], rs[15], rs[5]}},
        {"a frame between balloons", {bs[0], frames[0], bs[13], bs[1]}},
        {"a balloon, then its frame", {bs[20], frames[1]}},
    };
    for (const auto& c : cases) {
        const ErasedBothWays result = eraseBothWays(c.handles);
        EXPECT_TRUE(result.undone) << c.what;
        EXPECT_TRUE(result.byCommand == result.oneByOne)
            << c.what << ": " << firstDifference(result.oneByOne, result.byCommand);
    }
}

// Without drawing frames every search of the upkeep covers all of model space, and the
// upkeep of several balloons that one ERASE takes is worked out at once where the drawing
// is plain enough: it must end as erasing them one at a time does, and U take it all back.
// Balloons of two classes with each class's rows stacked in one table, a number two
// balloons show, balloons without rows; runs, reversed runs and random picks; then the
// same drawing with a row that lists two balloons, with rows ordered by number (and one
// of them unlinked), and the fixture's own drawing without its frames, whose tables stand
// in two columns.
TEST_F(LinkSequences, ErasingManyBalloonsWithoutFramesEndsAsOneByOne) {
    std::vector<std::wstring> frames;
    for (const AcDbObjectId& id : m_frames) frames.push_back(GetHandleString(id).GetString());
    ASSERT_EQ(hostReadDrawing(database(), m_start), Acad::eOk);
    for (const std::wstring& frame : frames) {
        AcDbEntity* entity = nullptr;
        ASSERT_EQ(acdbOpenObject(entity, idOf(frame), AcDb::kForWrite), Acad::eOk);
        entity->erase();
        entity->close();
    }
    std::string twoColumns;
    ASSERT_EQ(hostWriteDrawing(database(), twoColumns), Acad::eOk);
    const auto eraseAll = [](const AcDbObjectIdArray& ids) {
        for (const AcDbObjectId& id : ids) {
            AcDbEntity* entity = nullptr;
            if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) continue;
            entity->erase();
            entity->close();
        }
    };
    lispEvaluate(L"(setq ZRV_NO_UPDATE_DOREV 1)");
    eraseAll(CollectDoRevIds());
    lispEvaluate(L"(setq ZRV_NO_UPDATE_DOREV nil)");
    eraseAll(CollectTableRowIds());
    ASSERT_TRUE(CollectDoRevIds().isEmpty());
    for (int c = 0; c < 2; ++c) {
        AcGePoint3d corner(150.0 + 200 * c, 5, 0);
        for (int n = 1; n <= 8; ++n) {
            const AcGePoint3d from(20.0 + 12 * n, 60.0 + 110 * c, 0);
            const AcDbObjectId balloon = makeBalloon(L"序号=" + std::to_wstring(n) + L"|名称=件" + std::to_wstring(n),
                                                     from, from + AcGeVector3d(8, 15, 0));
            if (c == 1) setClass(balloon, kClasses[1]);
            if (n == 6) continue;
            CKVDoRevTableRow record;
            AcDbObjectIdArray made;
            CreateRowsForBalloon(record, balloon, 1.0, corner, made);
        }
    }
    makeBalloon(L"序号=3|名称=又", {140, 60, 0}, {148, 75, 0});
    // Balloons 7 and 8 of the second class merged into one with two entries and two rows.
    std::vector<std::wstring> bs;
    for (const AcDbObjectId& id : CollectDoRevIds()) bs.push_back(GetHandleString(id).GetString());
    ASSERT_EQ(bs.size(), 17u);
    asCommand(L"(ZRV_UnionDoRev 1 \"" + bs[14] + L"\" \"" + bs[15] + L"\")");
    ASSERT_EQ(hostWriteDrawing(database(), m_start), Acad::eOk);
    bs.clear();
    for (const AcDbObjectId& id : CollectDoRevIds()) bs.push_back(GetHandleString(id).GetString());
    ASSERT_EQ(bs.size(), 16u);
    ASSERT_EQ(CollectTableRowIds().length(), 14);
    struct Case {
        std::string what;
        std::vector<std::wstring> handles;
    };
    std::vector<Case> cases = {
        {"a run", {bs[2], bs[3], bs[4], bs[5], bs[6]}},
        {"a run, the last first", {bs[6], bs[5], bs[4], bs[3], bs[2]}},
        {"every balloon", bs},
        {"the balloon without a row and its neighbours", {bs[4], bs[5], bs[6]}},
        {"both balloons of one number", {bs[2], bs[15]}},
        {"the merged balloon and the balloon before it", {bs[13], bs[14]}},
        // Balloons of the lowest numbers take no part in closing up the highest.
        {"the last two of a class", {bs[6], bs[7]}},
        {"the last and the one without a row", {bs[7], bs[5]}},
    };
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        std::mt19937 random(seed);
        std::vector<std::wstring> picked = bs;
        std::shuffle(picked.begin(), picked.end(), random);
        picked.resize(2 + random() % 6);
        cases.push_back({"random picks " + std::to_string(seed), picked});
    }
    const auto check = [&](const std::string& drawing) {
        for (const Case& c : cases) {
            const ErasedBothWays result = eraseBothWays(c.handles);
            EXPECT_TRUE(result.undone) << drawing << ", " << c.what;
            EXPECT_TRUE(result.byCommand == result.oneByOne)
                << drawing << ", " << c.what << ": " << firstDifference(result.oneByOne, result.byCommand);
        }
    };
    check("one table per class");
    const std::string oneTable = m_start;
    // Each row's list holding a corner its block does not: closing up a table writes the
    // list of every row of it as the block has it, the rows that stay where they are too.
    ASSERT_EQ(hostReadDrawing(database(), oneTable), Acad::eOk);
    for (const RowFacts& r : rows()) {
        CZRVDimEntity* row = nullptr;
        ASSERT_EQ(acdbOpenObject(row, r.id, AcDb::kForWrite), Acad::eOk);
        row->ReplacePointProperty(L"ptBase2", r.param.ptBase2 + AcGeVector3d(0.5, 0, 0));
        row->close();
    }
    ASSERT_EQ(hostWriteDrawing(database(), m_start), Acad::eOk);
    check("rows whose lists hold a corner apart from their blocks");
    m_start = oneTable;
    // A row of balloon 3 that also lists balloon 4.
    ASSERT_EQ(hostReadDrawing(database(), m_start), Acad::eOk);
    const std::vector<BalloonFacts> placed = balloons();
    CZRVDimEntity* row = nullptr;
    ASSERT_EQ(acdbOpenObject(row, placed[2].links[0], AcDb::kForWrite), Acad::eOk);
    AcDbObjectIdArray links = row->GetTableRowLinkIds();
    links.append(placed[3].id);
    row->SetTableRowLinkIds(links);
    row->close();
    ASSERT_EQ(hostWriteDrawing(database(), m_start), Acad::eOk);
    check("a row listing two balloons");
    // The rows without a display order, so that each table is ordered by number and a
    // renumbering reorders it; then with balloon 4's row no longer linked (both ways), so
    // that closing up number 4 brings row 5 onto that row's number.
    ASSERT_EQ(hostReadDrawing(database(), oneTable), Acad::eOk);
    for (const RowFacts& r : rows()) {
        CZRVDimEntity* row = nullptr;
        ASSERT_EQ(acdbOpenObject(row, r.id, AcDb::kForWrite), Acad::eOk);
        TableRowParam param = r.param;
        param.iShow = 0;
        row->SetTableRowParam(param);
        row->close();
    }
    ASSERT_EQ(hostWriteDrawing(database(), m_start), Acad::eOk);
    check("rows ordered by number");
    const BalloonFacts fourth = balloons()[3];
    ASSERT_EQ(fourth.links.length(), 1);
    for (const AcDbObjectId& id : {fourth.id, fourth.links[0]}) {
        CZRVDimEntity* e = nullptr;
        ASSERT_EQ(acdbOpenObject(e, id, AcDb::kForWrite), Acad::eOk);
        if (id == fourth.id) e->SetDoRevLinkIds(AcDbObjectIdArray());
        else e->SetTableRowLinkIds(AcDbObjectIdArray());
        e->close();
    }
    ASSERT_EQ(hostWriteDrawing(database(), m_start), Acad::eOk);
    check("rows ordered by number, one row unlinked");
    m_start = twoColumns;
    bs.clear();
    ASSERT_EQ(hostReadDrawing(database(), m_start), Acad::eOk);
    for (const AcDbObjectId& id : CollectDoRevIds()) bs.push_back(GetHandleString(id).GetString());
    cases = {{"two columns, a run", {bs[0], bs[1], bs[2]}}, {"two columns, every balloon", bs}};
    check("tables in two columns");
}

// The longer run: new seeds for as long as SUITE_LINK_SEQUENCE_SECONDS says (none without).
TEST_F(LinkSequences, RandomSeedsForAWhile) {
    const char* seconds = std::getenv("SUITE_LINK_SEQUENCE_SECONDS");
    if (!seconds) GTEST_SKIP() << "SUITE_LINK_SEQUENCE_SECONDS is not set";
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(seconds));
    uint32_t seed = static_cast<uint32_t>(std::random_device()());
    int sequences = 0;
    while (std::chrono::steady_clock::now() < end && !HasFailure()) {
        expectSeedHolds(seed++, 60);
        ++sequences;
    }
    std::printf("%d sequences of 60 steps\n", sequences);
}

}  // namespace
