// SHA-256, base64 and Ed25519 through OpenSSL 3's EVP interface.
#include "updater/release_signing.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <array>
#include <memory>

namespace updater {

namespace {

// These deleters let the functions below return early at any step without leaking an OpenSSL
// object.
struct PkeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct MdCtxFree {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
struct BioFree {
    void operator()(BIO* bio) const { BIO_free(bio); }
};
using PkeyPtr = std::unique_ptr<EVP_PKEY, PkeyFree>;
using MdCtxPtr = std::unique_ptr<EVP_MD_CTX, MdCtxFree>;
using BioPtr = std::unique_ptr<BIO, BioFree>;

// The raw sizes Ed25519 fixes. In base64 they come to 44 and 88 characters, padding included.
constexpr std::size_t kPublicKeyBytes = 32;
constexpr std::size_t kSignatureBytes = 64;

// Writes the high half of each byte first: 0x3F gives "3f".
std::string hex(const unsigned char* bytes, std::size_t size) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 0xF];
    }
    return out;
}

// The BIO reads the caller's memory without copying it, which is enough because the key is parsed
// before this returns. Null stands for unreadable PEM and for a key of another type alike.
PkeyPtr privateKeyOfPem(std::string_view pem) {
    BioPtr bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
    if (!bio) return nullptr;
    PkeyPtr key(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr));
    if (!key || EVP_PKEY_get_id(key.get()) != EVP_PKEY_ED25519) return nullptr;
    return key;
}

// Despite its name it returns base64 text, the form verifyEd25519 takes for its key.
std::optional<std::string> rawPublicKey(EVP_PKEY* key) {
    std::array<unsigned char, kPublicKeyBytes> raw{};
    std::size_t size = raw.size();
    if (EVP_PKEY_get_raw_public_key(key, raw.data(), &size) != 1 || size != raw.size()) return std::nullopt;
    return base64Encode(std::string_view(reinterpret_cast<const char*>(raw.data()), size));
}

} // namespace

Sha256::Sha256() : context_(EVP_MD_CTX_new()) {
    EVP_DigestInit_ex(static_cast<EVP_MD_CTX*>(context_), EVP_sha256(), nullptr);
}

Sha256::~Sha256() {
    EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(context_));
}

// May be called any number of times: the digest is that of all the pieces joined in order.
void Sha256::add(std::string_view bytes) {
    EVP_DigestUpdate(static_cast<EVP_MD_CTX*>(context_), bytes.data(), bytes.size());
}

// Ends the computation, so call it once and add nothing afterwards. SHA-256 gives 32 bytes, hence
// the 64 digits that isDigest asks for.
std::string Sha256::finishHex() {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    EVP_DigestFinal_ex(static_cast<EVP_MD_CTX*>(context_), digest.data(), &size);
    return hex(digest.data(), size);
}

std::string sha256Hex(std::string_view bytes) {
    Sha256 digest;
    digest.add(bytes);
    return digest.finishHex();
}

std::string base64Encode(std::string_view bytes) {
    // Every started group of 3 bytes becomes 4 characters, and EVP_EncodeBlock also writes a
    // closing zero byte. For 5 bytes that is 4 * 2 + 1 = 9; the resize below then cuts the text to
    // 8.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int size =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(size));
    return out;
}

