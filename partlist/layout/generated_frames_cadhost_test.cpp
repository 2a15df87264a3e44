// Parts lists on generated drawings of several frames, through cadhost: a seeded generator
// lays out one to four frames (A4 to A0, side by side touching or with gaps, or one above
// another), balloons in each (some lists longer than their frame; in half of the frames
// balloons of a second class too), and a random sequence of the parts-list routes
// (generation, the in-frame layout automatic and in segments, the segment layout command,
// an import by number of the editor's own lines, appended lines, the list laid out on pages,
// the second class's list generated and appended to, placing, inserting, deleting, ERASE,
// entdel, EXPLODE, swapping, merging, renumbering, U, REDO, locking and unlocking the rows' or the
// balloons' layer, the editor's lines read back). After every step the drawing is listed
// and saved, and checked:
// - every link is returned: a row's balloon links the row back, and a balloon's row the
//   balloon;
// - a row's balloons all stand in one frame, and each frame's list of a class holds each
//   number once;
// - the editor of a frame shows, for the class chosen, one line per row of its list and
//   per balloon entry without a row;
// - no balloon lost its name, quantity or material;
// - a command refused for a locked layer changed nothing, and U after a command gives the
//   drawing back as it was: the drawing saved after the step (in the host's own drawing
//   file, which keeps the links between balloons and rows) holds every record of the one
//   saved before it, value for value, and no other; REDO after some of those U gives back
//   the drawing saved right after the command, in the same way.
// A fixed set of seeds runs here; SUITE_FRAME_SEQUENCE_SEEDS ("FIRST-LAST") runs others
// (scripts/run-frame-sequences.sh), each failure naming its seed and step;
// SUITE_FRAME_SEQUENCE_SCRIPT=1 adds the script and the transcript to a failure,
// SUITE_FRAME_SEQUENCE_RECORDS=1 the values of each record that changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "db/testing/drawing_file_records.h"
#include "partlist/layout/frames_side_by_side_test_support.h"
#include "partlist/layout/layout_columns_test_support.h"

namespace {

using namespace frames_test;

struct Sheet {
    std::string name;
    double x, y, w, h;
    bool Holds(double px, double py) const { return px >= x && px <= x + w && py >= y && py <= y + h; }
    double Distance(double px, double py) const {
        const double dx = std::max({x - px, 0.0, px - (x + w)}), dy = std::max({y - py, 0.0, py - (y + h)});
        return std::hypot(dx, dy);
    }
    std::string Centre() const {
        std::ostringstream out;
        out << x + w / 2 << "," << y + h * 0.8;
        return out.str();
    }
};

enum class Check { None, Editor, Unchanged };

// The balloon classes of the drawings: the standard one and a second one.
const std::string kStandardClassName = "<标准>", kSecondClass = "甲";

struct Step {
    std::string text;   // what the step does, for the failure messages
    std::string script;
    Check check = Check::None;
    int frame = 0;      // the frame of an editor check
    std::string className = kStandardClassName;  // the class of an editor check
    bool undone = false;  // the script ends with U: the drawing must be as before it
    // The command is saved, taken back by U, saved, redone by REDO, saved again (the files
    // named by RedoSaves of this mark) and taken back by U again.
    std::string redoMark;
    std::string layer;    // the layer a lock step locks or unlocks
    bool locks = false;
};

// The drawings a redone step saves after its command, after its U and after its REDO.
struct RedoSaves {
    explicit RedoSaves(const std::string& mark)
        : ran("ran" + mark + ".dwg"), undone("undone" + mark + ".dwg"), redone("redone" + mark + ".dwg") {}
    std::string ran, undone, redone;
};

struct Sequence {
    std::vector<Sheet> sheets;
    std::string balloons;
    std::vector<Step> steps;
};

// The generator of drawings and sequences.
class SequenceMaker {
public:
    explicit SequenceMaker(unsigned seed) : m_random(seed), m_redoRandom(seed + 0x9e3779b9u) {}

    Sequence Make(int steps) {
        Sequence s;
        MakeSheets(s);
        for (size_t f = 0; f < s.sheets.size(); ++f) MakeBalloons(s, static_cast<int>(f));
        m_sheets = s.sheets;
        for (int i = 0; i < steps; ++i) s.steps.push_back(MakeStep(i));
        for (size_t f = 0; f < s.sheets.size(); ++f) {
            s.steps.push_back(EditorCheck(static_cast<int>(f), steps));
            if (HasLiveClassBalloons(static_cast<int>(f)))
                s.steps.push_back(EditorCheck(static_cast<int>(f), steps, kSecondClass));
        }
        return s;
    }

private:
    static constexpr double kSpacing = 6.0;  // between balloons, so that a pick takes one
    // Closes the editor unchanged: an editor that found balloon entries without a row asks
    // whether to update the list ("明细表内容已经修改,是否更新?"), and No leaves it as it was
    // (the answer is left unused when it does not ask).
    static constexpr const char* kCloseEditor = ">> click IDCANCEL\n>> answer IDNO\n";

    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(m_random) < p; }

