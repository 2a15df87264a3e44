// Test helper: runs cadhost in this process with its standard output and standard error
// captured apart. Header only, for the tests beside cadhost.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "app/cadhost_main.h"

struct CadhostRun {
    int status = -1;
    std::string output;  // standard output: the transcript
    std::string errors;  // standard error: cadhost's own messages
};

// Reads a temporary file from its start and closes it.
inline std::string readAndCloseCapture(std::FILE* file) {
    std::string text;
    std::rewind(file);
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
    std::fclose(file);
    return text;
}

// cadhost with these arguments (the program name is added).
inline CadhostRun runCadhost(const std::vector<std::string>& args) {
    std::vector<const char*> argv{"cadhost"};
    for (const auto& a : args) argv.push_back(a.c_str());
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    CadhostRun run;
    run.status = cadhostRun(static_cast<int>(argv.size()), argv.data(), out, err);
    run.output = readAndCloseCapture(out);
    run.errors = readAndCloseCapture(err);
    return run;
}
