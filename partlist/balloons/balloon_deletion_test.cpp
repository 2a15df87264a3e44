// Deleting numbers: one number of a merged balloon chosen in the dialog, a one-item
// balloon always whole, several balloons whole without touching their twins, a cancel
// that changes nothing; one number per pick on a balloon's text; the dialog's settings.
#include "partlist/balloons/balloon_deletion.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ads/input_queue.h"
#include "draftlib/profile_settings.h"
#include "ed/transcript.h"
#include "mfc/win_styles.h"
#include "partlist/dialogs/balloon_delete_dialog.h"
#include "partlist/model/model_test_fixture.h"
#include "win/code_pages.h"

namespace {

std::string U(const CString& text) { return winWideToUtf8(text.GetString()); }

class BalloonDeletionTest : public ModelTest {
protected:
    static InputEntry pick(AcDbObjectId id, double x = 0, double y = 0) {
        return InputEntry::makePickHandle(GetHandleString(id).GetString(), x, y);
    }
    static InputEntry act(const wchar_t* verb, const wchar_t* target, const wchar_t* value = L"") {
        return InputEntry::makeDialogAction(verb, target, value);
    }
    static bool erased(AcDbObjectId id) {
        AcDbObject* object = nullptr;
        if (acdbOpenObject(object, id, AcDb::kForRead, true) != Acad::eOk) return true;
        const bool gone = object->isErased();
        object->close();
        return gone;
    }
    // A balloon of the items, its item count set as the annotation module sets it.
    static AcDbObjectId balloonOf(const CString& detail, int items) {
        const AcDbObjectId id = makeBalloonWithDetail(detail);
        CZRVDimEntity* balloon = nullptr;
        acdbOpenObject(balloon, id, AcDb::kForWrite);
        DoRevParam p;
        balloon->GetDoRevParam(p);
        p.iDoRevNums = items;
        balloon->SetDoRevParam(p);
        balloon->close();
        return id;
    }
    static int upkeepSymbol() {
        resbuf* value = nullptr;
        lispEvaluate(L"ZRV_NO_UPDATE_DOREV", &value);
        const int flag = value && value->restype == RTSHORT ? value->resval.rint : 0;
        acutRelRb(value);
        return flag;
    }
};

TEST_F(BalloonDeletionTest, TheDialogsChoiceRemovesOneNumberOrWholeBalloons) {
    const AcDbObjectId merged = balloonOf(L"{3|0||||}{5|0||||}{7|0||||}", 3);
    // The second number (5): only that item goes.
    answer({pick(merged), InputEntry::makeEnter(), act(L"select", L"203", L"5"), act(L"click", L"IDOK")});
    EXPECT_EQ(ZrvVHSCXH(), RTNORM);
    EXPECT_EQ(U(balloonBlock(merged).sDoRevDetail), "{3|0||||}{6|0||||}") << "7 closed up to 6";
    EXPECT_EQ(upkeepSymbol(), 0);

    // A cancel changes nothing.
    answer({pick(merged), InputEntry::makeEnter(), act(L"click", L"IDCANCEL")});
    EXPECT_EQ(ZrvVHSCXH(), RTNONE);
    EXPECT_FALSE(erased(merged));

    // Two balloons: both go whole, their twin stays whatever delete-same says.
    WriteProfileInt(userSettingsFile(), L"DoRevDelOption", L"DelSameDoRev", 1);
    const AcDbObjectId single = makeBalloonWithDetail(L"{9|0||||}");
    const AcDbObjectId twin = makeBalloonWithDetail(L"{3|0||||}");
    answer({pick(merged), pick(single), InputEntry::makeEnter(), act(L"click", L"IDOK")});
    EXPECT_EQ(ZrvVHSCXH(), RTNORM);
    EXPECT_TRUE(erased(merged));
    EXPECT_TRUE(erased(single));
    EXPECT_FALSE(erased(twin));
    int stored = 0;
    ReadProfileInt(userSettingsFile(), L"DoRevDelOption", L"DelSameDoRev", stored);
    EXPECT_EQ(stored, 1) << "several balloons leave the stored delete-same alone";
}

TEST_F(BalloonDeletionTest, APickOnANumbersTextRemovesThatNumber) {
    const AcDbObjectId merged = balloonOf(L"{1|0||||}{2|0||||}", 2);
    // The heads stand side by side: far to the right the text of number 2 is nearest.
    const AcGePoint3d right(5000, 40, 0);
    CZRVDimEntity* balloon = nullptr;
    acdbOpenObject(balloon, merged, AcDb::kForRead);
    const AcDbObjectId drawn = balloon->AppendBlockReference(acdbHostApplicationServices()->workingDatabase());
    balloon->close();
    CString nearest;
    ASSERT_EQ(FindNearestTextInBlock(drawn, right, nearest), RTNORM);
    ASSERT_EQ(U(nearest), "2");
    AcDbEntity* reference = nullptr;
    acdbOpenObject(reference, drawn, AcDb::kForWrite);
    reference->erase();
    reference->close();
    EXPECT_EQ(FindNearestTextInBlock(AcDbObjectId(), right, nearest), RTNONE);

    answer({pick(merged, right.x, right.y), InputEntry::makeEnter()});
    EXPECT_NE(ZrvVHSCXH1(), RTNORM) << "Enter ends the picks";
    EXPECT_EQ(U(balloonBlock(merged).sDoRevDetail), "{1|0||||}");
    EXPECT_EQ(selectAll(acutBuildList(RTDXF0, L"INSERT", 0)).length(), 0) << "the drawn copy is gone";
}

TEST(BalloonDeleteDialog, SeveralBalloonsOfferOnlyTheWholeBalloon) {
    currentInputQueue().clear();
    currentTranscript().clear();
    CDLGDoRevDelOption dialog;
    CStringArray numbers;
    numbers.Add(L"3");
    dialog.SetNumberList(numbers);
    dialog.m_severalBalloons = 1;
    currentInputQueue().push(InputEntry::makeDialogAction(L"select", L"203", L"3"));
    currentInputQueue().push(InputEntry::makeDialogAction(L"click", L"IDOK"));
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_chosen, 0) << "the number list is disabled";
    EXPECT_EQ(dialog.m_deleteSame, 0);
}

}  // namespace