// Blanks and line breaks are dropped at the two ends only; one in the middle fails the character
// test below.
std::optional<std::string> base64Decode(std::string_view text) {
    while (!text.empty() &&
           (text.front() == ' ' || text.front() == '\t' || text.front() == '\r' || text.front() == '\n'))
        text.remove_prefix(1);
    while (!text.empty() &&
           (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    // Past this point the text has at least 4 characters, which the look at its last ones relies
    // on.
    if (text.empty() || text.size() % 4 != 0) return std::nullopt;
    for (char c : text) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                        c == '+' || c == '/' || c == '=';
        if (!ok) return std::nullopt;
    }
    // Room for the full groups, padding counted as data: 8 characters need 6 bytes.
    std::string out(3 * text.size() / 4, '\0');
    const int size =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (size < 0) return std::nullopt;
    // EVP_DecodeBlock counts the padding as zero bytes.
    std::size_t length = static_cast<std::size_t>(size);
    // "QUI=" decodes to 3 bytes, and its one "=" takes that down to the 2 of "AB"; "QQ==" loses
    // two and leaves 1.
    if (text.back() == '=') --length;
    if (text.size() >= 2 && text[text.size() - 2] == '=') --length;
    out.resize(length);
    return out;
}

// Tests the form only, that the text decodes to 64 bytes; whether it fits a message and key is for
// verifyEd25519.
bool isWholeSignature(std::string_view signatureBase64) {
    const std::optional<std::string> signature = base64Decode(signatureBase64);
    return signature && signature->size() == kSignatureBytes;
}

// Malformed base64, a wrong length and an OpenSSL failure all give false, just as a signature that
// does not match does. Callers cannot tell these apart.
bool verifyEd25519(std::string_view message, std::string_view signatureBase64,
                   std::string_view publicKeyBase64) {
    const std::optional<std::string> key = base64Decode(publicKeyBase64);
    const std::optional<std::string> signature = base64Decode(signatureBase64);
    if (!key || key->size() != kPublicKeyBytes || !signature || signature->size() != kSignatureBytes) {
        return false;
    }
    PkeyPtr pkey(EVP_PKEY_new_raw_public_key(
        EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(key->data()), key->size()));
    MdCtxPtr context(EVP_MD_CTX_new());
    if (!pkey || !context) return false;
    // The digest argument stays null because Ed25519 does its own hashing. For the same reason the
    // message is passed whole in one call and cannot be fed in pieces.
    if (EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, pkey.get()) != 1) return false;
    // Only 1 means a match; errors may give other values than 0, so the result must not be used as
    // a plain truth value.
    return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature->data()),
                            signature->size(), reinterpret_cast<const unsigned char*>(message.data()),
                            message.size()) == 1;
}

std::optional<Ed25519Key> generateEd25519Key() {
    PkeyPtr key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"));
    if (!key) return std::nullopt;
    BioPtr bio(BIO_new(BIO_s_mem()));
    // No cipher and no passphrase are given, so the private key comes out as unencrypted PEM text.
    if (!bio || PEM_write_bio_PrivateKey(bio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1) {
        return std::nullopt;
    }
    char* data = nullptr;
    // The data still belongs to the BIO, so it is copied into the returned string before the BIO
    // is freed.
    const long size = BIO_get_mem_data(bio.get(), &data);
    std::optional<std::string> publicKey = rawPublicKey(key.get());
    if (size <= 0 || !publicKey) return std::nullopt;
    return Ed25519Key{std::string(data, static_cast<std::size_t>(size)), std::move(*publicKey)};
}

// Derives the public half from the private key, so a publisher who has only the PEM can get the
// key text that verifyEd25519 needs.
std::optional<std::string> publicKeyOfPem(std::string_view privatePem) {
    PkeyPtr key = privateKeyOfPem(privatePem);
    if (!key) return std::nullopt;
    return rawPublicKey(key.get());
}

// Gives the signature as base64 without a line break, or nothing when the PEM holds no Ed25519 key
// or a step fails.
std::optional<std::string> signEd25519(std::string_view message, std::string_view privatePem) {
    PkeyPtr key = privateKeyOfPem(privatePem);
    MdCtxPtr context(EVP_MD_CTX_new());
    if (!key || !context) return std::nullopt;
    if (EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1) return std::nullopt;
    std::array<unsigned char, kSignatureBytes> signature{};
    // Goes in as the room in the buffer and comes back as the length written.
    std::size_t size = signature.size();
    if (EVP_DigestSign(context.get(), signature.data(), &size,
                       reinterpret_cast<const unsigned char*>(message.data()), message.size()) != 1) {
        return std::nullopt;
    }
    return base64Encode(std::string_view(reinterpret_cast<const char*>(signature.data()), size));
}

} // namespace updater
