// Drawings made at random (a seeded generator): entities of random kinds (the host's
// lines, curves, hatches, texts, dimensions, leaders and frames, the annotation kinds,
// inserts of blocks whose parts lie on layer 0 or a layer of their own, and dimensions
// drawn with DIMLWD and DIMLWE of every kind) on random layers,
// each with its own lineweight, by layer, by block or the default, grow step by step;
// after every step cadhost prints the drawing to PDF, SVG and PNG and every stroke must be
// as wide as the lineweight its entity draws with (printed_widths_check.py reads the
// pictures against the widths the generator works out itself).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/install_copy_fixture.h"
#include "db/testing/python_check.h"

namespace {

constexpr unsigned kSeed = 20261229;
constexpr int kSteps = 6;
constexpr int kEntitiesPerStep = 8;
constexpr int kCells = 99;                // 11 columns of 32 mm, 9 rows of 24 mm
constexpr double kDefaultWidthMm = 0.25;  // what the default lineweight prints at

// Lineweights in hundredths of a millimetre.
constexpr int kWeights[] = {0, 13, 18, 25, 35, 50, 70, 100};
// The kinds of testdata/kinds.scr that draw in a cell (each a LISP function).
const char* const kKinds[] = {"k-line",      "k-circle",     "k-pline",    "k-hatch",     "k-stack",   "k-fraction",
                              "k-rotated",   "k-fit",        "k-aligned",  "k-radius",    "k-diameter", "k-angle3",
                              "k-angle2",    "k-leader",     "k-frame",    "k-row",       "k-mleader", "k-roughness",
                              "k-roughness2", "k-datum",     "k-geomtol",  "k-weld",      "k-chamfer", "k-taper",
                              "k-detail",    "k-view",       "k-thread",   "k-balloon",   "k-noteleader"};

struct Layer {
    std::string name;
    std::optional<int> weight;  // none: the default lineweight
    int colour;
};

enum class Mode { Own, ByLayer, ByBlock, Default };

// How an entity (or a block's part) is given its layer, colour and lineweight.
struct Pen {
    size_t layer = 0;  // into the drawing's layers; 0 is layer "0"
    Mode mode = Mode::ByLayer;
    int own = 25;      // the lineweight when its own
    int colour = 256;  // 0 by block, 256 by layer, else the index
};

class Drawing {
public:
    explicit Drawing(std::mt19937& random) : m_random(random) {
        // Layers of distinct colours and widths, one of them of the default lineweight.
        std::vector<int> weights(std::begin(kWeights), std::end(kWeights)), colours{1, 2, 3, 4, 5, 6};
        std::shuffle(weights.begin(), weights.end(), m_random);
        std::shuffle(colours.begin(), colours.end(), m_random);
        m_layers.push_back({"0", std::nullopt, 7});
        for (size_t i = 1; i <= 4; ++i)
            m_layers.push_back({"L" + std::to_string(i), i == 4 ? std::nullopt : std::optional<int>(weights[i]), colours[i]});
    }

    // The layers, and the sheet's corners (outside every cell, 1.00 mm) that fix the
    // picture's window.
    std::string prelude() const {
        std::ostringstream out;
        for (size_t i = 1; i < m_layers.size(); ++i) {
            const Layer& l = m_layers[i];
            out << "-layer m " << l.name << " c " << l.colour << " \"\"";
            if (l.weight) out << " lw " << *l.weight / 100.0 << " \"\"";
            out << " \"\"\n";
        }
        out << "(command \"_.LINE\" '(0.0 0.0) '(1.0 0.0) \"\")\n"
               "(command \"_.LINE\" '(359.0 220.0) '(360.0 220.0) \"\")\n"
               "(setq mark nil)\n(pen \"0\" 7 1.0)\n";
        return out.str();
    }

    // One more entity in the next cell: its script, and its cells (one for each part of
    // an insert or of a dimension with its own pens) with the width each prints at.
    std::string addEntity() {
        const int cell = m_nextCell++;
        const double x = 5.0 + 32.0 * (cell % 11), y = 192.0 - 24.0 * (cell / 11);
        const Pen pen = randomPen(false);
        std::string drawn;
        switch (pick(8)) {
            case 0: case 1: drawn = addInsert(cell, x, y, pen); break;
            case 2: drawn = addDimensionWithPens(x, y, pen); break;
            default: {
                const char* kind = kKinds[pick(std::size(kKinds))];
                drawn = std::string("(") + kind + ")\n";
                say(x, y, x + 30, y + 20, topLevelWidth(pen), kind + 2);
            }
        }
        return "(cell " + std::to_string(cell) + ")\n" + drawn + "(pen \"" + m_layers[pen.layer].name + "\" " +
               colourWord(pen.colour) + ' ' + weightWord(pen) + ")\n";
    }

