// Block arrays through the loaded module.
#include <gtest/gtest.h>

#include <string>

#include "draftcmd/parts/part_drawing_fixture.h"

namespace {

class BlockArrays : public PartDrawingTest {
protected:
    static void eval(const std::wstring& expression) { lispEvaluate(expression, nullptr); }
    void lattice(const std::string& keys) {
        writeFile(installCopy / "base" / "2017" / "ZhenLie" / "ZhenLie.prj", "[1#]\r\n" + keys);
    }
    // The insertion points of the block references, as "x,y" sorted.
    static std::vector<std::wstring> insertions() {
        std::vector<std::wstring> at;
        resbuf* value = nullptr;
        lispEvaluate(L"(progn (setq ss (ssget \"X\" '((0 . \"INSERT\"))) i 0 out nil) "
                     L"(while (and ss (< i (sslength ss))) (setq p (cdr (assoc 10 (entget (ssname ss i)))) i (1+ i)) "
                     L"(setq out (cons (strcat (rtos (car p) 2 0) \",\" (rtos (cadr p) 2 0)) out))) out)",
                     &value);
        for (const resbuf* rb = value; rb; rb = rb->rbnext)
            if (rb->restype == RTSTR) at.emplace_back(rb->resval.rstring);
        acutRelRb(value);
        std::sort(at.begin(), at.end());
        return at;
    }
};

TEST_F(BlockArrays, ElementWrittenThenLaidOutAndLaidOutAgain) {
    lattice("KK=1000\r\nKG=300\r\nHJ=200\r\nLJ=100\r\nLK1=100\r\nLK2=100\r\n");
    eval(L"(entmake '((0 . \"CIRCLE\") (10 5.0 5.0 0.0) (40 . 10.0)))");
    answer({InputEntry::makeText(L"ALL"), InputEntry::makeEnter(), InputEntry::makePoint(5, 5)});
    eval(L"(c:TQTX)");
    EXPECT_TRUE(std::filesystem::exists(installCopy / "base" / "2017" / "Block1" / "ZrvBlock.dwg")) << transcript();
    EXPECT_EQ(count(L"CIRCLE"), 0) << "the element went into the file";
    answer({InputEntry::makePoint(0, 0)});
    eval(L"(ZL22_LSP)");
    // Two columns a side at ±150, ±350, one row a side at ±100.
    EXPECT_EQ(insertions(), (std::vector<std::wstring>{L"-150,-100", L"-150,100", L"-350,-100", L"-350,100",
                                                       L"150,-100", L"150,100", L"350,-100", L"350,100"}))
        << transcript();
    // A narrower field about a new centre: the first instance is copied, all old ones go.
    lattice("KK=600\r\nKG=300\r\nHJ=200\r\nLJ=100\r\nLK1=100\r\nLK2=100\r\n");
    answer({InputEntry::makeText(L"ALL"), InputEntry::makeEnter(), InputEntry::makePoint(1000, 0)});
    eval(L"(XGZL_LSP)");
    EXPECT_EQ(insertions(), (std::vector<std::wstring>{L"1150,-100", L"1150,100", L"850,-100", L"850,100"}))
        << transcript();
    // A selection without an instance: the alert, nothing changes.
    eval(L"(entmake '((0 . \"LINE\") (10 0.0 0.0 0.0) (11 1.0 0.0 0.0)))");
    answer({InputEntry::makeText(L"L"), InputEntry::makeEnter()});
    eval(L"(XGZL_LSP)");
    EXPECT_NE(transcript().find(L"选择的对象无效"), std::wstring::npos);
    EXPECT_EQ(count(L"INSERT"), 4);
}

}  // namespace
