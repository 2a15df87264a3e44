// The class definition dialog through C:ZrvDYXHFL with queued actions: a fresh folder
// lists only the standard class and table, a new class gets its ".cls" file, refused
// names write nothing, Save writes the chosen table, prefix and suffix, and deleting a
// class removes its file and selects the class that took its place.
#include "partlist/dialogs/class_define_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "draftlib/profile_settings.h"
#include "partlist/dialogs/dialog_command_test_fixture.h"
#include "win/code_pages.h"
#include "win/file_system.h"

namespace {

class ClassDefineDialogTest : public DialogCommandTest {
protected:
    std::filesystem::path folder() const { return userData() / "MingXiBiao"; }
    CString classFile(const wchar_t* title) const {
        return winPathFromNative((folder() / winWideToUtf8(title)).string()).c_str() + CString(L".cls");
    }
    CString key(const wchar_t* title, const wchar_t* name) const {
        CString value;
        ReadProfileString(classFile(title), L"ClassDefine", name, value);
        return value;
    }
    static void Run(const std::vector<InputEntry>& actions) {
        for (const InputEntry& e : actions) currentInputQueue().push(e);
        currentInputQueue().push(Action(L"click", L"IDCANCEL"));
        EXPECT_EQ(ZrvDYXHFL(), RTNORM);
    }
    static std::vector<InputEntry> NewClass(const wchar_t* name) {
        return {Action(L"click", L"252"), Action(L"set", L"201", name), Action(L"click", L"IDOK")};
    }
};

TEST_F(ClassDefineDialogTest, NewClassesAreWrittenAndRefusedNamesAreNot) {
    std::vector<InputEntry> actions = {Action(L"show", L"241"), Action(L"show", L"242")};
    for (const wchar_t* name : {L"外购件", L"外购件", L"标准", L"a.b"})
        for (const InputEntry& e : NewClass(name)) actions.push_back(e);
    actions.push_back(Action(L"show", L"241"));
    Run(actions);
    EXPECT_TRUE(Printed(L"show 241: \"<标准>\"")) << currentTranscript().text();
    EXPECT_TRUE(Printed(L"show 242: \"<标准>\""));
    EXPECT_EQ(key(L"外购件", L"ClassName"), L"外购件");
    EXPECT_EQ(key(L"外购件", L"TableName"), L"<标准>");
    EXPECT_TRUE(Printed(L"序号分类\"外购件\"已经存在。"));
    EXPECT_TRUE(Printed(L"序号分类\"标准\"已经存在。"));
    EXPECT_TRUE(Printed(L"序号分类名称不能包含\\:*?\"<>|.。"));
    EXPECT_TRUE(Printed(L"show 241: \"外购件\""));
    EXPECT_EQ(key(L"标准", L"ClassName"), L"<标准>") << "the standard class's file is untouched";
    EXPECT_FALSE(std::filesystem::exists(folder() / "a.b.cls"));
}

TEST_F(ClassDefineDialogTest, SaveWritesTheChoiceAndDeleteSelectsTheNextClass) {
    // The shipped install has no class folder yet: the command makes it on its first run.
    std::filesystem::create_directories(folder());
    std::ofstream(folder() / "零件.tbl", std::ios::binary)
        << winWideToAnsi(L"[TableDefine]\r\nColumnNums=2\r\n[ColumnDefine]\r\nColDef1=序号|8|1|序号|1\r\nColDef2=名称|40|0|名称|1\r\n");
    std::vector<InputEntry> actions = NewClass(L"甲");
    for (const InputEntry& e : NewClass(L"乙")) actions.push_back(e);
    for (const InputEntry& e : std::vector<InputEntry>{
             Action(L"select", L"241", L"甲"), Action(L"select", L"242", L"零件"), Action(L"set", L"243", L"M"),
             Action(L"set", L"244", L"-A"), Action(L"click", L"250")})
        actions.push_back(e);
    Run(actions);
    EXPECT_EQ(key(L"甲", L"TableName"), L"零件") << currentTranscript().text();
    EXPECT_EQ(key(L"甲", L"DimUpHeadDefault"), L"M");
    EXPECT_EQ(key(L"甲", L"DimUpLastDefault"), L"-A");
    EXPECT_TRUE(Printed(L"保存完毕。"));

    // The next run shows 甲 as saved; after deleting it the class at its place (or, when
    // it was the last, the standard class) is shown.
    Run({Action(L"select", L"241", L"甲"), Action(L"show", L"242"), Action(L"show", L"243"), Action(L"click", L"253"),
         Action(L"answer", L"", L"IDYES"), Action(L"show", L"241"), Action(L"select", L"241", L"<标准>"),
         Action(L"click", L"253")});
    EXPECT_TRUE(Printed(L"show 242: \"零件\"")) << currentTranscript().text();
    EXPECT_TRUE(Printed(L"show 243: \"M\""));
    EXPECT_FALSE(std::filesystem::exists(folder() / "甲.cls"));
    EXPECT_TRUE(Printed(L"show 241: \"乙\"") || Printed(L"show 241: \"<标准>\""));
    EXPECT_FALSE(Printed(L"show 241: \"甲\""));
    EXPECT_TRUE(Printed(L"默认序号标注分类不能删除。"));
}

}  // namespace
