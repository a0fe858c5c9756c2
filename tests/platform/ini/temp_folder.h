// A fresh folder for one test, removed afterwards, plus small file helpers for the file-based tests.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform::testing {

// Ties a directory on disk to the object's lifetime, so paths built with operator/ are good only
// while it lives.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp overwrites the six X's in place, so the pattern must be a writable string and
        // path_ is taken from it afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "veldra-test-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempFolder() {
        // With an error code remove_all reports a failure instead of throwing, which in a
        // destructor would end the test program.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would delete the folder while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Replaces any earlier content; the length comes from the view, so zero bytes are written too.
inline void writeBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string readBytes(const std::filesystem::path& file) {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace platform::testing