    bool full() const { return m_nextCell >= kCells; }
    // "cell x0 y0 x1 y1 wWIDTH kind", a line each, as the check reads them.
    const std::string& cells() const { return m_cells; }

private:
    int pick(size_t n) { return static_cast<int>(std::uniform_int_distribution<size_t>(0, n - 1)(m_random)); }

    Pen randomPen(bool part) {
        Pen pen;
        pen.layer = part && pick(2) == 0 ? 0 : 1 + pick(m_layers.size() - 1);
        // Model space's entities by block or of the default lineweight all print at the
        // default width: fewer of them, so that most cells tell widths apart.
        const Mode modes[] = {Mode::Own, Mode::Own, Mode::Own, Mode::ByLayer, Mode::ByLayer, Mode::ByLayer,
                              Mode::ByBlock, Mode::Default};
        pen.mode = part ? static_cast<Mode>(pick(4)) : modes[pick(std::size(modes))];
        pen.own = kWeights[pick(std::size(kWeights))];
        const int colours[] = {0, 256, 1, 2, 3, 4, 5, 6};
        pen.colour = part ? colours[pick(8)] : colours[1 + pick(7)];
        return pen;
    }

    // An insert of a block of its own: a line (at y + 2) and a circle (from y + 5 to
    // y + 17), each with a pen of its own; every other time the block holds them through
    // an insert of another block, with a pen of its own too.
    std::string addInsert(int cell, double x, double y, const Pen& insert) {
        const Pen line = randomPen(true), circle = randomPen(true);
        const std::string block = "GEN" + std::to_string(cell), inner = block + "IN";
        std::vector<Pen> outers{insert};
        std::string script;
        if (pick(2) == 0) {
            const Pen nested = randomPen(true);
            outers.insert(outers.begin(), nested);
            script = blockOf(inner, line, circle) + "(entmake '((0 . \"BLOCK\") (2 . \"" + block +
                     "\") (70 . 0) (10 0.0 0.0 0.0)))\n(entmake '((0 . \"INSERT\") (2 . \"" + inner + "\")" +
                     groups(nested) + " (10 0.0 0.0 0.0)))\n(entmake '((0 . \"ENDBLK\")))\n";
        } else {
            script = blockOf(block, line, circle);
        }
        say(x, y, x + 30, y + 3.5, partWidth(line, outers), "insert-line");
        say(x, y + 4.5, x + 30, y + 20, partWidth(circle, outers), "insert-circle");
        return script + "(command \"_.-INSERT\" \"" + block + "\" (at 2 2) 1 1 0)\n";
    }

    std::string blockOf(const std::string& name, const Pen& line, const Pen& circle) const {
        return "(entmake '((0 . \"BLOCK\") (2 . \"" + name + "\") (70 . 0) (10 0.0 0.0 0.0)))\n"
               "(entmake '((0 . \"LINE\")" + groups(line) + " (10 0.0 0.0 0.0) (11 24.0 0.0 0.0)))\n"
               "(entmake '((0 . \"CIRCLE\")" + groups(circle) + " (10 12.0 9.0 0.0) (40 . 6.0)))\n"
               "(entmake '((0 . \"ENDBLK\")))\n";
    }

    // A rotated dimension drawn with DIMLWD and DIMLWE at random: its extension lines at
    // x + 2 and x + 26 below y + 8.5 (their middles), its dimension line and arrowheads at
    // y + 10.
    std::string addDimensionWithPens(double x, double y, const Pen& dimension) {
        const int pens[] = {-3, -2, -1, 0, 13, 18, 25, 35, 50, 70, 100};
        const int dimensionLine = pens[pick(std::size(pens))], extensionLines = pens[pick(std::size(pens))];
        const double extension = dimensionPieceWidth(extensionLines, dimension);
        say(x, y, x + 5, y + 8.5, extension, "extension");
        say(x + 23, y, x + 30, y + 8.5, extension, "extension");
        say(x, y + 9, x + 30, y + 20, dimensionPieceWidth(dimensionLine, dimension), "dimension-line");
        return "(setvar \"DIMLWD\" " + std::to_string(dimensionLine) + ") (setvar \"DIMLWE\" " +
               std::to_string(extensionLines) + ")\n(k-rotated)\n(setvar \"DIMLWD\" -2) (setvar \"DIMLWE\" -2)\n";
    }

    // A piece of a dimension's block (on layer 0) drawn with this lineweight.
    double dimensionPieceWidth(int weight, const Pen& dimension) const {
        if (weight >= 0) return weight / 100.0;
        if (weight == -1) return layerWidth(dimension.layer);
        if (weight == -2) return topLevelWidth(dimension);
        return kDefaultWidthMm;
    }

    double layerWidth(size_t layer) const {
        const std::optional<int>& weight = m_layers[layer].weight;
        return weight ? *weight / 100.0 : kDefaultWidthMm;
    }

