// The ceramic sheet run: the host opens each sheet in single-document mode and the run
// goes on in it.
#include "draftcmd/projects/ceramic_sheet_run.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "ads/commands/command_processor.h"
#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/projects/ceramic_sheet_plan.h"
#include "draftlib/help_pages.h"
#include "lispkit/file_write_report_kit.h"
#include "lispkit/install_folder_kit.h"
#include "lispkit/line_files_kit.h"
#include "lispkit/lisp_symbols_kit.h"
#include "win/case_fold.h"
#include "win/file_system.h"

using namespace ceramic;

namespace {

std::vector<std::wstring> LinesOf(resbuf* chain) {
    std::vector<std::wstring> lines;
    for (const resbuf* rb = chain; rb; rb = rb->rbnext)
        if (rb->restype == RTSTR) lines.emplace_back(rb->resval.rstring);
    acutRelRb(chain);
    return lines;
}

// INSERT of a block file at the point with both scales; false (and nothing sent) when
// the file is missing, so that no answer reaches another prompt.
bool InsertFile(const std::wstring& path, double x, double y, double scale) {
    if (!winIsFile(path)) {
        acutPrintf(L"\n找不到图块%s。", path.c_str());
        return false;
    }
    const ads_point at = {x, y, 0};
    acedCommandS(RTSTR, L"INSERT", RTSTR, path.c_str(), RT3DPOINT, at, RTREAL, scale, RTREAL, scale, RTREAL, 0.0,
                 RTNONE);
    return true;
}

bool InsertBlocks(const std::wstring& root, const SheetPlan& plan, double x, double y, double scale) {
    for (int n : plan.blocks())
        if (!InsertFile(root + BlockFile(n), x, y, scale)) return false;
    return true;
}

// The sheet's blocks at the base point by its kind; a missing file stops the placing.
void PlaceSheet(const std::wstring& root, const SheetPlan& plan, const SheetLine& line, int formatNumber) {
    double x = 0, y = 0;
    BasePointOf(formatNumber, x, y);
    switch (plan.kind) {
        case SheetKind::Unit: InsertBlocks(root, plan, x, y, 10); break;
        case SheetKind::GreenPart: InsertFile(root + BlockFile(16), x, y, 10); break;
        case SheetKind::FiredPart: InsertFile(root + BlockFile(16), x, y, 10 * line.firedPartFactor()); break;
        case SheetKind::Array: {
            const std::wstring plateSize = line.arrayParams ? line.arrayParams->plateSize : L"";
            if (const auto plate = PlateTemplateFile(plateSize, plan.plateTemplate))
                if (!InsertFile(root + *plate, x, y, 1)) return;
            if (!line.arrayParams) return;
            for (const Position& p : ArrayPositions(*line.arrayParams, x, y))
                if (!InsertBlocks(root, plan, p.x, p.y, 1)) return;
            break;
        }
    }
}

void FillTitleTexts(const SheetLine& line) {
    resbuf* filter = acutBuildList(RTDXF0, L"TEXT", 0);
    ads_name texts;
    const bool found = acedSSGet(L"X", nullptr, nullptr, filter, texts) == RTNORM;
    acutRelRb(filter);
    if (!found) return;
    const std::pair<const wchar_t*, const std::wstring*> placeholders[] = {
        {L"TuZhiMingCheng", &line.drawingName}, {L"CaiZhi", &line.material},
        {L"DuCeng", &line.plating},             {L"TuHao", &line.drawingNumber}};
    int32_t length = 0;
    acedSSLength(texts, &length);
    for (int32_t i = 0; i < length; ++i) {
        ads_name text;
        acedSSName(texts, i, text);
        resbuf* data = acdbEntGet(text);
        for (resbuf* rb = data; rb; rb = rb->rbnext) {
            if (rb->restype != 1 || !rb->resval.rstring) continue;
            for (const auto& [placeholder, field] : placeholders) {
                if (!winEqualNoCase(rb->resval.rstring, placeholder)) continue;
                if (!field->empty()) {
                    std::free(rb->resval.rstring);
                    rb->resval.rstring = acutNewString(field->c_str());
                    acdbEntMod(data);
                }
                break;
            }
            break;
        }
        acutRelRb(data);
    }
    acedSSFree(texts);
}

void AddRequirements(const std::wstring& root, const SheetLine& line, int formatNumber) {
    const std::wstring file = root + RequirementsFile(line.title);
    const std::wstring text = NumberedRequirements(LinesOf(ReadLinesSupport(file.c_str())));
    const Format* format = FindFormatByNumber(formatNumber);
    if (text.empty() || !format) return;
    const ads_point first = {format->boxX1, format->boxY1, 0}, second = {format->boxX2, format->boxY2, 0};
    // Each line feed of the text ends one line of the command's contents, as it does when
    // the host reads the text as typed; the empty answer ends the contents.
    resbuf* command = acutBuildList(RTSTR, L"MTEXT", RT3DPOINT, first, RTSTR, L"H", RTREAL, 2.5, RT3DPOINT, second, 0);
    resbuf* last = command;
    while (last->rbnext) last = last->rbnext;
    size_t start = 0;
    for (size_t end; (end = text.find(L'\n', start)) != std::wstring::npos; start = end + 1) {
        last->rbnext = acutBuildList(RTSTR, text.substr(start, end - start).c_str(), 0);
        last = last->rbnext;
    }
    last->rbnext = acutBuildList(RTSTR, L"", 0);
    acedCmdS(command);
    acutRelRb(command);
}

// Why a line of the sheet list builds no sheet, or an empty text when it does.
std::wstring Refusal(LineResult result, const std::wstring& text) {
    switch (result) {
        case LineResult::TooFewFields: return L"\n图纸数据行不足九项，已跳过：" + text;
        case LineResult::TooFewArrayItems: return L"\n阵列参数不足八项，已跳过：" + text;
        default: return L"";
    }
}

}  // namespace

