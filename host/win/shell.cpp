// Recorded shell requests and programs started by argument vector with posix_spawn.
#include "win/shell.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <mutex>
#include <thread>

#include "win/code_pages.h"
#include "win/file_system.h"
#include "win/kernel_objects.h"
#include "win/last_error.h"

extern char** environ;

namespace {

std::mutex g_mutex;
std::vector<WinShellRequest> g_requests;
std::vector<WinLaunch> g_launches;

class Process : public WinKernelObject {
public:
    explicit Process(pid_t p) : pid(p) {}
    // The last handle is gone: a process still running is reaped in the background when
    // it ends, so that no zombie stays behind.
    ~Process() override {
        if (!exited && ::waitpid(pid, nullptr, WNOHANG) != pid) {
            pid_t running = pid;
            std::thread([running] { ::waitpid(running, nullptr, 0); }).detach();
        }
    }
    // Reaps the process when it has ended; blocking waits until it does.
    bool poll(bool blocking) {
        std::lock_guard lock(mutex);
        if (exited) return true;
        int status = 0;
        pid_t got = ::waitpid(pid, &status, blocking ? 0 : WNOHANG);
        if (got != pid) return false;
        exited = true;
        exitCode = WIFEXITED(status) ? static_cast<DWORD>(WEXITSTATUS(status)) : 1u;
        return true;
    }
    DWORD wait(DWORD milliseconds) override {
        if (milliseconds == INFINITE) return poll(true) ? WAIT_OBJECT_0 : WAIT_FAILED;
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        while (!poll(false)) {
            if (std::chrono::steady_clock::now() >= until) return WAIT_TIMEOUT;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return WAIT_OBJECT_0;
    }
    pid_t pid;
    std::mutex mutex;
    bool exited = false;
    DWORD exitCode = STILL_ACTIVE;
};

class ThreadStub : public WinKernelObject {};

std::wstring orEmpty(LPCWSTR text) { return text ? text : L""; }

void record(WinLaunch launch) {
    std::lock_guard lock(g_mutex);
    g_launches.push_back(std::move(launch));
}

}  // namespace

std::vector<std::wstring> winSplitCommandLine(std::wstring_view line) {
    std::vector<std::wstring> args;
    size_t i = 0, n = line.size();
    auto isBlank = [](wchar_t c) { return c == L' ' || c == L'\t'; };
    // The program: up to the next blank, quotes grouping, no escapes.
    {
        std::wstring program;
        bool quoted = false;
        for (; i < n && (quoted || !isBlank(line[i])); ++i) {
            if (line[i] == L'"') quoted = !quoted;
            else program += line[i];
        }
        if (n > 0) args.push_back(program);
    }
    while (true) {
        while (i < n && isBlank(line[i])) ++i;
        if (i >= n) break;
        std::wstring arg;
        bool quoted = false;
        for (; i < n && (quoted || !isBlank(line[i])); ++i) {
            if (line[i] == L'\\') {
                size_t slashes = 0;
                while (i < n && line[i] == L'\\') ++slashes, ++i;
                if (i < n && line[i] == L'"') {
                    arg.append(slashes / 2, L'\\');
                    if (slashes % 2) {
                        arg += L'"';
                        continue;
                    }
                    --i;  // the quote acts: the loop's next step reads it
                    continue;
                }
                arg.append(slashes, L'\\');
                --i;
            } else if (line[i] == L'"') {
                if (quoted && i + 1 < n && line[i + 1] == L'"') {
                    arg += L'"';
                    ++i;
                } else {
                    quoted = !quoted;
                }
            } else {
                arg += line[i];
            }
        }
        args.push_back(arg);
    }
    return args;
}

std::wstring winJoinCommandLine(const std::vector<std::wstring>& arguments) {
    std::wstring line;
    for (size_t k = 0; k < arguments.size(); ++k) {
        const std::wstring& arg = arguments[k];
        if (k > 0) line += L' ';
        if (k == 0) {  // the program takes no escapes: quotes group it
            line += L'"' + arg + L'"';
            continue;
        }
        line += L'"';
        size_t slashes = 0;
        for (wchar_t c : arg) {
            if (c == L'\\') {
                ++slashes;
                continue;
            }
            if (c == L'"') line.append(slashes * 2 + 1, L'\\');
            else line.append(slashes, L'\\');
            slashes = 0;
            line += c;
        }
        line.append(slashes * 2, L'\\');  // before the closing quote
        line += L'"';
    }
    return line;
}

HINSTANCE ShellExecuteW(HWND, LPCWSTR verb, LPCWSTR file, LPCWSTR parameters, LPCWSTR folder, int show) {
    WinShellRequest request{orEmpty(verb), orEmpty(file), orEmpty(parameters), orEmpty(folder), show};
    bool exists = file && winPathExists(file);
    {
        std::lock_guard lock(g_mutex);
        g_requests.push_back(std::move(request));
    }
    return reinterpret_cast<HINSTANCE>(static_cast<intptr_t>(exists ? 42 : SE_ERR_FNF));
}

BOOL CreateProcessW(LPCWSTR application, LPWSTR commandLine, void*, void*, BOOL, DWORD, void*, LPCWSTR folder,
                    LPSTARTUPINFOW, LPPROCESS_INFORMATION info) {
    WinLaunch launch;
    launch.folder = orEmpty(folder);
    launch.arguments = winSplitCommandLine(commandLine ? commandLine : orEmpty(application));
    launch.application = application ? application : (launch.arguments.empty() ? L"" : launch.arguments.front());
    if (launch.application.empty() || launch.arguments.empty()) {
        record(launch);
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::string program = winNativePath(launch.application);
    if (program.empty() || !winIsFile(launch.application)) {
        record(launch);
        SetLastError(ERROR_FILE_NOT_FOUND);
        return FALSE;
    }
    std::vector<std::string> argStore;
    for (const auto& arg : launch.arguments) argStore.push_back(winWideToUtf8(arg));
    std::vector<char*> argv;
    for (auto& arg : argStore) argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    std::string nativeFolder = folder ? winNativePath(folder) : "";
    if (!nativeFolder.empty()) posix_spawn_file_actions_addchdir_np(&actions, nativeFolder.c_str());
    pid_t pid = 0;
    int err = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (err != 0) {
        record(launch);
        SetLastError(err == ENOENT ? ERROR_FILE_NOT_FOUND : ERROR_ACCESS_DENIED);
        return FALSE;
    }
    launch.started = true;
    record(launch);
    if (info) {
        info->hProcess = winAddHandle(std::make_shared<Process>(pid));
        info->hThread = winAddHandle(std::make_shared<ThreadStub>());
        info->dwProcessId = static_cast<DWORD>(pid);
        info->dwThreadId = static_cast<DWORD>(pid);
    } else {
        // Nobody can wait for it: reap it in the background.
        std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
    }
    return TRUE;
}

BOOL GetExitCodeProcess(HANDLE process, DWORD* exitCode) {
    auto object = std::dynamic_pointer_cast<Process>(winHandleObject(process));
    if (!object || !exitCode) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    *exitCode = object->poll(false) ? object->exitCode : STILL_ACTIVE;
    return TRUE;
}

std::vector<WinShellRequest> winShellRequests() {
    std::lock_guard lock(g_mutex);
    return g_requests;
}

std::vector<WinLaunch> winLaunches() {
    std::lock_guard lock(g_mutex);
    return g_launches;
}

void winClearLaunchRecords() {
    std::lock_guard lock(g_mutex);
    g_requests.clear();
    g_launches.clear();
}
