// The document frame that both report builders share: export and page set-up, the unit labels, the
// page header and footer (the page count is the real one, a field in the RTF), the order of the
// sections with the project note between them, the page of the additional information, and the
// report's number formatter.
#include "app/frame/frame_globals.h"
#include "app/frame/frame_support.h"
#include "app/frame/frmMain.h"
#include "app/frame/gIni.h"
#include "app/input/frmSubMain.h"
#include "app/report/frmReport.h"
#include "app/report/gReport.h"
#include "platform/base/number_format.h"
#include "platform/base/number_parse.h"
#include "platform/base/paths.h"
#include "platform/base/text.h"
#include "platform/printdoc/page_text.h"

std::string gstrFlowUnit;
std::string gstrPresUnit;
std::string gstrFluxUnit;
std::string gstrTempUnit;

namespace app {

using platform::printdoc::Document;
using platform::printdoc::literalPageText;

namespace {

constexpr const char* kCrLf = "\r\n";

// What the header and footer of both documents are made of, read once per build.
struct ProjectTexts {
    std::string name, version, author, contact, fileName, date, today;
};

// Reads the design window afresh for each build. The contact text brings its own leading blank, so
// that it can be appended straight to the author: e-mail and company give " (mail) / company",
// company alone gives " / company", and neither leaves it empty.
ProjectTexts projectTexts() {
    frmSubMain& design = appWindow<frmSubMain>();
    ProjectTexts t;
    t.name = design.txtPJTName.text();
    t.version = design.txtPJTVer.text();
    t.author = design.txtPJTBy.text();
    if (!design.txtEMail.text().empty()) t.contact = " (" + design.txtEMail.text() + ")";
    if (!design.txtComp.text().empty()) t.contact += " / " + design.txtComp.text();
    t.fileName = design.txtFileName.text();
    t.date = design.txtPJTDate.text();
    t.today = todayShortDate();
    return t;
}

// Also refreshes the global gvarProgVersion, so calling this has an effect beyond its result.
std::string programVersion() {
    gvarProgVersion = shownProgramVersion();
    return gvarProgVersion;
}

// The export file's folder is made when missing; the export reports a file it could not write.
void setUpExport(Document& document) {
    // Both builders call this before startDocument, so the export file, its format and the paper
    // size are set by the time the document starts.
    const std::string file = gReport::mExportFilePath();
    platform::makeDirs(file.substr(0, file.find_last_of('/')));
    document.setExportFile(file);
    document.setExportFormat(4);
    document.setPaperSize(9);
}

// Start of the document: header font, side margins.
void startDocument(Document& document, const std::string& headerFont) {
    document.startDoc();
    // These are only starting values: the window's before-header handlers set the header font name
    // again, with 9 points and not bold.
    document.setHeaderFontName(headerFont);
    document.setHeaderFontSize(10);
    document.setHeaderFontBold(true);
    document.setMarginLeft("2cm");
    document.setMarginRight("2cm");
}

// The body font ready for the project description's title.
void titleFont(Document& document, const std::string& fontName) {
    document.setFontName(fontName);
    document.setFontBold(true);
    document.setFontSize(12);
    document.setTextAlign(4);
}

// The case note after the system configuration, at the body size.
void projectNote(Document& document, const std::string& heading, bool english) {
    // Size and alignment are set again here because the system configuration, printed just before,
    // may have left others. Bold and underline are switched off after the heading so that the note
    // itself prints plain.
    document.setFontSize(gReport::mBodySize(english));
    document.setTextAlign(0);
    document.setFontBold(true);
    document.setFontUnderline(true);
    document.paragraph(heading);
    document.setFontBold(false);
    document.setFontUnderline(false);
    document.paragraph(appWindow<frmSubMain>().txtCaseInfo.text());
}

} // namespace

// Copies the unit texts into globals that the sections read, so it must run before printSections.
// Both builders call it, which keeps the labels in step with the design window at each build.
void frmReport::setUnitLabels() {
    frmSubMain& design = appWindow<frmSubMain>();
    gstrFlowUnit = design.cboUnit[0].text();
    gstrPresUnit = design.cboUnit[1].text();
    gstrFluxUnit = design.cboUnit[2].text();
    gstrTempUnit = design.cboUnit[3].text();
}

// Builds the localized document on vp: export set-up and unit labels first, then the header and
// footer texts, then the start of the document, and last the sections. Labels come from the
// language file, project data from the design window.
void frmReport::BuildReport(int passes) {
    Document& document = vp;
    setUpExport(document);
    setUnitLabels();
    const ProjectTexts p = projectTexts();
    const std::string version = programVersion();
    // One element more than there are texts, so that the index equals the number in the key: rh[5]
    // holds "RH005". Element 0 stays empty.
    std::array<std::string, 13> rh;
    for (int i = 1; i <= 12; ++i) {
        char key[8];
        std::snprintf(key, sizeof key, "RH%03d", i);
        rh[static_cast<std::size_t>(i)] = gIni::mReadIni("REPORT", key, gstrLangFile);
    }
    const std::string fontName = gIni::mReadIni("REPORT", "RL001", gstrLangFile);

    // The header and footer are made in two forms: the ExportLines arrays for the raw RTF, and the
    // strings given to setHeader and setFooter for the pages. A change of wording has to be made
    // in both.
    ExportLines header;
    header[0] = rh[1] + version;
    header[1] = rh[2] + " " + p.name + " (" + rh[12] + " " + p.version + ")";
    header[2] = rh[3] + " " + p.author + p.contact;
    // A project without a file name shows the label alone; otherwise a name "plant" gives the
    // label followed by "plant.zok3" and the project date in brackets.
    header[3] = p.fileName.empty() ? rh[4] : rh[4] + " " + p.fileName + ".zok3" + " (" + p.date + ")";
    document.setHeader(literalPageText(rh[1] + " " + version) + kCrLf + literalPageText(header[1]) + kCrLf +
                       literalPageText(header[2]) + kCrLf + literalPageText(header[3]) + "||" +
                       literalPageText(rh[5] + " " + p.today));
    ExportLines footer{rh[6], rh[7], rh[8], rh[9], ""};
    // Only the texts pass through literalPageText. The "||" separator and the page number and page
    // count codes stay outside it, since they must keep their special meaning.
    document.setFooter(literalPageText(rh[6] + kCrLf + rh[7] + kCrLf + rh[8] + kCrLf + rh[9] + kCrLf) + "||" +
                       literalPageText(rh[10] + " ") + std::string(platform::printdoc::kPageNumber) +
                       literalPageText(" " + rh[11] + " ") + std::string(platform::printdoc::kPageCount));

    startDocument(document, fontName);
    ExportHeaderFooter(document, header, footer, document.rtfFontCode(fontName));
    printSections(document, false, passes, fontName, gIni::mReadIni("REPORT", "RA018", gstrLangFile));
}

// Follows the same steps as BuildReport on vp2, but with its header and footer wording fixed here
// in English instead of read from the language file. Project data and unit labels still come from
// the design window, as the user entered or chose them.
void frmReport::BuildReport2(int passes) {
    Document& document = vp2;
    setUpExport(document);
    setUnitLabels();
    const ProjectTexts p = projectTexts();
    const std::string version = programVersion();
    const std::string webSite = frmMain::webSiteAddress();
    const std::string company = "HOLMVARD CHEMICAL CO., LTD.";

    ExportLines header;
    header[0] = "VELDRA v" + version;
    header[1] = "Project Name : " + p.name + " (PJT ver. " + p.version + ")";
    header[2] = "Projected By " + p.author + p.contact;
    header[3] =
        p.fileName.empty() ? "File Name: " : "File Name: " + p.fileName + ".zok3" + " (" + p.date + ")";
    document.setHeader(literalPageText(header[0]) + kCrLf + literalPageText(header[1]) + kCrLf +
                       literalPageText(header[2]) + kCrLf + literalPageText(header[3]) + "||" +
                       literalPageText(" Printed on " + p.today));
    const std::string guarantee = "NO GUARANTEE of system performance is expressed or implied.";
    const std::string engineer = "by an appropriate application engineer.";
    // The page codes in the last part are written out directly and, as in BuildReport, kept out of
    // literalPageText.
    document.setFooter(literalPageText(guarantee + "Any final design should be reviewed" + kCrLf + engineer +
                                       "These calculations are based on a feed water of acceptable quality." +
                                       kCrLf + company + kCrLf + webSite + kCrLf) +
                       "||PAGE: %d OF %n");
    const ExportLines footer{guarantee + "Any final design should be reviewed ",
                             engineer + "These calculations are based on a feed water of acceptable quality",
                             company, webSite, ""};

    startDocument(document, "ARIAL NARROW");
    document.paragraph(" ");
    ExportHeaderFooter2(document, header, footer);
    printSections(document, true, passes, "ARIAL NARROW", "Project Note");
}

// Runs the sections for either document. The description, configuration and scale procedures take
// the language as a flag, while results and water quality have a separate procedure for each
// language, so a change to one of those usually needs its twin changed too.
void frmReport::printSections(Document& document, bool english, int passes, const std::string& fontName,
                              const std::string& noteHeading) {
    titleFont(document, fontName);
    PrintProjectDescription(document, english);
    PrintSystemConfiguration(document, english, passes);
    projectNote(document, noteHeading, english);
    if (english) {
        BuildProjectionResults2(passes);
        BuildWaterQuality2(passes);
    } else {
        BuildProjectionResults(passes);
        BuildWaterQuality(passes);
    }
    // The table is started here, once, because both scale procedures write into it. They must
    // follow directly, and endDoc must stay last, after all content.
    document.newPage();
    document.startTable();
    PrintScaleCalculation(document, english, passes);
    PrintScaleRecommendations(document, english, passes);
    document.endDoc();
}

// Decimals outside 1 to 4 are treated as 0, not cut to the nearest limit: 5 gives a whole number,
// not four decimals.
std::string frmReport::FormatNum(double value, int decimals) {
    return platform::formatFigure(value, decimals >= 1 && decimals <= 4 ? decimals : 0);
}

// Lets sections pass grid or field texts as they are. With 2 decimals and point conventions, a
// blank text gives "0.00" and " 1234.5 " gives "1,234.50", while a word comes back without its
// outer blanks instead of turning into a zero.
std::string frmReport::FormatNum(std::string_view value, int decimals) {
    const std::string_view trimmed = platform::trimBlanks(value);
    if (trimmed.empty()) return FormatNum(0.0, decimals);
    const std::optional<double> number = platform::toNumber(trimmed);
    if (!number) return std::string(trimmed);
    return FormatNum(*number, decimals);
}

} // namespace app
