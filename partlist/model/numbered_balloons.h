// For tests of number changes: balloons numbered 1..count, each with the part name
// "P<n>" and its own row (rows stacked from (200, 0)), and the reads that check them.
#pragma once

#include <initializer_list>
#include <map>

#include <gtest/gtest.h>

#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/frame/array_texts.h"
#include "partlist/model/balloon_number_changes.h"
#include "partlist/model/balloon_rows.h"
#include "partlist/model/model_test_fixture.h"
#include "partlist/model/table_row_record.h"

template <class Fixture>
class NumberedBalloonsTest : public Fixture {
protected:
    void makeNumberedBalloons(int count, const wchar_t* className = L"<标准>") {
        AcGePoint3d P(200, 0, 0);
        CKVDoRevTableRow record;
        for (int n = 1; n <= count; ++n) {
            CString detail;
            detail.Format(L"{%d|0|||序号=%d@@名称=P%d|}", n, n, n);
            balloons[n] = Fixture::makeBalloonWithDetail(detail, className);
            AcDbObjectIdArray made;
            CreateRowsForBalloon(record, balloons[n], 1.0, P, made);
            rows[n] = made.isEmpty() ? AcDbObjectId() : made[0];
        }
    }
    // A copy of balloon n (as in another view): the same item, linked to the same row.
    AcDbObjectId makeCopy(int n) {
        const AcDbObjectId copy = Fixture::makeBalloonWithDetail(Fixture::balloonBlock(balloons[n]).sDoRevDetail);
        CZRVDimEntity* entity = nullptr;
        acdbOpenObject(entity, copy, AcDb::kForWrite);
        AcDbObjectIdArray links;
        links.append(rows[n]);
        entity->SetDoRevLinkIds(links);
        entity->close();
        return copy;
    }
    static CString itemOf(AcDbObjectId balloon, int i = 0) {
        CStringArray items;
        SplitBraceFields(Fixture::balloonBlock(balloon).sDoRevDetail, items);
        return i < items.GetSize() ? items[i] : CString();
    }
    static CString cellOf(AcDbObjectId row, const wchar_t* column) {
        CStringArray names, values;
        GetTableRowCells(row, names, values);
        for (int c = 0; c < names.GetSize(); ++c)
            if (names[c] == column || names[c] == CString(L"[") + column + L"]") return values[c];
        return L"?";
    }
    // Balloon n and its row carry expected[n - 1].
    void expectNumbers(std::initializer_list<int> expected) {
        int n = 1;
        for (int number : expected) {
            EXPECT_EQ(ParseItemNumber(itemOf(balloons[n])), number) << "balloon " << n;
            EXPECT_EQ(Fixture::rowBlock(rows[n]).iDoRev, number) << "row " << n;
            ++n;
        }
    }
    std::map<int, AcDbObjectId> balloons, rows;
};
