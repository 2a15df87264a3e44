// The balloon's property list (30 groups), its reader and writer, the item texts derived
// from sDoRevDetail (one brace group per item: number|flag|upper|lower|detail), and the
// setter and getter of its block and linked row ids.
#include "annocore/entity/dim_entity.h"

#include <cmath>

#include "annocore/entity/dim_kinds.h"
#include "annocore/frame/array_texts.h"
#include "shared/draftlib/string_split.h"

namespace {

// Detail pieces "key=value" joined by "@@"; a piece without "=" or starting with it is
// dropped. Values "NULL" (any case) read as empty when asked.
void SplitDetail(const CString& detail, bool nullIsEmpty, CStringArray& keys, CStringArray& values) {
    keys.RemoveAll();
    values.RemoveAll();
    CStringArray pieces;
    SplitStringBy(detail, L"@@", pieces);
    for (INT_PTR i = 0; i < pieces.GetSize(); ++i) {
        const CString& piece = pieces[i];
        const int equals = piece.Find(L'=');
        if (equals <= 0) continue;
        CString value = piece.Mid(equals + 1);
        if (nullIsEmpty && value.CompareNoCase(L"NULL") == 0) value.Empty();
        keys.Add(piece.Left(equals));
        values.Add(value);
    }
}

void RemoveLeading(CString& text, const wchar_t* chars) { text.TrimLeft(chars); }

// Fills a style-7 template: "=" then placeholders [name] replaced by the value of the
// first detail key equal to the placeholder or its bare name (without case). A quantity
// of 0, 1 or nothing removes its placeholder up to the next "[". The scan is bounded
// (a "[" without "]", or a value that brings its own placeholder back, ends it).
CString FillTemplate(CString text, const CStringArray& keys, const CStringArray& values, bool trimParen) {
    if (text.IsEmpty() || text[0] != L'=') return text;
    text = text.Mid(1);
    for (int guard = 0; guard < 256; ++guard) {
        const int open = text.Find(L'[');
        if (open < 0) break;
        const int close = text.Find(L']', open);
        if (close < 0) break;
        const CString name = text.Mid(open + 1, close - open - 1);
        const CString placeholder = text.Mid(open, close - open + 1);
        CString value;
        for (INT_PTR k = 0; k < keys.GetSize(); ++k)
            if (keys[k].CompareNoCase(placeholder) == 0 || keys[k].CompareNoCase(name) == 0) {
                value = values[k];
                break;
            }
        if (name == L"数量" && (value == L"0" || value == L"1" || value.IsEmpty())) {
            const int next = text.Find(L'[', close + 1);
            text = text.Left(open) + (next < 0 ? CString() : text.Mid(next));
        } else {
            if (value.Find(placeholder) >= 0) value.Replace(placeholder, L"");
            text.Replace(placeholder, value);
        }
    }
    if (trimParen)
        while (!text.IsEmpty() && text[text.GetLength() - 1] == L'(') text = text.Left(text.GetLength() - 1);
    return text;
}

}  // namespace

void CZRVDimEntity::SetDoRevParam(const DoRevParam& param) {
    assertWriteEnabled();
    m_doRev = param;
    WriteDoRevList();
}

void CZRVDimEntity::GetDoRevParam(DoRevParam& param) const {
    assertReadEnabled();
    param = m_doRev;
}

void CZRVDimEntity::SetDoRevLinkIds(AcDbObjectIdArray ids) {
    assertWriteEnabled();
    idsLinked = ids;
}

AcDbObjectIdArray CZRVDimEntity::GetDoRevLinkIds() const {
    assertReadEnabled();
    return idsLinked;
}

