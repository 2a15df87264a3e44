// The drawing-conversion rules: the wildcard match, how the rules file is read into
// sections, and what each kind of section does to entities and block definitions.
#include "annocore/frame/conversion_rules.h"

#include <gtest/gtest.h>

#include <string>

#include "annocore/frame/wildcard_match.h"
#include "db/db.h"
#include "db/dims/dimension.h"
#include "db/entities/block_reference.h"
#include "db/entities/circle.h"
#include "db/entities/line.h"
#include "db/entities/text.h"
#include "db/entlist/entity_lists.h"
#include "db/tables/layer_table_record.h"
#include "db/tables/style_table_records.h"
#include "ed/document.h"
#include "lisp/lisp_engine.h"

namespace {

TEST(MatchWildcard, StarsQuestionMarksAndCase) {
    struct Case {
        const wchar_t* name;
        const wchar_t* pattern;
        bool matches;
    } cases[] = {
        {L"BOLT", L"*", true},       {L"", L"*", true},          {L"", L"", true},          {L"", L"?", false},
        {L"BOLT", L"B?LT", true},    {L"BOLT", L"B*", true},     {L"BOLT", L"*T", true},    {L"BOLT", L"*O*", true},
        {L"BOLT", L"bolt", false},   {L"BOLT", L"BOL", false},   {L"BOLT", L"BOLT?", false}, {L"BOLT", L"**B**T**", true},
        {L"螺栓M10", L"螺栓*", true}, {L"螺栓M10", L"?栓M??", true}, {L"AXB", L"A?C", false},
    };
    for (const Case& c : cases) EXPECT_EQ(MatchWildcard(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
}

TEST(ChangeSections, FileLinesBecomeSortedSectionsOfUpperCasedRules) {
    EXPECT_EQ(GetChangeSectionKind(L"[图层转换]"), 1);
    EXPECT_EQ(GetChangeSectionKind(L"[文字样式转换]anything after"), 5);
    EXPECT_EQ(GetChangeSectionKind(L"[图块图层转换"), 3) << "no closing bracket: to the end of the line";
    EXPECT_EQ(GetChangeSectionKind(L"[ 图层转换 ]"), 0) << "spaces are not trimmed";
    EXPECT_EQ(GetChangeSectionKind(L"图层转换"), 0);

    CStringArray lines;
    for (const wchar_t* line : {L"7=ignored before any header", L"[文字样式转换]", L"Standard=Narrow", L"", L"[其他]",
                                L"1=SKIPPED", L"[图层转换]", L"1 = center", L"2=隐藏线", L"[图元图层转换]", L"line",
                                L"[图层转换]", L"3=third", L"[尺寸样式转换]"})
        lines.Add(line);
    ChangeEntityList list;
    ParseChangeSections(lines, list);
    ASSERT_EQ(list.size(), 5u) << "the last header has no rules";
    int kinds[] = {0, 0, 1, 3, 4};
    for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i]->Kind(), kinds[i]) << i;
    EXPECT_EQ(list[0]->Rules(), (std::vector<ChangeRule>{{L"1 ", L" CENTER"}, {L"2", L"隐藏线"}}));
    EXPECT_EQ(list[1]->Rules(), (std::vector<ChangeRule>{{L"3", L"THIRD"}})) << "sections of one kind keep file order";
    EXPECT_EQ(list[2]->Rules(), (std::vector<ChangeRule>{{L"LINE", L"LINE"}})) << "a line without '='";
    EXPECT_TRUE(list[3]->Rules().empty());
    EXPECT_EQ(list[4]->Rules(), (std::vector<ChangeRule>{{L"STANDARD", L"NARROW"}}));
    for (ChangeEntity* e : list) delete e;
}

class ConversionRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        acDocManager->createDocument(L"Convert.dwg");
        db = acdbHostApplicationServices()->workingDatabase();
    }
    void TearDown() override { acDocManager->destroyAllDocuments(); }

    static void eval(const std::wstring& lisp) { ASSERT_EQ(lispEvaluate(lisp), RTNORM) << lisp.c_str(); }
    // Runs the sections (file text) over every entity of model space.
    void apply(const wchar_t* rules) {
        CStringArray lines;
        std::wstring text = rules;
        size_t start = 0;
        for (size_t end; (end = text.find(L'\n', start)) != std::wstring::npos; start = end + 1)
            lines.Add(text.substr(start, end - start).c_str());
        ChangeEntityList list;
        ParseChangeSections(lines, list);
        AcDbBlockTable* table = nullptr;
        db->getBlockTable(table, AcDb::kForRead);
        AcDbBlockTableRecord* space = nullptr;
        table->getAt(ACDB_MODEL_SPACE, space, AcDb::kForRead);
        table->close();
        AcDbBlockTableRecordIterator* it = nullptr;
        space->newIterator(it);
        for (; !it->done(); it->step()) {
            AcDbEntity* entity = nullptr;
            if (it->getEntity(entity, AcDb::kForWrite) != Acad::eOk) continue;
            ApplyChangeEntityList(list, entity);
            entity->close();
        }
        delete it;
        space->close();
        for (ChangeEntity* e : list) delete e;
    }
    // "<layer>/<colour>" of every entity of a block (or model space), in order.
    std::wstring contents(const wchar_t* block) {
        AcDbBlockTable* table = nullptr;
        db->getBlockTable(table, AcDb::kForRead);
        AcDbBlockTableRecord* record = nullptr;
        table->getAt(block, record, AcDb::kForRead);
        table->close();
        std::wstring text;
        AcDbBlockTableRecordIterator* it = nullptr;
        record->newIterator(it);
        for (; !it->done(); it->step()) {
            AcDbEntity* entity = nullptr;
            it->getEntity(entity, AcDb::kForRead);
            ACHAR* layer = entity->layer();
            text += std::wstring(layer) + L"/" + std::to_wstring(entity->colorIndex()) + L" ";
            acutDelString(layer);
            entity->close();
        }
        delete it;
        record->close();
        return text;
    }
    // A block PART of a white line and a BYLAYER circle, a block OUTER holding a
    // reference to PART and a yellow line, one reference to each in model space, then a
    // red and a white line.
    void makeDrawing() {
        eval(L"(entmake '((0 . \"BLOCK\") (2 . \"PART\") (10 0.0 0.0 0.0) (70 . 0)))");
        eval(L"(entmake '((0 . \"LINE\") (8 . \"0\") (62 . 7) (10 0.0 0.0 0.0) (11 5.0 0.0 0.0)))");
        eval(L"(entmake '((0 . \"CIRCLE\") (8 . \"0\") (10 0.0 0.0 0.0) (40 . 2.0)))");
        eval(L"(entmake '((0 . \"ENDBLK\")))");
        eval(L"(entmake '((0 . \"BLOCK\") (2 . \"OUTER\") (10 0.0 0.0 0.0) (70 . 0)))");
        eval(L"(entmake '((0 . \"INSERT\") (2 . \"PART\") (10 0.0 0.0 0.0)))");
        eval(L"(entmake '((0 . \"LINE\") (8 . \"0\") (62 . 2) (10 0.0 0.0 0.0) (11 5.0 5.0 0.0)))");
        eval(L"(entmake '((0 . \"ENDBLK\")))");
        eval(L"(entmake '((0 . \"INSERT\") (2 . \"PART\") (10 10.0 10.0 0.0)))");
        eval(L"(entmake '((0 . \"INSERT\") (2 . \"OUTER\") (10 30.0 10.0 0.0)))");
        eval(L"(entmake '((0 . \"LINE\") (62 . 1) (10 0.0 0.0 0.0) (11 9.0 0.0 0.0)))");
        eval(L"(entmake '((0 . \"LINE\") (62 . 7) (10 0.0 5.0 0.0) (11 9.0 5.0 0.0)))");
    }
    AcDbDatabase* db = nullptr;
};

