// The word-processor file as an office suite reads it: converted by the suite (headless, with a settings
// profile of the caller's own, since two suites sharing one lock each other out) into a flat ODT
// document, whose header and footer paragraphs are read with their text properties, and into a PDF file,
// whose fonts pdffonts lists.
#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace report_test {

// The office suite's program; empty when none is installed.
inline QString officeSuite() {
    return QStandardPaths::findExecutable(QStringLiteral("soffice"));
}

// `file` converted into `format` ("pdf", "fodt") beside it, with the suite's settings in `profile`; the
// result's path, empty when the suite made none.
inline std::filesystem::path officeConvert(const std::filesystem::path& file, const char* format,
                                           const std::filesystem::path& profile) {
    const auto out = std::filesystem::path(file).replace_extension(format);
    std::filesystem::remove(out); // a file of an earlier run proves nothing
    QProcess process;
    process.start(officeSuite(),
                  {QStringLiteral("-env:UserInstallation=file://") + QString::fromStdString(profile.string()),
                   QStringLiteral("--headless"), QStringLiteral("--convert-to"), QString::fromLatin1(format),
                   QStringLiteral("--outdir"), QString::fromStdString(file.parent_path().string()),
                   QString::fromStdString(file.string())});
    if (!process.waitForFinished(120000) || !std::filesystem::exists(out)) return {};
    return out;
}

// One paragraph of a header or footer: its text (tabs as "\t") and whether any of its text is bold or
// underlined.
struct OfficeParagraph {
    std::string text;
    bool bold = false;
    bool underline = false;
};
struct OfficeBands {
    std::vector<std::vector<OfficeParagraph>> headers, footers; // those of every page style, in order
};

