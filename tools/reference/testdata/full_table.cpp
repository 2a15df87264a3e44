// Holds numbered rows 1 to kFullCount after a blank row 0, with row 2 left empty.
const LispFunctionEntry kFullTable[kFullCount + 1] = {
    {"", nullptr, 0},
    {"C:ONE", One, 0},      // 1
    {nullptr, nullptr, 0},  // 2: no function
    {"two_lsp", Two, 2},    // 3
};
