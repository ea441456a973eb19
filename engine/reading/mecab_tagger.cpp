#include "engine/reading/mecab_tagger.h"

#include <array>
#include <string>

#include "engine/reading/mecab_library.h"

namespace {

// The fields of an IPA dictionary entry, in order: part of speech, three subclasses,
// conjugation type and form, base form, reading, pronunciation. Unknown words stop before the
// reading.
constexpr std::size_t kPartOfSpeechField = 0;
constexpr std::size_t kSubclassField = 1;
constexpr std::size_t kConjugationField = 4;
constexpr std::size_t kReadingField = 7;

std::array<std::string_view, kReadingField + 1> SplitFeature(std::string_view feature) {
    std::array<std::string_view, kReadingField + 1> fields{};
    for (std::size_t i = 0; i < fields.size() && !feature.empty(); ++i) {
        const std::size_t comma = feature.find(',');
        fields[i] = feature.substr(0, comma);
        feature = comma == std::string_view::npos ? std::string_view() : feature.substr(comma + 1);
    }
    return fields;
}

// The cost of the path the lattice's nodes now link. In N-best results a node's own cost is
// that of the best path to it, so the path's cost is summed from its links, each of which
// holds the cost of the word it leads to as well.
long PathCost(const mecab_node_t* bos) {
    long cost = 0;
    for (const mecab_node_t* node = bos->next; node != nullptr; node = node->next) {
        for (const mecab_path_t* path = node->lpath; path != nullptr; path = path->lnext) {
            if (path->lnode == node->prev) {
                cost += path->cost;
                break;
            }
        }
        if (node->stat == MECAB_EOS_NODE) {
            break;
        }
    }
    return cost;
}

std::vector<Morpheme> Words(std::string_view utf8, const mecab_node_t* bos) {
    std::vector<Morpheme> words;
    for (const mecab_node_t* node = bos; node != nullptr; node = node->next) {
        if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE) {
            continue;
        }
        const auto fields = SplitFeature(node->feature);
        Morpheme word;
        word.begin = static_cast<std::size_t>(node->surface - utf8.data());
        word.length = node->length;
        word.partOfSpeech = fields[kPartOfSpeechField];
        word.subclass = fields[kSubclassField];
        word.conjugation = fields[kConjugationField];
        word.known = node->stat != MECAB_UNK_NODE;
        if (word.known && fields[kReadingField] != "*") {
            word.reading = fields[kReadingField];
        }
        words.push_back(std::move(word));
    }
    return words;
}

}  // namespace

CMecabTagger::CMecabTagger(std::filesystem::path dictionary, std::string library)
    : m_dictionary(std::move(dictionary)), m_libraryFile(std::move(library)) {}

CMecabTagger::~CMecabTagger() {
    if (m_library == nullptr) {
        return;
    }
    if (m_lattice != nullptr) {
        m_library->lattice_destroy(m_lattice);
    }
    if (m_tagger != nullptr) {
        m_library->destroy(m_tagger);
    }
    if (m_model != nullptr) {
        m_library->model_destroy(m_model);
    }
}

TaggerState CMecabTagger::Open() {
    if (m_state != TaggerState::Unopened) {
        return m_state;
    }
    if (const MecabLibrary& library = LoadMecabLibrary(m_libraryFile); library.loaded) {
        m_library = std::make_unique<const MecabLibrary>(library);
    }
    if (m_library == nullptr) {
        m_state = TaggerState::NoLibrary;
        return m_state;
    }
    // The settings file is named as empty so that the system's, which may name another
    // dictionary or be missing, plays no part. Passed as separate arguments, the folder may
    // hold spaces.
    const std::string folder = m_dictionary.string();
    const char* arguments[] = {"wendrake", "-r", "/dev/null", "-d", folder.c_str()};
    m_model =
        m_library->model_new(static_cast<int>(std::size(arguments)), const_cast<char**>(arguments));
    if (m_model != nullptr) {
        m_tagger = m_library->model_new_tagger(m_model);
        m_lattice = m_library->model_new_lattice(m_model);
    }
    if (m_lattice != nullptr) {
        // Every parse enumerates the next best, so that a sentence the model finds nearly as
        // likely read otherwise can be told.
        m_library->lattice_set_request_type(m_lattice, MECAB_NBEST);
    }
    m_state = m_tagger != nullptr && m_lattice != nullptr ? TaggerState::Ready
                                                          : TaggerState::NoDictionary;
    return m_state;
}

std::optional<std::vector<MecabParse>> CMecabTagger::Analyse(std::string_view utf8, long margin,
                                                             std::size_t limit) {
    if (Open() != TaggerState::Ready) {
        return std::nullopt;
    }
    m_library->lattice_set_sentence2(m_lattice, utf8.data(), utf8.size());
    if (m_library->parse_lattice(m_tagger, m_lattice) == 0) {
        return std::nullopt;
    }
    const mecab_node_t* bos = m_library->lattice_get_bos_node(m_lattice);
    std::vector<MecabParse> parses = {{Words(utf8, bos), PathCost(bos)}};
    // The first step of the enumeration gives the best path again.
    if (limit < 2 || m_library->lattice_next(m_lattice) == 0) {
        return parses;
    }
    while (parses.size() < limit && m_library->lattice_next(m_lattice) != 0) {
        bos = m_library->lattice_get_bos_node(m_lattice);
        const long cost = PathCost(bos);
        if (cost - parses.front().cost > margin) {
            break;
        }
        parses.push_back({Words(utf8, bos), cost});
    }
    return parses;
}
