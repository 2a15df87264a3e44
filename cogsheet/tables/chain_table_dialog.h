// CDlgChainTable (dialog 237 "链轮参数表"): the chain type and tooth count of a roller-chain
// sprocket, the pitch and roller diameter taken from the chain data file data.dat when the
// chain-type list closes, and the measuring distance over pins MR and the pin diameter dr
// with their deviations recomputed whenever the pitch, roller diameter or tooth count
// change. Every field stays editable. OK saves section "ChainParamTable" of trev.cfg and
// prepares the cell texts; the command then draws the table.
#pragma once

#include "cogsheet/controls/num_edit.h"
#include "cogsheet/controls/static_picture.h"
#include "mfc/cdialog.h"
#include "mfc/collections.h"
#include "mfc/controls.h"
#include "mfc/message_map.h"
#include "widgets/img_button.h"

enum ChainTableResource : unsigned {
    IDD_DLG_CHAIN_TABLE = 237,
    IDC_CH_TYPE = 5192,
    IDC_CH_TEETH = 5193,
    IDC_CH_PITCH = 5073,
    IDC_CH_ROLLER = 5346,
    IDC_CH_MR = 253,
    IDC_CH_MR_UP = 254,
    IDC_CH_MR_DOWN = 255,
    IDC_CH_DR = 256,
    IDC_CH_DR_UP = 257,
    IDC_CH_DR_DOWN = 258,
    IDC_CH_PICTURE = 225,
    IDC_CH_SETTINGS = 252,
};

class CDlgChainTable : public CDialog {
public:
    explicit CDlgChainTable(CWnd* parent = nullptr);
    ~CDlgChainTable() override = default;

    // The values the fields exchange.
    CString m_strCs;
    int m_nXhSel = 0;
    double m_dP = 0, m_dD1 = 0, m_dMr = 0, m_dDr = 0;
    CString m_strMrUp, m_strMrDown, m_strDrUp, m_strDrDown;

    CString m_strCfgFile;     // trev.cfg
    CString m_strDataFolder;  // data.dat and the sketches
    CStringArray m_arrChainData;

    CComboBox m_comboType, m_comboTeeth;
    CqimNumEdit m_editPitch, m_editRoller, m_editMr, m_editDr;
    CStaticPicture m_picture;
    CImgButton m_btnOK, m_btnCancel, m_btnSettings;

    // The chain type's pitch and roller diameter from data.dat into the fields.
    void LoadChainData();
    // dr follows d1; MR and the deviations from the pitch, roller-diameter and tooth-count texts.
    void UpdateMeasurement();

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnBnClickedSettings();
    afx_msg void OnCbnCloseupChainType();
    afx_msg void OnEnChangePitch();
    afx_msg void OnCbnEditchangeTeeth();
    afx_msg void OnCbnSelchangeTeeth();
    DECLARE_MESSAGE_MAP()

private:
    bool m_ready = false;  // the fields are filled: their change notices may recompute
};

// C:ZRVLLCSB: the dialog, then on OK the table drawn and placed.
int ZrvLlcsb();
