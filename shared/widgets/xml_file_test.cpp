// The XML file wrapper: loading (missing, malformed, UTF-8 and GBK files), walking the
// root's children by index and name, attributes in document order, a new document
// built and saved as UTF-8, GBK files saved in GBK, and failed saves.
#include "widgets/xml_file.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <string>

#include "win/code_pages.h"
#include "win/file_system.h"
#include "win/test_folder.h"

namespace {

// Checks CXMLFile against real files: each test writes bytes into its folder, loads or builds a
// document, and compares what the accessors return or what Save left on disk. The tests of saving
// mostly load the result again, so reading and writing are checked against each other. GoogleTest
// builds a fresh fixture for each test, which gives every test its own folder object. Expected
// bytes in GBK are made from UTF-8 literals by way of wide strings.
class XmlFileTest : public ::testing::Test {
protected:
    // Returns the path so that a call can stand inside the constructor of a CXMLFile. EXPECT is
    // used because the ASSERT macros need a function returning void.
    std::wstring write(const wchar_t* name, const std::string& bytes) {
        std::wstring path = folder.path(name);
        EXPECT_TRUE(winWriteFileBytes(path, bytes));
        return path;
    }
    // The result of the read is not checked here; callers compare the content, which shows a
    // failed read as a mismatch.
    static std::string read(const std::wstring& path) {
        std::string bytes;
        winReadFileBytes(path, bytes);
        return bytes;
    }
    TestFolder folder;
};

// Covers result 1 with the path in its message, result 2 for bad content, and the state left
// behind by each failed parse.
TEST_F(XmlFileTest, LoadFailuresGiveTheirCodeAndMessage) {
    std::wstring missing = folder.path(L"missing.xml");
    CXMLFile absent(missing.c_str());
    CString message;
    EXPECT_EQ(absent.Load(message), 1);
    EXPECT_EQ(std::wstring(message), L"文件" + missing + L"不存在");

    // A wrong closing tag, an empty file, and a file that parses but has no root element: three
    // ways to reach the same result 2.
    for (const char* bytes : {"<Root><A></Root>", "", "<?xml version=\"1.0\"?>\n<!-- no root -->\n"}) {
        CXMLFile broken(write(L"broken.xml", bytes).c_str());
        // Emptied for each round, so a message left from the round before cannot satisfy the
        // check.
        message.Empty();
        EXPECT_EQ(broken.Load(message), 2) << bytes;
        EXPECT_EQ(std::wstring(message), L"无法载入xml文件，请确定文件存在并且允许访问!");
        EXPECT_EQ(broken.GetRootName(), L"") << "no document is kept";
        EXPECT_EQ(broken.GetChild(nullptr, 0), nullptr);
    }

    // A file that loaded once and is malformed at the next load leaves no document.
    std::wstring changing = write(L"changing.xml", "<Root><A/><B/></Root>");
    CXMLFile file(changing.c_str());
    ASSERT_EQ(file.Load(message), 0);
    EXPECT_EQ(file.GetChildCount(nullptr), 2);
    // The same path now holds a root that is never closed, so the second Load parses after the
    // first document has been released.
    write(L"changing.xml", "<Root><A/><B/>");
    EXPECT_EQ(file.Load(message), 2);
    EXPECT_EQ(file.GetRootName(), L"");
    // Zero shows that the count of 2 kept by the first Load went away with the document.
    EXPECT_EQ(file.GetChildCount(nullptr), 0);
    EXPECT_EQ(file.FindChild(nullptr, L"A"), nullptr);
}

// The root has three children: Command at 0, the comment at 1 and Group at 2. Most checks below
// depend on these positions.
TEST_F(XmlFileTest, RootChildrenByIndexAndNameWithAttributesInDocumentOrder) {
    CXMLFile file(write(L"a.xml",
                        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                        "<CommandStart>\n"
                        "  <Command ID=\"1\" CMD=\"line\" Layer=\"中心线\" Ortho=\"1\"/>\n"
                        "  <!-- a note -->\n"
                        "  <Group Name=\"g\">text<Inner>more</Inner></Group>\n"
                        "</CommandStart>\n")
                      .c_str());
    // A successful Load must not write to the message, hence the marker text.
    CString message = L"untouched";
    ASSERT_EQ(file.Load(message), 0);
    EXPECT_EQ(std::wstring(message), L"untouched");
    EXPECT_EQ(file.GetRootName(), L"CommandStart");
    EXPECT_EQ(file.GetChildCount(nullptr), 3) << "whitespace makes no node; the comment does";
    // Index 3 equals the kept count and is the first one out of range; -1 checks the lower end.
    EXPECT_EQ(file.GetChild(nullptr, 3), nullptr);
    EXPECT_EQ(file.GetChild(nullptr, -1), nullptr);
    EXPECT_EQ(file.GetNodeName(file.GetChild(nullptr, 1)), L"#comment");

    XMLNodePtr command = file.GetChild(nullptr, 0);
    CStringArray names, values;
    // This entry must be gone afterwards, or the count would be 5 instead of 4 and the names would
    // be shifted against the values.
    names.Add(L"stale");
    ASSERT_EQ(file.GetAttributes(command, names, values), 4);
    const wchar_t* expectedNames[] = {L"ID", L"CMD", L"Layer", L"Ortho"};
    const wchar_t* expectedValues[] = {L"1", L"line", L"中心线", L"1"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(std::wstring(names[i]), expectedNames[i]);
        EXPECT_EQ(std::wstring(values[i]), expectedValues[i]);
    }
    EXPECT_EQ(file.GetAttributes(file.GetChild(nullptr, 1), names, values), 0) << "a comment has no attributes";
    // The arrays held four entries from the call before, so this shows that they are emptied even
    // for a node without attributes.
    EXPECT_EQ(names.GetSize(), 0);
    EXPECT_EQ(file.GetAttribute(command, L"layer"), L"中心线");
    EXPECT_EQ(file.GetAttribute(command, L"Snap"), L"");

    XMLNodePtr group = file.FindChild(nullptr, L"group");
    ASSERT_NE(group, nullptr) << "names are found without regard to case";
    // The group's own text comes first, then that of Inner, joined with nothing between them.
    EXPECT_EQ(file.GetNodeText(group), L"textmore");
    EXPECT_EQ(file.GetChildCount(group), 2);
    EXPECT_EQ(file.GetNodeName(file.FindChild(group, L"INNER")), L"Inner");
    EXPECT_EQ(file.FindChild(nullptr, L"Missing"), nullptr);

    // A child appended after loading is not reached through the root's kept count.
    file.AppendChild(file.CreateElement(L"Late"), group->Parent());
    // The kept count is still 3, so index 3 is refused although the root now has a fourth child.
    EXPECT_EQ(file.GetChild(nullptr, 3), nullptr);
    EXPECT_EQ(file.FindChild(nullptr, L"Late"), nullptr);
}

TEST_F(XmlFileTest, FilesDeclaringGbkAreConverted) {
    // One name in capitals and one in lower case, since the declared name is compared without
    // regard to case.
    for (const char* encoding : {"GBK", "gb2312"}) {
        std::string bytes = std::string("<?xml version=\"1.0\" encoding=\"") + encoding + "\"?>\n<根><项 名称=\"粗实线\"/></根>";
        // The bytes on disk are GBK, so the names below can match only if Load converts them
        // before parsing.
        CXMLFile file(write(L"gbk.xml", winWideToAnsi(winUtf8ToWide(bytes))).c_str());
        CString message;
        ASSERT_EQ(file.Load(message), 0) << encoding;
        EXPECT_EQ(file.GetRootName(), L"根");
        EXPECT_EQ(file.GetAttribute(file.GetChild(nullptr, 0), L"名称"), L"粗实线");
    }
}

// A file declaring GBK is written again in GBK, so that it reads back the same.
TEST_F(XmlFileTest, FilesDeclaringGbkAreSavedInGbk) {
    const std::string utf8 = "<?xml version=\"1.0\" encoding=\"GBK\"?>\n<根><项 名称=\"粗实线\"/></根>\n";
    const std::string gbk = winWideToAnsi(winUtf8ToWide(utf8));
    CXMLFile file(write(L"gbk.xml", gbk).c_str());
    CString message;
    ASSERT_EQ(file.Load(message), 0);
    // A new attribute goes behind the existing one, which is the order the expected bytes have.
    file.SetAttribute(file.GetChild(nullptr, 0), L"线型", L"虚线");
    const std::wstring path = folder.path(L"again.xml");
    ASSERT_TRUE(file.Save(path.c_str()));
    // The whole file is compared: the declaration still names GBK, and a loaded document is
    // printed indented by four spaces with a line break at the end.
    EXPECT_EQ(read(path), winWideToAnsi(winUtf8ToWide(
                              "<?xml version=\"1.0\" encoding=\"GBK\"?>\n<根>\n    <项 名称=\"粗实线\" 线型=\"虚线\"/>\n</根>\n")));
    CXMLFile again(path.c_str());
    ASSERT_EQ(again.Load(message), 0);
    EXPECT_EQ(again.GetAttribute(again.GetChild(nullptr, 0), L"线型"), L"虚线");
}

// Characters GBK lacks are saved as character references and read back as themselves.
TEST_F(XmlFileTest, CharactersTheDeclaredEncodingLacksAreSavedAsReferences) {
    // The file has only ASCII characters, so its bytes are the same in UTF-8 and GBK and need no
    // conversion here.
    CXMLFile file(write(L"gbk.xml", "<?xml version=\"1.0\" encoding=\"GBK\"?>\n<root><list/></root>\n").c_str());
    CString message;
    ASSERT_EQ(file.Load(message), 0);
    XMLNodePtr item = file.CreateElement(L"item");
    // Mixes two characters that must become references, an ampersand that the printer escapes, and
    // two characters GBK can hold.
    file.SetAttribute(item, L"code", L"H.01한😀 & 齿轮");
    file.SetNodeText(item, L"😀<");
    file.AppendChild(item, file.FindChild(nullptr, L"list"));
    const std::wstring path = folder.path(L"refs.xml");
    ASSERT_TRUE(file.Save(path.c_str()));
    const std::string bytes = read(path);
    // The ampersand of the text appears as &amp; while those of the references stand unescaped,
    // because the references are put in after printing.
    EXPECT_NE(bytes.find(winWideToAnsi(L"code=\"H.01&#xD55C;&#x1F600; &amp; 齿轮\"")), std::string::npos) << bytes;
    // The declaration takes the first 36 bytes and has question marks of its own, so the search
    // begins behind it.
    EXPECT_EQ(bytes.find('?', 40), std::string::npos) << "no character lost as '?'";
    CXMLFile again(path.c_str());
    ASSERT_EQ(again.Load(message), 0);
    // From here on this name hides the fixture's read helper, which is why the bytes are fetched
    // earlier.
    XMLNodePtr read = again.GetChild(again.FindChild(nullptr, L"list"), 0);
    EXPECT_EQ(winWideToUtf8(again.GetAttribute(read, L"code").GetString()), "H.01한😀 & 齿轮") << bytes;
}

// A save that cannot be written answers false and leaves what stood at the path.
TEST_F(XmlFileTest, AFailedSaveAnswersFalseAndLeavesThePath) {
    CXMLFile file;
    CString message;
    // Without a document Save would answer false before touching the disk, and the checks below
    // would prove nothing.
    file.NewDocument(message);
    // The null parent makes the element the root of the document.
    file.AppendChild(file.CreateElement(L"CommandStart"), nullptr);
    const std::wstring folderPath = folder.path(L"taken");
    ASSERT_TRUE(winCreateDirectory(folderPath));
    write(L"taken\\kept.txt", "kept");
    EXPECT_FALSE(file.Save(folderPath.c_str())) << "a folder stands there";
    EXPECT_EQ(read(folder.path(L"taken\\kept.txt")), "kept");
    EXPECT_FALSE(file.Save(folder.path(L"missing\\new.xml").c_str()));
    // Save must not create the missing parent folder on its way to failing.
    EXPECT_FALSE(winPathExists(folder.path(L"missing")));
}

// Builds the tree by hand, checks the printed bytes, then loads them again.
TEST_F(XmlFileTest, NewDocumentIsSavedAsUtf8WithADeclaration) {
    CXMLFile file;
    CString message = L"old";
    ASSERT_EQ(file.NewDocument(message), 0);
    EXPECT_EQ(message, L"");
    XMLNodePtr root = file.CreateElement(L"CommandStart");
    XMLNodePtr command = file.CreateElement(L"Command");
    // The first entry names std::pair, which gives the type for the braced entries after it. The
    // empty Layer shows that an empty value is still written.
    for (auto [name, value] : {std::pair{L"ID", L"1"}, {L"CMD", L"直线"}, {L"Layer", L""}})
        file.SetAttribute(command, name, value);
    file.AppendChild(command, root);
    file.AppendChild(root, nullptr);
    std::wstring path = folder.path(L"new.xml");
    ASSERT_TRUE(file.Save(path.c_str()));
    std::string bytes = read(path);
    // rfind with position 0 can match only at the start, so this tests that the file begins with
    // the declaration.
    EXPECT_EQ(bytes.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u) << bytes;
    EXPECT_NE(bytes.find("<Command ID=\"1\" CMD=\"直线\" Layer=\"\"/>"), std::string::npos) << bytes;

    CXMLFile again(path.c_str());
    ASSERT_EQ(again.Load(message), 0);
    EXPECT_EQ(again.GetRootName(), L"CommandStart");
    EXPECT_EQ(again.GetAttribute(again.GetChild(nullptr, 0), L"cmd"), L"直线");
    EXPECT_FALSE(CXMLFile().Save(path.c_str())) << "nothing to save without a document";
}

// A document made by CreateDocument is written as the DOM writes it: no declaration, UTF-8,
// nothing between the elements; with a GBK declaration set it is written in GBK.
TEST_F(XmlFileTest, CreatedDocumentsAreSavedWithoutDeclarationUnlessOneIsSet) {
    CXMLFile file;
    CString message = L"old";
    ASSERT_EQ(file.CreateDocument(message), 0);
    EXPECT_EQ(message, L"");
    XMLNodePtr root = file.CreateElement(L"Design");
    XMLNodePtr border = file.CreateElement(L"Border");
    file.SetAttribute(border, L"图样名称", L"齿轮轴");
    file.AppendChild(border, root);
    file.AppendChild(root, nullptr);
    const std::wstring path = folder.path(L"plain.xml");
    ASSERT_TRUE(file.Save(path.c_str()));
    // Equality of the whole file shows that there is also no line break at the end.
    EXPECT_EQ(read(path), "<Design><Border 图样名称=\"齿轮轴\"/></Design>");

    // Set on the document already saved once; the save mode from CreateDocument stays, so the
    // output remains without breaks.
    file.SetDeclaration(L"xml version=\"1.0\" encoding=\"GBK\"");
    // The border pointer is invalid after this, while root stays usable because only its children
    // are deleted.
    file.RemoveChildren(root);
    file.AppendChild(file.CreateElement(L"title"), root);
    ASSERT_TRUE(file.Save(path.c_str()));
    EXPECT_EQ(read(path), "<?xml version=\"1.0\" encoding=\"GBK\"?><Design><title/></Design>");
    CXMLFile again(path.c_str());
    ASSERT_EQ(again.Load(message), 0);
    EXPECT_EQ(again.GetChildCount(nullptr), 1);
}

}  // namespace