    void MakeSheets(Sequence& s) {
        static const std::vector<std::pair<std::string, std::pair<double, double>>> kSizes = {
            {"A4", {210, 297}}, {"A3", {420, 297}}, {"A2", {594, 420}}, {"A1", {841, 594}}, {"A0", {1189, 841}}};
        const int count = 1 + Below(4);
        const bool stacked = Chance(0.3);
        static const double kGaps[] = {0, 0, 30, 106, 400};
        double at = 0;
        for (int i = 0; i < count; ++i) {
            // Small sheets more often: their lists run past their edge.
            const auto& size = kSizes[static_cast<size_t>(Chance(0.6) ? Below(2) : Below(5))];
            Sheet sheet{size.first, 0, 0, size.second.first, size.second.second};
            if (stacked) {
                sheet.y = at;
                at += sheet.h + kGaps[Below(5)];
            } else {
                sheet.x = at;
                at += sheet.w + kGaps[Below(5)];
            }
            s.sheets.push_back(sheet);
        }
    }

    // Balloons in a line across the frame's middle, their leaders 40 long; the number and
    // the symbol of each are kept for the steps that pick it.
    void MakeBalloons(Sequence& s, int f) {
        const Sheet& sheet = s.sheets[static_cast<size_t>(f)];
        const int room = static_cast<int>((sheet.w - 60) / kSpacing);
        const int count = std::min(room, 3 + Below(Chance(0.5) ? 12 : 45));
        std::ostringstream out;
        for (int i = 1; i <= count; ++i) {
            const double x = sheet.x + 30 + kSpacing * (i - 1), y = sheet.y + sheet.h * 0.5;
            const std::string symbol = "f" + std::to_string(f) + "b" + std::to_string(i);
            out << "(setq " << symbol << " (zrv_CreateDoRev '(" << x << " " << y << ") '(" << x << " " << y + 40
                << ") \"序号=" << i << "|名称=F" << f << "件" << i << "|数量=" << 1 + i % 3 << "\"))\n";
            m_balloons.push_back({f, x, y, symbol, true});
        }
        // Half of the frames have balloons of the second class too, on a line below, made
        // standard and given the class.
        if (Chance(0.5)) {
            const int classCount = std::min(room, 2 + Below(10));
            for (int i = 1; i <= classCount; ++i) {
                const double x = sheet.x + 30 + kSpacing * (i - 1), y = sheet.y + sheet.h * 0.5 - 50;
                const std::string symbol = "f" + std::to_string(f) + "c" + std::to_string(i);
                out << "(setq " << symbol << " (to-class (zrv_CreateDoRev '(" << x << " " << y << ") '(" << x << " "
                    << y + 40 << ") \"序号=" << i << "|名称=F" << f << kSecondClass << "件" << i << "|数量=" << 1 + i % 2
                    << "\")))\n";
                PlacedBalloon balloon{f, x, y, symbol, true};
                balloon.className = kSecondClass;
                m_balloons.push_back(balloon);
            }
        }
        s.balloons += out.str();
        m_placed.push_back(0);
    }

    // Whether the frame has balloons of the second class that no step erased.
    bool HasLiveClassBalloons(int f) const {
        for (const PlacedBalloon& b : m_balloons)
            if (b.frame == f && b.live && b.className == kSecondClass) return true;
        return false;
    }

    // The editor of the frame opened on the class: for a class other than the standard one,
    // the standard list is generated first (a command of its own), so that the editor opens
    // with no change of its own to the standard list and takes the other class without
    // asking whether to drop it ("明细表内容已经修改,切换另一个分类会使修改的内容丢失"). An
    // editor of a frame with no standard entry left opens on the other class, whose first
    // list asks for its corner.
    std::string OpenOnClass(int f, const std::string& className) const {
        if (className == kStandardClassName) return PickLine(f);
        return PickLine(f) + ">> click 260\n" + ClassCorner(f) + "ZrvVHMXB\n" + PickLine(f) + ">> select 241 " +
               className + "\n";
    }

    // The answer to the frame question, when the drawing asks it (two frames or more).
    std::string Pick(int f) const { return m_sheets.size() > 1 ? m_sheets[static_cast<size_t>(f)].Centre() + " " : ""; }
    std::string PickLine(int f) const { return m_sheets.size() > 1 ? "> " + Pick(f) + "\n" : ""; }

    Step EditorCheck(int f, int i, const std::string& className = kStandardClassName) const {
        const bool standard = className == kStandardClassName;
        Step step;
        step.text = "the editor of frame " + std::to_string(f) + (standard ? "" : ", class " + className);
        step.script = OpenOnClass(f, className) + ">> click 264\n>> click 312\n>> click IDOK\n> \"@/lines" +
                      std::to_string(i) + "_" + std::to_string(f) + (standard ? "" : "c") + ".txt\"\n" + kCloseEditor +
                      "ZrvVHMXB\n";
        step.check = Check::Editor;
        step.frame = f;
        step.className = className;
        return step;
    }

    // The class of a step of the editor: the second one when the frame has balloons of it,
    // at times.
    std::string SomeClass(int f) { return HasLiveClassBalloons(f) && Chance(0.5) ? kSecondClass : kStandardClassName; }

    // Answers to a first list of a class other than the standard one, laid out from a
    // picked lower-right corner below the frame's balloons, 15 rows a column, the columns
    // after it beside it (left unused when the list stands already).
    std::string ClassCorner(int f) const {
        const Sheet& sheet = m_sheets[static_cast<size_t>(f)];
        std::ostringstream out;
        out << "> " << sheet.x + sheet.w * 0.45 << "," << sheet.y + 12 << " 15 \"\" \"\" \"\"\n";
        return out.str();
    }

