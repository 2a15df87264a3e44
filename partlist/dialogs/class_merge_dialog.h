// CDLGXHTableUnion ("合并分类明细表", dialog 332): which balloon classes go into one merged
// parts list, in which order (the up-down control moves the clicked class), and how many
// empty rows stand between two classes. The choice is kept in section "ClassTableUnion"
// of ZRVKavel.ini: the classes chosen last come first and checked on the next run.
#pragma once

#include "mfc/cdialog.h"
#include "mfc/collections.h"
#include "mfc/list_ctrl.h"
#include "mfc/message_map.h"
#include "widgets/img_button.h"

enum ClassMergeResource : unsigned {
    IDD_DLG_CLASS_UNION = 332,
    IDC_UNION_LIST = 375,
    IDC_UNION_ALL = 376,
    IDC_UNION_SPIN = 247,
    IDC_UNION_ROWS = 263,
};

class CDLGXHTableUnion : public CDialog {
public:
    explicit CDLGXHTableUnion(CWnd* parent = nullptr);

    // The classes that can be merged; the stored choice orders them. Before the run.
    void LoadSettings(const CStringArray& classes);
    // The chosen classes in list order; their count.
    int GetSelectedClasses(CStringArray& classes) const;

    int m_selectAll = 0;
    int m_rowGap = 1;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnSelectAll();
    void OnSpinDeltaPos(NMHDR* header, LRESULT* result);
    void OnListClick(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    CString SettingsFile() const;

    CListCtrl m_list;
    CImgButton m_okButton, m_cancelButton;
    CStringArray m_classes;
    int m_restored = -1;
    int m_clicked = -1;
};

struct MergeClassesRun;
// Runs the dialog for the run's classes with the module's resources and the host's main
// window as parent; after OK the run holds the chosen classes and the row gap.
int RunClassMergeDialog(MergeClassesRun& run);
