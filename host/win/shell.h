// Starting things for the modules. ShellExecuteW only records the request (nothing is
// opened and no shell runs); it succeeds (a result above 32) when the file exists through
// the file-system boundary, and otherwise gives SE_ERR_FNF. CreateProcessW starts a real
// program by argument vector: the command line is split by the platform's rules
// (winSplitCommandLine) and the program runs with posix_spawn, never through a shell.
// Both keep a record of every request for tests.
#pragma once

#include <string>
#include <vector>

#include "base/platform_types.h"

#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_NORMAL 1
#define SW_SHOW 5
#define SE_ERR_FNF 2
#define SE_ERR_NOASSOC 31
#define STILL_ACTIVE 259

struct STARTUPINFOW {
    DWORD cb;
    LPWSTR lpReserved;
    LPWSTR lpDesktop;
    LPWSTR lpTitle;
    DWORD dwX, dwY, dwXSize, dwYSize, dwXCountChars, dwYCountChars, dwFillAttribute, dwFlags;
    WORD wShowWindow;
    WORD cbReserved2;
    BYTE* lpReserved2;
    HANDLE hStdInput, hStdOutput, hStdError;
};
struct PROCESS_INFORMATION {
    HANDLE hProcess;
    HANDLE hThread;
    DWORD dwProcessId;
    DWORD dwThreadId;
};
using LPSTARTUPINFOW = STARTUPINFOW*;
using LPPROCESS_INFORMATION = PROCESS_INFORMATION*;
using STARTUPINFO = STARTUPINFOW;

HOST_API HINSTANCE ShellExecuteW(HWND owner, LPCWSTR verb, LPCWSTR file, LPCWSTR parameters, LPCWSTR folder,
                                 int show);

// The program is application (a platform path) or, when that is null, the command line's
// first argument. The new process gets the command line's arguments (or the application
// alone), its folder is `folder` when given. A program that does not exist fails with
// ERROR_FILE_NOT_FOUND; one that cannot be run with ERROR_ACCESS_DENIED. hProcess and
// hThread are handles that CloseHandle releases; hProcess can be waited for.
HOST_API BOOL CreateProcessW(LPCWSTR application, LPWSTR commandLine, void* processSecurity, void* threadSecurity,
                             BOOL inheritHandles, DWORD creationFlags, void* environment, LPCWSTR folder,
                             LPSTARTUPINFOW startup, LPPROCESS_INFORMATION info);
// STILL_ACTIVE while the process runs, then its exit code.
HOST_API BOOL GetExitCodeProcess(HANDLE process, DWORD* exitCode);

// A command line split as the platform's programs split theirs: blanks and tabs separate
// arguments; "..." groups; 2n backslashes before a quote give n and the quote acts,
// 2n+1 give n and a literal quote; "" inside quotes is a literal quote; other backslashes
// stand as they are. The first argument (the program) ends at the next blank outside
// quotes and takes no backslash escapes.
HOST_API std::vector<std::wstring> winSplitCommandLine(std::wstring_view commandLine);
// The command line that winSplitCommandLine splits back into exactly these arguments
// (each one quoted and escaped as needed). The program may not contain '"'.
HOST_API std::wstring winJoinCommandLine(const std::vector<std::wstring>& arguments);

struct WinShellRequest {
    std::wstring verb, file, parameters, folder;
    int show = 0;
};
struct WinLaunch {
    std::wstring application;              // the program as asked for
    std::vector<std::wstring> arguments;   // the argument vector passed, program first
    std::wstring folder;
    bool started = false;
};
HOST_API std::vector<WinShellRequest> winShellRequests();
HOST_API std::vector<WinLaunch> winLaunches();
HOST_API void winClearLaunchRecords();

#define ShellExecute ShellExecuteW
#define CreateProcess CreateProcessW
