// The lines of a drawing catalogue ("图样目录"), one parts-list row each, made from the
// catalogue table "图纸目录" of a summary file: the cells of each drawing under the
// columns of the catalogue's table definition, and the first line, which stands for the
// catalogue sheet itself and is made from the first drawing.
#pragma once

#include "mfc/collections.h"
#include "mfc/cstring.h"

class CKVDoRevTableDefine;

class CatalogueColumns {
public:
    // Every column text of the definition with at least five pieces: its title and its
    // size text (width "|" show flag, as the definition holds them).
    explicit CatalogueColumns(const CKVDoRevTableDefine& define);
    // The size text of a title; "8.000000|1" for 序号, 自然张数, 备件管理号 and 备注 when
    // the definition has no such column; false (no cell) for any other title.
    bool SizeText(const CString& title, CString& size) const;
    // "{[自然张数]|1|T}{[备件管理号]||O}{[备注]||M}", with an empty 自然张数 for a blank tail.
    CString Tail(bool withSheet) const;

private:
    CStringArray titles_, sizes_;
};

// The summary attribute's column title: Code 图号, Name 名称, PaperType 幅面.
CString CatalogueTitle(const CString& attribute);

// The catalogue sheet's line from the first drawing's attributes: 幅面 becomes A4, 名称
// gets " 图样目录" and gives the title-block name, 图号 (less a trailing "(...)")
// gets "TM" (" TM" when it had none) and gives the title-block number; number 1.
CString CatalogueSheetDetail(const CatalogueColumns& columns, const CStringArray& names, const CStringArray& values,
                             CString& titleName, CString& titleNumber);
// A drawing's line, numbered as given; the sheet tail when it has a paper size.
CString CatalogueDrawingDetail(const CatalogueColumns& columns, const CStringArray& names, const CStringArray& values,
                               int number);

// Sets field `field` of the first cell group whose title (brackets dropped) is the title;
// a group of fewer fields, or a detail without groups, stays as it is.
void SetColumnDetailValue(CString& detail, const CString& title, const CString& value, int field);
