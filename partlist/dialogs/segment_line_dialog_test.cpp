// The segment-line dialog run through RunDrawLineDlg with queued dialog actions and
// points: drawings gathered into blocks (the saved DXF read back by python3-ezdxf), the
// text beside a short line, an empty spacing, a cancelled point prompt, spacings without
// a step, Enter in an edit, the remembered texts on reopening, and the dialog's picture.
#include "partlist/dialogs/segment_line_dialog.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "ads/input_queue.h"
#include "ads/selection/selection_sets.h"
#include "db/db_database.h"
#include "db/entlist/entity_lists.h"
#include "db/testing/python_check.h"
#include "ed/document.h"
#include "ed/transcript.h"
#include "ge/ads_conversions.h"
#include "mfc/gdi_objects.h"
#include "partlist/frame/partlist_module.h"
#include "widgets/test_resources.h"
#include "win/code_pages.h"
#include "win/test_folder.h"

namespace {

// Plays whole sessions of the segment-line dialog from a queue of dialog actions and picked
// points, then checks the transcript, the entities in model space and the module's memory. The
// queue is filled before the dialog runs and must follow the order in which dialog and prompts
// ask: an action that starts a drawing is followed by its points. WatchedDrawLine notes the
// controls as it is cancelled. SetUp renews document, queue, transcript and memory, because the
// memory would otherwise carry typed values from one test into the next.
InputEntry Action(const wchar_t* verb, const wchar_t* target, const wchar_t* value = L"") {
    return InputEntry::makeDialogAction(verb, target, value);
}

// The dialog that notes, as it is cancelled, what its controls show.
class WatchedDrawLine : public CDrawLineDlg {
public:
    // checkVisible and the indices start at values no test expects, so a dialog that closed
    // without OnCancel would fail the checks on them.
    struct Seen {
        std::wstring d, l, text, height, offset;
        int pattern = -1, position = -1, lineColour = -1, textColour = -1;
        bool lEnabled = false, offsetEnabled = false, heightEnabled = false, checkVisible = true;
    } seen;

protected:
    void OnCancel() override {
        auto text = [this](UINT id) {
            CString shown;
            GetDlgItemText(id, shown);
            return std::wstring(shown.GetString());
        };
        // Filled by position: the values must keep the order of Seen's fields. It happens before
        // the base call, while the controls still have windows.
        seen = {text(IDC_LINE_SPACING_D), text(IDC_LINE_SPACING_L), text(IDC_LINE_TEXT), text(IDC_LINE_TEXT_HEIGHT),
                text(IDC_LINE_OFFSET), m_comboPattern.GetCurSel(), m_comboTextPosition.GetCurSel(),
                m_comboLineColour.GetColorIndex(), m_comboTextColour.GetColorIndex(),
                GetDlgItem(IDC_LINE_SPACING_L)->IsWindowEnabled() != FALSE,
                GetDlgItem(IDC_LINE_OFFSET)->IsWindowEnabled() != FALSE,
                GetDlgItem(IDC_LINE_TEXT_HEIGHT)->IsWindowEnabled() != FALSE,
                GetDlgItem(IDC_LINE_ADD_TEXT)->IsWindowVisible() != FALSE};
        CDrawLineDlg::OnCancel();
    }
};

class SegmentLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        setBitmapResourceFolder(PartlistInstance(), PartlistTestResources::Folder());
        doc = acDocManager->createDocument(L"segments.dwg");
        currentInputQueue().clear();
        currentTranscript().clear();
        SegmentLineModuleState() = SegmentLineMemory{};
    }
    void TearDown() override {
        currentInputQueue().clear();
        acDocManager->destroyAllDocuments();
    }
    static void Queue(const std::vector<InputEntry>& entries) {
        for (const InputEntry& e : entries) currentInputQueue().push(e);
    }
    // Runs the watched dialog modally with the module's resources, as RunDrawLineDlg does.
    WatchedDrawLine::Seen RunWatched(const std::vector<InputEntry>& entries) {
        // DoModal blocks, so all input has to wait in the queue. The lists passed in hold no
        // cancel; the tests count on one once the queue is used up, as seen is filled there.
        Queue(entries);
        PartlistResourceScope resources;
        WatchedDrawLine dialog;
        dialog.DoModal();
        return dialog.seen;
    }
    // The model-space entities by DXF type.
    static std::vector<std::wstring> Entities() {
        std::vector<std::wstring> kinds;
        ads_name e, next;
        bool more = acdbEntNext(nullptr, e) == RTNORM;
        while (more) {
            resbuf* list = acdbEntGet(e);
            for (resbuf* r = list; r; r = r->rbnext)
                if (r->restype == 0) kinds.push_back(r->resval.rstring);
            // The list from acdbEntGet belongs to the caller and is freed for each entity; the
            // names in kinds are copies.
            acutRelRb(list);
            more = acdbEntNext(e, next) == RTNORM;
            // An ads_name is an array and cannot be assigned; this copies next into e, and not at
            // the end, where next holds no entity.
            if (more) ads_name_set(next, e);
        }
        return kinds;
    }
    bool Printed(const wchar_t* text) const { return currentTranscript().text().find(text) != std::wstring::npos; }

    PartlistTestResources resources;
    AcApDocument* doc = nullptr;
};

}  // namespace

