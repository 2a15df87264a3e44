// The shaft's feature operations with the outside dialogs answering: a stand-in for the
// dialog and gear libraries confirms every dialog, and each test writes the values the
// dialog would have left in Harnet.ini or VelmoraWin.dat; the spline dialog is a LISP
// function the test defines.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "draftcmd/parts/part_drawing_fixture.h"
#include "draftcmd/parts/shaft/outside_dialog_answers.h"
#include "draftcmd/parts/shaft/shaft_record.h"
#include "lispkit/xdata_kit.h"

namespace {

class ShaftFeatureTest : public PartDrawingTest {
protected:
    void SetUp() override {
        PartDrawingTest::SetUp();
        for (const char* name : {"Harnet.dll", "VelmoraWin.dll"})
            std::filesystem::copy_file(SHAFT_OUTSIDE_STAND_IN, support() / name,
                                       std::filesystem::copy_options::overwrite_existing);
    }
    void Set(const wchar_t* file, const wchar_t* section, const wchar_t* key, const wchar_t* value) const {
        SetOutsideDialogValue(support(), file, section, key, value);
    }
    // Each point is an axial position and a radius, so y 15 means diameter 30, and two points with
    // the same x make a step. Enter ends the outline, and one more point follows before the
    // command is evaluated.
    static void PickOutline(std::initializer_list<std::pair<double, double>> points) {
        for (const auto& [x, y] : points) currentInputQueue().push(InputEntry::makePoint(x, y));
        answer({InputEntry::makeEnter(), InputEntry::makePoint(-50, 0)});
        lispEvaluate(L"(c:ZRVctz)", nullptr);
    }
    // Takes the bare command name and adds the parentheses. The answers are used in the order
    // given, so they must match the order of the command's prompts.
    static void Run(const wchar_t* command, std::initializer_list<InputEntry> answers) {
        for (const InputEntry& e : answers) currentInputQueue().push(e);
        lispEvaluate(std::wstring(L"(") + command + L")", nullptr);
    }
    // Reads the first INSERT the selection returns, so a test needs a drawing with one shaft in
    // it. An empty vector means either that no INSERT was found or that its record could not be
    // read; the size checks in the tests catch both.
    static std::vector<ShaftSegment> Segments() {
        resbuf* filter = acutBuildList(RTDXF0, L"INSERT", 0);
        ads_name ss, shaft;
        const bool found = acedSSGet(L"X", nullptr, nullptr, filter, ss) == RTNORM;
        acutRelRb(filter);
        if (!found) return {};
        acedSSName(ss, 0, shaft);
        acedSSFree(ss);
        resbuf* xdata = GetXDataOf(shaft, kShaftDesignApp);
        // The record starts at its 1011 position item, so whatever xdata stands ahead of it is
        // skipped.
        const resbuf* position = xdata;
        while (position && position->restype != 1011) position = position->rbnext;
        std::optional<ShaftRecord> record = ReadShaftRecordChain(position, IdentifierItems::Text);
        // position points into this chain, so the chain may be released only after the record has
        // been read out of it.
        acutRelRb(xdata);
        return record ? record->segments : std::vector<ShaftSegment>{};
    }
    static std::vector<double> Lengths() {
        std::vector<double> lengths;
        for (const ShaftSegment& s : Segments()) lengths.push_back(s.length);
        return lengths;
    }
    // Declines the yes/no question. In the keyway tests no point is queued after it, whereas IDYES
    // is followed by the point for the section.
    static InputEntry No() { return dialog(L"answer", L"", L"IDNO"); }
};

TEST_F(ShaftFeatureTest, AnUndercutGrooveLengthensTheShaftByItsWidth) {
    AnswerUndercutDialog(support());
    PickOutline({{0, 15}, {50, 15}});
    // The pick at 47 is close to the right end at 50, and the groove becomes the segment after the
    // picked one.
    Run(L"c:ZRVJTDC", {InputEntry::makePickAt(47, 15)});
    std::vector<ShaftSegment> shaft = Segments();
    ASSERT_EQ(shaft.size(), 2u) << transcript();
    // 0x104 is 0x4, the fillet at the left end, with 0x100, the fillet at the right end.
    EXPECT_EQ(shaft[1].mask, 0x104u);
    EXPECT_EQ(shaft[1].leftDiameter, 26);
    EXPECT_EQ(shaft[1].length, 3);
    EXPECT_EQ(shaft[1].leftFilletRadius, 0.5);
    // The radii belong to the groove's own segment; the neighbour it adjoins gets none.
    EXPECT_EQ(shaft[0].rightFilletRadius, 0);
    // A groove no wider than its two radii is refused.
    Set(L"Harnet.ini", L"TuiDaoCao_BHis", L"Val0", L"1");
    // A width of 1 equals twice the radius of 0.5, so this tries the limit itself. The segment
    // count below shows that a refusal leaves the record as it was.
    Run(L"c:ZRVJTDC", {InputEntry::makePickAt(3, 15)});
    EXPECT_NE(transcript().find(L"槽的尺寸不合理,不能绘制."), std::wstring::npos);
    EXPECT_EQ(Segments().size(), 2u);
}

TEST_F(ShaftFeatureTest, ACirclipGrooveCutsTheSegmentAtThePickedEnd) {
    AnswerCirclipDialog(support());
    struct Case {
        double pickX;
        std::vector<double> lengths;
    } cases[] = {{2, {2, 1.3, 16.7}}, {18, {16.7, 1.3, 2}}};
    // Both cases cut the same 20 long shaft: 2 up to the groove, 1.3 for the groove and 20 - 3.3 =
    // 16.7 for the rest. The picked end decides from which side the 2 is measured.
    for (const Case& c : cases) {
        // Each case needs its own drawing, because Segments takes the first INSERT it gets. LISP
        // variables belong to a document, so the scale is set again in the new one.
        acDocManager->destroyAllDocuments();
        acDocManager->createDocument(L"Drawing1.dwg");
        lispEvaluate(L"(setq zidur_scale 1.0)", nullptr);
        PickOutline({{0, 10}, {20, 10}});
        // The break is placed before the groove, so that the cut has a break mark to hand on to
        // one of the pieces.
        Run(L"c:ZRVDDZ", {InputEntry::makePickAt(10, 10)});
        Run(L"c:ZRVJDQC", {InputEntry::makePickAt(c.pickX, 10)});
        const std::vector<double> lengths = Lengths();
        ASSERT_EQ(lengths.size(), 3u) << transcript();
        for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(lengths[i], c.lengths[i], 1e-9) << c.pickX;
        std::vector<ShaftSegment> shaft = Segments();
        EXPECT_EQ(shaft[1].leftDiameter, 18.5);
        if (c.pickX < 10) {
            // A break position counts from the left end of its own segment. The pieces of 2 and
            // 1.3 were cut off on the left, so the break at 10 is now at 6.7.
            EXPECT_NEAR(shaft[2].breakPosition, 10 - 3.3, 1e-9) << "the break stays on the rest";
            EXPECT_EQ(shaft[0].mask & ShaftMask::BreakMark, 0u);
        }
    }
    // A segment of exactly n + m is refused.
    acDocManager->destroyAllDocuments();
    acDocManager->createDocument(L"Drawing1.dwg");
    lispEvaluate(L"(setq zidur_scale 1.0)", nullptr);
    // The 2 and the 1.3 would use up the whole 3.3 and leave a rest of length zero.
    PickOutline({{0, 10}, {3.3, 10}});
    Run(L"c:ZRVJDQC", {InputEntry::makePickAt(1, 10)});
    EXPECT_NE(transcript().find(L"槽的尺寸不合理,不能绘制."), std::wstring::npos);
    EXPECT_EQ(Lengths().size(), 1u);
}

TEST_F(ShaftFeatureTest, AKeywayFillsTheSegmentAndMovesToTheOtherEnd) {
    // The offset 5 and the length 20 add up to exactly the 25 of the segment, the longest keyway
    // that still fits.
    Set(L"Harnet.ini", L"NormalSpline", L"L1", L"5");
    Set(L"Harnet.ini", L"NormalSpline", L"L", L"20");
    Set(L"Harnet.ini", L"NormalSpline", L"PJ_dXb", L"8");
    Set(L"Harnet.ini", L"NormalSpline", L"PJ_dXt", L"4");
    // The key type is stored as a number: 1 is read as type B, and 2 further down as type C.
    Set(L"Harnet.ini", L"NormalSpline", L"Type", L"1");
    PickOutline({{0, 15}, {25, 15}});
    Run(L"c:ZRVJJC", {InputEntry::makePickAt(2, 15), No()});
    std::vector<ShaftSegment> shaft = Segments();
    ASSERT_EQ(shaft.size(), 1u);
    EXPECT_EQ(shaft[0].mask, ShaftMask::KeywayLeft) << transcript();
    EXPECT_EQ(shaft[0].keyType, L"B");
    EXPECT_EQ(shaft[0].featureB, 20);
    EXPECT_EQ(shaft[0].featureC, 8);
    Set(L"Harnet.ini", L"NormalSpline", L"Type", L"2");
    // The pick at 23 is near the other end. The mask must then be KeywayRight alone: a segment has
    // its keyway moved, not a second one added.
    Run(L"c:ZRVJJC", {InputEntry::makePickAt(23, 15), No()});
    shaft = Segments();
    EXPECT_EQ(shaft[0].mask, ShaftMask::KeywayRight);
    EXPECT_EQ(shaft[0].keyType, L"C");
    // 5 + 20.5 = 25.5 is more than the 25 available. The refusal comes before the yes/no question,
    // so no answer is queued for it.
    Set(L"Harnet.ini", L"NormalSpline", L"L", L"20.5");
    Run(L"c:ZRVJJC", {InputEntry::makePickAt(2, 15)});
    EXPECT_NE(transcript().find(L"键槽太长,不能绘制."), std::wstring::npos);
    Run(L"c:ZRVSCJC", {InputEntry::makePickAt(2, 15)});
    shaft = Segments();
    EXPECT_EQ(shaft[0].mask, 0u);
    EXPECT_EQ(shaft[0].keyType, L"");
}

TEST_F(ShaftFeatureTest, GearAndWormTeethTakeTheGearModulesValues) {
    AnswerToothDialogs(support());
    PickOutline({{0, 15}, {40, 15}});
    // The two Enters accept the offered values. This chamfer is there to be lost: the mask checked
    // after the teeth are added no longer has its bit.
    Run(L"c:ZRVzddj", {InputEntry::makePickAt(2, 15), InputEntry::makeEnter(), InputEntry::makeEnter()});
    Run(L"c:ZRVDDZ", {InputEntry::makePickAt(20, 15)});
    Run(L"c:ZRVJCL", {InputEntry::makePickAt(20, 15)});
    std::vector<ShaftSegment> shaft = Segments();
    ASSERT_EQ(shaft.size(), 1u);
    EXPECT_EQ(shaft[0].mask, ShaftMask::GearTeeth | ShaftMask::BreakMark) << transcript();
    EXPECT_EQ(shaft[0].leftDiameter, 40);
    EXPECT_EQ(shaft[0].featureA, 36);
    EXPECT_EQ(shaft[0].featureC, 4.5);
    // The break was placed at 20, but adding the teeth overwrites breakPosition with the tooth
    // width. It must not be taken for the place of the break on a segment with teeth.
    EXPECT_EQ(shaft[0].breakPosition, 40) << "the tooth width";
    EXPECT_EQ(count(L"DIMENSION"), 3) << "the teeth's three diameters";
    // The tip diameter 40 has moved the contour from y 15 to y 20, so the picks from here on are
    // made at 20.
    Run(L"c:ZRVSCCL", {InputEntry::makePickAt(20, 20)});
    shaft = Segments();
    EXPECT_EQ(shaft[0].mask, ShaftMask::BreakMark);
    EXPECT_EQ(shaft[0].leftDiameter, 40) << "the tip diameter stays";
    Run(L"c:ZRVJWG", {InputEntry::makePickAt(20, 20)});
    shaft = Segments();
    // 0x41 is a chamfer at the left end (0x1) and at the right end (0x40). The worm brings both
    // along, though the segment had none before.
    EXPECT_EQ(shaft[0].mask, ShaftMask::WormTeeth | ShaftMask::BreakMark | 0x41);
    EXPECT_EQ(shaft[0].featureC, 8.8);
    EXPECT_EQ(shaft[0].leftChamferLength, 1);
}

TEST_F(ShaftFeatureTest, ACentreHoleOnTheLastSegmentReplacesTheDepthWords) {
    AnswerCentreHoleDialog(support());
    PickOutline({{0, 10}, {30, 10}, {30, 15}, {60, 15}});
    // The second segment runs from 30 to 60, so the picks at 58 and 32 address its right and left
    // end. Each command writes the depth word of its own end.
    Run(L"c:ZRVJLW", {InputEntry::makePickAt(58, 15), InputEntry::makeEnter(), InputEntry::makeEnter()});
    Run(L"c:ZRVJLW", {InputEntry::makePickAt(32, 15), InputEntry::makeNumber(5), InputEntry::makeEnter()});
    ASSERT_EQ(Segments().size(), 2u);
    const std::wstring depths = Segments()[1].endText;
    // The 25 characters cover the L and R words, the two depths and the first two dashes; the rest
    // of the padding is not compared.
    EXPECT_EQ(depths.substr(0, 25), L"L R 0.541500 0.541500 - -") << "both depth words";
    // The pick is nearer the left end at 30, yet the hole is written to the R word. The left end
    // adjoins the first segment, and the free end of the last one is on the right.
    Run(L"c:ZRVJZXK", {InputEntry::makePickAt(40, 15)});
    EXPECT_EQ(Segments()[1].endText, L"L B2R;=2.5=8=3") << transcript();
    Run(L"c:ZRVSCZXK", {InputEntry::makePickAt(40, 15)});
    EXPECT_EQ(Segments()[1].endText, L"");
}

TEST_F(ShaftFeatureTest, ARectangularSplineOfLengthZeroTakesHalfTheSegment) {
    // The command calls this function in place of a dialog. It returns a list of 1 and one string,
    // with the pairs separated by | and each key parted from its value by =.
    lispEvaluate(L"(defun ZRVDlg_JieXing_JXHJ () (list 1 \"HuaJian_N=6|HuaJian_d=%%c26|HuaJian_DD=%%c32|"
                 L"HuaJian_B=6|GongChaDengJi_D=f7|GongChaDengJi_DD=a11|GongChaDengJi_B=d10|Length=0|DaoJiao=0.5\"))",
                 nullptr);
    PickOutline({{0, 15}, {40, 15}});
    // After the question is declined, the one point left is for the designation text.
    Run(L"c:ZRVJJXHJ", {InputEntry::makePickAt(38, 15), No(), InputEntry::makePoint(100, 100)});
    std::vector<ShaftSegment> shaft = Segments();
    ASSERT_EQ(shaft.size(), 1u);
    EXPECT_NE(transcript().find(L"1.花键的长度为0"), std::wstring::npos) << transcript();
    // Half of the segment's 40 stands in for the length 0.
    EXPECT_EQ(shaft[0].rightThreadLength, 20);
    EXPECT_EQ(shaft[0].mask, ShaftMask::SplineRight);
    EXPECT_EQ(shaft[0].leftDiameter, 32);
    // The depth is half the difference of the two diameters, (32 - 26) / 2 = 3. It is in the
    // fourth word, the right end's, and a dash holds the left end's place.
    EXPECT_EQ(shaft[0].endText, L"L R - 3.000000 - - - - - - - - - - - - - - - - - -");
    EXPECT_EQ(count(L"TEXT"), 1) << "the spline's designation";
    Run(L"c:ZRVSCJXHJ", {InputEntry::makePickAt(38, 16)});
    shaft = Segments();
    EXPECT_EQ(shaft[0].rightThreadLength, 0);
    EXPECT_EQ(shaft[0].mask, 0u);
    EXPECT_EQ(shaft[0].endText, L"");
    // Setting the symbol to nil removes the function, so that a later test does not call it by
    // accident.
    lispEvaluate(L"(setq ZRVDlg_JieXing_JXHJ nil)", nullptr);
}

TEST_F(ShaftFeatureTest, TheShaftTableDialogsRowsBecomeSegments) {
    AnswerShaftTableDialog(support());
    Run(L"c:ZRVzsj", {InputEntry::makePoint(0, 0)});
    std::vector<ShaftSegment> shaft = Segments();
    ASSERT_EQ(shaft.size(), 3u) << transcript();
    // 0x101 is a left chamfer with a right fillet, which matches the 2 and the 1 checked below.
    EXPECT_EQ(shaft[0].mask, 0x101u);
    EXPECT_EQ(shaft[0].leftChamferLength, 2);
    EXPECT_EQ(shaft[0].rightFilletRadius, 1);
    EXPECT_EQ(shaft[1].mask, 0u);
    EXPECT_EQ(shaft[2].mask, 0x40u) << "lower-case ld is no code";
    EXPECT_EQ(shaft[2].rightChamferLength, 1.5);
    // The first run's shaft stays in the drawing, so an INSERT count still at one shows that the
    // second run added nothing.
    Set(L"Harnet.ini", L"AxisDesign", L"RowCount", L"1");
    Run(L"c:ZRVzsj", {InputEntry::makePoint(0, 0)});
    EXPECT_EQ(count(L"INSERT"), 1) << "no row, no shaft";
}

TEST_F(ShaftFeatureTest, AKeywaySectionGetsItsWidthAndDepthWithTheirDeviations) {
    // A stand-in driver for the section drawing: a line, then the width and the depth
    // dimensions, as the second and third entities it makes.
    lispEvaluate(L"(defun qdn_ch_alldim_2008 (dwg g b depth r / c) (setq c (getvar \"VIEWCTR\")) "
                 L"(entmake (list '(0 . \"LINE\") (cons 10 c) (cons 11 (list (+ (car c) g) (cadr c) 0.0)))) "
                 L"(command \"_DIM\" \"hor\" c (list (+ (car c) b) (cadr c) 0.0) (list (car c) (+ (cadr c) 5) 0.0) "
                 L"\"\" \"E\") "
                 L"(command \"_DIM\" \"ver\" c (list (car c) (+ (cadr c) depth) 0.0) (list (- (car c) 5) (cadr c) 0.0) "
                 L"\"\" \"E\") T)",
                 nullptr);
    Set(L"Harnet.ini", L"NormalSpline", L"L1", L"5");
    Set(L"Harnet.ini", L"NormalSpline", L"L", L"20");
    Set(L"Harnet.ini", L"NormalSpline", L"PJ_dXb", L"8");
    Set(L"Harnet.ini", L"NormalSpline", L"PJ_dXt", L"4");
    // The Spc value becomes the upper deviation and the Xpc value the lower one. The sKd pair ends
    // up on the width 8, the sSd pair on the depth.
    Set(L"Harnet.ini", L"NormalSpline", L"PJ_sKd_Spc", L"+0.036");
    Set(L"Harnet.ini", L"NormalSpline", L"PJ_sKd_Xpc", L"0");
    Set(L"Harnet.ini", L"NormalSpline", L"PJ_sKd_Gcdj", L"N9");
    Set(L"Harnet.ini", L"NormalSpline", L"PJ_sSd_Spc", L"0.2");
    Set(L"Harnet.ini", L"NormalSpline", L"PJ_sSd_Xpc", L"0");
    PickOutline({{0, 13}, {40, 13}});
    Run(L"c:ZRVJJC", {InputEntry::makePickAt(2, 13), dialog(L"answer", L"", L"IDYES"), InputEntry::makePoint(0, -60)});
    lispEvaluate(L"(setq qdn_ch_alldim_2008 nil)", nullptr);
    std::vector<ShaftSegment> shaft = Segments();
    ASSERT_EQ(shaft.size(), 1u);
    EXPECT_EQ(shaft[0].mask, ShaftMask::KeywayLeft) << transcript();
    // The depth 26 - 4 is measured from the other side: its upper deviation 0.2 is written
    // below the value's line as -0.2. The shaft drawn again adds the keyway's offset 5.
    EXPECT_EQ(groupValues(L"DIMENSION", 1),
              (std::vector<std::wstring>{L"5", L"\\A1;22{\\H0.7x;\\S-0.2^ 0;}", L"\\A1;8N9({\\H0.7x;\\S+0.036^ 0;})"}))
        << transcript();
}

TEST_F(ShaftFeatureTest, ACirclipGroovesDrivenDimensionsGetTheirDeviations) {
    // A stand-in driver: the diameter dimension first, a line, then the width dimension.
    lispEvaluate(L"(defun qdn_ch_alldim_2008 (dwg d2 g n m / c) (setq c (getvar \"VIEWCTR\")) "
                 L"(command \"_DIM\" \"ver\" c (list (car c) (+ (cadr c) d2) 0.0) (list (- (car c) 5) (cadr c) 0.0) "
                 L"\"\" \"E\") "
                 L"(entmake (list '(0 . \"LINE\") (cons 10 c) (cons 11 (list (+ (car c) n) (cadr c) 0.0)))) "
                 L"(command \"_DIM\" \"hor\" c (list (+ (car c) m) (cadr c) 0.0) (list (car c) (+ (cadr c) 5) 0.0) "
                 L"\"\" \"E\") T)",
                 nullptr);
    Set(L"Harnet.ini", L"CirClip", L"m", L"1.3");
    Set(L"Harnet.ini", L"CirClip", L"n", L"2");
    Set(L"Harnet.ini", L"CirClip", L"d2", L"18.5");
    Set(L"Harnet.ini", L"CirClip", L"bDimSize", L"1");
    Set(L"Harnet.ini", L"CirClip", L"d2_Spc", L"0");
    Set(L"Harnet.ini", L"CirClip", L"d2_Xpc", L"-0.1");
    Set(L"Harnet.ini", L"CirClip", L"M_Spc", L"+0.14");
    Set(L"Harnet.ini", L"CirClip", L"M_Xpc", L"0");
    PickOutline({{0, 10}, {20, 10}});
    Run(L"c:ZRVJDQC", {InputEntry::makePickAt(2, 10)});
    lispEvaluate(L"(setq qdn_ch_alldim_2008 nil)", nullptr);
    EXPECT_EQ(Lengths().size(), 3u) << transcript();
    // The first dimension gets the diameter sign and the d2 pair, with 0 above -0.1; the third
    // gets the M pair on the width 1.3.
    EXPECT_EQ(groupValues(L"DIMENSION", 1),
              (std::vector<std::wstring>{L"\\A1;%%c18.5{\\H0.7x;\\S 0^-0.1;}", L"\\A1;1.3{\\H0.7x;\\S+0.14^ 0;}"}))
        << transcript();
}

TEST_F(ShaftFeatureTest, ASplineSectionsDimensionsGetTheDialogsDeviations) {
    lispEvaluate(L"(defun ZRVDlg_JieXing_JXHJ () (list 1 \"HuaJian_N=6|HuaJian_d=%%c26|HuaJian_DD=%%c32|"
                 L"HuaJian_B=6|Length=15|DaoJiao=0.5|PianCha_U_D=-0.020|PianCha_D_D=-0.041|"
                 L"PianCha_U_DD=-0.310|PianCha_D_DD=-0.470|PianCha_U_B=-0.030|PianCha_D_B=-0.060\"))",
                 nullptr);
    PickOutline({{0, 16}, {40, 16}});
    // There is one point more than when the question is declined: the section needs a place as
    // well as the designation.
    Run(L"c:ZRVJJXHJ", {InputEntry::makePickAt(38, 16), dialog(L"answer", L"", L"IDYES"),
                        InputEntry::makePoint(100, -100), InputEntry::makePoint(0, 60)});
    lispEvaluate(L"(setq ZRVDlg_JieXing_JXHJ nil)", nullptr);
    const std::vector<std::wstring> texts = groupValues(L"DIMENSION", 1);
    // The shaft's own dimensions may be in the list too, so each text is searched for instead of
    // comparing the whole list. The deviations keep their trailing zeros, as in -0.020, because
    // they are carried over as text.
    auto has = [&](const std::wstring& text) { return std::find(texts.begin(), texts.end(), text) != texts.end(); };
    EXPECT_TRUE(has(L"\\A1;%%c26{\\H0.7x;\\S-0.020^-0.041;}")) << transcript();
    EXPECT_TRUE(has(L"\\A1;%%c32{\\H0.7x;\\S-0.310^-0.470;}"));
    EXPECT_TRUE(has(L"\\A1;6{\\H0.7x;\\S-0.030^-0.060;}"));
}

}  // namespace
