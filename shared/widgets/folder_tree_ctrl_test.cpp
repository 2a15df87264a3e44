// The folder tree over a drive table of temporary folders: drive labels and images,
// folders read on opening, the selection walk, three-state marks and the path helpers.
#include "widgets/folder_tree_ctrl.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "mfc/cdialog.h"
#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/win_styles.h"
#include "win/code_pages.h"
#include "win/drives.h"
#include "win/test_folder.h"

namespace {

// Drives a CFolderTreeCtrl inside a real dialog and compares what it shows with temporary folders
// on disk. The fixture makes the folders, enters them in the drive table and creates the host
// dialog, whose data exchange attaches the tree. The tests call InitTree, look items up by their
// text and open them with Expand, since a branch has no folder items before that. The drive table
// lives outside the fixture, so each test's end resets it. The path helpers are static and are
// tested without dialog or drives.
enum { IDD_TREE_HOST = 9601, IDC_TREE = 1601 };

// The tree starts without TVS_CHECKBOXES; the marks test adds that style itself, so the other
// tests run without marks.
const DialogTemplate kTreeHost = {
    L"树", 200, 200, L"宋体", 9, 0, {{IDC_TREE, DialogControlKind::TreeView, L"", 4, 4, 190, 190, TVS_SHOWSELALWAYS}}};
DialogTemplateRegistration registerTreeHost(IDD_TREE_HOST, kTreeHost);

// Stands in for the tree's owner: as the parent window it receives the tree's WM_NOTIFY messages.
class TreeHost : public CDialog {
public:
    TreeHost() : CDialog(IDD_TREE_HOST) {}
    CFolderTreeCtrl tree;
    int selectionChanges = 0;

protected:
    // Attaches the tree member to the dialog's control while Create runs, so the tree has no
    // window before that.
    void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, IDC_TREE, tree); }
    afx_msg void OnSelChanged(NMHDR*, LRESULT* result) {
        // Nothing here sets the count back; a test zeroes it before the step it measures.
        ++selectionChanges;
        *result = 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TreeHost, CDialog)
    ON_NOTIFY(TVN_SELCHANGED, IDC_TREE, &TreeHost::OnSelChanged)
END_MESSAGE_MAP()

// C: a fixed drive without a volume name over one temporary folder, D: a CD-ROM drive
// without a disc, E: a removable disk named STICK, N: a network drive and R: a RAM disk.
class FolderTreeTest : public ::testing::Test {
protected:
    // The folders come first and the dialog last. N: and R: share the existing folder of E:, so
    // only their drive type can keep them out of the tree.
    void SetUp() override {
        std::filesystem::create_directories(c.native() + "/Drawings/Part/Deep");
        std::filesystem::create_directories(c.native() + "/Drawings/Assembly");
        std::filesystem::create_directories(c.native() + "/Drawings/.svn");
        std::filesystem::create_directories(c.native() + "/OnlyHidden/.git");
        std::filesystem::create_directories(c.native() + "/OnlyFiles");
        // One file and no sub-folder: whether OnlyFiles gets an expand button then depends on
        // showFiles alone.
        std::ofstream(c.native() + "/OnlyFiles/a.dwg") << "x";
        std::filesystem::create_directories(c.native() + "/Empty");
        winAddDrive({L'C', DRIVE_FIXED, c.native(), L"", 0, L"NTFS"});
        winAddDrive({L'D', DRIVE_CDROM, "", L"", 0, L"CDFS"});
        winAddDrive({L'E', DRIVE_REMOVABLE, e.native(), L"STICK", 0, L"FAT32"});
        winAddDrive({L'N', DRIVE_REMOTE, e.native(), L"", 0, L"NTFS"});
        winAddDrive({L'R', DRIVE_RAMDISK, e.native(), L"", 0, L"NTFS"});
        ASSERT_TRUE(host.Create(IDD_TREE_HOST));
    }
    void TearDown() override {
        // TearDown also runs when the ASSERT in SetUp fails, and then there may be no window to
        // destroy.
        if (host.m_hWnd) host.DestroyWindow();
        winResetDrives();
    }
    // Looks at direct children only, so the result is null for a folder whose parent has not been
    // opened yet.
    HTREEITEM Child(HTREEITEM parent, const wchar_t* text) {
        for (HTREEITEM item = tree().GetChildItem(parent); item; item = tree().GetNextSiblingItem(item))
            if (tree().GetItemText(item) == text) return item;
        return nullptr;
    }
    // Ends every text with a bar, which tells a branch without items ("") from one holding a
    // single item with empty text ("|").
    std::wstring Children(HTREEITEM parent) {
        std::wstring texts;
        for (HTREEITEM item = tree().GetChildItem(parent); item; item = tree().GetNextSiblingItem(item))
            texts += std::wstring(tree().GetItemText(item).GetString()) + L"|";
        return texts;
    }
    CFolderTreeCtrl& tree() { return host.tree; }
    // The state image index sits in bits 12 to 15 of the item state, hence the shift.
    UINT Mark(HTREEITEM item) { return tree().GetItemState(item, TVIS_STATEIMAGEMASK) >> 12; }

