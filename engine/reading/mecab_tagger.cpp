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
    if (const std::optional<MecabLibrary> library = LoadMecabLibrary(m_libraryFile)) {
        m_library = std::make_unique<const MecabLibrary>(*library);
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
    m_state = m_tagger != nullptr && m_lattice != nullptr ? TaggerState::Ready
                                                          : TaggerState::NoDictionary;
    return m_state;
}

std::optional<std::vector<Morpheme>> CMecabTagger::Analyse(std::string_view utf8) {
    if (Open() != TaggerState::Ready) {
        return std::nullopt;
    }
    m_library->lattice_set_sentence2(m_lattice, utf8.data(), utf8.size());
    if (m_library->parse_lattice(m_tagger, m_lattice) == 0) {
        return std::nullopt;
    }
    std::vector<Morpheme> words;
    for (const mecab_node_t* node = m_library->lattice_get_bos_node(m_lattice); node != nullptr;
         node = node->next) {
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
