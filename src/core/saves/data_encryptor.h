#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sugarvane {

/// The cipher of the save files: AES-256 in ECB mode with PKCS#7 padding, written as Base64.
///
/// It keeps a curious player from editing the coins in a text editor, and is no protection beyond
/// that. It is also the file format, so it stays as it is.
class DataEncryptor {
public:
    static constexpr std::size_t kKeyLength = 32;

    /// The key is the `kKeyLength` bytes of its text.
    explicit DataEncryptor(std::string key);

    /// Should the cipher fail, which only a lack of memory can make it do, the text comes back
    /// as it is.
    std::string Encrypt(std::string text) const;

    /// A text that is not Base64 comes back as it is, so a file in plain XML can be read too.
    /// Nothing when it is Base64, but not of whole blocks that end in their padding.
    std::optional<std::string> Decrypt(std::string_view text) const;

    /// Enciphered into a name that a folder can have.
    std::string GetEncryptedString(std::string_view text) const;

    /// What is left of a damaged text. Each block is enciphered by itself, so one that is spoilt
    /// becomes sixteen bytes of nonsense, and all the others come out right.
    std::string Salvage(std::string_view text) const;

private:
    std::string strKeyNumber;
};

}  // namespace sugarvane
