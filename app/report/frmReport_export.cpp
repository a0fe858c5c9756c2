// The raw RTF that the builders write into a document's export: the page header and footer groups,
// laid out as the pages draw them, and the flow-diagram picture. Every text that comes from a project
// or a language file is escaped: none can open a group or start a field.
#include "app/frame/gLanguage.h"
#include "app/report/frmReport.h"
#include "platform/base/rounding.h"
#include "platform/base/text.h"
#include "platform/forms/services/message_box.h"
#include "platform/printdoc/page_text.h"
#include "platform/printdoc/rtf.h"

#include <cmath>

namespace app {

using platform::printdoc::Document;
using platform::printdoc::RtfBreaks;
using platform::printdoc::rtfEscape;
using platform::printdoc::rtfFontSelect;
using platform::printdoc::rtfPageText;

namespace {

std::string whole(double value) {
    return std::to_string(static_cast<long long>(platform::roundHalfEven(value)));
}

// A line of the header or footer: one line whatever breaks it holds.
std::string line(const std::string& text) {
    return rtfEscape(text, RtfBreaks::Space);
}

// The paragraph settings of every line: no indent, tab stops at the middle and at the right edge of the
// text area.
std::string tabStops(Document& document) {
    const double left = document.textLeft();
    const double right = document.textRight();
    return "\\li0\\tqc\\tx" + whole((left + right) / 2 - left) + "\\tqr\\tx" + whole(right - left);
}

// The character settings of every line: the header font's name at the size the pages draw the header
// and footer in, never bold (as on the pages).
std::string fontWords(Document& document, const std::string& fontCode) {
    const platform::printdoc::FontSpec& font = document.headerFont();
    std::string out = rtfFontSelect(fontCode) + "\\fs" + whole(frmReport::kPageHeaderPoints * 2);
    if (font.italic) out += "\\i";
    if (font.underline) out += "\\ul";
    return out;
}

// The prefix of both groups: a one-font table, the tab stops and the font.
std::string prefix(Document& document, const std::string& fontCode) {
    return "\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033 {\\fonttbl{\\" + fontCode + " " +
           rtfEscape(document.headerFont().name, RtfBreaks::Space) + ";}}" + tabStops(document) +
           fontWords(document, fontCode);
}

// The rule between the header or footer and the text, as the pages draw it: a half-point line.
constexpr const char* kRuleBelow = "\\brdrb\\brdrs\\brdrw10\\brsp20 ";
constexpr const char* kRuleAbove = "\\brdrt\\brdrs\\brdrw10\\brsp20 ";

// The second and third pieces (centre and right) of a header or footer text at their tab stops; the
// first, left-hand piece is not used.
std::string centreAndRight(const std::string& text, const std::string& fieldFont) {
    const std::vector<std::string> parts = platform::printdoc::splitPageParts(text);
    return "\\tab " + (parts.size() > 1 ? rtfPageText(parts[1], fieldFont) : "") + "\\tab " +
           (parts.size() > 2 ? rtfPageText(parts[2], fieldFont) : "");
}

// The font that the groups name is listed in the export's own font table too.
void declareFont(Document& document, const std::string& fontCode) {
    const std::string digits = fontCode.substr(1);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 6)
        return;
    const int code = std::stoi(digits);
    for (const auto& font : document.rtfFonts())
        if (font.code == code) return;
    document.declareRtfFont(code, document.headerFont().name);
}

// The header: its four lines at the left, the last of them with the centre and right parts of the page
// header at their tab stops and the rule below it. The footer: the rule, four lines, the last footer
// line right-aligned when there is one, and the centre and right parts of the page footer (the page
// number) on the line below. Each group sets its own formatting and ends it with the group.
void writeGroups(Document& document, const ExportLines& header, const ExportLines& footer,
                 const std::string& fontCode) {
    if (document.exportFile().empty()) return;
    declareFont(document, fontCode);
    const std::string font = fontWords(document, fontCode);
    if (!document.header().empty()) {
        document.exportRaw("{\\header{" + prefix(document, fontCode) + " " + line(header[0]) + "\\par " +
                           line(header[1]) + "\\par " + line(header[2]) + "\\par " + kRuleBelow +
                           line(header[3]) + centreAndRight(document.header(), font) + "\\par}}");
    }
    if (document.footer().empty()) return;
    std::string lines = line(footer[0]) + "\\par\\pard" + tabStops(document) + " " + line(footer[1]) +
                        "\\par " + line(footer[2]) + "\\par " + line(footer[3]) + "\\par ";
    if (!footer[4].empty()) lines += "\\qr " + rtfPageText(footer[4], font) + "\\par\\ql ";
    document.exportRaw("{\\footer{" + prefix(document, fontCode) + kRuleAbove + lines +
                       centreAndRight(document.footer(), font) + "\\par}}");
}

} // namespace

void frmReport::ExportHeaderFooter(Document& document, const ExportLines& avntHeader,
                                   const ExportLines& avntFooter, std::string_view astrFontCode) {
    const std::string_view code = platform::trimBlanks(astrFontCode);
    writeGroups(document, avntHeader, avntFooter, code.empty() ? "f999" : std::string(code));
}

void frmReport::ExportHeaderFooter2(Document& document, const ExportLines& avntHeader,
                                    const ExportLines& avntFooter) {
    writeGroups(document, avntHeader, avntFooter,
                gLanguage::mCharWidth(std::string_view(avntHeader[3])) == 2 ? "f64" : "f205");
}

bool frmReport::ExportPicture(Document& document, const std::string& sPicFile, bool /*bEmbed*/) {
    if (document.exportFile().empty()) return false;
    const platform::printdoc::PictureLoad load = platform::printdoc::backend().loadPicture(sPicFile);
    if (!load.picture) {
        if (!load.missing && !pictureErrorShown_) {
            pictureErrorShown_ = true;
            platform::forms::msgBox(gLanguage::mGetMessageArgs("O", 4, sPicFile + ": " + load.error, ""),
                                    platform::forms::MsgButtons::OK, platform::forms::MsgIcon::Exclamation,
                                    gLanguage::mGetMessage("O", 101));
        }
        return false;
    }
    const platform::printdoc::PictureData& picture = *load.picture;
    const double width = document.textRight() - document.textLeft() - document.indentLeft();
    const double height = document.pageHeight() - document.marginTop() - document.marginBottom();
    const platform::printdoc::PlacedSize size = platform::printdoc::placedSize(picture, 0.8, width, height);
    static const char hex[] = "0123456789abcdef";
    std::string data;
    data.reserve(picture.png.size() * 2 + picture.png.size() / 64 * 2);
    for (std::size_t i = 0; i < picture.png.size(); ++i) {
        const auto byte = static_cast<unsigned char>(picture.png[i]);
        data += hex[byte >> 4];
        data += hex[byte & 0xF];
        if (i % 64 == 63) data += "\r\n";
    }
    document.exportRaw("\r\n{\\pard\\plain\\li" + whole(document.indentLeft()) + "{\\pict\\pngblip\\picw" +
                       std::to_string(picture.widthPixels) + "\\pich" + std::to_string(picture.heightPixels) +
                       "\\picwgoal" + whole(size.width) + "\\pichgoal" + whole(size.height) + "\r\n" + data +
                       "}\\par}\r\n");
    return true;
}

} // namespace app
