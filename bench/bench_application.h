// The one Qt application a benchmark of windows, drawings or documents needs, made on first use and
// offscreen unless the caller chose a platform.
#pragma once

#include <QApplication>

#include <memory>

namespace bench_support {

inline QApplication& application() {
    static std::unique_ptr<QApplication> app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "veldra_bench";
        static char* argv[] = {name, nullptr};
        return std::make_unique<QApplication>(argc, argv);
    }();
    return *app;
}

} // namespace bench_support