    // Members are destroyed in reverse order, so the host goes before the folders its tree shows.
    TestFolder c, e;
    TreeHost host;
};

}  // namespace

TEST_F(FolderTreeTest, ShowsTheLocalDrivesWithTheirLabelsAndImages) {
    ASSERT_TRUE(tree().InitTree(nullptr, FALSE));
    EXPECT_EQ(Children(TVI_ROOT), L"本地磁盘 C:|光盘 D:|STICK E:|") << "no network or RAM drive";
    // D: has no disc and the folder of E: is empty, so neither gets an expand button.
    struct Case {
        const wchar_t* label;
        int image, selected;
        bool expandable;
    } cases[] = {{L"本地磁盘 C:", 2, 3, true}, {L"光盘 D:", 4, 5, false}, {L"STICK E:", 6, 7, false}};
    for (const Case& k : cases) {
        HTREEITEM drive = Child(TVI_ROOT, k.label);
        ASSERT_NE(drive, nullptr);
        int image = -1, selected = -1;
        tree().GetItemImage(drive, image, selected);
        EXPECT_EQ(image, k.image);
        EXPECT_EQ(selected, k.selected);
        EXPECT_EQ(tree().ItemHasChildren(drive) != FALSE, k.expandable) << "an expand button";
    }
    HTREEITEM driveC = Child(TVI_ROOT, L"本地磁盘 C:");
    // The path holds the bare drive, not the label shown in the tree.
    EXPECT_EQ(tree().GetItemPath(driveC), CString(L"C:"));
    tree().Expand(driveC, TVE_EXPAND);
    EXPECT_EQ(Children(driveC), L"Drawings|Empty|OnlyFiles|OnlyHidden|");
    HTREEITEM drawings = Child(driveC, L"Drawings");
    EXPECT_EQ(tree().GetItemPath(drawings), CString(L"C:\\Drawings"));
    int image = -1, selected = -1;
    tree().GetItemImage(drawings, image, selected);
    // Checks two values at once: image 0 and selected image 1 give 0 * 10 + 1 = 1.
    EXPECT_EQ(image * 10 + selected, 1) << "folder images 0 and 1";
}

TEST_F(FolderTreeTest, FoldersAreReadOnOpeningWithoutHiddenOnesAndAgainAfterCollapsing) {
    // The second pass fills the same tree again, so every item handle is looked up anew after
    // InitTree.
    for (BOOL showFiles : {FALSE, TRUE}) {
        SCOPED_TRACE(showFiles ? "files shown" : "files not shown");
        ASSERT_TRUE(tree().InitTree(nullptr, showFiles));
        HTREEITEM driveC = Child(TVI_ROOT, L"本地磁盘 C:");
        tree().Expand(driveC, TVE_EXPAND);
        EXPECT_TRUE(tree().ItemHasChildren(Child(driveC, L"OnlyHidden"))) << "a hidden sub-folder still counts";
        EXPECT_FALSE(tree().ItemHasChildren(Child(driveC, L"Empty")));
        HTREEITEM onlyFiles = Child(driveC, L"OnlyFiles");
        EXPECT_EQ(tree().ItemHasChildren(onlyFiles) != FALSE, showFiles != FALSE);
        if (showFiles) {
            tree().Expand(onlyFiles, TVE_EXPAND);
            EXPECT_EQ(Children(onlyFiles), L"") << "files are never listed";
        }
        HTREEITEM drawings = Child(driveC, L"Drawings");
        tree().Expand(drawings, TVE_EXPAND);
        EXPECT_EQ(Children(drawings), L"Assembly|Part|");
        // Made while the branch is open, so it can only appear once the branch is read again.
        std::filesystem::create_directories(c.native() + "/Drawings/Added");
        tree().Expand(drawings, TVE_COLLAPSE);
        EXPECT_EQ(Children(drawings), L"|") << "one placeholder until opened again";
        tree().Expand(drawings, TVE_EXPAND);
        EXPECT_EQ(Children(drawings), L"Added|Assembly|Part|");
        // Without this the second pass would find Added at its first opening and fail the check
        // for Assembly and Part alone.
        std::filesystem::remove(c.native() + "/Drawings/Added");
    }
}

