// Deflating in parts side by side (see deflate_parts.h).
#include "gi/deflate_parts.h"

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <vector>

#include "base/side_by_side.h"
#include "gi/work_threads.h"

namespace gi {
namespace {

constexpr size_t kPart = size_t(1) << 20;
constexpr size_t kWindow = size_t(1) << 15;
constexpr int kFewestThreads = 8;  // when the machine's other work leaves fewer cores free
constexpr int kMostThreads = 16;

// Deflates data[start, start + size) as raw deflate data primed with what precedes it;
// the last part finishes the stream, the others end with a sync flush.
std::optional<std::string> deflatePart(std::string_view data, size_t start, size_t size, bool last, int level,
                                       int strategy) {
    z_stream z{};
    if (deflateInit2(&z, level, Z_DEFLATED, -15, 9, strategy) != Z_OK) return std::nullopt;
    const size_t reach = std::min(start, kWindow);
    if (reach > 0 && deflateSetDictionary(&z, reinterpret_cast<const Bytef*>(data.data() + start - reach),
                                          static_cast<uInt>(reach)) != Z_OK) {
        deflateEnd(&z);
        return std::nullopt;
    }
    // The bound holds the part; the flush's empty block adds a few bytes.
    std::string out(deflateBound(&z, static_cast<uLong>(size)) + 16, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data() + start));
    z.avail_in = static_cast<uInt>(size);
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int status = deflate(&z, last ? Z_FINISH : Z_SYNC_FLUSH);
    const bool whole = last ? status == Z_STREAM_END : status == Z_OK && z.avail_in == 0 && z.avail_out > 0;
    out.resize(z.total_out);
    deflateEnd(&z);
    if (!whole) return std::nullopt;
    return out;
}

// The zlib header of a 32 KiB window at the level (its check bits make the pair a
// multiple of 31).
std::string zlibHeader(int level) {
    const int speed = level == Z_DEFAULT_COMPRESSION ? 2 : level < 2 ? 0 : level < 6 ? 1 : level == 6 ? 2 : 3;
    const unsigned cmf = 0x78;
    unsigned flg = static_cast<unsigned>(speed) << 6;
    flg += 31 - (cmf * 256 + flg) % 31;
    return {static_cast<char>(cmf), static_cast<char>(flg)};
}

}  // namespace

std::optional<std::string> deflateInOnePass(std::string_view data, int level, int strategy) {
    z_stream z{};
    if (deflateInit2(&z, level, Z_DEFLATED, 15, 9, strategy) != Z_OK) return std::nullopt;
    std::string out(deflateBound(&z, static_cast<uLong>(data.size())), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int status = deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    if (status != Z_STREAM_END) return std::nullopt;
    return out;
}

std::optional<std::string> deflateInParts(std::string_view data, int level, int strategy) {
    const size_t parts = (data.size() + kPart - 1) / kPart;
    if (parts < 2) return deflateInOnePass(data, level, strategy);
    const size_t threadCount = std::min(parts, static_cast<size_t>(workThreads(kFewestThreads, kMostThreads)));
    std::vector<std::optional<std::string>> raw(parts);
    std::vector<uLong> checks(parts);  // each part's Adler-32, combined below
    std::atomic<size_t> next = 0;
    auto worker = [&] {
        for (size_t i = next++; i < parts; i = next++) {
            const size_t length = std::min(kPart, data.size() - i * kPart);
            raw[i] = deflatePart(data, i * kPart, length, i + 1 == parts, level, strategy);
            checks[i] = adler32(adler32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(data.data() + i * kPart),
                                static_cast<uInt>(length));
        }
    };
    hostRunSideBySide(threadCount, [&](size_t) { worker(); });
    std::string out = zlibHeader(level);
    for (const auto& part : raw) {
        if (!part) return std::nullopt;
        out += *part;
    }
    uLong check = checks[0];
    for (size_t i = 1; i < parts; ++i)
        check = adler32_combine(check, checks[i], static_cast<z_off_t>(std::min(kPart, data.size() - i * kPart)));
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((check >> shift) & 0xFF);
    return out;
}

}  // namespace gi
