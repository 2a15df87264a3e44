// The drawing and editing commands, run as the modules send them, each checked in the
// drawing afterwards and taken back by UNDO.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "ads/commands/command_drawing.h"
#include "ads/commands/command_test_fixture.h"
#include "ads/commands/mirrored_text.h"
#include "ads/commands/plane_geometry.h"
#include "ads/selection/selection_sets.h"
#include "db/dims/dimension_kinds.h"
#include "db/entities/hatch.h"
#include "db/files/drawing_file.h"
#include "db/files/drawing_file_io.h"
#include "db/tables/layer_table_record.h"

namespace {

// The layer name of an entity (the copy the entity hands out is released here).
std::wstring layerOf(const AcDbEntity* e) {
    ACHAR* name = e->layer();
    // A null name becomes an empty string, because building a std::wstring from a null pointer is
    // undefined. free() accepts null, so the release needs no test of its own.
    std::wstring text = name ? name : L"";
    free(name);
    return text;
}


// Angles read back from the entities are in radians, while the command tokens give degrees: a
// rotation sent as T::r(90) is checked against kPi / 2.
constexpr double kPi = 3.14159265358979323846;

// Fixture shared by the command tests. It adds to CommandTest a quiet start, a helper that expects
// exactly one id, and the loop that runs a table of cases with a new drawing for each.
class DrawingCommands : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        // Echo is turned off after the base set-up, so this is the value a test starts with. The
        // tests that look for prompts and answers in the transcript set CMDECHO back to 1
        // themselves.
        hostSetVarInt(L"CMDECHO", 0);
    }
    // Returns the single id of a list. A wrong count is recorded as a failure but does not stop
    // the test, since ASSERT cannot be used in a function that returns a value. An empty list
    // gives a null id instead of a read past the end, and a longer one gives its first id.
    AcDbObjectId only(const std::vector<AcDbObjectId>& ids) {
        EXPECT_EQ(ids.size(), 1u);
        return ids.empty() ? AcDbObjectId() : ids[0];
    }
    // Runs each case (FarCase, below) on a new drawing that start makes; whatever the
    // commands did, the drawing file must still be written.
    template <class Cases>
    void runFarCases(const Cases& cases, const std::function<void()>& start) {
        // The element type is left to the template because FarCase is declared further down. A
        // case needs the members what, tokens, check and told.
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            // gtest calls SetUp once before the test body and TearDown once after it. Tearing down
            // first and setting up again keeps the calls paired: the first round drops the drawing
            // gtest prepared, and the last round's drawing is left for gtest's own TearDown.
            TearDown();
            SetUp();
            start();
            // The return code is not looked at, as many of these commands are meant to be refused.
            // A case is judged by the drawing, the message and the write alone.
            hostRunCommandTokens(c.tokens, false);
            // An ASSERT that fails inside check leaves only that function, so the message and the
            // file are still tested for the same case.
            c.check(*this);
            // A null told means that the case asks for no message. Otherwise the text may stand
            // anywhere in the transcript, which is printed whole when it is missing.
            if (c.told) {
                EXPECT_NE(transcript().find(c.told), std::wstring::npos) << transcript();
            }
            std::string bytes;
            // The bytes are thrown away and only the status counts. On failure the host's own
            // account of the problem is printed with it.
            EXPECT_EQ(hostWriteDrawing(db, bytes), Acad::eOk) << hostDrawingFileProblem();
        }
    }
};

// Short makers for command tokens, so that a token list reads like the typed command. Tests alias
// the struct as T. The maker picks the token's kind, and the kind matters to the prompts: a count
// sent as r(2.5) is refused where i(3) is taken. p2 differs from p in passing false as makePoint's
// last argument.
struct Tok {
    static CommandToken s(const wchar_t* t) { return CommandToken::makeText(t); }
    static CommandToken r(double v) { return CommandToken::makeReal(v); }
    static CommandToken i(long v) { return CommandToken::makeInteger(v); }
    static CommandToken p(double x, double y, double z = 0) { return CommandToken::makePoint(x, y, z); }
    static CommandToken p2(double x, double y) { return CommandToken::makePoint(x, y, 0, false); }
};

// Compares x and y only; a z coordinate is not checked. A tolerance of 0 asks for equal values,
// which suits coordinates near 1e307, where neighbouring reals lie far more than 1e-9 apart.
void expectPoint(const AcGePoint3d& got, double x, double y, double tol = 1e-9) {
    EXPECT_NEAR(got.x, x, tol);
    EXPECT_NEAR(got.y, y, tol);
}

// Each case runs its tokens on a drawing with one line (0,0)-(100,0) named "the line",
// checks the drawing, then UNDO must give back the drawing as it was.
struct DrawCase {
    const char* what;
    // A function and not a ready list, because the line and its entity name exist only once
    // runCase has set up the drawing. Cases that don't need the line ignore the argument.
    std::function<std::vector<CommandToken>(const CommandToken& theLine)> tokens;
    // Runs after the commands and before UNDO. The id is that of the first line, which the command
    // may have erased by then, so a check tests isErased() where that can happen.
    std::function<void(DrawingCommands& t, AcDbObjectId theLine)> check;
};

// Runs one DrawCase from start to finish: new drawing, line, fingerprint, commands, check, UNDO,
// second fingerprint. The two fingerprints must be equal, so a case need not spell out what UNDO
// should bring back.
class DrawCases : public DrawingCommands {
public:
    void runCase(const DrawCase& c) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        // Set before the line is added and the fingerprint is taken, so that neither depends on
        // which layer the set-up left current.
        hostSetVarString(L"CLAYER", L"0");
        const AcDbObjectId line = addLine(0, 0, 100, 0);
        ads_name n;
        acdbGetAdsName(n, line);
        CommandToken lineToken;
        // Tok has no maker for entity names, so this token is filled in by hand. An ads_name is an
        // array of two values and cannot be assigned whole, hence the two element copies.
        lineToken.kind = CommandToken::Kind::Ename;
        lineToken.rtype = RTENAME;
        lineToken.name[0] = n[0];
        lineToken.name[1] = n[1];
        // Taken after the line was added, so UNDO has to stop at a drawing that still holds the
        // line. An undo that went too far would show up just as one that did too little.
        const std::wstring before = drawingFingerprint(db);
        // A failure here ends this case only. The caller's loop goes on to the next one, which
        // starts by tearing this drawing down.
        ASSERT_EQ(hostRunCommandTokens(c.tokens(lineToken), false), RTNORM) << transcript();
        c.check(*this, line);
        // One undo step per command the run started.
        const short steps = static_cast<short>(lastRun().commands.size());
        // A case may start several commands, so the number of steps comes from the run's own list:
        // the 2P and 3P circles give 2, and the PEDIT Join case gives 3 (LINE, LINE, PEDIT). The
        // count is read before this call, since UNDO is itself a run.
        ASSERT_EQ(acedCommandS(RTSTR, L"_UNDO", RTSHORT, steps, RTNONE), RTNORM);
        EXPECT_EQ(drawingFingerprint(db), before) << "UNDO takes the command back";
    }
    using DrawingCommands::entitiesOf;
    using DrawingCommands::inspect;
};

