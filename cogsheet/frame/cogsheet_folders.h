// The gear-table module's folders, all found from the folder of the module's own file:
// the install folder (the module folder less "support", with its trailing backslash),
// the user-data folder and the base folder; and what every dialog of the module reads
// from the dialog settings file VelmoraWin.dat beside the module when it starts.
#pragma once

#include "mfc/cstring.h"

// The module folder less its last seven characters (the support folder's name): the
// install folder with its trailing backslash.
CString InstallFolderOf(const CString& moduleFolder);
// The user-data folder, install folder + "UserDef\UserData", without a trailing backslash.
CString GetUserDataFolderCog();
// The base folder of the module's data, install folder + "base".
CString GetBaseFolderCog();
// The table settings file shared by the module's dialogs: user-data folder + "\trev.cfg".
CString GetTableSettingsFile();

// What a dialog reads from VelmoraWin.dat at its start.
struct DialogStartSettings {
    CString okCaption;      // caption of control 1, "确定" when missing
    CString cancelCaption;  // caption of control 2, "取消" when missing
    CString basePath;       // the dialog's data folder relative to the install folder
    CString dataFolder;     // install folder + basePath
};

// Reads the captions of section System and the BasePath of the dialog's section from
// moduleFolder\VelmoraWin.dat. A missing BasePath shows the message box `missingText`
// ("文件路径不存在", or "文件路径不存在。" for the record-text editor) with the caption
// "提示", and leaves the base path empty, so that the data folder is the install folder.
DialogStartSettings ReadDialogStartSettings(const CString& moduleFolder, const CString& section,
                                            const CString& missingText = L"文件路径不存在");