void DeleteDwgFiles(const std::wstring& folder) {
    std::wstring path = folder;
    if (!path.empty() && path.back() != L'\\') path += L'\\';
    for (const WinDirEntry& entry : winListDirectory(path, L"*.*"))
        if (!entry.isDirectory && IsDrawingFileName(entry.name)) winDeleteFile(path + entry.name);
}

int ITK_LSP() {
    lispkit::SetSysVarShort(L"SDI", 1);
    const bool unsavedAtStart = lispkit::SysVarShort(L"DBMOD").value_or(0) != 0;
    ACHAR rootText[kKitPathSize] = L"";
    if (!GetInstallRootKit(rootText)) {
        lispkit::SetSysVarShort(L"SDI", 0);
        acedRetNil();
        return RTNORM;
    }
    const std::wstring root = rootText;
    winCreateDirectories(root + kOutputFolder);
    int opened = 0, formatNumber = 0;
    for (const std::wstring& text : LinesOf(ReadLinesSupport((root + kSheetList).c_str()))) {
        SheetLine line;
        const LineResult result = ParseSheetLine(text, line);
        if (result != LineResult::Sheet) {
            if (!Refusal(result, text).empty()) acutPrintf(L"%s", Refusal(result, text).c_str());
            continue;
        }
        const Format* format = FindFormat(line.format);
        if (!format) {
            acutPrintf(L"\n找不到图纸格式%s，已跳过该图纸。", line.format.c_str());
            continue;
        }
        if (!IsNameInsideFolder(line.drawingName.c_str())) {
            acutPrintf(L"\n图纸名称%s不在图框文件夹中，已跳过该图纸。", line.drawingName.c_str());
            continue;
        }
        formatNumber = format->number;
        const std::wstring output = root + OutputFile(line.drawingName);
        if (!winCopyFile(root + TemplateFile(*format), output, false)) {
            acutPrintf(L"\n找不到图框模板%s，已跳过该图纸。", (root + TemplateFile(*format)).c_str());
            continue;
        }
        if (opened == 0 && unsavedAtStart) acedCommandS(RTSTR, L"OPEN", RTSTR, L"Y", RTSTR, output.c_str(), RTNONE);
        else acedCommandS(RTSTR, L"OPEN", RTSTR, output.c_str(), RTNONE);
        lispkit::SetSysVarShort(L"OSMODE", 0);
        if (const SheetPlan* plan = FindSheetPlan(line.title)) PlaceSheet(root, *plan, line, formatNumber);
        FillTitleTexts(line);
        if (line.wantsRequirements()) AddRequirements(root, line, formatNumber);
        lispkit::SetSysVarShort(L"OSMODE", 15359);
        acedCommandS(RTSTR, L"_QSAVE", RTNONE);
        ++opened;
    }
    lispkit::SetSysVarShort(L"SDI", 0);
    WriteLinesToFile((root + kSheetList).c_str(), nullptr);
    if (!winWriteFileBytes(root + kDoneFlag, "0")) PrintFileNotWritten(root + kDoneFlag);
    acedRetNil();
    return RTNORM;
}
