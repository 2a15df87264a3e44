// Small panel-drawing tools through the loaded module.
#include "draftcmd/projects/panel_tools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "draftcmd/parts/part_drawing_fixture.h"

namespace {

// Checks the radius table and the block transform by direct calls, and the commands by running
// them as Lisp functions. Each command test makes its entities, hands over the answers the command
// will ask for, runs it and reads group values back from the drawing. The answers have to stand in
// the order of the prompts: the selection, the Enter that ends it, then points or numbers. A
// change to a command's prompts therefore needs the same change here.
TEST(StandardHoleRadius, TableRowsInOrderAndTheirBounds) {
    // Pairs of input and expected radius. 0.0475, 0.0425 and 0.055 sit on bounds shared by two
    // rows, 0.0476 and 0.0399 just past a bound, and 0.09 and 0.5 in no row.
    const double cases[][2] = {
        {0.05, 0.05},     {0.0475, 0.045}, {0.0476, 0.05},  {0.055, 0.06},  {0.0425, 0.0425}, {0.04, 0.0425},
        {0.0399, 0.0399}, {0.3, 0.3},      {0.296, 0.3},    {0.25, 0.25},   {0.2049, 0.2},    {0.15, 0.15},
        {0.1, 0.1},       {0.095, 0.1},    {0.0751, 0.075}, {0.065, 0.06},  {0.5, 0.5},       {0.09, 0.09},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(StandardHoleRadius(c[0]), c[1]) << c[0];
}

class PanelTools : public PartDrawingTest {
protected:
    static void eval(const std::wstring& expression) { lispEvaluate(expression, nullptr); }
};

TEST_F(PanelTools, MarkerBlocksRescaledOthersLeftAlone) {
    // Both definitions hold the same circle, so the name alone separates the blocks that are
    // rescaled from those left alone.
    for (const wchar_t* name : {L"ZrvBlock", L"Other"}) {
        eval(std::wstring(L"(entmake '((0 . \"BLOCK\") (2 . \"") + name + L"\") (70 . 0) (10 0.0 0.0 0.0)))");
        eval(L"(entmake '((0 . \"CIRCLE\") (10 0.0 0.0 0.0) (40 . 1.0)))");
        eval(L"(entmake '((0 . \"ENDBLK\")))");
    }
    eval(L"(entmake '((0 . \"INSERT\") (2 . \"ZrvBlock\") (10 0.0 0.0 0.0)))");
    // The lower-case name shows that the comparison ignores case.
    eval(L"(entmake '((0 . \"INSERT\") (2 . \"zrvblock\") (10 10.0 0.0 0.0)))");
    eval(L"(entmake '((0 . \"INSERT\") (2 . \"Other\") (10 20.0 0.0 0.0)))");
    answer({InputEntry::makeText(L"ALL"), InputEntry::makeEnter(), InputEntry::makeNumber(2)});
    eval(L"(c:SFZLT)");
    // The value 1 belongs to the reference to Other; the two others were made without group 41 and
    // have 2 afterwards.
    EXPECT_EQ(groupValues(L"INSERT", 41), (std::vector<std::wstring>{L"1", L"2", L"2"})) << transcript();
    EXPECT_EQ(groupValues(L"INSERT", 43), (std::vector<std::wstring>{L"1", L"2", L"2"}));
}

TEST_F(PanelTools, DrawingShrunkAndHoleRadiiSnapped) {
    eval(L"(entmake '((0 . \"CIRCLE\") (10 0.0 0.0 0.0) (40 . 0.1)))");
    eval(L"(entmake '((0 . \"CIRCLE\") (10 5.0 0.0 0.0) (40 . 0.6)))");
    eval(L"(entmake '((0 . \"CIRCLE\") (10 9.0 0.0 0.0) (40 . 1.0)))");
    answer({InputEntry::makeText(L"ALL"), InputEntry::makeEnter(), InputEntry::makePoint(0, 0),
            InputEntry::makeNumber(0.5)});
    eval(L"(c:SFDYT)");
    // At factor 0.5 the radii 0.1, 0.6 and 1.0 become 0.05, 0.3 and 0.5. The first two fall in
    // table rows with just those values, and the last lies outside every row.
    EXPECT_EQ(groupValues(L"CIRCLE", 40), (std::vector<std::wstring>{L"0.05", L"0.3", L"0.5"})) << transcript();
    // Enter at the factor ends the command unchanged.
    answer({InputEntry::makeText(L"ALL"), InputEntry::makeEnter(), InputEntry::makePoint(0, 0),
            InputEntry::makeEnter()});
    eval(L"(c:SFDYT)");
    // A second scaling would have halved the values again, so equal radii show that the command
    // stopped at the factor.
    EXPECT_EQ(groupValues(L"CIRCLE", 40), (std::vector<std::wstring>{L"0.05", L"0.3", L"0.5"}));
}

TEST_F(PanelTools, ArcDrawnAgainFromItsCentreAndEndsAndPolylinesClosed) {
    // A quarter circle from 0 to 90 degrees; groups 50 and 51 hold the angles in radians.
    eval(L"(entmake '((0 . \"ARC\") (10 0.0 0.0 0.0) (40 . 10.0) (50 . 0.0) (51 . 1.5707963267949)))");
    answer({InputEntry::makeText(L"ALL"), InputEntry::makeEnter()});
    eval(L"(c:YHZY)");
    // The new arc runs from 90 degrees on round to 360: the arc's complement.
    EXPECT_EQ(count(L"ARC"), 2) << transcript();
    // The last entity is the new arc. Its end at a full turn is stored as 0, hence the comparison
    // with 0.0 and not with two pi.
    EXPECT_TRUE(LispHolds(L"(progn (setq e (entget (entlast))) "
                          L"(and (equal (cdr (assoc 50 e)) 1.5707963267949 1e-9) (equal (cdr (assoc 51 e)) 0.0 1e-9)))"))
        << LispText(L"(strcat (cdr (assoc 0 (entget (entlast)))) \" \" (rtos (cdr (assoc 50 (entget (entlast)))) 2 6) \" \" (rtos (cdr (assoc 51 (entget (entlast)))) 2 6))");

    eval(L"(command \"_pline\" \"0,0\" \"10,0\" \"10,10\" \"\")");
    // L picks the last entity, so the polyline is selected without the arcs drawn before it.
    answer({InputEntry::makeText(L"L"), InputEntry::makeEnter()});
    eval(L"(c:JCBH)");
    // Group 70 carries the closed flag in its lowest bit; the polyline was drawn open.
    EXPECT_EQ(groupValues(L"LWPOLYLINE", 70), std::vector<std::wstring>{L"1"}) << transcript();
}

TEST_F(PanelTools, BlockTransformOfAReference) {
    eval(L"(entmake '((0 . \"BLOCK\") (2 . \"B\") (70 . 0) (10 0.0 0.0 0.0)))");
    eval(L"(entmake '((0 . \"CIRCLE\") (10 0.0 0.0 0.0) (40 . 1.0)))");
    eval(L"(entmake '((0 . \"ENDBLK\")))");
    eval(L"(entmake '((0 . \"INSERT\") (2 . \"B\") (10 30.0 40.0 0.0) (41 . 2.0) (42 . 2.0)))");
    ads_name reference;
    acdbEntLast(reference);
    double m[16] = {};
    ASSERT_EQ(GetBlockTransform(reference, m), 1);
    // The diagonal holds the scale of 2, indexes 3 and 7 the insertion point, and the last element
    // is the constant 1 of the bottom row.
    EXPECT_DOUBLE_EQ(m[0], 2);
    EXPECT_DOUBLE_EQ(m[3], 30);
    EXPECT_DOUBLE_EQ(m[7], 40);
    EXPECT_DOUBLE_EQ(m[15], 1);
    eval(L"(entmake '((0 . \"LINE\") (10 0.0 0.0 0.0) (11 1.0 0.0 0.0)))");
    acdbEntLast(reference);
    // A marker that the first call did not leave there, so finding it again proves that the failed
    // call wrote nothing.
    m[0] = -1;
    EXPECT_EQ(GetBlockTransform(reference, m), 0);
    EXPECT_DOUBLE_EQ(m[0], -1) << "left alone";
}

}  // namespace
