// The start-up environment commands and the suite's menu loader.
#include "annocore/frame/startup_commands.h"

#include <cwchar>
#include <iterator>

#include "ads/find_file.h"
#include "ads/print.h"
#include "ads/resbuf.h"
#include "ads/commands/command_processor.h"
#include "annocore/frame/support_folders.h"
#include "draftlib/path_text.h"
#include "draftlib/profile_settings.h"
#include "draftlib/string_split.h"
#include "draftlib/sysvar_access.h"
#include "draftlib/tab_records.h"
#include "ed/host_windows.h"
#include "lispkit/install_folder_kit.h"
#include "win/message_box.h"

namespace {

constexpr CustomStartVersion kCustomStartVersions[] = {
    {L"15.0", L"%s\\Support2002", nullptr},
    {L"16.0", L"%s\\Support2004", nullptr},
    {L"16.1", L"%s\\Support2005", nullptr},
    {L"16.2", L"%s\\Support2006", nullptr},
    {L"17.0", L"%s\\Support2007", nullptr},
    {L"17.1", L"%s\\Support2008", nullptr},
    {L"17.2", L"%s\\Support2009", nullptr},
    {L"18.0", L"%s\\Support2010", nullptr},
    {L"18.1", L"%s\\Support2011", nullptr},
    {L"18.2", L"%s\\Support2012", nullptr},
    {L"19.0", L"%s\\Support2013", L"%s\\Support;%s\\Support2013;%s\\Support\\supportMgd"},
    {L"19.1", L"%s\\Support2014", L"%s\\Support;%s\\Support2014;%s\\Support\\supportMgd"},
    {L"19.2", L"%s\\Support2015", L"%s\\Support;%s\\Support2015;%s\\Support\\supportMgd"},
    {L"21.0", L"%s\\Support2017", L"%s\\Support;%s\\Support2017;%s\\Support\\supportMgd"},
    {L"22.0", L"%s\\Support2018", L"%s\\Support;%s\\Support2018;%s\\Support\\supportMgd"},
    {L"23.0", L"%s\\Support2019", L"%s\\Support;%s\\Support2019;%s\\Support\\supportMgd"},
};

struct MenuRow {
    double minimum;      // the first row whose bound v reaches is taken
    const wchar_t* path;  // install root, base name
};
constexpr MenuRow kMenuRows[] = {
    {230.99, L"%s\\support2020\\%s.cuix"}, {229.99, L"%s\\support2019\\%s.cuix"}, {219.99, L"%s\\support2018\\%s.cuix"},
    {209.99, L"%s\\support2017\\%s.cuix"}, {200.99, L"%s\\support2016\\%s.cuix"}, {199.99, L"%s\\support2015\\%s.cuix"},
    {190.99, L"%s\\support2014\\%s.cuix"}, {189.99, L"%s\\support2013\\%s.cuix"}, {181.99, L"%s\\support2012\\%s.cuix"},
    {180.99, L"%s\\support2011\\%s.cuix"}, {179.99, L"%s\\support2010\\%s.cuix"}, {171.99, L"%s\\support2009\\%s.cui"},
    {170.99, L"%s\\support2008\\%s.cui"},  {169.99, L"%s\\support2007\\%s.cui"},  {161.99, L"%s\\support2006\\%s.cui"},
    {160.99, L"%s\\support2005\\%s.mnc"},  {159.99, L"%s\\support2004\\%s.mnc"},
};
constexpr const wchar_t* kOldestMenu = L"%s\\support2002\\%s.mnc";
constexpr const wchar_t* kFirstLoadToolbars[] = {L"修改", L"标准", L"图层", L"特性", L"绘图"};

// Every "%s" of the pattern replaced by the text.
CString FillRoot(const wchar_t* pattern, const CString& root) {
    CString filled = pattern;
    filled.Replace(L"%s", root);
    return filled;
}

// The path with the text after its last point replaced by the extension.
CString WithExtension(const CString& path, const wchar_t* extension) {
    int dot = path.ReverseFind(L'.');
    return (dot < 0 ? path : path.Left(dot)) + L"." + extension;
}

bool HostFindsFile(const CString& name) {
    wchar_t found[1024] = {};
    return acedFindFile(name, found, 1024) == RTNORM;
}

CString InstallRoot() { return GetFolderOfPath(GetSupportFolder()); }

}  // namespace

const CustomStartVersion* FindCustomStartVersion(const CString& acadVer) {
    for (const CustomStartVersion& row : kCustomStartVersions)
        if (acadVer.Find(row.text) >= 0) return &row;
    return nullptr;
}

void BuildCustomStartFolders(const CString& installRoot, const CString& acadVer, const CString& acadPrefix,
                             CStringArray& folders) {
    folders.RemoveAll();
    if (const CustomStartVersion* version = FindCustomStartVersion(acadVer))
        folders.Add(FillRoot(version->versionFolder, installRoot));
    folders.Add(FillRoot(L"%s\\Support", installRoot));
    folders.Add(FillRoot(L"%s\\Fonts", installRoot));
    CStringArray pieces;
    SplitString(acadPrefix, L';', pieces);
    folders.Append(pieces);
}

