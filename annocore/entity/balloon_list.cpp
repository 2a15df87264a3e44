// The balloon's property list (30 groups), its reader and writer, the item texts derived
// from sDoRevDetail (one brace group per item: number|flag|upper|lower|detail), and the
// setter and getter of its block and linked row ids.
#include "annocore/entity/dim_entity.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/entity/dim_kinds.h"
#include "annocore/entity/kind_list_io.h"
#include "annocore/entity/kind_record_fields.h"
#include "annocore/frame/array_texts.h"
#include "shared/draftlib/string_split.h"

namespace {

using D = DoRevParam;
// The balloon's groups after "EntityName", in the writer's order.
const ListField<D> kDoRevListFields[] = {
    TextField(L"sDesignName", &D::sDesignName), TextField(L"sClassName", &D::sClassName),
    TextField(L"sTableName", &D::sTableName), IntField(L"iDoRevNums", &D::iDoRevNums),
    RealField(L"dDrawingScale", &D::dDrawingScale), IntField(L"iDoRevStyle", &D::iDoRevStyle),
    IntField(L"iLine", &D::iLine), IntField(L"iOrder", &D::iOrder), IntField(L"iArray", &D::iArray),
    IntField(L"iArrow", &D::iArrow), RealField(L"dDistd", &D::dDistd), RealField(L"dValueD", &D::dValueD),
    RealField(L"dValueH", &D::dValueH), RealField(L"dValuem", &D::dValuem), RealField(L"dValuen", &D::dValuen),
    RealField(L"dValues", &D::dValues), IntField(L"iTextColor", &D::iTextColor),
    IntField(L"iLineColor", &D::iLineColor), IntField(L"iLineHColor", &D::iLineHColor),
    TextField(L"sTextStyle", &D::sTextStyle), RealField(L"dTextHeight", &D::dTextHeight),
    TextField(L"sDoRevDetail", &D::sDoRevDetail), TextField(L"sFlag", &D::sFlag),
    PointField(L"ptBase0", &D::ptBase0), PointField(L"ptBase1", &D::ptBase1), PointField(L"ptBase2", &D::ptBase2),
    PointField(L"ptBase3", &D::ptBase3), TextField(L"sDoRevFormat", &D::sDoRevFormat),
    IntField(L"iArrayDirection", &D::iArrayDirection),
};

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

// The item arrays end in the balloon's order (order 1 lists them from the last) with their
// count noted.
void FinishItems(DoRevParam& p, INT_PTR count) {
    if (p.iOrder == 1 && count > 1) {
        ReverseStringArray(p.saHeadText);
        ReverseStringArray(p.saItemFlag);
        ReverseStringArray(p.saUpperText);
        ReverseStringArray(p.saLowerText);
    }
    p.iDoRevNums = static_cast<int>(count);
}

// The derived item arrays of a balloon of a style without templates (any but 5, 6 and 7),
// as the general rebuild below makes them, from spans of the detail; the arrays' texts
// are written over from the first on and cut to the count of items at the end.
void RebuildPlainItems(DoRevParam& p, bool reader) {
    const bool classInFront = reader && !p.sFlag.IsEmpty() && p.sFlag[0] == L'1' &&
                              p.sClassName.CompareNoCase(kStandardClass) != 0;
    const int width = p.sDoRevFormat.GetLength();
    INT_PTR count = 0;
    std::wstring number, head;
    auto put = [&count](CStringArray& array, const wchar_t* text, size_t length) {
        if (count < array.GetSize()) array[count].SetString(text, static_cast<int>(length));
        else array.Add(CString(text, static_cast<int>(length)));
    };
    ForEachBraceField(p.sDoRevDetail, p.sDoRevDetail.GetLength(), [&](const wchar_t* item, int length, int) {
        // number|flag|upper|lower|...: the first four fields, when there are that many.
        std::wstring_view fields[4];
        int found = 0, from = 0;
        for (int i = 0; i <= length && found < 4; ++i) {
            if (i < length && item[i] != L'|') continue;
            fields[found++] = std::wstring_view(item + from, static_cast<size_t>(i - from));
            from = i + 1;
        }
        const std::wstring_view flag = found > 1 ? fields[1] : std::wstring_view(L"0");
        std::wstring_view upper = found > 2 ? fields[2] : std::wstring_view();
        std::wstring_view lower = found > 3 ? fields[3] : std::wstring_view();
        number.assign(fields[0]);
        if (width > 0 && number.size() < static_cast<size_t>(width))
            number.insert(0, static_cast<size_t>(width) - number.size(), L'0');
        head.clear();
        if (!number.empty() && number[0] == L'-') {
            upper = lower = std::wstring_view();
        } else if (flag == L"1") {
            head.assign(upper);
        } else {
            head.assign(upper).append(number).append(lower);
        }
        if (classInFront && !(!number.empty() && number[0] == L'-'))
            head.insert(0, p.sClassName.GetString(), static_cast<size_t>(p.sClassName.GetLength()));
        put(p.saHeadText, head.data(), head.size());
        put(p.saItemFlag, flag.data(), flag.size());
        put(p.saUpperText, upper.data(), upper.size());
        put(p.saLowerText, lower.data(), lower.size());
        ++count;
    });
    p.saHeadText.SetSize(count);
    p.saItemFlag.SetSize(count);
    p.saUpperText.SetSize(count);
    p.saLowerText.SetSize(count);
    FinishItems(p, count);
}

void RebuildItems(DoRevParam& p, bool reader);

// The reader's rebuild of the items; a stacked balloon (style 5) takes its direction
// from the points.
void RefillItems(DoRevParam& p) {
    RebuildItems(p, true);
    if (p.iDoRevStyle == 5) p.iArray = p.ptBase1.y > p.ptBase3.y ? 1 : -1;
}

// The stored fields and the derived arrays of the two blocks equal, bit for bit.
bool SameDoRevBlock(const DoRevParam& a, const DoRevParam& b) {
    return SameListedFields(kDoRevListFields, a, b) && SameElements(a.saHeadText, b.saHeadText) &&
           SameElements(a.saItemFlag, b.saItemFlag) && SameElements(a.saUpperText, b.saUpperText) &&
           SameElements(a.saLowerText, b.saLowerText);
}

}  // namespace

