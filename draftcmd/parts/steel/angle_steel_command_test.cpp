// qdn_angle_steel through the loaded module: the argument checks, the dialog's tables and
// thickness groups, and a main view placed by a point as one weighable part reference (the
// module keeps its own section record, so the drawn part is what the tests read).
#include "draftcmd/parts/steel/angle_steel_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cwchar>
#include <string>
#include <vector>

#include "draftcmd/parts/part_drawing_fixture.h"
#include "draftcmd/parts/steel/steel_part_record.h"
#include "draftcmd/parts/steel/steel_weight.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/xdata_kit.h"

namespace {

class AngleSteelCommandTest : public PartDrawingTest {
protected:
    // The start x of the block's side2 line (the part's lines keep world coordinates).
    static double Side2StartX(const ads_name reference) {
        ads_name entity;
        if (!get_blk_subent(reference, entity, 0)) return 1e300;
        do {
            if (FirstText(entity, kSteelSideTypeApp) != L"side2") continue;
            resbuf* list = acdbEntGet(entity);
            double x = 1e300;
            for (const resbuf* rb = list; rb; rb = rb->rbnext)
                if (rb->restype == 10) x = rb->resval.rpoint[0];
            acutRelRb(list);
            return x;
        } while (acdbEntNext(entity, entity) == RTNORM);
        return 1e300;
    }
    static std::wstring Eval(const std::wstring& expression) {
        resbuf* value = nullptr;
        lispEvaluate(expression, &value);
        acutRelRb(value);
        return transcript();
    }
    // The name and weight the last part is weighed with; an empty name when it is none.
    static std::pair<std::wstring, double> LastPartWeighed() {
        ads_name reference;
        acdbEntLast(reference);
        std::wstring name;
        double weight = 0;
        if (ComputeAngleSteelWeight(reference, name, weight) != 1) name.clear();
        return {name, weight};
    }
    // The first item after the application name of the entity's data, as text.
    static std::wstring FirstText(const ads_name entity, const wchar_t* app) {
        resbuf* xdata = GetXDataOf(entity, app);
        std::wstring text = xdata && xdata->rbnext && xdata->rbnext->rbnext && xdata->rbnext->rbnext->restype == 1000
                                ? xdata->rbnext->rbnext->resval.rstring
                                : L"";
        acutRelRb(xdata);
        return text;
    }
};

TEST_F(AngleSteelCommandTest, WrongArgumentsSayWhichOne) {
    struct Case {
        const wchar_t* call;
        const wchar_t* message;
    } cases[] = {
        {L"(qdn_angle_steel)", L"(qdnangle_steel type layer_name layer_color thick_color thin_color)."},
        {L"(qdn_angle_steel \"0\" \"1\" 1 1 \"0\" 7 7 7)", L"1st argment must be a integer."},
        {L"(qdn_angle_steel 0 1 1 1 \"0\" 7 7 7)", L"2st argment must be a string."},
        {L"(qdn_angle_steel 0 \"1\" \"1\" 1 \"0\" 7 7 7)", L"3st argment must be a integer."},
        {L"(qdn_angle_steel 0 \"1\" 1 1.5 \"0\" 7 7 7)", L"4st argment must be a integer."},
    };
    for (const Case& c : cases) {
        EXPECT_NE(Eval(c.call).find(c.message), std::wstring::npos) << c.call;
        EXPECT_EQ(count(L"INSERT"), 0) << c.call;
    }
}

TEST_F(AngleSteelCommandTest, TheChosenRowAndGroupGiveAMainViewPartThatIsWeighed) {
    // Row 9 of the equal angles is No. 6.3; group 2 is d = 6 (7.288 cm², 5.721 kg/m).
    answer({dialog(L"pick", L"list_box", L"9"), dialog(L"set", L"list_box1", L"2"), dialog(L"set", L"length", L"1200"),
            dialog(L"accept"), InputEntry::makePoint(10, 20), InputEntry::makeText(L"0")});
    Eval(L"(qdn_angle_steel 0 \"1\" 1 1 \"0\" 7 7 7)");
    ASSERT_EQ(count(L"INSERT"), 1) << transcript();
    EXPECT_EQ(count(L"LINE"), 0) << "the loose lines are erased";
    ads_name reference;
    acdbEntLast(reference);
    EXPECT_EQ(FirstText(reference, kSteelPartIdApp), kAngleSteelMain);
    EXPECT_EQ(FirstText(reference, kSteelPartTypeApp), L"1");
    std::wstring name;
    double weight = 0;
    ASSERT_EQ(ComputeAngleSteelWeight(reference, name, weight), 1);
    EXPECT_EQ(name, L"热轧等边角钢 63×63×6—1200");
    EXPECT_NEAR(weight, 6.8652, 1e-9);
}

// A length of 1e100 typed in the dialog is weighed and named with every digit; one that
// reads as no finite number keeps the dialog open with an alert naming the field.
TEST_F(AngleSteelCommandTest, AHugeLengthIsNamedWholeAndOneThatIsNoNumberIsRefused) {
    answer({dialog(L"set", L"length", L"inf"), dialog(L"accept"), dialog(L"set", L"length", L"1e100"),
            dialog(L"pick", L"list_box", L"9"), dialog(L"set", L"list_box1", L"2"), dialog(L"accept"),
            InputEntry::makePoint(10, 20), InputEntry::makeText(L"0")});
    Eval(L"(qdn_angle_steel 0 \"1\" 1 1 \"0\" 7 7 7)");
    EXPECT_NE(transcript().find(L"长度 L的值不是可用的数。"), std::wstring::npos) << transcript();
    ASSERT_EQ(count(L"INSERT"), 1) << transcript();
    ads_name reference;
    acdbEntLast(reference);
    std::wstring name;
    double weight = 0;
    ASSERT_EQ(ComputeAngleSteelWeight(reference, name, weight), 1);
    ASSERT_EQ(Zrv_Upd_Steel_Weight(), RTNORM);
    resbuf* data = GetXDataOf(reference, L"NUTGB");
    ASSERT_NE(data, nullptr);
    const std::wstring stored = data->rbnext->rbnext->rbnext->resval.rstring;
    acutRelRb(data);
    const std::wstring prefix = L"热轧等边角钢 63×63×6—1";
    ASSERT_EQ(stored.substr(0, prefix.size()), prefix) << stored;
    EXPECT_EQ(stored.size(), prefix.size() + 100) << stored;
    EXPECT_EQ(stored.find_first_not_of(L"0123456789", prefix.size()), std::wstring::npos) << stored;
}

// The equal angle No. 12.5 offers the standard's five thicknesses, d = 16 the last
// (37.739 cm², 29.625 kg/m).
TEST_F(AngleSteelCommandTest, TheThickestTwelveAndAHalfAngleIsOffered) {
    answer({dialog(L"pick", L"list_box", L"16"), dialog(L"set", L"list_box1", L"4"), dialog(L"accept"),
            InputEntry::makePoint(0, 0), InputEntry::makeText(L"0")});
    Eval(L"(qdn_angle_steel 0 \"1\" 1 1 \"0\" 7 7 7)");
    ASSERT_EQ(count(L"INSERT"), 1) << transcript();
    const auto [name, weight] = LastPartWeighed();
    EXPECT_EQ(name, L"热轧等边角钢 125×125×16—1000");
    EXPECT_NEAR(weight, 29.625, 1e-9);
}

TEST_F(AngleSteelCommandTest, TheUnequalTableAndACancelledDialog) {
    answer({dialog(L"click", L"not_same"), dialog(L"pick", L"list_box", L"11"), dialog(L"accept"),
            InputEntry::makePoint(0, 0), InputEntry::makeText(L"0")});
    Eval(L"(qdn_angle_steel 1 \"2\" 1 1 \"0\" 7 7 7)");
    ASSERT_EQ(count(L"INSERT"), 1) << transcript();
    const auto [name, weight] = LastPartWeighed();
    // The dialog's length stays at its 1000; 10/6.3 with d = 6 weighs 7.550 kg/m.
    EXPECT_EQ(name, L"热轧等边角钢 100×63×6—1000");
    EXPECT_NEAR(weight, 7.55, 1e-9);
    answer({dialog(L"cancel")});
    Eval(L"(qdn_angle_steel 0 \"1\" 1 1 \"0\" 7 7 7)");
    EXPECT_EQ(count(L"INSERT"), 1);
}

TEST_F(AngleSteelCommandTest, APickedLineBecomesAnAngleAlongIt) {
    struct Case {
        const wchar_t* answer;  // to "是这样画吗?"
        double side2X;          // the other long edge: turned to the right, or mirrored
    } cases[] = {{L"", 25}, {L"N", -15}};
    for (const Case& c : cases) {
        acDocManager->destroyAllDocuments();
        acDocManager->createDocument(L"Drawing1.dwg");
        lispEvaluate(L"(setq zidur_scale 1.0)", nullptr);
        lispEvaluate(L"(entmake '((0 . \"LINE\") (10 5.0 0.0 0.0) (11 5.0 500.0 0.0)))", nullptr);
        // Row 0 of the equal angles: No. 2 with d = 3, 0.889 kg/m.
        answer({dialog(L"accept"), InputEntry::makePickAt(5, 250),
                c.answer[0] ? InputEntry::makeText(c.answer) : InputEntry::makeEnter()});
        Eval(L"(qdn_angle_steel 5 \"1\" 1 1 \"0\" 7 7 7)");
        ASSERT_EQ(count(L"INSERT"), 1) << transcript();
        EXPECT_EQ(count(L"LINE"), 0) << transcript();
        ads_name reference;
        acdbEntLast(reference);
        resbuf* second = GetXDataOf(reference, kSteelPosition2App);
        ASSERT_NE(second, nullptr);
        EXPECT_DOUBLE_EQ(second->rbnext->rbnext->resval.rpoint[1], 500);
        acutRelRb(second);
        std::wstring name;
        double weight = 0;
        ASSERT_EQ(ComputeAngleSteelWeight(reference, name, weight), 1) << c.answer;
        EXPECT_EQ(name, L"热轧等边角钢 20×20×3—500");
        EXPECT_NEAR(weight, 0.4445, 1e-9);
        EXPECT_NEAR(Side2StartX(reference), c.side2X, 1e-9) << c.answer;
    }
}

TEST_F(AngleSteelCommandTest, APickedCircleIsRefused) {
    lispEvaluate(L"(entmake '((0 . \"CIRCLE\") (10 0.0 0.0 0.0) (40 . 10.0)))", nullptr);
    answer({dialog(L"accept"), InputEntry::makePickAt(10, 0)});
    EXPECT_NE(Eval(L"(qdn_angle_steel 5 \"1\" 1 1 \"0\" 7 7 7)").find(L"所选实体不是直线."), std::wstring::npos);
    EXPECT_EQ(count(L"INSERT"), 0);
    EXPECT_EQ(count(L"CIRCLE"), 1);
}

// Type, radius (0 for lines) and linetype of each entity of the reference's block.
std::vector<std::wstring> BlockEntities(const ads_name reference) {
    std::vector<std::wstring> out;
    ads_name entity;
    if (!get_blk_subent(reference, entity, 0)) return out;
    do {
        resbuf* list = acdbEntGet(entity);
        std::wstring type, linetype = L"-";
        double radius = 0;
        for (const resbuf* rb = list; rb; rb = rb->rbnext) {
            if (rb->restype == 0) type = rb->resval.rstring;
            if (rb->restype == 6) linetype = rb->resval.rstring;
            if (rb->restype == 40) radius = rb->resval.rreal;
        }
        acutRelRb(list);
        wchar_t text[128];
        std::swprintf(text, 128, L"%ls %g %ls", type.c_str(), radius, linetype.c_str());
        out.push_back(text);
    } while (acdbEntNext(entity, entity) == RTNORM);
    std::sort(out.begin(), out.end());
    return out;
}

TEST_F(AngleSteelCommandTest, RingsAndArcsAreBentPartsThatAreNotWeighed) {
    struct Case {
        const wchar_t* call;
        std::vector<InputEntry> prompts;
        const wchar_t* kind;
        std::vector<std::wstring> entities;
    } cases[] = {
        // Row 0: No. 2, w = 20, t = 3; the dashed flag 2 hides the thickness circle.
        {L"(qdn_angle_steel 3 \"1\" 2 1 \"0\" 7 7 7)",
         {InputEntry::makePoint(100, 100), InputEntry::makeNumber(200), InputEntry::makeNumber(0)},
         L"circle_angle_steel",
         {L"CIRCLE 180 Continuous", L"CIRCLE 183 DASHED", L"CIRCLE 200 Continuous", L"LINE 0 CENTER",
          L"LINE 0 CENTER"}},
        {L"(qdn_angle_steel 4 \"1\" 1 1 \"0\" 7 7 7)",
         {InputEntry::makePoint(100, 100), InputEntry::makeNumber(200), InputEntry::makeNumber(90),
          InputEntry::makeNumber(0)},
         L"arc_angle_steel",
         {L"ARC 180 Continuous", L"ARC 183 Continuous", L"ARC 200 Continuous", L"LINE 0 Continuous",
          L"LINE 0 Continuous"}},
    };
    for (const Case& c : cases) {
        acDocManager->destroyAllDocuments();
        acDocManager->createDocument(L"Drawing1.dwg");
        lispEvaluate(L"(setq zidur_scale 1.0)", nullptr);
        currentInputQueue().push(dialog(L"accept"));
        for (const InputEntry& e : c.prompts) currentInputQueue().push(e);
        Eval(c.call);
        ASSERT_EQ(count(L"INSERT"), 1) << transcript();
        EXPECT_EQ(count(L"CIRCLE") + count(L"ARC") + count(L"LINE"), 0) << c.call;
        ads_name reference;
        acdbEntLast(reference);
        EXPECT_EQ(FirstText(reference, kSteelPartIdApp), c.kind);
        EXPECT_EQ(BlockEntities(reference), c.entities) << c.call;
        std::wstring name;
        double weight = 0;
        EXPECT_EQ(ComputeAngleSteelWeight(reference, name, weight), 0) << c.call;
    }
    // A cancelled radius draws nothing.
    answer({dialog(L"accept"), InputEntry::makePoint(0, 0), InputEntry::makeCancel()});
    Eval(L"(qdn_angle_steel 3 \"1\" 1 1 \"0\" 7 7 7)");
    EXPECT_EQ(count(L"INSERT"), 1);
}

TEST_F(AngleSteelCommandTest, AFrameIsFourMembersWeighedByTheirOwnLength) {
    for (int orientation : {1, 2, 4}) {
        acDocManager->destroyAllDocuments();
        acDocManager->createDocument(L"Drawing1.dwg");
        lispEvaluate(L"(setq zidur_scale 1.0)", nullptr);
        answer({dialog(L"accept"), InputEntry::makePoint(0, 0), InputEntry::makeNumber(1000),
                InputEntry::makeNumber(600), InputEntry::makeNumber(0)});
        Eval(L"(qdn_angle_steel 2 \"1\" " + std::to_wstring(orientation) + L" 1 \"0\" 7 7 7)");
        ASSERT_EQ(count(L"INSERT"), 4) << transcript();
        EXPECT_EQ(count(L"LINE"), 0);
        std::vector<std::wstring> names;
        resbuf* filter = acutBuildList(RTDXF0, L"INSERT", 0);
        ads_name ss;
        ASSERT_EQ(acedSSGet(L"X", nullptr, nullptr, filter, ss), RTNORM);
        acutRelRb(filter);
        for (int32_t i = 0; i < 4; ++i) {
            ads_name member;
            acedSSName(ss, i, member);
            EXPECT_EQ(FirstText(member, kSteelPartTypeApp), L"-1");
            std::wstring name;
            double weight = 0;
            EXPECT_EQ(ComputeAngleSteelWeight(member, name, weight), 1);
            names.push_back(name);
        }
        acedSSFree(ss);
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::wstring>{L"热轧等边角钢 20×20×3—1000", L"热轧等边角钢 20×20×3—1000",
                                                    L"热轧等边角钢 20×20×3—600", L"热轧等边角钢 20×20×3—600"}))
            << orientation;
    }
}

}  // namespace
