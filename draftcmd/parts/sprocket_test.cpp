// Sprockets: the diameters proposed from the chain, the tiles that show them, a type 3
// sprocket from its dialogs, the variant without flange, the enlarged tooth detail and the
// refused call.
#include "draftcmd/parts/sprocket_dialogs.h"
#include "draftcmd/parts/sprocket_records.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "draftcmd/parts/part_drawing_fixture.h"

namespace {

TEST(SprocketDiameterValues, FromPitchTeethRollerAndPlate) {
    struct Case {
        double p, z, d1, h2, d, df, daMax, daMin, dg;
    } cases[] = {
        {15.875, 20, 10.16, 15.09, 101.48, 91.32, 111.16, 105.93, 83.78},
        {12.7, 25, 8.51, 12.07, 101.33, 92.82, 108.69, 104.71, 87.22},
    };
    for (const Case& c : cases) {
        const SprocketDiameters v = ComputeSprocketDiameterValues(c.p, c.z, c.d1, c.h2);
        EXPECT_NEAR(v.d, c.d, 0.005) << c.p;
        EXPECT_NEAR(v.df, c.df, 0.005) << c.p;
        EXPECT_NEAR(v.daMax, c.daMax, 0.005) << c.p;
        EXPECT_NEAR(v.daMin, c.daMin, 0.005) << c.p;
        EXPECT_NEAR(v.dg, c.dg, 0.005) << c.p;
    }
}

class SprocketTest : public PartDrawingTest {
protected:
    static std::wstring Tile(ads_hdlg dialog, const wchar_t* key) {
        wchar_t value[128] = {};
        ads_get_tile(dialog, key, value, 128);
        return value;
    }
    // The structure dialog of type 3 (opened first) filled and accepted.
    static void answerStructure3() {
        const std::pair<const wchar_t*, const wchar_t*> values[] = {{L"D", L"30"}, {L"D1", L"50"}, {L"L", L"40"},
                                                                    {L"d1", L"1"}, {L"d2", L"1.5"}, {L"r1", L"2"},
                                                                    {L"t1", L"3.3"}, {L"b", L"8"}};
        for (auto [key, value] : values) answer({dialog(L"set", key, value)});
        answer({dialog(L"accept")});
    }
};

TEST_F(SprocketTest, TilesShowTheProposedDiameters) {
    int id = 0;
    ASSERT_EQ(ads_load_dialog((support() / "msprocke.dcl").wstring().c_str(), &id), RTNORM);
    ads_hdlg dialog = nullptr;
    ASSERT_EQ(ads_new_dialog(L"pkvsprocket3", id, NULLCB, &dialog), RTNORM);
    for (auto [key, value] : {std::pair{L"m", L"15.875"}, std::pair{L"z", L"20"}, std::pair{L"dr", L"10.16"},
                              std::pair{L"h1", L"15.09"}})
        ads_set_tile(dialog, key, value);
    ComputeSprocketDiameters(dialog);
    EXPECT_EQ(Tile(dialog, L"d"), L"101.48");
    EXPECT_EQ(Tile(dialog, L"df"), L"91.32");
    EXPECT_EQ(Tile(dialog, L"da"), L"111.16");
    EXPECT_EQ(Tile(dialog, L"da1"), L"111.16--105.93");
    EXPECT_EQ(Tile(dialog, L"dg"), L"83.78");
    EXPECT_EQ(Tile(dialog, L"dg1"), L"83.78");
    // No teeth, a value of no finite number, or one whose diameters pass the range of
    // reals: the tiles stay as they were.
    const wchar_t* proposed[] = {L"d", L"df", L"da", L"da1", L"dg", L"dg1"};
    std::vector<std::wstring> shown;
    for (const wchar_t* tile : proposed) shown.push_back(Tile(dialog, tile));
    struct Case {
        const wchar_t* key;
        const wchar_t* typed;
        const wchar_t* back;  // the value put back after the case
    };
    const Case cases[] = {{L"z", L"0", L"20"},       {L"m", L"inf", L"15.875"},   {L"dr", L"nan", L"10.16"},
                          {L"h1", L"1e999", L"15.09"}, {L"m", L"1e308", L"15.875"}};
    for (const Case& c : cases) {
        ads_set_tile(dialog, c.key, c.typed);
        ComputeSprocketDiameters(dialog);
        for (size_t k = 0; k < std::size(proposed); ++k)
            EXPECT_EQ(Tile(dialog, proposed[k]), shown[k]) << CStringA(c.key).GetString() << " "
                                                            << CStringA(c.typed).GetString();
        ads_set_tile(dialog, c.key, c.back);
    }
    ads_term_dialog();
    ads_unload_dialog(id);
}

TEST_F(SprocketTest, TypeThreeFromItsDialogsHatchesHubAndRimAndStaysLoose) {
    answerStructure3();
    answer({dialog(L"accept"), InputEntry::makePoint(100, 0), InputEntry::makeEnter(), InputEntry::makeEnter(),
            InputEntry::makeEnter(), InputEntry::makeEnter(), InputEntry::makeNumber(0)});
    ASSERT_FALSE(LispHolds(L"(qdnsprocket3 \"chain\" 1 2 3)"));
    EXPECT_EQ(count(L"HATCH"), 2) << transcript();
    EXPECT_EQ(count(L"INSERT"), 0);
    EXPECT_GT(count(L"LINE"), 20);
    EXPECT_NE(transcript().find(L"输入链轮旋转角度:"), std::wstring::npos);
    // The remembered texts of variant 3 (any but 1) hold the proposed diameters.
    EXPECT_TRUE(LispHolds(L"(equal (nth 13 pkvsprocketlist3-2) \"91.32\")"));
    EXPECT_TRUE(LispHolds(L"(equal (car pkvsprocketlist3-4) \"pkvsprocket3\")"));
}

TEST_F(SprocketTest, VariantOneHasNoFlangeAndTheToothDetailIsEnlarged) {
    // Four arguments, thin colour 1: variant 1, no flange step, dg emptied.
    answer({dialog(L"click", L"main_detail"), dialog(L"accept"), InputEntry::makePoint(0, 0),
            InputEntry::makeNumber(5)});
    lispEvaluate(L"(qdnsprocket_tooth \"chain\" 1 2 1)", nullptr);
    EXPECT_EQ(count(L"HATCH"), 0) << "no flange, nothing under the tooth" << transcript();
    // True sizes in the texts: bf1 9, ba 1.6 twice, R16.
    EXPECT_EQ(groupValues(L"DIMENSION", 1), (std::vector<std::wstring>{L"1.6", L"1.6", L"9", L"R16"}));
    EXPECT_TRUE(LispHolds(L"(progn (setq e (entget (ssname (ssget \"X\" '((0 . \"DIMENSION\") (1 . \"9\"))) 0))) "
                          L"(= (- (cadr (assoc 14 e)) (cadr (assoc 13 e))) 45.0))"))
        << "the tooth width measures 5 x 9 in the drawing";
}

// A value that gives no sprocket is refused by the field's label and nothing is drawn:
// fewer than three teeth (one tooth would make a pitch circle of about 1e17), or a text
// that reads as no finite number, in the main or the structure dialog.
TEST_F(SprocketTest, ValuesThatGiveNoSprocketAreRefusedByTheirField) {
    struct Case {
        const wchar_t* key;
        const wchar_t* value;
        bool structure;
        const wchar_t* message;
    } cases[] = {
        {L"z", L"1", false, L"齿数 z不能小于3。"},
        {L"z", L"2.5", false, L"齿数 z不能小于3。"},
        {L"d", L"1e999", false, L"的值不是可用的数。"},
        {L"dr", L"nan", false, L"的值不是可用的数。"},
        {L"D", L"inf", true, L"的值不是可用的数。"},
    };
    for (const Case& c : cases) {
        currentTranscript().clear();
        const std::pair<const wchar_t*, const wchar_t*> hub[] = {{L"D", L"30"}, {L"D1", L"50"}, {L"L", L"40"}};
        for (auto [key, value] : hub)
            answer({dialog(L"set", key, c.structure && std::wstring(key) == c.key ? c.value : value)});
        answer({dialog(L"accept")});
        if (!c.structure) answer({dialog(L"set", c.key, c.value)});
        answer({dialog(L"accept")});
        lispEvaluate(L"(qdnsprocket3 \"chain\" 1 2 3)", nullptr);
        EXPECT_NE(transcript().find(c.message), std::wstring::npos) << c.key << " " << c.value << transcript();
        EXPECT_EQ(transcript().find(L"点取链轮位置"), std::wstring::npos) << c.key;
        EXPECT_EQ(count(L"LINE"), 0) << c.key << " " << c.value;
    }
}

TEST_F(SprocketTest, CancelledStructureDialogRefusesTheSprocket) {
    answer({dialog(L"cancel"), dialog(L"accept"), InputEntry::makePoint(0, 0)});
    lispEvaluate(L"(qdnsprocket4 \"chain\" 1 2 3)", nullptr);
    EXPECT_NE(transcript().find(L"数据不能小于等于零."), std::wstring::npos);
    EXPECT_EQ(count(L"LINE"), 0);
    std::filesystem::remove(support() / "msprocke.dcl");
    lispEvaluate(L"(qdnsprocket5 \"chain\" 1 2 3)", nullptr);
    EXPECT_NE(transcript().find(L"找不到对话文件msprocke.dcl."), std::wstring::npos);
}

}  // namespace
