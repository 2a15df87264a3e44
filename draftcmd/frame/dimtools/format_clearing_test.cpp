// c:QCGS through the loaded module: overrides become the plain shown text, and lines
// run from the reference point to each changed text.
#include <gtest/gtest.h>

#include <memory>

#include "db/dims/mleader.h"
#include "db/entities/mtext.h"
#include "draftcmd/frame/dimdrive/dimension_drive_fixture.h"

namespace {

class FormatClearingTest : public DimensionDriveTest {
protected:
    static std::wstring TextOf(const DrawnEntity& e) {
        resbuf* list = acdbEntGet(e.name);
        const resbuf* item = FindResbufByCode(list, 1);
        std::wstring text = item && item->resval.rstring ? item->resval.rstring : L"";
        acutRelRb(list);
        return text;
    }
    static long Count(const wchar_t* type) {
        resbuf* value = nullptr;
        lispEvaluate(std::wstring(L"(if (setq ss (ssget \"X\" '((0 . \"") + type + L"\")))) (sslength ss) 0)", &value);
        const long n = value ? (value->restype == RTSHORT ? value->resval.rint : value->resval.rlong) : -1;
        acutRelRb(value);
        return n;
    }
};

}  // namespace

TEST_F(FormatClearingTest, OverridesBecomeThePlainShownText) {
    const DrawnEntity measured = LinearDimension(0, 0, 50, 0, 25, -10);
    const DrawnEntity formatted = LinearDimension(0, 20, 30, 20, 15, 30);
    SetOverride(formatted, L"{\\fArial|b1;%%c25}");
    answer({at(100, 100)});
    Run(L"c:QCGS");
    EXPECT_EQ(TextOf(measured), L"50");
    EXPECT_EQ(TextOf(formatted), L"\u230025") << "format codes gone, the diameter sign as shown";
    EXPECT_EQ(Count(L"LINE"), 2) << "a line to each changed text";

    // Enter at the reference prompt: texts are changed, no lines.
    answer({InputEntry::makeEnter()});
    Run(L"c:QCGS");
    EXPECT_EQ(Count(L"LINE"), 2);
}

TEST_F(FormatClearingTest, DrawingsWithoutDimensionsSayIt) {
    Run(L"c:QCGS");
    EXPECT_NE(transcript().find(L"图形中没有尺寸、引线和多重引线。"), std::wstring::npos);
    Line(0, 0, 10, 0);
    lispEvaluate(L"(setq zrv_Language \"ENGLISH\")", nullptr);
    Run(L"c:QCGS");
    EXPECT_NE(transcript().find(L"This drawing has no dimension,leader,mleader."), std::wstring::npos);
}

TEST_F(FormatClearingTest, MultileaderTextLosesItsFormatCodes) {
    ASSERT_EQ(lispEvaluate(L"(entmake '((0 . \"MULTILEADER\") (100 . \"AcDbEntity\") (100 . \"AcDbMLeader\") "
                           L"(300 . \"CONTEXT_DATA{\") (290 . 1) (304 . \"{\\\\fSimSun|b0;\\\\H0.7x;技术}\\\\P要求\") "
                           L"(12 40 30 0) (302 . \"LEADER{\") (10 38 29 0) (304 . \"LEADER_LINE{\") (10 20 10 0) "
                           L"(305 . \"}\") (303 . \"}\") (301 . \"}\")))",
                           nullptr),
              RTNORM);
    ads_name last;
    acdbEntLast(last);
    answer({at(0, 0)});
    Run(L"c:QCGS");
    AcDbObjectId id;
    ASSERT_EQ(acdbGetObjectId(id, last), Acad::eOk);
    AcDbMLeader* leader = nullptr;
    ASSERT_EQ(acdbOpenObject(leader, id, AcDb::kForRead), Acad::eOk);
    std::unique_ptr<AcDbMText> text(leader->mtext());
    leader->close();
    EXPECT_EQ(text->contentsString(), L"技术\r\n要求");
    // The line from the reference point ends at the text's location.
    resbuf* value = nullptr;
    ASSERT_EQ(lispEvaluate(L"(cdr (assoc 11 (entget (ssname (ssget \"X\" '((0 . \"LINE\"))) 0))))", &value), RTNORM);
    ASSERT_TRUE(value && value->restype == RT3DPOINT);
    EXPECT_DOUBLE_EQ(value->resval.rpoint[0], 40);
    EXPECT_DOUBLE_EQ(value->resval.rpoint[1], 30);
    acutRelRb(value);
}