TEST_F(ConversionRulesTest, ColourRulesReachIntoBlocksAndAKey256CatchesWhatWasMoved) {
    makeDrawing();
    apply(L"[图层转换]\n7=OUTLINE\n256=OTHER\n1=RED\n");
    EXPECT_EQ(contents(L"PART"), L"OTHER/256 OTHER/256 ");
    EXPECT_EQ(contents(L"OUTER"), L"0/256 0/2 ") << "a nested reference keeps its layer";
    EXPECT_EQ(contents(ACDB_MODEL_SPACE), L"0/256 0/256 RED/256 OUTLINE/256 ")
        << "references keep their layer; top-level entities go by their colour number, first rule only";
    EXPECT_TRUE(LayerExists(L"OUTLINE"));
}

TEST_F(ConversionRulesTest, TypeRulesCreateTheLayerOnlyThroughBlocks) {
    eval(L"(entmake '((0 . \"LINE\") (62 . 3) (10 0.0 9.0 0.0) (11 9.0 9.0 0.0)))");
    makeDrawing();
    apply(L"[图元图层转换]\nLINE=LINES\n");
    EXPECT_EQ(contents(ACDB_MODEL_SPACE), L"0/3 0/256 0/256 LINES/256 LINES/256 ")
        << "the first line comes before any reference made the layer; later ones find it";
    EXPECT_EQ(contents(L"PART"), L"LINES/256 0/256 ");
    EXPECT_EQ(contents(L"OUTER"), L"0/256 LINES/256 ");
    apply(L"[图元图层转换]\nline=LINES\nCIRCLE=CIRCLES\n");
    EXPECT_EQ(contents(ACDB_MODEL_SPACE), L"LINES/256 0/256 0/256 LINES/256 LINES/256 ");
    EXPECT_EQ(contents(L"PART"), L"LINES/256 CIRCLES/256 ");
}