    Step MakeStep(int i) {
        const int f = Below(static_cast<int>(m_sheets.size()));
        const std::string frame = " in frame " + std::to_string(f);
        Step step;
        const int kind = Below(25);
        const bool anyLocked = m_rowsLocked || m_balloonsLocked;
        std::vector<size_t> picked;  // balloons the step picks, by index
        bool mayUndo = true;
        int commands = 1;  // the commands the step runs, each taken back by a U of its own
        std::string after;  // what the drafter does after the step (and its U)
        size_t grown = m_balloons.size();  // a balloon given another entry
        switch (kind) {
            case 0:
            case 1:
                step.text = "generation" + frame;
                step.script = PickLine(f) + ">> click 260\nZrvVHMXB\n";
                break;
            case 22: {
                // Pages outside the drawing, left of and below every frame, one place a step.
                // A page may stand in a frame of its own ("A4_FRAME" of the page drawings),
                // which the drafter erases after, so that the drawing keeps its frames (and
                // the frame question its answers); not while a layer is locked, which would
                // keep that frame.
                if (anyLocked) return EditorCheck(f, i);
                const std::string className = SomeClass(f);
                std::ostringstream out;
                if (className != kStandardClassName) commands = 2;
                out << OpenOnClass(f, className) << ">> click 278\n>> click IDOK\n> "
                    << -2000.0 - 3000.0 * m_pages++ << ",-2000\nZrvVHMXB\n";
                after = "(if (setq pf (ssget \"X\" '((0 . \"INSERT\") (2 . \"A4_FRAME\"))))"
                        " (command \"_.ERASE\" pf \"\"))\n";
                step.text = "the list of class " + className + " laid out on pages" + frame;
                step.script = out.str();
                break;
            }
            case 23:
            case 24: {
                if (!HasLiveClassBalloons(f)) return EditorCheck(f, i);
                const int lines = kind == 24 ? 1 + Below(3) : 0;
                step.text = "generation of class " + kSecondClass + frame;
                if (lines > 0) step.text = std::to_string(lines) + " lines appended to class " + kSecondClass + frame;
                step.script = OpenOnClass(f, kSecondClass);
                commands = 2;
                for (int k = 0; k < lines; ++k) step.script += ">> click 266\n";
                step.script += ">> click 260\n" + ClassCorner(f) + "ZrvVHMXB\n";
                break;
            }
            case 2:
                step.text = "the in-frame layout, automatic," + frame;
                step.script = PickLine(f) + ">> click 277\n>> check 360\n>> click IDOK\nZrvVHMXB\n";
                break;
            case 3:
                step.text = "the in-frame layout in segments" + frame;
                step.script = PickLine(f) + ">> click 277\n>> uncheck 360\n>> click IDOK\nZrvVHMXB\n";
                break;
            case 4: {
                const int lines = 1 + Below(3);
                step.text = std::to_string(lines) + " lines appended" + frame;
                step.script = PickLine(f);
                for (int k = 0; k < lines; ++k) step.script += ">> click 266\n";
                step.script += ">> click 260\nZrvVHMXB\n";
                break;
            }
            case 5: {
                step.text = "an import by number of the editor's own lines" + frame;
                commands = 2;  // the export, then the import
                const std::string file = "\"@/import" + std::to_string(i) + ".txt\"";
                step.script = PickLine(f) + ">> click 264\n>> click 312\n>> click IDOK\n> " + file +
                              "\n" + kCloseEditor + "ZrvVHMXB\n" + PickLine(f) + ">> click 273\n> " + file +
                              "\n>> click 322\n>> click IDOK\n>> click 260\nZrvVHMXB\n";
                break;
            }
            case 6: {
                const Sheet& sheet = m_sheets[static_cast<size_t>(f)];
                const double x = sheet.x + 30 + kSpacing * m_placed[static_cast<size_t>(f)]++;
                const double y = sheet.y + sheet.h * 0.5 + 60;
                std::ostringstream out;
                out << "> " << Pick(f) << "\"\" " << x << "," << y << " " << x << "," << y + 30 << " \"\"\n(C:ZrvVHXH1)\n";
                step.text = "a balloon placed" + frame;
                step.script = out.str();
                break;
            }
            case 7:
                step.text = "the segment layout command" + frame;
                step.script = PickLine(f) + ">> uncheck 360\n>> click IDOK\nZrvVHMXBFDBJ\n";
                break;
            default: {
                const std::vector<size_t> live = LiveBalloons(f);
                if (live.size() < 2 || kind >= 19) return EditorCheck(f, i);
                const size_t one = live[static_cast<size_t>(Below(static_cast<int>(live.size())))];
                size_t two = live[static_cast<size_t>(Below(static_cast<int>(live.size())))];
                if (two == one) two = live[static_cast<size_t>(std::find(live.begin(), live.end(), one) - live.begin() + 1) % live.size()];
                const PlacedBalloon& a = m_balloons[one];
                const PlacedBalloon& b = m_balloons[two];
                std::ostringstream out;
                switch (kind) {
                    case 8:
                        step.text = "ERASE of " + a.symbol;
                        out << "(command \"_.ERASE\" " << a.symbol << " \"\")\n";
                        picked = {one};
                        break;
                    case 9:
                        step.text = "entdel of " + a.symbol;
                        out << "(entdel " << a.symbol << ")\n";
                        picked = {one};
                        break;
                    case 10:
                        step.text = "the balloon delete at " + a.symbol + "'s leader";
                        out << "> " << a.x << "," << a.y + 20 << " \"\"\n(C:ZrvVHSCXH1)\n";
                        picked = {one};
                        break;
                    case 11:
                        step.text = "EXPLODE of " + a.symbol;
                        out << "(command \"_.EXPLODE\" " << a.symbol << ")\n";
                        picked = {one};
                        break;
                    case 12:
                        step.text = "a number inserted after " + a.symbol;
                        grown = one;  // the new number joins its balloon
                        out << "> " << Pick(f) << a.x << "," << a.y << "\n(C:ZrvVHCRXH1)\n";
                        break;
                    case 13:
                        // The swap of a balloon of several entries, or of balloons of two
                        // classes, is refused and changes nothing, so that a U after it
                        // would take back the command before.
                        mayUndo = !a.entries && !b.entries && a.className == b.className;
                        step.text = "the numbers of " + a.symbol + " and " + b.symbol + " swapped";
                        out << "> " << a.x << "," << a.y << " " << b.x << "," << b.y << "\n>> click IDOK\n(C:ZrvVHHHXH)\n";
                        break;
                    case 14:
                        step.text = a.symbol + " and " + b.symbol + " merged";
                        out << "> " << a.x << "," << a.y << " " << b.x << "," << b.y << " \"\"\n(C:ZrvVHXHHB)\n";
                        // Balloons of two classes are not merged: nothing changes.
                        mayUndo = a.className == b.className;
                        if (mayUndo) picked = {one, two};
                        break;
                    case 15:
                    case 16: {
                        const int number = 1 + Below(static_cast<int>(live.size()));
                        step.text = "the number of " + a.symbol + " changed to " + std::to_string(number);
                        out << "> " << a.x << "," << a.y << "\n>> set 101 1,2 " << number << "\n>> click IDOK\n> \"\"\n"
                            << "(C:ZrvVHGGXH)\n";
                        break;
                    }
                    default:
                        return LockStep(kind == 17);
                }
                step.script = out.str();
            }
        }
        // A balloon erased, exploded or merged is picked no more (unless the step is undone).
        const bool undone = !anyLocked && Chance(0.3) && mayUndo;
        if (!undone) {
            for (size_t k : picked) m_balloons[k].live = false;
            if (grown < m_balloons.size()) m_balloons[grown].entries = true;
        }
        // Half the undone steps of one command are also redone and taken back again, drawn
        // from a stream of their own so that each seed's drawing and steps stay as they were.
        if (undone && commands == 1 && std::uniform_int_distribution<int>(0, 1)(m_redoRandom) == 1) {
            step.redoMark = std::to_string(i);
            const auto save = [](const std::string& name) { return "(command \"_.SAVEAS\" \"\" \"@/" + name + "\")\n"; };
            const RedoSaves files(step.redoMark);
            step.script += save(files.ran) + "U\n" + save(files.undone) + "REDO\n" + save(files.redone) + "U\n";
            step.text += ", then U, REDO and U";
            step.undone = true;
        } else if (undone) {
            for (int k = 0; k < commands; ++k) step.script += "U\n";
            step.text += ", then U";
            step.undone = true;
        }
        step.script += after;
        return step;
    }

