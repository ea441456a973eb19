#include "engine/drill/word_list.h"

#include <fcntl.h>

#include <algorithm>
#include <optional>
#include <string>
#include <system_error>

#include "engine/base/atomic_file.h"
#include "engine/base/file_calls.h"
#include "engine/base/regular_file.h"
#include "engine/drill/edict_reader.h"
#include "engine/drill/kanjidic_reader.h"
#include "engine/drill/word_list_builder.h"
#include "engine/drill/word_list_cache.h"

namespace {

constexpr std::string_view kCacheFileName = "drill_words";
// Far above the largest dictionary file (EDICT, 19 MB), so that only something else is refused.
constexpr std::size_t kLargestSource = std::size_t{256} << 20;
constexpr std::size_t kLargestCache = std::size_t{64} << 20;

FileStamp StampOfPath(const std::filesystem::path& path) {
    const OpenedFile file = OpenRegularFile(path, O_RDONLY);
    if (file.outcome != OpenOutcome::Opened) {
        return {};
    }
    const FileStamp stamp = file.stamp;
    CloseFile(file.fd);
    return stamp;
}

// Every *.csv of the folder, by name so that the cache's list of sources keeps one order.
std::vector<std::filesystem::path> DictionaryFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        if (it->path().extension() == ".csv") {
            files.push_back(it->path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Reads the source whole; nothing when it is missing or cannot be read.
std::optional<std::string> ReadSource(const std::filesystem::path& path) {
    std::string bytes;
    if (ReadRegularFile(path, kLargestSource, bytes) != ReadStatus::Ok) {
        return std::nullopt;
    }
    return bytes;
}

class CProgress {
  public:
    CProgress(const std::function<void(double)>& report, const std::vector<WordListSource>& sources)
        : m_report(report) {
        for (const WordListSource& source : sources) {
            m_total += static_cast<double>(std::max<std::int64_t>(source.stamp.size, 0));
        }
    }
    void Done(const WordListSource& source) {
        m_done += static_cast<double>(std::max<std::int64_t>(source.stamp.size, 0));
        if (m_report && m_total > 0) {
            m_report(std::min(1.0, m_done / m_total));
        }
    }

  private:
    const std::function<void(double)>& m_report;
    double m_total = 0;
    double m_done = 0;
};

WordListLoad Build(const std::vector<WordListSource>& sources, CProgress& progress) {
    WordListLoad load;
    const std::optional<std::string> edict = ReadSource(sources.front().path);
    if (!edict) {
        load.problem = WordListProblem::EdictMissing;
        return load;
    }
    EdictCommonWords common = ReadEdictCommonWords(*edict);
    load.undecodable += common.undecodable;
    progress.Done(sources.front());
    CWordListBuilder builder(common.entries);
    for (std::size_t i = 1; i + 1 < sources.size(); ++i) {
        const std::optional<std::string> rows = ReadSource(sources[i].path);
        if (!rows) {
            load.problem = WordListProblem::IpadicMissing;
            return load;
        }
        load.undecodable += builder.AddDictionaryRows(*rows);
        progress.Done(sources[i]);
    }
    const std::optional<std::string> kanjidic = ReadSource(sources.back().path);
    std::optional<KanjiGrades> grades;
    if (kanjidic) {
        grades = ReadKanjiGrades(*kanjidic);
    } else {
        load.problem = WordListProblem::KanjidicMissing;
    }
    load.words = builder.Words(grades ? &*grades : nullptr);
    progress.Done(sources.back());
    return load;
}

}  // namespace

WordListLoad LoadWordList(const WordListSources& sources, const std::filesystem::path& cacheFolder,
                          const std::function<void(double)>& progress) {
    // EDICT first and kanjidic last, the dictionary's files between them.
    std::vector<WordListSource> stamped{{sources.edict.string(), StampOfPath(sources.edict)}};
    for (const std::filesystem::path& file : DictionaryFiles(sources.ipadicFolder)) {
        stamped.push_back({file.string(), StampOfPath(file)});
    }
    stamped.push_back({sources.kanjidic.string(), StampOfPath(sources.kanjidic)});
    WordListLoad load;
    if (stamped.front().stamp.size < 0) {
        load.problem = WordListProblem::EdictMissing;
        return load;
    }
    if (stamped.size() == 2) {
        load.problem = WordListProblem::IpadicMissing;
        return load;
    }
    const WordListProblem kanjidicProblem =
        stamped.back().stamp.size < 0 ? WordListProblem::KanjidicMissing : WordListProblem::None;
    const std::filesystem::path cacheFile =
        cacheFolder.empty() ? std::filesystem::path() : cacheFolder / kCacheFileName;
    std::string cached;
    if (!cacheFile.empty() && ReadRegularFile(cacheFile, kLargestCache, cached) == ReadStatus::Ok) {
        if (std::optional<CachedWordList> list = DecodeWordListCache(cached, stamped)) {
            load.words = std::move(list->words);
            load.undecodable = list->undecodable;
            load.fromCache = true;
            load.problem = kanjidicProblem;
            if (progress) {
                progress(1.0);
            }
            return load;
        }
    }
    CProgress built(progress, stamped);
    load = Build(stamped, built);
    if (load.problem != kanjidicProblem || cacheFile.empty()) {
        return load;
    }
    // A cache that cannot be written costs the next drill the same wait, nothing more.
    std::error_code error;
    std::filesystem::create_directories(cacheFolder, error);
    ReplaceFileAtomically(cacheFile, EncodeWordListCache(stamped, {load.words, load.undecodable}));
    return load;
}

std::filesystem::path DrillCacheFolder(const std::function<const char*(const char*)>& environment) {
    const auto absolute = [&](const char* name) -> std::optional<std::filesystem::path> {
        const char* value = environment(name);
        if (value == nullptr || *value == '\0' || !std::filesystem::path(value).is_absolute()) {
            return std::nullopt;
        }
        return std::filesystem::path(value);
    };
    if (const auto cacheHome = absolute("XDG_CACHE_HOME")) {
        return *cacheHome / "wendrake";
    }
    if (const auto home = absolute("HOME")) {
        return *home / ".cache" / "wendrake";
    }
    return {};
}
