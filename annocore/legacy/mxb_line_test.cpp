// The first-format parts-list row: records of the older format words, written back in the
// current form; the row style taken from the drawing's xrecord (and its absence); the
// refused explode; transforms that never scale.
#include "annocore/legacy/mxb_line.h"

#include <gtest/gtest.h>

#include "annocore/legacy/legacy_test_support.h"
#include "annocore/legacy/resbuf_chain_builder.h"
#include "ed/transcript.h"

namespace {

using legacytest::FiledValues;
using legacytest::ReadFixtureEntity;
using legacytest::SharedFixture;
using legacytest::TextOf;

const FixtureDrawing& Rows() { return SharedFixture("mxbline_rows"); }

TEST(MXBLineRecord, OlderWordsReadByTheirRulesAndAreWrittenBackInTheCurrentForm) {
    // word, measured width of column 0 after the read, what is written back
    struct Case {
        int entity;
        double width0;
        const char* written;
    };
    const Case cases[] = {
        {0, 0.0,
         "I16 20031\nI16 1\nV 0 0 1\nP 180 70 0\nI16 2\nI16 1\nS \"1\"\nS \"轴\"\nD 0\nD 0\nD 0\nD 0\nD 0\nD 0\n"},
        {1, 2.2,
         "I16 20031\nI16 1\nV 0 0 1\nP 180 77 0\nI16 2\nI16 0\nS \"2\"\nS \"套筒\"\nD 0\nD 2.2\nD 0\nD 0\nD 5.5\nD 0\n"},
    };
    for (const Case& c : cases) {
        Acad::ErrorStatus status = Acad::eNotImplementedYet;
        auto row = ReadFixtureEntity<AcDbMXBLine>(Rows().entities[c.entity], &status);
        ASSERT_EQ(status, Acad::eOk);
        EXPECT_EQ(row->rowData().m_dTextWidth[0], c.width0);
        const std::string text = TextOf(FiledValues(*row, L"AcDbMXBLine"));
        EXPECT_NE(text.find(c.written), std::string::npos) << text;
    }
    auto current = ReadFixtureEntity<AcDbMXBLine>(Rows().entities[2]);
    EXPECT_EQ(TextOf(FiledValues(*current, L"AcDbMXBLine")), TextOf(Rows().entities[2]))
        << "the stacked cell files five measures";
}

class MXBLineStyle : public legacytest::LegacyDocumentTest {
protected:
    void addStyleRecord() {
        std::string problem;
        FixtureDrawing styleOnly;
        styleOnly.dictionaries = Rows().dictionaries;
        ASSERT_TRUE(addFixtureToDatabase(styleOnly, acdbHostApplicationServices()->workingDatabase(), problem))
            << problem;
    }
};

TEST_F(MXBLineStyle, WithoutARowStyleThereIsNoStyleListAndTheRowKeepsItsValues) {
    auto row = ReadFixtureEntity<AcDbMXBLine>(Rows().entities[2]);
    EXPECT_EQ(row->GetStyleList(), nullptr);
    EXPECT_EQ(row->GetRowHeight(), 7.0);
    EXPECT_EQ(row->rowData().m_dColWidth[0], 0.0);
}

TEST_F(MXBLineStyle, TheDrawingsRowStyleIsLoadedAndReportedInTheStyleListForm) {
    addStyleRecord();
    auto row = ReadFixtureEntity<AcDbMXBLine>(Rows().entities[2]);
    resbuf* style = row->GetStyleList();
    ASSERT_NE(style, nullptr);
    std::vector<double> numbers;
    std::vector<std::wstring> texts;
    for (const resbuf* item = style; item; item = item->rbnext) {
        if (item->restype == RTSTR) texts.push_back(item->resval.rstring);
        else numbers.push_back(ResbufReal(item));
    }
    acutRelRb(style);
    EXPECT_EQ(numbers, (std::vector<double>{1, 7, 3.5, 1, 1.5, 3, 7, 7, 3, 0, 3, 0}))
        << "the first colour again as item 11, zeros for items 10 and 12";
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"序号", L"15.000000", L"0", L"n", L"名称", L"45.000000", L"-1", L"m"}));
    EXPECT_EQ(row->rowData().m_dColWidth[1], 45.0);

    // Two rows share the one style; scaling one moves it but keeps the style's lengths.
    auto other = ReadFixtureEntity<AcDbMXBLine>(Rows().entities[0]);
    other->LoadRowStyle();
    other->transformBy(AcGeMatrix3d::scaling(2.0));
    EXPECT_EQ(other->GetPosition(), AcGePoint3d(360, 140, 0));
    EXPECT_EQ(other->rowData().m_dColWidth[1], 45.0);
    EXPECT_EQ(other->GetRowHeight(), 7.0);
}

TEST_F(MXBLineStyle, ExplodeIsRefusedWithItsMessageAndAddsNothing) {
    auto row = ReadFixtureEntity<AcDbMXBLine>(Rows().entities[0]);
    const size_t before = currentTranscript().text().size();
    AcDbVoidPtrArray pieces;
    EXPECT_EQ(row->explode(pieces), Acad::eNotApplicable);
    EXPECT_EQ(pieces.length(), 0);
    EXPECT_EQ(currentTranscript().text().substr(before), L"\n该实体为ZRV自定义实体，请使用'ZRV实体炸开'命令!");
}

}  // namespace