TEST_F(FolderTreeTest, TheSelectionPathIsWalkedAsDeepAsItExists) {
    // Names match in any letter case and a trailing backslash does not matter. The walk stops at
    // the last part it finds: for C:\Missing\Part the drive is found and Missing is not, so C: is
    // selected. When the first part is no shown drive, as with N:, nothing is selected.
    struct Case {
        const wchar_t* path;
        const wchar_t* selected;  // its path, or null for none
    } cases[] = {
        {L"C:\\Drawings\\Part", L"C:\\Drawings\\Part"},
        {L"c:\\DRAWINGS\\part\\", L"C:\\Drawings\\Part"},
        {L"C:\\Missing\\Part", L"C:"},
        {L"C:\\", L"C:"},
        {L"E:\\x", L"E:"},
        {L"Drawings", nullptr},
        {L"N:\\Drawings", nullptr},
        {L"D:\\Drawings", L"D:"},
        {L"", nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(winWideToUtf8(k.path));
        tree().m_strSelectionPath = k.path;
        // The host lives through all cases, so the count must restart for each.
        host.selectionChanges = 0;
        ASSERT_TRUE(tree().InitTree(nullptr, TRUE));
        CString path;
        EXPECT_EQ(tree().GetSelectedPath(path) != FALSE, k.selected != nullptr);
        if (k.selected == nullptr) continue;
        EXPECT_EQ(path, CString(k.selected));
        // Exactly one change: the walk may not select the folders it passes on its way down.
        EXPECT_EQ(host.selectionChanges, 1) << "the owner hears of the selection";
        // Starts at the parent, because the selected item itself need not be open.
        for (HTREEITEM up = tree().GetParentItem(tree().GetSelectedItem()); up; up = tree().GetParentItem(up))
            EXPECT_TRUE(tree().GetItemState(up, TVIS_EXPANDED) & TVIS_EXPANDED) << "made visible";
    }
}

TEST_F(FolderTreeTest, ARootFolderTreeAndAnUnreadableDriveList) {
    // In a tree with a root folder the first part is skipped whatever it says, and Part is looked
    // for directly below the root.
    tree().m_strSelectionPath = L"ignored\\Part";
    ASSERT_TRUE(tree().InitTree((std::wstring(c.path(L"Drawings")) + L"\\").c_str(), FALSE));
    HTREEITEM top = tree().GetRootItem();
    EXPECT_EQ(tree().GetItemText(top), CString(L"Drawings"));
    // Part is found without an Expand here because the selection walk has already opened the root.
    EXPECT_EQ(tree().GetItemPath(Child(top, L"Part")), CString(c.path(L"Drawings\\Part").c_str()));
    CString path;
    ASSERT_TRUE(tree().GetSelectedPath(path));
    EXPECT_EQ(path, CString(c.path(L"Drawings\\Part").c_str())) << "the walk starts below the root";

    for (const WinDrive& drive : winDrives()) winRemoveDrive(drive.letter);
    EXPECT_FALSE(tree().InitTree(nullptr, TRUE));
    EXPECT_EQ(tree().m_strError, CString(L"Error Getting Logical DriveStrings!"));
    // The failed call must also have removed the items of the Drawings tree filled above.
    EXPECT_EQ(tree().GetCount(), 0u);
}

TEST_F(FolderTreeTest, MarksSpreadDownAndUpAndGiveTheMarkedFolders) {
    // Has to come before InitTree, as the items get their state image when they are inserted.
    tree().ModifyStyle(0, TVS_CHECKBOXES);  // every item gets state image 1 (unmarked)
    ASSERT_TRUE(tree().InitTree(nullptr, FALSE));
    HTREEITEM driveC = Child(TVI_ROOT, L"本地磁盘 C:");
    tree().Expand(driveC, TVE_EXPAND);
    HTREEITEM drawings = Child(driveC, L"Drawings");
    tree().Expand(drawings, TVE_EXPAND);
    HTREEITEM part = Child(drawings, L"Part"), assembly = Child(drawings, L"Assembly");
    // Opened so that Deep exists as an item whose mark can be checked.
    tree().Expand(part, TVE_EXPAND);

    // A press on the state icon of the folder Part marks it and its sub-folders; Drawings
    // is partly marked.
    CRect rect;
    // TRUE asks for the label's rectangle only. The tree has no image list here, so the state icon
    // lies directly left of the label and left - 8 falls on it, while left + 4 further down falls
    // on the text.
    ASSERT_TRUE(tree().GetItemRect(part, &rect, TRUE));
    tree().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(rect.left - 8, rect.CenterPoint().y));
    EXPECT_EQ(Mark(part), 3u);
    EXPECT_EQ(Mark(Child(part, L"Deep")), 3u);
    // Part is 3 and Assembly still 1, so Drawings becomes 2, and a partly marked child makes C: 2
    // as well.
    EXPECT_EQ(Mark(drawings), 2u);
    EXPECT_EQ(Mark(driveC), 2u);
    EXPECT_EQ(Mark(Child(TVI_ROOT, L"STICK E:")), 1u) << "other drives keep theirs";
    // The host has no handler for NM_CLICK, so the message is reflected to the tree. The answer
    // depends on the press before it: the same header gives 1 after a press on the icon and 0
    // after one on the label.
    NMHDR click{tree().m_hWnd, IDC_TREE, static_cast<UINT>(NM_CLICK)};
    EXPECT_EQ(host.SendMessage(WM_NOTIFY, IDC_TREE, reinterpret_cast<LPARAM>(&click)), 1) << "the click is handled";
    CStringArray marked;
    ASSERT_TRUE(tree().GetMarkedPaths(marked));
    // Deep is marked too but not listed, since a marked folder stands for everything below it.
    ASSERT_EQ(marked.GetSize(), 1);
    // Marked paths begin with the drive's label, unlike those of GetItemPath.
    EXPECT_EQ(marked[0], CString(L"本地磁盘 C:\\Drawings\\Part"));

    // Marking the other folder makes every sibling agree: Drawings is marked, C: partly.
    tree().SetMarkState(assembly, 3, TVIS_STATEIMAGEMASK, TRUE);
    EXPECT_EQ(Mark(drawings), 3u);
    // Empty, OnlyFiles and OnlyHidden are still unmarked, which keeps the drive at 2.
    EXPECT_EQ(Mark(driveC), 2u);
    ASSERT_TRUE(tree().GetMarkedPaths(marked));
    // The array still held the earlier answer, so a size of 1 shows that the call replaces its
    // content.
    EXPECT_EQ(marked.GetSize(), 1);
    EXPECT_EQ(marked[0], CString(L"本地磁盘 C:\\Drawings"));

    // A press on a marked item unmarks it and its sub-folders.
    ASSERT_TRUE(tree().GetItemRect(drawings, &rect, TRUE));
    tree().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(rect.left - 8, rect.CenterPoint().y));
    EXPECT_EQ(Mark(drawings), 1u);
    EXPECT_EQ(Mark(Child(part, L"Deep")), 1u);
    EXPECT_FALSE(tree().GetMarkedPaths(marked));
    EXPECT_EQ(marked.GetSize(), 1) << "a FALSE answer leaves the array alone";
    ASSERT_TRUE(tree().GetItemRect(drawings, &rect, TRUE));
    tree().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(rect.left + 4, rect.CenterPoint().y));
    EXPECT_EQ(host.SendMessage(WM_NOTIFY, IDC_TREE, reinterpret_cast<LPARAM>(&click)), 0) << "a press on the label";
    EXPECT_EQ(Mark(drawings), 1u);
}

