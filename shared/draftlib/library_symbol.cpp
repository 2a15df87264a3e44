// Rebuilding a library symbol entity by entity and gathering it into a block.
#include "draftlib/library_symbol.h"

#include <string>
#include <vector>

#include "ads/commands/command_processor.h"
#include "ads/print.h"
#include "ads/selection/selection_sets.h"
#include "base/tchar_runtime.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/resbuf_chain.h"
#include "draftlib/symbol_library.h"
#include "draftlib/sysvar_access.h"
#include "draftlib/text_file_lines.h"
#include "win/case_fold.h"

namespace {

constexpr size_t kLineBytes = 99;
constexpr int kEntityStart = 5020;
constexpr int kBasePoint = 1010;

std::wstring withoutLineFeed(std::wstring line) {
    if (!line.empty() && line.back() == L'\n') line.pop_back();
    if (!line.empty() && line.back() == L'\r') line.pop_back();
    return line;
}

void readXY(const std::wstring& text, ads_point p) {
    p[0] = p[1] = p[2] = 0;
    size_t comma = text.find(L',');
    p[0] = _wtof(text.c_str());
    if (comma != std::wstring::npos) p[1] = _wtof(text.c_str() + comma + 1);
}

// One item of an entity list from a code and its value; null for codes not used.
resbuf* itemOf(int code, const std::wstring& value) {
    resbuf* rb = nullptr;
    if (code == 1 || code == 7 || code == 8) {
        CString text = value.c_str();
        if (code == 8) ApplyLayerCode(text);
        rb = acutNewRb(code);
        rb->resval.rstring = acutNewString(text);
    } else if (code >= 10 && code <= 13) {
        rb = acutNewRb(code);
        readXY(value, rb->resval.rpoint);
    } else if ((code >= 40 && code <= 42) || code == 50 || code == 51) {
        rb = acutNewRb(code);
        rb->resval.rreal = _wtof(value.c_str());
    } else if (code == 62 || code == 66 || (code >= 70 && code <= 75)) {
        rb = acutNewRb(code);
        rb->resval.rint = static_cast<short>(_wtoi(value.c_str()));
    }
    return rb;
}

// Builds the symbol's entities and collects them in a selection set.
class SymbolBuilder {
public:
    SymbolBuilder() { acedSSAdd(nullptr, nullptr, m_set); }
    ~SymbolBuilder() {
        acutRelRb(m_pending);
        acedSSFree(m_set);
    }
    const int64_t* set() const { return m_set; }

    void start(const std::wstring& type) {
        flush();
        m_pending = acutBuildList(RTDXF0, type.c_str(), 0);
    }
    void add(int code, const std::wstring& value) {
        if (!m_pending) return;
        if (resbuf* rb = itemOf(code, value)) InsertResbufs(m_pending, rb, -1);
    }
    // Makes the pending entity (or fills the one before it for a HATCH entry).
    void flush() {
        if (!m_pending) return;
        CString type = m_pending->resval.rstring;
        if (type.CompareNoCase(L"HATCH") == 0)
            hatchLast();
        else
            makePending();
        acutRelRb(m_pending);
        m_pending = nullptr;
    }

private:
    void makePending() {
        ads_name before = {0, 0}, after = {0, 0};
        acdbEntLast(before);
        if (acdbEntMake(m_pending) != RTNORM) return;
        if (acdbEntLast(after) != RTNORM || ads_name_equal(before, after)) return;
        ads_name result;
        acedSSAdd(after, m_set, result);
        ads_name_set(after, m_lastMade);
    }
    void hatchLast() {
        if (ads_name_nil(m_lastMade)) return;
        ads_name boundary;
        if (acedSSAdd(m_lastMade, nullptr, boundary) != RTNORM) return;
        ads_name before = {0, 0}, hatch = {0, 0};
        acdbEntLast(before);
        acedCommandS(RTSTR, L"HATCH", RTSTR, L"SOLID", RTPICKS, boundary, RTSTR, L"", RTNONE);
        acedSSFree(boundary);
        if (acdbEntLast(hatch) == RTNORM && !ads_name_equal(before, hatch)) {
            ads_name result;
            acedSSAdd(hatch, m_set, result);
        }
        acedSSDel(m_lastMade, m_set);
        acdbEntDel(m_lastMade);
        ads_name_clear(m_lastMade);
    }

    ads_name m_set = {0, 0};
    ads_name m_lastMade = {0, 0};
    resbuf* m_pending = nullptr;
};

}  // namespace

int InsertLibrarySymbol(const ACHAR* libraryFile, const ACHAR* name) {
    // Command echo stays off for the caller's following commands too.
    SetSysVarInt(L"CMDECHO", 0);
    std::vector<std::wstring> lines;
    if (!libraryFile || !name || !ReadTextLinePieces(libraryFile, kLineBytes, lines)) {
        acedAlert(L"\n打开库文件失败!");
        return 0;
    }
    std::wstring header = std::wstring(L"***") + name;
    size_t at = 0;
    while (at < lines.size() && !winEqualNoCase(withoutLineFeed(lines[at]), header)) ++at;
    if (at == lines.size()) {
        acedAlert(L"符号名不存在，请核对符号名！");
        return RTERROR;
    }
    int osmode = 0;
    GetSysVarInt(L"OSMODE", osmode);
    SetSysVarInt(L"OSMODE", 0);

    ads_point base = {0, 0, 0};
    {
        SymbolBuilder builder;
        for (++at; at + 1 < lines.size(); at += 2) {
            std::wstring codeLine = withoutLineFeed(lines[at]);
            if (!codeLine.empty() && codeLine[0] == L'*') break;
            int code = _wtoi(codeLine.c_str());
            if (code == 0) break;
            std::wstring value = withoutLineFeed(lines[at + 1]);
            if (code == kEntityStart)
                builder.start(value);
            else if (code == kBasePoint)
                readXY(value, base);
            else
                builder.add(code, value);
        }
        // The symbol's last entity ends with the symbol.
        builder.flush();
        CString blockName = name;
        resbuf* existing = acdbTblSearch(L"BLOCK", blockName, 0);
        if (existing)
            acedCommandS(RTSTR, L"BLOCK", RTSTR, name, RTSTR, L"Y", RT3DPOINT, base, RTPICKS, builder.set(), RTSTR,
                         L"", RTNONE);
        else
            acedCommandS(RTSTR, L"BLOCK", RTSTR, name, RT3DPOINT, base, RTPICKS, builder.set(), RTSTR, L"", RTNONE);
        acutRelRb(existing);
    }
    SetSysVarInt(L"OSMODE", osmode);
    return 1;
}
