// CDLGDblClickSet (template 202) and LISP C:ZRVDblClickSet: the user chooses what a
// double-click on a line or a dimension does, the module's own editing (radio 204) or the
// host's Properties palette (radio 205). OK stores the choice as DblClickEnable of the
// settings file (1 or 0); it takes effect when the module is next loaded.
#pragma once

#include "mfc/cdialog.h"
#include "widgets/img_button.h"

enum DblClickSetDialogId : unsigned {
    IDD_DBLCLICK_SET = 202,
    IDC_DBLCLICK_DRAG = 204,
    IDC_DBLCLICK_PROPERTIES = 205,
};

class CDLGDblClickSet : public CDialog {
public:
    explicit CDLGDblClickSet(CWnd* parent = nullptr);

    // Radio states as the framework keeps them: 0 selected, -1 not.
    int m_dragState = 0;
    int m_propertiesState = -1;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnDragClicked();
    void OnPropertiesClicked();
    DECLARE_MESSAGE_MAP()

private:
    CImgButton m_okButton;
    CImgButton m_cancelButton;
};

// Shows the dialog modally over the host's main window; RTNORM.
int ZRVDblClickSet();
