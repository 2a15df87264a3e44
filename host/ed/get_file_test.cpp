// acedGetFileD answered from the queue: chosen paths, the default name, extensions and
// cancels.
#include "ed/get_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "ads/input_queue.h"
#include "ed/document.h"

namespace {

// Runs acedGetFileD against a table of queued answers, with a new document for each test. Each
// case loads at most one entry, then checks the status, the result buffer and how many entries
// remain. A null path in the table stands for a cancel and selects the RTNONE check.
class GetFile : public ::testing::Test {
protected:
    void SetUp() override { acDocManager->createDocument(L"files.dwg"); }
    void TearDown() override { acDocManager->destroyAllDocuments(); }
};

TEST_F(GetFile, AnswersFromTheQueue) {
    // The point entry fails the dialog's check, yet none may remain, so the refusal itself has to
    // use it up. In the data.v2 case the dot belongs to the folder, so the name still counts as
    // having no extension.
    struct Case {
        const char* what;
        std::optional<InputEntry> entry;  // none: an empty queue
        const wchar_t* defaultName;
        const wchar_t* ext;
        int flags;
        int status;
        const wchar_t* path;  // null: no path
        size_t leftInQueue;
    } cases[] = {
        {"a typed path", InputEntry::makeText(L"C:\\data\\part.dwg"), nullptr, L"dwg", 0, RTNORM, L"C:\\data\\part.dwg", 0},
        {"the extension is added", InputEntry::makeText(L"C:\\data.v2\\part"), nullptr, L"dwg", 0, RTNORM, L"C:\\data.v2\\part.dwg", 0},
        {"any extension allowed", InputEntry::makeText(L"C:\\data\\part"), nullptr, L"dwg", 4, RTNORM, L"C:\\data\\part", 0},
        {"a pattern adds nothing", InputEntry::makeText(L"notes"), nullptr, L"*", 0, RTNORM, L"notes", 0},
        {"Enter takes the default", InputEntry::makeEnter(), L"D:\\out\\table", L"txt", 1, RTNORM, L"D:\\out\\table.txt", 0},
        {"Enter without a default", InputEntry::makeEnter(), nullptr, L"dwg", 0, RTERROR, nullptr, 0},
        {"Cancel", InputEntry::makeCancel(), L"x.dwg", L"dwg", 0, RTERROR, nullptr, 0},
        {"another kind of entry is refused and taken", InputEntry::makePoint(1, 2), nullptr, L"dwg", 0, RTERROR, nullptr, 0},
        {"an empty queue", std::nullopt, nullptr, L"dwg", 0, RTERROR, nullptr, 0},
    };
    for (const auto& c : cases) {
        // Entries left by an earlier case would answer this one.
        currentInputQueue().clear();
        if (c.entry) currentInputQueue().push(*c.entry);
        resbuf result;
        // A type that acedGetFileD does not set, so the RTNONE check shows that the call wrote the
        // buffer.
        result.restype = RTSHORT;
        EXPECT_EQ(acedGetFileD(L"打开文件:", c.defaultName, c.ext, c.flags, &result), c.status) << c.what;
        if (c.path) {
            // Stops here on a wrong type, since rstring holds a usable pointer only for RTSTR.
            ASSERT_EQ(result.restype, RTSTR) << c.what;
            EXPECT_STREQ(result.resval.rstring, c.path) << c.what;
            free(result.resval.rstring);
        } else {
            EXPECT_EQ(result.restype, RTNONE) << c.what;
        }
        EXPECT_EQ(currentInputQueue().size(), c.leftInQueue) << c.what;
    }
    // A null result is refused before the queue is looked at.
    EXPECT_EQ(acedGetFileD(L"t", nullptr, L"dwg", 0, nullptr), RTERROR);
}

}  // namespace
