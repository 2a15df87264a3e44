// zrv_DimEntity_xgbi_lsp: leaders, roughness, weld symbols, tolerance frames and datum
// symbols converted to a new drawing
// scale, balloons, rows and lines of the selection left alone, a recorded scale of 0 left
// alone, and the argument errors with their messages and (5000).
#include "annocore/frame/annotation_rescale.h"

#include <gtest/gtest.h>

#include "annocore/entity/dim_entity_test_fixture.h"

namespace {

using dimtest::Opened;

// A leader recorded at the scale given, arrow 2, lengths 1, text height 3.5.
std::wstring LeaderRecord(const wchar_t* scale) {
    // The record is LISP source text, so the scale must be a real literal such as 1.0. Many pairs
    // share a group code and are told apart by their order: the first 40 is the text height, the
    // next three are the two lengths and the arrow size, and the 40 after the four points is the
    // recorded scale.
    return std::wstring(
               L"'((0 . \"CZRVDimEntity\") (100 . \"ZRVDimEntity\") (1 . \"_ZRV_REG_YINXIAN\") (70 . 0) (70 . 2)"
               L" (1 . \"M10\") (1 . \"\") (40 . 3.5) (1 . \"standard\") (70 . 3) (70 . 1) (40 . 1.0) (40 . 1.0)"
               L" (40 . 2.0) (11 10.0 0.0 0.0) (11 0.0 10.0 0.0) (11 -9.0 10.0 0.0) (11 5.0 5.0 0.0) (40 . ") +
           scale + L") (70 . 0) (11 0.0 0.0 0.0) (11 0.0 0.0 0.0) (11 0.0 0.0 0.0) (70 . 1) (11 5.0 5.0 0.0))";
}

// The tests create entities through LISP, call the rescale as a LISP function and then read the
// parameter blocks back from the drawing, so argument parsing, the selection walk and the
// write-back are all covered together.
class RescaleTest : public dimtest::DimEntityTest {
protected:
    // The status list the function hands back, as "(5100)".
    static std::wstring Call(const std::wstring& arguments) {
        // The argument text is pasted right after the function name, so it must begin with a
        // space; an empty string makes a call without arguments. For a status list holding 5100,
        // car takes the number and itoa turns it into text.
        return Eval(L"(strcat \"(\" (itoa (car (zrv_DimEntity_xgbi_lsp" + arguments + L"))) \")\")");
    }
    // Returns a copy of the block, so callers can keep it after the entity is closed.
    static YinXianParam Leader(AcDbObjectId id) {
        Opened e(id);
        YinXianParam p;
        e->GetYinXianParam(p);
        return p;
    }
};

TEST_F(RescaleTest, LeadersTakeTheNewScaleAndOtherEntitiesStay) {
    const AcDbObjectId leader = Make(LeaderRecord(L"1.0"));
    const AcDbObjectId balloon = Make(dimtest::kBalloonRecord);
    const AcDbObjectId zero = Make(LeaderRecord(L"0.0"));
    ASSERT_FALSE(leader.isNull() || balloon.isNull() || zero.isNull());
    Eval(L"(entmake '((0 . \"LINE\") (10 0.0 0.0 0.0) (11 1.0 1.0 0.0)))");

    // The selection also holds a line, a balloon and a leader with scale 0. Members that cannot be
    // rescaled are passed over without changing the status.
    EXPECT_EQ(Call(L" (ssget \"X\") 2.0"), L"(5100)");
    YinXianParam p = Leader(leader);
    // Each length is divided by the recorded scale 1 and multiplied by 2: the arrow goes from 2 to
    // 4 and the text height from 3.5 to 7.
    EXPECT_DOUBLE_EQ(p.dArrowSize, 4);
    EXPECT_DOUBLE_EQ(p.dLength1, 2);
    EXPECT_DOUBLE_EQ(p.dLength2, 2);
    EXPECT_DOUBLE_EQ(p.dTxtHeight, 7);
    EXPECT_DOUBLE_EQ(p.dDrawingScale, 2);
    EXPECT_EQ(p.ptBase1, AcGePoint3d(0, 10, 0)) << "points stay";
    {
        // The entity keeps a property list besides the block; writing the block back must rebuild
        // it, or the two would disagree.
        Opened e(leader);
        PropertyValueRecord r;
        ASSERT_EQ(e->FindProperty(L"dTxtHeight", r), 1);
        EXPECT_DOUBLE_EQ(r.realValue, 7) << "the list follows the block";
    }
    EXPECT_DOUBLE_EQ(Leader(zero).dArrowSize, 2) << "a recorded scale of 0 cannot be divided by";
    EXPECT_DOUBLE_EQ(Leader(zero).dDrawingScale, 0);
    {
        Opened b(balloon);
        // Balloons have no row in the table of rescaled kinds, so their block is never touched.
        EXPECT_DOUBLE_EQ(b->DoRevBlock().dTextHeight, 3.5);
        EXPECT_DOUBLE_EQ(b->DoRevBlock().dDrawingScale, 1);
    }

    // Again to 2: nothing changes.
    EXPECT_EQ(Call(L" (ssget \"X\" '((1 . \"_ZRV_REG_YINXIAN\"))) 2.0"), L"(5100)");
    // The factor is the new scale over the recorded one, 7 / 2 * 2 = 7, so repeating a call does
    // not double the sizes again.
    EXPECT_DOUBLE_EQ(Leader(leader).dTxtHeight, 7);

    // A scale whose lengths would overflow leaves the block as it was.
    Call(L" (ssget \"X\" '((1 . \"_ZRV_REG_YINXIAN\"))) 1e308");
    // The text height would become 7 / 2 * 1e308 = 3.5e308, above the largest double of about
    // 1.8e308. The two lengths would still fit at 1e308, but all lengths are checked before the
    // first is written, so none changes.
    EXPECT_DOUBLE_EQ(Leader(leader).dTxtHeight, 7);
    EXPECT_DOUBLE_EQ(Leader(leader).dDrawingScale, 2);
}

// A roughness symbol of the layout given, recorded at scale 1, its gaps 1 and 0.5.
std::wstring RoughnessRecord(const wchar_t* kind) {
    // The last two numbers are the gap and the extra offset, read back as dTxtHeight3 and
    // dTxtHeight4.
    return std::wstring(L"'((0 . \"CZRVDimEntity\") (100 . \"ZRVDimEntity\") (1 . \"") + kind +
           L"\") (70 . 1) (1 . \"Ra\") (1 . \"\") (1 . \"\") (1 . \"\") (1 . \"\") (1 . \"\") (1 . \"\")"
           L" (70 . 0) (70 . 0) (70 . 1) (70 . 3) (40 . 3.5) (40 . 8.0) (40 . 3.5) (40 . 2.5) (11 0.0 0.0 0.0)"
           L" (11 -2.0 3.5 0.0) (11 2.0 3.5 0.0) (11 4.6 8.0 0.0) (40 . 1.0) (1 . \"standard\") (70 . 0) (70 . -1)"
           L" (11 0.0 0.0 0.0) (11 0.0 0.0 0.0) (11 0.0 0.0 0.0) (40 . 1.0) (40 . 0.5))";
}

TEST_F(RescaleTest, FirstLayoutRoughnessScalesItsHeightsAndGapButNotItsOffset) {
    const AcDbObjectId first = Make(RoughnessRecord(L"_ZRV_REG_CUCAODO"));
    // Both records differ only in the kind name. Kinds are compared as whole names, so the longer
    // one does not match the row of the first layout.
    const AcDbObjectId second = Make(RoughnessRecord(L"_ZRV_REG_CUCAODO_V2"));
    ASSERT_FALSE(first.isNull() || second.isNull());
    EXPECT_EQ(Call(L" (ssget \"X\") 2.0"), L"(5100)");
    {
        Opened e(first);
        CuCaoDuParam p;
        e->GetCuCaoDuParam(p);
        EXPECT_DOUBLE_EQ(p.dHeight1, 7);
        EXPECT_DOUBLE_EQ(p.dHeight2, 16);
        EXPECT_DOUBLE_EQ(p.dTxtHeight1, 7);
        EXPECT_DOUBLE_EQ(p.dTxtHeight2, 5);
        EXPECT_DOUBLE_EQ(p.dTxtHeight3, 2);
        EXPECT_DOUBLE_EQ(p.dTxtHeight4, 0.5) << "the extra offset stays";
        EXPECT_DOUBLE_EQ(p.dDrawingScale, 2);
        EXPECT_EQ(p.ptBase3, AcGePoint3d(4.6, 8, 0)) << "points stay";
    }
    Opened e(second);
    CuCaoDuV2Param p;
    e->GetCuCaoDuV2Param(p);
    EXPECT_DOUBLE_EQ(p.dHeight1, 3.5) << "the second layout is not rescaled";
    EXPECT_DOUBLE_EQ(p.dDrawingScale, 1);
}

TEST_F(RescaleTest, WeldSymbolsScaleTheirSizesButNotTheirZMark) {
    // The scale is set before the symbol is created so that it records 1, which makes the factor
    // exactly 2.
    Eval(L"(setq zidur_scale 1.0)");
    Eval(L"(zrv_CreateHanJie '(0 0) '(20 20))");
    const AcDbObjectId weld = LastEntityId();
    EXPECT_EQ(Call(L" (ssget \"X\") 2.0"), L"(5100)");
    Opened e(weld);
    HanJieParam p;
    e->GetHanJieParam(p);
    // The expected values are twice the sizes at placement, for example a height of 5 becomes 10
    // and an arrow of 3 becomes 6.
    EXPECT_DOUBLE_EQ(p.dHeight, 10);
    EXPECT_DOUBLE_EQ(p.dTxtHeight, 7) << "the shipped text height 3.5";
    EXPECT_DOUBLE_EQ(p.dArrowSize, 6);
    EXPECT_DOUBLE_EQ(p.dTextX, 2);
    EXPECT_DOUBLE_EQ(p.dTextY, 2);
    EXPECT_DOUBLE_EQ(p.dDiameter, 4);
    EXPECT_DOUBLE_EQ(p.dTextX1, 2);
    EXPECT_DOUBLE_EQ(p.dDistJ, 1);
    // These two sizes are absent from the list of lengths for weld symbols, so they keep their
    // values at any scale.
    EXPECT_DOUBLE_EQ(p.dDistHz, 3.5) << "the Z mark stays";
    EXPECT_DOUBLE_EQ(p.dDistHw, 3);
    EXPECT_DOUBLE_EQ(p.dDrawingScale, 2);
    EXPECT_EQ(p.ptBase1, AcGePoint3d(20, 20, 0));
}

TEST_F(RescaleTest, ToleranceFramesAndDatumSymbolsScaleTheirSizesAndKeepTheirPoints) {
    Eval(L"(setq zidur_scale 1.0)");
    Eval(L"(zrv_CreateXingWeiGongCha '(0 0) '(0 10) '(40 30))");
    const AcDbObjectId frame = LastEntityId();
    Eval(L"(zrv_CreateJiZhun '(100 0) '(100 20) \"A\")");
    const AcDbObjectId datum = LastEntityId();
    // f0 and d0 hold the blocks before the call, f and d after it. Comparing them avoids fixing
    // the default sizes in this test.
    XingWeiGongChaParam f0, f;
    JiZhunParam d0, d;
    {
        // The inner scope closes both entities before the rescale, which has to open them for
        // write.
        Opened e(frame);
        e->GetXingWeiGongChaParam(f0);
        Opened g(datum);
        g->GetJiZhunParam(d0);
    }
    // The factor of 2 expected below holds only if both symbols were placed at scale 1.
    ASSERT_EQ(f0.dDrawingScale, 1);
    ASSERT_EQ(d0.dDrawScale, 1);

    EXPECT_EQ(Call(L" (ssget \"X\") 2.0"), L"(5100)");
    {
        Opened e(frame);
        e->GetXingWeiGongChaParam(f);
        Opened g(datum);
        g->GetJiZhunParam(d);
    }
    // These members match the lengths listed in RescaleXingWeiGongCha; a length added there needs
    // a place here to be covered.
    for (auto field : {&XingWeiGongChaParam::dArrowSize, &XingWeiGongChaParam::dHeight,
                       &XingWeiGongChaParam::dTxtHeight, &XingWeiGongChaParam::dMarkDia})
        EXPECT_DOUBLE_EQ(f.*field, 2 * (f0.*field));
    EXPECT_DOUBLE_EQ(f.dDrawingScale, 2);
    EXPECT_EQ(f.ptBase2, f0.ptBase2) << "points stay";
    for (auto field : {&JiZhunParam::dArrowSize, &JiZhunParam::dHeight, &JiZhunParam::dTxtHeight,
                       &JiZhunParam::dDiameter, &JiZhunParam::dLinWidth, &JiZhunParam::dLinThick,
                       &JiZhunParam::dLinOffset})
        EXPECT_DOUBLE_EQ(d.*field, 2 * (d0.*field));
    EXPECT_DOUBLE_EQ(d.dDrawScale, 2);
    EXPECT_EQ(d.ptBase1, d0.ptBase1) << "points stay";
}

TEST_F(RescaleTest, ArgumentErrorsPrintTheirMessageAndChangeNothing) {
    const AcDbObjectId leader = Make(LeaderRecord(L"1.0"));
    ASSERT_FALSE(leader.isNull());
    // The cases follow the order of the checks: no arguments, a wrong first one, a missing second
    // one, then a wrong second one. The integer 2 is refused because only a real is accepted,
    // while 0.0 and -2.0 are reals but not above 0.
    const struct {
        const wchar_t* arguments;
        const wchar_t* message;
    } cases[] = {
        {L"", L"\n参数不能为空"},
        {L" \"all\" 2.0", L"\n第一个参数错误，应为选择集"},
        {L" (ssget \"X\")", L"\n第二个参数不能为空"},
        {L" (ssget \"X\") 2", L"\n第二个参数错误，应为实数"},
        {L" (ssget \"X\") \"2\"", L"\n第二个参数错误，应为实数"},
        {L" (ssget \"X\") 0.0", L"\n第二个参数错误，应为实数"},
        {L" (ssget \"X\") -2.0", L"\n第二个参数错误，应为实数"},
    };
    for (const auto& c : cases) {
        // Four cases share one message, so the transcript is cleared each time; otherwise an
        // earlier case's text could satisfy the search.
        currentTranscript().clear();
        EXPECT_EQ(Call(c.arguments), L"(5000)") << c.message;
        EXPECT_NE(transcript().find(c.message), std::wstring::npos) << c.message;
        // Even with a good selection the arrow stays 2, because the scale is checked before any
        // member is opened.
        EXPECT_DOUBLE_EQ(Leader(leader).dArrowSize, 2);
    }
}

}  // namespace
