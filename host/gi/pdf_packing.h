// Packing of a finished PDF file: the same document in fewer bytes. Every object that is
// not a stream goes into one compressed object stream, stream lengths are written in
// their streams' dictionaries instead of as objects of their own, deflated streams are
// deflated again where a setting for page contents makes them smaller, plain streams are
// deflated (on several threads, the page contents written plain by cairo), and the
// cross-reference table becomes a compressed stream. On a small page, such as a title
// block with a few texts, the dictionaries of the fonts and the page are a large part of
// the file. Internal to the renderer.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace gi {

// The packed file of pdf: a PDF 1.5 file with a classic cross-reference table and no
// encryption, as cairo writes it. Anything else (or anything this cannot read) comes back
// unchanged.
std::string packPdfObjects(std::string_view pdf);

// Gives the new data of a plain stream (one without a filter), or none to keep it.
using PlainStreamEdit = std::function<std::optional<std::string>(std::string_view data)>;

// The packed file of pdf with each plain stream's data passed through edit first; none when
// the file cannot be read as packPdfObjects reads it.
std::optional<std::string> packPdfObjects(std::string_view pdf, const PlainStreamEdit& edit);

}  // namespace gi
