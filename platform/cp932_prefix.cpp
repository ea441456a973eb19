#include "platform/cp932_prefix.h"

#include "platform/cp932_codec.h"

namespace {

bool IsLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

}  // namespace

QString Cp932PrefixToUnicode(std::string_view bytes, std::size_t maxChars) {
    std::size_t end = 0;
    for (std::size_t chars = 0; chars < maxChars && end < bytes.size(); ++chars) {
        end += IsLeadByte(static_cast<unsigned char>(bytes[end])) ? 2 : 1;
    }
    // A lead byte with a trail that is not one decodes as two characters; the cut keeps the count.
    return Cp932ToUnicode(bytes.substr(0, end)).left(static_cast<qsizetype>(maxChars));
}
