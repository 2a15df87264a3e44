// The balloon placement dialogs run with a user's actions: the choices and the class
// list written on OK (Enter too), the refused start numbers, the next free number of a
// class in the frame, the class buttons, restyling picked balloons, the RB dialog's
// fixed classes and formats, and the hidden buttons that take balloons of the drawing.
#include "partlist/dialogs/balloon_place_dialog.h"

#include <gtest/gtest.h>

#include "annocore/frame/array_texts.h"
#include "draftlib/profile_settings.h"
#include "partlist/balloons/balloon_settings.h"
#include "partlist/dialogs/dialog_command_test_fixture.h"
#include "partlist/frame/partlist_folders.h"
#include "win/code_pages.h"

namespace {

std::string U(const CString& text) { return winWideToUtf8(text.GetString()); }

class BalloonPlaceDialogTest : public DialogCommandTest {
protected:
    static void queue(std::initializer_list<InputEntry> entries) {
        for (const InputEntry& e : entries) currentInputQueue().push(e);
    }
    CString setting(const wchar_t* key, const wchar_t* section = L"DimDoRev") {
        CString value;
        ReadProfileString(userSettingsFile(), section, key, value);
        return value;
    }
    static AcDbObjectId balloonAt(const CString& detail, const wchar_t* className, AcGePoint3d at,
                                  int style = 1, double scale = 1.0) {
        const AcDbObjectId id = makeBalloonWithDetail(detail, className);
        CZRVDimEntity* balloon = nullptr;
        acdbOpenObject(balloon, id, AcDb::kForWrite);
        DoRevParam p;
        balloon->GetDoRevParam(p);
        p.iDoRevStyle = style;
        p.dDrawingScale = scale;
        balloon->SetDoRevParam(p);
        balloon->SetDoRevPoints(at, at + AcGeVector3d(20, 20, 0));
        balloon->close();
        return id;
    }
    // A placement dialog of the frame (0,0)-(500,500) with the classes of the drawing.
    template <class Dialog>
    static void prepare(Dialog& dialog, int mode = 0) {
        dialog.m_iMode = mode;
        dialog.m_ptFrameMin = {0, 0, 0};
        dialog.m_ptFrameMax = {500, 500, 0};
        if (dialog.IsRB())
            CollectBalloonClassesRB(dialog.m_ptFrameMin, dialog.m_ptFrameMax, dialog.m_classNames,
                                    dialog.m_tableNames, dialog.m_fixedTables);
        else
            CollectBalloonClasses(dialog.m_ptFrameMin, dialog.m_ptFrameMax, dialog.m_classNames, dialog.m_tableNames,
                                  dialog.m_fixedTables);
    }
};

TEST_F(BalloonPlaceDialogTest, OkWritesTheChoicesAndTheClassListAndEnterDoesTheSame) {
    // Class A numbered 3 and 7 in the frame (an item that is no number ignored), 9 outside.
    balloonAt(L"{3|0||||}{x|0||||}", L"A", {10, 10, 0});
    balloonAt(L"{7|0||||}", L"A", {100, 10, 0});
    balloonAt(L"{9|0||||}", L"A", {900, 900, 0});
    WriteProfileString(userSettingsFile(), L"DoRevClassDefine", L"Class0", L"A|T3");
    WriteProfileString(userSettingsFile(), L"DoRevClassDefine", L"Class1", L"B|TB");
    for (const bool enter : {false, true}) {
        CDLGDimXH dialog;
        prepare(dialog);
        // The list holds A twice: one class-and-table item is stored for both.
        dialog.m_classNames.Add(L"A");
        dialog.m_tableNames.Add(dialog.m_tableNames[1]);
        dialog.m_fixedTables.Add(L"");
        queue({Action(L"check", L"224"), Action(L"select", L"241", L"A"), Action(L"select", L"244", L"3"),
               Action(L"check", L"233"), Action(L"set", L"242", L"P"), Action(L"set", L"243", L"S")});
        queue({enter ? Action(L"key", L"Enter") : Action(L"click", L"240")});
        ASSERT_EQ(dialog.DoModal(), IDOK) << enter;
        EXPECT_EQ(dialog.m_iNextNumber, 8) << "3 and 7 in the frame, 9 outside";
        EXPECT_EQ(dialog.m_iNumber, 8);
        EXPECT_EQ(dialog.m_iCountIndex, 2);
        EXPECT_EQ(U(dialog.m_sClassName), "A");
        EXPECT_EQ(U(dialog.m_sTableName), "<标准>") << "the first balloon of A has no table";
        const struct {
            const wchar_t* key;
            const char* value;
        } written[] = {{L"ClassName", "A"}, {L"XHNums", "3"},    {L"NOCLASS", "-1"}, {L"iOrder", "0"},
                       {L"iArray", "0"},    {L"CreateHead", "1"}, {L"DimHead", "P"},  {L"DimLast", "S"},
                       {L"GetGB", "0"},     {L"iDoRevStyle", "1"}, {L"ShowXH", "1"}};
        for (const auto& w : written) EXPECT_EQ(U(setting(w.key)), w.value) << U(w.key);
        EXPECT_EQ(U(setting(L"Class0", L"DoRevClassDefine")), "<标准>|<标准>");
        EXPECT_EQ(U(setting(L"Class1", L"DoRevClassDefine")), "A|<标准>");
        EXPECT_EQ(U(setting(L"Class2", L"DoRevClassDefine")), "B|TB");
        EXPECT_EQ(U(setting(L"Class3", L"DoRevClassDefine")), "") << "the repeated A is not stored again";
    }
}

TEST_F(BalloonPlaceDialogTest, StartNumbersOutsideTheRangeAreRefusedAndTheDialogStays) {
    CDLGDimXH dialog;
    prepare(dialog);
    queue({Action(L"set", L"205", L"0"), Action(L"click", L"240"), Action(L"answer", L"IDOK"),
           Action(L"set", L"205", L"20000"), Action(L"click", L"240"), Action(L"answer", L"IDOK"),
           Action(L"set", L"205", L"4"), Action(L"click", L"240")});
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(Printed(L"序号不能小于或等于0！"));
    EXPECT_EQ(dialog.m_iNumber, 4);
    // The standard-part style hides the number: 0 there becomes the next free number.
    WriteProfileString(userSettingsFile(), L"DimDoRev", L"iDoRevStyle", L"5");
    CDLGDimXH parts;
    prepare(parts);
    currentTranscript().clear();
    queue({Action(L"check", L"223"), Action(L"click", L"240")});
    ASSERT_EQ(parts.DoModal(), IDOK);
    EXPECT_FALSE(Printed(L"序号不能小于或等于0！"));
    EXPECT_EQ(U(setting(L"ClassName")), "标准件");
    EXPECT_EQ(U(setting(L"GetGB")), "1");
    EXPECT_EQ(U(setting(L"CreateHead")), "0");
    EXPECT_EQ(U(setting(L"NOCLASS")), "0");
}

TEST_F(BalloonPlaceDialogTest, TheStandardClassCannotBeDeletedAndDeletionKeepsTheListsInStep) {
    WriteProfileString(userSettingsFile(), L"DoRevClassDefine", L"Class0", L"A|TA");
    WriteProfileString(userSettingsFile(), L"DoRevClassDefine", L"Class1", L"B|TB");
    CDLGDimXH dialog;
    prepare(dialog);
    queue({Action(L"click", L"253"), Action(L"answer", L"IDOK"), Action(L"check", L"224"),
           Action(L"select", L"241", L"B"), Action(L"click", L"253"), Action(L"answer", L"IDYES"),
           Action(L"click", L"IDCANCEL")});
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(Printed(L"<标准>分类不能移除。"));
    ASSERT_EQ(dialog.m_classNames.GetSize(), 2);
    EXPECT_EQ(U(dialog.m_classNames[1] + dialog.m_tableNames[1]), "ATA");
    EXPECT_EQ(dialog.m_fixedTables.GetSize(), 2);
    EXPECT_EQ(U(setting(L"Class0", L"DoRevClassDefine")), "A");
    EXPECT_EQ(U(setting(L"Class1", L"DoRevClassDefine")), "");
}

TEST_F(BalloonPlaceDialogTest, RestylingPickedBalloonsChangesThemInPlaceAndEndsWithCancel) {
    // A standard-part balloon restyled to style 1: its items lose the label texts.
    const AcDbObjectId part = balloonAt(L"{3|1|=[数量]-[名称]|=[代号]|x|}", L"标准件", {10, 10, 0}, 5);
    // A balloon without a drawing scale counts as scale 1: its sizes go to the settings
    // as they are and come back unchanged, and its scale becomes 1.
    const AcDbObjectId unscaled = balloonAt(L"{4|0|a|b||}", L"<标准>", {30, 10, 0}, 1, 0.0);
    {
        CZRVDimEntity* balloon = nullptr;
        acdbOpenObject(balloon, unscaled, AcDb::kForWrite);
        DoRevParam p;
        balloon->GetDoRevParam(p);
        p.dValueD = 14;
        balloon->SetDoRevParam(p);
        balloon->close();
    }
    CDLGDimXH dialog;
    prepare(dialog, 3);
    dialog.m_balloonIds.append(part);
    queue({Action(L"click", L"218"), Action(L"click", L"240")});
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(U(balloonBlock(part).sDoRevDetail), "{3|0|||x|}");
    EXPECT_EQ(balloonBlock(part).iDoRevStyle, 1);
    EXPECT_EQ(balloonBlock(part).iLine, 1);

    CDLGDimXH again;
    prepare(again, 3);
    again.m_balloonIds.append(unscaled);
    queue({Action(L"set", L"242", L"P"), Action(L"set", L"243", L"S"), Action(L"click", L"240")});
    EXPECT_EQ(again.DoModal(), IDCANCEL);
    const DoRevParam p = balloonBlock(unscaled);
    EXPECT_DOUBLE_EQ(p.dDrawingScale, 1.0);
    EXPECT_DOUBLE_EQ(p.dValueD, 14.0);
    EXPECT_EQ(U(setting(L"Value_D")), "14.000000");
    EXPECT_EQ(U(p.sDoRevDetail), "{4|0|P|S||}") << "one picked balloon: the same prefix and suffix";
}

TEST_F(BalloonPlaceDialogTest, TheRBDialogLeadsWithItsFixedClassesAndWritesItsFormats) {
    balloonAt(L"{2|0||||}", L"借用件", {10, 10, 0});
    CDLGDimXH_RB probe;
    prepare(probe);
    ASSERT_GE(probe.m_classNames.GetSize(), 4);
    EXPECT_EQ(U(probe.m_classNames[1] + probe.m_classNames[2] + probe.m_classNames[3]), "标准件借用件外购件");
    EXPECT_EQ(U(probe.m_tableNames[1] + probe.m_tableNames[3]), "标准件外购件");
    EXPECT_EQ(probe.m_classNames.GetSize(), 4) << "no second 借用件";
    WriteProfileString(userSettingsFile(), L"DoRevClassDefine", L"Class0", L"Z1|<标准>");
    const struct {
        const wchar_t* className;
        const wchar_t* prefix;
        bool head;
        const char* format;
        const char* flag;
    } cases[] = {{L"<标准>", L"A-", true, "0", "0"},
                 {L"<标准>", L"A", true, "00", "0"},
                 {L"Z1", L"", false, "00", "1"},
                 {L"借用件", L"", false, "00", "0"}};
    for (const auto& c : cases) {
        CDLGDimXH_RB dialog;
        prepare(dialog);
        queue({Action(L"check", L"224"), Action(L"select", L"241", c.className)});
        if (c.head) queue({Action(L"check", L"233"), Action(L"set", L"242", c.prefix)});
        queue({Action(L"click", L"240")});
        ASSERT_EQ(dialog.DoModal(), IDOK) << U(c.className);
        EXPECT_EQ(U(setting(L"sDoRevFormat")), c.format) << U(c.className) << " " << U(c.prefix);
        EXPECT_EQ(U(setting(L"sFlag")), c.flag) << U(c.className);
    }
    EXPECT_EQ(U(setting(L"iDoRevStyle")), "2") << "borrowed parts take style 2";
}

TEST_F(BalloonPlaceDialogTest, TheRBDialogsClassDecidesTheStyleAndTheClassSwitch) {
    balloonAt(L"{4|0||||}", L"标准件", {10, 10, 0}, 5);
    WriteProfileString(userSettingsFile(), L"DoRevClassDefine", L"Class0", L"Z1");
    // Another class shows and ticks 384; going back to 外购件 hides and clears it and takes
    // the standard-part style.
    CDLGDimXH_RB dialog;
    prepare(dialog);
    queue({Action(L"check", L"224"), Action(L"select", L"241", L"Z1"), Action(L"show", L"384"),
           Action(L"select", L"241", L"外购件"), Action(L"uncheck", L"384"), Action(L"click", L"IDCANCEL")});
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(Printed(L"show 384: \"标注分类\""));
    EXPECT_EQ(dialog.m_bShowClass, 0);
    EXPECT_EQ(dialog.m_iStyle, 5);
    // Picture 222 with "<标准>" chosen: 标准件 is chosen and numbered.
    CDLGDimXH_RB parts;
    prepare(parts);
    queue({Action(L"click", L"222"), Action(L"click", L"240")});
    ASSERT_EQ(parts.DoModal(), IDOK);
    EXPECT_EQ(U(parts.m_sClassName), "标准件");
    EXPECT_EQ(parts.m_iNextNumber, 5);
    // The window's place is kept in the plain dialog's section.
    int left = -1;
    EXPECT_EQ(ReadProfileInt(GetUserDataFolderPart() + L"\\WinPos.ini", L"PARTLIST_CDLGDimXH", L"Left", left), 0);
}

TEST_F(BalloonPlaceDialogTest, TheHiddenButtonsTakeBalloonsAndChangeThem) {
    const AcDbObjectId first = balloonAt(L"{3|0|A|B||}", L"<标准>", {10, 10, 0}, 2);
    const AcDbObjectId second = balloonAt(L"{5|0||||}{6|0||||}", L"<标准>", {60, 10, 0});
    const AcDbObjectId line = add(new AcDbLine(AcGePoint3d(0, 100, 0), AcGePoint3d(50, 100, 0)));
    // 235 picks the line and the first balloon: only the balloon is taken, with its texts.
    CDLGDimXH dialog;
    prepare(dialog);
    queue({Action(L"menu", L"-", L"235"), PickOf(line), PickOf(first), InputEntry::makeEnter(),
           Action(L"click", L"IDCANCEL")});
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    ASSERT_EQ(dialog.m_balloonIds.length(), 1);
    EXPECT_EQ(dialog.m_balloonIds[0], first);
    EXPECT_EQ(U(dialog.m_sDimHead + dialog.m_sDimLast), "AB");
    EXPECT_EQ(dialog.m_bCreateHead, 1);
    EXPECT_EQ(dialog.m_iStyle, 2);
    EXPECT_EQ(U(setting(L"TableName")), "<标准>");

    // 246 takes nothing from a line; from the first balloon its style, and the next free
    // number of its class (the refresh after it numbers the class again).
    CDLGDimXH take;
    prepare(take);
    queue({Action(L"set", L"205", L"9"), Action(L"menu", L"-", L"246"), PickOf(line)});
    queue({Action(L"click", L"IDCANCEL")});
    EXPECT_EQ(take.DoModal(), IDCANCEL);
    EXPECT_EQ(take.m_iStyle, 1) << "a line is no balloon";
    CDLGDimXH taken;
    prepare(taken);
    queue({Action(L"set", L"205", L"9"), Action(L"menu", L"-", L"246"), PickOf(first), Action(L"click", L"240")});
    EXPECT_EQ(taken.DoModal(), IDOK);
    EXPECT_EQ(taken.m_iStyle, 2);
    EXPECT_EQ(taken.m_iNextNumber, 7);
    EXPECT_TRUE(taken.m_balloonIds.isEmpty()) << "nothing picked to restyle";

    // 237 without picked balloons says so and stays; with both picked, prefix P and suffix
    // S go on every item and the dialog ends.
    CDLGDimXH change;
    prepare(change);
    queue({Action(L"menu", L"-", L"237"), Action(L"answer", L"IDOK"), Action(L"menu", L"-", L"235"), PickOf(first),
           PickOf(second), InputEntry::makeEnter(), Action(L"click", L"218"), Action(L"check", L"233"),
           Action(L"set", L"242", L"P"), Action(L"set", L"243", L"S"), Action(L"menu", L"-", L"237")});
    EXPECT_EQ(change.DoModal(), IDCANCEL);
    EXPECT_TRUE(Printed(L"请先选择要修改的序号。"));
    EXPECT_EQ(U(balloonBlock(first).sDoRevDetail), "{3|0|P|S||}");
    EXPECT_EQ(U(balloonBlock(second).sDoRevDetail), "{5|0|P|S||}{6|0|P|S||}");
    EXPECT_EQ(balloonBlock(first).iDoRevStyle, 1);
}

}  // namespace