    // Locks or unlocks the rows' layer or the balloons' layer.
    Step LockStep(bool rows) {
        bool& locked = rows ? m_rowsLocked : m_balloonsLocked;
        const std::string layer = rows ? "明细表" : "0";
        Step step;
        step.text = std::string(locked ? "unlocking" : "locking") + " the layer " + layer;
        // The rows' layer is made first when no row was made yet: locking a layer that is not
        // there locks nothing.
        step.script = "(command \"_.-LAYER\" " + std::string(locked ? "" : "\"_N\" \"" + layer + "\" ") + "\"" +
                      (locked ? "_U" : "_LO") + "\" \"" + layer + "\" \"\")\n";
        locked = !locked;
        step.layer = layer;
        step.locks = locked;
        step.check = Check::Unchanged;
        return step;
    }

    struct PlacedBalloon {
        int frame;
        double x, y;
        std::string symbol;
        bool live;
        bool entries = false;  // it holds more than one entry
        std::string className = kStandardClassName;
    };
    // The balloons of the frame not erased, exploded or merged by the steps so far.
    std::vector<size_t> LiveBalloons(int f) const {
        std::vector<size_t> live;
        for (size_t k = 0; k < m_balloons.size(); ++k)
            if (m_balloons[k].frame == f && m_balloons[k].live) live.push_back(k);
        return live;
    }
    std::mt19937 m_random;
    std::mt19937 m_redoRandom;
    std::vector<Sheet> m_sheets;
    std::vector<PlacedBalloon> m_balloons;
    std::vector<int> m_placed;
    int m_pages = 0;  // the steps of pages so far
    bool m_rowsLocked = false, m_balloonsLocked = false;
};

// An annotation as the listing shows it.
struct Annotation {
    std::string kind, handle, layer, className, detail;
    int number = 0;
    double x = 0, y = 0;
    double corners[4][2] = {};  // a row's ptBase0 to ptBase3: lower left, lower right, upper right, upper left
    std::vector<std::string> links;
};

// The class of an annotation's list: an empty or NULL class is the standard one.
std::string ClassOf(const Annotation& a) {
    return a.className.empty() || a.className == "NULL" ? kStandardClassName : a.className;
}

// Whether the second row touches the first along a whole edge (above, below or beside it),
// as the listing's corners (to a hundredth) tell.
bool TouchEdgeToEdge(const Annotation& a, const Annotation& b) {
    const auto same = [](const double* p, const double* q) {
        return std::abs(p[0] - q[0]) < 0.011 && std::abs(p[1] - q[1]) < 0.011;
    };
    const auto& p = a.corners;
    const auto& q = b.corners;
    return (same(q[0], p[3]) && same(q[1], p[2])) || (same(q[3], p[0]) && same(q[2], p[1])) ||
           (same(q[0], p[1]) && same(q[3], p[2])) || (same(q[1], p[0]) && same(q[2], p[3]));
}

