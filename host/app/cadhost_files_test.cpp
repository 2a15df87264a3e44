// cadhost and its files: a write that fails (a folder that does not exist, a folder that
// takes no new files, a file-size limit) leaves the old file as it was and no part of a
// new one, and exits non-zero with one message naming the file and the system's reason;
// a drawing that cannot be read (missing, unreadable, cut short, binary DXF, not a
// drawing, a DXF syntax error) is refused with a message that says what is wrong, and
// nothing is run, saved or rendered.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/cadhost_capture.h"
#include "db/testing/python_check.h"
#include "gi/testing/pdf_text.h"
#include "win/test_folder.h"

namespace {

namespace fs = std::filesystem;

std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The names in a folder, hidden ones included.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class CadhostFiles : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return folder.native() + "/" + name; }
    std::string script(const std::string& text) {
        std::ofstream(path("s.scr")) << text;
        return path("s.scr");
    }
    // A drawing with a few lines, saved by cadhost as DXF.
    std::string goodDxf() {
        const std::string file = path("good.dxf");
        CadhostRun made = runCadhost({"--script", script("line 0,0 100,50 100,0 0,0 \"\"\n"), "--save", file});
        EXPECT_EQ(made.status, 0) << made.output << made.errors;
        return bytesOf(file);
    }
    TestFolder folder;
};

// Every kind of file cadhost writes.
const std::vector<std::pair<std::string, std::string>> kOutputs = {
    {"--save", "a.dxf"}, {"--save", "a.dwg"}, {"--png", "a.png"}, {"--svg", "a.svg"}, {"--pdf", "a.pdf"}};

// A write onto a symbolic link replaces the file it leads to (also through a relative
// link, and one whose file is still to be made) and leaves the link a link; a write onto
// something that is not a regular file (here a pipe) is refused and leaves it as it was.
TEST_F(CadhostFiles, WritesGoThroughLinksAndNeverOntoOtherKindsOfFile) {
    fs::create_directory(fs::path(folder.native()) / "real");
    for (const auto& [option, name] : kOutputs) {
        SCOPED_TRACE(name);
        const fs::path target = fs::path(folder.native()) / "real" / name;
        std::ofstream(target) << "old";
        const fs::path link = fs::path(folder.native()) / ("link-" + name);
        fs::create_symlink(fs::path("real") / name, link);
        const fs::path toMissing = fs::path(folder.native()) / ("new-link-" + name);
        fs::create_symlink(fs::path(folder.native()) / "real" / ("new-" + name), toMissing);
        for (const fs::path& written : {link, toMissing}) {
            CadhostRun run = runCadhost({"--script", script("line 0,0 10,10 \"\"\n"), option, written.string()});
            EXPECT_EQ(run.status, 0) << run.output << run.errors;
            EXPECT_TRUE(fs::is_symlink(written));
        }
        EXPECT_NE(bytesOf(target), "old");
        EXPECT_GT(fs::file_size(fs::path(folder.native()) / "real" / ("new-" + name)), 100u);

        const fs::path pipe = fs::path(folder.native()) / ("pipe-" + name);
        ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
        CadhostRun refused = runCadhost({"--script", script("line 0,0 10,10 \"\"\n"), option, pipe.string()});
        EXPECT_EQ(refused.status, 5) << refused.output << refused.errors;
        EXPECT_TRUE(contains(refused.errors, "cannot write " + pipe.string() + ": ")) << refused.errors;
        EXPECT_TRUE(contains(refused.errors, "not a regular file")) << refused.errors;
        EXPECT_TRUE(fs::is_fifo(pipe));
    }
    EXPECT_FALSE(fs::exists(fs::path(folder.native()) / "a.bak"));
}

// A file name as long as a name may be less a few bytes (244) is written, and a second
// time over the first: the new file beside it has a short name of its own.
TEST_F(CadhostFiles, FilesWithNamesOf244BytesAreWrittenAndReplaced) {
    for (const auto& [option, name] : kOutputs) {
        const std::string longName = std::string(244 - name.size(), 'n') + name;
        SCOPED_TRACE(longName.substr(240));
        for (const char* line : {"line 0,0 10,10 \"\"\n", "circle 5,5 3\n"}) {
            CadhostRun run = runCadhost({"--script", script(line), option, path(longName)});
            EXPECT_EQ(run.status, 0) << run.output << run.errors;
            EXPECT_GT(fs::file_size(path(longName)), 100u);
        }
        fs::remove(path(longName));
        // A drawing file replaced leaves the one before as a backup, of a name as long.
        fs::remove(path(longName.substr(0, longName.size() - 4) + ".bak"));
    }
    EXPECT_EQ(namesIn(folder.native()), std::vector<std::string>{"s.scr"}) << "nothing else left beside";
}