// Table of normal uses. Every case starts from its own drawing, so cases can be added, removed or
// reordered freely. Counts of lines in the checks include the line runCase put there, unless the
// command erased it.
TEST_F(DrawCases, EachCommandChangesTheDrawingAndUndoTakesItBack) {
    using T = Tok;
    // Command names come in the spellings programs use: an underscore asks for the untranslated
    // name, a dot for the built-in command, and a leading hyphen for the form that prompts without
    // a dialog. An empty string is Enter. The word "non" turns object snap off for the next point,
    // so that it is not pulled onto nearby geometry.
    const DrawCase cases[] = {
        {"LINE with close",
         [](const CommandToken&) {
             // The close option draws the last segment and ends the command, so no Enter follows
             // it.
             return std::vector<CommandToken>{T::s(L"line"), T::p2(0, 10), T::p2(10, 10), T::p2(10, 20), T::p2(0, 20),
                                              T::s(L"c")};
         },
         [](DrawingCommands& t, AcDbObjectId) {
             auto lines = t.entitiesOf<AcDbLine>();
             // One line from the set-up, three segments between the four points, and the closing
             // segment: 1 + 3 + 1 = 5.
             ASSERT_EQ(lines.size(), 5u);
             // The ids come in the order the entities were made, so back() is the closing segment,
             // running from the last point (0,20) to the first one (0,10).
             t.inspect<AcDbLine>(lines.back(), [](AcDbLine* l) {
                 expectPoint(l->startPoint(), 0, 20);
                 expectPoint(l->endPoint(), 0, 10);
             });
         }},
        {"LINE with undo of a segment",
         [](const CommandToken&) {
             // U takes back the segment to (9,9) and drawing goes on from (5,5). What stays is
             // (0,5)-(5,5) and (5,5)-(5,0), which with the first line makes three.
             return std::vector<CommandToken>{T::s(L"_LINE"), T::s(L"non"), T::p(0, 5), T::s(L"non"), T::p(5, 5),
                                              T::p(9, 9), T::s(L"U"), T::p(5, 0), T::s(L"")};
         },
         [](DrawingCommands& t, AcDbObjectId) {
             auto lines = t.entitiesOf<AcDbLine>();
             ASSERT_EQ(lines.size(), 3u);
             t.inspect<AcDbLine>(lines.back(), [](AcDbLine* l) { expectPoint(l->endPoint(), 5, 0); });
         }},
        {"POINT",
         [](const CommandToken&) { return std::vector<CommandToken>{T::s(L"POINT"), T::s(L"non"), T::p(3, 4)}; },
         [](DrawingCommands& t, AcDbObjectId) {
             // at(0) throws when no point was made, and gtest reports that as a failure. An index
             // in brackets would read past the end of the empty list.
             t.inspect<AcDbPoint>(t.entitiesOf<AcDbPoint>().at(0), [](AcDbPoint* p) { expectPoint(p->position(), 3, 4); });
         }},
        {"CIRCLE centre radius",
         [](const CommandToken&) { return std::vector<CommandToken>{T::s(L"_circle"), T::s(L"NON"), T::p(5, 5), T::r(2.5)}; },
         [](DrawingCommands& t, AcDbObjectId) {
             t.inspect<AcDbCircle>(t.entitiesOf<AcDbCircle>().at(0), [](AcDbCircle* c) {
                 expectPoint(c->center(), 5, 5);
                 EXPECT_DOUBLE_EQ(c->radius(), 2.5);
             });
         }},
        {"CIRCLE 2P and 3P",
         [](const CommandToken&) {
             // 2P takes the ends of a diameter, so (0,0) and (10,0) give centre (5,0) and radius
             // 5. 3P takes points on the circle, here three on the unit circle round the origin.
             // They are two commands in one run and so two undo steps.
             return std::vector<CommandToken>{T::s(L"CIRCLE"), T::s(L"2P"), T::p(0, 0), T::p(10, 0),
                                              T::s(L"CIRCLE"), T::s(L"3P"), T::p(1, 0), T::p(0, 1), T::p(-1, 0)};
         },
         [](DrawingCommands& t, AcDbObjectId) {
             auto circles = t.entitiesOf<AcDbCircle>();
             ASSERT_EQ(circles.size(), 2u);
             t.inspect<AcDbCircle>(circles[0], [](AcDbCircle* c) {
                 expectPoint(c->center(), 5, 0);
                 EXPECT_DOUBLE_EQ(c->radius(), 5);
             });
             t.inspect<AcDbCircle>(circles[1], [](AcDbCircle* c) {
                 expectPoint(c->center(), 0, 0);
                 EXPECT_NEAR(c->radius(), 1, 1e-12);
             });
         }},
        {"ARC start centre end",
         [](const CommandToken&) {
             // After C comes the centre. The arc then runs counter-clockwise from the start point
             // (10,0) at angle 0 to (0,10) at a quarter turn, with the radius of 10 taken from the
             // start point.
             return std::vector<CommandToken>{T::s(L"_arc"), T::s(L"non"), T::p(10, 0), T::s(L"C"), T::s(L"NON"),
                                              T::p(0, 0), T::s(L"NON"), T::p(0, 10)};
         },
         [](DrawingCommands& t, AcDbObjectId) {
             t.inspect<AcDbArc>(t.entitiesOf<AcDbArc>().at(0), [](AcDbArc* a) {
                 EXPECT_DOUBLE_EQ(a->radius(), 10);
                 EXPECT_NEAR(a->startAngle(), 0, 1e-12);
                 EXPECT_NEAR(a->endAngle(), kPi / 2, 1e-12);
             });
         }},
        {"ARC through three points clockwise",
         [](const CommandToken&) {
             // These points go clockwise: top, east, bottom. An arc entity runs counter-clockwise,
             // so the command has to swap the ends for the arc to pass through (10,0).
             return std::vector<CommandToken>{T::s(L"ARC"), T::p(0, 10), T::p(10, 0), T::p(0, -10)};
         },
         [](DrawingCommands& t, AcDbObjectId) {
             t.inspect<AcDbArc>(t.entitiesOf<AcDbArc>().at(0), [](AcDbArc* a) {
                 expectPoint(a->center(), 0, 0);
                 // Drawn counter-clockwise from the last point to the first.
                 EXPECT_NEAR(std::cos(a->startAngle()), 0, 1e-9);
                 // The angles are compared through sine and cosine, because the same direction may
                 // be stored as 3/2 pi or as -pi/2.
                 EXPECT_NEAR(std::sin(a->startAngle()), -1, 1e-9);
                 EXPECT_NEAR(std::sin(a->endAngle()), 1, 1e-9);
             });
         }},
        {"ARC start end angle",
         [](const CommandToken&) {
             // With an included angle of 180 degrees the chord from (10,0) to (-10,0) is a
             // diameter, so the centre is its middle, (0,0), and the radius is 10.
             return std::vector<CommandToken>{T::s(L"ARC"), T::p(10, 0), T::s(L"E"), T::p(-10, 0), T::s(L"A"), T::r(180)};
         },
         [](DrawingCommands& t, AcDbObjectId) {
             t.inspect<AcDbArc>(t.entitiesOf<AcDbArc>().at(0), [](AcDbArc* a) {
                 expectPoint(a->center(), 0, 0, 1e-9);
                 EXPECT_NEAR(a->radius(), 10, 1e-9);
                 // The middle angle tells the two halves apart. From 0 to pi it is pi/2, with sine
                 // 1. The lower half, from pi to 2 pi, has the same centre and radius but a sine
                 // of -1 here.
                 EXPECT_NEAR(std::sin((a->startAngle() + a->endAngle()) / 2), 1, 1e-9) << "the upper half";
             });
         }},
        {"PLINE arrow with widths",
         [](const CommandToken&) {
             // W sets the starting and ending widths of the segment that follows, 0 and 1, which
             // draws an arrowhead three units long.
             return std::vector<CommandToken>{T::s(L"_PLINE"), T::s(L"non"), T::p(0, 0), T::s(L"W"), T::r(0.0),
                                              T::r(1.0), T::s(L"non"), T::p(3, 0), T::s(L"")};
         },
         [](DrawingCommands& t, AcDbObjectId) {
             t.inspect<AcDbPolyline>(t.entitiesOf<AcDbPolyline>().at(0), [](AcDbPolyline* p) {
                 ASSERT_EQ(p->numVerts(), 2u);
                 double s = -1, e = -1;
                 p->getWidthsAt(0, s, e);
                 EXPECT_DOUBLE_EQ(s, 0.0);
                 EXPECT_DOUBLE_EQ(e, 1.0);
             });
             // The ending width stays as the default for the next polyline, so a program that
             // draws an arrow finds PLINEWID changed afterwards.
             EXPECT_DOUBLE_EQ(hostGetVarReal(L"PLINEWID"), 1.0);
         }},
        {"PLINE with arc by centre and closed",
         [](const CommandToken&) {
             // The widths are given as integers here, where the arrow case sent reals. A switches
             // to arcs, CE gives the centre of the next one, L returns to straight segments, and c
             // closes the polyline and ends the command.
             return std::vector<CommandToken>{T::s(L"._PLINE"), T::p(10, 0), T::s(L"W"), T::i(0), T::i(0), T::s(L"A"),
                                              T::s(L"CE"), T::p(0, 0), T::p(-10, 0), T::s(L"L"), T::p(-10, -5),
                                              T::s(L"c")};
         },
         [](DrawingCommands& t, AcDbObjectId) {
             t.inspect<AcDbPolyline>(t.entitiesOf<AcDbPolyline>().at(0), [](AcDbPolyline* p) {
                 // The vertices are (10,0), (-10,0) and (-10,-5). Closing sets a flag and adds no
                 // vertex at the start point.
                 ASSERT_EQ(p->numVerts(), 3u);
                 EXPECT_TRUE(p->isClosed());
                 double b = 0;
                 p->getBulgeAt(0, b);
                 // A bulge is the tangent of a quarter of the arc's angle: for a half circle that
                 // is tan(45 degrees) = 1, positive because the arc runs counter-clockwise.
                 EXPECT_NEAR(b, 1.0, 1e-12) << "a half circle";
             });
         }},
        {"PEDIT fit",
         [](const CommandToken&) {
             return std::vector<CommandToken>{T::s(L"PLINE"), T::p(0, 0), T::p(10, 10), T::p(20, 0), T::p(30, 10),
                                              T::s(L""), T::s(L"PEDIT"), T::s(L"L"), T::s(L"F"), T::s(L"")};
         },
         [](DrawingCommands& t, AcDbObjectId) {
             t.inspect<AcDbPolyline>(t.entitiesOf<AcDbPolyline>().at(0), [](AcDbPolyline* p) {
                 // Four vertices have three segments between them, and the fit adds one vertex in
                 // each: 4 + 3 = 7. The old vertices keep their places, so the second one,
                 // (10,10), moves from index 1 to index 2.
                 ASSERT_EQ(p->numVerts(), 7u) << "one added vertex per segment";
                 AcGePoint2d v;
                 p->getPointAt(2, v);
                 EXPECT_NEAR(v.x, 10, 1e-9);
                 EXPECT_NEAR(v.y, 10, 1e-9);
                 EXPECT_TRUE(p->hasBulges());
             });
         }},
        {"TEXT right-justified with height and rotation",
         [](const CommandToken&) {
             // The justification may be answered directly at the start point prompt, without J.
             // Then come the point, height, rotation and text.
             return std::vector<CommandToken>{T::s(L"_TEXT"), T::s(L"R"), T::s(L"non"), T::p(50, 5), T::r(3.5),
                                              T::r(0.0), T::s(L"12.50")};
         },
         [](DrawingCommands& t, AcDbObjectId) {
             t.inspect<AcDbText>(t.entitiesOf<AcDbText>().at(0), [](AcDbText* x) {
                 EXPECT_STREQ(x->textStringConst(), L"12.50");
                 EXPECT_DOUBLE_EQ(x->height(), 3.5);
                 EXPECT_EQ(x->horizontalMode(), AcDb::kTextRight);
                 expectPoint(x->alignmentPoint(), 50, 5);
                 // For justified text the point that was given is kept in alignmentPoint(), while
                 // position() is the left start of the baseline, worked out from the text's width.
                 EXPECT_LT(x->position().x, 50) << "placed to end at the point";
             });
         }},
        {"TEXT justify MC with rotation in degrees",
         [](const CommandToken&) {
             // The text is a single token, so its space is part of the string and does not act as
             // Enter.
             return std::vector<CommandToken>{T::s(L"TEXT"), T::s(L"J"), T::s(L"MC"), T::p(0, 0), T::r(5), T::r(90),
                                              T::s(L"A B")};
         },
         [](DrawingCommands& t, AcDbObjectId) {
             t.inspect<AcDbText>(t.entitiesOf<AcDbText>().at(0), [](AcDbText* x) {
                 EXPECT_STREQ(x->textStringConst(), L"A B");
                 EXPECT_EQ(x->horizontalMode(), AcDb::kTextCenter);
                 EXPECT_EQ(x->verticalMode(), AcDb::kTextVertMid);
                 EXPECT_NEAR(x->rotation(), kPi / 2, 1e-12);
             });
         }},
        {"TEXT height from a point whose distance overflows keeps the last height",
         [](const CommandToken&) {
             // The second TEXT gives its height as the point (2,7e210): the distance fits in a
             // real, but its square, 4.9e421, is past the largest real of about 1.8e308. In the
             // third even the difference of the two x values, 2e308, does not fit. Both fall back
             // on the height of 4 from the first TEXT.
             return std::vector<CommandToken>{T::s(L"TEXT"), T::p(0, 0),       T::r(4.0),      T::r(0.0), T::s(L"a"),
                                              T::s(L"TEXT"), T::p(2, 0),       T::p(2, 7e210), T::r(0.0), T::s(L"b"),
                                              T::s(L"TEXT"), T::p(-1e308, 0), T::p(1e308, 0), T::r(0.0), T::s(L"c")};
         },
         [](DrawingCommands& t, AcDbObjectId) {
             const auto texts = t.entitiesOf<AcDbText>();
             ASSERT_EQ(texts.size(), 3u);
             // Starts at 1, because the first text was given its height of 4 outright.
             for (size_t i = 1; i < texts.size(); ++i)
                 t.inspect<AcDbText>(texts[i], [](AcDbText* x) { EXPECT_DOUBLE_EQ(x->height(), 4.0); });
         }},
        {"ERASE by name",
         [](const CommandToken& line) { return std::vector<CommandToken>{T::s(L"_erase"), line, T::s(L"")}; },
         [](DrawingCommands& t, AcDbObjectId line) {
             // The id stays usable after the entity is erased, which is what lets the checks ask
             // it.
             EXPECT_TRUE(line.isErased());
             EXPECT_TRUE(t.entitiesOf<AcDbLine>().empty());
         }},
        {"MOVE",
         [](const CommandToken& line) {
             return std::vector<CommandToken>{T::s(L"_MOVE"), line, T::s(L""), T::s(L"non"), T::p(0, 0), T::s(L"non"),
                                              T::p(5, 7)};
         },
         [](DrawingCommands& t, AcDbObjectId line) {
             t.inspect<AcDbLine>(line, [](AcDbLine* l) {
                 expectPoint(l->startPoint(), 5, 7);
                 expectPoint(l->endPoint(), 105, 7);
             });
         }},
        {"COPY through deep clone",
         [](const CommandToken& line) {
             return std::vector<CommandToken>{T::s(L"_COPY"), line, T::s(L""), T::s(L"non"), T::p(0, 0), T::s(L"non"),
                                              T::p(0, 20)};
         },
         [](DrawingCommands& t, AcDbObjectId line) {
             auto lines = t.entitiesOf<AcDbLine>();
             ASSERT_EQ(lines.size(), 2u);
             // The source is looked at as well as the copy: a COPY that moved the original and
             // left the clone behind would give the same two places but the wrong ids.
             t.inspect<AcDbLine>(line, [](AcDbLine* l) { expectPoint(l->startPoint(), 0, 0); });
             t.inspect<AcDbLine>(lines[1], [](AcDbLine* l) {
                 expectPoint(l->startPoint(), 0, 20);
                 expectPoint(l->endPoint(), 100, 20);
             });
         }},
        {"ARRAY of 2 rows and 3 columns, a refused count asked again",
         [](const CommandToken& line) {
             // For rows 0 is refused and 2 is taken. For columns 2.5 is refused, not rounded, and
             // 3 is taken. Then come the row distance of -10, which puts the second row below, and
             // the column distance of 200.
             return std::vector<CommandToken>{T::s(L"._ARRAY"), line, T::s(L""), T::s(L"R"), T::i(0), T::i(2),
                                              T::r(2.5), T::i(3), T::r(-10), T::r(200)};
         },
         [](DrawingCommands& t, AcDbObjectId) {
             auto lines = t.entitiesOf<AcDbLine>();
             ASSERT_EQ(lines.size(), 6u);
             std::vector<std::pair<double, double>> starts;
             for (const AcDbObjectId& id : lines)
                 t.inspect<AcDbLine>(id, [&](AcDbLine* l) { starts.emplace_back(l->startPoint().x, l->startPoint().y); });
             // Sorted so that the check does not depend on whether rows or columns are filled
             // first. The distances are whole numbers, so the sums are exact and can be compared
             // for equality.
             std::sort(starts.begin(), starts.end());
             const std::vector<std::pair<double, double>> expected{{0, -10}, {0, 0}, {200, -10},
                                                                   {200, 0}, {400, -10}, {400, 0}};
             EXPECT_EQ(starts, expected);
             EXPECT_NE(t.transcript().find(L"Requires an integer between 1 and 32767."), std::wstring::npos);
         }},
        {"ARRAY of one row at distance 0 stacks the copies, a unit cell gives both distances",
         [](const CommandToken& line) {
             // With one row there is no row distance to ask for, so the 0 is the column distance
             // and the five lines lie on each other. In the second array a point answers the
             // distance prompt, and the opposite corner (30,40) gives 30 between columns and 40
             // between rows.
             return std::vector<CommandToken>{T::s(L"._ARRAY"), line, T::s(L""), T::s(L"R"), T::i(1), T::i(5),
                                              T::r(0),           T::s(L"._ARRAY"), line, T::s(L""), T::s(L"R"),
                                              T::i(2),           T::i(2),          T::p(0, 0), T::p(30, 40)};
         },
         [](DrawingCommands& t, AcDbObjectId) {
             auto lines = t.entitiesOf<AcDbLine>();
             ASSERT_EQ(lines.size(), 8u) << "five at the origin, then the original's cell copies";
             int atOrigin = 0;
             for (const AcDbObjectId& id : lines)
                 t.inspect<AcDbLine>(id, [&](AcDbLine* l) { atOrigin += l->startPoint() == AcGePoint3d(0, 0, 0); });
             // The first line and its four stacked copies. The second array copies only the named
             // line and not the stack, adding (30,0), (0,40) and (30,40), so 5 + 3 = 8.
             EXPECT_EQ(atOrigin, 5);
             t.inspect<AcDbLine>(lines.back(), [](AcDbLine* l) { expectPoint(l->startPoint(), 30, 40); });
         }},
        {"-ARRAY polar: empty answers fill 360 and rotate the copies; a refused count is asked again",
         [](const CommandToken& line) {
             // The count of 1 is refused, since a polar array needs at least 2 items, and 4 is
             // taken. The two Enters accept the defaults, a full 360 degrees and turned copies.
             return std::vector<CommandToken>{T::s(L"-ARRAY"), line, T::s(L""), T::s(L"P"), T::p(0, -100),
                                              T::i(1), T::i(4), T::s(L""), T::s(L"")};
         },
         [](DrawingCommands& t, AcDbObjectId) {
             auto lines = t.entitiesOf<AcDbLine>();
             ASSERT_EQ(lines.size(), 4u);
             // Copies in the order made: a quarter turn each about (0,-100).
             const double starts[][2] = {{0, 0}, {-100, -100}, {0, -200}, {100, -100}};
             // The line's end (100,0) lies at (100,100) from the centre (0,-100). A quarter turn
             // counter-clockwise makes that (-100,100), which is (-100,0) in the drawing, and so
             // on round. Over a full circle the step is 360 / 4, as a last copy at 360 would fall
             // on the source.
             const double ends[][2] = {{100, 0}, {-100, 0}, {-100, -200}, {100, -200}};
             for (size_t k = 0; k < lines.size(); ++k)
                 t.inspect<AcDbLine>(lines[k], [&](AcDbLine* l) {
                     expectPoint(l->startPoint(), starts[k][0], starts[k][1], 1e-9);
                     expectPoint(l->endPoint(), ends[k][0], ends[k][1], 1e-9);
                 });
             EXPECT_NE(t.transcript().find(L"Requires an integer between 2 and 32767."), std::wstring::npos);
         }},
        {"ARRAY polar over part of a circle: n - 1 steps, clockwise when negative, copies moved without turning",
         [](const CommandToken& line) {
             // Over part of a circle both ends are filled, so 3 items have 2 steps between them:
             // -45 degrees each in the first array and +45 in the second. The source counts as one
             // of the 3 items.
             return std::vector<CommandToken>{T::s(L"._ARRAY"), line, T::s(L""), T::s(L"P"), T::p(0, -100), T::i(3),
                                              T::r(-90), T::s(L"N"),    T::s(L"._ARRAY"), line, T::s(L""),
                                              T::s(L"P"),         T::p(0, -100), T::i(3), T::r(90), T::s(L"Y")};
         },
         [](DrawingCommands& t, AcDbObjectId) {
             auto lines = t.entitiesOf<AcDbLine>();
             // The source, two moved copies from the first array and two turned ones from the
             // second.
             ASSERT_EQ(lines.size(), 5u);
             const double r = 100.0 / std::sqrt(2.0);
             // Moved: the start (the line's reference point) follows the arc, the line stays level.
             t.inspect<AcDbLine>(lines[1], [&](AcDbLine* l) {
                 // The start lies 100 above the centre. Turned 45 degrees clockwise it is at
                 // (70.7, 70.7) from the centre, so at y = 70.7 - 100. The end is still 100 to its
                 // right, which shows that the copy was not turned.
                 expectPoint(l->startPoint(), r, r - 100, 1e-9);
                 expectPoint(l->endPoint(), r + 100, r - 100, 1e-9);
             });
             t.inspect<AcDbLine>(lines[2], [](AcDbLine* l) { expectPoint(l->startPoint(), 100, -100, 1e-9); });
             // Turned: the last copy has gone a quarter turn counter-clockwise.
             t.inspect<AcDbLine>(lines[4], [](AcDbLine* l) {
                 expectPoint(l->startPoint(), -100, -100, 1e-9);
                 expectPoint(l->endPoint(), -100, 0, 1e-9);
             });
         }},
        {"ROTATE by degrees",
         [](const CommandToken& line) {
             return std::vector<CommandToken>{T::s(L"_ROTATE"), line, T::s(L""), T::s(L"non"), T::p(0, 0), T::r(90.0)};
         },
         [](DrawingCommands& t, AcDbObjectId line) {
             t.inspect<AcDbLine>(line, [](AcDbLine* l) { expectPoint(l->endPoint(), 0, 100, 1e-9); });
         }},
        {"SCALE",
         [](const CommandToken& line) {
             return std::vector<CommandToken>{T::s(L"scale"), line, T::s(L""), T::p(100, 0), T::r(0.5)};
         },
         [](DrawingCommands& t, AcDbObjectId line) {
             // The base point (100,0) is the line's end, so only the start moves: half of its
             // distance of 100 is left, which puts it at 50.
             t.inspect<AcDbLine>(line, [](AcDbLine* l) { expectPoint(l->startPoint(), 50, 0); });
         }},
        {"MIRROR erasing the source",
         [](const CommandToken& line) {
             return std::vector<CommandToken>{T::s(L"_MIRROR"), line, T::s(L""), T::s(L"non"), T::p(0, 0),
                                              T::s(L"non"), T::p(0, 10), T::s(L"y")};
         },
         [](DrawingCommands& t, AcDbObjectId line) {
             // The mirrored line is a new object even when the source goes, so an id held from
             // before the command refers to the erased line. Mirroring in x = 0 takes the end from
             // (100,0) to (-100,0).
             EXPECT_TRUE(line.isErased());
             t.inspect<AcDbLine>(t.entitiesOf<AcDbLine>().at(0), [](AcDbLine* l) { expectPoint(l->endPoint(), -100, 0); });
         }},
        {"MIRROR keeping the source",
         [](const CommandToken& line) {
             return std::vector<CommandToken>{T::s(L"._MIRROR"), line, T::s(L""), T::p(0, 1), T::p(10, 1), T::s(L"N")};
         },
         [](DrawingCommands& t, AcDbObjectId) {
             auto lines = t.entitiesOf<AcDbLine>();
             ASSERT_EQ(lines.size(), 2u);
             // The mirror line is y = 1, so a point at y = 0 lands at y = 2.
             t.inspect<AcDbLine>(lines[1], [](AcDbLine* l) { expectPoint(l->endPoint(), 100, 2); });
         }},
        {"CHPROP colour, layer, linetype scale",
         [](const CommandToken& line) {
             // The layer is made first with -LAYER N, which does not make it current. CHPROP then
             // takes option and value pairs until an Enter.
             return std::vector<CommandToken>{T::s(L"-LAYER"), T::s(L"N"), T::s(L"QDN_BASE"), T::s(L""),
                                              T::s(L"_CHPROP"), line, T::s(L""), T::s(L"C"), T::s(L"BYBLOCK"),
                                              T::s(L"LA"), T::s(L"QDN_BASE"), T::s(L"S"), T::r(2.0), T::s(L"")};
         },
         [](DrawingCommands& t, AcDbObjectId line) {
             t.inspect<AcDbLine>(line, [](AcDbLine* l) {
                 // BYBLOCK is colour index 0.
                 EXPECT_EQ(l->colorIndex(), 0);
                 EXPECT_EQ(layerOf(l), L"QDN_BASE");
                 EXPECT_DOUBLE_EQ(l->linetypeScale(), 2.0);
             });
         }},
        {"BREAK a named line between two points",
         [](const CommandToken& line) {
             // The line is given by name, without a pick point, so the first point token is taken
             // as the first break point.
             return std::vector<CommandToken>{T::s(L"_BREAK"), line, T::s(L"non"), T::p(30, 0), T::s(L"non"),
                                              T::p(60, 0)};
         },
         [](DrawingCommands& t, AcDbObjectId line) {
             // The break makes two new lines, (0,0)-(30,0) and (60,0)-(100,0), and erases the old
             // one. Neither part keeps its id.
             EXPECT_TRUE(line.isErased());
             auto lines = t.entitiesOf<AcDbLine>();
             ASSERT_EQ(lines.size(), 2u);
             t.inspect<AcDbLine>(lines[0], [](AcDbLine* l) { expectPoint(l->endPoint(), 30, 0); });
             t.inspect<AcDbLine>(lines[1], [](AcDbLine* l) { expectPoint(l->startPoint(), 60, 0); });
         }},
        {"EXPLODE a polyline",
         [](const CommandToken&) {
             return std::vector<CommandToken>{T::s(L"PLINE"), T::p(0, 10), T::p(10, 10), T::p(10, 20), T::s(L""),
                                              T::s(L"_EXPLODE"), T::s(L"L")};
         },
         [](DrawingCommands& t, AcDbObjectId) {
             EXPECT_TRUE(t.entitiesOf<AcDbPolyline>().empty());
             // The first line and the polyline's two segments.
             EXPECT_EQ(t.entitiesOf<AcDbLine>().size(), 3u);
         }},
        {"EXPLODE a block reference",
         [](const CommandToken& line) {
             // BLOCK takes the line out of the drawing and into the definition of B1. The three
             // Enters after the insertion point accept the default scales and rotation. EXPLODE
             // then puts a copy of the line in the drawing, shifted by the insertion point (0,50).
             return std::vector<CommandToken>{T::s(L"BLOCK"), T::s(L"B1"), T::p(0, 0), line, T::s(L""),
                                              T::s(L"-INSERT"), T::s(L"B1"), T::p(0, 50), T::s(L""), T::s(L""),
                                              T::s(L""), T::s(L"EXPLODE"), T::s(L"L")};
         },
         [](DrawingCommands& t, AcDbObjectId line) {
             EXPECT_TRUE(line.isErased());
             EXPECT_TRUE(t.entitiesOf<AcDbBlockReference>().empty());
             t.inspect<AcDbLine>(t.entitiesOf<AcDbLine>().at(0), [](AcDbLine* l) {
                 expectPoint(l->startPoint(), 0, 50);
                 expectPoint(l->endPoint(), 100, 50);
             });
         }},
        {"PEDIT turns a line into a polyline",
         [](const CommandToken& line) {
             // The named object is no polyline, so PEDIT first asks whether to turn it into one,
             // which Y answers. The polyline is a new entity and the line is erased.
             return std::vector<CommandToken>{T::s(L"PEDIT"), line, T::s(L"Y"), T::s(L"W"), T::r(0.5), T::s(L"")};
         },
         [](DrawingCommands& t, AcDbObjectId line) {
             EXPECT_TRUE(line.isErased());
             t.inspect<AcDbPolyline>(t.entitiesOf<AcDbPolyline>().at(0), [](AcDbPolyline* p) {
                 double w = 0;
                 EXPECT_EQ(p->getConstantWidth(w), Acad::eOk);
                 EXPECT_DOUBLE_EQ(w, 0.5);
                 AcGePoint3d end;
                 p->getPointAt(1, end);
                 expectPoint(end, 100, 0);
             });
         }},
        {"PEDIT Join chains the selected lines that continue the polyline",
         [](const CommandToken& line) {
             // The first LINE starts where the set-up's line ends; the second touches neither. In
             // the PEDIT part Y turns the line into a polyline, J ALL selects what to join, and
             // the two Enters end the selection and then the command.
             return std::vector<CommandToken>{T::s(L"LINE"), T::p(100, 0), T::p(100, 50), T::s(L""), T::s(L"LINE"),
                                              T::p(500, 500), T::p(600, 500), T::s(L""), T::s(L"PEDIT"), line,
                                              T::s(L"Y"), T::s(L"J"), T::s(L"ALL"), T::s(L""), T::s(L"")};
         },
         [](DrawingCommands& t, AcDbObjectId line) {
             EXPECT_TRUE(line.isErased());
             const auto polylines = t.entitiesOf<AcDbPolyline>();
             ASSERT_EQ(polylines.size(), 2u) << "the stray line is a polyline of its own";
             unsigned most = 0;
             // The order of the two polylines is left open: the check looks for the greatest
             // number of vertices, 3 for (0,0), (100,0) and (100,50), where the stray one has 2.
             for (AcDbObjectId p : polylines) t.inspect<AcDbPolyline>(p, [&](AcDbPolyline* pl) { most = std::max(most, pl->numVerts()); });
             EXPECT_EQ(most, 3u) << "the line from (100,0) continues the first one";
         }},
        {"PEDIT Multiple joins lines within the fuzz distance into one closed polyline",
         [](const CommandToken&) {
             // The lines form a rectangle with a gap between (0,0) and (0,0.5), inside the fuzz
             // distance of 1.0. They are neither drawn in order round it nor all in the same
             // direction, so the join has to find matching ends and turn some lines round.
             return std::vector<CommandToken>{T::s(L"LINE"), T::p(0, 50), T::p(100, 50), T::s(L""), T::s(L"LINE"),
                                              T::p(100, 0), T::p(100, 50), T::s(L""), T::s(L"LINE"), T::p(0, 0.5),
                                              T::p(0, 50), T::s(L""), T::s(L"PEDIT"), T::s(L"M"), T::s(L"ALL"),
                                              T::s(L""), T::s(L"Y"), T::s(L"J"), T::r(1.0), T::s(L"")};
         },
         [](DrawingCommands& t, AcDbObjectId line) {
             EXPECT_TRUE(line.isErased());
             EXPECT_TRUE(t.entitiesOf<AcDbLine>().empty());
             ASSERT_EQ(t.entitiesOf<AcDbPolyline>().size(), 1u);
             t.inspect<AcDbPolyline>(t.entitiesOf<AcDbPolyline>().at(0), [](AcDbPolyline* p) {
                 EXPECT_TRUE(p->isClosed());
                 ASSERT_EQ(p->numVerts(), 5u) << "the 0.5 gap is closed by a segment of its own";
                 const AcGePoint2d corners[] = {AcGePoint2d(0, 0), AcGePoint2d(100, 0), AcGePoint2d(100, 50),
                                                AcGePoint2d(0, 50), AcGePoint2d(0, 0.5)};
                 // Each corner is searched for among all the vertices, because the start vertex
                 // and the direction of the joined polyline are left open.
                 for (const AcGePoint2d& corner : corners) {
                     bool found = false;
                     for (unsigned i = 0; i < p->numVerts(); ++i) {
                         AcGePoint2d v;
                         p->getPointAt(i, v);
                         found = found || v.isEqualTo(corner);
                     }
                     EXPECT_TRUE(found) << corner.x << "," << corner.y;
                 }
             });
         }},
        {"OFFSET puts a copy of the line on the side of the point",
         [](const CommandToken& line) {
             // The point (50,-5) only tells the side. The distance is the 20 given first, so the
             // copy lies at y = -20 and not at -5.
             return std::vector<CommandToken>{T::s(L"OFFSET"), T::r(20.0), line, T::p(50, -5), T::s(L"E")};
         },
         [](DrawingCommands& t, AcDbObjectId line) {
             EXPECT_FALSE(line.isErased());
             const auto lines = t.entitiesOf<AcDbLine>();
             ASSERT_EQ(lines.size(), 2u);
             // Takes whichever of the two lines is not the source, so the check does not rest on
             // their order.
             t.inspect<AcDbLine>(lines.at(1) == line ? lines.at(0) : lines.at(1), [](AcDbLine* l) {
                 expectPoint(l->startPoint(), 0, -20);
                 expectPoint(l->endPoint(), 100, -20);
             });
         }},
        {"TEXT with a fixed-height style asks no height",
         [](const CommandToken&) {
             // The 5.0 fixes the style's height and the Enters keep the other defaults. TEXT is
             // then sent only a point, a rotation and the text: were the height still asked, 0.0
             // would answer that prompt and "X" the rotation.
             return std::vector<CommandToken>{T::s(L"-STYLE"), T::s(L"FIX"), T::s(L""), T::r(5.0), T::s(L""),
                                              T::s(L""), T::s(L""), T::s(L""), T::s(L""), T::s(L"TEXT"), T::p(1, 1),
                                              T::r(0.0), T::s(L"X")};
         },
         [](DrawingCommands& t, AcDbObjectId) {
             t.inspect<AcDbText>(t.entitiesOf<AcDbText>().at(0), [&](AcDbText* x) {
                 EXPECT_DOUBLE_EQ(x->height(), 5.0);
                 EXPECT_EQ(x->textStyle(), findTextStyle(t.db, L"FIX"));
             });
         }},
        {"CHPROP linetype and lineweight",
         [](const CommandToken& line) {
             return std::vector<CommandToken>{T::s(L"chprop"), line, T::s(L""), T::s(L"LT"), T::s(L"continuous"),
                                              T::s(L"LW"), T::r(0.35), T::s(L"")};
         },
         [](DrawingCommands& t, AcDbObjectId line) {
             t.inspect<AcDbLine>(line, [&](AcDbLine* l) {
                 EXPECT_EQ(l->linetypeId(), t.db->continuousLinetype());
                 // The token is in millimetres and the stored lineweight in hundredths of one, so
                 // 0.35 becomes kLnWt035. The linetype name was sent in small letters and still
                 // has to find the drawing's continuous linetype.
                 EXPECT_EQ(l->lineWeight(), AcDb::kLnWt035);
             });
         }},
    };
    for (const DrawCase& c : cases) runCase(c);
}