void CZRVDimEntity::SetDoRevParam(const DoRevParam& param) { SetKindBlock(param, &CZRVDimEntity::WriteDoRevList); }

// The positions of sDoRevDetail and iDoRevNums, and of the fields the reader and the
// writer's rebuild mend (iDoRevStyle, iDoRevNums, iArray), in the field table.
constexpr std::size_t kDoRevDetailFields[] = {21, 3};
constexpr std::size_t kDoRevMendedFields[] = {5, 3, 8};

void CZRVDimEntity::SetDoRevDetail(const CString& detail, int entries) {
    assertWriteEnabled();
    const bool listOfBlock = ListIsOfBlockButMended();
    const bool mended = !ListIsOfBlock();
    DoRevParam& block = KindBlock<DoRevParam>();
    block.sDoRevDetail = detail;
    block.iDoRevNums = entries;
    if (!listOfBlock ||
        !PatchKindList(kDoRevKind, block.ptBase0, kDoRevListFields, block, kDoRevDetailFields,
                       mended ? std::span<const std::size_t>(kDoRevMendedFields) : std::span<const std::size_t>()))
        return WriteDoRevList();
    NoteListIsOfBlock();
    RebuildItemsAfterWrite();
}

// In the writer's shape every group has its caption and the keys differ: the first group
// of each key is its field's.
void CZRVDimEntity::FindDoRevClassDetailHead(const PropertyNode* (&values)[3]) const {
    constexpr std::size_t kFields[] = {1, 21, 24};
    static constexpr std::array<const wchar_t*, 3> kKeys = {L"sClassName", L"sDoRevDetail", L"ptBase1"};
    if (!ListKnownInWriterShape() || m_properties.size() != KindListSize(std::size(kDoRevListFields)))
        return FindValuesByWalk(kKeys, values);
    for (std::size_t k = 0; k < 3; ++k) values[k] = &m_properties[KindListValueNode(kFields[k])];
}

void CZRVDimEntity::GetDoRevParam(DoRevParam& param) const { GetKindBlock(param); }

void CZRVDimEntity::SetDoRevLinkIds(AcDbObjectIdArray ids) {
    assertWriteEnabled();
    idsLinked = ids;
}

