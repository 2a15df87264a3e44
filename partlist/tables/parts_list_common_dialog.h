// CDLGXHTableCommon ("明细表", dialog 341): the general parts-list dialog, the editor's
// code for the standard class "<标准>" alone: no class choice, no re-reading of the
// drawing, no weights and no result check boxes; a list without a frame layout is placed
// from a picked upper-left corner.
#pragma once

#include "partlist/tables/parts_list_editor.h"

class CDLGXHTableCommon : public CDLGXHTableDetail {
public:
    enum { IDD = IDD_DLG_XH_TABLE_COMMON };
    explicit CDLGXHTableCommon(CWnd* parent = nullptr);

protected:
    bool IsCommon() const override { return true; }
    const wchar_t* WidthSection() const override { return L"DoRevTableCommonWidth"; }
    const wchar_t* WindowSection() const override { return L"PARTLIST_CDLGXHTableCommon"; }
};
