// The language of the texts the desktop supplies itself, the standard buttons of the message boxes and
// the file dialogs: the program names its session language here whenever that changes.
#pragma once

#include <string>

namespace platform::forms {

class HostLanguage {
public:
    virtual ~HostLanguage() = default;
    // A locale name such as "zh_CN"; empty for the desktop's own English texts.
    virtual void setLanguage(const std::string& locale) = 0;
    virtual std::string language() const = 0;
};

// Keeps the name only: without a desktop there are no texts of its own to change.
class KeptHostLanguage : public HostLanguage {
public:
    void setLanguage(const std::string& locale) override { locale_ = locale; }
    std::string language() const override { return locale_; }

private:
    std::string locale_;
};

} // namespace platform::forms