// The headers and footers of a flat ODT document. A text's properties are those of its spans, innermost
// first, then of its paragraph, each style with the styles it derives from.
inline OfficeBands officeHeaderFooter(const std::filesystem::path& fodt) {
    std::ifstream in(fodt, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    struct Style {
        QString parent;
        std::map<QString, QString> text; // text properties by attribute name
    };
    std::map<QString, Style> styles;
    OfficeBands bands;
    QXmlStreamReader xml(QByteArray::fromStdString(content.str()));
    QString current;                                           // the style being read
    std::vector<std::vector<OfficeParagraph>>* band = nullptr; // the header or footer being read
    std::vector<QString> spans;                                // paragraph style, then the spans' styles
    const auto property = [&styles](QString name, const QString& attribute) {
        for (int depth = 0; !name.isEmpty() && depth < 20; ++depth) {
            const auto style = styles.find(name);
            if (style == styles.end()) break;
            const auto value = style->second.text.find(attribute);
            if (value != style->second.text.end()) return value->second;
            name = style->second.parent;
        }
        return QString();
    };
    const auto addText = [&](const std::string& text) {
        if (band == nullptr || band->empty() || band->back().empty()) return;
        OfficeParagraph& paragraph = band->back().back();
        paragraph.text += text;
        if (text.find_first_not_of(" \t") == std::string::npos) return;
        for (auto style = spans.rbegin(); style != spans.rend(); ++style) {
            const QString weight = property(*style, QStringLiteral("font-weight"));
            if (!weight.isEmpty()) {
                paragraph.bold |= weight == QStringLiteral("bold") || weight.toInt() >= 600;
                break;
            }
        }
        for (auto style = spans.rbegin(); style != spans.rend(); ++style) {
            const QString underline = property(*style, QStringLiteral("text-underline-style"));
            if (!underline.isEmpty()) {
                paragraph.underline |= underline != QStringLiteral("none");
                break;
            }
        }
    };
    while (!xml.atEnd()) {
        xml.readNext();
        const QStringView name = xml.name();
        if (xml.isStartElement()) {
            if (name == QStringLiteral("style")) {
                current = xml.attributes().value(QStringLiteral("style:name")).toString();
                styles[current].parent =
                    xml.attributes().value(QStringLiteral("style:parent-style-name")).toString();
            } else if (name == QStringLiteral("text-properties") && !current.isEmpty()) {
                for (const QXmlStreamAttribute& a : xml.attributes())
                    styles[current].text[a.name().toString()] = a.value().toString();
            } else if (name == QStringLiteral("header") || name == QStringLiteral("footer")) {
                band = name == QStringLiteral("header") ? &bands.headers : &bands.footers;
                band->emplace_back();
            } else if (band != nullptr && (name == QStringLiteral("p") || name == QStringLiteral("h"))) {
                band->back().emplace_back();
                spans = {xml.attributes().value(QStringLiteral("text:style-name")).toString()};
            } else if (band != nullptr && name == QStringLiteral("span")) {
                spans.push_back(xml.attributes().value(QStringLiteral("text:style-name")).toString());
            } else if (name == QStringLiteral("tab")) {
                addText("\t");
            } else if (name == QStringLiteral("s")) {
                addText(" ");
            }
        } else if (xml.isEndElement()) {
            if (name == QStringLiteral("style")) current.clear();
            if (name == QStringLiteral("header") || name == QStringLiteral("footer")) band = nullptr;
            if (name == QStringLiteral("span") && spans.size() > 1) spans.pop_back();
        } else if (xml.isCharacters()) {
            addText(xml.text().toString().toStdString());
        }
    }
    return bands;
}

// The names of the fonts a PDF file uses, as pdffonts lists them (the subset prefix dropped).
inline std::vector<std::string> pdfFontNames(const std::filesystem::path& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdffonts"), {QString::fromStdString(pdf.string())});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
    std::istringstream lines(process.readAllStandardOutput().toStdString());
    std::vector<std::string> names;
    std::string line;
    for (int n = 0; std::getline(lines, line); ++n) {
        if (n < 2 || line.empty()) continue; // the heading and its rule
        std::string font = line.substr(0, line.find(' '));
        if (font.size() > 7 && font[6] == '+') font = font.substr(7);
        names.push_back(font);
    }
    return names;
}

// The word-processor file read by the office suite looks as the preview draws header and footer: four
// header lines, the file's line with the printing date at its right; four footer lines and the page
// number below them; none of them bold or underlined; and every font of it, the page numbers' included,
// a sans-serif one like the report's (`pdf` is the suite's PDF file of `rtf`).
inline void expectHeaderFooterAsOnThePages(const std::filesystem::path& rtf, const std::filesystem::path& pdf,
                                           const std::filesystem::path& profile, const std::string& fileLine,
                                           const std::string& printedOn, const std::string& pageLabel) {
    SCOPED_TRACE(rtf.filename().string());
    const std::vector<std::string> fonts = pdfFontNames(pdf);
    ASSERT_FALSE(fonts.empty());
    for (const std::string& font : fonts)
        EXPECT_EQ(font.find("Serif"), std::string::npos) << font;
    const std::filesystem::path fodt = officeConvert(rtf, "fodt", profile);
    ASSERT_FALSE(fodt.empty()) << "the office suite made no flat ODT document";
    const OfficeBands bands = officeHeaderFooter(fodt);
    ASSERT_FALSE(bands.headers.empty());
    ASSERT_FALSE(bands.footers.empty());
    for (const auto* kind : {&bands.headers, &bands.footers})
        for (const auto& band : *kind)
            for (const OfficeParagraph& paragraph : band) {
                EXPECT_FALSE(paragraph.bold) << paragraph.text;
                EXPECT_FALSE(paragraph.underline) << paragraph.text;
            }
    const auto& header = bands.headers.front();
    ASSERT_EQ(header.size(), 4u);
    EXPECT_EQ(header[3].text.rfind(fileLine, 0), 0u) << header[3].text;
    EXPECT_NE(header[3].text.find(printedOn, header[3].text.find('\t')), std::string::npos) << header[3].text;
    const auto& footer = bands.footers.front();
    ASSERT_EQ(footer.size(), 5u);
    EXPECT_EQ(footer[4].text.rfind("\t\t" + pageLabel, 0), 0u) << footer[4].text;
}

} // namespace report_test
