// qdn_channel_steel through the loaded module: channel and I-steel tables in their
// dialogs, main views by a point and along a line as steel parts with the channel data on
// side1, the part kinds of the type codes, rings and frames of channel.
#include "draftcmd/parts/steel/channel_steel_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "draftcmd/parts/part_drawing_fixture.h"
#include "draftcmd/parts/steel/steel_part_record.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/xdata_kit.h"

namespace {

class ChannelSteelCommandTest : public PartDrawingTest {
protected:
    // Releases the returned list, so a test that only needs the command's effect on the drawing
    // has nothing to free.
    static void Eval(const std::wstring& expression) {
        resbuf* value = nullptr;
        lispEvaluate(expression, &value);
        acutRelRb(value);
    }
    // The first value is the third node of the chain, behind two header nodes. Missing data, a
    // short chain or a value that is not text gives an empty string, so a comparison fails instead
    // of crashing.
    static std::wstring FirstText(const ads_name entity, const wchar_t* app) {
        resbuf* xdata = GetXDataOf(entity, app);
        std::wstring text = xdata && xdata->rbnext && xdata->rbnext->rbnext && xdata->rbnext->rbnext->restype == 1000
                                ? xdata->rbnext->rbnext->resval.rstring
                                : L"";
        acutRelRb(xdata);
        return text;
    }
    // Relies on the part reference being the newest entity in the drawing.
    static std::wstring LastPartKind() {
        ads_name last;
        acdbEntLast(last);
        return FirstText(last, kSteelPartIdApp);
    }
    // The section data on the side1 line of the last part: kind, L, h, b, d, t, r, r1, 8, 9, name.
    static std::vector<std::wstring> Side1Data() {
        ads_name reference, entity;
        acdbEntLast(reference);
        std::vector<std::wstring> items;
        // Walks the block's entities until the index runs past the last one. Without a side1 line
        // the result stays empty, which is why the tests check its size before indexing or compare
        // it whole.
        for (int i = 0; get_blk_subent(reference, entity, i); ++i) {
            if (FirstText(entity, kSteelSideTypeApp) != L"side1") continue;
            resbuf* xdata = GetXDataOf(entity, kChannelSectionDataApp);
            for (const resbuf* rb = xdata ? xdata->rbnext->rbnext : nullptr; rb; rb = rb->rbnext)
                items.push_back(rb->restype == 1000 ? std::wstring(rb->resval.rstring) : Number(rb->resval.rreal));
            acutRelRb(xdata);
            break;
        }
        return items;
    }
    // The start and end points of the LINEs of the last part's block.
    static std::vector<std::array<double, 4>> BlockLines() {
        ads_name reference, entity;
        acdbEntLast(reference);
        std::vector<std::array<double, 4>> lines;
        for (int i = 0; get_blk_subent(reference, entity, i); ++i) {
            resbuf* list = acdbEntGet(entity);
            std::array<double, 4> line{};
            bool isLine = false;
            for (const resbuf* rb = list; rb; rb = rb->rbnext) {
                // Group 0 names the entity type, 10 is the start point and 11 the end point. Other
                // entity types can carry a group 10 too, so the type decides at the end whether
                // the points are kept.
                if (rb->restype == 0) isLine = std::wstring(rb->resval.rstring) == L"LINE";
                if (rb->restype == 10) line[0] = rb->resval.rpoint[0], line[1] = rb->resval.rpoint[1];
                if (rb->restype == 11) line[2] = rb->resval.rpoint[0], line[3] = rb->resval.rpoint[1];
            }
            acutRelRb(list);
            if (isLine) lines.push_back(line);
        }
        return lines;
    }
    // The four numbers are x and y of the start, then x and y of the end. Direction counts: a line
    // drawn the other way does not match. The tolerance is 1e-4 on each number.
    static bool HasLine(const std::vector<std::array<double, 4>>& lines, std::array<double, 4> wanted) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::array<double, 4>& l) {
            for (int i = 0; i < 4; ++i)
                if (std::fabs(l[i] - wanted[i]) > 1e-4) return false;
            return true;
        });
    }
};