// A radius from a point so far off that its distance overflows is refused like a zero one.
TEST_F(DrawingCommands, ARadiusWhoseDistanceOverflowsMakesNoCircle) {
    // The second point is 7e210 away. That fits in a real, but the squares summed for the distance
    // reach 4.9e421 and do not. Unlike the TEXT height, a radius has no earlier value to fall back
    // on here, so no circle may be made.
    const ads_point centre = {2, 0, 0}, far = {2, 7e210, 0};
    acedCommandS(RTSTR, L"CIRCLE", RTPOINT, centre, RTPOINT, far, RTNONE);
    EXPECT_TRUE(entitiesOf<AcDbCircle>().empty());
}

// Points each finite but so far apart that a distance between them overflows, or an edit
// that would carry a far object past the range of reals: every command refuses the value or
// leaves the object as it was, and the drawing file can still be written.
struct FarCase {
    // Names the case in failure messages.
    const char* what;
    std::vector<CommandToken> tokens;  // on the test's drawing (its last entity is "L")
    // Runs after the commands and before the drawing is written, on the fixture whose drawing they
    // changed.
    std::function<void(DrawingCommands& t)> check;
    // Text that the transcript must contain, or null when the case asks for none.
    const wchar_t* told;
};

// Makes the check for a command that must leave no entity of class E in the drawing. It suits a
// refused command only where the start drawing holds no such entity.
template <class E>
std::function<void(DrawingCommands&)> noneOf() {
    return [](DrawingCommands& t) { EXPECT_TRUE(t.entitiesOf<E>().empty()); };
}

