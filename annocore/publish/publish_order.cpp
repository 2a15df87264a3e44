/*
 * Turns the codes found in the drawings' frames into one list of paths with serial numbers.
 * RecordPublishCodes adds one drawing at a time to a PublishRegister; OrderPublishing needs all of
 * them recorded, since a later drawing can list an earlier one as its part. It marks the borrowed
 * families, expands the root, adds the remaining drawings and ends with the borrowed ones. These
 * steps share reg.borrowedCodes, which grows during marking and then tells the two kinds of code
 * apart.
 */
#include "annocore/publish/publish_order.h"

#include <cwchar>
#include <vector>

#include "ads/print.h"
#include "annocore/frame/array_texts.h"
#include "draftlib/string_split.h"

namespace {

// How ExpandCodeFamily treats marked codes: Main skips them and all below them, Borrowed follows
// only them, and Mark starts from a marked code and adds its family to the marks.
enum class FamilyKind { Main, Borrowed, Mark };

bool Contains(const CStringArray& list, const CString& text) {
    for (int i = 0; i < list.GetSize(); ++i)
        if (list[i] == text) return true;
    return false;
}

int FirstEntry(const PublishRegister& reg, const CString& code) {
    for (int i = 0; i < reg.codes.GetSize(); ++i)
        if (reg.codes[i] == code) return i;
    return -1;
}

// A.03(1) and A.03(2) both stand in reg.codes as A.03, so such a code adds every path kept under
// its base. Any other code adds its first entry's path, or nothing when it has no drawing.
void AppendDrawingPaths(const PublishRegister& reg, const CString& code, CStringArray& list) {
    bool suffixed = false;
    for (int i = 0; i < reg.suffixBases.GetSize(); ++i) {
        if (reg.suffixBases[i] != code) continue;
        list.Add(reg.suffixPaths[i]);
        suffixed = true;
    }
    if (suffixed) return;
    const int entry = FirstEntry(reg, code);
    if (entry >= 0) list.Add(reg.paths[entry]);
}

CString Candidate(const CString& code, const wchar_t* separator, int n, bool padded) {
    CString text;
    text.Format(padded && n < 10 ? L"%s%s0%d" : L"%s%s%d", code.GetString(), separator, n);
    return text;
}

void ExpandCodeFamily(const PublishRegister& reg, const CString& code, CStringArray& list, CStringArray& marks,
                      FamilyKind kind) {
    const bool marked = Contains(marks, code);
    if (kind == FamilyKind::Main ? marked : !marked) return;
    AppendDrawingPaths(reg, code, list);
    for (int k = 1; k <= 99; ++k) {
        CString candidate = Candidate(code, L"-", k, true);
        // The short form counts only when the padded one has no entry: with both A-01 and A-1
        // recorded, A-01 is taken. The dot loop below chooses in the same way.
        if (FirstEntry(reg, candidate) < 0) candidate = Candidate(code, L"-", k, false);
        const int entry = FirstEntry(reg, candidate);
        if (entry < 0) continue;
        list.Add(reg.paths[entry]);
        if (kind == FamilyKind::Mark) marks.Add(candidate);
    }
    for (int n = 1; n <= 99; ++n) {
        CString candidate = Candidate(code, L".", n, true);
        if (FirstEntry(reg, candidate) < 0) candidate = Candidate(code, L".", n, false);
        // A code recorded twice, as A.03 is for two suffixed sheets, is expanded twice and puts
        // its paths in the list twice; PublishingList::add drops the repeats later.
        for (int i = 0; i < reg.codes.GetSize(); ++i) {
            if (reg.codes[i] != candidate) continue;
            // The mark must be set before the call below, which returns at once for an unmarked
            // code.
            if (kind == FamilyKind::Mark) marks.Add(candidate);
            ExpandCodeFamily(reg, candidate, list, marks, kind);
        }
    }
}

// The text after the last "." read as a decimal number from its start (0 when none).
double LastPieceNumber(const CString& code) {
    const int dot = code.ReverseFind(L'.');
    const CString piece = dot < 0 ? code : code.Mid(dot + 1);
    return std::wcstod(piece.GetString(), nullptr);
}

CString Stem(const CString& code) {
    const int dot = code.ReverseFind(L'.');
    return dot < 0 ? CString() : code.Left(dot);
}

// Grouped by stem (groups in order of their first member), within a group by the number
// after the last ".", equal numbers in first-seen order.
void OrderBorrowedPlain(CStringArray& codes) {
    std::vector<CString> stems;
    for (int i = 0; i < codes.GetSize(); ++i) {
        const CString stem = Stem(codes[i]);
        bool known = false;
        for (const CString& s : stems) known = known || s == stem;
        if (!known) stems.push_back(stem);
    }
    CStringArray ordered;
    for (const CString& stem : stems) {
        std::vector<CString> group;
        for (int i = 0; i < codes.GetSize(); ++i)
            if (Stem(codes[i]) == stem) group.push_back(codes[i]);
        // D.10, E.01, D.2 become D.2, D.10, E.01: the numbers are compared, not the texts. The
        // strict > keeps D.1 before D.01 when it came first.
        for (size_t a = 1; a < group.size(); ++a)
            for (size_t b = a; b > 0 && LastPieceNumber(group[b - 1]) > LastPieceNumber(group[b]); --b)
                std::swap(group[b - 1], group[b]);
        for (const CString& code : group) ordered.Add(code);
    }
    codes.RemoveAll();
    for (int i = 0; i < ordered.GetSize(); ++i) codes.Add(ordered[i]);
}

class PublishingList {
public:
    PublishingList(CStringArray& paths, CStringArray& serials) : m_paths(paths), m_serials(serials) {}
    // Adds the path once: a drawing reached a second time is not published again.
    bool add(const CString& path, int serial) {
        if (Contains(m_paths, path)) return false;
        CString text;
        text.Format(L"%d", serial);
        m_paths.Add(path);
        m_serials.Add(text);
        return true;
    }

private:
    CStringArray& m_paths;
    CStringArray& m_serials;
};

void LogPaths(const CStringArray& paths) {
    acutPrintf(L"\n 排序后----------------");
    for (int i = 0; i < paths.GetSize(); ++i) acutPrintf(L"\n <%s>", paths[i].GetString());
    acutPrintf(L"\n 排序后----------------");
}

}  // namespace

