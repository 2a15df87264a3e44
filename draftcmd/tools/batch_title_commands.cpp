// The walk sends the host's OPEN, INSERT, SCALE, _QSAVE and SAVEAS; the module's code
// goes on in each newly opened drawing. The title values go to the title-block fill
// arx_ZRVbtl through the record file with Zrv_Btl_Edit_Data set to 0. c:RNDN's renames
// never put a file onto another nor remove one before its new copy is checked.
#include "draftcmd/tools/batch_title_commands.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <vector>

#include "ads/commands/command_processor.h"
#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/selection_sets.h"
#include "db/db.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/tools/field_data.h"
#include "draftcmd/tools/sheet_formats.h"
#include "draftcmd/tools/table_fill_steps.h"
#include "draftlib/profile_settings.h"
#include "draftlib/sysvar_access.h"
#include "lispkit/install_folder_kit.h"
#include "lispkit/lisp_symbols_kit.h"
#include "lispkit/resbuf_chain_kit.h"
#include "lispkit/selection_sets_kit.h"
#include "lispkit/xdata_kit.h"
#include "win/case_fold.h"
#include "win/file_api.h"
#include "win/file_system.h"
#include "win/last_error.h"

namespace {

constexpr const wchar_t* kPreparedFileSymbol = L"Zrv_Btl_Edit_Data";

std::wstring DrawingFolder(const std::wstring& root) { return root + L"\\base\\图框\\"; }

// The folder's drawings in the order the file search lists them: names whose last three
// characters are exactly "dwg".
std::vector<std::wstring> DrawingsOf(const std::wstring& folder) {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"*.*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        const std::wstring name = found.cFileName;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        if (name.size() >= 3 && name.compare(name.size() - 3, 3, L"dwg") == 0) names.push_back(name);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
}

// The folder's drawings; none, a missing folder included, is said once.
std::vector<std::wstring> DrawingsToWalk(const std::wstring& folder) {
    std::vector<std::wstring> names = DrawingsOf(folder);
    if (names.empty()) acutPrintf(L"\n文件夹%ls中没有图形文件。", folder.c_str());
    return names;
}

bool HasUnsavedChanges() {
    int dbmod = 0;
    GetSysVarInt(L"DBMOD", dbmod);
    return dbmod != 0 && dbmod != 32;
}

// Opens the drawing in the current document. The user's own drawing has no unsaved
// changes by then (the walk does not start otherwise): "Y" gives up only what the walk
// left unsaved in a drawing of the folder (the settings of a drawing it did not convert).
void OpenDrawing(const std::wstring& path) {
    if (HasUnsavedChanges())
        acedCommandS(RTSTR, L"OPEN", RTSTR, L"Y", RTSTR, path.c_str(), RTNONE);
    else
        acedCommandS(RTSTR, L"OPEN", RTSTR, path.c_str(), RTNONE);
}

// The walk's frame: SDI 1 for the walk and back to its value afterwards, the install
// root and the drawings of the folder.
class DrawingWalk {
public:
    DrawingWalk() {
        GetSysVarInt(L"SDI", m_sdi);
        SetSysVarInt(L"SDI", 1);
        ACHAR root[kKitPathSize] = L"";
        m_found = GetInstallRootKit(root) != 0;
        if (m_found) m_root = root;
    }
    ~DrawingWalk() { SetSysVarInt(L"SDI", m_sdi); }
    bool found() const { return m_found; }
    // True, with the user told, when opening the folder's drawings would replace a current
    // drawing whose changes are not saved: the walk then does not start.
    bool wouldDropUnsavedWork() const {
        if (!HasUnsavedChanges() || DrawingsOf(folder()).empty()) return false;
        acutPrintf(L"\n当前图形有未保存的修改：请先保存图形，再执行此命令。");
        return true;
    }
    const std::wstring& root() const { return m_root; }
    std::wstring folder() const { return DrawingFolder(m_root); }

private:
    int m_sdi = 0;
    bool m_found = false;
    std::wstring m_root;
};

std::wstring RecordPath(const std::wstring& root) { return root + L"\\support\\title_table.dat"; }

// The record file of name/value pairs, then arx_ZRVbtl taking it as prepared.
void FillTitleFromFile(const std::wstring& root, const std::vector<std::pair<std::wstring, std::wstring>>& fields) {
    std::vector<std::wstring> lines{kFieldDataHeader};
    for (const auto& [name, value] : fields) {
        lines.push_back(name);
        lines.push_back(value);
    }
    WriteRecordFile(RecordPath(root), lines);  // says itself when it cannot
    lispkit::PutSymbolShort(kPreparedFileSymbol, 0);
    resbuf* call = acutBuildList(RTSTR, L"arx_ZRVbtl", 0);
    resbuf* result = nullptr;
    acedInvoke(call, &result);
    acutRelRb(call);
    if (result) acutRelRb(result);
    lispkit::ClearSymbol(kPreparedFileSymbol);
}

// Every entity of the drawing, in selection order.
std::vector<std::array<int64_t, 2>> AllEntities() {
    std::vector<std::array<int64_t, 2>> entities;
    ads_name set;
    if (acedSSGet(L"X", nullptr, nullptr, nullptr, set) != RTNORM) return entities;
    Adesk::Int32 length = 0;
    acedSSLength(set, &length);
    for (Adesk::Int32 i = 0; i < length; ++i) {
        ads_name entity;
        if (acedSSName(set, i, entity) == RTNORM) entities.push_back({entity[0], entity[1]});
    }
    acedSSFree(set);
    return entities;
}

std::optional<std::wstring> Group(const ads_name entity, int code) {
    resbuf* list = acdbEntGet(entity);
    const resbuf* item = FindResbufByCode(list, code);
    std::optional<std::wstring> text;
    if (item && item->resval.rstring) text = item->resval.rstring;
    acutRelRb(list);
    return text;
}

// The title data's value of an item: its second blank-separated word.
std::wstring SecondWord(const std::wstring& item) {
    const FieldLine line = SplitFieldLine(item);
    return SplitFieldLine(line.value).name;
}

// The 1000 items of the block references' title data, reference by reference.
template <typename Visit>
void ForEachTitleItem(Visit visit) {
    for (const auto& entity : AllEntities()) {
        const ads_name name = {entity[0], entity[1]};
        if (EntityType(name) != L"INSERT") continue;
        resbuf* xdata = GetXDataOf(name, L"qdn_title_table_data");
        for (const resbuf* item = xdata; item; item = item->rbnext)
            if (item->restype == 1000 && item->resval.rstring) visit(std::wstring(item->resval.rstring));
        if (xdata) acutRelRb(xdata);
    }
}

void PrepareDrawing() {
    SetSysVarInt(L"OSMODE", 0);
    SetSysVarInt(L"INSUNITS", 4);
}

bool Contains(const std::wstring& text, const wchar_t* part) { return text.find(part) != std::wstring::npos; }

std::wstring WithoutBlanks(std::wstring text) {
    std::erase(text, L' ');
    return text;
}

// c:PLTK's work on one drawing.
void ConvertFrame(const std::wstring& root, const std::wstring& templatePrefix, bool assembly) {
    PrepareDrawing();
    AcGePoint3d low, high;
    GetSysVarPoint(L"EXTMIN", low);
    GetSysVarPoint(L"EXTMAX", high);
    const std::optional<SheetFormat> format = MatchSheetFormat(std::fabs(low.x - high.x), std::fabs(low.y - high.y));
    if (!format) {
        // A drawing of no standard sheet size keeps its frame.
        acutPrintf(L"\n图形范围不是标准图幅，未处理。");
        return;
    }
    std::map<std::wstring, std::wstring> old;
    ads_point at = {0, 0, 0};
    ads_name erase;
    acedSSAdd(nullptr, nullptr, erase);
    for (const auto& entity : AllEntities()) {
        const ads_name name = {entity[0], entity[1]};
        const std::wstring layer = Group(name, 8).value_or(L"");
        if (EntityType(name) == L"INSERT" && winEqualNoCase(layer, L"图框层")) {
            if (winEqualNoCase(Group(name, 2).value_or(L""), L"VU_BTL_BLK")) {
                ads_name current, next;
                ads_name_set(name, current);
                while (acdbEntNext(current, next) == RTNORM && EntityType(next) == L"ATTRIB") {
                    const std::wstring tag = WithoutBlanks(Group(next, 2).value_or(L""));
                    for (const wchar_t* field : {L"图名", L"图号", L"材料", L"重量", L"零件号"})
                        if (winEqualNoCase(tag, field)) old[field] = Group(next, 1).value_or(L"");
                    ads_name_set(next, current);
                }
            } else {
                resbuf* list = acdbEntGet(name);
                if (const resbuf* point = FindResbufByCode(list, 10)) ads_point_set(point->resval.rpoint, at);
                acutRelRb(list);
            }
            acedSSAdd(name, erase, erase);
        } else if (winEqualNoCase(layer, L"PAPERFRAME")) {
            acedSSAdd(name, erase, erase);
        }
    }
    EraseSelSet(erase);
    const std::wstring templatePath = templatePrefix + format->templateFile;
    acedCommandS(RTSTR, L"INSERT", RTSTR, (L"*" + templatePath).c_str(), RT3DPOINT, at, RTREAL, 1.0, RTREAL, 0.0,
                 RTNONE);
    ads_name border;
    acdbEntLast(border);
    acedCommandS(RTSTR, L"SCALE", RTENAME, border, RTSTR, L"", RT3DPOINT, at, RTREAL, format->factor, RTNONE);
    // The border's drawing scale (its record's third real) becomes the factor.
    if (resbuf* xdata = GetXDataOf(border, L"QDN_TK_DATA")) {
        int reals = 0;
        for (resbuf* item = xdata; item; item = item->rbnext)
            if (item->restype == 1040 && ++reals == 3) item->resval.rreal = format->factor;
        resbuf* list = acdbEntGet(border);
        AppendResbufs(list, xdata);
        acdbEntMod(list);
        acutRelRb(list);
    }
    // A border without title data would have its prepared record file rewritten from
    // the defaults by the fill: it gets an empty one first.
    if (BorderFieldData(border, L"qdn_title_table_data").empty()) {
        acdbRegApp(L"qdn_title_table_data");
        SetXDataKit(acutBuildList(1002, L"{", 1000, kFieldDataHeader, 1002, L"}", 0), border, L"qdn_title_table_data");
    }
    lispkit::PutSymbolReal(L"zidur_scale", format->factor);
    std::vector<std::pair<std::wstring, std::wstring>> fields = {
        {L"图样名称", old[L"图名"]}, {L"图样代号", old[L"图号"]}, {L"比例", format->scaleText}, {L"图幅", format->sizeText}};
    if (!assembly) fields.push_back({L"材料", old[L"材料"]});
    fields.push_back({L"重量", old[L"重量"]});
    if (!assembly) fields.push_back({L"序号", old[L"零件号"]});
    FillTitleFromFile(root, fields);
    acedCommandS(RTSTR, L"_QSAVE", RTNONE);
}

// c:RNDN's new name of the current drawing; empty when its title data has no drawing
// number or the name would climb out of the folder.
std::wstring NewDrawingName(const std::wstring& folder) {
    std::wstring number, name, size;
    ForEachTitleItem([&](const std::wstring& item) {
        if (Contains(item, L"图样代号"))
            number = SecondWord(item);
        else if (Contains(item, L"图样名称"))
            name = SecondWord(item);
        else if (Contains(item, L"图幅"))
            size = SecondWord(item);
    });
    const std::wstring file = FileNamePart(number) + FileNamePart(name) + FileNamePart(size);
    if (number.empty() || file.find(L"..") != std::wstring::npos) return L"";
    return folder + file + L".dwg";
}

// Whether the current document is the drawing of path, which OPEN was asked to open (a
// drawing that cannot be opened leaves the one before current).
bool IsCurrentDrawing(const std::wstring& path) {
    CString folder, name;
    GetSysVarString(L"DWGPREFIX", folder);
    GetSysVarString(L"DWGNAME", name);
    std::wstring current = std::wstring(folder.GetString()) + name.GetString(), asked = path;
    for (std::wstring* text : {&current, &asked}) std::replace(text->begin(), text->end(), L'/', L'\\');
    return winEqualNoCase(current, asked);
}

std::wstring ReasonOfLastFailure() {
    const std::wstring reason = winLastSystemErrorText();
    return reason.empty() ? L"无法写入" : reason;
}

// c:RNDN's renames. No drawing file is lost: a file is renamed only onto a name no file
// has, and the last drawing's old file is removed only once its copy under the new name
// is written and reads back as a drawing. Two drawings that would get one name both
// keep their files, and the user is told which.
class DrawingRenames {
public:
    // The drawing of from, closed now, renamed to to.
    void rename(const std::wstring& from, const std::wstring& to) {
        if (!nameIsFree(from, to)) return;
        winClearSystemError();
        if (MoveFileW(from.c_str(), to.c_str())) m_renamedTo[Folded(to)] = from;
        else acutPrintf(L"\n无法将图形%ls改名为%ls：%ls。", from.c_str(), to.c_str(), ReasonOfLastFailure().c_str());
    }
    // The drawing of from, still open, saved as to; its old file removed once the copy is
    // checked.
    void saveAs(const std::wstring& from, const std::wstring& to) {
        if (!nameIsFree(from, to)) return;
        acedCommandS(RTSTR, L"SAVEAS", RTSTR, L"", RTSTR, to.c_str(), RTNONE);
        AcDbDatabase copy(false);
        if (!IsCurrentDrawing(to) || copy.readDwgFile(to.c_str()) != Acad::eOk) {
            acutPrintf(L"\n图形%ls未能另存为%ls：原文件保留。", from.c_str(), to.c_str());
            return;
        }
        m_renamedTo[Folded(to)] = from;
        winClearSystemError();
        if (!DeleteFileW(from.c_str()))
            acutPrintf(L"\n无法删除原文件%ls：%ls。", from.c_str(), ReasonOfLastFailure().c_str());
    }

private:
    static std::wstring Folded(const std::wstring& path) {
        std::wstring folded = path;
        for (wchar_t& c : folded) c = winFoldCase(c);
        return folded;
    }
    // False, with the user told, when to is the name of a file already there: a drawing
    // renamed to it before in this walk (the two drawings' title data give one name) or
    // any other file. A drawing whose name stays needs no rename.
    bool nameIsFree(const std::wstring& from, const std::wstring& to) const {
        if (to.empty() || winEqualNoCase(from, to)) return false;
        if (!winPathExists(to)) return true;
        const auto earlier = m_renamedTo.find(Folded(to));
        if (earlier != m_renamedTo.end())
            acutPrintf(L"\n图形%ls与%ls的标题数据给出同一个文件名%ls：%ls未改名。", earlier->second.c_str(), from.c_str(),
                       to.c_str(), from.c_str());
        else
            acutPrintf(L"\n图形%ls的新文件名%ls已有文件：%ls未改名。", from.c_str(), to.c_str(), from.c_str());
        return false;
    }

