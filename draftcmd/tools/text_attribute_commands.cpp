// Text and attribute commands.
#include "draftcmd/tools/text_attribute_commands.h"

#include <cwchar>
#include <optional>
#include <vector>

#include "ads/commands/command_processor.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/sysvars.h"
#include "ads/selection/entity_picks.h"
#include "ads/selection/selection_sets.h"
#include "db/db.h"
#include "db/entities/attribute.h"
#include "db/entities/block_reference.h"
#include "db/entities/object_iterator.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/frame/insert_jig.h"
#include "draftlib/resbuf_chain.h"
#include "lispkit/command_environment_kit.h"
#include "lispkit/command_wrappers_kit.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/lisp_symbols_kit.h"
#include "lispkit/selection_sets_kit.h"

namespace {

// A text answer with the remembered symbol as default; none when cancelled. Empty
// answers without a default are asked again.
std::optional<std::wstring> AskText(const ACHAR* format, const ACHAR* symbol) {
    const std::wstring remembered = lispkit::SymbolText(symbol).value_or(L"");
    acutPrintf(format, remembered.c_str());
    ACHAR answer[512] = L"";
    if (acedGetString(0, nullptr, answer, 512) != RTNORM) return std::nullopt;
    std::wstring text = answer[0] ? std::wstring(answer) : remembered;
    while (text.empty()) {
        acutPrintf(L"\n输入的内容为空,请重新输入");
        if (acedGetString(0, nullptr, answer, 512) != RTNORM) return std::nullopt;
        text = answer;
    }
    lispkit::PutSymbolText(symbol, text);
    return text;
}

bool IsText(const resbuf* list) {
    const resbuf* type = FindResbuf(const_cast<resbuf*>(list), 0);
    if (!type || !type->resval.rstring) return false;
    const std::wstring t = type->resval.rstring;
    return t == L"TEXT" || t == L"MTEXT";
}

// Writes the text into the entity's group 1 when it is a TEXT or MTEXT; false otherwise.
bool WriteText(const ads_name entity, const std::wstring& text) {
    resbuf* list = acdbEntGet(entity);
    if (!list || !IsText(list)) {
        acutRelRb(list);
        return false;
    }
    resbuf* content = FindResbuf(list, 1);
    if (content) {
        acutDelString(content->resval.rstring);
        content->resval.rstring = acutNewString(text.c_str());
        acdbEntMod(list);
    }
    acutRelRb(list);
    return true;
}

AcDbObjectId IdOf(const ads_name name) {
    AcDbObjectId id;
    acdbGetObjectId(id, name);
    return id;
}

// The attributes of a block reference as (tag, text) in its order; none when it is no
// block reference.
std::optional<std::vector<std::pair<std::wstring, std::wstring>>> AttributesOf(const ads_name entity) {
    AcDbBlockReference* reference = nullptr;
    if (acdbOpenObject(reference, IdOf(entity), AcDb::kForRead) != Acad::eOk) return std::nullopt;
    std::vector<std::pair<std::wstring, std::wstring>> attributes;
    AcDbObjectIterator* it = reference->attributeIterator();
    for (it->start(); !it->done(); it->step()) {
        AcDbAttribute* attribute = nullptr;
        if (acdbOpenObject(attribute, it->objectId(), AcDb::kForRead) != Acad::eOk) continue;
        attributes.emplace_back(attribute->tagConst(), attribute->textStringConst());
        attribute->close();
    }
    delete it;
    reference->close();
    return attributes;
}

void SetAttributes(const ads_name entity, const std::wstring& tag, const std::wstring& value) {
    AcDbBlockReference* reference = nullptr;
    if (acdbOpenObject(reference, IdOf(entity), AcDb::kForRead) != Acad::eOk) return;
    AcDbObjectIterator* it = reference->attributeIterator();
    for (it->start(); !it->done(); it->step()) {
        AcDbAttribute* attribute = nullptr;
        if (acdbOpenObject(attribute, it->objectId(), AcDb::kForWrite) != Acad::eOk) continue;
        if (tag == attribute->tagConst()) attribute->setTextString(value.c_str());
        attribute->close();
    }
    delete it;
    reference->close();
}

void CellText(double x, double y, const std::wstring& text) {
    if (text.empty()) return;  // an empty answer would end the TEXT prompt
    const ads_point at = {x, y, 0};
    acedCommandS(RTSTR, L"TEXT", RTSTR, L"J", RTSTR, L"MC", RT3DPOINT, at, RTREAL, 12.0, RTREAL, 0.0, RTSTR,
                 text.c_str(), RTNONE);
}

void Line(double x1, double y1, double x2, double y2) {
    const ads_point a = {x1, y1, 0}, b = {x2, y2, 0};
    CmdLine(a, b);
}

}  // namespace