TEST_F(CadhostFiles, WriteIntoAMissingFolderFailsWithTheSystemsReason) {
    for (const auto& [option, name] : kOutputs) {
        SCOPED_TRACE(name);
        const std::string target = path("missing/" + name);
        CadhostRun run = runCadhost({"--script", script("line 0,0 10,10 \"\"\n"), option, target});
        EXPECT_EQ(run.status, 5) << run.output << run.errors;
        EXPECT_TRUE(contains(run.errors, "cadhost: cannot write")) << run.errors;
        EXPECT_TRUE(contains(run.errors, target + ": ")) << run.errors;
        EXPECT_TRUE(contains(run.errors, "No such file or directory")) << run.errors;
        EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << "one message: " << run.errors;
        EXPECT_FALSE(fs::exists(path("missing")));
    }
}

// A folder where no new file can be made: without write permission, or, where the
// tests run with privileges that ignore permissions, the system's read-only /sys.
// None when even that takes new files.
std::optional<fs::path> folderWithoutNewFiles(const fs::path& own) {
    fs::permissions(own, fs::perms::owner_read | fs::perms::owner_exec);
    const fs::path probe = own / "probe";
    if (std::FILE* f = std::fopen(probe.c_str(), "w")) {
        std::fclose(f);
        fs::remove(probe);
        fs::permissions(own, fs::perms::owner_all);
        if (std::FILE* sys = std::fopen("/sys/cadhost-probe", "w")) {
            std::fclose(sys);
            return std::nullopt;
        }
        return fs::path("/sys");
    }
    return own;
}

TEST_F(CadhostFiles, WriteIntoAReadOnlyFolderLeavesTheOldFiles) {
    const fs::path own = path("locked");
    fs::create_directories(own);
    for (const auto& [option, name] : kOutputs) std::ofstream(own / name) << "old " << name;
    const std::optional<fs::path> locked = folderWithoutNewFiles(own);
    if (!locked) GTEST_SKIP() << "every folder here takes new files";
    for (const auto& [option, name] : kOutputs) {
        SCOPED_TRACE(name);
        const std::string target = (*locked / name).string();
        CadhostRun run = runCadhost({"--script", script("line 0,0 10,10 \"\"\n"), option, target});
        EXPECT_EQ(run.status, 5) << run.output << run.errors;
        EXPECT_TRUE(contains(run.errors, "cadhost: cannot write " + target + ": ")) << run.errors;
        EXPECT_TRUE(contains(run.errors, "Permission denied")) << run.errors;
        if (*locked == own) {
            EXPECT_EQ(bytesOf(own / name), "old " + name) << "the old file is untouched";
        }
    }
    fs::permissions(own, fs::perms::owner_all);
    EXPECT_EQ(namesIn(own).size(), kOutputs.size()) << "no partial file is left";
}

