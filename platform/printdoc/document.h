// The print document: a report is built into it by operations (page set-up, header and footer, fonts,
// paragraphs, tables defined cell by cell, pictures, page breaks, raw export text) and laid out on pages
// as it is built, so that the current vertical position and the page of every output are known at
// once. Ending the document numbers its pages (the header's and footer's "%d" and "%n"), and writes its
// RTF export when an export file is set. The pages are drawn by the backend (preview, PDF, page image).
//
//   Document doc;
//   doc.setPaperSize(9);
//   doc.setMarginLeft("2cm");
//   doc.setFooter("||PAGE: %d OF %n");
//   doc.startDoc();
//   doc.paragraph("Hello");
//   doc.startTable();
//   doc.tableCell(TableSetting::Rows, 2);
//   doc.tableCell(TableSetting::Cols, 3);
//   doc.tableCell(TableSetting::ColWidth, 0, 1, "4.5cm"); // row 0: the whole column
//   doc.tableCell(TableSetting::Text, 1, 1, "Flow");
//   doc.endTable();
//   doc.endDoc();
//
// No operation throws and none ends the document half-built: a value that cannot be used (an unknown
// length, a cell outside the table) is left out, and the recording sink notes it.
#pragma once

#include "platform/printdoc/backend.h"
#include "platform/printdoc/blocks.h"
#include "platform/printdoc/picture.h"
#include "platform/printdoc/types.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::printdoc {

// Settings of the table being defined, by the numbers the report uses.
enum class TableSetting : int {
    Rows = 1,
    Cols = 2,
    ColWidth = 13, // a length text, for a whole column
    ColSpan = 17,  // the cell covers this many columns, itself included
    Text = 18,     // a carriage return and line feed inside it break the line
    Align = 19,    // an alignment code
    BackColor = 20,
    ForeColor = 21,
    RowSpan = 41, // the cell covers this many rows, itself included
};

// A value of a table setting: a text, a number or a colour.
class TableValue {
public:
    TableValue(std::string_view text) : kind_(Kind::Text), text_(text) {}
    TableValue(const char* text) : kind_(Kind::Text), text_(text) {}
    TableValue(const std::string& text) : kind_(Kind::Text), text_(text) {}
    TableValue(int number) : kind_(Kind::Number), number_(number) {}
    TableValue(double number) : kind_(Kind::Number), number_(number) {}
    TableValue(Rgb color) : kind_(Kind::Color), color_(color) {}

    // A number as its shortest text in the locale's form.
    std::string text() const;
    // A whole number (a text read as a number, rounded); nothing when it is not one.
    std::optional<int> whole() const;
    // A colour, or a whole number read as a colour value 0x00BBGGRR.
    std::optional<Rgb> color() const;

private:
    enum class Kind : std::uint8_t { Text, Number, Color };
    Kind kind_;
    std::string text_;
    double number_ = 0;
    Rgb color_;
};

// Receives every operation in call order as one readable line (tests of the report sections).
class OperationSink {
public:
    virtual ~OperationSink() = default;
    virtual void operation(const std::string& line) = 0;
};

class RecordingSink : public OperationSink {
public:
    void operation(const std::string& line) override { lines.push_back(line); }
    std::vector<std::string> lines;
};

// Where a picture went.
struct DrawnPicture {
    bool drawn = false;
    bool missing = false; // no file at the path
    std::string error;    // why it was not drawn
    int page = 0;
    Twips left = 0, top = 0, right = 0, bottom = 0;
};

class Document {
public:
    Document();
    virtual ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    // ---- Page set-up (kept by startDoc) ------------------------------------------------------------
    // 9 A4 (the default), 1 Letter; other codes change nothing.
    void setPaperSize(int code);
    int paperSize() const { return paperCode_; }
    Twips pageWidth() const { return pageWidth_; }
    Twips pageHeight() const { return pageHeight_; }
    // Margins as length texts ("2cm"), taken to whole twips. Defaults: 1440 at the sides, 1701 (3 cm)
    // at the top and bottom, where the header and footer are drawn.
    void setMarginLeft(std::string_view length);
    void setMarginRight(std::string_view length);
    void setMarginTop(std::string_view length);
    void setMarginBottom(std::string_view length);
    Twips marginLeft() const { return marginLeft_; }
    Twips marginRight() const { return marginRight_; }
    Twips marginTop() const { return marginTop_; }
    Twips marginBottom() const { return marginBottom_; }
    // The text area's left and right edges from the page's left edge.
    Twips textLeft() const { return marginLeft_; }
    Twips textRight() const { return pageWidth_ - marginRight_; }

    // ---- Header and footer (drawn on every page) ---------------------------------------------------
    // Left, centre and right parts separated by "|"; "%d" the page number, "%n" the number of pages
    // (see page_text.h, also for putting a "%" or "|" of a project's own text in).
    void setHeader(std::string text);
    void setFooter(std::string text);
    const std::string& header() const { return header_; }
    const std::string& footer() const { return footer_; }
    void setHeaderFontName(std::string_view name);
    void setHeaderFontSize(double points);
    void setHeaderFontBold(bool on);
    void setHeaderFontItalic(bool on);
    void setHeaderFontUnderline(bool on);
    const FontSpec& headerFont() const { return headerFont_; }
    // Runs when a page is complete, before its header and footer are taken; may change the header font.
    std::function<void()> onBeforeHeader;

