// The data files shipped in the built install folder: found by the host's file search,
// laid out as GBK text with CR LF line ends, and read by the kit's own readers (layer
// conventions, linetype groups, the screw table, the dialogs).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cwctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ads/commands/command_processor.h"
#include "ads/find_file.h"
#include "ads/input_queue.h"
#include "ads/print.h"
#include "ads/sysvars.h"
#include "base/tchar_runtime.h"
#include "db/entlist/entity_lists.h"
#include "dcl/dcl_observation.h"
#include "ed/document.h"
#include "ed/transcript.h"
#include "lispkit/base_layers_kit.h"
#include "lispkit/dcl_dialogs_kit.h"
#include "lispkit/line_files_kit.h"
#include "lispkit/lisp_symbols_kit.h"
#include "lispkit/test_chains.h"
#include "win/file_system.h"
#include "win/text_files.h"

using namespace kittest;

namespace {

// getenv gives null for an unset variable, and a std::string built from null is undefined, so an
// unset variable reads as an empty string.
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The folder is expected without a trailing backslash: callers add their own, and the layout test
// cuts relative paths at the folder's size plus one.
std::wstring InstallFolder() { return winPathFromNative(Env("SUITE_INSTALL_DIR")); }

// Takes a copy, so the caller's text keeps its case. File paths, layer names and linetype names
// are compared through it, as their case carries no meaning.
std::wstring Lower(std::wstring text) {
    for (wchar_t& c : text) c = static_cast<wchar_t>(std::towlower(c));
    return text;
}

// Blank-separated words of a line.
std::vector<std::wstring> Words(const std::wstring& line) {
    std::vector<std::wstring> words;
    std::wstring word;
    // The added blank pushes out the last word, which would otherwise be lost at the end of the
    // line. A run of blanks gives no empty words, so "a  b" yields two. A tab does not separate
    // words; it stays part of one.
    for (wchar_t c : line + L" ") {
        if (c == L' ') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    return words;
}

// An ASSERT would need a void function, so a failed read is recorded as an EXPECT failure and the
// calling test goes on with whatever lines then holds.
std::vector<std::wstring> InstalledLines(const std::wstring& relative) {
    std::vector<std::wstring> lines;
    EXPECT_TRUE(winReadTextLines(InstallFolder() + L"\\" + relative, lines)) << relative;
    return lines;
}

// One record of the drawing's symbol table, or null.
struct TableRecord {
    // acdbTblSearch returns a list that the caller must release, or null when the table has no
    // such name; this object owns that list until it goes out of scope.
    TableRecord(const wchar_t* table, const std::wstring& name) : list(acdbTblSearch(table, name.c_str(), 0)) {}
    ~TableRecord() {
        if (list) acutRelRb(list);
    }
    // A copy would hold the same list, and both destructors would release it.
    TableRecord(const TableRecord&) = delete;
    TableRecord& operator=(const TableRecord&) = delete;
    // Gives the first group with that code, or null. The pointer leads into the owned list, so it
    // must not be used after the record is gone.
    const resbuf* group(int code) const {
        for (const resbuf* rb = list; rb; rb = rb->rbnext)
            if (rb->restype == code) return rb;
        return nullptr;
    }
    // Collects a repeated group in list order, which for code 49 is the order of the dashes in a
    // linetype. The value is read as a real without a check, so it suits codes that carry reals.
    std::vector<double> reals(int code) const {
        std::vector<double> values;
        for (const resbuf* rb = list; rb; rb = rb->rbnext)
            if (rb->restype == code) values.push_back(rb->resval.rreal);
        return values;
    }
    // Null when the name was not found. Both readers then find nothing, so tests assert on this
    // pointer before they judge the groups.
    resbuf* list;
};

// Gives each test a fresh drawing and a support path that holds just the installed support folder,
// so a file found by the host's search comes from the install and not from another folder.
class InstallDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        hostResetSessionVars();
        acDocManager->createDocument(L"InstallData.dwg");
        // Command echo would otherwise land in the transcript, which tests search for messages
        // and, for the screw table, expect to be empty.
        hostSetVarInt(L"CMDECHO", 0);
        // Must be read before the next line replaces it, since TearDown puts this value back for
        // later tests.
        savedPath = hostSupportPath();
        hostSetSupportPath({InstallFolder() + L"\\support"});
    }
    void TearDown() override {
        hostSetSupportPath(savedPath);
        dclReset();
        acDocManager->destroyAllDocuments();
    }
    static std::wstring Transcript() { return currentTranscript().text(); }
    // Queues the user's answers ahead of time. Call it before the function that shows the dialog,
    // as that call does not return until the dialog is closed.
    static void Answer(std::initializer_list<InputEntry> entries) {
        for (const InputEntry& e : entries) currentInputQueue().push(e);
    }

