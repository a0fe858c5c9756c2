// Line breaking of paragraphs, cells, headers and footers.
#include "platform/printdoc/text_lines.h"

#include "platform/base/text.h"

#include <algorithm>

namespace platform::printdoc {

namespace {

// The longest start of the word (at least one character) that fits the width.
std::size_t fittingPrefix(FontMetrics& metrics, const FontSpec& font, std::string_view word, Twips width) {
    // The text is measured from the start of the word each time and grows by whole code points, so
    // a UTF-8 sequence is not split. The first character is taken without measuring; that lets the
    // caller's cutting loop advance even at a width of zero.
    std::size_t pos = 0;
    std::size_t fits = 0;
    while (pos < word.size()) {
        std::size_t next = pos;
        nextCodePoint(word, next);
        if (fits > 0 && metrics.textWidth(font, word.substr(0, next)) > width) break;
        fits = next;
        pos = next;
    }
    return fits;
}

// Fills current word by word and puts it out when the next word no longer fits. An empty line is
// kept as an empty entry, so blank lines of the text survive.
void breakLine(FontMetrics& metrics, const FontSpec& font, std::string_view line, Twips width,
               std::vector<std::string>& out) {
    if (line.empty() || metrics.textWidth(font, line) <= width) {
        out.emplace_back(line);
        return;
    }
    std::string current;
    std::size_t pos = 0;
    while (pos < line.size()) {
        // The next word with the blanks before it.
        std::size_t wordStart = pos;
        while (wordStart < line.size() && line[wordStart] == ' ')
            ++wordStart;
        std::size_t wordEnd = wordStart;
        while (wordEnd < line.size() && line[wordEnd] != ' ')
            ++wordEnd;
        // The blanks between words are measured along with the word, so runs of blanks inside a
        // line are kept.
        const std::string candidate = current + std::string(line.substr(pos, wordEnd - pos));
        if (metrics.textWidth(font, candidate) <= width) {
            current = candidate;
            pos = wordEnd;
            continue;
        }
        if (!current.empty()) {
            out.push_back(current);
            current.clear();
            // The word is tried again on a new line, without the blanks before it, so wrapped
            // lines do not start with blanks.
            pos = wordStart;
            continue;
        }
        // A word wider than the line by itself is cut.
        std::string_view word = line.substr(wordStart, wordEnd - wordStart);
        while (!word.empty() && metrics.textWidth(font, word) > width) {
            const std::size_t cut = fittingPrefix(metrics, font, word, width);
            out.emplace_back(word.substr(0, cut));
            word.remove_prefix(cut);
        }
        // The rest of a cut word opens the next line, and following words may join it.
        current = std::string(word);
        pos = wordEnd;
    }
    if (!current.empty()) out.push_back(current);
}

} // namespace

std::vector<std::string> textLines(FontMetrics& metrics, const FontSpec& font, std::string_view text,
                                   Twips width) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Runs one step past the end so that the last line, which has no break after it, is also
    // handled. An empty text gives one empty line, and "a" followed by CR LF gives "a" and an
    // empty line.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\r' && text[i] != '\n') continue;
        breakLine(metrics, font, text.substr(start, i - start), width, lines);
        if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    return lines;
}

Twips widestWord(FontMetrics& metrics, const FontSpec& font, std::string_view text) {
    Twips widest = 0;
    std::size_t start = 0;
    // The extra step at the end measures the last word. Blanks in a row make empty words, which
    // are skipped; a text without words gives 0.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != ' ' && text[i] != '\r' && text[i] != '\n') continue;
        if (i > start) widest = std::max(widest, metrics.textWidth(font, text.substr(start, i - start)));
        start = i + 1;
    }
    return widest;
}

} // namespace platform::printdoc
