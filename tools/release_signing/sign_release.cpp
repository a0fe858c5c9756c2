// veldra-sign-release: makes the publisher's signing key, signs a release folder for the updater, and
// checks a signed folder. See README.md beside this file.
#include "updater/release_folder.h"
#include "updater/release_signing.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

// A wrong call ends with 2, while a command that ran and failed ends with 1, so scripts can tell
// them apart.
int usage() {
    std::cerr << "usage:\n"
                 "  veldra-sign-release keygen PRIVATE_KEY_FILE\n"
                 "  veldra-sign-release sign RELEASE_FOLDER PRIVATE_KEY_FILE\n"
                 "  veldra-sign-release verify RELEASE_FOLDER PUBLIC_KEY\n";
    return 2;
}

// The file is read in binary so that its bytes arrive unchanged. An empty file counts as read and
// gives an empty text; text is left alone when the file cannot be opened.
bool readText(const char* path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    text = bytes.str();
    return true;
}

// The key is made before the file is opened, so a failure there leaves nothing behind. Only the
// public key goes to standard output, where a script can capture it.
int keygen(const char* path) {
    const auto key = updater::generateEd25519Key();
    if (!key) {
        std::cerr << "veldra-sign-release: the key could not be made\n";
        return 1;
    }
    // Never over an existing key, and readable by its owner only.
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        std::cerr << "veldra-sign-release: " << path << ": " << std::strerror(errno) << "\n";
        return 1;
    }
    const bool written = ::write(fd, key->privatePem.data(), key->privatePem.size()) ==
                         static_cast<ssize_t>(key->privatePem.size());
    // close() comes first in the condition so that it runs even after a short write. The partial
    // file is then removed; if it stayed, O_EXCL would refuse the next attempt at this path.
    if (::close(fd) != 0 || !written) {
        ::unlink(path);
        std::cerr << "veldra-sign-release: " << path << " could not be written\n";
        return 1;
    }
    std::cout << key->publicKeyBase64 << "\n";
    return 0;
}

int sign(const char* folder, const char* keyPath) {
    std::string pem;
    if (!readText(keyPath, pem)) {
        std::cerr << "veldra-sign-release: " << keyPath << " cannot be read\n";
        return 1;
    }
    std::string error;
    if (!updater::signReleaseFolder(folder, pem, error)) {
        std::cerr << "veldra-sign-release: " << error << "\n";
        return 1;
    }
    // The public key is derived from the private key just used, so it can be compared with the one
    // the updater is given.
    std::cout << "signed " << folder << " for public key " << updater::publicKeyOfPem(pem).value_or("?")
              << "\n";
    return 0;
}

// Unlike the private key of sign, the public key is passed as text, not as a file name.
int verify(const char* folder, const char* publicKey) {
    std::string error;
    if (!updater::verifyReleaseFolder(folder, publicKey, error)) {
        std::cerr << "veldra-sign-release: " << error << "\n";
        return 1;
    }
    std::cout << "verified " << folder << "\n";
    return 0;
}

} // namespace

// argc includes the program's name, hence 3 for one argument and 4 for two. A missing, unknown or
// miscounted command falls through to usage().
int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "keygen" && argc == 3) return keygen(argv[2]);
    if (command == "sign" && argc == 4) return sign(argv[2], argv[3]);
    if (command == "verify" && argc == 4) return verify(argv[2], argv[3]);
    return usage();
}
