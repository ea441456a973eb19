#include "platform/text_codec.h"

#include "platform/cp932_codec.h"
#include "platform/cp932_prefix.h"

QString DecodeText(std::string_view bytes, TextEncoding encoding) {
    if (encoding == TextEncoding::Utf8) {
        return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    }
    return Cp932ToUnicode(bytes);
}

QString DecodePrefix(std::string_view bytes, TextEncoding encoding, std::size_t maxChars) {
    if (encoding != TextEncoding::Utf8) {
        return Cp932PrefixToUnicode(bytes, maxChars);
    }
    // Every character starts with a byte that is not a continuation byte.
    std::size_t end = 0;
    for (std::size_t chars = 0; chars < maxChars && end < bytes.size(); ++chars) {
        ++end;
        while (end < bytes.size() && (static_cast<unsigned char>(bytes[end]) & 0xC0) == 0x80) {
            ++end;
        }
    }
    QString text = DecodeText(bytes.substr(0, end), encoding);
    // Characters beyond the BMP take two units; the cut must not leave half of one.
    text.truncate(static_cast<qsizetype>(maxChars));
    if (!text.isEmpty() && text.back().isHighSurrogate()) {
        text.chop(1);
    }
    return text;
}

std::optional<std::string> EncodeText(const QString& text, TextEncoding encoding) {
    if (encoding == TextEncoding::Utf8) {
        return text.toStdString();
    }
    return UnicodeToCp932(text);
}