    std::vector<std::wstring> savedPath;
};

// The base layers the suite's commands ask for by key.
struct BaseLayer {
    // The first word of a line in player.dat, by which the layer functions look the layer up.
    const wchar_t* key;
    int color;
    // Written in lower case, because the test lowers the drawing's linetype name before it
    // compares the two.
    const wchar_t* linetype;
};
// Must match player.dat in both directions: each row is looked up there, and the number of rows is
// compared with the number of keys. A key added to the file needs a row here.
constexpr BaseLayer kBaseLayers[] = {
    {L"粗实线层", 7, L"continuous"}, {L"细实线层", 3, L"continuous"}, {L"虚线层", 2, L"dashed"},
    {L"点划线层", 1, L"center"},     {L"双点划线层", 6, L"phantom"},  {L"图框层", 7, L"continuous"},
    {L"尺寸层", 3, L"continuous"},   {L"文字层", 3, L"continuous"},   {L"标注层", 3, L"continuous"},
    {L"序号层", 3, L"continuous"},   {L"明细表层", 3, L"continuous"},
};

}  // namespace

TEST_F(InstallDataTest, FilesAreFoundAndLaidOutAsGbkWithCrLf) {
    // Lowered once here; the names below are already in lower case, so support + name can be
    // compared directly with the lowered search result.
    const std::wstring support = Lower(InstallFolder() + L"\\support\\");
    const wchar_t* files[] = {L"player.dat",   L"player1.dat", L"archla.dat", L"kvltgrou.cfg",
                              L"kv_screw.dat", L"sysname.dat", L"acad.lin",   L"kavel.lin",
                              L"pconfirm.dcl", L"kavel.dcl",   L"..\\base\\gda\\aligndim.dat"};
    for (const wchar_t* name : files) {
        SCOPED_TRACE(name);
        std::wstring found;
        // A name with a backslash lies outside the support folder, where the host's search does
        // not look, so its path is built from the support folder instead.
        if (std::wstring(name).find(L'\\') == std::wstring::npos) {
            ACHAR path[MAX_PATH];
            ASSERT_EQ(acedFindFile(name, path), RTNORM);
            found = path;
            EXPECT_EQ(Lower(found), support + name) << "the shipped file, not another one";
        } else {
            found = support + name;
        }
        std::string bytes;
        ASSERT_TRUE(winReadFileBytes(found, bytes));
        ASSERT_FALSE(bytes.empty());
        EXPECT_NE(bytes.substr(0, 3), "\xEF\xBB\xBF") << "no byte-order mark";
        // Looks at each LF for a CR just before it. The at > 0 test comes first, so a file that
        // starts with LF fails the check instead of being read before its beginning.
        for (size_t at = bytes.find('\n'); at != std::string::npos; at = bytes.find('\n', at + 1))
            EXPECT_TRUE(at > 0 && bytes[at - 1] == '\r') << "line end without CR at byte " << at;
        std::wstring text = winDecodeText(bytes);
        // Encoding the decoded text again must give the same bytes; a byte that has no character
        // in the code page would come back changed.
        EXPECT_EQ(winEncodeText(text), bytes) << "decodes as GBK without loss";

        // The same text as the UTF-8 source in the repository, with CR LF line ends.
        std::string source;
        // The extra one skips the backslash after the folder. With the folder C:\S, the file
        // C:\S\support\acad.lin becomes support\acad.lin, which is also its place under the
        // source's install folder.
        std::wstring relative = found.substr(InstallFolder().size() + 1);
        ASSERT_TRUE(winReadFileBytes(winPathFromNative(Env("SUITE_SOURCE_DIR")) + L"\\install\\" + relative, source));
        // The source has no byte-order mark of its own. Putting one in front makes the decoder
        // read the bytes as UTF-8, where the shipped bytes without a mark are read as GBK.
        std::wstring sourceText = winDecodeText("\xEF\xBB\xBF" + source);
        std::wstring expected;
        // Turns "a\nb" into "a\r\nb". Other characters are copied as they are, so the source is
        // taken to hold bare LF line ends.
        for (wchar_t c : sourceText) expected += c == L'\n' ? std::wstring(L"\r\n") : std::wstring(1, c);
        EXPECT_EQ(text, expected);
    }
}