void CZRVDimEntity::WriteDoRevList() {
    const DoRevParam& p = m_doRev;
    ptPosition = p.ptBase0;
    sEntityName = kDoRevKind;
    sEntityHandle = L"0";
    ClearProperties();
    AppendProperty(PropertyValueRecord::Text(L"EntityName", kDoRevKind));
    AppendProperty(PropertyValueRecord::Text(L"sDesignName", p.sDesignName));
    AppendProperty(PropertyValueRecord::Text(L"sClassName", p.sClassName));
    AppendProperty(PropertyValueRecord::Text(L"sTableName", p.sTableName));
    AppendProperty(PropertyValueRecord::Short(L"iDoRevNums", p.iDoRevNums));
    AppendProperty(PropertyValueRecord::Real(L"dDrawingScale", p.dDrawingScale));
    AppendProperty(PropertyValueRecord::Short(L"iDoRevStyle", p.iDoRevStyle));
    AppendProperty(PropertyValueRecord::Short(L"iLine", p.iLine));
    AppendProperty(PropertyValueRecord::Short(L"iOrder", p.iOrder));
    AppendProperty(PropertyValueRecord::Short(L"iArray", p.iArray));
    AppendProperty(PropertyValueRecord::Short(L"iArrow", p.iArrow));
    AppendProperty(PropertyValueRecord::Real(L"dDistd", p.dDistd));
    AppendProperty(PropertyValueRecord::Real(L"dValueD", p.dValueD));
    AppendProperty(PropertyValueRecord::Real(L"dValueH", p.dValueH));
    AppendProperty(PropertyValueRecord::Real(L"dValuem", p.dValuem));
    AppendProperty(PropertyValueRecord::Real(L"dValuen", p.dValuen));
    AppendProperty(PropertyValueRecord::Real(L"dValues", p.dValues));
    AppendProperty(PropertyValueRecord::Short(L"iTextColor", p.iTextColor));
    AppendProperty(PropertyValueRecord::Short(L"iLineColor", p.iLineColor));
    AppendProperty(PropertyValueRecord::Short(L"iLineHColor", p.iLineHColor));
    AppendProperty(PropertyValueRecord::Text(L"sTextStyle", p.sTextStyle));
    AppendProperty(PropertyValueRecord::Real(L"dTextHeight", p.dTextHeight));
    AppendProperty(PropertyValueRecord::Text(L"sDoRevDetail", p.sDoRevDetail));
    AppendProperty(PropertyValueRecord::Text(L"sFlag", p.sFlag));
    AppendProperty(PropertyValueRecord::Point(L"ptBase0", p.ptBase0));
    AppendProperty(PropertyValueRecord::Point(L"ptBase1", p.ptBase1));
    AppendProperty(PropertyValueRecord::Point(L"ptBase2", p.ptBase2));
    AppendProperty(PropertyValueRecord::Point(L"ptBase3", p.ptBase3));
    AppendProperty(PropertyValueRecord::Text(L"sDoRevFormat", p.sDoRevFormat));
    AppendProperty(PropertyValueRecord::Short(L"iArrayDirection", p.iArrayDirection));
    RebuildDoRevItems(false);
}

void CZRVDimEntity::ReadDoRevList() {
    PropertyValueRecord record;
    if (!GetFirstProperty(record)) return;
    DoRevParam& p = m_doRev;
    p.sFlag.Empty();
    p.sTableName = kStandardClass;
    p.sDoRevFormat = L"0";
    while (GetNextProperty(record)) {
        const CString& k = record.key;
        auto is = [&k](const wchar_t* key) { return k.CompareNoCase(key) == 0; };
        if (is(L"sDesignName")) p.sDesignName = record.textValue;
        else if (is(L"sClassName")) p.sClassName = record.textValue;
        else if (is(L"sTableName")) p.sTableName = record.textValue;
        else if (is(L"iDoRevNums")) p.iDoRevNums = record.shortValue;
        else if (is(L"dDrawingScale")) p.dDrawingScale = record.realValue;
        else if (is(L"iDoRevStyle")) p.iDoRevStyle = record.shortValue;
        else if (is(L"iLine")) p.iLine = record.shortValue;
        else if (is(L"iOrder")) p.iOrder = record.shortValue;
        else if (is(L"iArray")) p.iArray = record.shortValue;
        else if (is(L"iArrow")) p.iArrow = record.shortValue;
        else if (is(L"dDistd")) p.dDistd = record.realValue;
        else if (is(L"dValueD")) p.dValueD = record.realValue;
        else if (is(L"dValueH")) p.dValueH = record.realValue;
        else if (is(L"dValuem")) p.dValuem = record.realValue;
        else if (is(L"dValuen")) p.dValuen = record.realValue;
        else if (is(L"dValues")) p.dValues = record.realValue;
        else if (is(L"iTextColor")) p.iTextColor = record.shortValue;
        else if (is(L"iLineColor")) p.iLineColor = record.shortValue;
        else if (is(L"iLineHColor")) p.iLineHColor = record.shortValue;
        else if (is(L"sTextStyle")) p.sTextStyle = record.textValue;
        else if (is(L"dTextHeight")) p.dTextHeight = record.realValue;
        else if (is(L"sDoRevDetail")) p.sDoRevDetail = record.textValue;
        else if (is(L"sFlag")) p.sFlag = record.textValue;
        else if (is(L"ptBase0")) p.ptBase0 = record.pointValue;
        else if (is(L"ptBase1")) p.ptBase1 = record.pointValue;
        else if (is(L"ptBase2")) p.ptBase2 = record.pointValue;
        else if (is(L"ptBase3")) p.ptBase3 = record.pointValue;
        else if (is(L"sDoRevFormat")) p.sDoRevFormat = record.textValue;
        else if (is(L"iArrayDirection")) p.iArrayDirection = record.shortValue;
    }
    RebuildDoRevItems(true);
    if (p.iDoRevStyle == 5) p.iArray = p.ptBase1.y > p.ptBase3.y ? 1 : -1;
}