bool FieldKeyValue(const CString& field, CString& key, CString& value, bool trimValue) {
    const int equals = field.Find(L'=');
    if (equals < 1) return false;
    key = field.Left(equals);
    value = field.Mid(equals + 1);
    if (trimValue) value.Trim();
    return !key.IsEmpty() && !value.IsEmpty();
}

// The data parameter is a copy because rows are taken out of it: a row goes to the first frame
// that holds it, and a second, overlapping frame does not count it again.
void RecordPublishCodes(const CString& path, FrameData data, const CStringArray& codeNames,
                        const CString& partCodeName, PublishRegister& reg) {
    CString key, value;
    for (int f = 0; f < data.frameTexts.GetSize() && f < data.frameSizes.GetSize() && f < data.frameMins.length() &&
                    f < data.frameMaxes.length();
         ++f) {
        CStringArray items;
        SplitBraceFields(data.frameTexts[f], items);
        CString code;
        for (int i = 0; i < items.GetSize() && code.IsEmpty(); ++i)
            if (FieldKeyValue(items[i], key, value, true) && Contains(codeNames, key)) code = value;
        if (!code.IsEmpty()) {
            // C(1) is kept in full in suffixCodes but registered as C, so family expansion and
            // parts lists find it under the plain code.
            if (code.Right(1) == L")" && code.ReverseFind(L'(') >= 0) {
                reg.suffixCodes.Add(code);
                code = code.Left(code.ReverseFind(L'('));
                reg.suffixBases.Add(code);
                reg.suffixPaths.Add(path);
            }
            reg.codes.Add(code);
            reg.paths.Add(path);
            reg.scales.Add(data.frameScales.GetSize() > 0 ? data.frameScales[0] : CString(L"1.000000"));
            reg.mins.append(data.frameMins[0]);
            reg.maxes.append(data.frameMaxes[0]);
        }
        for (int r = 0; r < data.rowTexts.GetSize() && r < data.rowPoints.length();) {
            if (!PointInFrame(data.rowPoints[r], data.frameMins[f], data.frameMaxes[f])) {
                ++r;
                continue;
            }
            SplitBraceFields(data.rowTexts[r], items);
            CString partCode;
            bool borrowed = false;
            for (int i = 0; i < items.GetSize(); ++i) {
                if (!FieldKeyValue(items[i], key, value, false)) continue;
                if (key == partCodeName) {
                    reg.parentCodes.Add(code);
                    reg.childCodes.Add(value);
                    partCode = value;
                }
                if (key == L"备注" && value == L"借用件") borrowed = true;
            }
            if (borrowed && !partCode.IsEmpty()) reg.borrowedCodes.Add(partCode);
            // The next row moves into place r, so r is not advanced.
            data.rowTexts.RemoveAt(r);
            data.rowPoints.removeAt(r);
        }
    }
}

