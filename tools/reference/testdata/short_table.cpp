// A table whose header says three rows but which holds two (and a gap).
const LispFunctionEntry kShortTable[kShortCount + 1] = {
    {"", nullptr, 0},
    {"C:ONE", One, 0},      // 1
    {nullptr, nullptr, 0},  // 2: no function
};
