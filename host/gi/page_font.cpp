// Compact font faces for PDF pages (see page_font.h).
#include "gi/page_font.h"

#include <cairo-ft.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>

#include "gi/cid_keyed_font.h"
#include "gi/compact_font.h"

namespace gi {
namespace {

// FreeType's library object is shared by every compact face; it is not safe to make or
// drop faces of it from two threads at once.
std::mutex g_freeTypeLock;

FT_Library freeTypeLibrary() {
    static FT_Library library = [] {
        FT_Library made = nullptr;
        return FT_Init_FreeType(&made) == 0 ? made : nullptr;
    }();
    return library;
}

struct FontSource {
    std::string path;
    int faceIndex = 0;
};

// The file and face fontconfig picks for the family (regular weight, upright).
std::optional<FontSource> fontOfFamily(const std::string& family) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return std::nullopt;
    FcChar8* file = nullptr;
    FontSource source;
    const bool found = FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file;
    if (found) source.path = reinterpret_cast<const char*>(file);
    if (FcPatternGetInteger(match, FC_INDEX, 0, &source.faceIndex) != FcResultMatch) source.faceIndex = 0;
    FcPatternDestroy(match);
    if (!found) return std::nullopt;
    return source;
}

// The bytes of a font file, mapped once per program run (fonts do not change under it):
// only the pages of the tables and glyphs a cut reads are ever read from the disk.
std::string_view fontBytes(const std::string& path) {
    static std::mutex lock;
    static std::map<std::string, std::string_view> cache;
    std::lock_guard<std::mutex> guard(lock);
    auto found = cache.find(path);
    if (found != cache.end()) return found->second;
    std::string_view bytes;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    if (fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
        void* mapped = ::mmap(nullptr, static_cast<size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (mapped != MAP_FAILED) bytes = std::string_view(static_cast<const char*>(mapped), static_cast<size_t>(info.st_size));
    }
    if (fd >= 0) ::close(fd);
    if (!bytes.empty()) cache.emplace(path, bytes);
    return bytes;
}

// What a compact face holds on to: the font's bytes and FreeType's face of them, both
// released when cairo drops the face.
struct HeldFace {
    std::string bytes;
    FT_Face face = nullptr;
};

void releaseHeldFace(void* data) {
    auto* held = static_cast<HeldFace*>(data);
    {
        std::lock_guard<std::mutex> guard(g_freeTypeLock);
        FT_Done_Face(held->face);
    }
    delete held;
}

const cairo_user_data_key_t kHeldFaceKey{};

// A cairo face of the font file's bytes (held until cairo drops the face); null when
// FreeType cannot read them.
cairo_font_face_t* faceOfFont(std::string bytes) {
    auto held = std::make_unique<HeldFace>();
    held->bytes = std::move(bytes);
    {
        std::lock_guard<std::mutex> guard(g_freeTypeLock);
        FT_Library library = freeTypeLibrary();
        if (!library || FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(held->bytes.data()),
                                           static_cast<FT_Long>(held->bytes.size()), 0, &held->face) != 0)
            return nullptr;
    }
    cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(held->face, 0);
    if (cairo_font_face_status(face) != CAIRO_STATUS_SUCCESS ||
        cairo_font_face_set_user_data(face, &kHeldFaceKey, held.get(), releaseHeldFace) != CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(face);
        std::lock_guard<std::mutex> guard(g_freeTypeLock);
        FT_Done_Face(held->face);
        return nullptr;
    }
    held.release();
    return face;
}

}  // namespace

cairo_font_face_t* compactFontFace(const std::string& family, const std::vector<char32_t>& characters) {
    const auto source = fontOfFamily(family);
    if (!source) return nullptr;
    const std::string_view bytes = fontBytes(source->path);
    if (bytes.empty()) return nullptr;
    std::string cut = compactTrueTypeFont(bytes, static_cast<unsigned>(source->faceIndex), characters);
    if (cut.empty()) return nullptr;
    // With CFF outlines the PDF holds one font for all the characters, not a Latin font
    // beside a CID font; the cut TrueType font serves when they cannot be made.
    std::string cidKeyed = cidKeyedFontFromTrueType(cut);
    if (!cidKeyed.empty())
        if (cairo_font_face_t* face = faceOfFont(std::move(cidKeyed))) return face;
    return faceOfFont(std::move(cut));
}

}  // namespace gi
