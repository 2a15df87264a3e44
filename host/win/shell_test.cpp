// Recorded shell requests, command-line splitting and programs started by argument vector.
#include "win/shell.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "win/kernel_objects.h"
#include "win/last_error.h"
#include "win/private_files.h"
#include "win/test_folder.h"

namespace {

// A program that writes each of its arguments on a line of args.txt and exits with 3.
std::wstring writeArgumentPrinter(const TestFolder& dir) {
    // The script is written through the native path because the stream and chmod are host calls,
    // while the returned path has the platform's shape that CreateProcessW is given.
    std::string script = dir.native() + "/printargs.exe";
    // The unnamed stream is destroyed at the end of this statement, so the script is complete and
    // closed before it is started. Using dirname of $0 puts args.txt beside the script whatever
    // the working directory is.
    std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$(dirname \"$0\")/args.txt\"\n"
                             "exit 3\n";
    ::chmod(script.c_str(), 0755);
    return dir.path(L"printargs.exe");
}

// A file that cannot be opened gives an empty string, so a missing file shows up as a failed
// comparison in the calling test.
std::string readFile(const std::string& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

}  // namespace

TEST(CommandLine, SplitsAsThePlatformsProgramsDo) {
    struct Case {
        const wchar_t* line;
        std::vector<std::wstring> args;
    };
    // Backslashes are special only in front of a quote: a\\b keeps both of them, \"q\" yields
    // literal quotes, and in "x\\" the pair becomes one backslash and the quote closes. Inside
    // quotes a doubled quote stands for one, a lone "" is an empty argument, and an empty line has
    // no arguments at all.
    const Case cases[] = {
        {L"prog a b", {L"prog", L"a", L"b"}},
        {L"\"C:\\My Tools\\p.exe\" x", {L"C:\\My Tools\\p.exe", L"x"}},
        {L"p \"a b\"  c\t\"\"", {L"p", L"a b", L"c", L""}},
        {L"p a\\\\b \\\"q\\\"", {L"p", L"a\\\\b", L"\"q\""}},
        {L"p \"x\\\\\" y", {L"p", L"x\\", L"y"}},
        {L"p \"say \"\"hi\"\"\"", {L"p", L"say \"hi\""}},
        {L"C:\\dir\\p.exe \"it's\"", {L"C:\\dir\\p.exe", L"it's"}},
        {L"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(winSplitCommandLine(c.line), c.args) << c.line;
}

TEST(Shell, ExecuteRecordsTheRequestAndRunsNothing) {
    TestFolder dir;
    std::ofstream(dir.native() + "/page.htm") << "<html/>";
    // The launch records are shared by the tests of this program, so they are cleared before
    // anything is counted.
    winClearLaunchRecords();
    HINSTANCE found = ShellExecuteW(nullptr, L"open", dir.path(L"page.htm").c_str(), L"-x", L"C:\\", SW_SHOW);
    HINSTANCE missing = ShellExecuteW(nullptr, L"open", dir.path(L"none.htm").c_str(), nullptr, nullptr, SW_SHOW);
    // The HINSTANCE is a status number rather than a handle: values above 32 mean success and
    // smaller ones are error codes such as SE_ERR_FNF, hence the casts to an integer.
    EXPECT_GT(reinterpret_cast<intptr_t>(found), 32);
    EXPECT_EQ(reinterpret_cast<intptr_t>(missing), SE_ERR_FNF);
    auto requests = winShellRequests();
    // The request for the missing page is recorded too, which makes two. ASSERT stops the test
    // here if there are fewer, before the indexing below.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].verb, L"open");
    EXPECT_EQ(requests[0].file, dir.path(L"page.htm"));
    EXPECT_EQ(requests[0].parameters, L"-x");
    EXPECT_EQ(requests[0].folder, L"C:\\");
    // Shell requests and started programs are kept in separate lists, so opening a page must leave
    // the launch list empty.
    EXPECT_TRUE(winLaunches().empty());
}

TEST(Shell, CreateProcessPassesTheArgumentVectorIntact) {
    TestFolder dir;
    std::wstring program = writeArgumentPrinter(dir);
    winClearLaunchRecords();
    // After the quoted program name come six arguments, two of them quoted and the rest holding
    // characters that a command shell would act on.
    std::wstring line = L"\"" + program + L"\" \"a b\" \"say \\\"hi\\\"\" ;rm -rf x $(id)";
    STARTUPINFOW startup{};
    PROCESS_INFORMATION info{};
    // CreateProcessW takes a writable command line, so the string's own buffer is passed instead
    // of c_str().
    ASSERT_TRUE(CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                               &info));
    // The exit code and args.txt are final only after the program has ended, so the wait has to
    // come before both checks.
    ASSERT_EQ(WaitForSingleObject(info.hProcess, INFINITE), WAIT_OBJECT_0);
    DWORD code = 0;
    ASSERT_TRUE(GetExitCodeProcess(info.hProcess, &code));
    EXPECT_EQ(code, 3u);
    // Had a shell read the line, ;rm and $(id) would have been interpreted. Here each arrives as
    // plain text on a line of its own.
    EXPECT_EQ(readFile(dir.native() + "/args.txt"), "a b\nsay \"hi\"\n;rm\n-rf\nx\n$(id)\n");
    EXPECT_TRUE(CloseHandle(info.hProcess));
    // A successful start gives the caller two handles, one for the process and one for its thread,
    // and both have to be closed.
    EXPECT_TRUE(CloseHandle(info.hThread));
    auto launches = winLaunches();
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_TRUE(launches[0].started);
    EXPECT_EQ(launches[0].application, program);
    // The recorded vector includes the program name, so it has one entry more than the six lines
    // in args.txt.
    EXPECT_EQ(launches[0].arguments.size(), 7u);
}

TEST(Shell, CreateProcessOfAMissingProgramFailsAsThePlatformDoes) {
    TestFolder dir;
    winClearLaunchRecords();
    std::wstring program = dir.path(L"absent.exe");
    PROCESS_INFORMATION info{};
    EXPECT_FALSE(CreateProcessW(program.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, nullptr, &info));
    // The error is read before the next CreateProcessW call, which could replace it.
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_FALSE(CreateProcessW(L"C:\\Windows\\notepad.exe", nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                nullptr, &info));
    auto launches = winLaunches();
    ASSERT_EQ(launches.size(), 2u);
    EXPECT_FALSE(launches[0].started);
    // Without a command line the program path itself becomes the single argument, and this is
    // recorded even for a failed start.
    EXPECT_EQ(launches[0].arguments, std::vector<std::wstring>{program});
}

TEST(PrivateFiles, AreReadableByTheirOwnerOnlyAlsoWhenTheyExisted) {
    TestFolder dir;
    std::string native = dir.native() + "/param.cfg";
    // The old content has 23 bytes and the new one 3, so leftovers would show if the file were not
    // truncated. The mode 0644 likewise shows whether the permissions of an existing file are
    // tightened.
    std::ofstream(native) << "old text that is longer";
    ::chmod(native.c_str(), 0644);
    ASSERT_TRUE(winWriteOwnerOnlyFile(dir.path(L"param.cfg"), "a\nb"));
    struct stat st{};
    ASSERT_EQ(::stat(native.c_str(), &st), 0);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(readFile(native), "a\nb");
    // Missing parent folders are not created; the write fails instead.
    EXPECT_FALSE(winWriteOwnerOnlyFile(dir.path(L"no\\such\\folder\\p.cfg"), "x"));
    // A link in its place is refused, and what it leads to stays.
    std::ofstream(dir.native() + "/elsewhere.txt") << "kept";
    ::symlink("elsewhere.txt", (dir.native() + "/link.cfg").c_str());
    EXPECT_FALSE(winWriteOwnerOnlyFile(dir.path(L"link.cfg"), "secret"));
    EXPECT_EQ(readFile(dir.native() + "/elsewhere.txt"), "kept");
}

TEST(CommandLine, JoinedArgumentsSplitBackUnchanged) {
    // These are the arguments that joining can easily spoil: blanks, an empty text, embedded
    // quotes and backslashes at the end. In a quoted argument a final backslash has to be doubled,
    // or it would escape the closing quote.
    const std::vector<std::wstring> vectors[] = {
        {L"C:\\Program Files\\p.exe", L"a b", L"", L"say \"hi\"", L"x\\", L"\\\\server\\", L"a\\\"b", L"%1 & del *"},
        {L"p"},
    };
    for (const auto& args : vectors) EXPECT_EQ(winSplitCommandLine(winJoinCommandLine(args)), args);
}

TEST(Shell, WaitingForARunningProgramTimesOutUntilItEnds) {
    TestFolder dir;
    std::string script = dir.native() + "/slow.exe";
    // The script polls for a file named go beside itself, so the test decides when it ends and
    // does not depend on a guessed running time.
    std::ofstream(script) << "#!/bin/sh\nwhile [ ! -e \"$(dirname \"$0\")/go\" ]; do sleep 0.01; done\nexit 5\n";
    ::chmod(script.c_str(), 0755);
    std::wstring program = dir.path(L"slow.exe");
    PROCESS_INFORMATION info{};
    ASSERT_TRUE(CreateProcessW(program.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, nullptr, &info));
    DWORD code = 0;
    ASSERT_TRUE(GetExitCodeProcess(info.hProcess, &code));
    // For a running process the query succeeds and reports STILL_ACTIVE in place of an exit code.
    EXPECT_EQ(code, static_cast<DWORD>(STILL_ACTIVE));
    EXPECT_EQ(WaitForSingleObject(info.hProcess, 20), WAIT_TIMEOUT);
    // Opening the stream is enough to create the file that releases the script.
    std::ofstream(dir.native() + "/go") << "";
    // The wait is limited to ten seconds, so a script that does not end fails the test instead of
    // hanging it.
    ASSERT_EQ(WaitForSingleObject(info.hProcess, 10000), WAIT_OBJECT_0);
    ASSERT_TRUE(GetExitCodeProcess(info.hProcess, &code));
    EXPECT_EQ(code, 5u);
    CloseHandle(info.hProcess);
    CloseHandle(info.hThread);
    // Once closed, the handle no longer names a process, so the same query that worked above has
    // to fail.
    EXPECT_FALSE(GetExitCodeProcess(info.hProcess, &code));
}
