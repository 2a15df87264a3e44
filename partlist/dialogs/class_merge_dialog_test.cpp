// The class merge dialog with queued actions: the first run lists the classes as given,
// the chosen ones are stored and come first and checked on the next run, a class moves
// with the up-down control (not past either end), the gap's range, and cancel.
#include "partlist/dialogs/class_merge_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "draftlib/profile_settings.h"
#include "partlist/dialogs/dialog_command_test_fixture.h"
#include "partlist/dialogs/dialog_seams.h"
#include "win/code_pages.h"

namespace {

namespace fs = std::filesystem;

class ClassMergeDialogTest : public DialogCommandTest {
protected:
    MergeClassesRun Run(const std::vector<InputEntry>& actions, int& answer) {
        for (const InputEntry& e : actions) currentInputQueue().push(e);
        MergeClassesRun run;
        for (const wchar_t* name : {L"<标准>", L"外购件", L"标准件"}) run.classNames.Add(name);
        answer = RunClassMergeDialog(run);
        return run;
    }
    CString Stored(const wchar_t* key) const {
        CString value;
        ReadProfileString(userSettingsFile(), L"ClassTableUnion", key, value);
        return value;
    }
    static std::string Joined(const CStringArray& names) {
        std::string joined;
        for (INT_PTR i = 0; i < names.GetSize(); ++i) joined += (i ? "," : "") + winWideToUtf8(names[i].GetString());
        return joined;
    }
};

TEST_F(ClassMergeDialogTest, TheChoiceIsStoredAndComesFirstNextTime) {
    int answer = 0;
    const std::string picture = (fs::temp_directory_path() / "dialog332.png").string();
    MergeClassesRun first = Run({Action(L"check", L"375", L"<标准>"), Action(L"check", L"375", L"标准件"),
                                 Action(L"picture", L"", winUtf8ToWide(picture).c_str()), Action(L"click", L"IDOK")},
                                answer);
    ASSERT_EQ(answer, IDOK);
    EXPECT_EQ(Joined(first.chosen), "<标准>,标准件");
    EXPECT_EQ(first.blankRows, 1);
    EXPECT_EQ(Stored(L"Class1"), L"<标准>");
    EXPECT_EQ(Stored(L"Class2"), L"标准件");
    EXPECT_EQ(Stored(L"Class3"), L"");

    // Next run: the stored two first and checked; 外购件 moved up past 标准件, the gap 100.
    MergeClassesRun second = Run({Action(L"select", L"375", L"外购件"), Action(L"spin", L"247", L"up"),
                                  Action(L"check", L"375", L"外购件"), Action(L"set", L"263", L"100"),
                                  Action(L"click", L"IDOK")},
                                 answer);
    ASSERT_EQ(answer, IDOK);
    EXPECT_EQ(Joined(second.chosen), "<标准>,外购件,标准件");
    EXPECT_EQ(second.blankRows, 100);
    int row = 0;
    ReadProfileInt(userSettingsFile(), L"ClassTableUnion", L"Row", row);
    EXPECT_EQ(row, 100);

    // Nothing checked: the first key emptied; the gap of 100 came back.
    MergeClassesRun third = Run({Action(L"click", L"376"), Action(L"click", L"376"), Action(L"click", L"IDOK")}, answer);
    EXPECT_EQ(third.chosen.GetSize(), 0);
    EXPECT_EQ(third.blankRows, 100);
    EXPECT_EQ(Stored(L"Class1"), L"");
}

TEST_F(ClassMergeDialogTest, MovesStopAtTheEndsAndAGapOutOfRangeIsRefused) {
    int answer = 0;
    MergeClassesRun run = Run({Action(L"select", L"375", L"<标准>"), Action(L"spin", L"247", L"up"),
                               Action(L"select", L"375", L"标准件"), Action(L"spin", L"247", L"down"),
                               Action(L"click", L"376"), Action(L"set", L"263", L"101"), Action(L"click", L"IDOK"),
                               Action(L"set", L"263", L"0"), Action(L"click", L"IDOK")},
                              answer);
    ASSERT_EQ(answer, IDOK);
    EXPECT_EQ(Joined(run.chosen), "<标准>,外购件,标准件");
    EXPECT_EQ(run.blankRows, 0);

    // Cancel leaves the settings as they were.
    WriteProfileString(userSettingsFile(), L"ClassTableUnion", L"Class1", L"外购件");
    Run({Action(L"click", L"376"), Action(L"click", L"IDCANCEL")}, answer);
    EXPECT_EQ(answer, IDCANCEL);
    EXPECT_EQ(Stored(L"Class1"), L"外购件");
}

}  // namespace
