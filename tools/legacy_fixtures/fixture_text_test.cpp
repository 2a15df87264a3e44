// Fixture texts: every value kind and graphic reads as typed and writes back to the same
// text; lines that are not understood are refused with their line number.
#include "fixture_text.h"

#include <gtest/gtest.h>

namespace {

// Checks the fixture text parser and writer against each other and against expected values. The
// first test reads kFixture, looks at the parsed members, then writes the drawing and parses that
// output again. The second starts from a drawing built in memory, to see that a double survives
// the trip exactly. The last feeds short faulty texts to the parser and compares the whole
// message, line number included. The tests share nothing but the constant text, so they can run in
// any order.
const char* kFixture = R"(# two rows and a style record
entity AcDbMXBLineV2
dxf ZrvMXBLineV2
layer 明细表层
colour 3
I16 20031                  # format word
I32 -70000
D 2.5                      # scale
S "M10#<+0.1#/-0.2#>"      # stacked cell, its # kept
S "tab\there \"quoted\" \\ 序号"
P 1 -2.25 0
V 0 0 1
entity AcDbMXBLineV2
entity TH_XHEntity         # another add-on's balloon, known by what it draws
graphic polyline 2 0 0 10 10 20.5 10
graphic circle 256 15 12 4 # head
graphic text 3 15 12 3.5 "1#2 \"序\""
dictionary ZRV_MINGXIBIAOLINE
xrecord ZRV_MXBL_STRUCT
1 "序号"
40 1.5
70 12
90 123456
10 1 2 3
)";

// The sizes are checked with ASSERT before elements are indexed, so a parser that drops a line
// ends the test instead of reading past a vector.
TEST(FixtureText, ReadsEveryValueKindAndWritesTheSameValuesBack) {
    FixtureDrawing drawing;
    std::string problem;
    ASSERT_TRUE(parseFixtureText(kFixture, drawing, problem)) << problem;
    ASSERT_EQ(drawing.entities.size(), 3u);
    const FixtureEntity& row = drawing.entities[0];
    EXPECT_EQ(row.className, L"AcDbMXBLineV2");
    EXPECT_EQ(row.dxfName, L"ZrvMXBLineV2");
    EXPECT_EQ(row.layer, L"明细表层");
    EXPECT_EQ(row.colour, 3);
    // Seven values from the first entity: its dxf, layer and colour lines set members and must not
    // be counted here.
    ASSERT_EQ(row.values.size(), 7u);
    EXPECT_EQ(row.values[0].type, TapeValueType::Int16);
    EXPECT_EQ(row.values[0].integer, 20031);
    // -70000 lies outside the 16-bit range, so it would not survive being read or kept as an
    // Int16.
    EXPECT_EQ(row.values[1].type, TapeValueType::Int32);
    EXPECT_EQ(row.values[1].integer, -70000);
    EXPECT_EQ(row.values[2].type, TapeValueType::Double);
    EXPECT_EQ(row.values[2].reals[0], 2.5);
    // The "#" characters inside the quotes stay, while the comment after the closing quote is
    // dropped.
    EXPECT_EQ(row.values[3].text, L"M10#<+0.1#/-0.2#>");
    EXPECT_EQ(row.values[4].text, L"tab\there \"quoted\" \\ 序号");
    EXPECT_EQ(row.values[5].type, TapeValueType::Point3d);
    EXPECT_EQ(row.values[5].reals[1], -2.25);
    EXPECT_EQ(row.values[6].type, TapeValueType::Vector3d);
    EXPECT_EQ(row.values[6].reals[2], 1.0);
    // The second entity line is followed directly by another entity, so it shows the defaults and
    // that nothing leaks over from the entity before it.
    EXPECT_EQ(drawing.entities[1].layer, L"0");
    EXPECT_EQ(drawing.entities[1].colour, 256);
    EXPECT_TRUE(drawing.entities[1].values.empty());
    EXPECT_TRUE(drawing.entities[1].graphics.empty());
    const std::vector<FixtureGraphic>& graphics = drawing.entities[2].graphics;
    ASSERT_EQ(graphics.size(), 3u);
    EXPECT_EQ(graphics[0].kind, FixtureGraphic::Kind::Polyline);
    EXPECT_EQ(graphics[0].colour, 2);
    // Three points as six numbers in typed order. The comparison is exact, which is fine because
    // 20.5 and the whole numbers have exact doubles.
    EXPECT_EQ(graphics[0].numbers, (std::vector<double>{0, 0, 10, 10, 20.5, 10}));
    EXPECT_EQ(graphics[1].kind, FixtureGraphic::Kind::Circle);
    EXPECT_EQ(graphics[1].numbers, (std::vector<double>{15, 12, 4}));
    EXPECT_EQ(graphics[2].kind, FixtureGraphic::Kind::Text);
    EXPECT_EQ(graphics[2].numbers, (std::vector<double>{15, 12, 3.5}));
    EXPECT_EQ(graphics[2].text, L"1#2 \"序\"");

    ASSERT_EQ(drawing.dictionaries.size(), 1u);
    ASSERT_EQ(drawing.dictionaries[0].xrecords.size(), 1u);
    const auto& items = drawing.dictionaries[0].xrecords[0].items;
    ASSERT_EQ(items.size(), 5u);
    // Items have no type word, so the types checked here come from the group codes alone: 1 a
    // string, 40 a double, 70 and 90 the two integer sizes, 10 a point.
    EXPECT_EQ(items[0].value.text, L"序号");
    EXPECT_EQ(items[1].value.type, TapeValueType::Double);
    EXPECT_EQ(items[2].value.type, TapeValueType::Int16);
    EXPECT_EQ(items[3].value.type, TapeValueType::Int32);
    EXPECT_EQ(items[4].value.type, TapeValueType::Point3d);

    // The output is not compared with kFixture, since comments are gone and default layer and
    // colour lines have been added. Writing the reparsed drawing must instead give the same text
    // again.
    const std::string written = fixtureText(drawing);
    FixtureDrawing again;
    ASSERT_TRUE(parseFixtureText(written, again, problem)) << problem << "\n" << written;
    EXPECT_EQ(fixtureText(again), written);
}

