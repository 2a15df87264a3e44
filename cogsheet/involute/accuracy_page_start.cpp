// The start-up both accuracy pages share.
#include "cogsheet/involute/accuracy_pages.h"

// Adds the letters and backlash classes in table order without clearing the lists first, so call
// it once per page.
CString StartAccuracyPage(std::initializer_list<CComboBox*> letterLists, CComboBox& backlash) {
    for (CComboBox* box : letterLists)
        for (const wchar_t* letter : kDeviationLetters) box->AddString(letter);
    for (const wchar_t* backlashClass : kBacklashClasses) backlash.AddString(backlashClass);
    return g_strCfgFile;
}
