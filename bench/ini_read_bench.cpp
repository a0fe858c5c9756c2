// Key reads from a language-sized INI file (about 500 keys, ~30 KB), as a window load does them one by
// one: each read opens and scans the file anew.
#include "platform/ini/ini_file.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Owns a temporary folder with one generated INI file; the folder goes when the object does, so it
// must outlive the reads.
struct LanguageFile {
    std::filesystem::path folder;
    std::filesystem::path file;

    LanguageFile() {
        // mkdtemp replaces the X's in place, which needs a writable string; afterwards pattern
        // holds the real folder name.
        std::string pattern = (std::filesystem::temp_directory_path() / "veldra-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        folder = pattern;
        file = folder / "English.ini";
        // The stream is local, so the text is flushed and the file closed before the first read.
        std::ofstream out(file, std::ios::binary);
        for (int section = 0; section < 10; ++section) {
            out << "[frmWindow" << section << "]\n";
            for (int key = 0; key < 50; ++key)
                out << "LBL" << key << "=Caption of label " << key << " in window " << section
                    << ", with some words\n";
        }
    }
    ~LanguageFile() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

// The wanted key is on the file's last line, behind 499 others.
void BM_ReadLastKeyOfLanguageFile(benchmark::State& state) {
    const LanguageFile language;
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::readIniNormalised(language.file, "frmWindow9", "lbl49"));
}
BENCHMARK(BM_ReadLastKeyOfLanguageFile);

// The wanted key directly follows the first section header, so comparing both cases shows what a
// key's position costs.
void BM_ReadFirstKeyOfLanguageFile(benchmark::State& state) {
    const LanguageFile language;
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::readIniNormalised(language.file, "frmWindow0", "lbl0"));
}
BENCHMARK(BM_ReadFirstKeyOfLanguageFile);

} // namespace