std::wstring NextSuffix(const std::wstring& suffix) {
    const long value = std::wcstol(suffix.c_str(), nullptr, 10);
    return std::to_wstring(value + 1);
}

int FT() {
    const auto text = AskText(L"\n\n请输入更改后的文字<%s>:", L"FastChangeText");
    if (!text) return RTNORM;
    ads_name set;
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, set) != RTNORM) return RTNORM;
    long length = 0;
    acedSSLength(set, &length);
    for (long i = 0; i < length; ++i) {
        ads_name member;
        acedSSName(set, i, member);
        WriteText(member, *text);
    }
    acedSSFree(set);
    return RTNORM;
}

int BM() {
    const auto prefix = AskText(L"\n\n请输入铝板编号前缀<%s>:", L"FastWriteText");
    if (!prefix) return RTNORM;
    const auto entered = AskText(L"\n\n请输入铝板编号后缀<%s>:", L"FastWriteText_1");
    if (!entered) return RTNORM;
    std::wstring suffix = *entered;
    for (;;) {
        ads_name picked;
        ads_point at;
        const int status = acedEntSel(L"\n选择需要更改的文字", picked, at);
        if (status == RTCAN) return RTNORM;
        if (status != RTNORM) {
            // Nothing found under the pick: pick again; any other failure ends.
            resbuf errno_value{};
            if (acedGetVar(L"ERRNO", &errno_value) == RTNORM && errno_value.restype == RTSHORT &&
                errno_value.resval.rint == 7)
                continue;
            return RTNORM;
        }
        if (!WriteText(picked, *prefix + suffix)) {
            acutPrintf(L"\n选择不是单行文字或者多行文字，请重新选择");
            continue;
        }
        suffix = NextSuffix(suffix);
    }
}

int PAG() {
    ads_name picked;
    ads_point at;
    if (acedEntSel(L"\n选择属性：", picked, at) != RTNORM) return RTNORM;
    std::wstring tag;
    const auto attributes = AttributesOf(picked);
    if (!attributes) acutPrintf(L"\n选择的不是带属性的块");
    else if (!attributes->empty()) tag = attributes->back().first;
    const auto value = AskText(L"\n\n请输入更改后的属性值<%s>:", L"def1");
    if (!value) return RTNORM;
    acutPrintf(L"\n选择需要更改的对象");
    ads_name set;
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, set) != RTNORM) return RTNORM;
    long length = 0;
    acedSSLength(set, &length);
    for (long i = 0; i < length && !tag.empty(); ++i) {
        ads_name member;
        acedSSName(set, i, member);
        SetAttributes(member, tag, *value);
    }
    acedSSFree(set);
    return RTNORM;
}

int GAT() {
    BeginLispCommand();
    ads_name picked;
    ads_point at;
    const auto header = acedEntSel(L"选择带有属性的块", picked, at) == RTNORM ? AttributesOf(picked) : std::nullopt;
    if (!header) {
        acutPrintf(L"选择的实体不符合要求,命令结束");
        EndLispCommand();
        return RTNORM;
    }
    std::vector<std::wstring> values;
    size_t rows = 0;
    ads_name set;
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, set) == RTNORM) {
        long length = 0;
        acedSSLength(set, &length);
        for (long i = 0; i < length; ++i) {
            ads_name member;
            acedSSName(set, i, member);
            const auto attributes = AttributesOf(member);
            if (!attributes) continue;
            ++rows;
            for (const auto& [tag, text] : *attributes) values.push_back(text);
        }
        acedSSFree(set);
    }
    const size_t n = header->size();
    ads_name mark;
    MarkLastEntity(mark);
    for (size_t k = 0; k <= rows + 1; ++k) Line(0, -50.0 * k, 100.0 * n, -50.0 * k);
    for (size_t k = 0; k <= n; ++k) Line(100.0 * k, 0, 100.0 * k, -50.0 * (rows + 1));
    for (size_t k = 0; k < n; ++k) CellText(50 + 100.0 * k, -25, (*header)[k].first);
    for (size_t i = 0; i < values.size() && n > 0; ++i)
        CellText(50 + 100.0 * (i % n), -75 - 50.0 * (i / n), values[i]);
    ads_name made;
    SelectEntitiesAfter(mark, made);
    const ads_point origin = {0, 0, 0};
    ads_point placed;
    RunInsertJig(made, origin, L"", 1, placed);
    acedSSFree(made);
    EndLispCommand();
    return RTNORM;
}