std::vector<Annotation> ReadAnnotations(const std::string& listing) {
    std::vector<Annotation> found;
    const std::regex handle(R"(\n\s*Handle = (\w+))"), link(R"(Handle\[\d+\] = (\w+))");
    const std::regex layer(R"(CZRVDimEntity\s+Layer: \"([^\"]*)\")"), number(R"(Entity\(iDoRev\)=(-?\d+))");
    const std::regex detail(R"(Entity\((?:sDoRevDetail|sColumnDetail)\)='([^']*)')");
    const std::regex className(R"(Entity\(sClassName\)='([^']*)')"), base(R"(Entity\(ptBase0\)=\(([-\d.]+),([-\d.]+))");
    const std::regex corner(R"(Entity\(ptBase([0-3])\)=\(([-\d.]+),([-\d.]+))");
    size_t at = listing.find("EntityName=");
    while (at != std::string::npos) {
        const size_t next = listing.find("\nEntityName=", at + 1);
        const std::string chunk = listing.substr(at, next == std::string::npos ? std::string::npos : next - at);
        at = next == std::string::npos ? next : next + 1;
        Annotation a;
        a.kind = chunk.substr(11, chunk.find('\n') - 11);
        std::smatch m;
        if (std::regex_search(chunk, m, handle)) a.handle = Upper(m[1]);
        if (std::regex_search(chunk, m, layer)) a.layer = m[1];
        if (std::regex_search(chunk, m, className)) a.className = m[1];
        if (std::regex_search(chunk, m, detail)) a.detail = m[1];
        if (std::regex_search(chunk, m, number)) a.number = std::stoi(m[1]);
        for (auto it = std::sregex_iterator(chunk.begin(), chunk.end(), corner); it != std::sregex_iterator(); ++it) {
            const int c = std::stoi((*it)[1]);
            a.corners[c][0] = std::stod((*it)[2]);
            a.corners[c][1] = std::stod((*it)[3]);
        }
        if (std::regex_search(chunk, m, base)) {
            a.x = std::stod(m[1]);
            a.y = std::stod(m[2]);
        }
        for (auto it = std::sregex_iterator(chunk.begin(), chunk.end(), link); it != std::sregex_iterator(); ++it)
            if ((*it)[1] != "0") a.links.push_back(Upper((*it)[1]));
        found.push_back(a);
    }
    return found;
}

// The entries of a balloon's detail: "{n|flag|...}" each, its number cut off.
std::vector<std::string> EntryValues(const std::string& detail) {
    std::vector<std::string> values;
    for (size_t open = detail.find('{'); open != std::string::npos; open = detail.find('{', open + 1)) {
        const size_t close = detail.find('}', open);
        const std::string entry = detail.substr(open + 1, close - open - 1);
        const size_t bar = entry.find('|');
        values.push_back(bar == std::string::npos ? entry : entry.substr(bar));
    }
    return values;
}

std::string Value(const std::string& entry, const std::string& key) {
    const size_t at = entry.find("[" + key + "]=");
    if (at == std::string::npos) return "";
    const size_t from = at + key.size() + 3;
    return entry.substr(from, entry.find_first_of("@|", from) - from);
}

// What one saved drawing holds and the other does not, record by record, a few records
// (see drawing_file_records::ChangedRecords; SUITE_FRAME_SEQUENCE_RECORDS=1 adds every value
// of a record changed).
std::string SavedDifference(const std::string& before, const std::string& after, const std::string& leftOut = "") {
    const std::vector<std::string> changed = drawing_file_records::ChangedRecords(
        before, after, leftOut, std::getenv("SUITE_FRAME_SEQUENCE_RECORDS") != nullptr);
    std::string out;
    for (size_t i = 0; i < changed.size() && i < 12; ++i) out += "\n  " + changed[i];
    return out;
}

// The checker of one run: the listing after each step against the rules.
class SequenceCheck {
public:
    explicit SequenceCheck(const std::vector<Sheet>& sheets) : m_sheets(sheets) {}

    int FrameOf(double x, double y) const {
        for (size_t f = 0; f < m_sheets.size(); ++f)
            if (m_sheets[f].Holds(x, y)) return static_cast<int>(f);
        int nearest = 0;
        for (size_t f = 1; f < m_sheets.size(); ++f)
            if (m_sheets[f].Distance(x, y) < m_sheets[static_cast<size_t>(nearest)].Distance(x, y) - 1e-9)
                nearest = static_cast<int>(f);
        return nearest;
    }

    // A redone step, before StepDone: the drawing saved after its U is the one saved
    // before the step, the one saved after its REDO the one saved after its command.
    void RedoDone(const std::string& where, const std::string& ran, const std::string& undone,
                  const std::string& redone) const {
        if (!m_lastSaved.empty())
            if (const std::string changed = SavedDifference(m_lastSaved, undone); !changed.empty())
                ADD_FAILURE() << where << ": U did not give the drawing back" << changed;
        if (const std::string changed = SavedDifference(ran, redone); !changed.empty())
            ADD_FAILURE() << where << ": REDO did not give back the drawing the command left" << changed;
    }

