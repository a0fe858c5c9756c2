// The report window: the localized report document `vp` in a page preview (its RTF export is the word-
// processor file) and the hidden English document `vp2` (the source of the PDF file), built when the
// window loads; the commands "Save as PDF file", "Save as MS word file" and "Copy Image". The window
// also carries the document frame that both builders share, the raw RTF of the header, footer and
// picture, and the report's number formatter; the report sections are member procedures of their own
// units (frmReport_*.cpp).
#pragma once

#include "app/frame/app_windows.h"
#include "platform/forms/forms.h"
#include "platform/printdoc/print_document.h"

#include <array>
#include <string>
#include <string_view>

// The report's unit labels: the shown texts of the design window's unit lists, set by each builder
// before its first page and only read by the sections.
extern std::string gstrFlowUnit;
extern std::string gstrPresUnit;
extern std::string gstrFluxUnit;
extern std::string gstrTempUnit;

namespace app {

// Header and footer lines handed to the RTF export: elements 0 to 4, an element not set is empty.
using ExportLines = std::array<std::string, 5>;

class frmReport : public platform::forms::Form {
public:
    explicit frmReport(WindowKey);

    platform::forms::CommandButton cmdPDF{this, "cmdPDF"};
    platform::forms::CommandButton cmdWord{this, "cmdWord"};
    platform::forms::CommandButton CmdCopy{this, "CmdCopy"};
    platform::printdoc::PrintDocument vp{this, "vp"};   // localized: preview, RTF export, page image
    platform::printdoc::PrintDocument vp2{this, "vp2"}; // English, hidden: the PDF file

    // ---- Commands ------------------------------------------------------------------------------------
    void cmdPDF_Click();
    void cmdWord_Click();
    void CmdCopy_Click();
    // The header font of each document, set before a page's header is drawn: kPageHeaderPoints, not
    // bold. The RTF export writes header and footer at that size too.
    static constexpr double kPageHeaderPoints = 9;
    void vp_BeforeHeader();
    void vp2_BeforeHeader();

    // ---- Document frame ------------------------------------------------------------------------------
    // The localized document on vp and the English one on vp2, for the number of passes (1 or 2).
    void BuildReport(int passes);
    void BuildReport2(int passes);
    // The report's numbers: "###,##0" with 0 to 4 decimals in the locale's separators, rounded as the
    // result window rounds (platform::formatFigure). A blank text is 0; a text that is not a number comes
    // back trimmed.
    static std::string FormatNum(std::string_view value, int decimals);
    static std::string FormatNum(double value, int decimals);

    // ---- Raw RTF of the export -----------------------------------------------------------------------
    // The header and footer groups with the report font's code (f999 when none is given), and with the
    // fixed codes of the English document. Nothing when the document has no export file.
    static void ExportHeaderFooter(platform::printdoc::Document& document, const ExportLines& avntHeader,
                                   const ExportLines& avntFooter, std::string_view astrFontCode);
    static void ExportHeaderFooter2(platform::printdoc::Document& document, const ExportLines& avntHeader,
                                    const ExportLines& avntFooter);
    // The picture file as a PNG picture at 80 % of its size (at most the text width), indented as the
    // document's text. False when nothing was written: no export file, or the picture cannot be read
    // (a missing file says nothing; another failure is shown once per build of the window).
    bool ExportPicture(platform::printdoc::Document& document, const std::string& sPicFile, bool bEmbed);

    // ---- Report sections (written by their own units) ------------------------------------------------
    // Each writes into the document being built: vp with the texts of the language file, vp2 (english)
    // with fixed English texts.
    void PrintProjectDescription(platform::printdoc::Document& document, bool english);
    void PrintSystemConfiguration(platform::printdoc::Document& document, bool english, int passes);
    void BuildProjectionResults(int passes);
    void BuildProjectionResults2(int passes);
    void BuildWaterQuality(int passes);
    void BuildWaterQuality2(int passes);
    // The additional-information page, into the table that the frame has started on a new page.
    void PrintScaleCalculation(platform::printdoc::Document& document, bool english, int passes);
    void PrintScaleRecommendations(platform::printdoc::Document& document, bool english, int passes);

protected:
    void design() override;
    void Form_Load() override;
    void Form_Resize() override;

private:
    void setUnitLabels();
    // The sections in their order, the project note between them, the additional-information page, and
    // the end of the document: the same in both builders.
    void printSections(platform::printdoc::Document& document, bool english, int passes,
                       const std::string& fontName, const std::string& noteHeading);
    bool pictureErrorShown_ = false;
};

} // namespace app
