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

class CaseWriter {
public:
    CaseWriter(const platform::Grid& store, int caseNo) : store_(store), c_(caseNo) {}

    void put(std::string_view keyName, int row, bool numberForm = false) {
        const std::string text = store_.text(c_, row);
        current_->entries.emplace_back(std::string(keyName),
                                       numberForm ? numberFormValue(text) : fileValue(text));
    }
    void putValue(std::string_view keyName, std::string value) {
        current_->entries.emplace_back(std::string(keyName), std::move(value));
    }
    void begin(std::string_view suffix) {
        sections_.push_back(Section{caseSection(c_, suffix), {}});
        current_ = &sections_.back();
    }
    // The store's whole number of that row, or 0 (none) when it holds none within 1..most.
    int count(int row, int most) const { return wholeNumberIn(store_.text(c_, row), 1, most).value_or(0); }
    std::vector<Section> take() { return std::move(sections_); }

private:
    const platform::Grid& store_;
    int c_;
    std::vector<Section> sections_;
    Section* current_ = nullptr;
};

std::vector<Section> caseSections(const platform::Grid& store, int c) {
    CaseWriter out(store, c);
    out.begin(kProjectSuffix);
    for (int k = 0; k <= 8; ++k) {
        if (k == 6)
            out.putValue(key("PTB000", k), std::to_string(c));
        else
            out.put(key("PTB000", k), CASE_ROW_HEADER(k < 6 ? k : k - 1));
    }
    out.begin(kUnitSuffix);
    for (int kind = 0; kind <= 3; ++kind)
        out.put(key("UCB000", kind), CASE_ROW_UNIT(kind));

    out.begin(kFeedSuffix);
    out.put("FTB00000", CASE_ROW_FEED_QTY);
    out.put("FCK00000", CASE_ROW_ION_ANALYSIS);
    for (int j = 0; j <= 2; ++j) {
        out.put(key("FCB000", j), CASE_ROW_WATER_SOURCE(j));
        for (int box = 0; box < CASE_FEED_BOXES; ++box)
            out.put(key("FTB00" + std::to_string(box + 1), j), CASE_ROW_FEED_BOX(j, box), box == 6);
    }
    for (int j = 0; j <= 2; ++j)
        for (int rr = 1; rr <= ION_COUNT; ++rr)
            out.put(key("FSS" + std::to_string(j), rr, IONS_COL_MGL), CASE_ROW_ION(j, rr));
    for (int cc = 2; cc <= FEEDINFO_COLS; ++cc)
        for (int rr = 1; rr <= FEEDINFO_ROWS; ++rr)
            out.put(key("FSS3", rr, cc), CASE_ROW_FEED_INFO(cc, rr));

    out.begin(kScaleSuffix);
    out.put("SCB00001", CASE_ROW_DO_CHEM);
    const int scaleRows[] = {CASE_ROW_SYS_RECV,     CASE_ROW_SCALE_TEMP, CASE_ROW_CA_LEAKAGE,
                             CASE_ROW_MG_LEAKAGE,   CASE_ROW_CHEM_CONCE, CASE_ROW_CHEM_DO_RATE,
                             CASE_ROW_MANUFACTURER, CASE_ROW_MODEL,      CASE_ROW_DO_RATE};
    for (int k = 0; k <= 8; ++k)
        out.put(key("STB000", k), scaleRows[k]);
    for (int k = 0; k <= 2; ++k)
        out.put(key("SCK000", k), CASE_ROW_SCALE_CHECK(k));
    out.put("SSS00102", CASE_ROW_SCALE_ADJ_PH);

    out.begin(kSystemSuffix);
    const int systemRows[] = {CASE_ROW_PASS_QTY,     CASE_ROW_SYS_TEMP,  CASE_ROW_2ND_CONC,
                              CASE_ROW_2ND_ADJUSTED, CASE_ROW_POST_CONC, CASE_ROW_POST_ADJUSTED};
    for (int k = 0; k <= 5; ++k)
        out.put(key("MTB000", k), systemRows[k]);
    out.put("MCB00000", CASE_ROW_2ND_CHEM);
    out.put("MCB00001", CASE_ROW_POST_CHEM);
    for (int option = 0; option <= 10; ++option)
        out.put(key("MCK000", option), CASE_ROW_SYSTEM_CHECK(option));
    for (int cc : CASE_TABLE_COLS)
        for (int rr = 1; rr <= PASS_ROW_ARRAY_COUNT; ++rr)
            out.put(key("MSS0", rr, cc), CASE_ROW_PASS(cc, rr));
    for (int cc : CASE_TABLE_COLS)
        out.put(key("MSS0", PASS_ROW_SPLIT, cc), CASE_ROW_PASS_SPLIT(cc));
    int arrays[MAX_PASSES + 1] = {0, 0, 0};
    for (int p = 1; p <= MAX_PASSES; ++p) {
        arrays[p] = out.count(CASE_ROW_PASS(p, PASS_ROW_ARRAY_COUNT), CASE_MAX_ARRAYS);
        const std::string prefix = "MSS" + std::to_string(p);
        for (int aa = 1; aa <= arrays[p]; ++aa) {
            for (int rr = 1; rr <= CASE_ARRAY_ROWS; ++rr)
                out.put(key(prefix, rr, aa), CASE_ROW_ARRAY(p, aa, rr));
            out.put(key(prefix, ARRAY_ROW_KINDS, aa), CASE_ROW_ARRAY_KINDS(p, aa));
        }
    }
    for (int p = 1; p <= MAX_PASSES; ++p)
        for (int aa = 1; aa <= arrays[p]; ++aa)
            for (int kk = 1; kk <= CASE_MAX_KINDS; ++kk) {
                if (out.count(CASE_ROW_ARRAY_KINDS(p, aa), CASE_MAX_KINDS) < kk) continue;
                for (int rr = 1; rr <= CASE_ARRAY_ROWS; ++rr)
                    out.put(key("H" + std::to_string(p), rr, kk, aa), CASE_ROW_HYBRID(p, aa, kk, rr));
            }
    for (int cc : CASE_TABLE_COLS)
        for (int rr = 1; rr <= ARRREC_ROWS; ++rr)
            out.put(key("MSS3", rr, cc), CASE_ROW_RECYCLE(cc, rr));
    return out.take();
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