TEST_F(InstallDataTest, BaseLayersAreCreatedWithTheirColoursAndLinetypes) {
    std::vector<std::wstring> lines = InstalledLines(L"support\\player.dat");
    std::set<std::wstring> keys, names;
    for (const std::wstring& line : lines) {
        std::vector<std::wstring> words = Words(line);
        // Has to be an ASSERT, since the checks below index the words up to the third.
        ASSERT_EQ(words.size(), 4u) << "key, layer, colour, linetype: " << line;
        // A set's insert reports false in second when the value is already there, which is how a
        // repeated key shows up.
        EXPECT_TRUE(keys.insert(words[0]).second) << "key twice: " << line;
        EXPECT_TRUE(names.insert(Lower(words[1])).second) << "layer twice: " << line;
        int color = _wtoi(words[2].c_str());
        // Writing the number back as text catches what _wtoi lets through: "7x" and "07" both
        // parse as 7 but do not equal "7". Colours 0 and 256 stand for ByBlock and ByLayer, so a
        // layer needs 1 to 255.
        EXPECT_TRUE(color >= 1 && color <= 255 && std::to_wstring(color) == words[2]) << line;
    }

    // Has to run before the loop below, which expects the layers to exist in the drawing's table.
    ASSERT_EQ(LoadBaseLayers(), 1);
    // A message on the command line counts as a failure even when the call returned 1; the first
    // text searched for means "incomplete".
    EXPECT_EQ(Transcript().find(L"不完整"), std::wstring::npos) << Transcript();
    EXPECT_EQ(Transcript().find(L"not found"), std::wstring::npos) << Transcript();
    EXPECT_EQ(Transcript().find(L"Cannot find"), std::wstring::npos) << Transcript();
    EXPECT_EQ(hostGetVarString(L"CLAYER"), L"0") << "the current layer stays";
    for (const BaseLayer& base : kBaseLayers) {
        SCOPED_TRACE(base.key);
        ACHAR name[64] = L"";
        ASSERT_EQ(GetBaseLayerName(base.key, name), 1);
        int color = 0;
        ASSERT_EQ(GetBaseLayerColor(base.key, color), 1);
        EXPECT_EQ(color, base.color);
        TableRecord layer(L"LAYER", name);
        ASSERT_NE(layer.list, nullptr) << "the layer is made";
        ASSERT_NE(layer.group(62), nullptr);
        // In a layer record the colour number is negative while the layer is off, so this equality
        // also shows that the layer was made switched on.
        EXPECT_EQ(layer.group(62)->resval.rint, base.color);
        ASSERT_NE(layer.group(6), nullptr);
        EXPECT_EQ(Lower(layer.group(6)->resval.rstring), base.linetype) << "its linetype was loaded and given";
    }
    // The keys are unique and each known key was found above, so equal counts leave no room for an
    // extra one.
    EXPECT_EQ(keys.size(), std::size(kBaseLayers)) << "no key beyond the known ones";
}