    std::map<std::wstring, std::wstring> m_renamedTo;  // new path, folded: the old path
};

}  // namespace

std::wstring FileNamePart(const std::wstring& text) {
    std::wstring part = text;
    for (wchar_t& c : part)
        if (std::wstring_view(L"\\/:*?\"<>|").find(c) != std::wstring_view::npos) c = L'_';
    return part;
}

int PLTK() {
    DrawingWalk walk;
    if (!walk.found() || walk.wouldDropUnsavedWork()) return RTNORM;
    int type = 0;
    if (acedGetInt(L"\n 请指定图纸类型: 1(部件图)/2(零件图): ", &type) != RTNORM || (type != 1 && type != 2)) {
        acedAlert(L"图纸类型指定错误，请重新执行此命令！");
        return RTNORM;
    }
    const std::wstring prefix = walk.root() + (type == 1 ? L"\\base\\2017\\PLTK\\TK\\BJ-" : L"\\base\\2017\\PLTK\\TK\\LJ-");
    for (const std::wstring& name : DrawingsToWalk(walk.folder())) {
        OpenDrawing(walk.folder() + name);
        ConvertFrame(walk.root(), prefix, type == 1);
    }
    return RTNORM;
}

int RNDN() {
    DrawingWalk walk;
    if (!walk.found() || walk.wouldDropUnsavedWork()) return RTNORM;
    DrawingRenames renames;
    std::wstring previousPath, previousName;
    for (const std::wstring& name : DrawingsToWalk(walk.folder())) {
        const std::wstring path = walk.folder() + name;
        OpenDrawing(path);
        // A drawing that cannot be opened keeps its name; the one before is still open.
        if (!IsCurrentDrawing(path)) {
            acutPrintf(L"\n无法打开图形%ls：未改名。", path.c_str());
            continue;
        }
        if (!previousPath.empty()) renames.rename(previousPath, previousName);
        previousPath = path;
        previousName = NewDrawingName(walk.folder());
    }
    // The last drawing is still open: saved under its new name, its old file removed.
    if (!previousPath.empty()) renames.saveAs(previousPath, previousName);
    return RTNORM;
}