    // ---- Export ---------------------------------------------------------------------------------------
    void setExportFile(std::string path);
    const std::string& exportFile() const { return exportFile_; }
    // 4: RTF; any other format exports nothing.
    void setExportFormat(int format);
    int exportFormat() const { return exportFormat_; }
    // Text written unchanged into the export at the current point.
    void exportRaw(std::string_view rtf);
    // The code ("f0") under which the export's font table lists the font, listing it when new.
    std::string rtfFontCode(std::string_view fontName);
    // Lists the font under a code of the caller's choice (raw export text that names it by that code).
    void declareRtfFont(int code, std::string_view fontName);
    struct RtfFont {
        int code = 0;
        std::string name;
    };
    const std::vector<RtfFont>& rtfFonts() const { return rtfFonts_; }
    // After endDoc: the RTF text (format 4), and why the export file could not be written ("" when it
    // was written or none was set).
    const std::string& exportText() const { return exportText_; }
    const std::string& exportError() const { return exportError_; }

    // ---- The document ----------------------------------------------------------------------------------
    // Starts a new document (its content goes; set-up, header, footer and fonts stay). Output before a
    // start starts the document.
    void startDoc();
    // Places an open table, numbers the pages, writes the export. Ending an ended document changes
    // nothing; output after the end starts a new document.
    void endDoc();
    bool building() const { return building_; }
    bool ended() const { return ended_; }
    // Ends the current page; what follows starts on the next one.
    void newPage();

    // ---- Text ------------------------------------------------------------------------------------------
    void setFontName(std::string_view name);
    void setFontSize(double points);
    void setFontBold(bool on);
    void setFontItalic(bool on);
    void setFontUnderline(bool on);
    const FontSpec& font() const { return font_; }
    void setTextAlign(Align align);
    void setTextAlign(int code) { setTextAlign(alignFromCode(code)); }
    Align textAlign() const { return align_; }
    void setIndentLeft(Twips indent);
    Twips indentLeft() const { return indent_; }
    // Writes the text at the current position and moves below it; an empty text is an empty line; line
    // breaks (CR LF, LF or CR) break the line; long lines wrap at blanks.
    void paragraph(std::string_view text);
    // The height of the next output on the current page, from the page's top edge. A position below the
    // page's text area starts the next output on a new page.
    Twips currentY() const;
    void setCurrentY(Twips y);
    // The lower edge of the last output (paragraph, table or picture), on its page.
    Twips lastOutputBottom() const { return lastBottom_; }
    int currentPage() const { return static_cast<int>(pages_.size()); }

    // ---- Tables ----------------------------------------------------------------------------------------
    // A table is defined between startTable and endTable and placed at endTable; paragraphs written while
    // it is open go before it.
    void startTable();
    void endTable();
    bool tableOpen() const { return table_ != nullptr; }
    // 0 no rules, 1 a box around the table, 2 the box and rules between rows, 3 (and any other) every
    // cell boxed. Applies to the open table and the tables that follow. The default is 3.
    void setTableBorder(int code);
    int tableBorder() const { return border_; }
    // Row 0: the whole column; row and column 0: the whole table (rows, columns). Counts come first.
    void tableCell(TableSetting setting, int row, int col, const TableValue& value);
    void tableCell(TableSetting setting, const TableValue& value) { tableCell(setting, 0, 0, value); }

    // ---- Pictures --------------------------------------------------------------------------------------
    // Places the picture file with its top-left corner at (left, top) on the current page. Width and
    // height are lengths or a percentage of the picture's own size (pixels at 96 dpi); the picture is
    // made smaller, in proportion, to fit the text area's width and the page's height, and goes to a new
    // page when it does not fit below top. It does not move the current position.
    DrawnPicture drawPicture(const std::string& path, Twips left, Twips top, std::string_view width,
                             std::string_view height);
    const std::vector<PictureData>& pictures() const { return pictures_; }

    // ---- What was built ----------------------------------------------------------------------------------
    const std::vector<Block>& blocks() const { return blocks_; }
    const std::vector<Page>& pages() const { return pages_; }
    int pageCount() const { return static_cast<int>(pages_.size()); }
    // Every operation as a line, while set (null: none).
    void setSink(OperationSink* sink) { sink_ = sink; }

protected:
    // The document was started or ended (a shown preview redraws).
    virtual void contentChanged() {}
    // Forgets everything, set-up included (the window holding the document was unloaded).
    void resetDocument();

private:
    void note(const std::string& line);
    void ensureStarted();
    void ensurePage();
    void openPage();
    void closePage();
    Twips bodyTop() const { return marginTop_; }
    Twips bodyBottom() const { return pageHeight_ - marginBottom_; }
    // Moves to a new page when height does not fit below the current position (unless already at the
    // page's top).
    void makeRoom(Twips height);
    void placeTable(TableBlock table);
    void drawHeaderFooter(Page& page, int number);
    bool setMargin(Twips& margin, std::string_view length, const char* which);

    FontMetrics* metrics_ = nullptr;
    int paperCode_ = 9;
    Twips pageWidth_ = 11906;
    Twips pageHeight_ = 16838;
    Twips marginLeft_ = 1440;
    Twips marginRight_ = 1440;
    Twips marginTop_ = 1701;
    Twips marginBottom_ = 1701;
    std::string header_;
    std::string footer_;
    FontSpec headerFont_{"Arial", 9};
    std::string exportFile_;
    int exportFormat_ = 0;
    std::vector<RtfFont> rtfFonts_;
    std::string exportText_;
    std::string exportError_;

    bool building_ = false;
    bool ended_ = false;
    FontSpec font_;
    Align align_ = Align::Left;
    Twips indent_ = 0;
    int border_ = 3;
    Twips y_ = 0;
    Twips lastBottom_ = 0;
    std::unique_ptr<TableBlock> table_;
    std::vector<Block> blocks_;
    std::vector<Page> pages_;
    bool pageOpen_ = false;
    std::vector<PictureData> pictures_;
    OperationSink* sink_ = nullptr;
};

} // namespace platform::printdoc
