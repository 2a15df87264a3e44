// The fixture of the border and table fill tests through the loaded module: an install
// copy without the gear-table module, LISP stand-ins of the record editors that edit the
// record file (values by name from the alist `edits`; `cancel` answers nil), `mkborder`
// making an A3 border insert with its sheet record and the layouts of the title block,
// the two border columns and the mark column, and readers of the marked cell texts and
// of a border's stored lines.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/frame/draftcmd_module_fixture.h"
#include "draftcmd/tools/field_data.h"
#include "ge/point3d.h"
#include "lispkit/xdata_kit.h"
#include "win/text_files.h"

inline constexpr const wchar_t* kEditorStandIn = LR"(
(defun qdn_kvdata3_new (caption path flag / f line lines prev)
  (setq seen (list caption flag) calls (1+ (if calls calls 0)))
  (if cancel nil
    (progn
      (setq f (open path "r"))
      (while (setq line (read-line f)) (setq lines (cons line lines)))
      (close f)
      (setq lines (reverse lines) f (open path "w"))
      (foreach line lines
        (write-line (if (and prev (assoc prev edits)) (cdr (assoc prev edits)) line) f)
        (setq prev line))
      (close f)
      lines)))
(defun qdn_kvdata3 (caption path flag) (qdn_kvdata3_new caption path flag))
)";

// (mkborder scale turn dx): a border at (dx 0) whose cells are shifted by dx.
inline constexpr const wchar_t* kMakeBorder = LR"(
(defun cell (n h x1 y1 x2 y2)
  (list (cons 1000 n) (cons 1000 h) (list 1011 (+ dx x1) y1 0.0) (list 1011 (+ dx x2) y2 0.0)))
