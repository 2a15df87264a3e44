// The two stored formats of the older balloon as entities: records read from the
// fixtures and written back (the second format with 20051, the first with 20032 and both
// arrays), older words and their flag rule, bad and oversized records, the listing, the
// entry-list operations and their refusals, the first format's style from the drawing
// and its refused explode.
#include "annocore/legacy/do_rev.h"
#include "annocore/legacy/do_rev_v2.h"

#include <gtest/gtest.h>

#include "annocore/legacy/legacy_test_support.h"
#include "annocore/legacy/resbuf_chain_builder.h"
#include "ed/transcript.h"

namespace {

using legacytest::FiledValues;
using legacytest::ReadFixtureEntity;
using legacytest::ReadInto;
using legacytest::SharedFixture;
using legacytest::TextOf;

// Checks both balloon formats by reading fixture records into entities, filing them again and
// comparing the two as text. Spoilt and oversized records are made by editing a copy of a
// fixture's value list by index, so those tests depend on the order in which the record is filed.
// Entry-list tests build their own lists with EntriesOf and count the texts with TextCounts. The
// style tests run in a document, because the first format takes its style from the working
// drawing.
const FixtureDrawing& SecondFormat() { return SharedFixture("dorev_v2_balloons"); }
const FixtureDrawing& FirstFormat() { return SharedFixture("dorev_balloons"); }

TEST(DoRevV2Record, EveryFixtureBalloonIsWrittenBackAsItWasRead) {
    for (const FixtureEntity& fixture : SecondFormat().entities) {
        // Starting from an error value means that a helper which never sets the status cannot pass
        // the check below.
        Acad::ErrorStatus status = Acad::eNotImplementedYet;
        auto balloon = ReadFixtureEntity<AcDbDoRevV2>(fixture, &status);
        ASSERT_EQ(status, Acad::eOk);
        EXPECT_EQ(TextOf(FiledValues(*balloon, L"AcDbDoRevV2")), TextOf(fixture));
        // The last position is not compared through the filed text, so it is checked against the
        // position directly.
        EXPECT_EQ(balloon->balloonData().m_ptLastPosition, balloon->GetPosition());
    }
    FixtureEntity older = SecondFormat().entities[0];
    // Value 0 is the format word. In the first format 2003 would select another layout, while here
    // the rest of the record must read exactly as before.
    older.values[0].integer = 2003;
    auto balloon = ReadFixtureEntity<AcDbDoRevV2>(older);
    EXPECT_EQ(TextOf(FiledValues(*balloon, L"AcDbDoRevV2")), TextOf(SecondFormat().entities[0]))
        << "any word reads as 20051 and is written as 20051";
}

TEST(DoRevV2Record, BadRecordsFailAndLeaveTheBalloonAsItWas) {
    struct Case {
        const char* what;
        void (*spoil)(FixtureEntity&);
    };
    // Values: 16 the count, 17 the texts per entry.
    const Case cases[] = {
        {"truncated", [](FixtureEntity& e) { e.values.resize(e.values.size() - 2); }},
        {"an Int32 where the record has an Int16", [](FixtureEntity& e) { e.values[16].type = TapeValueType::Int32; }},
        {"a negative count", [](FixtureEntity& e) { e.values[16].integer = -2; }},
        {"more entries than the tape holds", [](FixtureEntity& e) { e.values[16].integer = 20000; }},
        {"a negative number of texts", [](FixtureEntity& e) { e.values[17].integer = -1; }},
    };
    for (const Case& c : cases) {
        FixtureEntity spoilt = SecondFormat().entities[0];
        c.spoil(spoilt);
        // The balloon first holds entity 1 and is then given the spoilt entity 0, so any value
        // committed from the failed read would show up as a difference from entity 1.
        auto balloon = ReadFixtureEntity<AcDbDoRevV2>(SecondFormat().entities[1]);
        EXPECT_NE(ReadInto(*balloon, spoilt), Acad::eOk) << c.what;
        EXPECT_EQ(TextOf(FiledValues(*balloon, L"AcDbDoRevV2")), TextOf(SecondFormat().entities[1])) << c.what;
    }
}

TEST(DoRevV2Record, ThreeHundredEntriesAndLongTextsAreKeptWhole) {
    FixtureEntity big = SecondFormat().entities[0];
    const int n = 300;
    big.values[16].integer = n;
    big.values[17].integer = 1;
    // Values 0 to 32 stay: the head with the count at 16, then the eight style reals and five
    // style integers at 20 to 32. The widths then fill 33 to 332, the offsets 333 to 632 and the
    // texts 633 to 932.
    big.values.resize(33);  // up to the style integers
    for (int array = 0; array < 2; ++array)
        for (int i = 0; i < n; ++i) {
            TapeValue d;
            d.type = TapeValueType::Double;
            // Widths run from 2 to 301 and every offset is 0.25, so mixing up the two arrays or
            // shifting the widths changes the filed text.
            d.reals[0] = array == 0 ? 2.0 + i : 0.25;
            big.values.push_back(d);
        }
    for (int i = 0; i < n; ++i) {
        TapeValue text;
        text.type = TapeValueType::String;
        // Entry 7 alone has 500 characters; a text cut short on reading or writing would make the
        // final comparison fail.
        text.text = i == 7 ? std::wstring(500, L'号') : std::to_wstring(i + 1);
        big.values.push_back(text);
    }
    Acad::ErrorStatus status = Acad::eNotImplementedYet;
    auto balloon = ReadFixtureEntity<AcDbDoRevV2>(big, &status);
    ASSERT_EQ(status, Acad::eOk);
    EXPECT_EQ(balloon->GetCount(), n);
    EXPECT_EQ(TextOf(FiledValues(*balloon, L"AcDbDoRevV2")), TextOf(big));
}

TEST(DoRevV2Entities, ListingNamesTheClassBeforeEachFirstText) {
    auto balloon = ReadFixtureEntity<AcDbDoRevV2>(SecondFormat().entities[0]);
    // Only what is printed after this point is compared, since the transcript may already hold
    // other output.
    const size_t before = currentTranscript().text().size();
    balloon->list();
    // The class name stands directly before the number, giving A1, and the second text follows
    // after a tab. The first format lists the bare number in the same place.
    EXPECT_EQ(currentTranscript().text().substr(before), L"\n\tA1\tA\n\tA2\tB");
}

// An entry without texts adds a 0 and a null list gives an empty vector, so a lost entry differs
// from an emptied one.
std::vector<int> TextCounts(const ResbufListNode* list) {
    std::vector<int> counts;
    for (; list; list = list->next) {
        int count = 0;
        for (const resbuf* item = list->list; item; item = item->rbnext) ++count;
        counts.push_back(count);
    }
    return counts;
}

// Builds one entry for each count given, with its number as first text and x for the others: {2,
// 3} gives 1, x and 2, x, x. The caller takes over the nodes.
ResbufListNode* EntriesOf(std::initializer_list<int> textCounts) {
    ResbufListNode* first = nullptr;
    // This stays null until the first node exists, which lets a single assignment below either
    // begin the list or extend it.
    ResbufListNode* last = nullptr;
    int number = 1;
    for (int count : textCounts) {
        ResbufChainBuilder texts;
        for (int t = 0; t < count; ++t) texts.text(t == 0 ? std::to_wstring(number).c_str() : L"x");
        ResbufListNode* node = NewResbufListNode();
        node->list = texts.release();
        (last ? last->next : first) = node;
        last = node;
        ++number;
    }
    return first;
}

TEST(DoRevV2Entities, EntryListsAreMeasuredRenumberedAndKeptFilable) {
    AcDbDoRevV2 balloon;
    ASSERT_EQ(balloon.SetEntryList(EntriesOf({2, 3, 4})), Acad::eOk);
    EXPECT_EQ(balloon.GetCount(), 3);
    EXPECT_EQ(balloon.GetTextsPerEntry(), 2) << "the fewest texts";
    balloon.SetStartNumber(7);
    // Numbering from 7 makes the second entry 8; the number is rewritten in the entry's first
    // text.
    EXPECT_STREQ(ResbufText(balloon.GetEntryList()->next->list), L"8");
    balloon.SetTextsPerEntry(3);
    // The first entry came with two texts and has to be lengthened to three; the next call then
    // cuts all entries to one.
    EXPECT_EQ(TextCounts(balloon.GetEntryList()), (std::vector<int>{3, 3, 3}));
    balloon.SetTextsPerEntry(1);
    EXPECT_EQ(TextCounts(balloon.GetEntryList()), (std::vector<int>{1, 1, 1}));

    EXPECT_EQ(balloon.SetCount(5), Acad::eInvalidInput) << "three entries are filed";
    EXPECT_EQ(balloon.SetEntryList(nullptr), Acad::eInvalidInput);
    const resbuf* one = nullptr;
    EXPECT_EQ(balloon.SetSingleEntry(one, 2, L"", L"", L""), Acad::eInvalidInput);
    // The refused calls above must also leave the list's count alone, so it is still 3.
    EXPECT_EQ(balloon.GetCount(), 3);

    AcDbDoRevV2 wide;
    wide.SetEntryList(EntriesOf({30, 30}));
    // The fewest texts here is 30, which is not accepted as a number per entry; the result falls
    // back to 1 and not to some upper limit.
    EXPECT_EQ(wide.GetTextsPerEntry(), 1);
    AcDbDoRevV2 empty;
    empty.MeasureEntryList(nullptr);
    EXPECT_EQ(empty.GetCount(), 0);
    // This format reports at least one text per entry even for an empty list, where
    // AcDbDoRev::measureList would give 0.
    EXPECT_EQ(empty.GetTextsPerEntry(), 1);

    // The copy is the caller's own and is released at the end of the test, apart from the
    // balloon's list.
    ResbufListNode* copy = balloon.CopyEntryList();
    EXPECT_EQ(copy->next->spareLink, copy) << "the copy links back";
    EXPECT_EQ(copy->list->restype, 1);
    FreeResbufListNodes(copy);
}

TEST(DoRevRecord, OlderWordsAreReadByTheirRulesAndWrittenBackAs20032) {
    // 1999: right side, head above the bend, column: the numbering is reversed.
    auto oldest = ReadFixtureEntity<AcDbDoRev>(FirstFormat().entities[0]);
    // The value 3 is the column bit 1 with the reversal bit 2 added while reading.
    EXPECT_EQ(oldest->balloonData().m_iArrayFlags, 3);
    const std::string written = TextOf(FiledValues(*oldest, L"AcDbDoRev"));
    // Equal positions mean that the first 16-bit value in the written record is the new word.
    EXPECT_EQ(written.find("I16 20032\n"), written.find("I16 "));
    // The zeros just ahead of the first text are widths and offsets, which word 1999 does not file
    // but the written record does.
    EXPECT_NE(written.find("D 1\nD 0\nD 0\nD 0\nD 0\nS \"1\""), std::string::npos) << written;

    auto word2003 = ReadFixtureEntity<AcDbDoRev>(FirstFormat().entities[1]);
    EXPECT_EQ(word2003->balloonData().m_dTextWidth[4], 2.2) << "four widths land in entries 1 to 4";
    // The word 2003 loop starts at index 1, so entry 0 keeps its zero.
    EXPECT_EQ(word2003->balloonData().m_dTextWidth[0], 0.0);

    auto current = ReadFixtureEntity<AcDbDoRev>(FirstFormat().entities[2]);
    EXPECT_EQ(TextOf(FiledValues(*current, L"AcDbDoRev")), TextOf(FirstFormat().entities[2]));
    EXPECT_EQ(current->balloonData().m_iArrayFlags, 1) << "20032 keeps its flags";
}

class DoRevStyle : public legacytest::LegacyDocumentTest {};

TEST_F(DoRevStyle, WithoutAStyleRecordTheSizesStayZeroAndNothingIsSaid) {
    auto balloon = ReadFixtureEntity<AcDbDoRev>(FirstFormat().entities[2]);
    ACHAR name[64], prefix[64], suffix[64];
    int integers[8] = {};
    // Filling with -1 tells a slot that was never written from one that was set to zero.
    double reals[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    balloon->GetStyle(name, prefix, suffix, integers, reals);
    EXPECT_EQ(reals[0], -1.0) << "left as the caller set it";
    EXPECT_EQ(reals[5], 0.0);
    EXPECT_EQ(integers[4], 2) << "the count";
}

TEST_F(DoRevStyle, GetStyleLoadsTheDrawingsStyleBeforeAnyDraw) {
    FixtureDrawing styleOnly;
    // Only the dictionaries are taken over, so the drawing gets the style record without any
    // balloons from the fixture.
    styleOnly.dictionaries = FirstFormat().dictionaries;
    std::string problem;
    ASSERT_TRUE(addFixtureToDatabase(styleOnly, acdbHostApplicationServices()->workingDatabase(), problem));
    auto balloon = ReadFixtureEntity<AcDbDoRev>(FirstFormat().entities[2]);
    ACHAR name[64], prefix[64], suffix[64];
    int integers[8] = {};
    double reals[8] = {};
    balloon->GetStyle(name, prefix, suffix, integers, reals);
    // In order these are text gap 1, head height 7, label margin 1, head gap 2, head size 7, text
    // height 3.5 and end-mark size 3; the integers are line colour 3, text colour 7 and end mark
    // 0.
    EXPECT_EQ(std::vector<double>(reals + 1, reals + 8), (std::vector<double>{1, 7, 1, 2, 7, 3.5, 3}));
    EXPECT_EQ(std::vector<int>(integers + 5, integers + 8), (std::vector<int>{3, 7, 0}));

    balloon->transformBy(AcGeMatrix3d::scaling(2.0));
    // A scaled head size would be 14.
    EXPECT_EQ(balloon->balloonData().m_dHeadSize, 7.0) << "no transform scales the first format";

    // Taken before list, so the expected text covers both the listing and the refusal printed by
    // explode.
    const size_t before = currentTranscript().text().size();
    balloon->list();
    AcDbVoidPtrArray pieces;
    EXPECT_EQ(balloon->explode(pieces), Acad::eNotApplicable);
    EXPECT_EQ(pieces.length(), 0);
    EXPECT_EQ(currentTranscript().text().substr(before),
              L"\n\t1\tA\n\t2\tB\n该实体为ZRV自定义实体，请使用'ZRV实体炸开'命令!");
}

}  // namespace
