/*
 * Maps column titles to property names and back through one table, and derives the exchange XML's
 * path from the current drawing's. Text the table lacks passes through unchanged.
 */
#include "annocore/publish/plm_exchange.h"

#include "ed/document.h"

namespace {
const wchar_t* const kColumnToProperty[][2] = {{L"总重", L"总计"}, {L"单重", L"单件"}, {L"材料", L"材质"}};
}

CString PlmExchangeFile() {
    AcApDocument* doc = acDocManager->curDocument();
    const CString name = doc ? doc->fileName() : L"";
    // A drawing never saved (a bare name) has no folder to write beside.
    if (name.GetLength() < 3 || name.Right(3) != L"dwg" || name.FindOneOf(L"\\/") < 0) return CString();
    // Only the three letters are cut, so the dot stays: C:\p\a.dwg gives C:\p\a.xml.
    return name.Left(name.GetLength() - 3) + L"xml";
}

CString PlmPropertyName(const CString& columnTitle) {
    for (const auto& pair : kColumnToProperty)
        if (columnTitle == pair[0]) return pair[1];
    return columnTitle;
}

CString PlmColumnTitle(const CString& propertyName) {
    for (const auto& pair : kColumnToProperty)
        if (propertyName == pair[1]) return pair[0];
    return propertyName;
}
