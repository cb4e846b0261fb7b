#include "core/saves/data_encryptor.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <openssl/evp.h>

#include "core/saves/base64.h"
#include "core/saves/bytes.h"
#include "engine/base/log.h"

namespace sugarvane {
namespace {

constexpr std::size_t kBlockLength = 16;

enum class Job { Encipher, Decipher, DecipherBlocks };

/// Works in place, since a large buffer costs more to come by than to encipher.
std::optional<std::string> Run(Job job, std::string_view key, std::string data) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(
        EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    const int size = int(data.size());
    data.resize(data.size() + kBlockLength);
    int body = 0;
    int tail = 0;
    const bool succeeded =
        cipher &&
        EVP_CipherInit_ex(cipher.get(), EVP_aes_256_ecb(), nullptr, BytesOf(key), nullptr,
                          job == Job::Encipher) &&
        EVP_CIPHER_CTX_set_padding(cipher.get(), job != Job::DecipherBlocks) &&
        EVP_CipherUpdate(cipher.get(), BytesOf(data), &body, BytesOf(data), size) &&
        EVP_CipherFinal_ex(cipher.get(), BytesOf(data) + body, &tail);
    if (!succeeded) return {};
    data.resize(std::size_t(body + tail));
    return data;
}

}  // namespace

DataEncryptor::DataEncryptor(std::string key) : strKeyNumber(std::move(key)) {
    if (strKeyNumber.size() != kKeyLength) throw std::invalid_argument("a key has 32 bytes");
}

std::string DataEncryptor::Encrypt(std::string text) const {
    // Any bytes can be enciphered, so this fails only when the library cannot get its memory. The
    // text then goes out as it is, and is read back as plain XML.
    std::optional<std::string> blocks = Run(Job::Encipher, strKeyNumber, text);
    if (!blocks) {
        Log::Error("Cannot encipher a text of {} bytes; it is kept as it is", text.size());
        return text;
    }
    return Base64::Encode(*blocks);
}

std::optional<std::string> DataEncryptor::Decrypt(std::string_view text) const {
    std::optional<std::string> blocks = Base64::Decode(text);
    return blocks ? Run(Job::Decipher, strKeyNumber, std::move(*blocks)) : std::string(text);
}

std::string DataEncryptor::GetEncryptedString(std::string_view text) const {
    std::string name = Encrypt(std::string(text));
    std::ranges::replace(name, '/', '#');
    return name;
}

std::string DataEncryptor::Salvage(std::string_view text) const {
    std::string blocks = Base64::DecodeAnyway(text);
    blocks.resize(blocks.size() / kBlockLength * kBlockLength);
    return Run(Job::DecipherBlocks, strKeyNumber, std::move(blocks)).value_or("");
}

}  // namespace sugarvane
