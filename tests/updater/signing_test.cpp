// The publisher's signature: signing a release folder, and the checks that refuse anything else.
#include "tests/updater/updater_fixture.h"

#include "updater/release_folder.h"
#include "updater/release_manifest.h"
#include "updater/release_signing.h"

namespace updater_test {
namespace {

using namespace updater;
using platform::testing::writeBytes;

// Signs a temporary release folder with a test key and checks that verification notices a wrong
// key or a changed file. The .inf list names the files of the release; signReleaseFolder() turns
// it into a signed manifest, which verifyReleaseFolder() compares with the folder. The later tests
// give the signer, the manifest parser and the signature check input that each must refuse.
TEST(ReleaseSigning, SignedFolderVerifiesAndAnyChangeIsCaught) {
    platform::testing::TempFolder folder;
    writeBytes(folder / "veldra3ver.inf", "MainVersion=4.1\r\nEnglish.ini=1.2\r\nVeldra.dat=2.0\r\n");
    writeBytes(folder / "English.ini", "[UPDATE]\n");
    writeBytes(folder / "Veldra.dat", "data");
    std::string error;
    ASSERT_TRUE(signReleaseFolder(folder.path().string(), testPrivateKey(), error)) << error;
    EXPECT_TRUE(verifyReleaseFolder(folder.path().string(), testPublicKey(), error)) << error;

    std::string manifestError;
    const auto manifest =
        parseManifest(platform::testing::readBytes(folder / "veldra3ver.manifest"), manifestError);
    ASSERT_TRUE(manifest.has_value());
    // Fatal, because the next lines use the pointer that find() returns.
    ASSERT_NE(manifest->find("Veldra.dat"), nullptr);
    EXPECT_EQ(manifest->find("Veldra.dat")->version, "2.0");
    EXPECT_EQ(manifest->find("Veldra.dat")->size, 4);
    // The list does not name itself, yet it gets an entry, so a change to it can be noticed as
    // well.
    EXPECT_NE(manifest->find("veldra3ver.inf"), nullptr);

    EXPECT_FALSE(verifyReleaseFolder(folder.path().string(), *publicKeyOfPem(otherPrivateKey()), error));
    // "date" is as long as "data", so the size still matches and only the content can give the
    // change away.
    writeBytes(folder / "Veldra.dat", "date");
    EXPECT_FALSE(verifyReleaseFolder(folder.path().string(), testPublicKey(), error));
    EXPECT_NE(error.find("Veldra.dat"), std::string::npos);
}

TEST(ReleaseSigning, RefusesWhatTheUpdaterWouldNotInstall) {
    platform::testing::TempFolder folder;
    std::string error;
    // Three refusals in turn: a listed file that is not there, a name that leads out of the
    // folder, and a key that cannot be read. None of them may leave a manifest behind.
    writeBytes(folder / "veldra3ver.inf", "Missing.dat=1\n");
    EXPECT_FALSE(signReleaseFolder(folder.path().string(), testPrivateKey(), error));
    writeBytes(folder / "veldra3ver.inf", "../up.dat=1\n");
    EXPECT_FALSE(signReleaseFolder(folder.path().string(), testPrivateKey(), error));
    writeBytes(folder / "veldra3ver.inf", "");
    EXPECT_FALSE(signReleaseFolder(folder.path().string(), "not a key", error));
    EXPECT_FALSE(fs::exists(folder / "veldra3ver.manifest"));
}

TEST(ReleaseSigning, MalformedManifestsAndSignaturesAreRefused) {
    const std::string digest(64, 'a');
    std::string error;
    // A line is digest, size, name and version, separated by tabs. The rows break this one rule at
    // a time: no version, a negative size, a size that is no number, a digest of 63 characters, a
    // name with a path, and the same name twice.
    for (const std::string& text :
         {digest + "\t1\tA.txt\n", digest + "\t-1\tA.txt\t1\n", digest + "\tx\tA.txt\t1\n",
          std::string(63, 'a') + "\t1\tA.txt\t1\n", digest + "\t1\t../A.txt\t1\n",
          digest + "\t1\tA.txt\t1\n" + digest + "\t2\tA.txt\t1\n"})
        EXPECT_FALSE(parseManifest(text, error).has_value()) << text;
    EXPECT_TRUE(parseManifest(digest + "\t1\tA b.txt\t1.0 beta\n", error).has_value());

    const std::string message = "message";
    const std::string signature = *signEd25519(message, testPrivateKey());
    EXPECT_TRUE(verifyEd25519(message, signature, testPublicKey()));
    EXPECT_FALSE(verifyEd25519("messagf", signature, testPublicKey()));
    EXPECT_FALSE(verifyEd25519(message, signature.substr(4), testPublicKey()));
    EXPECT_FALSE(verifyEd25519(message, "", testPublicKey()));
    // Four characters are too few for an Ed25519 public key, so the check must return false even
    // though message and signature belong together.
    EXPECT_FALSE(verifyEd25519(message, signature, "AAAA"));
}

} // namespace
} // namespace updater_test
