// Test helper: the records of a drawing file in the stand-in's own format (see
// db/files/drawing_file.h) as text, so that two saved drawings can be compared record by
// record: the header's values as one record, then each object as its class name, handle
// and values (ids as the handles they name, reals to the last digit).
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "db/files/drawing_file_format.h"
#include "db/filers/dwg_tape_filer.h"
#include "win/code_pages.h"

namespace drawing_file_records {

// One value as text: its type's name and what it holds.
inline std::string ValueText(const TapeValue& v) {
    std::string text = tapeValueTypeName(v.type);
    char number[40];
    switch (v.type) {
    case TapeValueType::Double:
    case TapeValueType::Point2d:
    case TapeValueType::Point3d:
    case TapeValueType::Vector2d:
    case TapeValueType::Vector3d:
    case TapeValueType::Scale3d: {
        const int count = v.type == TapeValueType::Double ? 1
                          : v.type == TapeValueType::Point2d || v.type == TapeValueType::Vector2d ? 2
                                                                                                  : 3;
        for (int k = 0; k < count; ++k) {
            std::snprintf(number, sizeof number, "%c%.17g", k == 0 ? ' ' : ',', v.reals[k]);
            text += number;
        }
        return text;
    }
    case TapeValueType::String: return text + " '" + winWideToUtf8(v.text) + "'";
    case TapeValueType::Bytes:
    case TapeValueType::BChunk: {
        text += " ";
        for (uint8_t b : v.bytes) {
            std::snprintf(number, sizeof number, "%02x", b);
            text += number;
        }
        return text;
    }
    default:
        std::snprintf(number, sizeof number, v.isId() || v.type == TapeValueType::Handle ? " %llX" : " %lld",
                      static_cast<long long>(v.integer));
        return text + number;
    }
}

struct Record {
    std::string className;
    std::vector<std::string> values;
};

// A count of ids followed by that many ids reads as the ids that name an object of the file
// and their count: an object may keep an empty place as a null id, or not keep it, and mean
// the same; an id of an erased object, which the file leaves out, names nothing when read.
inline std::vector<std::string> NullIdsLeftOut(const std::vector<TapeValue>& values, size_t from, size_t to,
                                               const std::set<uint64_t>& handles) {
    std::vector<std::string> texts;
    for (size_t i = from; i < to; ++i) {
        const TapeValue& v = values[i];
        const bool count = v.type == TapeValueType::Int32 && v.integer >= 0 && i + static_cast<size_t>(v.integer) < to;
        size_t ids = 0;
        if (count)
            while (ids < static_cast<size_t>(v.integer) && values[i + 1 + ids].isId()) ++ids;
        if (!count || ids != static_cast<size_t>(v.integer) || ids == 0) {
            texts.push_back(ValueText(v));
            continue;
        }
        std::vector<std::string> named;
        for (size_t k = i + 1; k <= i + ids; ++k)
            if (handles.count(static_cast<uint64_t>(values[k].integer))) named.push_back(ValueText(values[k]));
        texts.push_back("Int32 " + std::to_string(named.size()));
        texts.insert(texts.end(), named.begin(), named.end());
        i += ids;
    }
    return texts;
}

// The records of the drawing file's bytes by handle, the header's values (but the handle
// seed) under handle 0, and the handle seed; no records when the bytes are no drawing file
// of the current version. With `nullIdsLeftOut`, counted lists of ids leave out their null
// ids (see NullIdsLeftOut).
struct Records {
    std::map<uint64_t, Record> byHandle;
    uint64_t handleSeed = 0;
};
inline Records ReadRecords(const std::string& bytes, bool nullIdsLeftOut = false) {
    Records read;
    std::map<uint64_t, Record>& records = read.byHandle;
    const size_t magic = std::strlen(kDrawingFileMagic);
    if (bytes.size() < magic + 8 || bytes.compare(0, magic, kDrawingFileMagic) != 0) return read;
    uint64_t count = 0;
    std::memcpy(&count, bytes.data() + magic, sizeof count);
    size_t pos = magic + sizeof count;
    DwgTapeFiler tape(AcDb::kFileFiler);
    if (!tape.deserialize(bytes, pos, static_cast<size_t>(count), TapeByteForm::Compact)) return read;
    const std::vector<TapeValue>& values = tape.values();
    const size_t headerValues = kDrawingFileHeaderValues, handleSeedAt = kDrawingFileHandleSeedAt;
    if (values.size() <= headerValues) return read;
    read.handleSeed = static_cast<uint64_t>(values[handleSeedAt].integer);
    // The objects' handles first, for the ids that name none of them.
    std::set<uint64_t> handles;
    for (size_t at = headerValues + 1, left = static_cast<size_t>(std::max<int64_t>(values[headerValues].integer, 0));
         left > 0 && at + 3 <= values.size(); --left) {
        handles.insert(static_cast<uint64_t>(values[at + 1].integer));
        at += 3 + static_cast<size_t>(values[at + 2].integer);
    }
    const auto texts = [&](size_t from, size_t to) {
        if (nullIdsLeftOut) return NullIdsLeftOut(values, from, to, handles);
        std::vector<std::string> t;
        for (size_t i = from; i < to; ++i) t.push_back(ValueText(values[i]));
        return t;
    };
    records[0] = {"header", texts(0, handleSeedAt)};
    const std::vector<std::string> rest = texts(handleSeedAt + 1, headerValues);
    records[0].values.insert(records[0].values.end(), rest.begin(), rest.end());
    size_t at = headerValues + 1;
    for (int64_t objects = values[headerValues].integer; objects > 0 && at + 3 <= values.size(); --objects) {
        const size_t n = static_cast<size_t>(values[at + 2].integer);
        if (at + 3 + n > values.size()) break;
        records[static_cast<uint64_t>(values[at + 1].integer)] = {winWideToUtf8(values[at].text), texts(at + 3, at + 3 + n)};
        at += 3 + n;
    }
    return read;
}

// What the second drawing file's bytes hold otherwise than the first's, record by record:
// "- <class> <handle>" for a record gone, "+ ..." for one come, "~ ... at value <i>: <value>
// -> <value>" for one changed (at its first value that differs; with `allValues`, every
// value of both follows). Counted lists of ids leave out their null ids (NullIdsLeftOut),
// the handle seed is not compared (undoing gives no handle out again), nor the records
// whose class name starts with `leftOut`. "the bytes are no drawing file" when only one of
// them reads.
inline std::vector<std::string> ChangedRecords(const std::string& before, const std::string& after,
                                               const std::string& leftOut = "", bool allValues = false) {
    const std::map<uint64_t, Record> a = ReadRecords(before, true).byHandle, b = ReadRecords(after, true).byHandle;
    if (a.empty() != b.empty()) return {"the bytes are no drawing file"};
    const auto compared = [&leftOut](const Record& r) { return leftOut.empty() || r.className.rfind(leftOut, 0) != 0; };
    const auto name = [](uint64_t handle, const Record& r) {
        char text[32];
        std::snprintf(text, sizeof text, " %llX", static_cast<unsigned long long>(handle));
        return r.className + text;
    };
    std::vector<std::string> changed;
    for (const auto& [handle, record] : a) {
        if (!compared(record)) continue;
        const auto other = b.find(handle);
        if (other == b.end()) {
            changed.push_back("- " + name(handle, record));
            continue;
        }
        if (other->second.values == record.values && other->second.className == record.className) continue;
        size_t at = 0;
        while (at < record.values.size() && at < other->second.values.size() && record.values[at] == other->second.values[at])
            ++at;
        const auto value = [at](const Record& r) { return at < r.values.size() ? r.values[at] : "(none)"; };
        std::string line = "~ " + name(handle, record) + " at value " + std::to_string(at) + ": " + value(record) +
                           " -> " + value(other->second);
        if (allValues) {
            for (const std::string& v : record.values) line += "\n      " + v;
            line += "\n    after:";
            for (const std::string& v : other->second.values) line += "\n      " + v;
        }
        changed.push_back(line);
    }
    for (const auto& [handle, record] : b)
        if (compared(record) && !a.count(handle)) changed.push_back("+ " + name(handle, record));
    return changed;
}

}  // namespace drawing_file_records
