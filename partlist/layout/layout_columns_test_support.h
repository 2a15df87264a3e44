// The frames' layout records as a cadhost run lists them, for tests that tell which
// frame's layout has the column a row stands in: a LISP listing that prints a line per
// frame, "<layout X Y" then its items ("_ZRV_TABLE_LAYOUT" or "QDN_MXB_BASE", and each
// item as its group code followed by its value, a point as its x and y) and ">", and the
// reader that turns those lines into the frames' columns.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "annocore/frame/table_layout_columns.h"

namespace frames_test {

inline const char* kLayoutRecordsListing =
    "(setq frames (ssget \"X\" '((0 . \"INSERT\") (-3 (\"QDN_TK_DATA\")))) frame 0)\n"
    "(while (and frames (< frame (sslength frames)))"
    " (setq data (entget (ssname frames frame) '(\"_ZRV_TABLE_LAYOUT\" \"QDN_MXB_BASE\")) frame (1+ frame))"
    " (princ (strcat \"\\n<layout \" (rtos (cadr (assoc 10 data)) 2 6) \" \" (rtos (caddr (assoc 10 data)) 2 6)))"
    " (foreach app (cdr (assoc -3 data)) (princ (strcat \" \" (car app)))"
    "  (foreach item (cdr app) (princ (strcat \" \" (itoa (car item))))"
    "   (cond ((= (car item) 1011) (princ (strcat \" \" (rtos (cadr item) 2 6) \" \" (rtos (caddr item) 2 6))))"
    "         ((eq (type (cdr item)) 'INT) (princ (strcat \" \" (itoa (cdr item))))))))"
    " (princ \">\"))\n";

// A frame's insertion point and the columns of its layout record, as the listing shows.
struct ListedLayout {
    double x = 0, y = 0;
    TableLayoutColumns columns;
};

// The layouts of the listing's "<layout" lines, read by the rules of the layout record: a
// layout record's first 1070 is its mode (1 the default position, else segments, then
// (1011 start, 1011 end, 1070 flag) triples), the first 1071 the direction; without a
// layout record, the base-point record's two points give the default position.
inline std::vector<ListedLayout> ReadListedLayouts(const std::string& listing) {
    std::vector<ListedLayout> layouts;
    // The lines printed, not the command line's echo of the listing.
    for (size_t at = listing.find("\n<layout "); at != std::string::npos; at = listing.find("\n<layout ", at + 1)) {
        std::istringstream in(listing.substr(at + 9, listing.find('>', at) - at - 9));
        ListedLayout layout;
        in >> layout.x >> layout.y;
        std::string app, word;
        int mode = -1, direction = 0;
        std::vector<AcGePoint3d> segmentPoints, basePoints;
        while (in >> word) {
            if (word[0] == '_' || word[0] == 'Q') {
                app = word;
                continue;
            }
            const int code = std::stoi(word);
            double x = 0, y = 0;
            int value = 0;
            if (code == 1011) in >> x >> y;
            else if (code == 1070 || code == 1071) in >> value;
            const bool layoutRecord = app == "_ZRV_TABLE_LAYOUT";
            if (layoutRecord && code == 1070 && mode == -1) mode = value == 1 ? 1 : 0;
            if (layoutRecord && code == 1071) direction = value;
            if (code == 1011) (layoutRecord ? segmentPoints : basePoints).push_back(AcGePoint3d(x, y, 0));
        }
        if (mode == -1 && !basePoints.empty()) mode = 1;
        TableLayoutColumns& columns = layout.columns;
        if (mode == 1 && basePoints.size() >= 2) {
            columns.columns.push_back({basePoints[0], basePoints[0], true});
            columns.columns.push_back({basePoints[1], basePoints[1], true});
            columns.repeated = true;
        } else if (mode == 0 && segmentPoints.size() >= 2) {
            columns.downward = direction == 1 || segmentPoints[0].y > segmentPoints[1].y;
            for (size_t k = 0; k + 1 < segmentPoints.size(); k += 2)
                columns.columns.push_back({segmentPoints[k], segmentPoints[k + 1], k + 3 >= segmentPoints.size()});
        }
        layouts.push_back(layout);
    }
    return layouts;
}

}  // namespace frames_test