TEST_F(InstallDataTest, OldLayerNamesMoveToBaseLayers) {
    std::set<std::wstring> keys;
    // Taking word 0 needs a line with at least one word; the base layer test holds each line of
    // this file to four.
    for (const std::wstring& line : InstalledLines(L"support\\player.dat")) keys.insert(Words(line)[0]);
    std::set<std::wstring> oldNames;
    for (const std::wstring& line : InstalledLines(L"support\\player1.dat")) {
        std::vector<std::wstring> words = Words(line);
        ASSERT_EQ(words.size(), 2u) << line;
        EXPECT_TRUE(keys.count(words[0])) << "a key of the base layers: " << line;
        EXPECT_TRUE(oldNames.insert(Lower(words[1])).second) << "old name twice: " << line;
        EXPECT_NE(words[1], L"0") << "entities on layer 0 keep following their reference";
    }

    // A block drawn on layers named after the numbered CAD layers and the English names.
    struct Case {
        const wchar_t* oldLayer;
        // Null marks a layer name that the conversion must leave alone, here one that is not an
        // old layer name.
        const wchar_t* key;
    } cases[] = {{L"01", L"粗实线层"}, {L"04", L"虚线层"}, {L"CENTER", L"点划线层"}, {L"08", L"尺寸层"},
                 {L"QDN_BASE", nullptr}};
    ads_point origin = {0, 0, 0};
    // A block is made piece by piece: the BLOCK header, then its entities, then ENDBLK. The order
    // of the acdbEntMake calls is what ties the lines to this block.
    ChainHolder head(acutBuildList(RTDXF0, L"BLOCK", 2, L"OLDLAYERS", 70, 0, 10, origin, 0));
    ASSERT_EQ(acdbEntMake(head.chain), RTNORM);
    double y = 0;
    for (const Case& c : cases) {
        ads_point from = {0, y, 0}, to = {10, y, 0};
        ChainHolder line(acutBuildList(RTDXF0, L"LINE", 8, c.oldLayer, 10, from, 11, to, 0));
        ASSERT_EQ(acdbEntMake(line.chain), RTNORM);
        // Moves the next line up by one unit, so the five lines lie at y = 0 to 4, one for each
        // case and in the same order.
        y += 1;
    }
    // The definition is complete only with ENDBLK, so the INSERT that refers to it by name has to
    // come afterwards.
    ChainHolder end(acutBuildList(RTDXF0, L"ENDBLK", 0));
    ASSERT_EQ(acdbEntMake(end.chain), RTNORM);
    ChainHolder insert(acutBuildList(RTDXF0, L"INSERT", 2, L"OLDLAYERS", 10, origin, 0));
    ASSERT_EQ(acdbEntMake(insert.chain), RTNORM);
    ads_name reference;
    // The lines went into the block definition, not the drawing itself, so the last entity is the
    // INSERT just made.
    ASSERT_EQ(acdbEntLast(reference), RTNORM);

    ASSERT_EQ(ConvertBlockLayers(reference), 1);
    TableRecord block(L"BLOCK", L"OLDLAYERS");
    // Group -2 of a block's table record holds the name of its first entity, the starting point
    // for the walk below.
    ASSERT_NE(block.group(-2), nullptr);
    ads_name entity;
    ads_name_set(block.group(-2)->resval.rlname, entity);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.oldLayer);
        ChainHolder list(acdbEntGet(entity));
        ASSERT_NE(list.chain, nullptr);
        std::wstring layer;
        for (const resbuf* rb = list.chain; rb; rb = rb->rbnext)
            if (rb->restype == 8) layer = rb->resval.rstring;
        ACHAR expected[64] = L"";
        if (c.key) {
            ASSERT_EQ(GetBaseLayerName(c.key, expected), 1);
        }
        EXPECT_EQ(layer, c.key ? std::wstring(expected) : std::wstring(c.oldLayer));
        ads_name next;
        // Steps through the block in step with the cases, which works because entities keep the
        // order in which they were made. After the last line the entity simply stays as it is.
        if (acdbEntNext(entity, next) == RTNORM) ads_name_set(next, entity);
    }
}

TEST_F(InstallDataTest, ArchitecturalLayersAreComplete) {
    std::vector<std::wstring> lines = InstalledLines(L"support\\archla.dat");
    ChainHolder list(LoadArchLayerList());
    ASSERT_NE(list.chain, nullptr);
    int sublists = 0;
    // Starts behind the first node, which opens the outer list, so just the openings of the
    // sublists count: a list of two layers has three RTLB nodes, of which two are counted.
    for (const resbuf* rb = list.chain->rbnext; rb; rb = rb->rbnext)
        if (rb->restype == RTLB) ++sublists;
    EXPECT_EQ(sublists, static_cast<int>(lines.size())) << "every line defines a layer";
    for (const std::wstring& line : lines) {
        std::vector<std::wstring> words = Words(line);
        ASSERT_EQ(words.size(), 4u) << line;
        ACHAR layer[64] = L"", color[16] = L"", linetype[32] = L"";
        ASSERT_EQ(GetArchLayerDef(words[0].c_str(), layer, color, linetype), 1) << line;
        EXPECT_EQ(std::wstring(layer), words[1]);
        // The colour comes back as text, like the layer and linetype names, and has to be turned
        // into a number for the range check.
        int number = _wtoi(color);
        EXPECT_TRUE(number >= 1 && number <= 255) << line;
    }
}

