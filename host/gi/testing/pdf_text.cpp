// For tests: PDF text with object streams inflated (see pdf_text.h).
#include "gi/testing/pdf_text.h"

#include <zlib.h>

std::string hostPdfTextWithObjectStreams(const std::string& pdf) {
    std::string text = pdf;
    for (size_t at = pdf.find("/Type /ObjStm"); at != std::string::npos; at = pdf.find("/Type /ObjStm", at + 1)) {
        const size_t lengthAt = pdf.find("/Length ", at), dataAt = pdf.find("stream\n", at);
        if (lengthAt == std::string::npos || dataAt == std::string::npos || lengthAt > dataAt) continue;
        const size_t length = std::stoul(pdf.substr(lengthAt + 8, 20));
        if (dataAt + 7 + length > pdf.size()) continue;
        z_stream z{};
        if (inflateInit(&z) != Z_OK) continue;
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(pdf.data() + dataAt + 7));
        z.avail_in = static_cast<uInt>(length);
        char buffer[65536];
        int status = Z_OK;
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