TEST_F(ConversionRulesTest, BlockNameRulesMoveReferencesAndContentsToAnExistingLayer) {
    makeDrawing();
    apply(L"[图块图层转换]\n*=PARTS\n");
    EXPECT_EQ(contents(ACDB_MODEL_SPACE), L"0/256 0/256 0/1 0/7 ") << "PARTS does not exist: nothing";
    EXPECT_FALSE(LayerExists(L"PARTS"));
    eval(L"(command \"_.-LAYER\" \"N\" \"PARTS\" \"\")");
    apply(L"[图块图层转换]\nOUT*=PARTS\n");
    EXPECT_EQ(contents(ACDB_MODEL_SPACE), L"0/256 PARTS/256 0/1 0/7 ");
    EXPECT_EQ(contents(L"OUTER"), L"0/256 PARTS/256 ");
    EXPECT_EQ(contents(L"PART"), L"PARTS/256 PARTS/256 ") << "the nested block's contents as well";
}

TEST_F(ConversionRulesTest, StyleRulesCompareUpperCasedStyleNames) {
    eval(L"(command \"_.-STYLE\" \"Narrow\" \"txt\" 0 0.7 0 \"N\" \"N\" \"N\")");
    eval(L"(entmake '((0 . \"TEXT\") (7 . \"Standard\") (10 0.0 0.0 0.0) (40 . 2.5) (1 . \"A\")))");
    eval(L"(entmake '((0 . \"TEXT\") (7 . \"Narrow\") (10 0.0 5.0 0.0) (40 . 2.5) (1 . \"B\")))");
    apply(L"[文字样式转换]\nStandard=narrow\nNARROW=MISSING\n");
    ads_name first, second;
    ASSERT_EQ(acdbEntNext(nullptr, first), RTNORM);
    ASSERT_EQ(acdbEntNext(first, second), RTNORM);
    auto styleOf = [](ads_name e) {
        resbuf* data = acdbEntGet(e);
        std::wstring style;
        for (resbuf* rb = data; rb; rb = rb->rbnext)
            if (rb->restype == 7) style = rb->resval.rstring;
        acutRelRb(data);
        return style;
    };
    EXPECT_EQ(styleOf(first), L"Narrow");
    EXPECT_EQ(styleOf(second), L"Narrow") << "a style that does not exist is never made";
}

}  // namespace