TEST_F(DrawingCommands, PointsWhoseDistancesOverflowGiveNoNumberTheDrawingCannotHold) {
    using T = Tok;
    // Check for edits that must change nothing. The count of 1 also rules out a copy left behind,
    // and the tolerance of 0 rules out any shift of the line.
    const auto lineAsItWas = [](DrawingCommands& t) {
        const auto lines = t.entitiesOf<AcDbLine>();
        ASSERT_EQ(lines.size(), 1u);
        t.inspect<AcDbLine>(lines[0], [](AcDbLine* l) {
            expectPoint(l->startPoint(), 1e307, 0, 0);
            expectPoint(l->endPoint(), 1e307, 100, 0);
        });
    };
    // The numbers overflow in two ways. A distance of 7e210 fits in a real but its square does
    // not. Between -1e308 and 1e308 the difference itself, 2e308, passes the largest real of about
    // 1.797e308. A command that tests only the points it is given would miss both, since each
    // coordinate is finite.
    const FarCase cases[] = {
        {"ARC from its centre and a start point far off",
         {T::s(L"ARC"), T::s(L"C"), T::p(2, 0), T::p(2, 7e210), T::p(4, 0)}, noneOf<AcDbArc>(), L"Invalid arc."},
        {"ARC through three far points", {T::s(L"ARC"), T::p(0, 0), T::p(1e308, 1e308), T::p(-1e308, 1e308)},
         noneOf<AcDbArc>(), L"Invalid arc."},
        {"ARC from start, end and angle",
         {T::s(L"ARC"), T::p(-1e308, 0), T::s(L"E"), T::p(1e308, 0), T::s(L"A"), T::r(90)}, noneOf<AcDbArc>(),
         L"Invalid arc."},
        {"ELLIPSE with an axis whose length overflows",
         {T::s(L"ELLIPSE"), T::s(L"C"), T::p(0, 0), T::p(2, 7e210), T::r(1)}, noneOf<AcDbEllipse>(),
         L"Invalid ellipse."},
        {"ELLIPSE whose axes' ratio comes to nothing",
         {T::s(L"ELLIPSE"), T::s(L"C"), T::p(0, 0), T::p(1e300, 0), T::r(1e-300)}, noneOf<AcDbEllipse>(),
         L"Invalid ellipse."},
        {"SCALE by a point whose distance overflows is asked again",
         {T::s(L"SCALE"), T::s(L"L"), T::s(L""), T::p(1e307, 0), T::p(2, 7e210), T::r(0.5)},
         [](DrawingCommands& t) {
             // The point is refused as a factor and 0.5 is taken instead. The base has the same x
             // as the line, so x stays at 1e307 while the end's y goes from 100 to 50.
             t.inspect<AcDbLine>(t.entitiesOf<AcDbLine>().at(0),
                                 [](AcDbLine* l) { expectPoint(l->endPoint(), 1e307, 50, 1e-6); });
         },
         L"Value must be positive and nonzero."},
        {"SCALE by a factor that carries the line past the range",
         {T::s(L"SCALE"), T::s(L"L"), T::s(L""), T::p(0, 0), T::r(1e302)}, lineAsItWas,
         L"1 object(s) would go past the range of coordinates; left as they were."},
        {"MOVE between far points", {T::s(L"MOVE"), T::s(L"L"), T::s(L""), T::p(-1e308, 0), T::p(1e308, 0)},
         lineAsItWas, L"1 object(s) would go past the range of coordinates; left as they were."},
        {"COPY between far points makes no copy",
         {T::s(L"COPY"), T::s(L"L"), T::s(L""), T::p(-1e308, 0), T::p(1e308, 0)}, lineAsItWas,
         L"Some objects could not be copied."},
        {"MIRROR in a far line keeps the source it was to erase",
         {T::s(L"MIRROR"), T::s(L"L"), T::s(L""), T::p(-1e308, 0), T::p(-1e308, 1), T::s(L"Y")}, lineAsItWas,
         L"1 object(s) would go past the range of coordinates; left as they were."},
        {"ROTATE past the range", {T::s(L"ROTATE"), T::s(L"L"), T::s(L""), T::p(-1e308, 0), T::r(180)},
         lineAsItWas, L"1 object(s) would go past the range of coordinates; left as they were."},
        {"ARRAY with a unit cell between far points makes no copies",
         {T::s(L"ARRAY"), T::s(L"L"), T::s(L""), T::s(L"R"), T::i(2), T::i(2), T::p(-1e308, -1e308),
          T::p(1e308, 1e308)},
         lineAsItWas, L"Some objects could not be copied."},
        {"XLINE through far points", {T::s(L"XLINE"), T::p(-1e308, -1e308), T::p(1e308, 1e308), T::s(L"")},
         noneOf<AcDbXline>(), nullptr},
        {"PLINE arc between far points is refused, the polyline goes on",
         {T::s(L"PLINE"), T::p(0, 0), T::s(L"A"), T::p(1e308, 0), T::p(-1e308, 0), T::s(L"")},
         [](DrawingCommands& t) {
             t.inspect<AcDbPolyline>(t.entitiesOf<AcDbPolyline>().at(0), [](AcDbPolyline* p) {
                 // The arc from (0,0) to (1e308,0) is accepted. The next one, back to (-1e308,0),
                 // would span 2e308 and is refused without ending the command, so two vertices
                 // remain.
                 ASSERT_EQ(p->numVerts(), 2u);
                 double bulge = 0.0;
                 p->getBulgeAt(0, bulge);
                 EXPECT_TRUE(std::isfinite(bulge));
             });
         },
         L"Invalid segment: its points are too far apart."},
        {"OFFSET of a circle past the range",
         {T::s(L"CIRCLE"), T::p(0, 0), T::r(1e308), T::s(L"OFFSET"), T::r(1e308), T::s(L"L"), T::p(1.5e308, 0),
          T::s(L"")},
         [](DrawingCommands& t) { EXPECT_EQ(t.entitiesOf<AcDbCircle>().size(), 1u); }, L"Cannot offset that object."},
        {"DIMALIGNED between far points", {T::s(L"DIMALIGNED"), T::p(-1e308, 0), T::p(1e308, 0), T::p(0, 5)},
         noneOf<AcDbDimension>(), L"Invalid dimension: its points are too far apart."},
        {"INSERT scaled by a corner too far off",
         {T::s(L"-BLOCK"), T::s(L"B"), T::p(0, 0), T::s(L"L"), T::s(L""), T::s(L"-INSERT"), T::s(L"B"),
          T::p(-1e308, -1e308), T::p(1e308, 1e308), T::r(0)},
         noneOf<AcDbBlockReference>(), L"Invalid scale: the corner is too far off."},
        {"UCS with an X-axis point whose distance overflows keeps the axes",
         {T::s(L"UCS"), T::p(5, 5), T::p(2, 7e210), T::s(L"")},
         [](DrawingCommands&) {
             // Starts as zero, so a variable that was never read would fail the test for 1. The
             // origin (5,5) of this UCS is fine; only the X-axis point is refused, which leaves
             // the axis at (1,0).
             ads_point x = {0, 0, 0};
             hostGetVarPoint(L"UCSXDIR", x);
             EXPECT_EQ(x[0], 1.0);
             EXPECT_EQ(x[1], 0.0);
         },
         nullptr},
        {"A point a far UCS carries past the range is refused and the next taken",
         {T::s(L"UCS"), T::p(0, 1e308), T::s(L""), T::s(L"LINE"), T::p(0, 1e308), T::p(0, 0), T::p(1, 0), T::s(L"")},
         [](DrawingCommands& t) {
             const auto lines = t.entitiesOf<AcDbLine>();
             // The UCS origin is at y = 1e308, so the first point given, (0,1e308), would lie at
             // 2e308 in the drawing and is refused. The next two become the line's ends at y =
             // 1e308. The other line is the one from the start.
             ASSERT_EQ(lines.size(), 2u);
             t.inspect<AcDbLine>(lines[1], [](AcDbLine* l) {
                 expectPoint(l->startPoint(), 0, 1e308, 0);
                 expectPoint(l->endPoint(), 1, 1e308, 0);
             });
         },
         L"Invalid input."},
        {"MTEXT with a corner whose width overflows keeps the width",
         {T::s(L"MTEXT"), T::p(-1e308, 0), T::p(1e308, 1e308), T::s(L"abc"), T::s(L"")},
         [](DrawingCommands& t) {
             // The mtext is still made. A width of 0 means that its lines are not wrapped.
             t.inspect<AcDbMText>(t.entitiesOf<AcDbMText>().at(0),
                                  [](AcDbMText* m) { EXPECT_DOUBLE_EQ(m->width(), 0.0); });
         },
         nullptr},
        {"TEXT aligned: a second endpoint whose distance overflows is asked again",
         {T::s(L"TEXT"), T::s(L"J"), T::s(L"A"), T::p(-1e308, 0), T::p(1e308, 0), T::p(-1e308, 10), T::s(L"T")},
         [](DrawingCommands& t) {
             t.inspect<AcDbText>(t.entitiesOf<AcDbText>().at(0), [](AcDbText* x) {
                 // The second endpoint is refused for being 2e308 away, and the next, ten units
                 // straight above the first, is taken. The text therefore runs upward at 90
                 // degrees. Its height is not asked for but follows from fitting one letter into
                 // those ten units.
                 EXPECT_NEAR(x->rotation(), M_PI / 2, 1e-12);
                 EXPECT_GT(x->height(), 1.0);
             });
         },
         L"Invalid point: too far from the first endpoint."},
        {"TEXT fitted: a width factor that overflows makes no text",
         {T::s(L"TEXT"), T::s(L"J"), T::s(L"F"), T::p(0, 0), T::p(1e150, 0), T::r(1e-300), T::s(L"T")},
         noneOf<AcDbText>(), L"Invalid text: it would reach past the range of coordinates."},
        {"TEXT right-justified: a start before its end past the range makes no text",
         {T::s(L"TEXT"), T::s(L"J"), T::s(L"R"), T::p(-1.7e308, 0), T::r(1e307), T::r(0),
          T::s(L"TTTTTTTTTTTTTTTTTTTTTTTT")},
         noneOf<AcDbText>(), L"Invalid text: it would reach past the range of coordinates."},
        {"EXPLODE of a block inserted far from its base keeps the reference",
         {T::s(L"-BLOCK"), T::s(L"B"), T::p(-1e308, 0), T::s(L"L"), T::s(L""), T::s(L"-INSERT"), T::s(L"B"),
          T::p(1e308, 0), T::r(1), T::r(1), T::r(0), T::s(L"EXPLODE"), T::s(L"L"), T::s(L"")},
         [](DrawingCommands& t) {
             // Base and insertion point are 2e308 apart, so the exploded line would have no place
             // in the drawing. The reference must stay, or its contents would be lost. No line is
             // left besides it, since -BLOCK took the start line into the definition.
             EXPECT_EQ(t.entitiesOf<AcDbBlockReference>().size(), 1u);
             EXPECT_TRUE(t.entitiesOf<AcDbLine>().empty());
         },
         L"1 was not able to be exploded."},
        {"-INSERT exploded far from the block's base copies nothing past the range",
         {T::s(L"-BLOCK"), T::s(L"B"), T::p(-1e308, 0), T::s(L"L"), T::s(L""), T::s(L"-INSERT"), T::s(L"*B"),
          T::p(1e308, 0), T::r(1), T::r(0)},
         [](DrawingCommands& t) { EXPECT_TRUE(t.entitiesOf<AcDbLine>().empty()); },
         L"Some objects could not be copied."},
        {"EXPLODE of an mtext whose lines run past the range keeps the mtext",
         {T::s(L"MTEXT"), T::p(0, -1.7e308), T::s(L"H"), T::r(1e307), T::p(1, 1), T::s(L"abc"), T::s(L"def"),
          T::s(L""), T::s(L"EXPLODE"), T::s(L"L"), T::s(L"")},
         [](DrawingCommands& t) {
             // The range ends near -1.797e308, which leaves no room below the insertion point at
             // -1.7e308 for two lines of height 1e307. A half-done explode would leave text
             // entities, so their absence is tested too.
             EXPECT_EQ(t.entitiesOf<AcDbMText>().size(), 1u);
             EXPECT_TRUE(t.entitiesOf<AcDbText>().empty());
         },
         L"1 was not able to be exploded."},
        {"BREAK of a line whose length overflows leaves it whole",
         {T::s(L"LINE"), T::p(-1e308, 0), T::p(1e308, 0), T::s(L""), T::s(L"BREAK"), T::s(L"L"), T::p(1, 0),
          T::p(2, 0)},
         [](DrawingCommands& t) { EXPECT_EQ(t.entitiesOf<AcDbLine>().size(), 2u); },
         L"1 object(s) would go past the range of coordinates; left as they were."},
        {"PEDIT Fit through far vertices leaves the polyline as it was",
         {T::s(L"PLINE"), T::p(0, 0), T::p(1e308, 0), T::p(1e308, 1e308), T::s(L""), T::s(L"PEDIT"), T::s(L"L"),
          T::s(L"F"), T::s(L"")},
         [](DrawingCommands& t) {
             // A fit that went through would give 5 vertices, one more for each of the two
             // segments.
             t.inspect<AcDbPolyline>(t.entitiesOf<AcDbPolyline>().at(0),
                                     [](AcDbPolyline* p) { EXPECT_EQ(p->numVerts(), 3u); });
         },
         L"1 object(s) would go past the range of coordinates; left as they were."},
        {"ZOOM to extents past the range keeps the view",
         {T::s(L"LINE"), T::p(-1.7e308, 0), T::p(1.7e308, 0), T::s(L""), T::s(L"ZOOM"), T::s(L"E")},
         [](DrawingCommands&) { EXPECT_DOUBLE_EQ(hostGetVarReal(L"VIEWSIZE"), 297.0); },
         L"The view would go past the range of coordinates."},
        {"-VIEW of a view whose width overflows saves none",
         {T::s(L"ZOOM"), T::s(L"C"), T::p(0, 0), T::r(1.2e308), T::s(L"-VIEW"), T::s(L"S"), T::s(L"V1")},
         [](DrawingCommands& t) { EXPECT_TRUE(findRecord(t.db, t.db->viewTableId(), L"V1").isNull()); },
         L"The view would go past the range of coordinates."},
        {"-BOUNDARY round a circle reaching past the range finds none (it looked for ever)",
         {T::s(L"CIRCLE"), T::p(1.7e308, 0), T::r(1e307), T::s(L"-BOUNDARY"), T::p(1.7e308, 0), T::s(L"")},
         noneOf<AcDbPolyline>(), L"Valid hatch boundary not found."},
    };
    // The start line stands at x = 1e307, so "L" names it until a case draws something of its own.
    // Its length of 100 is far below the spacing of reals at that x, which is why it runs along y,
    // where its ends stay distinct.
    runFarCases(cases, [this] { addLine(1e307, 0, 1e307, 100); });
}