    // The frame whose layout has the column the row stands in, its start nearest (of
    // equally near ones the frame holding the row), else the frame holding the row.
    int LayoutFrameOf(const Annotation& row, const std::vector<ListedLayout>& layouts) const {
        const auto& c = row.corners;
        const AcGePoint3d lowerRight(c[1][0], c[1][1], 0);
        const double height = std::hypot(c[3][0] - c[0][0], c[3][1] - c[0][1]);
        const double width = std::hypot(c[1][0] - c[0][0], c[1][1] - c[0][1]);
        int found = -1;
        double nearest = 0;
        for (const ListedLayout& layout : layouts) {
            int f = -1;
            for (size_t k = 0; k < m_sheets.size(); ++k)
                if (std::abs(m_sheets[k].x - layout.x) < 1e-3 && std::abs(m_sheets[k].y - layout.y) < 1e-3)
                    f = static_cast<int>(k);
            double distance = 0;
            if (f < 0 || !ColumnHoldingRow(layout.columns, lowerRight, height, width, distance)) continue;
            const bool holds = m_sheets[static_cast<size_t>(f)].Holds(row.x, row.y);
            const bool foundHolds = found >= 0 && m_sheets[static_cast<size_t>(found)].Holds(row.x, row.y);
            if (found >= 0 && (distance > nearest + 1e-6 || (distance > nearest - 1e-6 && (foundHolds || !holds))))
                continue;
            found = f;
            nearest = distance;
        }
        return found >= 0 ? found : FrameOf(row.x, row.y);
    }

    // Checks the listing after a step; `where` names the seed and step.
    void StepDone(const Step& step, const std::string& where, const std::string& transcript, const std::string& listing,
                  const std::string& saved, const std::string& editorLines) {
        const std::vector<Annotation> all = ReadAnnotations(listing);
        std::map<std::string, const Annotation*> byHandle;
        for (const Annotation& a : all) byHandle[a.handle] = &a;
        const auto isBalloon = [](const Annotation* a) { return a && a->kind == "_ZRV_REG_DOREV"; };
        const auto isRow = [](const Annotation* a) { return a && a->kind == "_ZRV_REG_TABLEROW"; };
        const auto linksBack = [](const Annotation* a, const std::string& h) {
            return std::find(a->links.begin(), a->links.end(), h) != a->links.end();
        };
        // The list of each row: its mutual balloons' frame; a row without one goes by its
        // stack (the nearest row of its class linked with a balloon among the rows touching
        // it edge to edge, and theirs in turn), else by the frame whose layout has the
        // column it stands in, else by where it stands.
        std::map<std::string, int> listOf;
        std::map<std::string, int> ownList;  // the rows linked with a balloon
        for (const Annotation& a : all) {
            if (a.kind != "_ZRV_REG_TABLEROW") continue;
            std::set<int> frames;
            for (const std::string& h : a.links) {
                const Annotation* b = byHandle.count(h) ? byHandle[h] : nullptr;
                if (!isBalloon(b) || !linksBack(b, a.handle)) {
                    ADD_FAILURE() << where << ": row " << a.handle << " (" << a.number << ") links " << h
                                  << ", which does not link it back";
                    continue;
                }
                frames.insert(FrameOf(b->x, b->y));
            }
            if (frames.size() > 1) ADD_FAILURE() << where << ": row " << a.handle << " has balloons of two frames";
            if (!frames.empty()) ownList[a.handle] = *frames.begin();
        }
        const std::vector<ListedLayout> layouts = ReadListedLayouts(listing);
        const auto stackList = [&](const Annotation& start) {
            std::set<std::string> seen{start.handle};
            std::vector<const Annotation*> stack{&start};
            for (size_t k = 0; k < stack.size(); ++k)
                for (const Annotation& b : all) {
                    if (b.kind != "_ZRV_REG_TABLEROW" || seen.count(b.handle) || ClassOf(b) != ClassOf(start) ||
                        !TouchEdgeToEdge(*stack[k], b))
                        continue;
                    if (ownList.count(b.handle)) return ownList[b.handle];
                    seen.insert(b.handle);
                    stack.push_back(&b);
                }
            return LayoutFrameOf(start, layouts);
        };
        for (const Annotation& a : all)
            if (a.kind == "_ZRV_REG_TABLEROW")
                listOf[a.handle] = ownList.count(a.handle) ? ownList[a.handle] : stackList(a);
        for (const Annotation& a : all) {
            if (a.kind != "_ZRV_REG_DOREV") continue;
            for (const std::string& h : a.links) {
                const Annotation* r = byHandle.count(h) ? byHandle[h] : nullptr;
                if (!isRow(r) || !linksBack(r, a.handle))
                    ADD_FAILURE() << where << ": balloon " << a.handle << " links " << h << ", which does not link it back";
            }
        }
        // Each number once in each frame's list of a class.
        std::map<std::tuple<int, std::string, int>, int> numbers;
        for (const Annotation& a : all)
            if (a.kind == "_ZRV_REG_TABLEROW" && a.number > 0)
                if (++numbers[{listOf[a.handle], ClassOf(a), a.number}] == 2)
                    ADD_FAILURE() << where << ": frame " << listOf[a.handle] << "'s list of class " << ClassOf(a)
                                  << " holds number " << a.number << " twice";
        // The balloons keep their values; a new one's are taken as they are first seen.
        for (const Annotation& a : all) {
            if (a.kind != "_ZRV_REG_DOREV") continue;
            const std::vector<std::string> entries = EntryValues(a.detail);
            auto known = m_values.find(a.handle);
            if (known == m_values.end()) {
                m_values[a.handle] = entries;
                continue;
            }
            if (known->second.size() == entries.size()) {
                for (size_t e = 0; e < entries.size(); ++e) {
                    for (const char* key : {"名称", "数量"})
                        if (Value(entries[e], key) != Value(known->second[e], key))
                            ADD_FAILURE() << where << ": balloon " << a.handle << " lost its " << key << ": "
                                          << known->second[e] << " -> " << entries[e];
                    if (!Value(known->second[e], "材料").empty() && Value(entries[e], "材料").empty())
                        ADD_FAILURE() << where << ": balloon " << a.handle << " lost its material";
                }
            }
            known->second = entries;
        }
        // A refused command and a command undone change nothing: the drawing saved after
        // the step is the one saved before it, record by record; a lock changes the layers
        // alone (the layer table too, when it makes the layer).
        const bool refused = transcript.find("已锁定,序号和明细表未作修改") != std::string::npos;
        if (drawing_file_records::ReadRecords(saved).byHandle.empty())
            ADD_FAILURE() << where << ": no drawing was saved after the step";
        if ((refused || step.undone || step.check == Check::Unchanged) && !m_lastSaved.empty()) {
            const std::string changed =
                SavedDifference(m_lastSaved, saved, step.check == Check::Unchanged ? "AcDbLayerTable" : "");
            if (!changed.empty())
                ADD_FAILURE() << where << ": the drawing changed" << (refused ? " though the command was refused" : "")
                              << changed;
        }
        if (step.check == Check::Editor && !refused)
            CheckEditor(step.frame, step.className, where, all, listOf, editorLines);
        m_lastSaved = saved;
    }

private:
    // One line per row of the frame's list of the class and per balloon entry of the class
    // in the frame without a row.
    void CheckEditor(int f, const std::string& className, const std::string& where, const std::vector<Annotation>& all,
                     std::map<std::string, int>& listOf, const std::string& lines) {
        std::set<std::string> handles;
        for (const Annotation& a : all) handles.insert(a.handle);
        const auto linesOf = [&](const std::string& listClass) {
            int count = 0;
            for (const Annotation& a : all) {
                if (ClassOf(a) != listClass) continue;
                if (a.kind == "_ZRV_REG_TABLEROW" && listOf[a.handle] == f) ++count;
                if (a.kind == "_ZRV_REG_DOREV" && m_sheets[static_cast<size_t>(f)].Holds(a.x, a.y)) {
                    int linked = 0;
                    for (const std::string& h : a.links) linked += handles.count(h) ? 1 : 0;
                    count += std::max(0, static_cast<int>(EntryValues(a.detail).size()) - linked);
                }
            }
            return count;
        };
        // The editor opens on the standard class, or on the other one when the frame has no
        // standard row or entry left.
        std::string shownClass = className;
        int expected = linesOf(className);
        if (className == kStandardClassName && expected == 0) expected = linesOf(shownClass = kSecondClass);
        const int shown = std::max(0, TextLines(lines) - 1);
        if (expected > 0 || shown > 0) {
            EXPECT_EQ(shown, expected) << where << ": frame " << f << "'s editor of class " << shownClass << " shows "
                                       << shown << " lines";
        }
    }