TEST_F(InstallDataTest, EveryLinetypeOfTheLayerFilesIsInTheLinetypeFile) {
    std::wstring text;
    ASSERT_TRUE(winReadTextFile(hostFindFile(L"acad.lin"), text));
    // Continuous is built into each drawing and needs no definition in a linetype file, so it is
    // put in by hand.
    std::set<std::wstring> defined = {L"continuous"};
    // A definition starts with a star and ends its name at the first comma. In "*CENTER,Center"
    // the comma is at 7, so six characters from position 1 give CENTER.
    for (const std::wstring& line : winSplitLines(text))
        if (!line.empty() && line[0] == L'*') defined.insert(Lower(line.substr(1, line.find(L',') - 1)));
    // In both layer files the linetype is the fourth word of the line.
    for (const wchar_t* file : {L"support\\player.dat", L"support\\archla.dat"})
        for (const std::wstring& line : InstalledLines(file))
            EXPECT_TRUE(defined.count(Lower(Words(line)[3]))) << file << ": " << line;
    for (const wchar_t* name : {L"center", L"dashed", L"phantom", L"hidden"})
        EXPECT_TRUE(defined.count(name)) << name;

    // Every definition of both files loads through the host's command.
    for (const wchar_t* file : {L"acad.lin", L"kavel.lin"}) {
        ASSERT_TRUE(winReadTextFile(hostFindFile(file), text));
        for (const std::wstring& line : winSplitLines(text)) {
            if (line.empty() || line[0] != L'*') continue;
            std::wstring name = line.substr(1, line.find(L',') - 1);
            // The L option takes the linetype name and then the file. The search that follows sees
            // linetypes already in the drawing, so the load must come first.
            acedCommandS(RTSTR, L"-LINETYPE", RTSTR, L"L", RTSTR, name.c_str(), RTSTR, file, RTSTR, L"", RTNONE);
            TableRecord record(L"LTYPE", name);
            ASSERT_NE(record.list, nullptr) << file << ": " << name << Transcript();
            // Group 49 occurs once for each element of the pattern; a broken line needs at least a
            // dash and a gap.
            EXPECT_GE(record.reals(49).size(), 2u) << name;
        }
    }
}

// Dashes, gaps and dots of the line types in proportion to the thin-line width d of the
// group: dash 12d and gap 3d; long dash 24d, gap 3d, dot, gap 3d; and two dots for the
// phantom line.
TEST_F(InstallDataTest, LinetypeGroupsLoadTheirPatterns) {
    struct Group {
        const wchar_t* group;
        // Put before the plain linetype name to get the group's own one: center in the group with
        // d = 0.25 is "scenter", with the pattern 6, -0.75, 0, -0.75.
        const wchar_t* prefix;
        double d;
    } groups[] = {{L"正常比例", L"", 0.35}, {L"小比例", L"s", 0.25}, {L"大比例", L"B", 0.5}};
    struct Kind {
        const wchar_t* name;
        // Signs follow the linetype convention: positive is a dash, negative a gap, zero a dot.
        std::vector<double> pattern;  // in units of d
    } kinds[] = {{L"dashed", {12, -3}}, {L"center", {24, -3, 0, -3}}, {L"phantom", {24, -3, 0, -3, 0, -3}}};

    // Clears a group that may have been chosen earlier, so that the next call has to give the
    // shipped default.
    lispkit::ClearSymbol(L"kv_current_lt_group");
    ACHAR shipped[32] = L"";
    GetLinetypeGroup(shipped);
    EXPECT_STREQ(shipped, L"正常比例") << "the shipped group";

    for (const Group& group : groups) {
        // SetGroupLinetype is given just the plain name, so the group has to be set through this
        // symbol beforehand.
        lispkit::PutSymbolText(L"kv_current_lt_group", group.group);
        for (const Kind& kind : kinds) {
            std::wstring name = std::wstring(group.prefix) + kind.name;
            SCOPED_TRACE(name);
            currentTranscript().clear();
            SetGroupLinetype(kind.name);
            EXPECT_EQ(Lower(hostGetVarString(L"CELTYPE")), Lower(name)) << Transcript();
            TableRecord record(L"LTYPE", name);
            ASSERT_NE(record.list, nullptr);
            std::vector<double> dashes = record.reals(49);
            // Stops here on a different length, because the loop below indexes both patterns with
            // the same counter.
            ASSERT_EQ(dashes.size(), kind.pattern.size());
            for (size_t i = 0; i < dashes.size(); ++i) EXPECT_NEAR(dashes[i], kind.pattern[i] * group.d, 1e-9) << i;
            ASSERT_NE(record.group(3), nullptr);
            std::wstring description = record.group(3)->resval.rstring;
            EXPECT_NE(description.find(L"线"), std::wstring::npos) << "a readable description";
            EXPECT_LE(description.size(), 47u);
        }
    }
}