// The answers follow the command's prompts in order: length, accept, position, and last the
// turning angle.
TEST_F(ChannelSteelCommandTest, AChannelMainViewByAPointIsOnePartWithItsSectionData) {
    // Row 0 of the channels: 5 (h 50, b 37, d 4.5, t 7, r 7, r1 3.5).
    answer({dialog(L"set", L"length", L"1500"), dialog(L"accept"), InputEntry::makePoint(0, 0),
            InputEntry::makeText(L"0")});
    Eval(L"(qdn_channel_steel 0 \"1\" 1 1 \"0\" 7 7 7)");
    ASSERT_EQ(count(L"INSERT"), 1) << transcript();
    // The edges must have moved into the part's block; loose lines would be counted here.
    EXPECT_EQ(count(L"LINE"), 0);
    EXPECT_EQ(LastPartKind(), L"channel_steel_main");
    const std::vector<std::wstring> data = Side1Data();
    // Eleven items are the kind, the length, eight numbers from the table and the designation, so
    // the last index is 10.
    ASSERT_EQ(data.size(), 11u);
    EXPECT_EQ(data[0], L"槽钢");
    EXPECT_EQ(data[1], L"1500");
    EXPECT_EQ(data[2], L"50");
    EXPECT_EQ(data[3], L"37");
    EXPECT_EQ(data[10], L"5");
}

// List index 2 is the third row of the I-steel table, the one named 12.6. Getting that name back
// shows that the selected row, not the default row 0, reached the section data.
TEST_F(ChannelSteelCommandTest, TheIsteelDialogListsItsTableUnderItsTitle) {
    answer({dialog(L"pick", L"list_box", L"2"), dialog(L"accept"), InputEntry::makePoint(0, 0),
            InputEntry::makeText(L"0")});
    Eval(L"(qdn_channel_steel 1 \"1\" 1 1 \"0\" 7 7 7)");
    ASSERT_EQ(count(L"INSERT"), 1) << transcript();
    EXPECT_EQ(LastPartKind(), L"I_steel_main");
    const std::vector<std::wstring> data = Side1Data();
    ASSERT_EQ(data.size(), 11u);
    EXPECT_EQ(data[0], L"工字钢");
    EXPECT_EQ(data[10], L"12.6");
}

TEST_F(ChannelSteelCommandTest, MissingWordsOfATableRowReadZero) {
    // A channel row that stops after its flange width.
    std::ofstream(support() / "mchast1.dat", std::ios::trunc) << "X1 50 37\n";
    answer({dialog(L"set", L"length", L"1000"), dialog(L"accept"), InputEntry::makePoint(0, 0),
            InputEntry::makeText(L"0")});
    Eval(L"(qdn_channel_steel 0 \"1\" 1 1 \"0\" 7 7 7)");
    const std::vector<std::wstring> data = Side1Data();
    // The six zeros are words 4 to 9 of the row: d, t, r, r1 and the two words without names.
    EXPECT_EQ(data, (std::vector<std::wstring>{L"槽钢", L"1000", L"50", L"37", L"0", L"0", L"0", L"0", L"0", L"0",
                                               L"X1"}))
        << transcript();
}

TEST_F(ChannelSteelCommandTest, FlangeViewsAreMain1ByAPointAndMainAlongALine) {
    answer({dialog(L"accept"), InputEntry::makePoint(0, 0), InputEntry::makeText(L"0")});
    Eval(L"(qdn_channel_steel 0 \"25\" 1 1 \"0\" 7 7 7)");
    EXPECT_EQ(LastPartKind(), L"channel_steel_main1") << transcript();
    // The line is 800 long, so the length found on side1 must come from it and not from the
    // dialog.
    lispEvaluate(L"(entmake '((0 . \"LINE\") (10 0.0 100.0 0.0) (11 800.0 100.0 0.0)))", nullptr);
    // Kind 5 is answered with a pick on the line, not a position and an angle.
    answer({dialog(L"accept"), InputEntry::makePickAt(400, 100), InputEntry::makeEnter()});
    Eval(L"(qdn_channel_steel 5 \"25\" 1 1 \"0\" 7 7 7)");
    EXPECT_EQ(count(L"INSERT"), 2) << transcript();
    EXPECT_EQ(LastPartKind(), L"channel_steel_main");
    EXPECT_EQ(Side1Data()[1], L"800") << "the line's length";
}

TEST_F(ChannelSteelCommandTest, RingsAndFramesOfChannel) {
    // A ring asks for a radius only, here 300, between the centre and the turning angle.
    answer({dialog(L"accept"), InputEntry::makePoint(0, 0), InputEntry::makeNumber(300), InputEntry::makeText(L"0")});
    Eval(L"(qdn_channel_steel 3 \"1\" 1 1 \"0\" 7 7 7)");
    EXPECT_EQ(LastPartKind(), L"circle_channel_steel") << transcript();
    answer({dialog(L"accept"), InputEntry::makePoint(0, 0), InputEntry::makeNumber(1000), InputEntry::makeNumber(600),
            InputEntry::makeText(L"0")});
    Eval(L"(qdn_channel_steel 2 \"1\" 1 1 \"0\" 7 7 7)");
    // One reference is the ring from before; the frame of 1000 by 600 adds four, one for each
    // member.
    EXPECT_EQ(count(L"INSERT"), 1 + 4) << transcript();
}