// A text far off (at 1e308) mirrored, moved, turned or scaled, and dimensions whose points
// lie within reach of each other but not of where their line or text goes.
TEST_F(DrawingCommands, FarTextsAndDimensionsGiveNoNumberTheDrawingCannotHold) {
    using T = Tok;
    // Compares the texts with a list of places in the order they were made. The number must match
    // too, so a copy that should not exist fails the check before any position is read.
    const auto texts = [](DrawingCommands& t, std::vector<AcGePoint3d> at) {
        const auto ids = t.entitiesOf<AcDbText>();
        ASSERT_EQ(ids.size(), at.size());
        for (size_t i = 0; i < ids.size(); ++i) {
            t.inspect<AcDbText>(ids[i], [&](AcDbText* x) {
                // Mirroring must not leave the text reading backwards, however far off it lies.
                EXPECT_FALSE(x->isMirroredInX()) << "reads forwards";
                // Within the spacing of reals near 1e308 (some 1e292).
                EXPECT_LE(std::fabs(x->position().x - at[i].x), 1e296);
                // The bound is tiny next to 1e308 but huge in drawing units, so a start point
                // shifted by the text's own width still passes. A position that is not a number
                // fails, since any comparison with it is false.
                EXPECT_LE(std::fabs(x->position().y - at[i].y), 1e296);
            });
        }
    };
    // The text of the start drawing alone and unmoved. It holds the checker by reference, as the
    // cases do, which works because runFarCases has finished before these locals go.
    const auto textAsItWas = [&](DrawingCommands& t) { texts(t, {{1e308, 0, 0}}); };
    const wchar_t* const leftAsItWas = L"1 object(s) would go past the range of coordinates; left as they were.";
    const wchar_t* const tooFar = L"Invalid dimension: its points are too far apart.";
    // The text at 1e308 has little room left. Moving it by another 1e308 gives 2e308, and scaling
    // by 1.9 gives 1.9e308, both past the range. Mirroring in x = 0 or in y = x keeps the size of
    // the coordinates and has to work. The dimension cases set points close together, so that only
    // the place of the line or arc is too far.
    const FarCase cases[] = {
        {"MIRROR in a line across the text", {T::s(L"MIRROR"), T::s(L"L"), T::s(L""), T::p(0, 68), T::p(0, 1), T::s(L"N")},
         [&](DrawingCommands& t) { texts(t, {{1e308, 0, 0}, {-1e308, 0, 0}}); }, nullptr},
        {"MIRROR in a slanted line, erasing the source",
         {T::s(L"MIRROR"), T::s(L"L"), T::s(L""), T::p(0, 0), T::p(1, 1), T::s(L"Y")},
         [&](DrawingCommands& t) { texts(t, {{-1, 1e308, 0}}); }, nullptr},
        {"MIRROR of a text whose box reaches past the range keeps the source",
         {T::s(L"TEXT"), T::p(1.797e308, 0), T::r(1e306), T::r(0), T::s(L"TTTT"), T::s(L"MIRROR"), T::s(L"L"),
          T::s(L""), T::p(0, 0), T::p(0, 1), T::s(L"Y")},
         [&](DrawingCommands& t) { texts(t, {{1e308, 0, 0}, {1.797e308, 0, 0}}); }, leftAsItWas},
        {"MOVE past the range", {T::s(L"MOVE"), T::s(L"L"), T::s(L""), T::p(0, 0), T::p(1e308, 0)}, textAsItWas,
         leftAsItWas},
        {"ROTATE about a far point", {T::s(L"ROTATE"), T::s(L"L"), T::s(L""), T::p(-1e308, 0), T::r(90)},
         textAsItWas, leftAsItWas},
        {"SCALE past the range", {T::s(L"SCALE"), T::s(L"L"), T::s(L""), T::p(0, 0), T::r(1.9)}, textAsItWas,
         leftAsItWas},
        {"COPY past the range", {T::s(L"COPY"), T::s(L"L"), T::s(L""), T::p(0, 0), T::p(1e308, 0)}, textAsItWas,
         L"Some objects could not be copied."},
        {"ARRAY past the range", {T::s(L"ARRAY"), T::s(L"L"), T::s(L""), T::s(L"R"), T::i(1), T::i(2), T::r(1e308)},
         textAsItWas, L"Some objects could not be copied."},
        {"DIMALIGNED of one point placed far from it",
         {T::s(L"DIMALIGNED"), T::p(-1e308, 0), T::p(-1e308, 0), T::p(1e308, 0)}, noneOf<AcDbDimension>(), tooFar},
        {"DIMLINEAR placed far from its points",
         {T::s(L"DIMLINEAR"), T::p(-1e308, 0), T::p(-1e308, 5), T::p(1e308, 0)}, noneOf<AcDbDimension>(), tooFar},
        {"DIMANGULAR with its arc far from its ends",
         {T::s(L"DIMANGULAR"), T::s(L""), T::p(0, 0), T::p(1e308, 0), T::p(0, 1e308), T::p(-1e308, -1e308)},
         noneOf<AcDbDimension>(), tooFar},
        {"DIM's aligned placed far from its points",
         {T::s(L"DIM"), T::s(L"ALI"), T::p(-1e308, 0), T::p(-1e308, 1), T::p(1e308, 0), T::s(L"EXIT")},
         noneOf<AcDbDimension>(), tooFar},
    };
    // The start text has height 1 and rotation 0. It is made by the TEXT command itself, so the
    // far cases begin with a text whose values the host worked out.
    runFarCases(cases, [] { hostRunCommandTokens({T::s(L"TEXT"), T::p(1e308, 0), T::r(1), T::r(0), T::s(L"T")}, false); });
}