TEST_F(InstallDataTest, ScrewTableGivesTheThreadDepthOfCoarseThreads) {
    // Nominal diameter and coarse pitch; the minor diameter is d - 1.082532 P (to three
    // places), so the thread depth on the radius is half the difference.
    struct Thread {
        double d, pitch;
    } threads[] = {{1, 0.25}, {1.6, 0.35}, {2, 0.4},  {2.5, 0.45}, {3, 0.5}, {4, 0.7},  {5, 0.8},  {6, 1},
                   {8, 1.25}, {10, 1.5},   {12, 1.75}, {16, 2},    {20, 2.5}, {24, 3},  {30, 3.5}, {36, 4},
                   {42, 4.5}, {48, 5},     {56, 5.5}, {64, 6}};
    for (const Thread& t : threads) {
        SCOPED_TRACE(t.d);
        // Rounds the minor diameter to thousandths before halving, as the table does. For d = 10
        // and pitch 1.5 it is 8.376202, rounded to 8.376, which gives a depth of 0.812.
        double depth = (t.d - std::round((t.d - 1.082532 * t.pitch) * 1000) / 1000) / 2;
        EXPECT_NEAR(LookupScrewTable(t.d), depth, 1e-9);
    }
    EXPECT_NEAR(LookupScrewTable(7), LookupScrewTable(8), 1e-12) << "a size between two takes the larger";
    EXPECT_EQ(LookupScrewTable(0), 0.0);
    EXPECT_EQ(LookupScrewTable(65), 0.0) << "beyond the table";
    // Checked after the two lookups outside the table, which must return 0 without a message.
    EXPECT_EQ(Transcript(), L"");

    // The ranges follow on from each other; the value is half of d less the minor diameter.
    double previous = 0;
    for (const std::wstring& line : InstalledLines(L"support\\kv_screw.dat")) {
        std::vector<std::wstring> words = Words(line);
        ASSERT_EQ(words.size(), 5u) << "low, d, depth, pitch, minor diameter: " << line;
        // Each row has to begin where the one before ended, starting from 0. As d also has to
        // grow, the rows cover the sizes with no gap or overlap.
        EXPECT_EQ(_wtof(words[0].c_str()), previous) << line;
        double d = _wtof(words[1].c_str());
        EXPECT_GT(d, previous) << line;
        EXPECT_NEAR(_wtof(words[2].c_str()), (d - _wtof(words[4].c_str())) / 2, 1e-9) << line;
        // The minor diameter is given to three places, so it may differ from the formula by half a
        // thousandth.
        EXPECT_NEAR(_wtof(words[4].c_str()), d - 1.082532 * _wtof(words[3].c_str()), 0.0005) << line;
        previous = d;
    }
}

TEST_F(InstallDataTest, SystemNameAndRowSpacingBesideIt) {
    ChainHolder name(ReadLinesOnPath(L"sysname.dat"));
    // Describe shows a string in quotes, so this also proves that the file gives a list with a
    // single string in it.
    EXPECT_EQ(Describe(name.chain), L"\"VIVO\"");
    // The install root is the system-name file's path less "\support\sysname.dat".
    std::wstring path = hostFindFile(L"sysname.dat");
    // The part cut off below, from the backslash before support to the end, is 20 characters long.
    // A shorter path would make the unsigned subtraction wrap around.
    ASSERT_GT(path.size(), 20u);
    std::wstring spacing = path.substr(0, path.size() - 20) + L"\\base\\gda\\aligndim.dat";
    ChainHolder lines(ReadLinesSupport(spacing.c_str()));
    ASSERT_NE(lines.chain, nullptr) << spacing;
    // Lines arrive as strings, so the first one is converted before it is compared.
    EXPECT_DOUBLE_EQ(_wtof(lines.chain->resval.rstring), 7.0);
}