TEST_F(SegmentLineTest, DrawingsBecomeBlocksAndTheSavedDxfHoldsTheirLines) {
    // An underline with D = 10 and d = 3, then a text wider than its 5-unit line, then
    // the dialog is cancelled.
    Queue({Action(L"set", L"201", L"3"), Action(L"click", L"IDOK"), InputEntry::makePoint(0, 0), InputEntry::makePoint(10, 0),
           Action(L"set", L"205", L"长于线段的文字"), Action(L"click", L"IDOK"), InputEntry::makePoint(20, 0),
           InputEntry::makePoint(25, 0), Action(L"click", L"IDCANCEL")});
    EXPECT_EQ(RunDrawLineDlg(), 5100);
    EXPECT_TRUE(Printed(L"\nDISTANCE IS:10.000000"));
    EXPECT_TRUE(Printed(L"\nDISTANCE IS:5.000000"));
    // The text stays outside the block and is made before it, so the second drawing gives TEXT and
    // then INSERT.
    EXPECT_EQ(Entities(), (std::vector<std::wstring>{L"INSERT", L"TEXT", L"INSERT"})) << "no loose LINE";
    // The state keeps the last drawing, whose start was (20, 0).
    EXPECT_EQ(SegmentLineModuleState().drawing.startCopy, AcGePoint3d(20, 0, 0));

    TestFolder folder;
    const std::string dxf = folder.native() + "/segments.dxf";
    ASSERT_EQ(acdbHostApplicationServices()->workingDatabase()->dxfOut(winUtf8ToWide(dxf).c_str()), Acad::eOk);
    const PythonCheckRun read =
        runPythonCheck(std::string(std::getenv("SUITE_SOURCE_DIR")) + "/partlist/dialogs/segment_dxf_check.py", {dxf});
    // Comes before the check of the code, so that a machine without ezdxf skips the test rather
    // than fails it.
    if (read.ezdxfMissing()) GTEST_SKIP() << "ezdxf is missing";
    ASSERT_EQ(read.code, 0) << read.output;
    // The second line (d = 3 on 5 units) has one whole step: its dash, then the piece from
    // that step's start to the end. Lines keep their drawing coordinates in the block,
    // whose base is the start point; the text runs along +X (a full turn).
    const std::string expected =
        "INSERT|*U1|0,0\n"
        "  LINE|0,0|3,0|0\n"
        "  LINE|6,0|9,0|0\n"
        "  LINE|6,0|10,0|0\n"
        "TEXT|长于线段的文字|22.5,20|360|0\n"
        "INSERT|*U2|20,0\n"
        "  LINE|20,0|23,0|0\n"
        "  LINE|20,0|25,0|0\n";
    // Dashes of d = 3 start every 6 units. On the 10-unit line that gives 0 to 3 and 6 to 9, then
    // the piece from 6 to the end at 10.
    EXPECT_EQ(read.output, expected);
}