    std::vector<Sheet> m_sheets;
    std::map<std::string, std::vector<std::string>> m_values;
    std::string m_lastSaved;  // the drawing saved after the step before
};

// The file of the drawing saved after step k.
std::string SavedName(size_t k) { return "saved" + std::to_string(k) + ".dwg"; }

// Runs the seed's sequence through cadhost and checks every step.
void ExpectSeedHolds(unsigned seed, int steps) {
    SequenceMaker maker(seed);
    const Sequence sequence = maker.Make(steps);
    std::vector<std::string> frames;
    for (const Sheet& s : sequence.sheets) {
        std::ostringstream spec;
        spec << s.name << "@" << s.x << "," << s.y;
        frames.push_back(spec.str());
    }
    // The drawing saved after each step (in the host's own drawing file, which keeps the
    // links between balloons and rows), then its listing, the layers locked by then opened
    // for LIST and locked again.
    // A balloon is given the second class as it is made.
    std::string script = "(setq zidur_scale 1.0)\n"
                         "(defun put (l n v) (if (= n 0) (cons v (cdr l)) (cons (car l) (put (cdr l) (1- n) v))))\n"
                         "(defun to-class (b) (entmod (put (entget b) 9 (cons 1 \"" + kSecondClass + "\"))) b)\n" +
                         sequence.balloons;
    std::vector<std::string> files;
    bool rowsLocked = false, balloonsLocked = false;
    const auto listing = [&](size_t k) {
        std::string text;
        const auto layers = [&](const char* option) {
            std::string t;
            if (rowsLocked) t += "(command \"_.-LAYER\" \"" + std::string(option) + "\" \"明细表\" \"\")\n";
            if (balloonsLocked) t += "(command \"_.-LAYER\" \"" + std::string(option) + "\" \"0\" \"\")\n";
            return t;
        };
        text += "(princ \"\\n<done " + std::to_string(k) + ">\")\n(command \"_.SAVEAS\" \"\" \"@/" + SavedName(k) +
                "\")\n" + layers("_U") +
                "(setq all (ssget \"X\"))\n(princ \"\\n<list " + std::to_string(k) + ">\")\n(command \"_.LIST\" all \"\")\n" +
                kLayoutRecordsListing + "(princ \"\\n<listed " + std::to_string(k) + ">\")\n" + layers("_LO");
        return text;
    };
    script += listing(0);
    files.push_back(SavedName(0));
    for (size_t k = 0; k < sequence.steps.size(); ++k) {
        const Step& step = sequence.steps[k];
        script += "(princ \"\\n<step " + std::to_string(k + 1) + ">\")\n" + step.script;
        if (!step.layer.empty()) (step.layer == "0" ? balloonsLocked : rowsLocked) = step.locks;
        script += listing(k + 1);
        files.push_back(SavedName(k + 1));
        if (!step.redoMark.empty()) {
            const RedoSaves saves(step.redoMark);
            files.insert(files.end(), {saves.ran, saves.undone, saves.redone});
        }
        if (step.check == Check::Editor) {
            const size_t open = step.script.find("@/") + 2;
            files.push_back(step.script.substr(open, step.script.find('"', open) - open));
        }
    }
    // A command that refuses before its dialog or prompt (a layer locked, no balloon in the
    // frame) leaves the step's answers unused, or its dialog's answers reach the next prompt,
    // which fails the script: the run goes on, and any other failure of the script fails the
    // test.
    const FramesRun run = RunOnFrames(frames, script, files, {}, {"--keep-going"});
    if (run.ezdxfMissing) GTEST_SKIP() << "ezdxf is missing";
    const std::string seedText = "seed " + std::to_string(seed);
    std::istringstream outputLines(run.output);
    for (std::string line; std::getline(outputLines, line);) {
        const bool answersOfNoDialog = line.find(": left unused: ") != std::string::npos ||
                                       line.find("refused: a prompt cannot take the dialog action") != std::string::npos;
        // EXPLODE of a balloon on a locked layer selects nothing and asks again.
        const bool lockedPick = line.find("(command \"_.EXPLODE\"") != std::string::npos &&
                                line.find("gave no answer to \"Select objects:\"") != std::string::npos;
        if (line.find("test_script.scr:") != std::string::npos && !answersOfNoDialog && !lockedPick)
            ADD_FAILURE() << seedText << ": " << line;
    }
    SequenceCheck check(sequence.sheets);
    for (size_t k = 0; k <= sequence.steps.size(); ++k) {
        const std::string n = std::to_string(k);
        if (run.output.find("<listed " + n + ">") == std::string::npos) {
            ADD_FAILURE() << seedText << ": the run stopped before step " << k << " ("
                          << (k > 0 ? sequence.steps[k - 1].text : "the balloons") << ")\n"
                          << run.output.substr(std::min(run.output.size(), run.output.rfind("<step " + n + ">")), 3000);
            return;
        }
        Step none;
        const Step& step = k == 0 ? none : sequence.steps[k - 1];
        std::string lines;
        if (step.check == Check::Editor) {
            const size_t open = step.script.find("@/") + 2;
            const auto file = run.files.find(step.script.substr(open, step.script.find('"', open) - open));
            if (file != run.files.end()) lines = file->second;
        }
        const std::string where = seedText + ", step " + n + " (" + (k > 0 ? step.text : "the balloons") + ")";
        if (!step.redoMark.empty()) {
            const RedoSaves saves(step.redoMark);
            check.RedoDone(where, run.files.at(saves.ran), run.files.at(saves.undone), run.files.at(saves.redone));
        }
        check.StepDone(step, where, transcriptBetween(run.output, "<step " + n + ">", "<done " + n + ">"),
                       transcriptBetween(run.output, "<list " + n + ">", "<listed " + n + ">"), run.files.at(SavedName(k)),
                       lines);
        if (::testing::Test::HasFailure()) {  // the first step that fails tells the most
            std::ostringstream steps;
            steps << seedText << ": the frames";
            for (const std::string& f : frames) steps << " " << f;
            for (size_t j = 0; j < k; ++j) steps << "\n  step " << j + 1 << ": " << sequence.steps[j].text;
            ADD_FAILURE() << steps.str();
            if (std::getenv("SUITE_FRAME_SEQUENCE_SCRIPT"))
                ADD_FAILURE() << script << "\nthe transcript:\n" << run.output;
            return;
        }
    }
}