// Guards the choice of number format in the writer: a fixed small number of digits would pass for
// values such as 2.5 and fail here.
TEST(FixtureText, NumbersThatNeedEveryDigitReadBackEqual) {
    FixtureDrawing drawing;
    drawing.entities.push_back({L"AcDbDoRevV2"});
    TapeValue value;
    value.type = TapeValueType::Double;
    // This sum is 0.30000000000000004 as a double, not the double nearest 0.3, so a writer that
    // rounds to "0.3" is caught by the exact comparison below.
    value.reals[0] = 0.1 + 0.2;
    drawing.entities[0].values.push_back(value);
    FixtureDrawing again;
    std::string problem;
    ASSERT_TRUE(parseFixtureText(fixtureText(drawing), again, problem)) << problem;
    EXPECT_EQ(again.entities[0].values[0].reals[0], 0.1 + 0.2);
}

// The messages are compared in full, so rewording one in the parser means changing it here too.
TEST(FixtureText, LinesNotUnderstoodAreRefusedWithTheirNumber) {
    struct Case {
        const char* text;
        const char* problem;
    };
    // Several cases sit right at a limit: colour 257 is one above the highest index, a polyline of
    // 2 numbers has one point, and one of 5 has half a point left over. "I32 1.5" shows that a
    // number is not cut short to fit. In the xrecord cases 330 fails on the code itself, while 70
    // is accepted and its value 70000 is too large for 16 bits.
    const Case cases[] = {
        {"I16 1\n", "line 1: \"I16\" outside an entity or xrecord"},
        {"entity A\nX16 1\n", "line 2: \"X16\" is not a value type"},
        {"entity A\nI16 40000\n", "line 2: not an integer of that size"},
        {"entity A\nI32 1.5\n", "line 2: not an integer of that size"},
        {"entity A\nD abc\n", "line 2: not a number"},
        {"entity A\nP 1 2\n", "line 2: not three numbers"},
        {"entity A\nS unquoted\n", "line 2: not a quoted text"},
        {"entity A\nS \"open\n", "line 2: not a quoted text"},
        {"entity A\nI16 1 2\n", "line 2: more than one value"},
        {"entity A\ncolour 300\n", "line 2: a colour is an index from 0 to 256"},
        {"entity\n", "line 1: a name is missing"},
        {"entity A\ngraphic arc 1 0 0 5\n", "line 2: a graphic is a polyline, circle or text"},
        {"entity A\ngraphic circle 257 0 0 5\n", "line 2: a graphic's colour is an index from 0 to 256"},
        {"entity A\ngraphic polyline 1 0 0\n", "line 2: a polyline takes two points or more, x y each"},
        {"entity A\ngraphic polyline 1 0 0 1 1 2\n", "line 2: a polyline takes two points or more, x y each"},
        {"entity A\ngraphic circle 1 0 0\n", "line 2: a circle or text takes x y and one size"},
        {"entity A\ngraphic text 1 0 0 2.5\n", "line 2: a text graphic ends with a quoted text"},
        {"entity A\ngraphic circle 1 0 x 5\n", "line 2: a graphic's numbers are not numbers"},
        {"xrecord X\n", "line 1: an xrecord outside a dictionary"},
        {"dictionary D\nxrecord X\n330 1\n", "line 3: \"330\" is not a group code of a text, number or point"},
        {"dictionary D\nxrecord X\n70 70000\n", "line 3: not an integer of that size"},
    };
    for (const Case& c : cases) {
        // A new drawing and problem for each case keep a message from an earlier case from
        // satisfying a later one.
        FixtureDrawing drawing;
        std::string problem;
        EXPECT_FALSE(parseFixtureText(c.text, drawing, problem)) << c.text;
        EXPECT_EQ(problem, c.problem) << c.text;
    }
}

}  // namespace