TEST(FolderTreePaths, LastPartsAndSplitParts) {
    struct LastPart {
        const wchar_t* path;
        const wchar_t* part;
    } lastParts[] = {{L"C:\\a\\b", L"b"}, {L"C:\\a\\b\\", L"b"}, {L"name", L"name"}, {L"C:\\", L"C:"}, {L"", L""}};
    // The result is compared at once, because the next call overwrites the shared buffer.
    for (const LastPart& k : lastParts) EXPECT_STREQ(CFolderTreeCtrl::GetLastPathPart(k.path), k.part);

    struct Split {
        const wchar_t* text;
        std::vector<std::wstring> parts;
    } splits[] = {
        {L"D:\\Drawings\\Part", {L"D:", L"Drawings", L"Part"}},
        {L"C:\\", {L"C:", L""}},
        {L"\\\\a\\\\b", {L"a", L"b"}},
        {L"name", {}},
    };
    for (const Split& k : splits) {
        CStringArray parts;
        // Shows that parts are appended: if the array were cleared, D: would land at index 0,
        // which the loop below skips, and the comparison would fail.
        parts.Add(L"kept");
        CFolderTreeCtrl::SplitPathParts(k.text, L'\\', parts);
        std::vector<std::wstring> got;
        for (INT_PTR i = 1; i < parts.GetSize(); ++i) got.push_back(parts[i].GetString());
        EXPECT_EQ(got, k.parts) << winWideToUtf8(k.text);
    }
}