void OrderPublishing(PublishRegister& reg, CStringArray& paths, CStringArray& serials) {
    acutPrintf(L"\n start----------------\n所有的父装配的代号、及本图形的代号");
    for (int i = 0; i < reg.parentCodes.GetSize(); ++i)
        acutPrintf(L"\n <%s,%s>", reg.parentCodes[i].GetString(), reg.childCodes[i].GetString());
    acutPrintf(L"\n end----------------");
    acutPrintf(L"\n start---------------\n所有的 图形代号 及 对应的 DWG 路径");
    for (int i = 0; i < reg.codes.GetSize(); ++i) acutPrintf(L"\n <%s,%s>", reg.codes[i].GetString(), reg.paths[i].GetString());
    acutPrintf(L"\n end----------------");

    // Borrowed codes: repeats dropped; plain codes ordered, dash codes as found.
    CStringArray borrowed, plain, dashed;
    for (int i = 0; i < reg.borrowedCodes.GetSize(); ++i)
        if (!Contains(borrowed, reg.borrowedCodes[i])) borrowed.Add(reg.borrowedCodes[i]);
    for (int i = 0; i < borrowed.GetSize(); ++i) (borrowed[i].Find(L'-') < 0 ? plain : dashed).Add(borrowed[i]);
    OrderBorrowedPlain(plain);
    reg.borrowedCodes.RemoveAll();
    for (int i = 0; i < borrowed.GetSize(); ++i) reg.borrowedCodes.Add(borrowed[i]);
    // This pass is run for the marks it adds to reg.borrowedCodes; the paths in scratch are
    // dropped. It must come before the root search: D.01.01 may be in no parts list, and without
    // its mark it could become the root.
    CStringArray scratch;
    for (int i = 0; i < plain.GetSize(); ++i) ExpandCodeFamily(reg, plain[i], scratch, reg.borrowedCodes, FamilyKind::Mark);

    CString root;
    // The first code in reading order that is in no parts list and not marked borrowed. If there
    // is none, root stays empty, and the loop over reg.codes below still adds the drawings that
    // are not borrowed.
    for (int i = 0; i < reg.codes.GetSize() && root.IsEmpty(); ++i)
        if (!Contains(reg.childCodes, reg.codes[i]) && !Contains(reg.borrowedCodes, reg.codes[i])) root = reg.codes[i];

    CStringArray main;
    // A.00 stands for the assembly A: its drawing goes first and then A is expanded, because the
    // children are A.01 and A.02, and the numbers 1 to 99 never form A.00.
    if (root.Find(L'.') >= 0 && root.Mid(root.ReverseFind(L'.') + 1) == L"00") {
        AppendDrawingPaths(reg, root, main);
        root = root.Left(root.ReverseFind(L'.'));
    }
    ExpandCodeFamily(reg, root, main, reg.borrowedCodes, FamilyKind::Main);
    LogPaths(main);
    for (int i = 0; i < reg.codes.GetSize(); ++i)
        if (!Contains(reg.borrowedCodes, reg.codes[i]) && !Contains(main, reg.paths[i])) main.Add(reg.paths[i]);

    paths.RemoveAll();
    serials.RemoveAll();
    PublishingList list(paths, serials);
    int counter = 1;
    // The counter moves only when a path is new, so the positive serials have no gaps.
    for (int i = 0; i < main.GetSize(); ++i)
        if (list.add(main[i], counter)) ++counter;

    CString group, previousGroup;
    for (int i = 0; i < plain.GetSize(); ++i) {
        CStringArray pieces;
        SplitString(plain[i], L'.', pieces);
        if (pieces.GetSize() < 2) SplitString(plain[i], L'-', pieces);
        if (pieces.GetSize() >= 2) group = pieces[0];
        // Each new group skips a number. After ten main drawings the counter is 11; group D makes
        // it 12, D.01 gets -13 and D.02 -14, then group E makes it 15 and E.01 gets -16.
        if (previousGroup.IsEmpty() || previousGroup != group) ++counter;
        previousGroup = group;
        CStringArray family;
        ExpandCodeFamily(reg, plain[i], family, reg.borrowedCodes, FamilyKind::Borrowed);
        // Unlike in the main loop, the counter moves even when add refuses the path, so a repeat
        // leaves a gap.
        for (int k = 0; k < family.GetSize(); ++k) list.add(family[k], -++counter);
    }
    if (dashed.GetSize() > 0) ++counter;
    for (int i = 0; i < dashed.GetSize(); ++i) {
        // A dash code takes its number even without a drawing, and its family is not expanded.
        ++counter;
        const int entry = FirstEntry(reg, dashed[i]);
        if (entry >= 0) list.add(reg.paths[entry], -counter);
    }
    LogPaths(paths);
}
