// The updater's messages are whole sentences. Texts that come from elsewhere (the network layer, the
// standard library) are made one before they are shown.
#pragma once

#include <string>

namespace updater {

// The text with a full stop at its end, unless it ends a sentence already.
inline std::string asSentence(std::string text) {
    if (!text.empty() && text.back() != '.' && text.back() != '!' && text.back() != '?') text += '.';
    return text;
}

} // namespace updater
