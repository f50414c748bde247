// Through <use> and url() a small file can stand for an endless, a huge or a very deep drawing. A downloaded
// one may be made to, so every drawing is measured before it is unfolded.
#pragma once

#include "platform/paint/svg_documents.hpp"

namespace kelvarn {

/// Throws AssetError if the drawing refers to itself, or unfolds to too much.
void checkUnfolding(const SvgDocuments& documents);

} // namespace kelvarn
