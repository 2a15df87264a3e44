// Numbers beyond range typed in a script (the fuzzing regression input
// fuzz/regressions/script/numbers-beyond-range.scr): prompts refuse them with their own
// message and ask again, colour and lineweight answers are checked before any cast, and
// the drawing gets only what was valid.
#include <gtest/gtest.h>

#include <string>

#include "ads/sysvars.h"
#include "app/script_runner.h"
#include "db/db.h"
#include "db/db_stub.h"
#include "db/entities/entities.h"
#include "db/testing/regression_inputs.h"
#include "ed/document.h"
#include "ed/transcript.h"
#include "win/code_pages.h"

namespace {

TEST(ScriptHostileInput, NumbersBeyondRangeAreRefusedAtPrompts) {
    const std::string script = fuzzRegressionInput("script", "numbers-beyond-range.scr");
    ASSERT_FALSE(script.empty());

    acDocManager->destroyAllDocuments();
    AcApDocument* doc = acDocManager->createDocument(L"Numbers.dwg");
    const ScriptRunResult result = runScript(winUtf8ToWide(script), nullptr, ScriptFailureAction::KeepGoing);
    const std::string transcript = winWideToUtf8(currentTranscript().text());
    for (const char* refusal : {"1e380,0\nInvalid point.", "1e400\nRequires numeric distance", "Invalid color.",
                                "Invalid lineweight.", "; error: bad argument value: 1.0e+300"}) {
        EXPECT_NE(transcript.find(refusal), std::string::npos) << refusal;
    }
    ASSERT_EQ(result.failures.size(), 1u);  // the LISP error
    EXPECT_EQ(hostGetVarString(L"CECOLOR"), L"3");

    const auto* ms = AcDbBlockTableRecord::cast(doc->database()->modelSpaceId().stub()->object());
    ASSERT_EQ(ms->hostEntityIds().size(), 2u);
    const auto* line = AcDbLine::cast(ms->hostEntityIds()[0].stub()->object());
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->endPoint().isEqualTo(AcGePoint3d(10, 0, 0)));
    EXPECT_EQ(line->lineWeight(), AcDb::kLnWtByLayer);
    const auto* circle = AcDbCircle::cast(ms->hostEntityIds()[1].stub()->object());
    ASSERT_NE(circle, nullptr);
    EXPECT_DOUBLE_EQ(circle->radius(), 2.0);
    acDocManager->destroyAllDocuments();
}

}  // namespace
