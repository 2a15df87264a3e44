// Scripts read and write text files line by line with open, read-line, write-line and
// close.
#include "ads/lisp_file_functions.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "ed/document.h"
#include "ed/transcript.h"
#include "lisp/lisp_engine.h"
#include "win/code_pages.h"
#include "win/file_system.h"
#include "win/full_disk_folder.h"
#include "win/text_files.h"

namespace {

class LispFileFunctions : public ::testing::Test {
protected:
    void SetUp() override {
        acDocManager->createDocument(L"lisp_files.dwg");
        folder = std::filesystem::temp_directory_path() / ("lisp_files_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        path = (folder / "rows.dat").wstring();
    }
    void TearDown() override {
        acDocManager->destroyAllDocuments();
        std::filesystem::remove_all(folder);
    }
    static std::wstring printed(const std::wstring& script) {
        currentTranscript().clear();
        EXPECT_EQ(lispEvaluate(script), RTNORM) << currentTranscript().text();
        return currentTranscript().text();
    }
    std::wstring quotedPath() const { return L"\"" + path + L"\""; }

    std::filesystem::path folder;
    std::wstring path;
};

TEST_F(LispFileFunctions, LinesWrittenAppendedAndReadBackInTheAnsiCodePage) {
    EXPECT_EQ(printed(L"(setq f (open " + quotedPath() + L" \"w\")) (write-line \"名称 内容\" f) (write-line \"\" f)"
                      L"(prin1 (close f))"),
              L"nil");
    printed(L"(setq f (open " + quotedPath() + L" \"A\")) (write-line \"图号 AB-1\" f) (close f)");
    std::wstring text;
    WinTextEncoding encoding = WinTextEncoding::kUtf8Bom;
    ASSERT_TRUE(winReadTextFile(path, text, &encoding));
    EXPECT_EQ(text, L"名称 内容\n\n图号 AB-1\n");
    EXPECT_EQ(encoding, WinTextEncoding::kAnsi);
    // Every line in order, the empty one included, then nil at the end.
    EXPECT_EQ(printed(L"(setq f (open " + quotedPath() + L" \"r\"))"
                      L"(prin1 (list (read-line f) (read-line f) (read-line f) (read-line f))) (close f)"),
              L"(\"名称 内容\" \"\" \"图号 AB-1\" nil)");
}

TEST_F(LispFileFunctions, FilesThatCannotBeOpenedAndWrongArguments) {
    EXPECT_EQ(printed(L"(prin1 (open \"" + (folder / "missing.dat").wstring() + L"\" \"r\"))"), L"nil");
    EXPECT_EQ(printed(L"(prin1 (open \"" + (folder / "no" / "such" / "x.dat").wstring() + L"\" \"w\"))"), L"nil");
    for (const std::wstring& call :
         {L"(open " + quotedPath() + L" \"x\")", std::wstring(L"(read-line 1)"), std::wstring(L"(write-line \"a\" nil)"),
          std::wstring(L"(close \"f\")")})
        EXPECT_NE(lispEvaluate(call), RTNORM) << call;
    // A closed file is no file any more.
    EXPECT_NE(lispEvaluate(L"(setq f (open " + quotedPath() + L" \"w\")) (close f) (write-line \"a\" f)"), RTNORM);
}

// open of a read-only file to write or append gives nil, as the platform's does, and
// leaves the file; the calls that are then given nil for a file fail and name that open,
// the file and why it gave nil.
TEST_F(LispFileFunctions, CallsGivenTheNilOfAFailedOpenNameTheFileAndWhy) {
    ASSERT_TRUE(winWriteTextFile(path, L"old line\n"));
    std::filesystem::permissions(folder / "rows.dat", std::filesystem::perms::owner_read);
    for (const wchar_t* mode : {L"w", L"a"}) {
        SCOPED_TRACE(winWideToUtf8(mode));
        EXPECT_EQ(printed(L"(prin1 (setq f (open " + quotedPath() + L" \"" + mode + L"\")))"), L"nil");
        for (const std::wstring call : {L"write-line \"new line\" f", L"close f", L"read-line f"}) {
            currentTranscript().clear();
            EXPECT_NE(lispEvaluate(L"(" + call + L")"), RTNORM) << winWideToUtf8(call);
            const std::wstring said = currentTranscript().text();
            const std::wstring function = call.substr(0, call.find(L' '));
            EXPECT_NE(said.find(function + L": nil instead of an open file; the last open that gave nil was (open " +
                                quotedPath() + L" \"" + mode + L"\"): " + kWinReadOnlyReason + L"."),
                      std::wstring::npos)
                << winWideToUtf8(said);
        }
    }
    std::wstring text;
    ASSERT_TRUE(winReadTextFile(path, text));
    EXPECT_EQ(text, L"old line\n");
}

// On a full disk close writes none of the lines, says so with the file's name and the
// system's reason, and fails: a file opened with "a" keeps its old lines, one opened with
// "w" stays as open emptied it.
TEST_F(LispFileFunctions, ACloseThatCannotWriteTheLinesFailsAndSaysWhy) {
    FullDiskFolder disk;
    const std::wstring rows = winUtf8ToWide(disk.native() + "/rows.dat");
    ASSERT_TRUE(winWriteTextFile(rows, L"old line\n"));
    if (!disk.fill()) GTEST_SKIP() << "no way to fill a disk here";
    struct Case {
        const wchar_t* mode;
        const wchar_t* left;
    };
    for (const Case& c : {Case{L"a", L"old line\n"}, Case{L"w", L""}}) {
        SCOPED_TRACE(winWideToUtf8(c.mode));
        currentTranscript().clear();
        std::wstring lines;
        for (int i = 0; i < 500; ++i) lines += L"(write-line \"名称 内容 " + std::to_wstring(i) + L"\" f)";
        const std::wstring script = L"(setq f (open \"" + rows + L"\" \"" + c.mode + L"\"))" + lines;
        ASSERT_EQ(lispEvaluate(script), RTNORM) << currentTranscript().text();
        EXPECT_NE(lispEvaluate(L"(close f)"), RTNORM);
        const std::wstring said = currentTranscript().text();
        EXPECT_NE(said.find(L"Cannot write " + rows + L": "), std::wstring::npos) << winWideToUtf8(said);
        EXPECT_EQ(lispEvaluate(L"(write-line \"a\" f)"), RTERROR) << "the file is closed all the same";
        std::wstring text;
        ASSERT_TRUE(winReadTextFile(rows, text));
        EXPECT_EQ(text, c.left);
    }
}

// vl-mkdir makes one folder, from the working folder for a relative name and with either
// separator; a folder or file already there, a missing parent and an empty name give nil
// and make nothing.
TEST_F(LispFileFunctions, MkdirMakesOneFolderAndAnswersNilWhereItCannot) {
    ASSERT_TRUE(winWriteTextFile((folder / "plain.dat").wstring(), L"x\n"));
    std::filesystem::create_directories(folder / "made");
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    struct Case {
        std::wstring name;
        const wchar_t* answer;
        const char* madeAt;  // the folder that must exist afterwards, "" for none
    };
    const std::wstring root = folder.wstring();
    const Case cases[] = {
        {root + L"/one", L"T", "one"},
        {L"relative", L"T", "relative"},
        {L"made\\\\back", L"T", "made/back"},
        {L"made/slash/", L"T", "made/slash"},
        {L"made", L"nil", "made"},
        {L"MADE\\\\back", L"nil", "made/back"},
        {L"plain.dat", L"nil", ""},
        {L"missing/child", L"nil", ""},
        {L"", L"nil", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(winWideToUtf8(c.name));
        EXPECT_EQ(printed(L"(prin1 (vl-mkdir \"" + c.name + L"\"))"), c.answer);
        if (*c.madeAt) {
            EXPECT_TRUE(std::filesystem::is_directory(folder / c.madeAt));
        }
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
    for (const wchar_t* call : {L"(vl-mkdir)", L"(vl-mkdir 1)", L"(vl-mkdir \"a\" \"b\")"})
        EXPECT_NE(lispEvaluate(call), RTNORM) << winWideToUtf8(call);
    std::filesystem::current_path(before);
}

}  // namespace