TEST_F(SegmentLineTest, AnEmptySpacingACancelledPromptAndSpacingsWithoutAStep) {
    // One session for all cases: each attempt must leave the dialog open for the next and take
    // exactly its own points.
    Queue({Action(L"set", L"201", L""), Action(L"click", L"IDOK"),              // refused, the dialog stays
           Action(L"set", L"201", L"2"), Action(L"click", L"IDOK"), InputEntry::makeEnter(),  // no start point
           Action(L"click", L"IDOK"), InputEntry::makePoint(0, 0), InputEntry::makeCancel(),   // no end point
           Action(L"set", L"201", L"-1"), Action(L"click", L"IDOK"), InputEntry::makePoint(0, 0),
           InputEntry::makePoint(10, 0),                                                       // no step
           Action(L"set", L"201", L"0.00001"), Action(L"click", L"IDOK"), InputEntry::makePoint(0, 0),
           InputEntry::makePoint(10, 0),                                                       // too many lines
           Action(L"set", L"201", L"20"), Action(L"key", L"201", L"Enter"), InputEntry::makePoint(0, 0),
           InputEntry::makePoint(10, 0),                                                       // Enter draws
           Action(L"click", L"IDCANCEL")});
    EXPECT_EQ(RunDrawLineDlg(), 5100);
    EXPECT_TRUE(Printed(L"\n[提示] 间距值不能为空!"));
    const std::wstring& text = currentTranscript().text();
    size_t refused = 0;
    for (size_t at = text.find(L"间距值必须大于0!"); at != std::wstring::npos; at = text.find(L"间距值必须大于0!", at + 1)) ++refused;
    // Once for d = -1 and once for d = 0.00001, which is positive but would need about 500 000
    // dashes on 10 units.
    EXPECT_EQ(refused, 2u);
    EXPECT_TRUE(Printed(L"\n警告:间距值过大!")) << "d = 20 on a line of 10 warns and draws";
    EXPECT_EQ(Entities(), (std::vector<std::wstring>{L"INSERT"})) << "only the last drawing made anything";
    // A prompt that was skipped or asked twice would leave entries over or shift the later ones.
    EXPECT_TRUE(currentInputQueue().empty());
}