class GeneratedFrames : public ::testing::TestWithParam<unsigned> {};

TEST_P(GeneratedFrames, EveryStepKeepsEachListWhole) { ExpectSeedHolds(GetParam(), 16); }

INSTANTIATE_TEST_SUITE_P(GeneratedFramesCadhost, GeneratedFrames, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 7u, 1082u, 1152u, 1003u, 1432u),
                         [](const ::testing::TestParamInfo<unsigned>& info) {
                             return "Seed" + std::to_string(info.param);
                         });

// The seeds of SUITE_FRAME_SEQUENCE_SEEDS ("FIRST-LAST"), SUITE_FRAME_SEQUENCE_STEPS steps
// each (default 20), every one of them run whatever the seeds before it gave; skipped when
// unset.
TEST(GeneratedFramesCadhost, SeedsFromTheEnvironment) {
    const char* seeds = std::getenv("SUITE_FRAME_SEQUENCE_SEEDS");
    if (!seeds) GTEST_SKIP() << "SUITE_FRAME_SEQUENCE_SEEDS is not set";
    const char* stepsText = std::getenv("SUITE_FRAME_SEQUENCE_STEPS");
    const int steps = stepsText ? std::atoi(stepsText) : 20;
    unsigned first = 0, last = 0;
    const std::string range = seeds;
    const size_t dash = range.find('-');
    first = static_cast<unsigned>(std::stoul(range.substr(0, dash)));
    last = dash == std::string::npos ? first : static_cast<unsigned>(std::stoul(range.substr(dash + 1)));
    for (unsigned seed = first; seed <= last; ++seed) ExpectSeedHolds(seed, steps);
}

}  // namespace
