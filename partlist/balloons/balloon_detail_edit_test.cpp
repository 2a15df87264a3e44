// The row-content dialog on picked balloons and rows: OK with its title-block option
// writes the frame's weight, the borrowed-part variant does not, another entity is
// refused.
#include "partlist/balloons/balloon_detail_edit.h"

#include <gtest/gtest.h>

#include "ads/input_queue.h"
#include "ed/transcript.h"
#include "mfc/win_styles.h"
#include "partlist/dialogs/dialog_seams.h"
#include "partlist/model/model_test_fixture.h"
#include "win/code_pages.h"

namespace {

class BalloonDetailEditTest : public ModelTest {
protected:
    void TearDown() override {
        // The installed dialog captures test locals by reference, so it must be gone before
        // another test runs.
        ResetSeams();
        ModelTest::TearDown();
    }
    static InputEntry pick(AcDbObjectId id) {
        return InputEntry::makePickHandle(GetHandleString(id).GetString(), 0, 0);
    }
};

TEST_F(BalloonDetailEditTest, OkWithTheTitleOptionWritesTheWeight) {
    const AcDbObjectId balloon = makeBalloon(L"序号=1|总重=2");
    const AcDbObjectId line = addLine({0, 0, 0}, {5, 5, 0});
    std::vector<bool> rb;
    // The lambda leaves autoBorder alone, so the weight message depends on the value RowInputRun
    // starts with.
    Seams().rowInputDialog = [&](RowInputRun& run) {
        rb.push_back(run.rb);
        EXPECT_EQ(run.object, balloon);
        return IDOK;
    };
    // The line is refused before the dialog opens, which is why this command adds a single false
    // to rb.
    answer({pick(balloon), pick(line), InputEntry::makeEnter()});
    currentTranscript().takeNew();
    EXPECT_EQ(ZrvVhYHSJ(), RTNORM);
    std::wstring said = currentTranscript().takeNew();
    EXPECT_NE(said.find(L"\n更新标题栏总重："), std::wstring::npos) << winWideToUtf8(said);
    EXPECT_NE(said.find(L"选择的不是序号标注,请重新选择。"), std::wstring::npos);

    answer({pick(balloon), InputEntry::makeEnter()});
    EXPECT_EQ(ZrvRBYHSJ(), RTNORM);
    said = currentTranscript().takeNew();
    EXPECT_EQ(said.find(L"更新标题栏总重"), std::wstring::npos) << "the borrowed-part variant leaves it";
    EXPECT_EQ(rb, (std::vector<bool>{false, true}));
}

}  // namespace
