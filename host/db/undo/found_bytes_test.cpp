// The buffer an undo notes what it puts back over in: each record's bytes come back as
// written, whole, however many records and of whatever size filled the pages before; a
// record cut back or dropped leaves the others as they were; an emptied buffer serves again.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "db/undo/found_bytes.h"

namespace {

// The bytes of record i: its number over and over, some records far longer than a page.
std::string RecordBytes(int i) {
    const size_t length = i % 97 == 0 ? 300000 : static_cast<size_t>(1 + (i * 7919) % 3000);
    return std::string(length, static_cast<char>('a' + i % 26));
}

// Writes records first..last (their bytes as RecordBytes gives them, every fifth cut back
// or dropped) and checks that each comes back as written.
void WriteAndRead(AcDbFoundBytes& found, int first, int last) {
    std::vector<AcDbFoundBytes::Place> places;
    size_t written = 0;
    for (int i = first; i < last; ++i) {
        found.begin();
        const std::string bytes = RecordBytes(i);
        // Written in two parts, as a state writes its head and then its values.
        const size_t half = bytes.size() / 2;
        std::memcpy(found.extend(half), bytes.data(), half);
        std::memcpy(found.extend(bytes.size() - half), bytes.data() + half, bytes.size() - half);
        if (i % 5 == 0) {
            // A record cut back to its first byte, one dropped.
            found.truncate(i % 10 == 0 ? 1 : 0);
        }
        ASSERT_EQ(found.size(), i % 5 ? bytes.size() : i % 10 == 0 ? 1u : 0u) << i;
        places.push_back(found.place());
        written += found.size();
    }
    EXPECT_EQ(found.written(), written);
    for (int i = first; i < last; ++i) {
        const std::string bytes = RecordBytes(i);
        const std::string wanted = i % 5 ? bytes : i % 10 == 0 ? bytes.substr(0, 1) : std::string();
        EXPECT_EQ(std::string(found.view(places[static_cast<size_t>(i - first)])), wanted) << i;
    }
    EXPECT_GE(found.byteSize(), written);
}

TEST(FoundBytes, RecordsComeBackWholeAcrossPages) {
    AcDbFoundBytes found;
    WriteAndRead(found, 0, 2000);
}

// Emptied, the buffer writes its pages again: the same records take no more room, and
// more of them come back whole too.
TEST(FoundBytes, AnEmptiedBufferWritesItsPagesAgain) {
    AcDbFoundBytes found;
    WriteAndRead(found, 0, 2000);
    const size_t room = found.byteSize();
    found.clear();
    EXPECT_EQ(found.written(), 0u);
    WriteAndRead(found, 0, 2000);
    EXPECT_EQ(found.byteSize(), room) << "the pages kept served";
    found.clear();
    WriteAndRead(found, 0, 4000);
}

TEST(FoundBytes, AnEmptyRecordIsEmpty) {
    AcDbFoundBytes found;
    found.begin();
    EXPECT_EQ(found.size(), 0u);
    EXPECT_TRUE(found.view(found.place()).empty());
    found.append(int32_t{7});
    found.truncate(0);
    EXPECT_TRUE(found.view(found.place()).empty());
}

}  // namespace
