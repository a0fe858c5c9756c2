// The open and save file dialogs: title, filter, start folder, proposed name; an empty result is a
// cancelled dialog.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::forms {

struct FileDialogRequest {
    std::string title;
    // Pairs of description and patterns separated by "|", as designs write them:
    // "Projects (*.zok3)|*.zok3|All files (*.*)|*.*". Several patterns of one entry are separated by ";".
    std::string filter;
    int filterIndex = 1; // 1-based entry shown first
    std::string startFolder;
    std::string fileName;         // proposed name (save) or preselected file (open)
    std::string defaultExt;       // added to a typed name without extension (save), without the "."
    bool confirmOverwrite = true; // save: the dialog asks before an existing file is chosen
    bool operator==(const FileDialogRequest&) const = default;
};

struct FileFilter {
    std::string description;
    std::vector<std::string> patterns; // "*.zok3"
    bool operator==(const FileFilter&) const = default;
};

// Splits a "|"-separated filter; an entry without patterns is dropped, an empty filter gives none.
std::vector<FileFilter> parseFileFilter(std::string_view filter);

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The chosen path of an existing file; nothing when cancelled.
    virtual std::optional<std::string> openFile(const FileDialogRequest& request) = 0;
    // The chosen path to write (the user confirmed replacing an existing file, unless the request leaves
    // that question to the caller); nothing when cancelled.
    virtual std::optional<std::string> saveFile(const FileDialogRequest& request) = 0;
};

} // namespace platform::forms
