#include "platform/cp932_prefix.h"

#include "engine/base/text_encoding.h"
#include "platform/cp932_codec.h"

QString Cp932PrefixToUnicode(std::string_view bytes, std::size_t maxChars) {
    std::size_t end = 0;
    for (std::size_t chars = 0; chars < maxChars && end < bytes.size(); ++chars) {
        end += IsCp932LeadByte(static_cast<unsigned char>(bytes[end])) ? 2 : 1;
    }
    // A lead byte with a trail that is not one decodes as two characters; the cut keeps the count.
    return Cp932ToUnicode(bytes.substr(0, end)).left(static_cast<qsizetype>(maxChars));
}
