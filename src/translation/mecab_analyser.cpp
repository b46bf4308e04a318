#include "translation/mecab_analyser.h"

#include <mecab.h>

#include <array>
#include <deque>
#include <unordered_map>

namespace morisora::translation {
namespace {

// What the folder must hold; the system dictionary's files are links to
// the Debian package's.
constexpr std::array<const char*, 6> kRequiredFiles{"dicrc",      "sys.dic",  "unk.dic",
                                                    "matrix.bin", "char.bin", "user.dic"};

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes well-formed UTF-8 (MeCab's own output) into out.
void appendUtf16(std::u16string& out, std::string_view bytes) {
    for (size_t i = 0; i < bytes.size();) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        char32_t c;
        size_t n;
        if (b < 0x80) {
            c = b;
            n = 1;
        } else if (b < 0xE0) {
            c = b & 0x1F;
            n = 2;
        } else if (b < 0xF0) {
            c = b & 0x0F;
            n = 3;
        } else {
            c = b & 0x07;
            n = 4;
        }
        for (size_t k = 1; k < n && i + k < bytes.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(bytes[i + k]) & 0x3F);
        i += n;
        if (c >= 0x10000) {
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
}

std::u16string utf16(std::string_view bytes) {
    std::u16string s;
    appendUtf16(s, bytes);
    return s;
}

}  // namespace

std::shared_ptr<MecabModel> MecabModel::open(const std::filesystem::path& folder) {
    std::error_code ec;
    for (const char* name : kRequiredFiles) {
        const auto file = folder / name;
        if (!std::filesystem::exists(file, ec))
            throw DictionaryError("自動点訳の辞書ファイル " + file.string() + " がありません。");
    }
    // As separate arguments, so that a folder with blanks in its name works.
    std::string program = "morisora", d = "-d", dir = folder.string(), u = "-u",
                user = (folder / "user.dic").string();
    char* argv[] = {program.data(), d.data(), dir.data(), u.data(), user.data()};
    MeCab::Model* model = MeCab::createModel(5, argv);
    if (!model) {
        const char* why = MeCab::getLastError();
        throw DictionaryError("自動点訳の辞書 " + folder.string() + " を開けません。" +
                              (why ? std::string("\n") + why : std::string()));
    }
    return std::shared_ptr<MecabModel>(new MecabModel(model));
}

MecabModel::~MecabModel() {
    delete model_;
}

struct MecabAnalyser::State {
    std::unique_ptr<MeCab::Tagger> tagger;
    std::unique_ptr<MeCab::Lattice> lattice;
    std::string bytes;
    std::vector<uint32_t> unitAt;  // UTF-16 index of each byte of bytes
    // The analyser hands out views of these, so they never move.
    std::deque<std::u16string> strings;
    std::vector<std::u16string_view> posById;
    std::unordered_map<std::string, std::u16string_view> conjs;

    // The morpheme of a node of the lattice parsed from text.
    Morpheme morpheme(const MeCab::Node* node, std::u16string_view text);

    std::u16string_view intern(std::string_view bytes) {
        strings.push_back(utf16(bytes));
        return strings.back();
    }
};

MecabAnalyser::MecabAnalyser(std::shared_ptr<MecabModel> model)
    : model_(std::move(model)), state_(std::make_unique<State>()) {
    state_->tagger.reset(model_->model().createTagger());
    state_->lattice.reset(model_->model().createLattice());
    if (!state_->tagger || !state_->lattice)
        throw DictionaryError("自動点訳の解析を始められません。");
}

MecabAnalyser::~MecabAnalyser() = default;

bool MecabAnalyser::parse(std::u16string_view text) {
    State& s = *state_;
    s.bytes.clear();
    s.unitAt.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        const size_t at = i;
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;  // the caller keeps lone surrogates away; never pass one on
        }
        const size_t before = s.bytes.size();
        appendUtf8(s.bytes, c);
        s.unitAt.insert(s.unitAt.end(), s.bytes.size() - before, static_cast<uint32_t>(at));
    }
    s.unitAt.push_back(static_cast<uint32_t>(text.size()));
    if (s.bytes.empty()) return false;

    s.lattice->set_sentence(s.bytes.data(), s.bytes.size());
    return s.tagger->parse(s.lattice.get());
}

Morpheme MecabAnalyser::State::morpheme(const MeCab::Node* node, std::u16string_view text) {
    State& s = *this;
    const char* start = s.lattice->sentence();
    Morpheme m;
    const size_t b = static_cast<size_t>(node->surface - start);
    m.begin = s.unitAt[b];
    m.end = s.unitAt[b + node->length];
    m.surface.assign(text.substr(m.begin, m.end - m.begin));

    // Fields: pos1..pos4, conjugation type and form, base, reading,
    // pronunciation, accent.
    std::array<std::string_view, 10> f{};
    std::string_view feature(node->feature);
    size_t n = 0;
    while (n < f.size()) {
        const size_t comma = feature.find(',');
        f[n++] = feature.substr(0, comma);
        if (comma == std::string_view::npos) break;
        feature.remove_prefix(comma + 1);
    }
    const std::string_view all(node->feature);
    const size_t posEnd = n >= 5 ? static_cast<size_t>(f[4].data() - all.data() - 1) : all.size();
    if (node->posid >= s.posById.size()) s.posById.resize(node->posid + 1u);
    auto& pos = s.posById[node->posid];
    if (pos.empty()) pos = s.intern(all.substr(0, posEnd));
    m.pos = pos;
    if (n >= 6) {
        const std::string_view conj(f[4].data(), static_cast<size_t>(f[5].end() - f[4].begin()));
        auto it = s.conjs.find(std::string(conj));
        if (it == s.conjs.end()) it = s.conjs.emplace(std::string(conj), s.intern(conj)).first;
        m.conj = it->second;
    }
    auto field = [&](size_t k) { return k < n && f[k] != "*" ? utf16(f[k]) : std::u16string(); };
    m.base = field(6);
    m.reading = field(7);
    m.pronunciation = field(8);
    m.cost = node->wcost;
    // The system dictionary gives every word its accent; our entries leave it "*".
    m.userEntry = n >= 10 && f[9] == "*";
    return m;
}

void MecabAnalyser::analyse(std::u16string_view text, std::vector<Morpheme>& out) {
    out.clear();
    if (!parse(text)) return;
    for (const MeCab::Node* node = state_->lattice->bos_node(); node; node = node->next)
        if (node->stat == MECAB_NOR_NODE || node->stat == MECAB_UNK_NODE)
            out.push_back(state_->morpheme(node, text));
}

void MecabAnalyser::entries(std::u16string_view word, std::vector<Morpheme>& out) {
    out.clear();
    if (!parse(word)) return;
    // The lattice keeps every word that begins at the start; those as long as
    // word are its entries. Unknown words have no reading to offer.
    const size_t length = state_->bytes.size();
    for (const MeCab::Node* node = state_->lattice->begin_nodes(0); node; node = node->bnext)
        if (node->stat == MECAB_NOR_NODE && node->length == length)
            out.push_back(state_->morpheme(node, word));
}

}  // namespace morisora::translation
