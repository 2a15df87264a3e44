// c:ZRVcyhj through the loaded module, with a LISP stand-in for the picture choice: the
// chosen weld drawing is edited in its dialog and placed by a leader as one block based
// at the arrow tip; names outside the library, no choice and a cancelled dialog place
// nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ads/selection/selection_sets.h"
#include "draftcmd/frame/dimdrive/dimension_drive_fixture.h"

namespace {

class WeldSymbolTest : public DimensionDriveTest {
protected:
    static void Choose(const std::wstring& answer) {
        ASSERT_EQ(lispEvaluate(L"(defun ZRV_SelectPicByIndex (title path a b) (setq weld_list path) " + answer + L")",
                               nullptr),
                  RTNORM);
    }
    static InputEntry Dialog(const wchar_t* verb, const wchar_t* key = L"", const wchar_t* value = L"") {
        return InputEntry::makeDialogAction(verb, key, value);
    }
    // The model-space entities of the drawing.
    static std::vector<DrawnEntity> Entities() {
        std::vector<DrawnEntity> out;
        DrawnEntity e;
        if (acdbEntNext(nullptr, e.name) != RTNORM) return out;
        do out.push_back(e);
        while (acdbEntNext(e.name, e.name) == RTNORM);
        return out;
    }
    static std::wstring Text(const DrawnEntity& e, int code) {
        resbuf* list = acdbEntGet(e.name);
        const resbuf* item = FindResbufByCode(list, code);
        std::wstring text = item && item->resval.rstring ? item->resval.rstring : L"";
        acutRelRb(list);
        return text;
    }
    // The entities of a block reference's definition.
    static std::vector<DrawnEntity> BlockEntities(const DrawnEntity& reference) {
        std::vector<DrawnEntity> out;
        DrawnEntity sub;
        for (int n = 0; get_blk_subent(reference.name, sub.name, n); ++n) out.push_back(sub);
        return out;
    }
};

}  // namespace

TEST_F(WeldSymbolTest, ChosenSymbolIsEditedAndPlacedAsOneBlockAtTheArrowTip) {
    Choose(L"\"1\"");
    // Scale 1 and DIMTXT (2.5) as the text height; the second row's text (K, the list
    // holds the texts last first) becomes 6; the dashed line goes up.
    answer({InputEntry::makeEnter(), InputEntry::makeEnter(), Dialog(L"pick", L"list_box", L"1"),
            Dialog(L"set", L"edit_box", L"6"), Dialog(L"click", L"input_data"), Dialog(L"click", L"dashed_line_up"),
            Dialog(L"accept"), at(100, 50), at(130, 70), InputEntry::makeEnter()});
    Run(L"c:ZRVcyhj");
    EXPECT_NE(transcript().find(L"[Dialog] change_welding_txt closed with 1"), std::wstring::npos) << transcript();
    const std::wstring list = LispText(L"weld_list");
    EXPECT_EQ(list.substr(list.size() - 17), L"\\base\\kvweld\\hjbz") << list;
    const std::vector<DrawnEntity> all = Entities();
    ASSERT_EQ(all.size(), 1u) << "the parts, the leader and the arrowhead are one block";
    ASSERT_EQ(Text(all[0], 0), L"INSERT");
    EXPECT_TRUE(Near2d(PointOf(all[0], 10), 100, 50));
    std::vector<std::wstring> texts;
    int lines = 0, polylines = 0;
    bool leaderFound = false;
    for (const DrawnEntity& e : BlockEntities(all[0])) {
        const std::wstring type = Text(e, 0);
        if (type == L"TEXT") texts.push_back(Text(e, 1));
        if (type == L"LWPOLYLINE") ++polylines;
        if (type != L"LINE") continue;
        ++lines;
        // The block's base point is the arrow tip, where the reference stands: its
        // coordinates are the drawing's.
        if (Near2d(PointOf(e, 10), 100, 50) && Near2d(PointOf(e, 11), 130, 70)) leaderFound = true;
        else EXPECT_NEAR(PointOf(e, 10).distanceTo(PointOf(e, 11)), 25, 1e-9) << "LineLength of VelmoraWin.dat";
    }
    // One of the two texts (size K, length L) became 6.
    std::sort(texts.begin(), texts.end());
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], L"6");
    EXPECT_TRUE(texts[1] == L"K" || texts[1] == L"L") << texts[1];
    EXPECT_TRUE(leaderFound);
    EXPECT_EQ(polylines, 2) << "the fillet and the arrowhead";
    EXPECT_EQ(lines, 3) << "the two reference lines and the leader";
}

