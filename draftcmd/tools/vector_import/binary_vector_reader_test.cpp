// The binary pen format read into drawing steps: point lists, pens, breaks that step back
// one byte, polygons with their last vertex replaced, and the ends of the reading.
#include "draftcmd/tools/vector_import/binary_vector_reader.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>

namespace {

// A file: the 31 header bytes, then words (and single bytes where a break needs them).
struct File {
    // The reader never looks at the header bytes, so any filler will do; only the length of 31
    // matters, as it puts the first word given to w at the first pen.
    std::string bytes = std::string(31, 'h');
    File& w(std::initializer_list<unsigned> words) {
        for (unsigned v : words) {
            // Low byte first, the order in which the reader joins them: 0xFF02 is stored as 02 FF.
            bytes.push_back(static_cast<char>(v & 0xFF));
            bytes.push_back(static_cast<char>(v >> 8));
        }
        return *this;
    }
    // Shifts the words after it by one byte, which is how a case places them where the reader
    // lands after a break.
    File& b(unsigned byte) {
        bytes.push_back(static_cast<char>(byte));
        return *this;
    }
};

// The steps as text: "c1" a colour, "L x,y-x,y" a line, "P[x,y-x,y ...]" a polygon.
std::string Steps(const VectorDrawing& d) {
    // Coordinates are whole numbers held as doubles and print without decimals, so 10.0 reads as
    // 10. A polygon without outline lines still shows, as P[].
    std::ostringstream out;
    for (const VectorStep& s : d.steps) {
        if (!out.str().empty()) out << ' ';
        switch (s.kind) {
            case VectorStep::Kind::Colour: out << 'c' << s.colour; break;
            case VectorStep::Kind::Line:
                out << 'L' << s.line.from.x << ',' << s.line.from.y << '-' << s.line.to.x << ',' << s.line.to.y;
                break;
            case VectorStep::Kind::Polygon:
                out << "P[";
                for (size_t i = 0; i < s.outline.size(); ++i)
                    out << (i ? " " : "") << s.outline[i].from.x << ',' << s.outline[i].from.y << '-'
                        << s.outline[i].to.x << ',' << s.outline[i].to.y;
                out << ']';
                break;
        }
    }
    return out.str();
}

// The reader keeps its own markers in an unnamed namespace, out of reach here, so these values
// have to be kept equal to them by hand.
constexpr unsigned kEnd = 0xFC00, kPolygon = 0xFD00, kBreak = 0xFE00, kZero = 0xFFFF;

// The first word of each file is the first pen and draws nothing by itself; a list needs the pen
// once more. In the break case the last pair is 00 FE 07 00; one byte back, 00 and the following
// FD make 0xFD00, a polygon. Its count is 1, and a single vertex 3,3 has no line to itself, hence
// P[].
TEST(BinaryVectorReader, RecordsGiveTheirSteps) {
    struct Case {
        // Printed when a check fails, to tell which row it was, as all rows share one loop.
        const char* what;
        File file;
        std::string steps;
    } cases[] = {
        {"the first record word equal to the first pen starts a point list; a repeated point draws nothing",
         File().w({0xFF02, 0xFF02, 10, 10, 10, 10, 20, 10, kEnd}), "c2 c2 L10,10-20,10"},
        {"0xFFFF is the coordinate 0 in a point list",
         File().w({0xFF01, 0xFF01, kZero, 5, kZero, kZero, kEnd}), "c1 L0,5-0,0"},
        {"a pen word ends the list and is read again: a new pen, then its list",
         File().w({0xFF01, 0xFF01, 0, 1, 2, 1, 0xFF03, 0xFF03, 5, 5, 6, 5, kEnd}),
         "c1 L0,1-2,1 c3 L5,5-6,5"},
        {"a break steps back one byte: the next record word is the pair's last byte and the one after it",
         File().w({0xFF01, 0xFF01, 0, 0, 1, 0, kBreak}).b(0x07).b(0x00).b(0xFD).w({1, 0}).w({kPolygon, 3, 3, kEnd}),
         "c1 L0,0-1,0 P[]"},
        {"a polygon's last vertex read takes the place of the one before it: a closed triangle",
         File().w({0xFF01, kPolygon, 4, 0, kPolygon, 0, 0, kPolygon, 100, 0, kPolygon, 100, 100, kPolygon, 0, 100, kEnd}),
         "P[100,0-0,0 100,100-100,0 100,100-0,0]"},
        {"a vertex list ended early at a pen word: the pen is read again; missing vertices stay 0,0",
         File().w({0xFF01, kPolygon, 3, 0, kPolygon, 10, 0, kPolygon, 10, 10, 0xFF05, 0xFF05, 1, 1, 2, 2, kEnd}),
         "P[0,0-10,0 0,0-10,0] c5 L1,1-2,2"},
        {"a start pair whose X is the polygon marker ends the list before it begins",
         File().w({0xFF01, 0xFF01, kPolygon, 0, 0, kEnd}), "P[]"},
        {"other record words are skipped", File().w({0xFF01, 0x1234, 0xFF01, 1, 1, 2, 2, kEnd}), "c1 L1,1-2,2"},
        {"a polygon of 200 vertices ends the reading",
         File().w({0xFF01, kPolygon, 200, 0, 0xFF01, 0xFF01, 1, 1, 2, 2, kEnd}), ""},
        {"the end marker as a later pair's X ends the reading",
         File().w({0xFF01, 0xFF01, 1, 1, kEnd, 0, 0xFF01, 0xFF01, 1, 1, 2, 2}), ""},
        {"a record cut short by the end of the file: what came before stays",
         File().w({0xFF01, 0xFF01, 1, 1, 2, 2, 3}), "c1 L1,1-2,2"},
    };
    for (const Case& c : cases) {
        const VectorDrawing d = ReadBinaryVectors(c.file.bytes);
        // Holds also for the rows that expect no steps: the flag depends on the first pen word
        // alone, not on what follows it.
        EXPECT_TRUE(d.hasHeader) << c.what;
        EXPECT_EQ(Steps(d), c.steps) << c.what;
    }
}

TEST(BinaryVectorReader, AFileShorterThanItsHeaderHasNothing) {
    // The first pen takes bytes 31 and 32, so 33 bytes are the least that count as a header; a
    // size of 32 holds just half of that word.
    for (size_t size : {0u, 31u, 32u}) {
        const VectorDrawing d = ReadBinaryVectors(std::string(size, '\xFF'));
        EXPECT_FALSE(d.hasHeader) << size;
        EXPECT_TRUE(d.steps.empty()) << size;
    }
    // The pen here is 0xFFFF, which would not pass as a pen later in the file; the first word is
    // taken without that check.
    EXPECT_TRUE(ReadBinaryVectors(std::string(33, '\xFF')).hasHeader) << "the first pen alone";
}

}  // namespace