// The four derived arrays from sDoRevDetail; the reader's and the writer's rules differ
// in the template values of styles 5 and 6 and in the class prefix.
void CZRVDimEntity::RebuildDoRevItems(bool reader) {
    DoRevParam& p = m_doRev;
    if (p.iDoRevStyle == 3 && std::abs(p.dValueD - p.dValueH) < 1e-6) p.iDoRevStyle = 2;
    p.ClearDerived();
    CStringArray items;
    SplitBraceFields(p.sDoRevDetail, items);
    for (INT_PTR i = 0; i < items.GetSize(); ++i) {
        CStringArray fields;
        SplitString(items[i], L'|', fields);
        if (fields.IsEmpty()) fields.Add(items[i]);
        CString number = fields[0];
        const CString flag = fields.GetSize() > 1 ? fields[1] : CString(L"0");
        CString upper = fields.GetSize() > 2 ? fields[2] : CString();
        CString lower = fields.GetSize() > 3 ? fields[3] : CString();
        const CString detail = fields.GetSize() > 4 ? fields[4] : CString();
        if (!p.sDoRevFormat.IsEmpty())
            while (number.GetLength() < p.sDoRevFormat.GetLength()) number = L"0" + number;

        CString head;
        if (p.iDoRevStyle == 5 || p.iDoRevStyle == 6) {
            head = number;
            CStringArray keys, values;
            SplitDetail(detail, reader, keys, values);
            if (!reader) {
                for (CString* text : {&upper, &lower}) {
                    if (text->IsEmpty() || (*text)[0] != L'=') continue;
                    *text = text->Mid(1);
                    for (INT_PTR k = 0; k < keys.GetSize(); ++k) text->Replace(keys[k], values[k]);
                }
            } else if (!upper.IsEmpty() || !lower.IsEmpty()) {
                for (INT_PTR k = 0; k < keys.GetSize(); ++k) {
                    CString value = values[k];
                    if (keys[k].CompareNoCase(L"[数量]") == 0 && (value == L"0" || value == L"1")) value.Empty();
                    upper.Replace(keys[k], value);
                    lower.Replace(keys[k], value);
                }
                RemoveLeading(upper, L"=-");
                RemoveLeading(lower, L"=-");
            }
        } else if (!number.IsEmpty() && number[0] == L'-') {
            upper.Empty();
            lower.Empty();
        } else if (p.iDoRevStyle == 7) {
            if (detail.IsEmpty()) {
                upper.Empty();
                lower.Empty();
            } else {
                CStringArray keys, values;
                SplitDetail(detail, true, keys, values);
                upper = FillTemplate(upper, keys, values, true);
                lower = FillTemplate(lower, keys, values, false);
                head = lower.IsEmpty() ? upper : upper + L"|" + lower;
            }
        } else {
            head = flag == L"1" ? upper : upper + number + lower;
            if (reader && !p.sFlag.IsEmpty() && p.sFlag[0] == L'1' && p.sClassName.CompareNoCase(kStandardClass) != 0)
                head = p.sClassName + head;
        }
        p.saHeadText.Add(head);
        p.saItemFlag.Add(flag);
        p.saUpperText.Add(upper);
        p.saLowerText.Add(lower);
    }
    const INT_PTR count = p.saHeadText.GetSize();
    if (p.iOrder == 1 && count > 1) {
        ReverseStringArray(p.saHeadText);
        ReverseStringArray(p.saItemFlag);
        ReverseStringArray(p.saUpperText);
        ReverseStringArray(p.saLowerText);
    }
    p.iDoRevNums = static_cast<int>(count);
}

void CZRVDimEntity::DoRevBasePoints(AcGePoint3dArray& points) const {
    points.append(m_doRev.ptBase0);
    points.append(m_doRev.ptBase1);
    points.append(m_doRev.ptBase2);
    points.append(m_doRev.ptBase3);
}
