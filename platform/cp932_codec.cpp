/*
 * Both directions run on the QString's own UTF-16 storage, viewed as char16_t.
 */
#include "platform/cp932_codec.h"

#include "engine/base/cp932.h"

QString Cp932ToUnicode(std::string_view bytes) {
    // One unit per byte is the most decoding may write; an ASCII and a double-byte character take
    // 3, cut to 2 below.
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    const std::size_t units = DecodeCp932(bytes, reinterpret_cast<char16_t*>(text.data()));
    text.truncate(static_cast<qsizetype>(units));
    return text;
}

std::optional<std::string> UnicodeToCp932(const QString& text) {
    return EncodeCp932(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                           static_cast<std::size_t>(text.size())));
}
