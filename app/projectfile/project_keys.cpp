// Section and key names of project files.
#include "app/projectfile/project_keys.h"

#include "app/projectfile/case_rows.h"
#include "platform/base/text.h"

#include <algorithm>

namespace gFileHandle {

// Splits the name at its first underscore: "12_feed" gives the number 12 and the suffix "_feed",
// which matches kFeedSuffix whatever its letter case. caseNo is written only when both halves fit;
// on false the caller's value is untouched.
bool isCaseSection(std::string_view name, int& caseNo) {
    const std::size_t underscore = name.find('_');
    // At most nine digits may stand before the underscore, so n below ends at 999999999 or less
    // and cannot overflow a 32-bit int. Refusing position 0 also keeps number.front() valid.
    if (underscore == 0 || underscore == std::string_view::npos || underscore > 9) return false;
    const std::string_view number = name.substr(0, underscore);
    // Only the spelling the writer uses: "01_PROJECT" is nobody's section.
    if (number.front() == '0') return false;
    int n = 0;
    for (const char ch : number) {
        if (ch < '0' || ch > '9') return false;
        n = n * 10 + (ch - '0');
    }
    const std::string_view suffix = name.substr(underscore);
    for (const std::string_view known :
         {kProjectSuffix, kUnitSuffix, kFeedSuffix, kScaleSuffix, kSystemSuffix})
        if (platform::equalsNoCase(suffix, known)) {
            caseNo = n;
            return true;
        }
    return false;
}

KeyName::KeyName(std::string_view prefix) {
    // The prefix is cut to 17 characters so that seven digits always fit behind it, as many as the
    // longest name here takes: "H" with one digit and three two-digit fields.
    size_ = std::min(prefix.size(), sizeof(text_) - 7);
    prefix.copy(text_, size_);
}

KeyName& KeyName::digit(int n) {
    // Only the units digit of n goes in, and a digit that finds the buffer full is dropped. n must
    // not be negative, or the character falls below '0'.
    if (size_ < sizeof(text_)) text_[size_++] = static_cast<char>('0' + n % 10);
    return *this;
}

KeyName& KeyName::two(int n) {
    return digit(n / 10).digit(n);
}

// The order matters to the callbacks: each row that count is asked about has already gone to
// `each`, so counts may come from values gathered on the way.
void forEachCaseKey(const std::function<int(int row, int most)>& count,
                    const std::function<void(const CaseKey&)>& each) {
    using Kind = CaseKey::Kind;
    using namespace app::tables;
    std::string_view suffix;
    // put holds suffix by reference, so assigning suffix moves all later keys into the next
    // section.
    const auto put = [&](KeyName name, int row, Kind kind = Kind::Number, bool numberForm = false) {
        each(CaseKey{suffix, name, row, kind, numberForm});
    };
    suffix = kProjectSuffix;
    // Key 6 has no row in the store, so the keys behind it sit one header row lower: k = 7 takes
    // header 6, k = 8 header 7.
    for (int k = 0; k <= 8; ++k)
        put(key("PTB000", k), k == 6 ? 0 : CASE_ROW_HEADER(k < 6 ? k : k - 1), Kind::FreeText);
    suffix = kUnitSuffix;
    for (int kind = 0; kind <= 3; ++kind)
        put(key("UCB000", kind), CASE_ROW_UNIT(kind), Kind::Choice);

    suffix = kFeedSuffix;
    put(KeyName("FTB00000"), CASE_ROW_FEED_QTY, Kind::Count);
    put(KeyName("FCK00000"), CASE_ROW_ION_ANALYSIS, Kind::Choice);
    for (int j = 0; j <= 2; ++j) {
        put(key("FCB000", j), CASE_ROW_WATER_SOURCE(j), Kind::Choice);
        // Box 6 of feed 2 is "FTB00702". The box has a single digit: a tenth box would wrap to 0
        // and, for feed 0, repeat "FTB00000", the feed count's key.
        for (int box = 0; box < CASE_FEED_BOXES; ++box)
            put(KeyName("FTB00").digit(box + 1).two(j), CASE_ROW_FEED_BOX(j, box), Kind::Number, box == 6);
    }
    for (int j = 0; j <= 2; ++j)
        for (int rr = 1; rr <= ION_COUNT; ++rr)
            put(KeyName("FSS").digit(j).two(rr).two(IONS_COL_MGL), CASE_ROW_ION(j, rr));
    for (int cc = 2; cc <= FEEDINFO_COLS; ++cc)
        for (int rr = 1; rr <= FEEDINFO_ROWS; ++rr)
            put(key("FSS3", rr, cc), CASE_ROW_FEED_INFO(cc, rr));

    suffix = kScaleSuffix;
    put(KeyName("SCB00001"), CASE_ROW_DO_CHEM, Kind::Choice);
    // The position in this list is the key's number, so reordering it would attach the values of
    // existing files to other rows.
    const int scaleRows[] = {CASE_ROW_SYS_RECV,     CASE_ROW_SCALE_TEMP, CASE_ROW_CA_LEAKAGE,
                             CASE_ROW_MG_LEAKAGE,   CASE_ROW_CHEM_CONCE, CASE_ROW_CHEM_DO_RATE,
                             CASE_ROW_MANUFACTURER, CASE_ROW_MODEL,      CASE_ROW_DO_RATE};
    for (int k = 0; k <= 8; ++k)
        put(key("STB000", k), scaleRows[k], k == 6 || k == 7 ? Kind::FreeText : Kind::Number);
    for (int k = 0; k <= 2; ++k)
        put(key("SCK000", k), CASE_ROW_SCALE_CHECK(k), Kind::Choice);
    put(KeyName("SSS00102"), CASE_ROW_SCALE_ADJ_PH);

    suffix = kSystemSuffix;
    const int systemRows[] = {CASE_ROW_PASS_QTY,     CASE_ROW_SYS_TEMP,  CASE_ROW_2ND_CONC,
                              CASE_ROW_2ND_ADJUSTED, CASE_ROW_POST_CONC, CASE_ROW_POST_ADJUSTED};
    for (int k = 0; k <= 5; ++k)
        put(key("MTB000", k), systemRows[k], k == 0 ? Kind::Count : Kind::Number);
    put(KeyName("MCB00000"), CASE_ROW_2ND_CHEM, Kind::Choice);
    put(KeyName("MCB00001"), CASE_ROW_POST_CHEM, Kind::Choice);
    for (int option = 0; option <= 10; ++option)
        put(key("MCK000", option), CASE_ROW_SYSTEM_CHECK(option), Kind::Choice);
    for (int cc : CASE_TABLE_COLS)
        for (int rr = 1; rr <= PASS_ROW_ARRAY_COUNT; ++rr)
            put(key("MSS0", rr, cc), CASE_ROW_PASS(cc, rr),
                rr == PASS_ROW_ARRAY_COUNT ? Kind::Count : Kind::Number);
    for (int cc : CASE_TABLE_COLS)
        put(key("MSS0", PASS_ROW_SPLIT, cc), CASE_ROW_PASS_SPLIT(cc));
    // Indexed by pass from 1, entry 0 unused. The counts are kept because the H keys follow only
    // after the array keys of all passes.
    int arrays[MAX_PASSES + 1] = {0, 0, 0};
    for (int p = 1; p <= MAX_PASSES; ++p) {
        // A count of 0 leaves the pass without array and H keys. The pass quantity is not
        // consulted here.
        arrays[p] = count(CASE_ROW_PASS(p, PASS_ROW_ARRAY_COUNT), CASE_MAX_ARRAYS);
        for (int aa = 1; aa <= arrays[p]; ++aa) {
            // Row 4 of array 3 in pass 2 is "MSS20403". A pass digit of 0 or 3 would run into the
            // pass table's or the recycle table's names.
            for (int rr = 1; rr <= CASE_ARRAY_ROWS; ++rr)
                put(KeyName("MSS").digit(p).two(rr).two(aa), CASE_ROW_ARRAY(p, aa, rr),
                    rr == ARRAY_ROW_MODEL ? Kind::FreeText : Kind::Number);
            put(KeyName("MSS").digit(p).two(ARRAY_ROW_KINDS).two(aa), CASE_ROW_ARRAY_KINDS(p, aa),
                Kind::Count);
        }
    }
    for (int p = 1; p <= MAX_PASSES; ++p)
        for (int aa = 1; aa <= arrays[p]; ++aa)
            for (int kk = 1; kk <= CASE_MAX_KINDS; ++kk) {
                // With a count of 2, kinds 1 and 2 are written and higher ones skipped; with 0 the
                // array has no H key.
                if (count(CASE_ROW_ARRAY_KINDS(p, aa), CASE_MAX_KINDS) < kk) continue;
                // The name puts the kind before the array, unlike the loops: pass 1, row 4, kind
                // 2, array 3 is "H1040203".
                for (int rr = 1; rr <= CASE_ARRAY_ROWS; ++rr)
                    put(KeyName("H").digit(p).two(rr).two(kk).two(aa), CASE_ROW_HYBRID(p, aa, kk, rr),
                        rr == ARRAY_ROW_MODEL ? Kind::FreeText : Kind::Number);
            }
    for (int cc : CASE_TABLE_COLS)
        for (int rr = 1; rr <= ARRREC_ROWS; ++rr)
            put(key("MSS3", rr, cc), CASE_ROW_RECYCLE(cc, rr));
}

} // namespace gFileHandle