TEST_F(InstallDataTest, ConfirmationDialogsCloseWithOneForYes) {
    // The key is not always the dialog's name: an unknown key falls back to qdn_confirm, QDN_YN is
    // matched without regard to case, and hatch stands for kvdimdrv_hatch.
    struct Case {
        const wchar_t* key;
        const wchar_t* dialog;
    } cases[] = {{L"anything", L"qdn_confirm"},   {L"qdn_confirm1", L"qdn_confirm1"}, {L"QDN_YN", L"qdn_yn"},
                 {L"kvdimdrv_xg", L"kvdimdrv_xg"}, {L"hatch", L"kvdimdrv_hatch"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        // Without this the dialog name could be found in the output of an earlier case.
        currentTranscript().clear();
        Answer({InputEntry::makeDialogAction(L"accept")});
        EXPECT_EQ(ShowConfirmDialog(L"删除这些尺寸?", c.key), 1);
        EXPECT_NE(Transcript().find(std::wstring(L"[Dialog] ") + c.dialog), std::wstring::npos) << Transcript();
        EXPECT_NE(dclLastDialogText().find(L"key=\"prompt_text\" label=\"删除这些尺寸?\""), std::wstring::npos)
            << dclLastDialogText();
        // Each showing of the dialog uses up one queued answer, so the button and the Escape key
        // get a call of their own; both must give 0.
        Answer({InputEntry::makeDialogAction(L"click", L"cancel")});
        EXPECT_EQ(ShowConfirmDialog(L"?", c.key), 0) << "the no button";
        Answer({InputEntry::makeDialogAction(L"cancel")});
        EXPECT_EQ(ShowConfirmDialog(L"?", c.key), 0) << "Escape";
    }
}

TEST_F(InstallDataTest, LayerChooserAndWeldTextDialogs) {
    // Selects the first row and then closes with OK; the two entries are used in this order by one
    // dialog.
    Answer({InputEntry::makeDialogAction(L"pick", L"layer_list", L"0"), InputEntry::makeDialogAction(L"accept")});
    ACHAR* chosen = nullptr;
    // The second argument picks the list: 1 offers linetypes and 0 offers layers, as the two
    // labels checked below show.
    ASSERT_EQ(ChooseLayerOrLinetype(&chosen, 1), 1) << Transcript();
    ASSERT_NE(chosen, nullptr);
    // The chosen name is handed over to the caller, who releases it with free.
    std::free(chosen);
    std::wstring shown = dclLastDialogText();
    EXPECT_NE(shown.find(L"key=\"layer\" label=\"选择线型\""), std::wstring::npos) << shown;
    for (const wchar_t* name : {L"CENTER", L"DASHED", L"PHANTOM"})
        EXPECT_NE(shown.find(name), std::wstring::npos) << "loaded from the shipped linetype file: " << name;
    Answer({InputEntry::makeDialogAction(L"cancel")});
    // The pointer still holds the address just freed, so it is cleared before it is passed in
    // again.
    chosen = nullptr;
    EXPECT_EQ(ChooseLayerOrLinetype(&chosen, 0), 0);
    EXPECT_NE(dclLastDialogText().find(L"key=\"layer\" label=\"选择图层\""), std::wstring::npos);

    int id = -1;
    ASSERT_EQ(ads_load_dialog(L"kavel.dcl", &id), RTNORM);
    ads_hdlg dialog = nullptr;
    // The dialog is opened but not started, so no answer has to be queued; its tiles can be read
    // straight away.
    ASSERT_EQ(ads_new_dialog(L"change_welding_txt", id, NULLCB, &dialog), RTNORM);
    std::wstring tiles = dclDialogText(dialog);
    struct Tile {
        const wchar_t* kind;
        const wchar_t* key;
    } expected[] = {{L"list_box", L"list_box"},          {L"edit_box", L"edit_box"},
                    {L"button", L"input_data"},          {L"image", L"image1"},
                    {L"radio_button", L"dashed_line_up"}, {L"radio_button", L"dashed_line_down"},
                    {L"edit_box", L"LineLength"},        {L"button", L"accept"}};
    // Kind and key are searched for as one text, so a tile with the right key but of another kind
    // fails.
    for (const Tile& tile : expected)
        EXPECT_NE(tiles.find(std::wstring(tile.kind) + L" key=\"" + tile.key + L"\""), std::wstring::npos)
            << tile.key << "\n" << tiles;
    // Closes the dialog left open above; its text was copied before, since the handle is of no use
    // afterwards.
    ads_term_dialog();
}