    // An entity of model space: by block and the default print at the default width.
    double topLevelWidth(const Pen& pen) const {
        switch (pen.mode) {
            case Mode::Own: return pen.own / 100.0;
            case Mode::ByLayer: return layerWidth(pen.layer);
            default: return kDefaultWidthMm;
        }
    }

    // A block's part inside its inserts (the innermost first, the one in model space
    // last): by layer on layer 0 it takes the layer of the first insert not on layer 0; by
    // block the lineweight of the insert holding it, as that insert prints.
    double partWidth(const Pen& part, std::vector<Pen> outers) const {
        switch (part.mode) {
            case Mode::Own: return part.own / 100.0;
            case Mode::ByLayer: {
                size_t layer = part.layer;
                for (const Pen& outer : outers)
                    if (layer == 0) layer = outer.layer;
                return layerWidth(layer);
            }
            case Mode::ByBlock: {
                const Pen holder = outers.front();
                outers.erase(outers.begin());
                return outers.empty() ? topLevelWidth(holder) : partWidth(holder, outers);
            }
            case Mode::Default: return kDefaultWidthMm;
        }
        return kDefaultWidthMm;
    }

    std::string groups(const Pen& part) const {
        const int weight = part.mode == Mode::Own       ? part.own
                           : part.mode == Mode::ByLayer ? -1
                           : part.mode == Mode::ByBlock ? -2
                                                        : -3;
        return " (8 . \"" + m_layers[part.layer].name + "\") (62 . " + std::to_string(part.colour) + ") (370 . " +
               std::to_string(weight) + ")";
    }

    static std::string colourWord(int colour) { return colour == 256 ? "\"BYLAYER\"" : std::to_string(colour); }

    static std::string weightWord(const Pen& pen) {
        switch (pen.mode) {
            case Mode::Own: {
                std::ostringstream mm;
                mm << pen.own / 100.0;
                return mm.str();
            }
            case Mode::ByLayer: return "\"BYLAYER\"";
            case Mode::ByBlock: return "\"BYBLOCK\"";
            case Mode::Default: return "\"DEFAULT\"";
        }
        return "\"BYLAYER\"";
    }

    void say(double x0, double y0, double x1, double y1, double width, const std::string& kind) {
        std::ostringstream line;
        line << "cell " << x0 << ' ' << y0 << ' ' << x1 << ' ' << y1 << " w" << width << ' ' << kind << '\n';
        m_cells += line.str();
    }

    std::mt19937& m_random;
    std::vector<Layer> m_layers;
    int m_nextCell = 0;
    std::string m_cells;
};

class PrintedWidthsGenerated : public InstallCopyTest {
protected:
    // The drawing the seed makes, grown and printed step by step, checked after each.
    void CheckStepByStep(unsigned seed) {
        std::mt19937 random(seed);
        Drawing drawing(random);
        std::string script = SourceText("draftcmd/frame/testdata/kinds.scr") + drawing.prelude();
        const std::string png = File("step.png"), svg = File("step.svg"), pdf = File("step.pdf"), dxf = File("step.dxf");
        const std::string cells = File("cells.txt"), texts = File("texts.txt");
        std::ofstream(texts, std::ios::binary) << "";
        for (int step = 1; step <= kSteps && !drawing.full(); ++step) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", step " + std::to_string(step));
            for (int i = 0; i < kEntitiesPerStep && !drawing.full(); ++i) script += drawing.addEntity();
            const CadhostOutcome made =
                runCadhostWith(install, script, {"--save", dxf, "--png", png, "--svg", svg, "--pdf", pdf});
            ASSERT_EQ(made.status, 0) << made.output;
            ASSERT_EQ(made.output.find("; error"), std::string::npos) << made.output;
            std::ofstream(cells, std::ios::binary) << drawing.cells();
            const std::string named = std::to_string(step * kEntitiesPerStep);
            const PythonCheckRun check = runPythonCheck(SourceFile("draftcmd/frame/printed_widths_check.py"),
                                                        {cells, dxf, png, svg, pdf, texts, named, named, "1"});
            if (check.ezdxfMissing()) GTEST_SKIP() << check.output;
            ASSERT_EQ(check.code, 0) << check.output << "\nthe drawing's script:\n" << script << "\nits cells:\n"
                                     << drawing.cells();
        }
    }
};

TEST_F(PrintedWidthsGenerated, EveryStrokeIsAsWideAsItsEntitysLineweightAfterEveryStep) { CheckStepByStep(kSeed); }

// More seeds, for a longer search: SUITE_PRINTED_WIDTHS_SEEDS="1 2 3".
TEST_F(PrintedWidthsGenerated, SeedsFromTheEnvironment) {
    const char* seeds = std::getenv("SUITE_PRINTED_WIDTHS_SEEDS");
    if (!seeds) GTEST_SKIP() << "SUITE_PRINTED_WIDTHS_SEEDS is not set";
    std::istringstream list(seeds);
    for (unsigned seed = 0; list >> seed;) CheckStepByStep(seed);
}

}  // namespace
