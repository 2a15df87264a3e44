// The batch publish order: the top assembly, its dash drawings, its family depth first,
// the other drawings in reading order, then the borrowed parts numbered negative.
#include "annocore/publish/publish_order.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Drawing {
    const wchar_t* code;
    std::vector<const wchar_t*> parts;  // "代号" of the rows inside the frame
    const wchar_t* remark = L"";        // "借用件" marks every part borrowed
};

// Each drawing is a file "<code>.dwg" with one frame holding its parts' rows.
std::vector<std::wstring> Order(const std::vector<Drawing>& drawings, std::vector<std::wstring>* serials = nullptr) {
    PublishRegister reg;
    CStringArray names;
    names.Add(L"图样代号");
    for (const Drawing& d : drawings) {
        FrameData data;
        data.frameTexts.Add(CString(L"{图样代号=") + d.code + L"}{Handle=1}");
        data.frameSizes.Add(L"A3|420|297");
        data.frameScales.Add(L"1.000000");
        data.frameMins.append({0, 0, 0});
        data.frameMaxes.append({420, 297, 0});
        for (const wchar_t* part : d.parts) {
            data.rowTexts.Add(CString(L"{代号=") + part + L"}{备注=" + d.remark + L"}");
            data.rowPoints.append({10, 10, 0});
        }
        RecordPublishCodes(CString(d.code) + L".dwg", data, names, L"代号", reg);
    }
    CStringArray paths, numbers;
    OrderPublishing(reg, paths, numbers);
    std::vector<std::wstring> result;
    for (int i = 0; i < paths.GetSize(); ++i) {
        std::wstring path = paths[i].GetString();
        result.push_back(path.substr(0, path.size() - 4));
        if (serials) serials->push_back(numbers[i].GetString());
    }
    return result;
}

using Codes = std::vector<std::wstring>;

TEST(PublishOrder, TopAssemblyThenDashDrawingsThenTheFamilyDepthFirst) {
    std::vector<std::wstring> serials;
    EXPECT_EQ(Order({{L"A.00", {L"A.01", L"A.02"}}, {L"A.02", {}}, {L"A.01", {}}, {L"A.01.01", {}}, {L"A-01", {}}, {L"B", {}}},
                    &serials),
              (Codes{L"A.00", L"A-01", L"A.01", L"A.01.01", L"A.02", L"B"}));
    EXPECT_EQ(serials, (Codes{L"1", L"2", L"3", L"4", L"5", L"6"}));
    // B read first is the root: nothing lists it; the rest follow in reading order.
    EXPECT_EQ(Order({{L"B", {}}, {L"A.00", {L"A.01", L"A.02"}}, {L"A.02", {}}, {L"A.01", {}}, {L"A.01.01", {}}, {L"A-01", {}}}),
              (Codes{L"B", L"A.00", L"A.02", L"A.01", L"A.01.01", L"A-01"}));
}

TEST(PublishOrder, BorrowedPartsComeLastWithNegativeSerials) {
    std::vector<Drawing> drawings{{L"A", {L"D.01"}, L"借用件"}};
    for (const wchar_t* code : {L"A.01", L"A.02", L"A.03", L"A.04", L"A.05", L"A.06", L"A.07", L"A.08", L"A.09"})
        drawings.push_back({code, {}});
    drawings.push_back({L"D.01", {}});
    drawings.push_back({L"D.01.01", {}});
    std::vector<std::wstring> serials;
    const Codes order = Order(drawings, &serials);
    ASSERT_EQ(order.size(), 12u);
    EXPECT_EQ(order[10], L"D.01");
    EXPECT_EQ(order[11], L"D.01.01");
    EXPECT_EQ(serials[9], L"10");
    EXPECT_EQ(serials[10], L"-13");
    EXPECT_EQ(serials[11], L"-14");
}

TEST(PublishOrder, SuffixedCodesShareTheirBaseAndEachDrawingIsPublishedOnce) {
    EXPECT_EQ(Order({{L"C(1)", {}}, {L"C(2)", {}}}), (Codes{L"C(1)", L"C(2)"}));
    EXPECT_EQ(Order({{L"A", {}}, {L"A.03(1)", {}}, {L"A.03(2)", {}}}), (Codes{L"A", L"A.03(1)", L"A.03(2)"}));
    // Both A.01 and A.1: the family follows A.01, A.1 comes in at its reading place.
    EXPECT_EQ(Order({{L"A", {}}, {L"A.1", {}}, {L"A.01", {}}}), (Codes{L"A", L"A.01", L"A.1"}));
}

}  // namespace
