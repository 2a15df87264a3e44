// The border columns and the title refresh through the loaded module: c:ZRVfjl and
// c:ZRVcsl through the record-editor stand-in (turned on a turned border, nested in the
// border's block in block mode, a message without a column), and zrv_txbtl_scale_lsp in
// plain mode twice in a row.
#include <cmath>

#include "draftcmd/tools/border_fill_fixture.h"

namespace {

class BorderColumnsTest : public BorderFillTest {
protected:
    // The TEXT contents of the definition of the nested insert marked with the application
    // inside the border's block.
    static std::vector<std::wstring> nestedTexts(const wchar_t* app) {
        std::vector<std::wstring> texts;
        forEachInDefinition(L"(cdr (assoc 2 (entget border)))", [&](const ads_name entity) {
            resbuf* apps = acutBuildList(RTSTR, app, 0);
            resbuf* list = acdbEntGetX(entity, apps);
            acutRelRb(apps);
            // acdbEntGetX adds group -3 when the entity carries data of the requested application,
            // so its presence is the marker; group 2 of the same list is the insert's block name.
            bool marked = false;
            std::wstring block;
            for (resbuf* rb = list; rb; rb = rb->rbnext) {
                marked = marked || rb->restype == -3;
                if (rb->restype == 2) block = rb->resval.rstring;
            }
            acutRelRb(list);
            // forEachInDefinition evaluates its argument as LISP, so the plain block name is put
            // in quotes to become a string literal.
            if (marked)
                forEachInDefinition(L"\"" + block + L"\"", [&](const ads_name text) {
                    resbuf* l = acdbEntGet(text);
                    for (resbuf* rb = l; rb; rb = rb->rbnext)
                        if (rb->restype == 1) texts.push_back(rb->resval.rstring);
                    acutRelRb(l);
                });
        });
        return texts;
    }
    // Finds the definition through the block table record, whose group -2 is the first entity, and
    // visits from there. A name not in the table gives an empty list, so nothing is visited.
    template <typename Visit>
    static void forEachInDefinition(const std::wstring& blockExpression, Visit visit) {
        const std::wstring name = LispText(blockExpression);
        resbuf* record = acdbTblSearch(L"block", name.c_str(), 0);
        ads_name entity{};
        bool more = false;
        for (resbuf* rb = record; rb; rb = rb->rbnext)
            if (rb->restype == -2) {
                // Copied out because the record is released before the walk starts.
                ads_name_set(rb->resval.rlname, entity);
                more = true;
            }
        acutRelRb(record);
        // The current entity is visited before the step to the next one. The comma makes the
        // assignment count as true, so the loop ends when acdbEntNext finds no successor.
        for (ads_name next; more; more = acdbEntNext(entity, next) == RTNORM && (ads_name_set(next, entity), true))
            visit(entity);
    }
};

TEST_F(BorderColumnsTest, ColumnsAreFilledThroughTheEditorAndReadTopToBottomOnATurnedBorder) {
    struct Column {
        const wchar_t* command;
        const wchar_t* data;
        const wchar_t* field;
        double x1, y1, x2, y2;
    };
    // The four numbers are the box the text must lie strictly inside: x 5 to 15 and y 100 to 160
    // for the left column. The same box serves both turns, so turning the text mustn't carry it
    // out of its column.
    for (const Column& column : {Column{L"(c:ZRVfjl)", L"QDN_BORDER_LEFT_data", L"借用件登记", 5, 100, 15, 160},
                                 Column{L"(c:ZRVcsl)", L"QDN_BORDER_TopRight_data", L"模数", 340, 270, 400, 280}}) {
        for (const auto& [turn, rotation] : std::vector<std::pair<std::wstring, double>>{{L"0", 0.0}, {L"1", 1.5 * M_PI}}) {
            eraseEverything();
            lisp(L"(setq border (mkborder 1.0 \"" + turn + L"\" 0.0) edits (list (cons \"" + column.field +
                 L"\" \"Q-7\")))");
            lisp(column.command);
            EXPECT_TRUE(LispHolds(L"(equal seen '(\"数据处理\" 0))")) << column.command;
            EXPECT_EQ(fieldData(column.data), (std::vector<std::wstring>{L"名称           内容",
                                                                        std::wstring(column.field) + L" Q-7"}))
                << column.command;
            const auto texts = cellTexts();
            // Has to be an ASSERT: without a match, the find below would return the end iterator
            // and be dereferenced.
            ASSERT_EQ(texts.count(L"Q-7"), 1u) << column.command << turn;
            const CellText& text = texts.find(L"Q-7")->second;
            // Adding a full turn before fmod brings a negative angle into range: -0.5 pi becomes
            // 1.5 pi, which is what the turned border expects.
            EXPECT_NEAR(std::fmod(text.rotation + 2 * M_PI, 2 * M_PI), rotation, 1e-9) << column.command << turn;
            EXPECT_TRUE(text.at.x > column.x1 && text.at.x < column.x2 && text.at.y > column.y1 &&
                        text.at.y < column.y2)
                << column.command << turn << " at " << text.at.x << "," << text.at.y;
        }
    }
}

TEST_F(BorderColumnsTest, NoColumnToFillIsReported) {
    lisp(L"(c:ZRVcsl)");
    EXPECT_NE(transcript().find(L"没有可填写的参数栏"), std::wstring::npos) << transcript();
    lisp(L"(c:ZRVfjl)");
    EXPECT_NE(transcript().find(L"没有可填写的附加栏"), std::wstring::npos) << transcript();
    EXPECT_FALSE(LispHolds(L"calls"));
}

TEST_F(BorderColumnsTest, InBlockModeTheColumnGoesIntoTheBordersBlock) {
    setKavel(L"if_border_blk", L"1");
    lisp(L"(setq border (mkborder 1.0 \"0\" 0.0) edits '((\"模数\" . \"M2\")))");
    lisp(L"(c:ZRVcsl)");
    EXPECT_TRUE(cellTexts().empty()) << "no loose texts";
    EXPECT_EQ(nestedTexts(L"qdn_Csl_data"), (std::vector<std::wstring>{L"M2"}));
    // The second fill shows its texts in the same nested insert.
    lisp(L"(setq edits '((\"模数\" . \"M3\")))");
    lisp(L"(c:ZRVcsl)");
    EXPECT_TRUE(cellTexts().empty());
    // nestedTexts gathers from every marked insert, so a second insert beside the first would give
    // M2 and M3 here; M3 alone shows replacement.
    EXPECT_EQ(nestedTexts(L"qdn_Csl_data"), (std::vector<std::wstring>{L"M3"}));
}

TEST_F(BorderColumnsTest, TheTitleRefreshKeepsOnlyItsLastTexts) {
    lisp(L"(setq border (mkborder 1.0 \"0\" 0.0) edits '((\"图样名称\" . \"泵盖\")))");
    lisp(L"(c:ZRVbtl)");
    // The count after the normal fill is the measure for both refreshes, in the drawing and in the
    // selection set.
    const size_t filled = cellTexts().size();
    // The second run starts with a symbol already set by the first, which has to end up holding
    // the new texts.
    for (int run = 0; run < 2; ++run) {
        lisp(L"(zrv_txbtl_scale_lsp border)");
        const auto texts = cellTexts();
        EXPECT_EQ(texts.size(), filled) << "the old texts of the cells are replaced, run " << run;
        EXPECT_EQ(texts.count(L"泵盖"), 1u);
        // The symbol holds this run's title texts, all of them still in the drawing.
        EXPECT_TRUE(LispHolds(L"(eq (type ZRV_LAST_TK_TEXT_SS) 'PICKSET)"));
        EXPECT_TRUE(LispHolds(L"(= (sslength ZRV_LAST_TK_TEXT_SS) " + std::to_wstring(filled) + L")")) << run;
        EXPECT_TRUE(LispHolds(L"(entget (ssname ZRV_LAST_TK_TEXT_SS 0))")) << run;
    }
    // A string isn't an entity name, so the refresh stops at its argument check and prints the
    // message.
    lisp(L"(zrv_txbtl_scale_lsp \"border\")");
    EXPECT_NE(transcript().find(L"找不到图框，不能填写比例。"), std::wstring::npos);
}

}  // namespace