// An arc whose centre and radius are each within range but whose ends are not (no command
// makes one; a program or a file may): PEDIT does not turn it into a polyline.
TEST_F(DrawingCommands, AnArcReachingPastTheRangeIsNotTurnedIntoAPolyline) {
    using T = Tok;
    // The plain PEDIT must say why it refuses. In the Multiple form no message is asked for and
    // only the arc's survival is tested.
    const FarCase cases[] = {
        {"PEDIT of the arc", {T::s(L"PEDIT"), T::s(L"L"), T::s(L"Y")},
         [](DrawingCommands& t) {
             EXPECT_EQ(t.entitiesOf<AcDbArc>().size(), 1u);
             EXPECT_TRUE(t.entitiesOf<AcDbPolyline>().empty());
         },
         L"Object selected cannot be turned into a polyline."},
        {"PEDIT Multiple of the arc", {T::s(L"PEDIT"), T::s(L"M"), T::s(L"L"), T::s(L""), T::s(L"Y")},
         [](DrawingCommands& t) { EXPECT_EQ(t.entitiesOf<AcDbArc>().size(), 1u); }, nullptr},
    };
    runFarCases(cases, [] {
        const double centre[3] = {1.79e308, 0, 0};
        // Group 10 is the centre, 40 the radius, 50 and 51 the start and end angles. At angle 0
        // the arc would start at x = 1.79e308 + 1e307 = 1.8e308, just past the largest real,
        // though centre and radius are both finite.
        resbuf* arc = acutBuildList(RTDXF0, L"ARC", 10, centre, 40, 1e307, 50, 0.0, 51, 1.0, 0);
        ASSERT_EQ(acdbEntMake(arc), RTNORM);
        // The list still belongs to the caller after acdbEntMake and has to be released here.
        acutRelRb(arc);
    });
}

TEST_F(DrawingCommands, BreakPickedWithFirstPointAndCircleLosesTheCounterClockwisePart) {
    const AcDbObjectId line = addLine(0, 0, 100, 0);
    ads_name n;
    acdbGetAdsName(n, line);
    const double at[3] = {10, 0, 0}, a[2] = {20, 0}, b[2] = {80, 0};
    // A name and a point between RTLB and RTLE stand for an object picked at that point. BREAK
    // would take the pick, (10,0), as its first break point; F has it ask for another, so the gap
    // runs from 20 to 80 and not from 10.
    resbuf* run = acutBuildList(RTSTR, L"_BREAK", RTLB, RTENAME, n, RT3DPOINT, at, RTLE, RTSTR, L"F", RTPOINT, a, RTPOINT,
                                b, 0);
    EXPECT_EQ(acedCmdS(run), RTNORM);
    acutRelRb(run);
    auto lines = entitiesOf<AcDbLine>();
    ASSERT_EQ(lines.size(), 2u);
    inspect<AcDbLine>(lines[0], [](AcDbLine* l) { expectPoint(l->endPoint(), 20, 0); });
    inspect<AcDbLine>(lines[1], [](AcDbLine* l) { expectPoint(l->startPoint(), 80, 0); });

    const double c[3] = {0, 50, 0};
    acedCommandS(RTSTR, L"CIRCLE", RT3DPOINT, c, RTREAL, 10.0, RTNONE);
    const AcDbObjectId circle = entitiesOf<AcDbCircle>().at(0);
    ads_name cn;
    acdbGetAdsName(cn, circle);
    const double east[3] = {10, 50, 0}, north[3] = {0, 60, 0};
    // The circle has centre (0,50) and radius 10. Going from the first point in the east to the
    // second in the north, the counter-clockwise quarter between them is removed. With the points
    // swapped, the other three quarters would go.
    EXPECT_EQ(acedCommandS(RTSTR, L"BREAK", RTENAME, cn, RT3DPOINT, east, RT3DPOINT, north, RTNONE), RTNORM);
    auto arcs = entitiesOf<AcDbArc>();
    ASSERT_EQ(arcs.size(), 1u);
    inspect<AcDbArc>(arcs[0], [](AcDbArc* arc) {
        // What is left runs from north round to east: three quarters.
        EXPECT_NEAR(std::sin(arc->startAngle()), 1, 1e-9);
        // The cosine is tested, since the end in the east may be stored as 0 or as 2 pi.
        EXPECT_NEAR(std::cos(arc->endAngle()), 1, 1e-9);
    });
}

