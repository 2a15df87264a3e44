// One loader pattern, described per member by its path, export and load/unload rules.
#include "draftlib/sibling_loaders.h"

#include <cstdlib>
#include <string>

#include "ads/print.h"
#include "ads/resbuf.h"
#include "ads/sysvars.h"
#include "base/tchar_runtime.h"
#include "draftlib/install_root.h"
#include "rx/dynamic_linker.h"
#include "win/case_fold.h"
#include "win/modules.h"

namespace {

enum class Load { Always, UnlessLoaded, SilentUnlessLoaded, OnlyWhenLoaded, Never };
enum class Unload { Always, IfLoadedHere, Never };

struct Member {
    std::wstring file;           // below the support folder
    const char* exportName;
    Load load;
    const ACHAR* loadMessage;    // null: none
    Unload unload;
    const ACHAR* unloadMessage;  // null: none
    bool unloadOnFailure = true;
    int rootCut = 0;             // characters taken off the root's end
};

std::wstring versionBuild(const ACHAR* stem) {
    int version = GetHostVersion();
    return std::wstring(stem) + (version >= 160 && version <= 162 ? L"16" : L"15") + L".dll";
}

// Runs steps 1 to 7; call(proc) calls the export. False on any failure.
template <class Call>
bool runMember(const Member& m, Call&& call) {
    std::wstring fileName = m.file;
    if (m.load == Load::OnlyWhenLoaded && !IsArxLoaded(fileName.c_str())) return false;
    ACHAR root[kInstallRootBufferChars];
    if (!GetInstallRoot(root, 1)) {
        acedAlert(L"没有找到ZRV软件路径!");
        return false;
    }
    std::wstring base = root;
    base.resize(base.size() > static_cast<size_t>(m.rootCut) ? base.size() - m.rootCut : 0);
    std::wstring path = base + L"\\support\\" + fileName;

    bool loadedHere = false;
    switch (m.load) {
    case Load::Always:
        if (acedArxLoad(path.c_str()) != RTNORM) {
            acedAlert(m.loadMessage);
            return false;
        }
        loadedHere = true;
        break;
    case Load::UnlessLoaded:
    case Load::SilentUnlessLoaded:
        if (!IsArxLoaded(fileName.c_str())) {
            if (acedArxLoad(path.c_str()) == RTNORM) {
                loadedHere = true;
            } else if (m.load == Load::UnlessLoaded) {
                acedAlert(m.loadMessage);
                return false;
            }
        }
        break;
    case Load::OnlyWhenLoaded:
    case Load::Never:
        break;
    }
    // What the loader made available goes again on a failure, and so does a module
    // that the member unloads after every call.
    auto undo = [&] {
        if (m.unloadOnFailure && (loadedHere || m.unload == Unload::Always || m.load == Load::OnlyWhenLoaded))
            acedArxUnload(path.c_str());
    };
    HMODULE module = LoadLibraryW(path.c_str());
    if (!module) {
        acedAlert(L"执行 'LoadLibrary()' 失败!");
        undo();
        return false;
    }
    FARPROC proc = GetProcAddress(module, m.exportName);
    if (!proc) {
        acedAlert(L"执行函数失败!");
        FreeLibrary(module);
        undo();
        return false;
    }
    call(proc);
    FreeLibrary(module);
    if (m.unload == Unload::Always || (m.unload == Unload::IfLoadedHere && loadedHere)) {
        if (acedArxUnload(path.c_str()) != RTNORM && m.unloadMessage) acedAlert(m.unloadMessage);
    }
    return true;
}

template <class R, class... A>
R callExport(const Member& m, A... args) {
    R result{};
    runMember(m, [&](FARPROC proc) { result = reinterpret_cast<R (*)(A...)>(proc)(args...); });
    return result;
}

template <class... A>
void callVoidExport(const Member& m, A... args) {
    runMember(m, [&](FARPROC proc) { reinterpret_cast<void (*)(A...)>(proc)(args...); });
}

Member viewbox(std::wstring file) {
    return {std::move(file), "Wqx_Viewbox", Load::Always, L"加载 'viewbox.dll' 失败!", Unload::Always,
            L"卸载 'viewbox.dll' 失败!"};
}
Member startkit(std::wstring file, int rootCut) {
    return {std::move(file), "Wqx_Startkit", Load::Always, L"加载 'startkit.dll' 失败!", Unload::Always,
            L"卸载 'Startkit.dll' 失败!", true, rootCut};
}
Member partstore(const char* exportName) {
    return {L"partstore.arx", exportName, Load::UnlessLoaded, L"加载 'partstore.arx' 失败!", Unload::Never, nullptr};
}
Member dorev(const char* exportName) {
    return {L"dorev.arx", exportName, Load::UnlessLoaded, L"加载 'dorev.arx' 失败!", Unload::Always,
            L"卸载 'dorev.arx' 失败!"};
}
Member vaultlink(const wchar_t* file, const char* exportName) {
    return {file, exportName, Load::Never, nullptr, Unload::Never, nullptr};
}
Member glyphbank(const char* exportName, bool unloadOnFailure) {
    return {L"glyphbank.arx", exportName, Load::SilentUnlessLoaded, nullptr, Unload::Never, nullptr,
            unloadOnFailure};
}

}  // namespace

int GetHostVersion() {
    resbuf value;
    value.rbnext = nullptr;
    if (acedGetVar(L"acadver", &value) != RTNORM) return 0;
    double version = 0;
    if (value.restype == RTSTR) {
        version = value.resval.rstring ? _wtof(value.resval.rstring) : 0;
        free(value.resval.rstring);
    } else if (value.restype == RTSHORT) {
        version = value.resval.rint;
    } else {
        version = value.resval.rreal;
    }
    return static_cast<int>(version * 10);
}

