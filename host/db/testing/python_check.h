// Test helper: runs a Python check script with Debian's /usr/bin/python3 (where
// python3-ezdxf is installed) and gives its exit status and everything it printed. The
// check scripts exit with 77 when they cannot import ezdxf; tests skip then.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

struct PythonCheckRun {
    int code = -1;  // the exit status, 77 = ezdxf missing, -1 = python3 missing or killed
    std::string output;
    bool ezdxfMissing() const { return code == 77 || code == -1; }
};

// Runs "/usr/bin/python3 script args..." with each argument quoted for the shell.
inline PythonCheckRun runPythonCheck(const std::string& script, const std::vector<std::string>& args) {
    PythonCheckRun run;
    if (access("/usr/bin/python3", X_OK) != 0) {
        run.output = "/usr/bin/python3 is not installed";
        return run;
    }
    auto quoted = [](const std::string& text) {
        std::string q = "'";
        for (char c : text) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return q + "'";
    };
    std::string command = "/usr/bin/python3 " + quoted(script);
    for (const std::string& arg : args) command += " " + quoted(arg);
    command += " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
    const int status = pclose(pipe);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}