// A read-only file in a folder that takes new files is refused and left as it was, with
// no backup made, also where the tests run with privileges that ignore permissions.
TEST_F(CadhostFiles, WriteOntoAReadOnlyFileLeavesIt) {
    for (const auto& [option, name] : kOutputs) {
        SCOPED_TRACE(name);
        std::ofstream(path(name)) << "old " << name;
        fs::permissions(path(name), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        CadhostRun run = runCadhost({"--script", script("line 0,0 10,10 \"\"\n"), option, path(name)});
        EXPECT_EQ(run.status, 5) << run.output << run.errors;
        EXPECT_TRUE(contains(run.errors, "cadhost: cannot write " + path(name) + ": ")) << run.errors;
        EXPECT_TRUE(contains(run.errors, "Permission denied (the file is read-only)")) << run.errors;
        EXPECT_EQ(bytesOf(path(name)), "old " + name);
        fs::remove(path(name));
    }
    EXPECT_EQ(namesIn(folder.native()), std::vector<std::string>{"s.scr"}) << "no backup, no partial file";
}

// A drawing saved over its file first makes the backup of the file; where the backup
// cannot be made (a read-only .bak, a folder of that name) the file is not replaced
// either, and the user is told why: the drawing the file held is never lost while a
// stale backup stays.
TEST_F(CadhostFiles, ASaveWhoseBackupCannotBeMadeLeavesTheFileAndSaysWhy) {
    const struct {
        const char* what;
        std::function<void()> makeBackup;
        const char* reason;
    } cases[] = {
        {"a read-only backup",
         [&] {
             std::ofstream(path("a.bak")) << "stale";
             fs::permissions(path("a.bak"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         },
         "Permission denied (the file is read-only)"},
        {"a folder", [&] { fs::create_directory(path("a.bak")); }, "Is a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(path("a.dwg")) << "the previous drawing";
        c.makeBackup();
        CadhostRun run = runCadhost({"--script", script("line 0,0 10,10 \"\"\n"), "--save", path("a.dwg")});
        EXPECT_EQ(run.status, 5) << run.output << run.errors;
        EXPECT_TRUE(contains(run.errors, "cadhost: cannot write " + path("a.dwg") + ": ")) << run.errors;
        EXPECT_TRUE(contains(run.errors, "the backup " + path("a.bak") + " could not be made (" + c.reason + ")"))
            << run.errors;
        EXPECT_EQ(bytesOf(path("a.dwg")), "the previous drawing");
        EXPECT_EQ(namesIn(folder.native()), (std::vector<std::string>{"a.bak", "a.dwg", "s.scr"})) << "no partial file";
        fs::remove_all(path("a.bak"));
    }
    // With the backup's way clear the save makes it.
    CadhostRun run = runCadhost({"--script", script("line 0,0 10,10 \"\"\n"), "--save", path("a.dwg")});
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(bytesOf(path("a.bak")), "the previous drawing");
}

// A plain user's write onto a file of another owner that the user may not write (mode
// 644), in a folder of the user's own, is refused as the platform's open refuses it: the
// file stays as it was and stays the other owner's. The tests run cadhost as another user
// only where they run as root with setpriv at hand.
TEST_F(CadhostFiles, WriteOntoAFileThatThePlainUserMayNotWriteLeavesIt) {
    if (::geteuid() != 0 || ::access("/usr/bin/setpriv", X_OK) != 0) GTEST_SKIP() << "needs root and setpriv";
    constexpr unsigned kPlainUser = 65534;
    const std::string program = std::string(std::getenv("SUITE_BINARY_DIR")) + "/bin/cadhost";
    std::ofstream(path("s.scr")) << "line 0,0 10,10 \"\"\n";
    ASSERT_EQ(::chown(folder.native().c_str(), kPlainUser, kPlainUser), 0);
    for (const auto& [option, name] : kOutputs) {
        SCOPED_TRACE(name);
        std::ofstream(path(name)) << "root's " << name;
        fs::permissions(path(name), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                        fs::perms::others_read);
        const std::string command = "cd " + folder.native() + " && HOME=" + folder.native() +
                                    " /usr/bin/setpriv --reuid=" + std::to_string(kPlainUser) +
                                    " --regid=" + std::to_string(kPlainUser) + " --clear-groups " + program +
                                    " --install " + std::getenv("SUITE_INSTALL_DIR") + " --script s.scr " + option +
                                    " " + name + " 2>errors.txt >/dev/null";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 5) << bytesOf(path("errors.txt"));
        const std::string errors = bytesOf(path("errors.txt"));
        EXPECT_TRUE(contains(errors, "cannot write " + name + ": ")) << errors;
        EXPECT_TRUE(contains(errors, "Permission denied")) << errors;
        EXPECT_EQ(bytesOf(path(name)), "root's " + name);
        struct stat info {};
        ASSERT_EQ(::stat(path(name).c_str(), &info), 0);
        EXPECT_EQ(info.st_uid, 0u) << "still root's file";
        fs::remove(path(name));
        fs::remove(path("errors.txt"));
    }
    EXPECT_EQ(namesIn(folder.native()), std::vector<std::string>{"s.scr"}) << "no backup, no partial file";
}

// The cadhost program in a child shell whose file-size limit is one block.
TEST_F(CadhostFiles, WriteCutShortByTheFileSizeLimitLeavesTheOldFile) {
    const std::string program = std::string(std::getenv("SUITE_BINARY_DIR")) + "/bin/cadhost";
    std::ofstream(path("s.scr")) << "line 0,0 10,10 \"\"\n";
    for (const auto& [option, name] : kOutputs) {
        SCOPED_TRACE(name);
        std::string old(700, 'x');  // smaller than the limit
        std::ofstream(path(name)) << old;
        const std::string command = "cd " + folder.native() + " && ulimit -f 1 && " + program +
                                    " --install " + std::getenv("SUITE_INSTALL_DIR") + " --script s.scr " +
                                    option + " " + name + " 2>errors.txt >/dev/null";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << "cadhost is not ended by the limit";
        EXPECT_EQ(WEXITSTATUS(status), 5);
        const std::string errors = bytesOf(path("errors.txt"));
        EXPECT_TRUE(contains(errors, "cannot write " + name + ": ")) << errors;
        EXPECT_TRUE(contains(errors, "File too large")) << errors;
        EXPECT_EQ(bytesOf(path(name)), old);
        fs::remove(path(name));
        fs::remove(path("errors.txt"));
    }
    EXPECT_EQ(namesIn(folder.native()), std::vector<std::string>{"s.scr"}) << "no partial file is left";
}

// Records of classes the host does not know are kept as their DXF groups, in the
// drawing file too. A drawing file damaged by a carriage return in such a record's
// subclass marker (an entity's, an object's) still opens, and its DXF is one that
// python3-ezdxf and the host read back with the record in it: the stray byte becomes a
// space there, as in any other value written.
TEST_F(CadhostFiles, AStrayCarriageReturnInAKeptSubclassMarkerStillGivesAReadableDxf) {
    std::string dxf = goodDxf();
    const size_t entitiesEnd = dxf.find("  0\nENDSEC\n", dxf.find("\nENTITIES\n"));
    dxf.insert(entitiesEnd,
               "  0\nMYTHING\n  5\nABCD\n100\nAcDbEntity\n  8\n0\n100\nAcDbMyThing\n 10\n1.0\n 20\n2.0\n 30\n0.0\n");
    dxf.insert(dxf.rfind("  0\nENDSEC\n"), "  0\nMYNOTE\n  5\nABCE\n100\nAcDbMyNote\n  1\nkept note\n");
    std::ofstream(path("kept.dxf"), std::ios::binary) << dxf;
    ASSERT_EQ(runCadhost({"--open", path("kept.dxf"), "--save", path("kept.dwg")}).status, 0);
    const std::string saved = bytesOf(path("kept.dwg"));
    const std::string checker = path("check.py");
    std::ofstream(checker) << "import sys\n"
                              "try:\n"
                              "    import ezdxf\n"
                              "except ImportError:\n"
                              "    sys.exit(77)\n"
                              "doc = ezdxf.readfile(sys.argv[1])\n"
                              "print(sorted(e.dxftype() for e in doc.modelspace()))\n"
                              "print(len(doc.objects.query('MYNOTE')))\n";
    for (const std::string marker : {"AcDbMyThing", "AcDbMyNote"}) {
        SCOPED_TRACE(marker);
        std::string damaged = saved;
        const size_t at = damaged.find(marker);
        ASSERT_NE(at, std::string::npos);
        damaged[at + 4] = '\r';
        std::ofstream(path("damaged.dwg"), std::ios::binary) << damaged;
        CadhostRun run = runCadhost({"--open", path("damaged.dwg"), "--save", path("damaged.dxf")});
        ASSERT_EQ(run.status, 0) << run.errors;
        const std::string written = bytesOf(path("damaged.dxf"));
        EXPECT_EQ(written.find('\r'), std::string::npos);
        std::string spaced = marker;
        spaced[4] = ' ';
        EXPECT_TRUE(contains(written, "\n" + spaced + "\n"));
        const PythonCheckRun read = runPythonCheck(checker, {path("damaged.dxf")});
        if (!read.ezdxfMissing()) {
            EXPECT_EQ(read.code, 0) << read.output;
            EXPECT_EQ(read.output, "['LINE', 'LINE', 'LINE', 'MYTHING']\n1\n");
        }
        EXPECT_EQ(runCadhost({"--open", path("damaged.dxf")}).status, 0);
    }
}

TEST_F(CadhostFiles, DrawingsThatCannotBeReadAreRefusedAndNothingIsSaved) {
    const std::string good = goodDxf();
    auto lineOf = [&](const std::string& text, size_t at) { return std::count(text.begin(), text.begin() + at, '\n') + 1; };
    // A group value that is no number, and a group code that is none.
    std::string badValue = good;
    const size_t lineAt = badValue.find("\nLINE\n");
    const size_t tenAt = badValue.find("\n 10\n", lineAt) + 5;
    badValue.replace(tenAt, badValue.find('\n', tenAt) - tenAt, "1O.5");
    std::string badCode = good;
    const size_t codeAt = badCode.find("\n 10\n", lineAt) + 1;
    badCode.replace(codeAt, 3, "1x0");
    const std::string withoutEof = good.substr(0, good.rfind("  0\nEOF"));
    const std::string cutInSection = good.substr(0, good.find("\nENDSEC\n", lineAt) - 3);
    fs::create_directories(path("folder.dxf"));
    // The drawing as UTF-16 text (its characters are ASCII), with or without the mark.
    auto wide = [&](bool little, bool marked) {
        std::string text = marked ? (little ? "\xFF\xFE" : "\xFE\xFF") : "";
        for (const char c : good) text += little ? std::string{c, '\0'} : std::string{'\0', c};
        return text;
    };
    // As UTF-32 text without the mark.
    auto wider = [&](bool little) {
        std::string text;
        for (const char c : good) text += little ? std::string{c, '\0', '\0', '\0'} : std::string{'\0', '\0', '\0', c};
        return text;
    };

    struct Case {
        std::string file, bytes, expected;
    };
    const std::vector<Case> cases = {
        {"missing.dxf", "", "eFileNotFound (the file does not exist): No such file or directory"},
        {"folder.dxf", "", "eFileAccessErr (the file cannot be read or written): Is a directory"},
        {"first100.dxf", good.substr(0, 100), "has no value (the file ends)"},
        {"noeof.dxf", withoutEof, "the file ends without its EOF group (it is cut short)"},
        {"cut.dxf", cutInSection, "is not closed by ENDSEC (the file is cut short)"},
        {"value.dxf", badValue,
         "line " + std::to_string(lineOf(badValue, tenAt)) + ": the value \"1O.5\" of group code 10 is not a number"},
        {"code.dxf", badCode, "line " + std::to_string(lineOf(badCode, codeAt)) + ": \"1x0\" is not a group code"},
        {"picture.dxf", "\x89PNG\r\n\x1a\n", "PNG\" is not a group code"},
        {"utf16le.dxf", wide(true, true),
         "the file is text in UTF-16 little-endian, with a byte-order mark, which this host does not read as DXF"},
        {"utf16be.dxf", wide(false, true), "the file is text in UTF-16 big-endian, with a byte-order mark, which"},
        {"unmarked.dxf", wide(true, false), "the file is text in UTF-16 little-endian, which"},
        {"unmarked32le.dxf", wider(true), "the file is text in UTF-32 little-endian, which"},
        {"unmarked32be.dxf", wider(false), "the file is text in UTF-32 big-endian, which"},
        {"notes.dwg", "a letter, not a drawing\n",
         "eInvalidDwgVersion (not a drawing file this host reads): not a drawing"},
        {"half.dwg", "", "eDwgObjectImproperlyRead (the drawing file is damaged): the drawing file is damaged or cut short"},
    };
    // A drawing file of this host, cut in half.
    CadhostRun made = runCadhost({"--script", script("line 0,0 10,10 \"\"\n"), "--save", path("whole.dwg")});
    ASSERT_EQ(made.status, 0);
    const std::string whole = bytesOf(path("whole.dwg"));

    std::ofstream(path("keep.dxf")) << "kept";
    for (Case c : cases) {
        SCOPED_TRACE(c.file);
        if (c.file == "half.dwg") c.bytes = whole.substr(0, whole.size() / 2);
        if (!c.bytes.empty()) std::ofstream(path(c.file), std::ios::binary) << c.bytes;
        CadhostRun run = runCadhost({"--open", path(c.file), "--script", script("(princ \"\\nthe script ran\")\n"), "--save",
                           path("keep.dxf"), "--png", path("keep.png")});
        EXPECT_EQ(run.status, 4) << run.output << run.errors;
        EXPECT_TRUE(contains(run.errors, "cadhost: cannot open " + path(c.file) + ": ")) << run.errors;
        EXPECT_TRUE(contains(run.errors, c.expected)) << run.errors;
        EXPECT_FALSE(contains(run.output, "the script ran")) << run.output;
        EXPECT_EQ(bytesOf(path("keep.dxf")), "kept");
        EXPECT_FALSE(fs::exists(path("keep.png")));
    }
}

TEST_F(CadhostFiles, BinaryDxfIsRefusedWithItsName) {
    const std::string file = path("binary.dxf");
    const std::string scriptPath = path("make.py");
    std::ofstream(scriptPath) << "import sys\ntry:\n    import ezdxf\nexcept ImportError:\n    sys.exit(77)\n"
                                 "doc = ezdxf.new('R2010')\ndoc.modelspace().add_line((0, 0), (1, 1))\n"
                                 "doc.saveas(sys.argv[1], fmt='bin')\n";
    const PythonCheckRun made = runPythonCheck(scriptPath, {file});
    if (made.ezdxfMissing()) GTEST_SKIP() << made.output;
    ASSERT_EQ(made.code, 0) << made.output;
    for (const std::string& name : {file, path("binary.dwg")}) {
        if (name != file) fs::copy_file(file, name);
        CadhostRun run = runCadhost({"--open", name, "--save", path("out.dxf")});
        EXPECT_EQ(run.status, 4);
        EXPECT_TRUE(contains(run.errors, "cannot open " + name + ": eDxfReadAborted (the DXF file could not be read): "
                                         "a binary DXF file, which this host does not read"))
            << run.errors;
        EXPECT_FALSE(fs::exists(path("out.dxf")));
    }
}

// SVG and PDF pages are the drawing's paper at 1:1 when its units are millimetres: an A4
// drawing prints on an A4 page at true size. A PNG picture keeps its pixel size.
TEST_F(CadhostFiles, PagesAreTheDrawingsPaperAtTrueSize) {
    const std::string svg = path("a4.svg"), pdf = path("a4.pdf"), png = path("a4.png");
    CadhostRun run = runCadhost({"--script", script("limmax 210,297\nline 0,0 105,0 \"\"\n"), "--svg", svg, "--pdf", pdf,
                              "--png", png});
    ASSERT_EQ(run.status, 0) << run.output << run.errors;
    EXPECT_TRUE(contains(bytesOf(svg), "width=\"595.275591pt\" height=\"841.889764pt\"")) << bytesOf(svg).substr(0, 300);
    EXPECT_TRUE(contains(hostPdfTextWithStreamsInflated(bytesOf(pdf)), "/MediaBox [ 0 0 595.275591 841.889764 ]"));
    // The line of 105 mm from the lower left corner runs half the page's width.
    EXPECT_TRUE(contains(bytesOf(svg), "M 0 841.890625 L 297.636719 841.890625")) << bytesOf(svg);
    const std::string picture = bytesOf(png);
    ASSERT_GT(picture.size(), 24u);
    const auto byte = [&](size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(picture[i])); };
    EXPECT_EQ((byte(16) << 24) | (byte(17) << 16) | (byte(18) << 8) | byte(19), 1200u) << "the PNG width";

    // A drawing in inches is fitted to the default page, as before.
    run = runCadhost({"--script", script("insunits 1\nline 0,0 105,0 \"\"\n"), "--svg", svg});
    ASSERT_EQ(run.status, 0) << run.output << run.errors;
    EXPECT_TRUE(contains(bytesOf(svg), "width=\"1200pt\"")) << bytesOf(svg).substr(0, 300);
}

// LTSCALE set by its command or by setvar is the drawing's: saved in the header and
// read back with the drawing.
TEST_F(CadhostFiles, LtscaleSetInAScriptIsSavedWithTheDrawing) {
    for (const std::string& line : {std::string("ltscale 2.5"), std::string("(setvar \"LTSCALE\" 2.5)")}) {
        SCOPED_TRACE(line);
        const std::string saved = path("lt.dxf"), drawing = path("lt.dwg");
        CadhostRun run = runCadhost({"--script", script(line + "\n"), "--save", saved});
        ASSERT_EQ(run.status, 0) << run.output << run.errors;
        EXPECT_TRUE(contains(bytesOf(saved), "$LTSCALE\n 40\n2.5\n")) << "the header holds it";
        run = runCadhost({"--open", saved, "--script", script("(princ (strcat \"\\nltscale \" (rtos (getvar \"LTSCALE\") 2 2)))\n"),
                       "--save", drawing});
        EXPECT_TRUE(contains(run.output, "ltscale 2.5")) << run.output;
        run = runCadhost({"--open", drawing, "--script", script("(princ (strcat \"\\nltscale \" (rtos (getvar \"LTSCALE\") 2 2)))\n")});
        EXPECT_TRUE(contains(run.output, "ltscale 2.5")) << run.output;
    }
    CadhostRun refused = runCadhost({"--script", script("(setvar \"LTSCALE\" 0)\n")});
    EXPECT_EQ(refused.status, 3) << "a zero scale is refused";
}

}  // namespace