int IsArxLoaded(const ACHAR* fileName) {
    if (!fileName) return 0;
    resbuf* loaded = acedArxLoaded();
    int found = 0;
    for (resbuf* rb = loaded; rb && !found; rb = rb->rbnext)
        if (rb->restype == RTSTR && rb->resval.rstring && winEqualNoCase(rb->resval.rstring, fileName)) found = 1;
    acutRelRb(loaded);
    return found;
}

int RunViewboxForHost(INT_PTR a1, INT_PTR a2, INT_PTR a3, int n1, int n2, int n3, int n4, INT_PTR b1, INT_PTR b2,
                      INT_PTR b3, INT_PTR b4, INT_PTR b5) {
    return callExport<int>(viewbox(versionBuild(L"viewbox")), a1, a2, a3, n1, n2, n3, n4, b1, b2, b3, b4, b5);
}

int RunViewbox(INT_PTR a1, INT_PTR a2, INT_PTR a3, int n1, int n2, int n3, int n4, INT_PTR b1, INT_PTR b2, INT_PTR b3,
               INT_PTR b4, INT_PTR b5) {
    return callExport<int>(viewbox(L"viewbox.dll"), a1, a2, a3, n1, n2, n3, n4, b1, b2, b3, b4, b5);
}

int RunStartkitForHost(INT_PTR a1, INT_PTR a2, INT_PTR a3) {
    return callExport<int>(startkit(versionBuild(L"startkit"), 20), a1, a2, a3);
}

int RunStartkit(INT_PTR a1, INT_PTR a2, INT_PTR a3) { return callExport<int>(startkit(L"startkit.dll", 0), a1, a2, a3); }

int RunShelfnav(INT_PTR a1, INT_PTR a2, INT_PTR a3) {
    Member m{L"shelfnav.dll", "Wqx_Shelfnav", Load::Always, L"加载 'shelfnav.dll' 失败!", Unload::Always,
             L"卸载 'shelfnav.dll' 失败!"};
    return callExport<int>(m, a1, a2, a3);
}

int RunGridpaint(int n1, INT_PTR a1, INT_PTR a2, INT_PTR a3, INT_PTR a4) {
    Member m{L"gridpaint.arx", "Wqx_DrawTable", Load::UnlessLoaded, L"加载 'gridpaint.arx' 失败!", Unload::Never,
             nullptr};
    return callExport<int>(m, n1, a1, a2, a3, a4);
}

int RunSheetchooser(INT_PTR a1, INT_PTR a2, INT_PTR a3, int n1, int n2, INT_PTR b1, INT_PTR b2) {
    Member m{L"sheetchooser.arx", "zrv_sheetchooser", Load::UnlessLoaded, L"加载 'sheetchooser.arx' 失败!",
             Unload::IfLoadedHere, nullptr};
    return callExport<int>(m, a1, a2, a3, n1, n2, b1, b2);
}

LONGLONG CallPartstoreData(int n1, INT_PTR a1, INT_PTR a2, INT_PTR a3, INT_PTR a4, INT_PTR a5, INT_PTR a6) {
    return callExport<LONGLONG>(partstore("GetPartstoreData"), n1, a1, a2, a3, a4, a5, a6);
}

LONGLONG CallPartstoreDataEx(int n1, INT_PTR a1, INT_PTR a2, INT_PTR a3) {
    return callExport<LONGLONG>(partstore("GetPartstoreDataEx"), n1, a1, a2, a3);
}

int CallDorevExport(INT_PTR a1) { return callExport<int>(dorev("ExportMxbData"), a1); }

int CallDorevUpdate(INT_PTR a1) {
    return runMember(dorev("UpdateUpdateMxb"), [&](FARPROC proc) { reinterpret_cast<int (*)(INT_PTR)>(proc)(a1); })
               ? 1
               : 0;
}

int RunVaultlink(int n1, INT_PTR a1) { return callExport<int>(vaultlink(L"vaultlink.arx", "wqx_vaultlink"), n1, a1); }

int RunVaultlink9x(int n1, INT_PTR a1) {
    return callExport<int>(vaultlink(L"vaultlink9x.arx", "wqx_vaultlink9x"), n1, a1);
}

void CallGlyphbank3(INT_PTR a1, INT_PTR a2, INT_PTR a3) { callVoidExport(glyphbank("wqx_Glyphbank", false), a1, a2, a3); }
void CallGlyphbank2(INT_PTR a1, INT_PTR a2) { callVoidExport(glyphbank("wqx_Glyphbank", false), a1, a2); }
void CallGlyphbankDlg(INT_PTR a1, INT_PTR a2) { callVoidExport(glyphbank("wqx_GlyphbankDlg", false), a1, a2); }
void CallGlyphbankDlgEx(INT_PTR a1, INT_PTR a2) { callVoidExport(glyphbank("wqx_GlyphbankDlgEx", false), a1, a2); }
void CallGlyphbankModalDlg(INT_PTR a1, INT_PTR a2) {
    callVoidExport(glyphbank("wqx_ModalGlyphbankDlg", true), a1, a2);
}

void CloseGlyphbank() {
    Member m{L"glyphbank.arx", "wqx_CloseGlyphbank", Load::OnlyWhenLoaded, nullptr, Unload::Never, nullptr};
    callVoidExport(m);
}
