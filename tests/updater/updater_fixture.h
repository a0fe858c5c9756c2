// A scratch installation for the updater's tests: a program folder with stand-ins for the two programs,
// a private settings store, scripted services on a fixed day, a host whose clock moves on by itself so
// that waits take no real time, a local HTTP server and the publisher's key to sign what it serves.
#pragma once

#include "app/frame/gIni.h"
#include "platform/base/paths.h"
#include "platform/forms/services/scripted_services.h"
#include "tests/platform/ini/temp_folder.h"
#include "tests/updater/test_http_server.h"
#include "updater/frmMain.h"
#include "updater/qt/qt_transfer.h"
#include "updater/updater_host.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace updater_test {

namespace fs = std::filesystem;

// Waits run the Qt events (the transfer's network) for a moment of real time while the clock that the
// window's timers follow jumps ahead by the whole wait.
class TestHost : public updater::UpdaterHost {
public:
    void waitForEvents(int maxWaitMs) override;
    std::int64_t elapsedMs() override { return clockMs; }
    platform::forms::Twips screenWidth() override { return 1600 * 15; }
    platform::forms::Twips screenHeight() override { return 1000 * 15; }

    std::int64_t clockMs = 0;
    std::function<void()> onWait; // runs in every wait, as a user's action would
};

// The publisher's key of the tests (made once) and another one, whose signatures must not count.
const std::string& testPrivateKey();
const std::string& testPublicKey();
const std::string& otherPrivateKey();

struct Published {
    std::string listText;
    std::map<std::string, std::string> files; // name -> content
    std::map<std::string, std::string> signedVersions =
        {}; // a version the manifest gives instead of the list's
};

class UpdaterTest : public ::testing::Test {
public:
    UpdaterTest();
    ~UpdaterTest() override;
    // Every message the updater showed (the boxes with only an OK button) is made of whole sentences.
    void TearDown() override;

    // Serves the list, the files, and a manifest of them signed with the given key; gzip-compressed
    // (with or without the compressed length) while compressWithLength is set.
    void publish(const Published& release, const std::string& privatePem = testPrivateKey());
    std::optional<bool> compressWithLength;
    std::string publishedManifest; // the last manifest served, as signed
    // What the server answers for a file below the base folder (percent-encoded as requested).
    void serve(const std::string& name, Route route);
    std::string pathOf(const std::string& name) const;
    bool requested(const std::string& name) const { return server.wasRequested(pathOf(name)); }

    // Runs the updater once, as a start of the program would, and gives how it ended.
    updater::RunEnding runUpdater();

    std::string reg(const std::string& name) const; // a Version value
    void setReg(const std::string& name, const std::string& value);
    std::string programFile(const std::string& relative) const;
    std::vector<std::string> launched() const; // programs started, by path
    std::vector<std::string> messages() const; // texts of the boxes shown

    platform::testing::TempFolder temp;
    fs::path program;
    platform::forms::ScriptedServices services;
    TestHost host;
    TestHttpServer server;
    updater::TransferLimits limits{1000, 20000}; // short, so that a stall fails fast; never reached otherwise
};

} // namespace updater_test