int PLBCBTL() {
    DrawingWalk walk;
    if (!walk.found() || walk.wouldDropUnsavedWork()) return RTNORM;
    const CString project = CString(walk.root().c_str()) + L"\\base\\2017\\MEVAPLBCBTL\\MEVAPLBCBTL.prj";
    auto key = [&](const wchar_t* name) {
        CString value;
        if (ReadProfileString(project, L"1#", name, value) != 0) return std::wstring();
        return std::wstring(value.GetString());
    };
    const std::wstring from = key(L"JTYDH"), to = key(L"XTYDH"), checker = key(L"SH"), designer = key(L"SJ"),
                       approver = key(L"SDXM");
    for (const std::wstring& name : DrawingsToWalk(walk.folder())) {
        OpenDrawing(walk.folder() + name);
        PrepareDrawing();
        std::wstring number;
        for (const auto& entity : AllEntities()) {
            const ads_name reference = {entity[0], entity[1]};
            if (EntityType(reference) != L"INSERT") continue;
            resbuf* xdata = GetXDataOf(reference, L"qdn_title_table_data");
            for (const resbuf* item = xdata; item; item = item->rbnext)
                if (item->restype == 1000 && item->resval.rstring && Contains(item->resval.rstring, L"图样代号")) {
                    number = SecondWord(item->resval.rstring);
                    break;
                }
            if (xdata) acutRelRb(xdata);
        }
        if (!from.empty())
            for (size_t at = number.find(from); at != std::wstring::npos; at = number.find(from, at + to.size()))
                number.replace(at, from.size(), to);
        FillTitleFromFile(walk.root(), {{L"图样代号", number}, {L"审核", checker}, {L"设计", designer}, {L"审定姓名", approver}});
        acedCommandS(RTSTR, L"_QSAVE", RTNONE);
    }
    return RTNORM;
}
