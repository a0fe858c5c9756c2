// The publisher's signature over a release: SHA-256 digests of the files and an Ed25519 signature over
// the release manifest. The updater only verifies; the release tool also makes keys and signs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace updater {

// Lower-case hexadecimal SHA-256 of the bytes.
std::string sha256Hex(std::string_view bytes);

// Incremental SHA-256, for downloads written chunk by chunk.
class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;
    void add(std::string_view bytes);
    // The digest of everything added (the object is then spent).
    std::string finishHex();

private:
    void* context_;
};

std::string base64Encode(std::string_view bytes);
// nullopt when the text is not base64 (blanks and line breaks around it are allowed).
std::optional<std::string> base64Decode(std::string_view text);

// True when the text is the base64 of one whole Ed25519 signature (64 bytes), whoever made it.
bool isWholeSignature(std::string_view signatureBase64);

// True when `signatureBase64` is a valid Ed25519 signature of `message` by the key whose 32 raw bytes
// `publicKeyBase64` holds. Any malformed input gives false.
bool verifyEd25519(std::string_view message, std::string_view signatureBase64,
                   std::string_view publicKeyBase64);

// ---- The publisher's side (release tool and tests) ------------------------------------------------------

struct Ed25519Key {
    std::string privatePem;      // PKCS#8 PEM of the private key
    std::string publicKeyBase64; // base64 of the 32 raw bytes of the public key
};

// A new key pair; nullopt when the crypto library fails.
std::optional<Ed25519Key> generateEd25519Key();
// The public key of a PEM private key; nullopt when the PEM holds no Ed25519 private key.
std::optional<std::string> publicKeyOfPem(std::string_view privatePem);
// The base64 signature of the message; nullopt when the PEM holds no Ed25519 private key.
std::optional<std::string> signEd25519(std::string_view message, std::string_view privatePem);

} // namespace updater
