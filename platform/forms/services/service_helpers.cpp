// Shared parts of the services: message-box choices, file filters, launch checks, the system clock and
// the scoped wait cursor.
#include "platform/forms/services/services.h"

#include <cctype>
#include <ctime>
#include <filesystem>
#include <unistd.h>

namespace platform::forms {

// ---- Message boxes --------------------------------------------------------------------------------

int buttonCount(MsgButtons buttons) {
    switch (buttons) {
    case MsgButtons::OK:
        return 1;
    case MsgButtons::OKCancel:
    case MsgButtons::YesNo:
        return 2;
    case MsgButtons::YesNoCancel:
        return 3;
    }
    // Reached only by a value that no case names; it counts as a single button.
    return 1;
}

// Cancel fits OKCancel and YesNoCancel but not YesNo. A button set that no case names accepts no
// answer at all.
bool isAnswerOf(MsgAnswer answer, MsgButtons buttons) {
    switch (buttons) {
    case MsgButtons::OK:
        return answer == MsgAnswer::OK;
    case MsgButtons::OKCancel:
        return answer == MsgAnswer::OK || answer == MsgAnswer::Cancel;
    case MsgButtons::YesNo:
        return answer == MsgAnswer::Yes || answer == MsgAnswer::No;
    case MsgButtons::YesNoCancel:
        return answer == MsgAnswer::Yes || answer == MsgAnswer::No || answer == MsgAnswer::Cancel;
    }
    return false;
}

std::string answerName(MsgAnswer answer) {
    switch (answer) {
    case MsgAnswer::OK:
        return "OK";
    case MsgAnswer::Cancel:
        return "Cancel";
    case MsgAnswer::Yes:
        return "Yes";
    case MsgAnswer::No:
        return "No";
    }
    return "?";
}

// The request goes to whichever message-box service is in force at this moment, and its answer
// comes back unchecked.
MsgAnswer msgBox(std::string text, MsgButtons buttons, MsgIcon icon, std::string title, int defaultButton) {
    MessageBoxRequest request;
    request.text = std::move(text);
    request.title = std::move(title);
    request.buttons = buttons;
    request.icon = icon;
    request.defaultButton = defaultButton;
    return messageBoxes().show(request);
}

// ---- File filters ---------------------------------------------------------------------------------

std::vector<FileFilter> parseFileFilter(std::string_view filter) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Empty pieces are kept so that descriptions stay at even positions and patterns at odd ones.
    // The start may equal the size: "A|" gives "A" and "". The second condition keeps an empty
    // filter from producing one empty piece.
    while (start <= filter.size() && !filter.empty()) {
        const std::size_t bar = filter.find('|', start);
        const std::size_t end = bar == std::string_view::npos ? filter.size() : bar;
        parts.emplace_back(filter.substr(start, end - start));
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    std::vector<FileFilter> filters;
    // An unpaired last piece is dropped: "Text|*.txt|All" has three pieces and gives one filter.
    // Adding to i, rather than subtracting from the unsigned size, avoids a wrap when there are no
    // pieces.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        FileFilter f;
        f.description = parts[i];
        std::string_view patterns = parts[i + 1];
        std::size_t p = 0;
        // For "*.txt; *.log;" the pieces are "*.txt", " *.log" and "". The space is trimmed, the
        // empty piece is skipped, and two patterns remain.
        while (p <= patterns.size()) {
            const std::size_t semi = patterns.find(';', p);
            const std::size_t end = semi == std::string_view::npos ? patterns.size() : semi;
            std::string_view one = patterns.substr(p, end - p);
            while (!one.empty() && one.front() == ' ')
                one.remove_prefix(1);
            while (!one.empty() && one.back() == ' ')
                one.remove_suffix(1);
            if (!one.empty()) f.patterns.emplace_back(one);
            if (semi == std::string_view::npos) break;
            p = semi + 1;
        }
        // A pair without a usable pattern is dropped with its description, so each returned filter
        // has at least one pattern.
        if (!f.patterns.empty()) filters.push_back(std::move(f));
    }
    return filters;
}