TEST_F(DrawingCommands, NewEntitiesTakeTheCurrentLayerColourAndLinetype) {
    // The M option makes the layer and also sets it current, where N would only make it. The
    // circle further down has to pick it up from there.
    acedCommandS(RTSTR, L"-LAYER", RTSTR, L"M", RTSTR, L"DIM", RTSTR, L"", RTNONE);
    acedCommandS(RTSTR, L"COLOR", RTSHORT, 5, RTNONE);
    const double c[3] = {0, 0, 0};
    acedCommandS(RTSTR, L"CIRCLE", RT3DPOINT, c, RTREAL, 1.0, RTNONE);
    inspect<AcDbCircle>(entitiesOf<AcDbCircle>().at(0), [](AcDbCircle* circle) {
        EXPECT_EQ(layerOf(circle), L"DIM");
        EXPECT_EQ(circle->colorIndex(), 5);
    });
}

TEST_F(DrawingCommands, SelectionEndsAtTextThatSelectsNothingSoTheNextPromptGetsIt) {
    // "._CHPROP" ent "LA" "QDN_BASE" "": the option follows the entity without an Enter.
    acedCommandS(RTSTR, L"._LAYER", RTSTR, L"n", RTSTR, L"QDN_BASE", RTSTR, L"", RTNONE);
    // The layer can be frozen because it is not the current one. The text is later moved onto it
    // all the same: a layer that is off and frozen can still be given to an object.
    acedCommandS(RTSTR, L"._LAYER", RTSTR, L"OFF", RTSTR, L"QDN_BASE", RTSTR, L"F", RTSTR, L"QDN_BASE", RTSTR, L"",
                 RTNONE);
    acedCommandS(RTSTR, L"._COLOR", RTSHORT, 1, RTNONE);
    const double origin[3] = {0, 0, 0};
    ASSERT_EQ(acedCommandS(RTSTR, L"._TEXT", RTSTR, L"non", RT3DPOINT, origin, RTREAL, 10.0, RTREAL, 0.0, RTSTR,
                           L"PELECBASETEXT1", RTNONE),
              RTNORM);
    ads_name last;
    ASSERT_EQ(acdbEntLast(last), RTNORM);
    // "LA" comes where the command still asks for objects. It selects nothing, so it ends the
    // selection and is handed on as the answer to the property prompt. If it were swallowed,
    // "QDN_BASE" would be read as the property.
    EXPECT_EQ(acedCommandS(RTSTR, L"._CHPROP", RTENAME, last, RTSTR, L"LA", RTSTR, L"QDN_BASE", RTSTR, L"", RTNONE),
              RTNORM);
    AcDbObjectId id;
    acdbGetObjectId(id, last);
    // Only the layer may change. The colour 1 and the height 10 that the text was made with are
    // checked to show that the remaining tokens did not land on another property.
    inspect<AcDbText>(id, [](AcDbText* t) {
        EXPECT_EQ(layerOf(t), L"QDN_BASE");
        EXPECT_EQ(t->colorIndex(), 1);
        EXPECT_DOUBLE_EQ(t->height(), 10.0);
    });
}

// The commands' "Select objects:" takes the platform's options, from the run's tokens and
// from the user alike. Lines: a inside the window (10,10)-(40,40), b crossing its right
// edge, c far away.
TEST_F(DrawingCommands, SelectionOptionsFromTokensAndFromTheUser) {
    // farC is the middle of line c, so it can be used to pick that line.
    const double lo[3] = {10, 10, 0}, hi[3] = {40, 40, 0}, farC[3] = {5, 90, 0};
    // The fence is the vertical line x = 45 from y = 0 to 50. Line b runs from x = 35 to 60 at y =
    // 25 and crosses it; a ends at x = 30 and c lies at y = 90.
    const double fence1[3] = {45, 0, 0}, fence2[3] = {45, 50, 0};
    // One way of selecting: erase runs the ERASE command with it, and erased tells which of the
    // three lines must then be gone.
    struct Case {
        const wchar_t* name;
        std::function<int()> erase;
        std::array<bool, 3> erased;  // a, b, c
    };
    const Case cases[] = {
        {L"window", [&] { return acedCommandS(RTSTR, L"ERASE", RTSTR, L"W", RT3DPOINT, lo, RT3DPOINT, hi, RTSTR, L"", RTNONE); },
         {true, false, false}},
        {L"crossing",
         [&] { return acedCommandS(RTSTR, L"ERASE", RTSTR, L"_C", RT3DPOINT, lo, RT3DPOINT, hi, RTSTR, L"", RTNONE); },
         {true, true, false}},
        {L"fence",
         [&] {
             return acedCommandS(RTSTR, L"ERASE", RTSTR, L"F", RT3DPOINT, fence1, RT3DPOINT, fence2, RTSTR, L"", RTSTR,
                                 L"", RTNONE);
         },
         {false, true, false}},
        {L"all but one removed",
         [&] { return acedCommandS(RTSTR, L"ERASE", RTSTR, L"ALL", RTSTR, L"R", RT3DPOINT, farC, RTSTR, L"", RTNONE); },
         {true, true, false}},
        {L"the user's window after a pause",
         [&] {
             // The answers are queued before the command runs, as the pause reads them from this
             // queue. One pause token covers the whole window, the option and its two corners, and
             // the Enter that ends the selection is again a token.
             currentInputQueue().push(InputEntry::makeText(L"W"));
             currentInputQueue().push(InputEntry::makePoint(10, 10));
             currentInputQueue().push(InputEntry::makePoint(40, 40));
             return acedCommandS(RTSTR, L"ERASE", RTSTR, L"\\", RTSTR, L"", RTNONE);
         },
         {true, false, false}},
    };
    for (const Case& c : cases) {
        // Clears what the last round left, so that ALL and the crossing window meet only the three
        // lines of this round. An entity has to be open for writing to be erased, and closed
        // before a command works on the drawing.
        for (const AcDbObjectId& id : entities()) {
            AcDbEntity* e = nullptr;
            ASSERT_EQ(acdbOpenObject(e, id, AcDb::kForWrite), Acad::eOk);
            e->erase();
            e->close();
        }
        const AcDbObjectId lines[3] = {addLine(20, 20, 30, 30), addLine(35, 25, 60, 25), addLine(0, 90, 10, 90)};
        EXPECT_EQ(c.erase(), RTNORM) << c.name;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(lines[i].isErased(), c.erased[i]) << c.name << " line " << i;
        // An answer left over would be read by the next case's command, so the failure is reported
        // here, where it arose.
        EXPECT_TRUE(currentInputQueue().empty()) << c.name;
    }
}

TEST_F(DrawingCommands, SelectionTakesPicksFromTheUserAndSelectionSetsThroughTheReader) {
    const AcDbObjectId a = addLine(0, 0, 10, 0);
    const AcDbObjectId b = addLine(0, 5, 10, 5);
    const AcDbObjectId c = addLine(0, 9, 10, 9);
    // The user picks one line at a point and another by handle, then Enter.
    currentInputQueue().push(InputEntry::makePickAt(5, 0));
    // A handle names the entity directly, so this pick needs no point on the line, unlike the one
    // at (5,0).
    currentInputQueue().push(InputEntry::makePickHandle(b.handle().text()));
    currentInputQueue().push(InputEntry::makeEnter());
    // One pause takes both picks and the Enter after them, so no empty token follows as it does in
    // the window case.
    EXPECT_EQ(acedCommandS(RTSTR, L"ERASE", RTSTR, L"\\", RTNONE), RTNORM);
    EXPECT_TRUE(a.isErased());
    EXPECT_TRUE(b.isErased());
    EXPECT_FALSE(c.isErased());
    // A selection set token, read through the selection sets' reader.
    ads_name nc, set;
    acdbGetAdsName(nc, c);
    // With no set given, acedSSAdd makes a new one holding this entity. It must be released once
    // the command has used it.
    ASSERT_EQ(acedSSAdd(nc, nullptr, set), RTNORM);
    EXPECT_EQ(acedCommandS(RTSTR, L"_erase", RTPICKS, set, RTSTR, L"", RTNONE), RTNORM);
    EXPECT_TRUE(c.isErased());
    acedSSFree(set);
}

// Name lists of the LAYER and LINETYPE options read the platform's whole wildcard
// language, letter case ignored.
TEST(CommandNameLists, PatternsFollowThePlatformsWildcards) {
    // A pattern list, a name, and whether the name must match.
    struct Case {
        const wchar_t* list;
        const wchar_t* name;
        bool matches;
    };
    // A comma separates alternatives, * stands for any run of characters, # for one digit, and
    // brackets for one character of a set, or outside it after ~. A ~ in front turns the whole
    // pattern round, so "~0" is every name but "0". The backquote takes the next character
    // literally: "`*U" matches "*U" and not "XU".
    const Case cases[] = {
        {L"DASHED,CEN*", L"center", true},
        {L"DASHED,CEN*", L"HIDDEN", false},
        {L"~0", L"0", false},
        {L"~0", L"WALLS", true},
        {L"L#", L"l1", true},
        {L"L#", L"LA", false},
        {L"[a-c]*", L"BEAM", true},
        {L"[~a-c]*", L"BEAM", false},
        {L"`*U", L"*U", true},
        {L"`*U", L"XU", false},
    };
    for (const Case& c : cases) EXPECT_EQ(nameListMatches(c.list, c.name), c.matches) << c.list << " / " << c.name;
}

TEST(PlaneGeometry, BulgesAndFitCurve) {
    using planegeom::bulgeThrough;
    // From (1,0) over the top to (-1,0) is a counter-clockwise half circle, bulge tan(180 / 4
    // degrees) = 1. The same points taken backwards go clockwise, which changes the sign.
    EXPECT_NEAR(bulgeThrough(AcGePoint2d(1, 0), AcGePoint2d(0, 1), AcGePoint2d(-1, 0)), 1.0, 1e-12);
    EXPECT_NEAR(bulgeThrough(AcGePoint2d(-1, 0), AcGePoint2d(0, 1), AcGePoint2d(1, 0)), -1.0, 1e-12);
    // Leaving (0,0) to the right and arriving at (0,2), the arc is the right half of the circle
    // round (0,1) with radius 1. That is a counter-clockwise half circle, so the bulge is 1.
    EXPECT_NEAR(planegeom::bulgeFromStartTangent(AcGePoint2d(0, 0), AcGeVector2d(1, 0), AcGePoint2d(0, 2)), 1.0, 1e-12);
    // Three points on one straight line have no circle through them, so the result is empty and a
    // caller has to test it before use.
    EXPECT_FALSE(planegeom::circleThrough(AcGePoint2d(0, 0), AcGePoint2d(1, 1), AcGePoint2d(2, 2)).has_value());
    // Points on a circle fit back onto the circle: every added vertex lies on it too.
    std::vector<AcGePoint2d> points;
    // Five points on a circle of radius 10, half a radian apart, so from 0 to 2 radians. The fit
    // is asked for as an open curve.
    for (int i = 0; i < 5; ++i) points.emplace_back(10 * std::cos(i * 0.5), 10 * std::sin(i * 0.5));
    for (const auto& v : planegeom::fitCurve(points, false)) EXPECT_NEAR(std::hypot(v.point.x, v.point.y), 10.0, 1e-6);
}

}  // namespace

