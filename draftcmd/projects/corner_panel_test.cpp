// The corner panel through the loaded module: two legs answered with their defaults, the
// drags accepted where the user drops them.
#include <gtest/gtest.h>

#include <string>

#include "draftcmd/parts/part_drawing_fixture.h"

namespace {

class CornerPanel : public PartDrawingTest {
protected:
    static void eval(const std::wstring& expression) { lispEvaluate(expression, nullptr); }
    static void line(double x1, double y1, double x2, double y2) {
        eval(L"(entmake (list '(0 . \"LINE\") (list 10 " + Number(x1) + L" " + Number(y1) + L" 0.0) (list 11 " +
             Number(x2) + L" " + Number(y2) + L" 0.0)))");
    }
    static std::vector<InputEntry> sectionPick() {
        return {InputEntry::makeText(L"W"), InputEntry::makePoint(4900, 4900), InputEntry::makePoint(5200, 5100),
                InputEntry::makeEnter()};
    }
};

TEST_F(CornerPanel, TwoLegsJoinedAtTheCorner) {
    writeFile(installCopy / "base" / "2017" / "DanBanJieMian" / "Dlg" / "shuju" / "keep", "");
    line(0, 0, 1000, 0);      // the first leg's line
    line(1000, 0, 1000, 800);  // the second leg's line
    // The plan section: an L of two lines far from the rest.
    line(5000, 5000, 5100, 5000);
    line(5100, 5000, 5100, 5050);
    std::vector<InputEntry> answers = {InputEntry::makePickAt(500, 0)};
    for (const InputEntry& e : sectionPick()) answers.push_back(e);
    for (const InputEntry& e : {InputEntry::makeEnter(), InputEntry::makeEnter(), InputEntry::makeEnter(),
                                InputEntry::makePoint(0, -500), InputEntry::makePoint(0, -1000),
                                InputEntry::makePickAt(1000, 400)})
        answers.push_back(e);
    for (const InputEntry& e : sectionPick()) answers.push_back(e);
    for (const InputEntry& e : {InputEntry::makeEnter(), InputEntry::makeEnter(), InputEntry::makeEnter(),
                                InputEntry::makePoint(2000, -500), InputEntry::makePoint(2000, -1000),
                                InputEntry::makePoint(3000, 3000)})
        answers.push_back(e);
    for (const InputEntry& e : answers) currentInputQueue().push(e);
    eval(L"(ZJB_lsp)");
    const std::wstring said = transcript();
    EXPECT_NE(said.find(L"请输入铝板厚度<3.000000>"), std::wstring::npos) << said;
    EXPECT_NE(said.find(L"请输入折边长度<20.000000>"), std::wstring::npos);
    EXPECT_TRUE(LispHolds(L"(and (equal ZrvLvBanHou 3.0) (equal ZrvZheBianGao 20.0))"));
    EXPECT_TRUE(LispHolds(L"(= (getvar \"LTSCALE\") 10)"));
    EXPECT_GT(count(L"LINE"), 20) << said;
}

}  // namespace
