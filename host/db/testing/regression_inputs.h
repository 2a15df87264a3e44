// The fuzzing regression inputs of the repository (fuzz/regressions/<harness>/<name>),
// read whole for the tests that check what the readers make of them.
#pragma once

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

inline std::string fuzzRegressionInput(const std::string& harness, const std::string& name) {
    const char* source = std::getenv("SUITE_SOURCE_DIR");
    std::ifstream in(std::string(source ? source : ".") + "/fuzz/regressions/" + harness + "/" + name, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}
