// The updater's test installation, server and keys.
#include "tests/updater/updater_fixture.h"

#include "updater/http_transfer.h"
#include "updater/release_manifest.h"
#include "updater/release_signing.h"
#include "updater/updater_paths.h"
#include "updater/version_list.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace updater_test {

namespace {

// Both pairs are made on the first call and kept until the process ends, so a signature made by
// one helper can be checked with a key returned by another. The argument is used directly as the
// index and must be 0 or 1.
const updater::Ed25519Key& keyPair(int which) {
    static const updater::Ed25519Key keys[2] = {*updater::generateEd25519Key(),
                                                *updater::generateEd25519Key()};
    return keys[which];
}

// Qt keeps references to argc and argv for as long as the application object lives, hence the
// statics. An application that already exists is left in place, so every fixture can call this.
void ensureApplication() {
    static int argc = 1;
    static char name[] = "updater_test";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance() == nullptr) new QCoreApplication(argc, argv);
}

void writeProgram(const fs::path& file, const std::string& content) {
    platform::testing::writeBytes(file, content);
    // This replaces the file's mode with 0744: the owner may run the program, everyone else may
    // only read it.
    fs::permissions(file, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
}

} // namespace

// The hook runs first, then Qt's events, and the clock moves last. A wait of 1000 takes about 2 ms
// at most when nothing arrives, yet clockMs grows by 1000.
void TestHost::waitForEvents(int maxWaitMs) {
    if (onWait) onWait();
    if (maxWaitMs <= 0) {
        QCoreApplication::processEvents();
    } else {
        QEventLoop loop;
        // Without this timer, WaitForMoreEvents would block for as long as the network stays
        // quiet.
        QTimer::singleShot(2, &loop, &QEventLoop::quit);
        loop.processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    // A wait of 0 still counts as 1 ms, so a loop that only polls sees time pass and can reach its
    // deadline.
    clockMs += std::max(maxWaitMs, 1);
}

const std::string& testPrivateKey() {
    return keyPair(0).privatePem;
}
const std::string& testPublicKey() {
    return keyPair(0).publicKeyBase64;
}
const std::string& otherPrivateKey() {
    return keyPair(1).privatePem;
}

// temp is declared before program in the class, so the folder exists when its path is used here.
// The program folder and settings file are redirected before a test can create a window.
UpdaterTest::UpdaterTest() : program(temp / "prog") {
    ensureApplication();
    fs::create_directories(program / "language");
    fs::create_directories(program / "bin");
    writeProgram(program / "Veldra3", "design program\n");
    writeProgram(program / "Updater", "updater 1\n");
    platform::setProgramFolderForTests(program.string());
    gIni::setSettingsFileForTests(temp / "config" / "settings.ini");
    services.clock.set({2026, 12, 16, 9, 0, 0});
}

// Both overrides live outside the fixture and would otherwise carry over into the next test. They
// are cleared before the member temp is destroyed.
UpdaterTest::~UpdaterTest() {
    platform::setProgramFolderForTests("");
    gIni::setSettingsFileForTests({});
}

void UpdaterTest::TearDown() {
    for (const auto& shown : services.messageBoxes.shown()) {
        if (shown.buttons != platform::forms::MsgButtons::OK) continue; // the questions
        std::size_t start = 0;
        // "A.\r\nB." is cut into "A." and "B.". Because start may equal the size, a text that ends
        // in a line break yields a last empty line, which fails the check.
        while (start <= shown.text.size()) {
            const std::size_t end = std::min(shown.text.find("\r\n", start), shown.text.size());
            const std::string line = shown.text.substr(start, end - start);
            EXPECT_TRUE(line.ends_with('.')) << "\"" << line << "\" in: " << shown.text;
            start = end + 2;
        }
    }
}

std::string UpdaterTest::pathOf(const std::string& name) const {
    return std::string(updater::kServerFolder) + updater::percentEncode(name);
}

void UpdaterTest::serve(const std::string& name, Route route) {
    server.set(pathOf(name), std::move(route));
}

// The manifest names the list itself first, then each listed file that has content in
// release.files. A listed file without content is neither signed nor served; an unlisted one is
// served but missing from the manifest.
void UpdaterTest::publish(const Published& release, const std::string& privatePem) {
    updater::Manifest manifest;
    manifest.entries.push_back(
        {updater::sha256Hex(release.listText), static_cast<std::int64_t>(release.listText.size()),
         std::string(updater::kVersionListName), std::string(updater::kListManifestVersion)});
    for (const updater::ListEntry& entry : updater::parseVersionList(release.listText).entries) {
        const auto file = release.files.find(entry.name);
        if (file == release.files.end()) continue;
        const auto version = release.signedVersions.find(entry.name);
        manifest.entries.push_back(
            {updater::sha256Hex(file->second), static_cast<std::int64_t>(file->second.size()), entry.name,
             version == release.signedVersions.end() ? entry.version : version->second});
    }
    const std::string text = updater::manifestText(manifest);
    publishedManifest = text;
    // The test is whether the option is set, not its value: false still compresses, but sends no
    // length.
    const auto route = [this](const std::string& body) {
        return compressWithLength ? gzipped(body, *compressWithLength) : answer(200, body);
    };
    serve(std::string(updater::kManifestName), route(text));
    // The signature covers the plain manifest text; compression is applied only to what is sent.
    serve(std::string(updater::kSignatureName), route(*updater::signEd25519(text, privatePem)));
    serve(std::string(updater::kVersionListName), route(release.listText));
    for (const auto& [name, content] : release.files)
        serve(name, route(content));
}

// Each call builds a new transfer and window, so only the folder, settings, services and host
// carry over from one run to the next. The window trusts testPublicKey() whichever key publish()
// signed with.
updater::RunEnding UpdaterTest::runUpdater() {
    updater::qt::QtTransfer transfer(limits);
    updater::UpdaterConfig config{server.origin() + std::string(updater::kServerFolder), testPublicKey(),
                                  limits};
    updater::frmMain window(host, transfer, config);
    transfer.idle = [&window] { window.letEventsThrough(20); };
    window.load();
    return window.ending();
}

std::string UpdaterTest::reg(const std::string& name) const {
    return gIni::mRegRead(std::string(gIni::kRegKey) + "Version\\" + name);
}

void UpdaterTest::setReg(const std::string& name, const std::string& value) {
    gIni::mRegWrite(std::string(gIni::kRegKey) + "Version\\" + name, value);
}

std::string UpdaterTest::programFile(const std::string& relative) const {
    return platform::testing::readBytes(program / relative);
}

std::vector<std::string> UpdaterTest::launched() const {
    std::vector<std::string> paths;
    for (const auto& launch : services.launcher.launched())
        paths.push_back(launch.target);
    return paths;
}

std::vector<std::string> UpdaterTest::messages() const {
    std::vector<std::string> texts;
    for (const auto& shown : services.messageBoxes.shown())
        texts.push_back(shown.text);
    return texts;
}

} // namespace updater_test