// ---- Launcher -------------------------------------------------------------------------------------

bool isWebUrl(std::string_view url) {
    std::string_view rest;
    // Only the URL's character is lowered, so the prefix must be given in lower case. The cast is
    // needed because tolower is undefined for negative char values.
    auto startsWithNoCase = [&url](std::string_view prefix) {
        if (url.size() < prefix.size()) return false;
        for (std::size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        return true;
    };
    if (startsWithNoCase("https://")) {
        rest = url.substr(8);
    } else if (startsWithNoCase("http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    // The whole URL is scanned, not just the host. Bytes from 0x80 up pass, so UTF-8 text is
    // accepted.
    for (const char c : url) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F || c == '"' || c == '\\') return false;
    }
    // The authority ends at the first slash, question mark or hash, or at the end if there is
    // none. "host:80/a" gives "host:80", which passes; ":80/a" has a port but no host and is
    // refused.
    const std::size_t hostEnd = rest.find_first_of("/?#");
    const std::string_view authority = rest.substr(0, hostEnd);
    const std::size_t at = authority.rfind('@');
    const std::string_view host = at == std::string_view::npos ? authority : authority.substr(at + 1);
    return !host.empty() && host.front() != ':';
}

// The error_code overload makes a failed lookup count as "does not exist" instead of throwing, so
// the caller gets Refused.
LaunchResult Launcher::openPath(const std::string& path) {
    std::error_code error;
    if (path.empty() || !std::filesystem::exists(path, error)) return LaunchResult::Refused;
    return launchPath(path);
}

LaunchResult Launcher::openUrl(const std::string& url) {
    if (!isWebUrl(url)) return LaunchResult::Refused;
    return launchUrl(url);
}

// All checks come before launchProgram, so an implementation receives only requests that passed
// them. is_regular_file follows symbolic links: a link to a program passes, while a directory is
// refused although it may carry execute bits.
LaunchResult Launcher::startProgram(const std::string& absolutePath,
                                    const std::vector<std::string>& arguments) {
    const std::filesystem::path program(absolutePath);
    std::error_code error;
    if (!program.is_absolute() || !std::filesystem::is_regular_file(program, error))
        return LaunchResult::Refused;
    // access() grants X_OK to root for any file with one execute bit; a file with none is no program.
    using std::filesystem::perms;
    // If this lookup fails, the permissions are perms::unknown, which has every bit set, so the
    // access() call below decides.
    const perms mode = std::filesystem::status(program, error).permissions();
    if ((mode & (perms::owner_exec | perms::group_exec | perms::others_exec)) == perms::none ||
        ::access(absolutePath.c_str(), X_OK) != 0)
        return LaunchResult::Refused;
    // Programs receive arguments as null-terminated strings, so "a", a null and "b" would arrive
    // as just "a".
    for (const std::string& a : arguments)
        if (a.find('\0') != std::string::npos) return LaunchResult::Refused;
    return launchProgram(absolutePath, arguments);
}

// ---- Clock and wait cursor ------------------------------------------------------------------------

DateTime SystemClock::now() {
    // localtime_r fills the caller's own struct instead of a buffer shared with other calls. tm
    // counts years from 1900 and months from 0, so 124 and 4 become 2024 and 5.
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                    local.tm_hour,        local.tm_min,     local.tm_sec};
}

// The old state is read before the body sets the new one. With two nested scopes the outer saves
// false and the inner saves true, so the pointer stays busy until the outer one ends.
ScopedWaitCursor::ScopedWaitCursor() : previous_(waitCursor().waiting()) {
    waitCursor().setWaiting(true);
}

ScopedWaitCursor::~ScopedWaitCursor() {
    // The service is looked up anew, so the saved value reaches the same object only if the wait
    // cursor in force was not exchanged in between.
    waitCursor().setWaiting(previous_);
}

} // namespace platform::forms
