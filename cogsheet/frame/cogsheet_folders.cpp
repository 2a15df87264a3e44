// The module's folders and the dialog start-up settings of VelmoraWin.dat.
#include "cogsheet/frame/cogsheet_folders.h"

#include "cogsheet/frame/cogsheet_module.h"
#include "draftlib/profile_settings.h"
#include "mfc/win_styles.h"
#include "win/message_box.h"

// Builds the module's data paths from the module folder: the install folder is that folder cut by
// seven characters, and fixed or configured tails are appended to it. A folder of seven characters
// or fewer gives an empty prefix, which turns the results into relative paths.
CString InstallFolderOf(const CString& moduleFolder) {
    const int length = moduleFolder.GetLength();
    return length > 7 ? moduleFolder.Left(length - 7) : CString();
}

CString GetUserDataFolderCog() { return InstallFolderOf(GetModuleFolder()) + L"UserDef\\UserData"; }

CString GetBaseFolderCog() { return InstallFolderOf(GetModuleFolder()) + L"base"; }

CString GetTableSettingsFile() { return GetUserDataFolderCog() + L"\\trev.cfg"; }

DialogStartSettings ReadDialogStartSettings(const CString& moduleFolder, const CString& section,
                                            const CString& missingText) {
    const CString file = moduleFolder + L"\\VelmoraWin.dat";
    DialogStartSettings settings;
    // A nonzero answer counts as not read, so the default replaces whatever the call left in the
    // caption.
    if (ReadProfileString(file, L"System", L"OkButton", settings.okCaption) != 0) settings.okCaption = L"确定";
    if (ReadProfileString(file, L"System", L"CancelButton", settings.cancelCaption) != 0)
        settings.cancelCaption = L"取消";
    if (ReadProfileString(file, section, L"BasePath", settings.basePath) != 0)
        MessageBoxW(nullptr, missingText, L"提示", MB_OK);
    // Plain joining works because the install folder keeps its backslash: "C:\Zrv\" + "base" is
    // "C:\Zrv\base".
    settings.dataFolder = InstallFolderOf(moduleFolder) + settings.basePath;
    return settings;
}