// Four holes give two walls and one axis each, so 8 + 4 lines join the 8 of the outline to make
// 20. The second half checks that the hole arrangement and gauges stay in the shared section after
// the command and are used by another function.
TEST_F(ChannelSteelCommandTest, CodeTwentyNineIsAHatchedSectionWithFourHolesAndTheSideFunctionKeepsThem) {
    // Row 4: channel 10 (h 100, b 48, d 5.3); gauges typed in the dialog; mirror flag 2
    // turns the flanges to the left of the picked point.
    answer({dialog(L"pick", L"list_box", L"4"), dialog(L"set", L"a", L"28"), dialog(L"set", L"a1", L"30"),
            dialog(L"set", L"d1", L"11"), dialog(L"accept"), InputEntry::makePoint(0, 0), InputEntry::makeEnter(),
            InputEntry::makeEnter(), InputEntry::makeText(L"0")});
    Eval(L"(qdn_channel_steel 0 \"29\" 2 1 \"0\" 7 7 7)");
    ASSERT_EQ(count(L"INSERT"), 1) << transcript();
    EXPECT_EQ(count(L"LINE"), 0);
    EXPECT_EQ(LastPartKind(), L"channel_steel_side");
    std::vector<std::array<double, 4>> lines = BlockLines();
    EXPECT_EQ(lines.size(), 20u) << "outline 8, walls 8, axes 4";
    // The gauge 28 less half the hole width 11 gives 22.5, negative because of the mirroring. The
    // wall ends where the flange is 8.915 thick: 8.5 at its middle, 26.65, plus a tenth of the
    // 4.15 towards the web.
    EXPECT_TRUE(HasLine(lines, {-22.5, 0, -22.5, -8.915})) << "a top flange wall, mirrored";
    // The lower web hole lies 30 above the bottom, at y -70, so its upper wall is at -70 + 5.5 =
    // -64.5. It runs through the web thickness 5.3.
    EXPECT_TRUE(HasLine(lines, {0, -64.5, -5.3, -64.5})) << "a lower web hole wall, mirrored";

    // The side function with its holes flag takes the arrangement and gauges of that dialog.
    answer({InputEntry::makeEnter(), InputEntry::makeEnter()});
    Eval(L"(qdn_channel_steel_side_lsp 1 1 1 '(200.0 0.0 0.0) 100 48 5.3 8.5 8.5 4.2 \"0\" 7 7 7)");
    EXPECT_EQ(count(L"INSERT"), 2) << transcript();
    lines = BlockLines();
    EXPECT_EQ(lines.size(), 20u);
    // Here the other wall is checked, unmirrored: 200 + 28 + 5.5 = 233.5. It lies 6.85 beyond the
    // flange's middle, so the flange is 8.5 - 0.685 = 7.815 thick and the wall ends at -92.185.
    EXPECT_TRUE(HasLine(lines, {233.5, -100, 233.5, -92.185})) << "a bottom flange wall";
}

// The second call passes the type code as a number where text is required, so reading stops at
// that argument. No dialog is answered in either case, because the arguments are checked before it
// opens.
TEST_F(ChannelSteelCommandTest, WrongArgumentsAndACancelledDialog) {
    struct Case {
        const wchar_t* call;
        const wchar_t* message;
    } cases[] = {
        {L"(qdn_channel_steel)", L"(qdnchannel_steel type layer_name layer_color thick_color thin_color)."},
        {L"(qdn_channel_steel 0 1 1 1 \"0\" 7 7 7)", L"2st argment must be a string."},
    };
    for (const Case& c : cases) {
        Eval(c.call);
        EXPECT_NE(transcript().find(c.message), std::wstring::npos) << c.call;
        EXPECT_EQ(count(L"INSERT"), 0) << c.call;
    }
    // One answer is enough: after a cancel the command returns before it asks for a position.
    answer({dialog(L"cancel")});
    Eval(L"(qdn_channel_steel 0 \"1\" 1 1 \"0\" 7 7 7)");
    EXPECT_EQ(count(L"INSERT"), 0);
}

}  // namespace