namespace {

TEST_F(DrawingCommands, ObjectsOnLockedLayersAreLeftOutOfSelections) {
    const AcDbObjectId free = addLine(0, 0, 1, 0);
    const AcDbObjectId locked = addLine(0, 1, 1, 1);
    // The layer is locked before the line is moved onto it. The line can still be changed at that
    // moment, because its own layer is not locked yet.
    acedCommandS(RTSTR, L"-LAYER", RTSTR, L"N", RTSTR, L"FIXED", RTSTR, L"LO", RTSTR, L"FIXED", RTSTR, L"", RTNONE);
    ads_name n;
    acdbGetAdsName(n, locked);
    acedCommandS(RTSTR, L"CHPROP", RTENAME, n, RTSTR, L"", RTSTR, L"LA", RTSTR, L"FIXED", RTSTR, L"", RTNONE);
    // ALL finds both lines, and the locked one is then dropped from the selection and counted in
    // the message. The command itself goes on with the rest and returns normally.
    EXPECT_EQ(acedCommandS(RTSTR, L"ERASE", RTSTR, L"ALL", RTSTR, L"", RTNONE), RTNORM);
    EXPECT_TRUE(free.isErased());
    EXPECT_FALSE(locked.isErased());
    EXPECT_NE(transcript().find(L"1 was on a locked layer."), std::wstring::npos);
}

TEST_F(DrawingCommands, ChpropLayerPromptOffersTheSelectedObjectsLayer) {
    // The prompts and their answers are looked for in the transcript, so the echo the fixture
    // turned off is needed here.
    hostSetVarInt(L"CMDECHO", 1);
    const AcDbObjectId line = addLine(0, 0, 1, 0);
    ASSERT_EQ(acedCommandS(RTSTR, L"-LAYER", RTSTR, L"N", RTSTR, L"轮廓线", RTSTR, L"", RTNONE), RTNORM);
    ads_name n;
    acdbGetAdsName(n, line);
    ASSERT_EQ(acedCommandS(RTSTR, L"CHPROP", RTENAME, n, RTSTR, L"", RTSTR, L"LA", RTSTR, L"轮廓线", RTSTR, L"", RTNONE),
              RTNORM);
    // The offered value is the layer the line was on before the change, "0". The layer's name lies
    // outside ASCII, so the prompt and echo are tested with such letters too.
    EXPECT_NE(transcript().find(L"Enter new layer name <0>: 轮廓线"), std::wstring::npos);
    // Asked again, the prompt offers the layer the object is on, and Enter keeps it.
    ASSERT_EQ(acedCommandS(RTSTR, L"CHPROP", RTENAME, n, RTSTR, L"", RTSTR, L"LA", RTSTR, L"", RTSTR, L"", RTNONE), RTNORM);
    // Of the three empty answers, the first ended the selection, the second accepted the layer
    // offered and the third ended CHPROP.
    EXPECT_NE(transcript().find(L"Enter new layer name <轮廓线>: "), std::wstring::npos);
    inspect<AcDbEntity>(line, [](AcDbEntity* e) { EXPECT_EQ(layerOf(e), L"轮廓线"); });
}

// A user's answer that a command's prompt cannot read is refused with the host's message
// and the prompt is asked again; it is never taken as some other point.
TEST_F(DrawingCommands, WronglyTypedAnswersAreRefusedAndAskedAgain) {
    hostSetVarInt(L"CMDECHO", 1);
    // In order: a word where a point is wanted, the first point, a word that is no option, the
    // second point, and the Enter that ends LINE. The refused words must not use up a prompt, so
    // one line comes out of it.
    for (const InputEntry& e : {InputEntry::makeText(L"abc"), InputEntry::makePoint(1, 1), InputEntry::makeText(L"xyz"),
                                InputEntry::makePoint(11, 1), InputEntry::makeEnter()}) {
        currentInputQueue().push(e);
    }
    // Only the command's name is sent, so its prompts are answered from the user's queue.
    ASSERT_EQ(acedCommandS(RTSTR, L"LINE", RTNONE), RTNORM);
    ASSERT_EQ(entitiesOf<AcDbLine>().size(), 1u);
    inspect<AcDbLine>(only(entitiesOf<AcDbLine>()), [](AcDbLine* l) {
        expectPoint(l->startPoint(), 1, 1);
        expectPoint(l->endPoint(), 11, 1);
    });
    // The message depends on the prompt: the first takes only a point, while the next also knows
    // the option Undo and so asks for a point or keyword. In both the same prompt stands again
    // after the message.
    EXPECT_NE(transcript().find(L"\nSpecify first point: abc\nInvalid point.\nSpecify first point: 1,1"), std::wstring::npos);
    EXPECT_NE(transcript().find(L"xyz\nPoint or option keyword required.\nSpecify next point or [Undo]: 11,1"),
              std::wstring::npos);

    // A prompt that takes a point or a number.
    for (const InputEntry& e : {InputEntry::makePoint(5, 5), InputEntry::makeText(L"big"), InputEntry::makeText(L"3")}) {
        currentInputQueue().push(e);
    }
    ASSERT_EQ(acedCommandS(RTSTR, L"CIRCLE", RTNONE), RTNORM);
    inspect<AcDbCircle>(only(entitiesOf<AcDbCircle>()), [](AcDbCircle* c) { EXPECT_DOUBLE_EQ(c->radius(), 3); });
    EXPECT_NE(transcript().find(L"big\nRequires numeric distance, two points, or option keyword.\nSpecify radius"),
              std::wstring::npos);
}

TEST_F(DrawingCommands, MirrorLineSeenEndOnIsRefused) {
    const AcDbObjectId line = addLine(0, 0, 1, 0);
    ads_name n;
    acdbGetAdsName(n, line);
    // The two points differ only in z. Seen in the plane they are one point and give the mirror
    // line no direction.
    const double a[3] = {0, 0, 0}, b[3] = {0, 0, 1};
    EXPECT_EQ(acedCommandS(RTSTR, L"_MIRROR", RTENAME, n, RTSTR, L"", RT3DPOINT, a, RT3DPOINT, b, RTSTR, L"y", RTNONE),
              RTERROR);
    // The command was told to erase the source, so a refusal that came after the erasing would
    // lose the line. The count shows that no copy was added either.
    EXPECT_FALSE(line.isErased());
    EXPECT_EQ(entitiesOf<AcDbLine>().size(), 1u);
}

}  // namespace

namespace {

TEST_F(DrawingCommands, MirroredTextStaysReadableUnlessMirrtextIsOne) {
    const double at[3] = {10, 0, 0};
    acedCommandS(RTSTR, L"TEXT", RT3DPOINT, at, RTREAL, 2.0, RTREAL, 0.0, RTSTR, L"ABC", RTNONE);
    const AcDbObjectId source = entitiesOf<AcDbText>().at(0);
    AcDbExtents sourceBox;
    // The box is kept for comparison, since a text may move its start point when mirrored while
    // its box must be the exact reflection.
    inspect<AcDbText>(source, [&](AcDbText* t) { t->getGeomExtents(sourceBox); });
    ads_name n;
    acdbGetAdsName(n, source);
    const double a[3] = {0, 0, 0}, b[3] = {0, 10, 0};
    ASSERT_EQ(acedCommandS(RTSTR, L"_MIRROR", RTENAME, n, RTSTR, L"", RT3DPOINT, a, RT3DPOINT, b, RTSTR, L"N", RTNONE),
              RTNORM);
    auto texts = entitiesOf<AcDbText>();
    ASSERT_EQ(texts.size(), 2u);
    inspect<AcDbText>(texts[1], [&](AcDbText* t) {
        EXPECT_FALSE(t->isMirroredInX());
        EXPECT_NEAR(std::sin(t->rotation()), 0.0, 1e-12);
        // Sine and cosine together pin the direction: a text turned by 180 degrees also has sine
        // 0, but a cosine of -1.
        EXPECT_NEAR(std::cos(t->rotation()), 1.0, 1e-12);
        AcDbExtents box;
        t->getGeomExtents(box);
        // The box is the source's box reflected in x = 0.
        EXPECT_NEAR(box.minPoint().x, -sourceBox.maxPoint().x, 1e-9);
        // Reflection in x = 0 swaps the sides: the right edge of the copy is the negative of the
        // source's left edge. The height above y = 0 does not change.
        EXPECT_NEAR(box.maxPoint().x, -sourceBox.minPoint().x, 1e-9);
        EXPECT_NEAR(box.minPoint().y, sourceBox.minPoint().y, 1e-9);
    });
    // In a horizontal line: the text lands below the line, still upright.
    const double c[3] = {0, 0, 0}, d[3] = {10, 0, 0};
    ASSERT_EQ(acedCommandS(RTSTR, L"_MIRROR", RTENAME, n, RTSTR, L"", RT3DPOINT, c, RT3DPOINT, d, RTSTR, L"N", RTNONE),
              RTNORM);
    // Index 2 is the newest text, after the source and the first mirrored copy.
    inspect<AcDbText>(entitiesOf<AcDbText>().at(2), [&](AcDbText* t) {
        EXPECT_FALSE(t->isMirroredInX());
        EXPECT_FALSE(t->isMirroredInY());
        EXPECT_NEAR(std::cos(t->rotation()), 1.0, 1e-12);
        AcDbExtents box;
        t->getGeomExtents(box);
        // Here y is reflected and x is not, so the copy's upper edge is the negative of the
        // source's lower edge. Neither mirror flag may be set.
        EXPECT_NEAR(box.maxPoint().y, -sourceBox.minPoint().y, 1e-9);
        EXPECT_NEAR(box.minPoint().x, sourceBox.minPoint().x, 1e-9);
    });
    // Removes the text just made, so that the next mirrored one is again at index 2.
    acedCommandS(RTSTR, L"_ERASE", RTSTR, L"L", RTSTR, L"", RTNONE);
    hostSetVarInt(L"MIRRTEXT", 1);
    ASSERT_EQ(acedCommandS(RTSTR, L"_MIRROR", RTENAME, n, RTSTR, L"", RT3DPOINT, a, RT3DPOINT, b, RTSTR, L"N", RTNONE),
              RTNORM);
    // With MIRRTEXT at 1 the same mirroring as the first gives text that reads backwards, kept as
    // a flag on the entity.
    inspect<AcDbText>(entitiesOf<AcDbText>().at(2), [](AcDbText* t) { EXPECT_TRUE(t->isMirroredInX()); });
}

// The first argument is the rotation a mirrored text would get and the second the one it is
// compared with. The result is the first rotation or its half turn, whichever reads nearer to the
// second.
TEST(MirroredText, NearestReadableRotation) {
    const double pi = 3.14159265358979323846;
    EXPECT_NEAR(nearestReadableRotation(pi, 0.0), 0.0, 1e-12);
    EXPECT_NEAR(nearestReadableRotation(0.0, 0.0), 0.0, 1e-12);
    EXPECT_NEAR(nearestReadableRotation(pi / 2, pi / 2), pi / 2, 1e-12);
    // 270 degrees would have the text run downward. Its half turn, 90 degrees, is the same line of
    // text and agrees with the rotation it is compared with.
    EXPECT_NEAR(nearestReadableRotation(3 * pi / 2, pi / 2), pi / 2, 1e-12);
}

}  // namespace
