// Parsing length texts and testing symmetric length lists.
#include "draftlib/length_lists.h"

#include <cmath>

#include "base/tchar_runtime.h"

namespace {

// "a,b,c" of the elements above 1 (the first without a comma), then ",d" of the rest
// to the total when that is above 1.
CString lengthText(const AcGeDoubleArray& values, double total) {
    CString text;
    double rest = total;
    for (int i = 0; i < values.length(); ++i) {
        rest -= values[i];
        if (values[i] > 1) text.AppendFormat(i == 0 ? L"%.0f" : L",%.0f", values[i]);
    }
    if (rest > 1) text.AppendFormat(L",%.0f", rest);
    return text;
}

}  // namespace

void ParseLengthList(AcGePoint3dArray& points, CString text, int) {
    points.removeAll();
    CString fields[3];
    int current = 0;
    auto endItem = [&]() {
        double a = _wtof(fields[0]), b = _wtof(fields[1]), c = _wtof(fields[2]);
        if (a != 0) points.append(AcGePoint3d(a, b, c));
        for (CString& f : fields) f.Empty();
        current = 0;
    };
    for (int i = 0; i < text.GetLength(); ++i) {
        wchar_t ch = text.GetAt(i);
        if (ch == L'<')
            current = 1;
        else if (ch == L'*')
            current = 2;
        else if (ch == L'+' || ch == L' ' || ch == L';' || ch == L',')
            endItem();
        else
            fields[current] += ch;
    }
    endItem();
}

double SumLengthList(CString text) {
    AcGePoint3dArray items;
    ParseLengthList(items, text);
    double sum = 0;
    for (const AcGePoint3d& item : items) sum += item.x * item.z;
    return sum;
}

int IsSymmetricLengthList(AcGeDoubleArray lengths, double total) {
    if (lengths.length() == 1 && (lengths[0] < 1 || std::fabs(lengths[0] - total) < 1)) return 1;
    AcGeDoubleArray forward;
    double sum = 0;
    for (double length : lengths) {
        if (std::fabs(length) > 1) {
            forward.append(length);
            sum += length;
        }
    }
    AcGeDoubleArray backward = forward;
    double rest = total - sum;
    if (std::fabs(rest) > 1) backward.append(rest);
    backward.reverse();
    if (!backward.isEmpty()) backward.removeLast();
    return lengthText(forward, total).CompareNoCase(lengthText(backward, total)) == 0 ? 1 : 0;
}