AcDbObjectIdArray CZRVDimEntity::GetDoRevLinkIds() const {
    assertReadEnabled();
    return idsLinked;
}

void CZRVDimEntity::WriteDoRevList() {
    const DoRevParam& p = KindBlock<DoRevParam>();
    if (!OverwriteKindList(kDoRevKind, p.ptBase0, kDoRevListFields, p)) {
        BeginKindList(kDoRevKind, p.ptBase0);
        for (const ListField<DoRevParam>& field : kDoRevListFields) AppendProperty(field.RecordOf(p));
    }
    NoteListIsOfBlock();
    RebuildItemsAfterWrite();
}

// The writer's rebuild of the items; the list stays known to be of the block unless the
// rebuild changed a listed field (style 3 read as 2, the count of entries), which are
// among the mended fields.
void CZRVDimEntity::RebuildItemsAfterWrite() {
    const bool listOfBlock = ListIsOfBlock();
    const DoRevParam& p = DoRevBlock();
    const int style = p.iDoRevStyle, count = p.iDoRevNums;
    RebuildDoRevItems(false);
    if (listOfBlock) NoteListIsOfBlock(p.iDoRevStyle != style || p.iDoRevNums != count);
}

void CZRVDimEntity::ReadDoRevList() {
    const bool writerShape = ListKnownInWriterShape() || ListHasWriterShape(kDoRevListFields);
    DoRevParam& p = KindBlock<DoRevParam>();
    const bool read = ReadListInto(kDoRevListFields, p, [&p] {
        p.sFlag.Empty();
        p.sTableName = kStandardClass;
        p.sDoRevFormat = L"0";
    });
    if (!read) return;
    // Each listed field now holds its group's value; what the mending below changes of
    // them differs from the list.
    const int style = p.iDoRevStyle, count = p.iDoRevNums, array = p.iArray;
    RefillItems(p);
    m_refilledAtList = m_listChanges;  // a refill for drawing would give this block again
    if (writerShape) NoteListIsOfBlock(p.iDoRevStyle != style || p.iDoRevNums != count || p.iArray != array);
}

// The balloon's entity list carries the record's fields, integers as 16 bits; reading it
// empties sFlag, takes every field, writes the list and rebuilds the items by the
// writer's rules, and a later drawing refills the block from the list by the reader's.
// The balloon stays as it is only when each of these steps gives its block again.
bool CZRVDimEntity::DoRevRecordWouldKeepBalloon(const DoRevParam& param) const {
    assertReadEnabled();
    if (sEntityName.Compare(kDoRevKind) != 0) return false;
    const DoRevParam& held = KindBlock<DoRevParam>();
    // The read takes the carried fields over the block's; they must be the block's already
    // (reals and points bit for bit), so that the block read is the block held.
    if (!SameListedFields(kDoRevRecordFields, held, param, true)) return false;
    if (!KindListAlreadyHolds(kDoRevKind, held.ptBase0, kDoRevListFields, held)) return false;
    // The writer's rebuild, then the reader's refill (from the same fields once the first
    // gave the block again).
    DoRevParam rebuilt = held;
    RebuildItems(rebuilt, false);
    if (!SameDoRevBlock(rebuilt, held)) return false;
    RefillItems(rebuilt);
    return SameDoRevBlock(rebuilt, held) && HoldsDrawableValues();
}

void CZRVDimEntity::RebuildDoRevItems(bool reader) { RebuildItems(KindBlock<DoRevParam>(), reader); }

namespace {

// The four derived arrays from sDoRevDetail; the reader's and the writer's rules differ
// in the template values of styles 5 and 6 and in the class prefix.
void RebuildItems(DoRevParam& p, bool reader) {
    if (p.iDoRevStyle == 3 && std::abs(p.dValueD - p.dValueH) < 1e-6) p.iDoRevStyle = 2;
    if (p.iDoRevStyle != 5 && p.iDoRevStyle != 6 && p.iDoRevStyle != 7) return RebuildPlainItems(p, reader);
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
    FinishItems(p, count);
}

}  // namespace

void CZRVDimEntity::DoRevBasePoints(AcGePoint3dArray& points) const {
    AppendBasePoints(KindBlock<DoRevParam>(), points);
}
