// Operations of the print document and the layout of paragraphs, pictures and pages.
#include "platform/printdoc/document.h"

#include "platform/base/number_format.h"
#include "platform/base/number_parse.h"
#include "platform/base/text.h"
#include "platform/ini/atomic_file.h"
#include "platform/printdoc/page_text.h"
#include "platform/printdoc/rtf.h"
#include "platform/printdoc/text_lines.h"

#include <algorithm>
#include <cmath>

namespace platform::printdoc {

namespace {

// Room between the header and the text area, and between the text area and the footer.
constexpr Twips kHeaderGap = 113; // 2 mm
// Tolerance in twips for page-fit tests: heights are summed as floating-point numbers, and a line
// that fits exactly must not move to a new page through rounding.
constexpr Twips kEpsilon = 0.5;

std::string inQuotes(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::string onOff(bool on) {
    return on ? "on" : "off";
}

} // namespace

// ---- TableValue ----------------------------------------------------------------------------------------

std::string TableValue::text() const {
    switch (kind_) {
    case Kind::Text:
        return text_;
    case Kind::Number:
        return numberText(number_);
    case Kind::Color:
        // Red is the lowest byte, the same layout that color() takes apart: red 255, green 1, blue
        // 0 gives 511.
        return numberText(color_.red + color_.green * 256.0 + color_.blue * 65536.0);
    }
    return {};
}

std::optional<int> TableValue::whole() const {
    std::optional<double> number;
    if (kind_ == Kind::Number) number = number_;
    if (kind_ == Kind::Text) number = toNumber(text_);
    // The bound keeps the rounded result inside the range of int. A colour leaves `number` empty
    // and so gives nothing.
    if (!number || std::abs(*number) > 1e9) return std::nullopt;
    return static_cast<int>(std::lround(*number));
}

std::optional<Rgb> TableValue::color() const {
    if (kind_ == Kind::Color) return color_;
    const std::optional<int> value = whole();
    // The range is checked before the bytes are split, so stray high bits are refused and not
    // dropped. A text such as "511" is accepted too, through whole(), and gives red 255 and green
    // 1.
    if (!value || *value < 0 || *value > 0xFFFFFF) return std::nullopt;
    return Rgb{*value & 0xFF, (*value >> 8) & 0xFF, (*value >> 16) & 0xFF};
}

// ---- Set-up --------------------------------------------------------------------------------------------

Document::Document() : metrics_(&backend().metrics()) {}

Document::~Document() = default;

// Operations call this before they do their work, so a line saying that a value was left out
// follows the line of the operation it belongs to.
void Document::note(const std::string& line) {
    if (sink_ != nullptr) sink_->operation(line);
}

void Document::setPaperSize(int code) {
    note("paper size " + std::to_string(code));
    if (code == 9) {
        pageWidth_ = 11906;
        pageHeight_ = 16838;
    } else if (code == 1) {
        pageWidth_ = 12240;
        pageHeight_ = 15840;
    } else {
        note("  paper size not known: unchanged");
        // Leaving before the code is stored keeps paperCode_ and the page size in step.
        return;
    }
    paperCode_ = code;
}

bool Document::setMargin(Twips& margin, std::string_view length, const char* which) {
    note(std::string("margin ") + which + " " + inQuotes(length));
    const std::optional<Twips> twips = parseLength(length);
    if (!twips) {
        note("  not a length: unchanged");
        return false;
    }
    // `margin` is one of the four margin fields, written only after the length has parsed. "2cm"
    // is 1133.86 twips and is stored as 1134.
    margin = std::round(*twips);
    return true;
}

void Document::setMarginLeft(std::string_view length) {
    setMargin(marginLeft_, length, "left");
}
void Document::setMarginRight(std::string_view length) {
    setMargin(marginRight_, length, "right");
}
void Document::setMarginTop(std::string_view length) {
    setMargin(marginTop_, length, "top");
}
void Document::setMarginBottom(std::string_view length) {
    setMargin(marginBottom_, length, "bottom");
}

void Document::setHeader(std::string text) {
    note("header " + inQuotes(text));
    header_ = std::move(text);
}

void Document::setFooter(std::string text) {
    note("footer " + inQuotes(text));
    footer_ = std::move(text);
}

void Document::setHeaderFontName(std::string_view name) {
    note("header font name " + inQuotes(name));
    headerFont_.name = name;
}

void Document::setHeaderFontSize(double points) {
    note("header font size " + numberText(points));
    // A size outside the range keeps the earlier one, although the sink has already received the
    // size asked for.
    if (points > 0 && points < 1000) headerFont_.sizePoints = points;
}

void Document::setHeaderFontBold(bool on) {
    note("header bold " + onOff(on));
    headerFont_.bold = on;
}

void Document::setHeaderFontItalic(bool on) {
    note("header italic " + onOff(on));
    headerFont_.italic = on;
}

void Document::setHeaderFontUnderline(bool on) {
    note("header underline " + onOff(on));
    headerFont_.underline = on;
}

void Document::setExportFile(std::string path) {
    note("export file " + inQuotes(path));
    exportFile_ = std::move(path);
}

void Document::setExportFormat(int format) {
    note("export format " + std::to_string(format));
    exportFormat_ = format;
}

void Document::exportRaw(std::string_view rtf) {
    note("raw export " + inQuotes(rtf));
    // Raw text needs a started document but no page: it enters the block list only, and no drawing
    // step is made for it.
    ensureStarted();
    blocks_.emplace_back(RawBlock{std::string(rtf)});
}

std::string Document::rtfFontCode(std::string_view fontName) {
    for (const RtfFont& font : rtfFonts_)
        if (equalsNoCase(font.name, fontName)) return "f" + std::to_string(font.code);
    // One above the highest code in use, so it cannot clash with codes given through
    // declareRtfFont: with 0 and 7 listed, the next font gets "f8". An empty list gives "f0".
    // startDoc clears the list, so a code obtained before it must be asked for again.
    int code = 0;
    for (const RtfFont& font : rtfFonts_)
        code = std::max(code, font.code + 1);
    rtfFonts_.push_back({code, std::string(fontName)});
    return "f" + std::to_string(code);
}

// Codes stay unique in the list, because declaring a used code renames its font. A name may stand
// under two codes; rtfFontCode then returns the one listed first.
void Document::declareRtfFont(int code, std::string_view fontName) {
    for (RtfFont& font : rtfFonts_) {
        if (font.code == code) {
            font.name = fontName;
            return;
        }
    }
    rtfFonts_.push_back({code, std::string(fontName)});
}

void Document::resetDocument() {
    // The hook outlasts the reset and is back in place before contentChanged runs. The sink and
    // the metrics pointer are not touched either.
    const auto keepHook = std::move(onBeforeHeader);
    paperCode_ = 9;
    pageWidth_ = 11906;
    pageHeight_ = 16838;
    marginLeft_ = marginRight_ = 1440;
    marginTop_ = marginBottom_ = 1701;
    header_.clear();
    footer_.clear();
    headerFont_ = FontSpec{"Arial", 9};
    exportFile_.clear();
    exportFormat_ = 0;
    rtfFonts_.clear();
    exportText_.clear();
    exportError_.clear();
    building_ = ended_ = false;
    font_ = FontSpec{};
    align_ = Align::Left;
    indent_ = 0;
    border_ = 3;
    // Zero is only a resting value: startDoc and openPage set the position from the top margin,
    // and currentY answers with that margin while no page is open.
    y_ = lastBottom_ = 0;
    table_.reset();
    blocks_.clear();
    pages_.clear();
    pageOpen_ = false;
    pictures_.clear();
    onBeforeHeader = keepHook;
    contentChanged();
}

// ---- The document --------------------------------------------------------------------------------------

void Document::startDoc() {
    note("start document");
    // Another backend may have been installed since the constructor or the last document, so the
    // metrics are fetched anew for each one.
    metrics_ = &backend().metrics();
    building_ = true;
    ended_ = false;
    table_.reset();
    blocks_.clear();
    pages_.clear();
    pageOpen_ = false;
    pictures_.clear();
    rtfFonts_.clear();
    exportText_.clear();
    exportError_.clear();
    // No page exists yet; the first output opens it through ensurePage, which sets the position
    // again from the margin then in force.
    y_ = lastBottom_ = bodyTop();
    contentChanged();
}

void Document::ensureStarted() {
    // endDoc clears building_, so output after the end comes through here and discards the
    // finished document.
    if (!building_) startDoc();
}

void Document::openPage() {
    // Growing the vector may move the pages, so a reference to a Page must not be held across this
    // call.
    pages_.emplace_back();
    pageOpen_ = true;
    y_ = bodyTop();
}

void Document::ensurePage() {
    ensureStarted();
    if (!pageOpen_) openPage();
}

void Document::closePage() {
    if (!pageOpen_) return;
    pageOpen_ = false;
    // The hook has to run before the copies below, or a header font it sets would reach only the
    // next page.
    if (onBeforeHeader) onBeforeHeader();
    Page& page = pages_.back();
    // Stored with "%d" and "%n" still in it, because the page count is known only at endDoc. Since
    // each page takes its copy on closing, a header set in the middle of a page already applies to
    // that page.
    page.header = header_;
    page.footer = footer_;
    page.headerFont = headerFont_;
}

void Document::newPage() {
    note("new page");
    // On an empty document this opens page 1 first, so the break leaves a blank page and output
    // continues on page 2.
    ensurePage();
    closePage();
    // Only an explicit break is recorded as a block; the breaks made by makeRoom are not.
    blocks_.emplace_back(PageBreakBlock{});
    openPage();
}

void Document::makeRoom(Twips height) {
    ensurePage();
    // On default A4 the text area ends at 15137, so a 240 twip line at 15000 moves to the next
    // page. The second test keeps output taller than the text area on a page that is still at its
    // top, where a new page would give no more room.
    if (y_ + height > bodyBottom() + kEpsilon && y_ > bodyTop() + kEpsilon) {
        closePage();
        openPage();
    }
}

void Document::endDoc() {
    note("end document");
    if (ended_) return; // a second end keeps the finished document
    ensureStarted();
    // The open table goes in before the last page is closed, since placing it may add pages.
    if (table_ != nullptr) endTable();
    // Gives a document without output one page, so that pages_ is not empty and its header and
    // footer are still drawn.
    ensurePage();
    closePage();
    // The count is final only now that the last page is closed, which is why headers and footers
    // are drawn in a pass of their own.
    const int count = pageCount();
    for (int i = 0; i < count; ++i)
        drawHeaderFooter(pages_[static_cast<std::size_t>(i)], i + 1);
    building_ = false;
    ended_ = true;
    if (exportFormat_ == 4) {
        // The text is kept in exportText_ even without an export file or when writing it fails.
        exportText_ = rtfDocument(*this);
        if (!exportFile_.empty()) {
            const std::error_code error = writeFileAtomically(exportFile_, exportText_);
            if (error) exportError_ = error.message();
        }
    }
    // Comes last, so an override finds the numbered pages and the export result in place.
    contentChanged();
}

// Expects a closed page that still holds its raw header and footer texts. Texts and font are the
// page's own, while the edges come from the margins in force when the document ends.
void Document::drawHeaderFooter(Page& page, int number) {
    const int count = pageCount();
    const Twips left = textLeft();
    const Twips right = textRight();
    FontMetrics& metrics = *metrics_;
    const Twips lineHeight = metrics.lineHeight(page.headerFont);
    const Twips ascent = metrics.ascent(page.headerFont);
    // Each part's lines, bottom-aligned with the other parts of its band (the header above the text area,
    // the footer below it), and a rule between the band and the text.
    auto band = [&](const std::string& text, bool isHeader) {
        std::vector<std::vector<std::string>> parts;
        std::size_t most = 0;
        for (const std::string& part : splitPageParts(text)) {
            // A band has three places, so further parts are not drawn.
            if (parts.size() == 3) break;
            parts.push_back(
                textLines(metrics, page.headerFont, expandPageText(part, number, count), right - left));
            most = std::max(most, parts.back().size());
        }
        const Twips height = static_cast<double>(most) * lineHeight;
        // The header grows upwards from the gap above the text, but starts no higher than 283
        // twips. With margins of 1701 and one line of 216 it starts at 1372, with two lines at
        // 1156. The footer grows downwards from its gap.
        const Twips top =
            isHeader ? std::max(283.0, bodyTop() - kHeaderGap - height) : bodyBottom() + kHeaderGap;
        for (std::size_t p = 0; p < parts.size(); ++p) {
            const auto& lines = parts[p];
            // Beside a part of three lines, a part of one line starts two lines lower, so that
            // their last lines share a baseline.
            Twips y = top + static_cast<double>(most - lines.size()) * lineHeight;
            for (const std::string& line : lines) {
                if (!line.empty()) {
                    const Twips width = metrics.textWidth(page.headerFont, line);
                    // The place follows from the part's index: 0 left, 1 centred between the
                    // margins, 2 right. A text without "|" is therefore set at the left.
                    const Twips x = p == 0 ? left : p == 1 ? (left + right - width) / 2 : right - width;
                    page.ops.push_back(
                        {DrawOp::Kind::Text, x, y + ascent, 0, 0, page.headerFont, kBlack, line});
                }
                y += lineHeight;
            }
        }
        // Halfway into the gap: 56.5 twips above or below the text area. It is drawn for any
        // non-empty text, even when all its parts are blank.
        const Twips ruleY = isHeader ? bodyTop() - kHeaderGap / 2 : bodyBottom() + kHeaderGap / 2;
        page.ops.push_back({DrawOp::Kind::Line, left, ruleY, right - left, 0, {}, kBlack, {}, -1});
    };
    if (!page.header.empty()) band(page.header, true);
    if (!page.footer.empty()) band(page.footer, false);
    auto drawn = [&](const std::string& text) {
        std::string out;
        const auto parts = splitPageParts(text);
        for (std::size_t i = 0; i < parts.size(); ++i)
            out += (i > 0 ? "|" : "") + expandPageText(parts[i], number, count);
        return out;
    };
    // Must follow both band calls, which expand the raw texts themselves. From here on the page
    // holds the texts as shown, with their numbers.
    page.header = drawn(page.header);
    page.footer = drawn(page.footer);
}

// ---- Text
// --------------------------------------------------------------------------------------------------

void Document::setFontName(std::string_view name) {
    note("font name " + inQuotes(name));
    font_.name = name;
}

void Document::setFontSize(double points) {
    note("font size " + numberText(points));
    if (points > 0 && points < 1000) font_.sizePoints = points;
}

void Document::setFontBold(bool on) {
    note("bold " + onOff(on));
    font_.bold = on;
}

void Document::setFontItalic(bool on) {
    note("italic " + onOff(on));
    font_.italic = on;
}

void Document::setFontUnderline(bool on) {
    note("underline " + onOff(on));
    font_.underline = on;
}

void Document::setTextAlign(Align align) {
    // Indexed by the value of Align, so this list must follow the order of the enumerators and
    // grow with them.
    static const char* const names[] = {"left", "centre", "right", "justify"};
    note(std::string("text align ") + names[static_cast<int>(align)]);
    align_ = align;
}

void Document::setIndentLeft(Twips indent) {
    note("indent left " + numberText(indent));
    // At least 567 twips of line width remain: on default A4 the largest indent is 8459. The inner
    // max keeps the upper bound from falling below zero, which std::clamp does not allow.
    indent_ = std::clamp(indent, 0.0, std::max(0.0, textRight() - textLeft() - 567));
}

Twips Document::currentY() const {
    return pageOpen_ ? y_ : bodyTop();
}

void Document::setCurrentY(Twips y) {
    note("current y " + numberText(y));
    ensurePage();
    // A position above the text area is pulled down to its top. There is no lower limit, because
    // makeRoom sends the next line to a new page.
    y_ = std::max(y, bodyTop());
}

void Document::paragraph(std::string_view text) {
    note("paragraph " + inQuotes(text));
    ensurePage();
    FontMetrics& metrics = *metrics_;
    const Twips left = textLeft() + indent_;
    const Twips width = textRight() - left;
    const Twips lineHeight = metrics.lineHeight(font_);
    const Twips ascent = metrics.ascent(font_);
    bool first = true;
    for (const std::string& line : textLines(metrics, font_, text, width)) {
        // Room is made line by line, so a long paragraph can run on over several pages.
        makeRoom(lineHeight);
        // The block is recorded after room was made for the first line, so its page and top are
        // where that line really stands and not where the previous page ended.
        if (first) {
            blocks_.emplace_back(
                ParagraphBlock{std::string(text), font_, align_, indent_, currentPage(), y_});
            first = false;
        }
        // A blank line draws nothing but still moves the position down.
        if (!line.empty()) {
            const Twips lineWidth = metrics.textWidth(font_, line);
            Twips x = left;
            // Centring uses the width left after the indent; right alignment ends at the right
            // margin. Justified text is placed like left-aligned text here.
            if (align_ == Align::Center) x = left + (width - lineWidth) / 2;
            if (align_ == Align::Right) x = textRight() - lineWidth;
            pages_.back().ops.push_back({DrawOp::Kind::Text, x, y_ + ascent, 0, 0, font_, kBlack, line});
        }
        y_ += lineHeight;
        lastBottom_ = y_;
    }
}

// ---- Pictures
// -------------------------------------------------------------------------------------------------

DrawnPicture Document::drawPicture(const std::string& path, Twips left, Twips top, std::string_view width,
                                   std::string_view height) {
    note("draw picture " + inQuotes(path) + " at " + numberText(left) + ", " + numberText(top) + " size " +
         inQuotes(width) + " x " + inQuotes(height));
    // Comes before the file is read, so even a picture that fails to load leaves a document with
    // an open page.
    ensurePage();
    DrawnPicture result;
    PictureLoad load = backend().loadPicture(path);
    if (!load.picture) {
        result.missing = load.missing;
        result.error = load.error;
        note("  not drawn: " + load.error);
        return result;
    }
    const PictureData& picture = *load.picture;
    // Keeps the left edge at least 567 twips short of the right margin, so the width available for
    // the scale below stays above zero.
    left = std::clamp(left, 0.0, textRight() - 567);
    // The size asked for: a share of the picture's own size, or lengths.
    PlacedSize size = placedSize(picture, parsePercent(width).value_or(1.0), 1e12, 1e12);
    const auto widthLength = parseLength(width);
    const auto heightLength = parseLength(height);
    // Lengths count only when both are given and positive, and may then change the picture's
    // proportions.
    if (widthLength && heightLength && *widthLength > 0 && *heightLength > 0)
        size = {*widthLength, *heightLength};
    // One factor for both sides keeps the proportions, and the 1.0 prevents enlarging. At left
    // 1440 on default A4, 9026 twips are free, so 12000 by 6000 is scaled by 0.752 to 9026 by
    // 4513.
    const double scale =
        std::min({1.0, (textRight() - left) / size.width, (bodyBottom() - bodyTop()) / size.height});
    size.width *= scale;
    size.height *= scale;
    // The height was already limited to the text area, so the picture fits once it starts at the
    // top of a new page.
    if (top + size.height > bodyBottom() + kEpsilon && top > bodyTop() + kEpsilon) {
        closePage();
        openPage();
        top = bodyTop();
    }
    top = std::max(top, bodyTop());
    // `picture` refers to the moved object from here on, so its size had to be taken before.
    pictures_.push_back(std::move(*load.picture));
    DrawOp op{DrawOp::Kind::Picture, left, top, size.width, size.height, {}, kBlack, {}};
    // Drawing steps refer to pictures by index, so the order of pictures_ must not change while
    // the pages exist.
    op.picture = static_cast<int>(pictures_.size()) - 1;
    pages_.back().ops.push_back(op);
    result.drawn = true;
    result.page = currentPage();
    result.left = left;
    result.top = top;
    result.right = left + size.width;
    result.bottom = top + size.height;
    // The position for text is not set to this edge; a caller that wants to write below the
    // picture passes `bottom` to setCurrentY.
    lastBottom_ = result.bottom;
    return result;
}

} // namespace platform::printdoc
