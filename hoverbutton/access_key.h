// The access key of a caption: the character after its first single "&", in lower case.
#pragma once

#include "hoverbutton/lumbra_api.h"

#include <string>
#include <string_view>

namespace lumbra {

// Empty when the caption has one character or none, no "&", or an "&" at its end; after a doubled
// "&&" the next "&" is looked for once more. The character is a whole UTF-8 sequence; ASCII letters are
// given in lower case.
LUMBRA_API std::string accessKeyOf(std::string_view caption);

} // namespace lumbra
