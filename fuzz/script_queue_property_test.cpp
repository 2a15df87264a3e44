// The script queue's contract over generated scripts: a fixed set of seeds, each making
// the bytes of one case (fuzz/script_queue_cases.h), run against the modules' real dialogs
// and prompts. A breach of the property ends the test's process with the script.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "script_queue_cases.h"
#include "win/code_pages.h"

namespace {

std::vector<uint8_t> caseBytes(unsigned seed) {
    std::mt19937 random(seed);
    std::vector<uint8_t> bytes(1 + 3 * (1 + seed % 6) + 1);
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
    return bytes;
}

TEST(ScriptQueueProperty, EveryRefusedLeftOrMissingAnswerFailsTheScript) {
    constexpr unsigned kSeeds = 48;
    for (unsigned seed = 1; seed <= kSeeds; ++seed) {
        const std::vector<uint8_t> bytes = caseBytes(seed);
        SCOPED_TRACE("seed " + std::to_string(seed) + "\n" + winWideToUtf8(fuzz::scriptQueueCase(bytes.data(), bytes.size())));
        fuzz::runScriptQueueCase(bytes.data(), bytes.size());
    }
}

// A `check` or `uncheck` of a push button put anywhere in the generated scripts: wherever
// it lands (a dialog, a prompt, a message box, after the last step) it is refused or left
// unused, so the script fails.
TEST(ScriptQueueProperty, ACheckOfAPushButtonFailsTheScriptWhereverItStands) {
    constexpr unsigned kSeeds = 24;
    for (unsigned seed = 101; seed < 101 + kSeeds; ++seed) {
        const std::vector<uint8_t> bytes = caseBytes(seed);
        SCOPED_TRACE("seed " + std::to_string(seed) + "\n" +
                     winWideToUtf8(fuzz::scriptQueueCaseWithCheckOfAButton(bytes.data(), bytes.size())));
        fuzz::runScriptQueueCaseWithCheckOfAButton(bytes.data(), bytes.size());
    }
}

// The generator's changes: an example untouched, then lines left out, doubled and put in.
TEST(ScriptQueueProperty, TheCasesChangeTheExamplesLines) {
    const uint8_t untouched[] = {4};
    EXPECT_EQ(fuzz::scriptQueueCase(untouched, 1), L"(setq zidur_scale 1.0)\n> 70,0 move:80,20 click:80,20\n(DragXHBZ)\n");
    const uint8_t dropped[] = {4, 0, 1, 0};
    EXPECT_EQ(fuzz::scriptQueueCase(dropped, 4), L"(setq zidur_scale 1.0)\n(DragXHBZ)\n");
    const uint8_t doubled[] = {4, 1, 1, 0};
    EXPECT_EQ(fuzz::scriptQueueCase(doubled, 4),
              L"(setq zidur_scale 1.0)\n> 70,0 move:80,20 click:80,20\n> 70,0 move:80,20 click:80,20\n(DragXHBZ)\n");
    const uint8_t action[] = {4, 5, 2, 0};
    EXPECT_EQ(fuzz::scriptQueueCase(action, 4), L"(setq zidur_scale 1.0)\n> 70,0 move:80,20 click:80,20\n>> set IDOK IDOK\n(DragXHBZ)\n");
}

}  // namespace