int CustomStart() {
    if (HostFindsFile(L"zrv_corelink27.arx")) return RTNORM;
    CString root = InstallRoot();
    CString acadVer, acadPrefix;
    GetSysVarString(L"AcadVer", acadVer);
    GetSysVarString(L"AcadPrefix", acadPrefix);
    CStringArray folders;
    BuildCustomStartFolders(root, acadVer, acadPrefix, folders);
    const CustomStartVersion* version = FindCustomStartVersion(acadVer);
    if (version && version->trustedPaths) SetSysVarString(L"TRUSTEDPATHS", FillRoot(version->trustedPaths, root));
    CString launcherFile = root + L"\\Corvane2014-x64.ini";
    for (INT_PTR i = 0; i < folders.GetSize(); ++i) {
        CString key;
        key.Format(L"Path%d", static_cast<int>(i));
        WriteProfileString(launcherFile, L"CustomStart", key, folders[i]);
    }
    MessageBoxW(adsw_acadMainWnd(), L"已配置Draftor环境，请退出后重新启动Draftor", L"配置", MB_ICONINFORMATION);
    return RTNORM;
}

CString SuiteMenuTarget(const CString& installRoot, const CString& baseName, double v) {
    const wchar_t* pattern = kOldestMenu;
    for (const MenuRow& row : kMenuRows) {
        if (v >= row.minimum) {
            pattern = row.path;
            break;
        }
    }
    CString path = pattern;
    int first = path.Find(L"%s");
    path = path.Left(first) + installRoot + path.Mid(first + 2);
    path.Replace(L"%s", baseName);
    return path;
}

CString CurrentMenuExtension(double v) {
    if (v >= 179.99) return L".cuix";
    if (v >= 161.99) return L".cui";
    return L".mnc";
}

int LoadSuiteMenu(const CString& baseName) {
    wchar_t rootBuffer[2048] = {};
    if (!GetInstallRootKit(rootBuffer)) {
        acedAlert(L"错误1:您的软件没有安装成功，请重新安装。\n\n若有问题，请打电话.");
        acutPrintf(L"\n错误1:您的软件没有安装成功，请重新安装。\n\n若有问题，请打电话");
        return 0;
    }
    CString root = rootBuffer;
    CString menuSwitch;
    ReadProfileString(root + L"\\ZRVKavel.ini", L"System", L"UseKavelMenu", menuSwitch);
    if (menuSwitch == L"0") return 1;

    CString acadVer;
    GetSysVarString(L"ACADVER", acadVer);
    double v = std::wcstod(acadVer.GetString(), nullptr) * 10;
    CString target = SuiteMenuTarget(root, baseName, v);
    CString menuName, current;
    GetSysVarString(L"MENUNAME", menuName);
    if (!menuName.IsEmpty()) current = menuName + CurrentMenuExtension(v);

    if (current.IsEmpty() || current.CompareNoCase(target) != 0) {
        if (HostFindsFile(target)) {
            bool firstLoad = !HostFindsFile(WithExtension(target, L"mnr"));
            acedCommandS(RTSTR, L"_menu", RTSTR, target.GetString(), RTNONE);
            if (firstLoad) {
                acedCommandS(RTSTR, L"-toolbar", RTSTR, L"_all", RTSTR, L"hide", RTNONE);
                for (const wchar_t* toolbar : kFirstLoadToolbars)
                    acedCommandS(RTSTR, L"-toolbar", RTSTR, toolbar, RTSTR, L"s", RTNONE);
                acedCommandS(RTSTR, L"-toolbar", RTSTR, L"_all", RTSTR, L"hide", RTSTR, L"-toolbar", RTSTR,
                             kFirstLoadToolbars[0], RTSTR, L"s", RTSTR, L"-toolbar", RTSTR, kFirstLoadToolbars[1],
                             RTSTR, L"s", RTSTR, L"-toolbar", RTSTR, kFirstLoadToolbars[2], RTSTR, L"s", RTSTR,
                             L"-toolbar", RTSTR, kFirstLoadToolbars[3], RTSTR, L"s", RTSTR, L"-toolbar", RTSTR,
                             kFirstLoadToolbars[4], RTSTR, L"s", RTNONE);
            }
        } else {
            if (target.GetLength() < 4) {
                acutPrintf(L"\n3.加载文件:%s失败。", target);
                return 0;
            }
            CString source = WithExtension(target, L"mnu");
            if (!HostFindsFile(source)) {
                acutPrintf(L"\n2.加载文件:%s失败。", source);
                return 0;
            }
            acedCommandS(RTSTR, L"_menu", RTSTR, source.GetString(), RTNONE);
        }
    } else if (!HostFindsFile(target)) {
        acutPrintf(L"\n4.加载文件:%s失败。", target);
    }
    return 1;
}

int Zrv_Set_Mech_Classics() {
    SetSysVarString(L"WSCURRENT", L"AutoCAD 经典");
    CString current;
    GetSysVarString(L"WSCURRENT", current);
    if (current.CompareNoCase(L"AutoCAD 经典") != 0) SetSysVarString(L"WSCURRENT", L"Mechanical 经典");
    return RTNORM;
}

int ZRVYongHuFanKui() {
    CString file = InstallRoot() + L"\\QimCAD\\QimCAD.ini";
    if (FileExists(file)) {
        WriteProfileString(file, L"Notify", L"Action", L"YongHuFanKui");
    } else {
        acutPrintf(L"\n未安装ZRV软件助手");
    }
    return RTNORM;
}
