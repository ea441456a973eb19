// The word list as it is kept in the cache folder, with what it was made from: the sources'
// paths, sizes and modification times, so that a changed source makes it stale, and a checksum,
// so that a damaged file is never read as a list.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/regular_file.h"
#include "engine/drill/drill_word.h"

struct WordListSource {
    std::string path;
    // A size of -1 for a source that is missing.
    FileStamp stamp;
};

struct CachedWordList {
    std::vector<DrillWord> words;
    std::size_t undecodable = 0;
};

std::string EncodeWordListCache(const std::vector<WordListSource>& sources,
                                const CachedWordList& list);

// The list, or nothing when the bytes are damaged, of another format version or made from
// other sources than these, in this order.
std::optional<CachedWordList> DecodeWordListCache(std::string_view bytes,
                                                  const std::vector<WordListSource>& sources);