(defun layout (app cells) (cons app (append (list '(1002 . "{")) (apply 'append cells) (list '(1002 . "}")))))
(defun mkborder (scale turn offset)
  (setq dx offset)
  (foreach a '("QDN_TK_DATA" "qdn_title_table" "QDN_MARK_COL" "QDN_BORDER_LEFT" "QDN_BORDER_TopRight") (regapp a))
  (entmake (list '(0 . "INSERT") '(2 . "BORDER") (list 10 dx 0.0 0.0)
    (list -3
      (list "QDN_TK_DATA" '(1002 . "{") '(1000 . "A3") '(1040 . 420.0) '(1040 . 297.0) '(1000 . "-")
            (cons 1040 scale) '(1000 . "") '(1000 . "") (cons 1000 turn) '(1002 . "}"))
      (layout "qdn_title_table"
        (list (cell "图样名称" "5" 300.0 30.0 400.0 45.0) (cell "图样代号" "5" 300.0 15.0 400.0 30.0)
              (cell "比例" "3.5" 260.0 15.0 280.0 25.0) (cell "折算图幅" "3.5" 280.0 15.0 300.0 25.0)
              (cell "文件编码" "3.5" 300.0 5.0 330.0 15.0) (cell "设计" "2" 235.0 5.0 260.0 15.0)
              (cell "审核" "2" 260.0 15.0 235.0 5.0) (cell "重量" "3.5" 200.0 5.0 235.0 15.0)
              (cell "图幅" "3.5" 200.0 15.0 235.0 25.0)))
      (layout "QDN_MARK_COL" (list (cell "图号" "5" 5.0 250.0 75.0 262.0)))
      (layout "QDN_BORDER_LEFT" (list (cell "借用件登记" "3.5" 5.0 100.0 15.0 160.0)))
      (layout "QDN_BORDER_TopRight" (list (cell "模数" "3.5" 340.0 270.0 400.0 280.0))))))
  (entlast))
)";

struct CellText {
    std::wstring text;
    AcGePoint3d at;  // alignment point
    double height = 0, widthFactor = 1, rotation = 0;
    int horizontal = 0;
};

class BorderFillTest : public DraftModuleTest {
protected:
    void PrepareInstall() override { std::filesystem::remove(support() / "cogsheet24.arx"); }
    void SetUp() override {
        DraftModuleTest::SetUp();
        ASSERT_EQ(lispEvaluate(L"(entmake '((0 . \"BLOCK\") (2 . \"BORDER\") (10 0.0 0.0 0.0) (70 . 0)))"
                               L"(entmake '((0 . \"LINE\") (10 0.0 0.0 0.0) (11 420.0 297.0 0.0)))"
                               L"(entmake '((0 . \"ENDBLK\")))"),
                  RTNORM);
        ASSERT_EQ(lispEvaluate(kEditorStandIn), RTNORM);
        // The drawing's scale, which typed tables and the border change take.
        ASSERT_EQ(lispEvaluate(L"(setq zidur_scale 1.0)"), RTNORM);
        ASSERT_EQ(lispEvaluate(kMakeBorder), RTNORM);
    }
    std::filesystem::path recordFile() const { return support() / "title_table.dat"; }

    static void lisp(const std::wstring& expression) { ASSERT_EQ(lispEvaluate(expression), RTNORM) << expression; }

    static std::vector<std::wstring> linesOf(const ads_name entity, const wchar_t* app) {
        resbuf* xdata = GetXDataOf(entity, app);
        std::vector<std::wstring> lines = xdata ? ReadFieldData(xdata) : std::vector<std::wstring>{};
        acutRelRb(xdata);
        return lines;
    }
    // The stored lines of the data application on the entity the LISP symbol holds.
    static std::vector<std::wstring> fieldData(const wchar_t* app = L"qdn_title_table_data",
                                               const wchar_t* symbol = L"border") {
        resbuf* carrier = nullptr;
        lispEvaluate(symbol, &carrier);
        std::vector<std::wstring> lines;
        if (carrier && carrier->restype == RTENAME) lines = linesOf(carrier->resval.rlname, app);
        acutRelRb(carrier);
        return lines;
    }
    // The texts marked with the application, by content.
    static std::multimap<std::wstring, CellText> cellTexts(const wchar_t* marker = L"qdn_tk_table_data") {
        std::multimap<std::wstring, CellText> texts;
        resbuf* filter = acutBuildList(-3, 1001, marker, 0);
        ads_name set;
        const bool any = acedSSGet(L"X", nullptr, nullptr, filter, set) == RTNORM;
        acutRelRb(filter);
        if (!any) return texts;
        Adesk::Int32 n = 0;
        acedSSLength(set, &n);
        for (Adesk::Int32 i = 0; i < n; ++i) {
            ads_name e;
            acedSSName(set, i, e);
            resbuf* list = acdbEntGet(e);
            CellText t;
            for (resbuf* rb = list; rb; rb = rb->rbnext) {
                if (rb->restype == 1) t.text = rb->resval.rstring;
                if (rb->restype == 11) t.at.set(rb->resval.rpoint[0], rb->resval.rpoint[1], rb->resval.rpoint[2]);
                if (rb->restype == 40) t.height = rb->resval.rreal;
                if (rb->restype == 41) t.widthFactor = rb->resval.rreal;
                if (rb->restype == 50) t.rotation = rb->resval.rreal;
                if (rb->restype == 72) t.horizontal = rb->resval.rint;
            }
            acutRelRb(list);
            texts.emplace(t.text, t);
        }
        acedSSFree(set);
        return texts;
    }
    // The text of the title block (below the mark column) with the content.
    static const CellText& titleText(const std::multimap<std::wstring, CellText>& texts, const std::wstring& content) {
        static const CellText none;
        for (auto [it, end] = texts.equal_range(content); it != end; ++it)
            if (it->second.at.y < 100.0) return it->second;
        return none;
    }
    static bool tempViewLeft() {
        resbuf* view = acdbTblSearch(L"VIEW", L"zrv_tempt_view", 0);
        acutRelRb(view);
        return view != nullptr;
    }
    static void eraseEverything() {
        ads_name set;
        if (acedSSGet(L"X", nullptr, nullptr, nullptr, set) != RTNORM) return;
        Adesk::Int32 n = 0;
        acedSSLength(set, &n);
        for (Adesk::Int32 i = 0; i < n; ++i) {
            ads_name e;
            if (acedSSName(set, i, e) == RTNORM) acdbEntDel(e);
        }
        acedSSFree(set);
    }
    void prepareRecordFile(const std::wstring& lines) { ASSERT_TRUE(winWriteTextFile(recordFile().wstring(), lines)); }
    // A first line for the key in the copy's kavel.cfg (the first line wins).
    void setKavel(const std::wstring& key, const std::wstring& value) {
        const std::string text = readFile(support() / "kavel.cfg");
        writeFile(support() / "kavel.cfg", winEncodeText(key + L" " + value + L"\r\n") + text);
    }
};
