// The thin lineweight beside a thick one: the smallest standard lineweight at least half
// as wide (GB's line groups 0.5/0.25, 0.7/0.35, 0.35/0.18, 0.25/0.13).
#include "draftcmd/parts/part_line_widths.h"

#include <gtest/gtest.h>

namespace {

TEST(PartLineWidths, ThinBesideThickIsTheStandardWeightOfHalfTheWidth) {
    const struct {
        AcDb::LineWeight thick, thin;
    } cases[] = {
        {AcDb::kLnWt050, AcDb::kLnWt025}, {AcDb::kLnWt070, AcDb::kLnWt035},
        {AcDb::kLnWt035, AcDb::kLnWt018}, {AcDb::kLnWt025, AcDb::kLnWt013},
        {AcDb::kLnWt100, AcDb::kLnWt050}, {AcDb::kLnWt211, AcDb::kLnWt106},
        {AcDb::kLnWt000, AcDb::kLnWt000}, {AcDb::kLnWtByLwDefault, AcDb::kLnWt013},
    };
    for (const auto& c : cases) EXPECT_EQ(ThinLineWeightBeside(c.thick), c.thin) << c.thick;
}

}  // namespace
