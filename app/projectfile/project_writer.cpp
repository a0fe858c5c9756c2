// The project-file writer: every case of the store, in the order a file written from scratch holds its
// keys, merged into the file's current content and written at once.
#include "app/frame/frame_globals.h"
#include "app/frame/frmLanSel.h"
#include "app/projectfile/case_rows.h"
#include "app/projectfile/case_values.h"
#include "app/projectfile/design_controls.h"
#include "app/projectfile/gFileHandle.h"
#include "app/projectfile/project_keys.h"
#include "app/projectfile/project_text.h"
#include "platform/base/number_format.h"
#include "platform/base/number_parse.h"
#include "platform/base/text.h"
#include "platform/ini/atomic_file.h"
#include "platform/ini/ini_numbers.h"

#include <system_error>

namespace gFileHandle {

namespace fs = std::filesystem;
using namespace app::tables;
using Section = ProjectText::SectionWrite;

namespace {

// A value as the file holds it: one line of UTF-8 (a line break or NUL would split or cut the line; the
// case note carries its breaks as "$CR$" already), a number in the file form.
std::string fileValue(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    for (const char ch : text)
        if (ch != '\r' && ch != '\n' && ch != '\0') line += ch;
    if (!platform::isValidUtf8(line)) line = platform::toUtf8(line);
    return platform::fileFormOfNumber(line, gstrDecimalSep, gstrThousandSep);
}

// The total cations are written in number form: the shortest text of the number.
std::string numberFormValue(std::string_view text) {
    const std::optional<double> value = platform::toNumber(text);
    return value ? platform::fileNumberText(*value) : fileValue(text);
}

std::vector<Section> caseSections(const platform::Grid& store, int c) {
    std::vector<Section> sections;
    forEachCaseKey([&](int row, int most) { return wholeNumberIn(store.text(c, row), 1, most).value_or(0); },
                   [&](const CaseKey& k) {
                       if (sections.empty() || !sections.back().name.ends_with(k.suffix))
                           sections.push_back(Section{caseSection(c, k.suffix), {}});
                       if (k.row == 0) {
                           sections.back().entries.emplace_back(k.name.str(), std::to_string(c));
                           return;
                       }
                       const std::string text = store.text(c, k.row);
                       sections.back().entries.emplace_back(k.name.str(), k.numberForm ? numberFormValue(text)
                                                                                       : fileValue(text));
                   });
    return sections;
}

// The language dialog's list position; reading it loads the dialog unseen when it is not loaded.
Section languageSection() {
    return Section{std::string(kLanguageSection),
                   {{std::string(kLanguageKey),
                     std::to_string(app::appWindow<app::frmLanSel>().cboLanguage.listIndex())}}};
}

platform::IniStatus writeMerged(const std::string& file, const std::vector<Section>& sections, int cases,
                                std::string* why) {
    const fs::path path(file);
    std::error_code ec;
    if (path.has_parent_path() && !fs::is_directory(path.parent_path(), ec)) {
        if (why) *why = std::string(platform::iniStatusText(platform::IniStatus::NoFolder));
        return platform::IniStatus::NoFolder;
    }
    ProjectText existing;
    if (ProjectText::read(path, existing) == ProjectText::Load::Failed) {
        // Never write over what could not be read: it may be someone's file that only looks unreadable.
        if (why) *why = std::string(platform::iniStatusText(platform::IniStatus::ReadFailed));
        return platform::IniStatus::ReadFailed;
    }
    const std::string text = existing.merged(sections, [cases](std::string_view name) {
        int n = 0;
        return cases > 0 && isCaseSection(name, n) && n > cases;
    });
    if (const std::error_code error = platform::writeFileAtomically(path, text)) {
        if (why)
            *why = std::string(platform::iniStatusText(platform::IniStatus::WriteFailed)) + ": " +
                   error.message();
        return platform::IniStatus::WriteFailed;
    }
    return platform::IniStatus::Ok;
}

std::vector<Section> projectSections(int cases) {
    const platform::Grid& store = designWindow().grdSSCase.grid();
    std::vector<Section> sections{languageSection()};
    for (int c = 1; c <= cases; ++c)
        for (Section& s : caseSections(store, c))
            sections.push_back(std::move(s));
    sections.push_back(Section{std::string(kCaseSection), {{std::string(kCaseKey), std::to_string(cases)}}});
    return sections;
}

} // namespace

platform::IniStatus mCaseSave(const std::string& file, int caseNo) {
    std::vector<Section> sections{languageSection()};
    for (Section& s : caseSections(designWindow().grdSSCase.grid(), caseNo))
        sections.push_back(std::move(s));
    return writeMerged(file, sections, 0, nullptr);
}

std::string projectFileText(const ProjectText& existing, int cases) {
    return existing.merged(projectSections(cases), [cases](std::string_view name) {
        int n = 0;
        return isCaseSection(name, n) && n > cases;
    });
}

platform::IniStatus saveProjectFile(const std::string& file, int cases, std::string* why) {
    return writeMerged(file, projectSections(cases), cases, why);
}

} // namespace gFileHandle