TEST_F(SegmentLineTest, ReopeningShowsTheRememberedTextsButNotThePatternOrColours) {
    WatchedDrawLine::Seen first = RunWatched({});
    // Joined with bars for one comparison; the empty part in the middle is the text.
    EXPECT_EQ(first.d + L"|" + first.l + L"|" + first.text + L"|" + first.height + L"|" + first.offset, L"5|10||5|10");
    EXPECT_FALSE(first.lEnabled) << "underline: no spacing l";
    EXPECT_FALSE(first.heightEnabled) << "no text: the text fields are off";
    EXPECT_FALSE(first.checkVisible);
    EXPECT_EQ(first.lineColour, 0);

    // The text is set before the position: its change turns all text fields on, and 居中 then turns
    // the offset off. The other way round the offset would stay on.
    WatchedDrawLine::Seen changed =
        RunWatched({Action(L"select", L"200", L"#1"), Action(L"set", L"201", L"2"), Action(L"set", L"202", L"7"),
                    Action(L"select", L"217", L"#1"), Action(L"set", L"205", L"A-A"), Action(L"select", L"210", L"居中"),
                    Action(L"set", L"206", L"3.5"), Action(L"picture", L"",
                                                              winUtf8ToWide(std::string(std::getenv("SUITE_BINARY_DIR")) +
                                                                            "/segment_line_dialog.png").c_str())});
    EXPECT_TRUE(changed.lEnabled) << "点画线 enables spacing l";
    EXPECT_FALSE(changed.offsetEnabled) << "居中 needs no offset";
    EXPECT_EQ(changed.lineColour, 1);

    WatchedDrawLine::Seen again = RunWatched({});
    EXPECT_EQ(again.d + L"|" + again.l + L"|" + again.text + L"|" + again.height + L"|" + again.offset, L"2|7|A-A|3.5|10");
    EXPECT_EQ(again.position, 1);
    EXPECT_EQ(again.pattern, 0) << "the pattern starts at underline";
    EXPECT_FALSE(again.lEnabled);
    EXPECT_EQ(again.lineColour, 0) << "and the colours by block";
    EXPECT_EQ(again.textColour, 0);
    EXPECT_TRUE(again.heightEnabled) << "a remembered text opens the text fields";
    // OnInitDialog settles the fields with SwitchTextFields, which looks at the text and not at
    // the position.
    EXPECT_TRUE(again.offsetEnabled) << "the offset too, even for 居中";
    EXPECT_TRUE(std::filesystem::exists(std::string(std::getenv("SUITE_BINARY_DIR")) + "/segment_line_dialog.png"));
}

TEST_F(SegmentLineTest, TextsOnTheLineOpenAGapAndTextsBesideItDoNot) {
    // A 100-unit line with d = 2 and the text at its middle: the two runs end 2 units
    // before and after the text.
    Queue({Action(L"set", L"201", L"2"), Action(L"set", L"205", L"ABC"), Action(L"select", L"210", L"居中"),
           Action(L"click", L"IDOK"), InputEntry::makePoint(0, 0), InputEntry::makePoint(0, 100),
           Action(L"select", L"210", L"靠上"), Action(L"set", L"207", L"30"), Action(L"click", L"IDOK"),
           InputEntry::makePoint(0, 0), InputEntry::makePoint(-100, 0), Action(L"click", L"IDCANCEL")});
    EXPECT_EQ(RunDrawLineDlg(), 5100);
    ASSERT_EQ(Entities(), (std::vector<std::wstring>{L"TEXT", L"INSERT", L"TEXT", L"INSERT"}));

    ads_name e;
    // The first entity is the TEXT of the vertical line, as the list above shows.
    acdbEntNext(nullptr, e);
    resbuf* text = acdbEntGet(e);
    // Starting values that differ from the expected ones, so a missing group fails the test.
    double rotation = -1, height = 0;
    AcGePoint3d at;
    for (resbuf* r = text; r; r = r->rbnext) {
        // Group 50 is the rotation, 40 the height and 11 the alignment point.
        if (r->restype == 50) rotation = r->resval.rreal;
        if (r->restype == 40) height = r->resval.rreal;
        if (r->restype == 11) at = asPnt3d(r->resval.rpoint);
    }
    acutRelRb(text);
    EXPECT_EQ(at, AcGePoint3d(0, 50, 0)) << "centred on the line";
    // Radians here, a quarter turn for a line going straight up; the saved DXF in the first test
    // gives its angle in degrees.
    EXPECT_NEAR(rotation, 3.14159265358979 / 2, 1e-9);
    // The default height, as 206 is not set in this test.
    EXPECT_EQ(height, 5);
    // Holds the second drawing: its direction is (-100, 0) shortened to unit length, and its
    // offset could be typed because 靠上 had turned the field on again.
    const SegmentLineState& drawing = SegmentLineModuleState().drawing;
    EXPECT_EQ(drawing.textPosition, kTextAbove);
    EXPECT_EQ(drawing.offset, 30);
    EXPECT_EQ(drawing.direction, AcGeVector3d(-1, 0, 0));
}
