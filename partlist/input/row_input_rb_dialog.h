// CDLGXHTableInput_RB (dialog 345): the RB edition's row-content dialog. Against the
// standard dialog: the borrowed-part button 268 for the class "借用件" (a row of the
// drawings-to-database dialog copied in, with 编号 and 借用产品代号 made from the drawing's
// name), no auto-update boxes (a total is computed only into an empty 总重 cell), the
// section button writing only the name (and only with MatWeight.mdb present), standard
// parts without their further properties, no 备注 role and a list of chosen drawings of
// its own.
#pragma once

#include "partlist/input/row_input_dialog.h"

class CDLGXHTableInput_RB : public CDLGXHTableInput {
public:
    explicit CDLGXHTableInput_RB(CWnd* parent = nullptr);

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnChooseBorrowedPart();
    DECLARE_MESSAGE_MAP()

    CStringArray& ChosenDrawings() override;
    bool HasAutoBoxes() const override { return false; }
    bool HasRemarkRole() const override { return false; }
    bool EmptiesNullCells() const override { return true; }
    void PickStandardParts() override;
    void ChooseSection() override;

    CImgButton m_btnBorrowed;
};

CStringArray& ChosenDrawingFilesRB();

// 编号 and 借用产品代号 of a borrowed row: the drawing name cut at its last "-" gives the
// product code before it and, from the first two characters after it, the prefix of the
// number; no "-": the whole name and no prefix.
void BorrowedPartNames(const CString& drawingName, const CString& number, CString& partNumber, CString& productCode);