// A reference-line length that reads as no finite number keeps the dialog open with its
// refusal by name, each in turn; the length typed next is drawn. The lines took 0 before,
// without a word.
TEST_F(WeldSymbolTest, ReferenceLineLengthOfNoFiniteNumberIsRefusedByName) {
    Choose(L"\"1\"");
    const wchar_t* refused[] = {L"inf", L"nan", L"1e999", L"-1e400"};
    answer({InputEntry::makeEnter(), InputEntry::makeEnter(), Dialog(L"set", L"LineLength", refused[0]),
            Dialog(L"accept"), Dialog(L"set", L"LineLength", refused[1]), Dialog(L"accept"),
            Dialog(L"set", L"LineLength", refused[2]), Dialog(L"accept"), Dialog(L"set", L"LineLength", refused[3]),
            Dialog(L"accept"), Dialog(L"set", L"LineLength", L"40"), Dialog(L"accept"), at(100, 50), at(130, 70),
            InputEntry::makeEnter()});
    Run(L"c:ZRVcyhj");
    const std::wstring said = transcript();
    size_t refusals = 0;
    for (size_t at = said.find(L"基准线长度的值不是可用的数。"); at != std::wstring::npos;
         at = said.find(L"基准线长度的值不是可用的数。", at + 1))
        ++refusals;
    EXPECT_EQ(refusals, std::size(refused)) << said;
    EXPECT_NE(said.find(L"[Dialog] change_welding_txt closed with 1"), std::wstring::npos) << said;
    const std::vector<DrawnEntity> all = Entities();
    ASSERT_EQ(all.size(), 1u);
    int referenceLines = 0;
    for (const DrawnEntity& e : BlockEntities(all[0]))
        if (Text(e, 0) == L"LINE" && !Near2d(PointOf(e, 10), 100, 50)) {
            ++referenceLines;
            EXPECT_NEAR(PointOf(e, 10).distanceTo(PointOf(e, 11)), 40, 1e-9);
        }
    EXPECT_EQ(referenceLines, 2);
}

TEST_F(WeldSymbolTest, NamesOutsideTheLibraryAndNoChoicePlaceNothing) {
    for (const wchar_t* name : {L"\"..\\\\x\"", L"\"9\"", L"\"../1\""}) {
        Choose(name);
        answer({InputEntry::makeEnter(), InputEntry::makeEnter()});
        Run(L"c:ZRVcyhj");
        EXPECT_EQ(Entities().size(), 0u) << name;
    }
    EXPECT_NE(transcript().find(L"焊接符号不存在。"), std::wstring::npos);
    Choose(L"nil");
    answer({InputEntry::makeEnter()});
    Run(L"c:ZRVcyhj");
    EXPECT_NE(transcript().find(L"没有选择焊接标注类型."), std::wstring::npos);
    // A cancelled dialog ends the command without placing anything.
    Choose(L"\"2\"");
    answer({InputEntry::makeEnter(), Dialog(L"cancel"), at(0, 0)});
    Run(L"c:ZRVcyhj");
    EXPECT_EQ(Entities().size(), 0u);
}

// Without the dialog file the symbol is still placed, unedited.
class WeldSymbolWithoutDialogFile : public WeldSymbolTest {
    void PrepareInstall() override { std::filesystem::remove(support() / "kavel.dcl"); }
};

TEST_F(WeldSymbolWithoutDialogFile, PlacesTheSymbolUnedited) {
    Choose(L"\"3\"");
    answer({InputEntry::makeEnter(), InputEntry::makeEnter(), at(0, 0), at(20, 10), InputEntry::makeEnter()});
    Run(L"c:ZRVcyhj");
    EXPECT_NE(transcript().find(L"没有载入对话框: change_welding_txt."), std::wstring::npos);
    const std::vector<DrawnEntity> all = Entities();
    ASSERT_EQ(all.size(), 1u);
    std::vector<std::wstring> texts;
    for (const DrawnEntity& e : BlockEntities(all[0]))
        if (Text(e, 0) == L"TEXT") texts.push_back(Text(e, 1));
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"L", L"S"}));
}
