// Legacy code pages through the C library's converters (glibc carries CP949, CP936 and CP932), and our own
// Windows-1252 table.
#include "platform/base/legacy_code_page.h"

#include "platform/base/text.h"

#include <cerrno>
#include <iconv.h>

namespace platform {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

const char* converterName(LegacyCodePage page) {
    switch (page) {
    case LegacyCodePage::Korean949:
        return "CP949";
    case LegacyCodePage::Chinese936:
        return "CP936";
    case LegacyCodePage::Japanese932:
        return "CP932";
    case LegacyCodePage::Windows1252:
        break;
    }
    return nullptr;
}

// Without the system's converter the text is still readable where it is ASCII (keys, numbers, markers).
std::string asciiOnly(std::string_view bytes) {
    std::string out;
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) < 0x80)
            out += c;
        else
            out += kReplacement;
    }
    return out;
}

class Converter {
public:
    explicit Converter(const char* from) : cd_(iconv_open("UTF-8", from)) {}
    ~Converter() {
        if (ok()) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    std::string convert(std::string_view bytes) {
        std::string out;
        out.reserve(bytes.size() + bytes.size() / 2);
        char* in = const_cast<char*>(bytes.data()); // iconv does not write through it
        std::size_t inLeft = bytes.size();
        char buffer[4096];
        while (inLeft > 0) {
            char* outPtr = buffer;
            std::size_t outLeft = sizeof buffer;
            const std::size_t result = iconv(cd_, &in, &inLeft, &outPtr, &outLeft);
            out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
            if (result != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
            // EILSEQ (undefined byte or pair) or EINVAL (lead byte at the end): one byte is lost.
            out += kReplacement;
            ++in;
            --inLeft;
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        }
        return out;
    }

private:
    iconv_t cd_;
};

} // namespace

std::string legacyToUtf8(std::string_view bytes, LegacyCodePage page) {
    const char* name = converterName(page);
    if (name == nullptr) return cp1252ToUtf8(bytes);
    Converter converter(name);
    return converter.ok() ? converter.convert(bytes) : asciiOnly(bytes);
}

} // namespace platform
