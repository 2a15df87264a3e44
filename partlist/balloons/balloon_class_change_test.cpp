// Changing balloon classes: the number key of an item's detail, the next free numbers
// of a class, a picked two-item balloon made again in the chosen class on its old layer,
// a balloon of the chosen class left alone; the new-class dialog's refusals and the
// class-change dialog's lists, start number and removal of a class.
#include "partlist/balloons/balloon_class_change.h"

#include <gtest/gtest.h>

#include "ads/input_queue.h"
#include "draftlib/profile_settings.h"
#include "ed/transcript.h"
#include "mfc/win_styles.h"
#include "partlist/dialogs/change_class_dialog.h"
#include "partlist/dialogs/new_class_dialog.h"
#include "partlist/model/model_test_fixture.h"
#include "win/code_pages.h"

namespace {

// Runs the class-change command and its two dialogs without a user. Each fixture test builds
// balloons, queues the answers that prompts and dialogs will read, runs the command or DoModal,
// and then checks the drawing, the settings file or the transcript. The queue is read strictly in
// order, so a list of answers has to follow the exact sequence of controls, message boxes and
// picks. Texts are compared as UTF-8 so that a failed check prints readable characters.
std::string U(const CString& text) { return winWideToUtf8(text.GetString()); }

TEST(BalloonClassNumbers, TheNumberKeyOfADetailTakesTheNewNumber) {
    // The key counts with or without brackets, only its first occurrence changes (the third case
    // keeps 序号=2), and a detail without the key comes back as it was, with nothing appended.
    const struct {
        const wchar_t* detail;
        const wchar_t* result;
    } cases[] = {
        {L"[代号]=A@@[序号]=3@@[名称]=轴", L"[代号]=A@@[序号]=9@@[名称]=轴"},
        {L"序号=3", L"序号=9"},
        {L"[序号]=1@@序号=2", L"[序号]=9@@序号=2"},
        {L"[代号]=A@@[名称]=轴", L"[代号]=A@@[名称]=轴"},
        {L"", L""},
    };
    for (const auto& c : cases) EXPECT_EQ(U(SetNumberInItemDetail(c.detail, 9)), U(c.result)) << U(c.detail);
}

class BalloonClassChangeTest : public ModelTest {
protected:
    // The value stays empty for verbs that carry none, such as click and show.
    static InputEntry act(const wchar_t* verb, const wchar_t* target, const wchar_t* value = L"") {
        return InputEntry::makeDialogAction(verb, target, value);
    }
};

TEST_F(BalloonClassChangeTest, APickedBalloonMovesToTheChosenClassWithItsFreeNumbers) {
    const AcDbObjectId five = makeBalloonWithDetail(L"{5|0||||}", L"甲");
    const AcDbObjectId six = makeBalloonWithDetail(L"{6|0||||}", L"甲");
    AcDbObjectIdArray ofClass;
    ofClass.append(five);
    ofClass.append(six);
    // Both results fit one rule: the highest of the third argument and the class's numbers, plus
    // one. 甲 holds 5 and 6, so 7; 乙 has no balloon in the list, so 4 + 1 = 5.
    EXPECT_EQ(GetNextFreeBalloonNumber(ofClass, L"甲", 4), 7);
    EXPECT_EQ(GetNextFreeBalloonNumber(ofClass, L"乙", 4), 5);
    CUIntArray numbers;
    GetBalloonNumbers(five, numbers);
    ASSERT_EQ(numbers.GetSize(), 1);
    EXPECT_EQ(numbers[0], 5u);

    makeLayer(L"旧层");
    // Only the first item has a detail with a number key, so the result shows that the key follows
    // the new number and that an empty detail stays empty.
    const AcDbObjectId picked = makeBalloonWithDetail(L"{1|0|||[序号]=1@@[名称]=轴|}{2|0||||}");
    AcDbEntity* entity = nullptr;
    acdbOpenObject(entity, picked, AcDb::kForWrite);
    entity->setLayer(L"旧层");
    entity->close();
    // Copied before the command runs, because the command erases this balloon and its points could
    // not be read afterwards.
    const DoRevParam old = balloonBlock(picked);
    WriteProfileString(userSettingsFile(), L"DoRevClassDefine", L"Class0", L"甲|甲表");
    // The dialog takes class 甲 and start number 5, then come two picks and the Enter that ends
    // them. Since 5 and 6 are in use in 甲, the two items get 7 and 8.
    answer({act(L"select", L"241", L"甲"), act(L"set", L"201", L"5"), act(L"click", L"IDOK"), InputEntry::makePickHandle(
                GetHandleString(picked).GetString(), 0, 0),
            InputEntry::makePickHandle(GetHandleString(six).GetString(), 0, 0), InputEntry::makeEnter()});
    EXPECT_EQ(ZrvVHXGXHFL(), RTNORM);
    // The balloon is made anew rather than edited, so the old id must no longer open.
    AcDbObject* gone = nullptr;
    EXPECT_NE(acdbOpenObject(gone, picked, AcDb::kForRead), Acad::eOk) << "the picked balloon went";
    // The new balloon has a new id, which is reached as the last entity of the drawing.
    ads_name lastName;
    acdbEntLast(lastName);
    AcDbObjectId made;
    acdbGetObjectId(made, lastName);
    const DoRevParam now = balloonBlock(made);
    EXPECT_EQ(U(now.sClassName), "甲");
    EXPECT_EQ(U(now.sTableName), "<标准>") << "the table of the class's balloons comes before the saved one";
    EXPECT_EQ(U(now.sDoRevDetail), "{7|0|||[序号]=7@@[名称]=轴|}{8|0||||}");
    EXPECT_TRUE(now.ptBase0.isEqualTo(old.ptBase0));
    EXPECT_TRUE(now.ptBase1.isEqualTo(old.ptBase1));
    resbuf* layer = nullptr;
    // Group 8 of the entity list is the layer name. The result list belongs to the caller and is
    // released below.
    lispEvaluate(L"(cdr (assoc 8 (entget (entlast))))", &layer);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(U(layer->resval.rstring), "旧层");
    acutRelRb(layer);
    EXPECT_EQ(U(balloonBlock(six).sDoRevDetail), "{6|0||||}") << "a balloon of the chosen class stays";

    answer({act(L"click", L"IDCANCEL")});
    EXPECT_EQ(ZrvVHXGXHFL(), RTNONE);
}

TEST_F(BalloonClassChangeTest, TheDialogListsClassesAndRemovesOneButTheStandard) {
    makeBalloonWithDetail(L"{3|0||||}", L"甲");
    WriteProfileString(userSettingsFile(), L"DoRevClassDefine", L"Class0", L"乙|乙表");
    WriteProfileString(userSettingsFile(), L"DoRevClassDefine", L"Class1", L"丙");
    CDLGChangeClass dialog;
    // 201 is shown before and after choosing 甲, so the number goes from 1 to 4, one above the
    // class's 3. The first click on 253 asks and gets Yes; the second, on the standard class, only
    // brings a message to close.
    answer({act(L"show", L"201"), act(L"select", L"241", L"甲"), act(L"show", L"201"), act(L"click", L"253"),
            act(L"answer", L"", L"IDYES"), act(L"select", L"241", L"<标准>"), act(L"click", L"253"),
            act(L"answer", L"", L"IDOK"), act(L"click", L"IDOK")});
    // Drops what was written earlier, so the searches below see this dialog's output alone.
    currentTranscript().takeNew();
    EXPECT_EQ(dialog.DoModal(), IDOK);
    const std::wstring said = currentTranscript().takeNew();
    EXPECT_NE(said.find(L"show 201: \"1\""), std::wstring::npos) << winWideToUtf8(said);
    EXPECT_NE(said.find(L"show 201: \"4\""), std::wstring::npos) << "甲's next number";
    EXPECT_NE(said.find(L"<标准>分类不能移除。"), std::wstring::npos);
    // The standard class, 乙 and 丙 remain of four.
    ASSERT_EQ(dialog.m_classNames.GetSize(), 3);
    EXPECT_EQ(U(dialog.m_classNames[1]), "乙");
    CString kept;
    ReadProfileString(userSettingsFile(), L"DoRevClassDefine", L"Class0", kept);
    EXPECT_EQ(U(kept), "乙|乙表") << "a kept class keeps its table";
    EXPECT_EQ(U(dialog.m_chosenClass), "<标准>");
}

TEST_F(BalloonClassChangeTest, ANewClassNeedsAFreeNameOfFileCharacters) {
    // WAI collides with the existing wai, so case does not make a name free. M5.5 falls on its
    // dot, while blanks inside a name are allowed.
    const struct {
        const wchar_t* name;
        const wchar_t* refusal;  // nullptr: accepted
    } cases[] = {
        {L"", L"分类名称不能为空。"},
        {L"<标准>", L"分类名称不能包含\\:*?\"<>|.。"},
        {L"M5.5", L"分类名称不能包含"},
        {L"外购件", L"分类'外购件'已经存在。"},
        {L"WAI", L"分类'WAI'已经存在。"},
        {L"借 用 件", nullptr},
    };
    for (const auto& c : cases) {
        CDLGNewClass dialog;
        dialog.m_existingClasses.Add(L"<标准>");
        dialog.m_existingClasses.Add(L"外购件");
        dialog.m_existingClasses.Add(L"wai");
        // One script serves both outcomes. A refusal uses up the message answer and the cancel; an
        // accepted name closes the dialog at the first OK.
        answer({act(L"set", L"201", c.name), act(L"click", L"IDOK"), act(L"answer", L"", L"IDOK"),
                act(L"click", L"IDCANCEL")});
        currentTranscript().takeNew();
        const INT_PTR result = dialog.DoModal();
        const std::wstring said = currentTranscript().takeNew();
        if (c.refusal) {
            // A refusal leaves the dialog open, so the result is that of the cancel click that
            // follows.
            EXPECT_EQ(result, IDCANCEL) << winWideToUtf8(c.name);
            EXPECT_NE(said.find(c.refusal), std::wstring::npos) << winWideToUtf8(said);
        } else {
            EXPECT_EQ(result, IDOK);
            EXPECT_EQ(U(dialog.m_className), "借 用 件");
            EXPECT_EQ(U(dialog.m_tableName), "<标准>");
        }
        // An accepted name leaves two answers unread, which would otherwise be taken by the next
        // dialog.
        currentInputQueue().clear();
    }
}

}  // namespace
