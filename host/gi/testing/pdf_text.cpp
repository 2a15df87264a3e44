// For tests: PDF text with its streams inflated (see pdf_text.h).
#include "gi/testing/pdf_text.h"

#include <zlib.h>

// Copies the file's bytes, then looks for each stream keyword, reads the dictionary before it and
// appends what zlib inflates. The search runs over the input, not the growing copy, so inflated
// data is never scanned for streams.
std::string hostPdfTextWithStreamsInflated(const std::string& pdf) {
    std::string text = pdf;
    for (size_t dataAt = pdf.find("stream\n"); dataAt != std::string::npos; dataAt = pdf.find("stream\n", dataAt + 1)) {
        // The keyword also matches the tail of "endstream", which opens no data.
        if (dataAt >= 3 && pdf.compare(dataAt - 3, 3, "end") == 0) continue;
        const size_t objectAt = pdf.rfind(" obj", dataAt);
        if (objectAt == std::string::npos) continue;
        const std::string dict = pdf.substr(objectAt, dataAt - objectAt);
        const size_t lengthAt = dict.find("/Length ");
        if (lengthAt == std::string::npos || dict.find("/FlateDecode") == std::string::npos) continue;
        const size_t length = std::stoul(dict.substr(lengthAt + 8, 20));
        if (dataAt + 7 + length > pdf.size()) continue;
        z_stream z{};
        if (inflateInit(&z) != Z_OK) continue;
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(pdf.data() + dataAt + 7));
        z.avail_in = static_cast<uInt>(length);
        char buffer[65536];
        int status = Z_OK;
        // Z_STREAM_END leaves the loop, and so does an error or input that runs out; what was
        // inflated until then stays in the text.
        while (status == Z_OK) {
            z.next_out = reinterpret_cast<Bytef*>(buffer);
            z.avail_out = sizeof buffer;
            status = inflate(&z, Z_NO_FLUSH);
            text.append(buffer, sizeof buffer - z.avail_out);
        }
        inflateEnd(&z);
    }
    return text;
}
