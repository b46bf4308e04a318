#include "translation/translator.h"

#include <algorithm>
#include <thread>

#include "conversion/cell_tables.h"
#include "translation/input_text.h"
#include "translation/iteration_marks.h"
#include "translation/kana.h"
#include "translation/latin_quotes.h"
#include "translation/mark_names.h"
#include "translation/mecab_analyser.h"
#include "translation/number_rules.h"
#include "translation/numbers.h"
#include "translation/punctuation_rules.h"
#include "translation/spacing_rules.h"
#include "translation/spelling.h"
#include "translation/spelling_rules.h"
#include "translation/word.h"

namespace morisora::translation {
namespace {

// A morpheme with the original characters it stands for; or a blank or a
// character that the analyser never sees.
struct Piece {
    enum class Kind : uint8_t { Morpheme, Blank, Opaque } kind;
    Morpheme m;
    std::u16string original;
};

bool startsWith(std::u16string_view s, std::u16string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

// "a|b|c" holds s.
// Whether s ends in one of the words of list ("割|寸").
bool endsWithOneOf(std::u16string_view list, std::u16string_view s) {
    while (true) {
        const size_t bar = list.find(u'|');
        if (s.ends_with(list.substr(0, bar))) return true;
        if (bar == std::u16string_view::npos) return false;
        list.remove_prefix(bar + 1);
    }
}

bool oneOf(std::u16string_view list, std::u16string_view s) {
    while (true) {
        const size_t bar = list.find(u'|');
        if (list.substr(0, bar) == s) return true;
        if (bar == std::u16string_view::npos) return false;
        list.remove_prefix(bar + 1);
    }
}

bool posIs(std::u16string_view list, std::u16string_view pos) {
    while (true) {
        const size_t bar = list.find(u'|');
        if (startsWith(pos, list.substr(0, bar))) return true;
        if (bar == std::u16string_view::npos) return false;
        list.remove_prefix(bar + 1);
    }
}

constexpr std::u16string_view kVoicedKana = u"がぎぐげござじずぜぞだぢづでどばびぶべぼ";
// Kana whose rows have no voiced sounds.
constexpr std::u16string_view kUnvoiceableKana =
    u"あいうえおなにぬねのまみむめもやゆよらりるれろわ";

// Written as a verb's stem is, in kanji and its kana ending (抜き, 調べ,
// 吹き出し): a verb's noun or its 連用形.
bool writtenAsVerbStem(std::u16string_view base) {
    return base.size() >= 2 && isKanji(base.front()) && isHiragana(base.back());
}

bool holds(const WordTest& t, const Word& w) {
    switch (t.kind) {
        case K::Any:
            break;
        case K::Kana:
            if (w.kind != WordKind::Kana) return false;
            break;
        case K::Number:
            if (w.kind != WordKind::Number) return false;
            break;
        case K::Latin:
            if (w.kind != WordKind::Latin) return false;
            break;
        case K::Symbol:
            if (w.kind != WordKind::Symbol) return false;
            break;
        case K::OneKanji:
            if (w.kind != WordKind::Kana || !w.sinoKanji) return false;
            break;
        case K::SinoWord:
            if (w.kind != WordKind::Kana || !w.sinoPart) return false;
            break;
        case K::KanjiWord:
            if (w.kind != WordKind::Kana || !w.inKanji || w.text.empty() ||
                kVoicedKana.find(w.text[0]) != std::u16string_view::npos)
                return false;
            break;
        case K::VerbNoun:
            if (w.kind != WordKind::Kana || !w.inKanji || !writtenAsVerbStem(w.base) ||
                w.text.empty() || kUnvoiceableKana.find(w.text[0]) == std::u16string_view::npos)
                return false;
            break;
        case K::Counted:
            if (w.kind != WordKind::Kana || w.text.empty() || w.text[0] < u'０' ||
                w.text[0] > u'９')
                return false;
            break;
    }
    if (!t.pos.empty() && !posIs(t.pos, w.pos)) return false;
    if (!t.bases.empty() && !oneOf(t.bases, w.base)) return false;
    if (!t.conj.empty() && w.conj.find(t.conj) == std::u16string_view::npos) return false;
    return true;
}

const PunctuationRow* punctuation(std::u16string_view surface) {
    if (surface.size() != 1) return nullptr;
    for (const PunctuationRow& row : kPunctuation)
        if (row.input == surface[0]) return &row;
    return nullptr;
}

bool allLatin(std::u16string_view s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char16_t c) { return isAsciiLetter(c); });
}

// A word in Cyrillic letters, which stands apart as a Latin word does.
bool cyrillicWord(std::u16string_view s) {
    return s.size() >= 2 &&
           std::all_of(s.begin(), s.end(), [](char16_t c) { return c >= 0x0400 && c <= 0x04FF; });
}

bool allAsciiDigits(std::u16string_view s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char16_t c) { return isAsciiDigit(c); });
}

int kanjiCount(std::u16string_view s) {
    int n = 0;
    for (char16_t c : s)
        if (isKanji(c)) ++n;
    return n;
}

// 何百, 数十, 幾千: numerals that count nothing, read as words.
bool countsNothing(const Piece& p) {
    return p.kind == Piece::Kind::Morpheme &&
           (p.m.surface == u"何" || p.m.surface == u"数" || p.m.surface == u"幾");
}

bool isNumberPiece(const Piece& p) {
    return p.kind == Piece::Kind::Morpheme && isNumeral(p.m.surface) &&
           (startsWith(p.m.pos, u"名詞,数") || allAsciiDigits(p.m.surface));
}

bool isDigitSeparator(const Piece& p) {
    return p.kind == Piece::Kind::Morpheme && p.m.surface.size() == 1 &&
           std::u16string_view(u",.，．").find(p.m.surface[0]) != std::u16string_view::npos;
}

// Kana as written, with the iteration marks ゝ ゞ spelt out.
std::u16string kanaOf(std::u16string_view surface) {
    std::u16string out = toHiragana(surface);
    for (size_t i = 0; i < out.size(); ++i) {
        if ((out[i] == u'ゝ' || out[i] == u'ゞ') && i > 0) {
            char16_t repeated = out[i - 1];
            if (out[i] == u'ゞ' &&
                vowelOf(static_cast<char16_t>(repeated + 1)) == vowelOf(repeated))
                repeated = static_cast<char16_t>(repeated + 1);
            out[i] = repeated;
        }
    }
    return out;
}

// A small vowel the cell tables have no unit for with the kana before it
// is written large (やったぁ → やったあ, すぇーたー → すえーたー); a small ぅ after
// the お and う rows is the long vowel (おとぅ → おとー), and a small あ, う, お
// after the い row the small や, ゆ, よ.
constexpr std::u16string_view kSmallVowels = u"ぁぃぅぇぉゎ";

std::u16string writableSmallVowels(std::u16string text, bool first = true) {
    constexpr std::u16string_view kSmall = kSmallVowels;
    constexpr std::u16string_view kLarge = u"あいうえおわ";
    for (size_t i = first ? 0 : 1; i < text.size(); ++i) {
        const size_t k = kSmall.find(text[i]);
        if (k == std::u16string_view::npos) continue;
        if (text[i] == u'ゎ' && i > 0 &&
            conversion::lookupUnit(std::u16string{text[i - 1], u'ぁ'})) {
            text[i] = u'ぁ';  // くゎ: the unit くぁ
            continue;
        }
        if (i > 0 && conversion::lookupUnit(std::u16string_view(text).substr(i - 1, 2))) continue;
        if (i > 1 && text[i - 1] == u'\u309B' &&
            conversion::lookupUnit(std::u16string_view(text).substr(i - 2, 3)))
            continue;
        const char before = i > 0 ? vowelOf(text[i - 1]) : 0;
        // After the い row a small あ, う, お is the small や, ゆ, よ (ひぁー → ひゃー).
        if (before == 'i' && text[i - 1] != u'い' && k != 1 && k != 3 && k != 5) {
            const char16_t y = u"ゃ ゅ ょ"[k];
            if (conversion::lookupUnit(std::u16string{text[i - 1], y})) {
                text[i] = y;
                continue;
            }
        }
        text[i] = text[i] == u'ぅ' && (before == 'o' || before == 'u') ? kLongVowel : kLarge[k];
    }
    return text;
}

bool nativeTwoKanjiWord(std::u16string_view surface) {
    return surface.size() == 2 &&
           std::find(std::begin(kNativeTwoKanjiWords), std::end(kNativeTwoKanjiWords), surface) !=
               std::end(kNativeTwoKanjiWords);
}

bool shortLoanwordPart(std::u16string_view surface) {
    return std::find(std::begin(kShortLoanwordParts), std::end(kShortLoanwordParts), surface) !=
           std::end(kShortLoanwordParts);
}

// Two morae ending as the Sino-Japanese readings of one kanji do (きん, がん,
// かく, ぜい, とー): native readings of two morae mostly end otherwise (かぶ, くに).
bool sinoReadingOfOneKanji(std::u16string_view text) {
    constexpr std::u16string_view kSinoEnds = u"んいうきくちつー";
    return moraCount(text) == 2 && !text.empty() &&
           kSinoEnds.find(text.back()) != std::u16string_view::npos;
}

Word kanaWord(const Piece& p, std::u16string text, std::u16string_view surface) {
    Word w;
    w.kind = WordKind::Kana;
    // A word cannot begin with ー or a small kana: the analyser cut an
    // unknown word there (decided before the small kana are made writable).
    w.continues = !text.empty() && (text[0] == kLongVowel || isSmallKana(text[0]));
    // A small vowel it begins with goes with the kana of the word before
    // (see smallVowelsAfterWords).
    w.text = writableSmallVowels(std::move(text), !w.continues);
    // A few words of one kanji the dictionary gives no long vowel (量 and 郷
    // as suffixes: リョウ, キョウ): a kanji alone that ends in a う after the
    // お and う rows is read long, as 料 and 京 are (しよーりょー, ぼーきょー).
    if (surface.size() == 1 && isKanji(surface[0]) && w.text.size() >= 2 &&
        w.text.back() == u'う' && !posIs(u"動詞|形容詞", p.m.pos)) {
        const char v = vowelOf(w.text[w.text.size() - 2]);
        if (v == 'o' || v == 'u') w.text.back() = kLongVowel;
    }
    w.pos = p.m.pos;
    w.conj = p.m.conj;
    w.base = p.m.base;
    w.morae = moraCount(w.text);
    w.sinoPart =
        (kanjiCount(surface) >= 2 && !nativeTwoKanjiWord(surface)) || shortLoanwordPart(surface);
    w.inKanji = kanjiCount(surface) > 0;
    w.sinoKanji = surface.size() == 1 && w.inKanji && sinoReadingOfOneKanji(w.text);
    return w;
}

std::vector<std::u16string_view> splitParts(std::u16string_view s) {
    std::vector<std::u16string_view> parts;
    while (true) {
        const size_t colon = s.find(u':');
        parts.push_back(s.substr(0, colon));
        if (colon == std::u16string_view::npos) return parts;
        s.remove_prefix(colon + 1);
    }
}

bool symbolsOnly(std::u16string_view s) {
    for (char16_t c : s)
        if (isKanji(c) || isKana(c) || isAsciiLetter(c) || isAsciiDigit(c)) return false;
    return true;
}

// A noun that begins with a counting numeral: its digits, in one or two parts.
bool numeralWordsOf(const Piece& p, std::u16string_view surface, std::u16string_view kana,
                    bool compoundPart, std::vector<Word>& words) {
    const bool noun = startsWith(p.m.pos, u"名詞") && !startsWith(p.m.pos, u"名詞,数") &&
                      (!startsWith(p.m.pos, u"名詞,固有名詞") || isNumberedPlace(surface));
    if (!noun && !(startsWith(p.m.pos, u"副詞") && isCountingAdverb(surface))) return false;
    auto parts = writeNumeralWord(surface, kana);
    if (!parts && noun)
        if (auto best = writeBestOf(surface, kana)) parts = std::vector{std::move(*best)};
    if (!parts) return false;
    for (size_t k = 0; k < parts->size(); ++k) {
        Word w = kanaWord(p, (*parts)[k], surface);
        w.compoundPart = compoundPart || k > 0;
        w.sinoPart = w.sinoPart || parts->size() > 1;
        words.push_back(std::move(w));
    }
    return true;
}

bool allKanji(std::u16string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char16_t c) { return isKanji(c); });
}

bool allKatakana(std::u16string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(),
                                     [](char16_t c) { return isKatakana(c) || c == kLongVowel; });
}

bool kanjiAndKatakana(std::u16string_view s) {
    bool kanji = false, katakana = false;
    for (char16_t c : s) {
        if (isKanji(c))
            kanji = true;
        else if (isKatakana(c) || c == kLongVowel)
            katakana = true;
        else
            return false;
    }
    return kanji && katakana;
}

// Kanji with the kana of native words among them (当たり狂言): two kanji or
// more, the first character a kanji.
bool kanjiAndHiragana(std::u16string_view s) {
    if (s.empty() || !isKanji(s[0]) || kanjiCount(s) < 2) return false;
    bool kana = false;
    for (char16_t c : s) {
        if (isHiragana(c))
            kana = true;
        else if (!isKanji(c))
            return false;
    }
    return kana;
}

// One part of a compound divided here, its counting numeral in digits.
Word partWord(const Piece& p, const Morpheme& part) {
    std::u16string kana = spellReading(part.reading, part.pronunciation);
    // The parts of a word whose numerals count nothing (八方美人) keep them in kana.
    if (!startsWith(part.pos, u"名詞,固有名詞") && !numeralsCountNothing(p.m.surface))
        if (const auto digits = writeNumeralWord(part.surface, kana); digits && digits->size() == 1)
            kana = (*digits)[0];
    return kanaWord(p, std::move(kana), part.surface);
}

void morphemeWords(Analyser& analyser, const Piece& p, std::vector<Word>& words);

std::u16string withoutColons(std::u16string s) {
    std::erase(s, u':');
    return s;
}

std::u16string withoutDots(std::u16string s) {
    std::erase(s, u'・');
    return s;
}

// A part of a loanword the dictionary holds whole: a word of its own in
// common use, which the rare words a single loanword merely spells are not
// (モンド, ロジー, クラリ in ダイヤモンド, テクノロジー, クラリネット).
bool commonLoanwordPart(const Morpheme& part) {
    constexpr int kRareWordCost = 5000;  // the dictionary's cost: lower is commoner
    return part.cost <= kRareWordCost;
}

// A part too short to stand apart: it would join its neighbour anyway, and
// as a word of its own it would wrongly decide the blank before the compound
// (きい　だいなごん, not きいだい　なごん).
bool shortKanjiPart(const Morpheme& part) {
    return moraCount(part.reading) <= 2 && kanjiCount(part.surface) < 2;
}

// Each noun of a side and the suffixes after it as one part of a compound
// (動物＋園 in 上野動物園, 新聞＋社 in 日本経済新聞社): readings and surfaces
// joined, the noun's part of speech.
void joinSuffixes(std::vector<Morpheme>& side) {
    size_t parts = 0;
    for (Morpheme& w : side) {
        const bool joins = parts > 0 && startsWith(w.pos, u"名詞,接尾") && !w.reading.empty() &&
                           w.pronunciation.size() == w.reading.size() &&
                           startsWith(side[parts - 1].pos, u"名詞") &&
                           !startsWith(side[parts - 1].pos, u"名詞,接尾") &&
                           !side[parts - 1].reading.empty();
        if (!joins) {
            if (&side[parts] != &w) side[parts] = std::move(w);
            ++parts;
            continue;
        }
        Morpheme& m = side[parts - 1];
        m.surface += w.surface;
        m.reading += w.reading;
        m.pronunciation += w.pronunciation;
        m.end = w.end;
    }
    side.resize(parts);
}

// Whether one noun on each side reads as the whole does, in its reading or,
// where the dictionary writes some readings as spoken (オンセーアンナイ), in
// its pronunciation.
bool readingsMakeWhole(const std::vector<Morpheme>& left, const std::vector<Morpheme>& right,
                       const Morpheme& whole) {
    if (left.size() != 1 || right.size() != 1) return false;
    const Morpheme &l = left[0], &r = right[0];
    return (!l.reading.empty() && !r.reading.empty() && l.reading + r.reading == whole.reading) ||
           (!whole.pronunciation.empty() && !l.pronunciation.empty() &&
            l.pronunciation + r.pronunciation == whole.pronunciation);
}

bool startsWithNumeral(const std::vector<Morpheme>& side) {
    return !side.empty() && startsWith(side[0].pos, u"名詞,数");
}

// The sides of a name the dictionary holds whole, at k, as its words in
// the readings that make the whole one's, where the analysis of a side
// alone chose another (にっぽん for 日本 in にほんしょき) or no single word
// (源＋氏 for 源氏 in げんじものがたり); left and right stay as they were
// when none do. Common nouns keep to their sides' own readings: a voiced
// one (はしらどけい) or an abbreviation's (しょーちゅーがっこー) marks a
// word made one.
void otherReadings(Analyser& analyser, const Morpheme& whole, size_t k, std::vector<Morpheme>& left,
                   std::vector<Morpheme>& right) {
    const std::u16string_view surface(whole.surface);
    std::vector<Morpheme> heads, tails;
    analyser.entries(surface.substr(0, k), heads);
    auto noun = [](const Morpheme& w) {
        return startsWith(w.pos, u"名詞") && !w.reading.empty() &&
               w.reading.find(u':') == std::u16string::npos;
    };
    // Only a head the whole reading begins with needs the tail's words.
    if (std::none_of(heads.begin(), heads.end(), [&](const Morpheme& h) {
            return noun(h) && startsWith(whole.reading, h.reading);
        }))
        return;
    analyser.entries(surface.substr(k), tails);
    for (Morpheme& h : heads) {
        if (!noun(h) || !startsWith(whole.reading, h.reading)) continue;
        for (Morpheme& t : tails) {
            if (!noun(t) || h.reading + t.reading != whole.reading) continue;
            left.assign(1, std::move(h));
            right.assign(1, std::move(t));
            return;
        }
    }
}

// A one-kanji word of two morae or less and a suffix after it (井＋峠 in
// 小原井峠): a fragment the suffix happens to complete, no part of its own.
bool fragmentBeforeSuffix(const std::vector<Morpheme>& side) {
    for (size_t k = 0; k + 1 < side.size(); ++k)
        if (startsWith(side[k + 1].pos, u"名詞,接尾") && !startsWith(side[k].pos, u"名詞,接尾") &&
            shortKanjiPart(side[k]))
            return true;
    return false;
}

// Whether the analyser reads text as one word.
bool oneWord(Analyser& analyser, std::u16string_view text) {
    std::vector<Morpheme> words;
    analyser.analyse(text, words);
    return words.size() == 1;
}

// A noun that may be one of several parts of a compound: a word of its own
// (not こと or これ), in a reading of its own, no numeral (a count is the
// numbers' business).
bool ownNoun(const Morpheme& w) {
    return posIs(u"名詞,一般|名詞,固有名詞|名詞,サ変接続|名詞,形容動詞語幹", w.pos) &&
           !w.reading.empty() && w.reading.find(u':') == std::u16string::npos;
}

// Whether two readings differ only in the voicing of some kana (ケンキュウジョ, ケンキュウショ).
bool voicedOtherwise(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const char16_t lower = std::min(a[i], b[i]), upper = std::max(a[i], b[i]);
        if (lower != upper &&
            (upper != lower + 1 || kVoicableKatakana.find(lower) == std::u16string_view::npos))
            return false;
    }
    return true;
}

// Whether parts, from i on, read as rest in field (the reading, or the
// pronunciation where the dictionary writes the whole as spoken): each
// part in its own or, in a name, in another reading of the same word (日本
// as にほん in にほんけいざいしんぶん, alone にっぽん); the parts take the
// readings that do.
bool partsReadAs(Analyser& analyser, std::vector<Morpheme>& parts, size_t i,
                 std::u16string_view rest, std::u16string Morpheme::*field, bool name) {
    if (i == parts.size()) return rest.empty();
    const std::u16string& own = parts[i].*field;
    if (!own.empty() && startsWith(rest, own) &&
        partsReadAs(analyser, parts, i + 1, rest.substr(own.size()), field, name))
        return true;
    if (!name) return false;
    std::vector<Morpheme> others;
    analyser.entries(parts[i].surface, others);
    for (Morpheme& other : others) {
        const std::u16string& read = other.*field;
        // Voiced, a part is fused to the one before (林 as ばやし in やちばやし).
        // A common word's other reading fits by chance (町中 as まちなか in
        // きたたくまちなかたく), but for its voicing (研究所 as けんきゅーしょ).
        if (!ownNoun(other) || read.empty() || read == own || read[0] != own[0] ||
            !startsWith(rest, read) ||
            (!startsWith(other.pos, u"名詞,固有名詞") && !voicedOtherwise(own, read)))
            continue;
        if (partsReadAs(analyser, parts, i + 1, rest.substr(read.size()), field, name)) {
            parts[i] = std::move(other);
            return true;
        }
    }
    return false;
}

// Whether a compound the dictionary holds whole reads as several nouns of
// their own (日本＋経済＋新聞社, 日本＋赤十字社), where no cut into two words
// does: a side may be several words, or a noun and its suffix that is no
// word of the dictionary's. No part is short, nor a cut inside a loanword.
bool severalParts(Analyser& analyser, const Morpheme& whole, std::vector<Morpheme>& parts) {
    if (parts.size() < 2 || !std::all_of(parts.begin(), parts.end(), ownNoun)) return false;
    const std::u16string_view surface(whole.surface);
    size_t at = 0;
    for (const Morpheme& part : parts) {
        if (at > 0 && (isKatakana(surface[at - 1]) || surface[at - 1] == kLongVowel) &&
            (isKatakana(surface[at]) || surface[at] == kLongVowel))
            return false;
        at += part.surface.size();
    }
    const bool name = startsWith(whole.pos, u"名詞,固有名詞");
    if (!partsReadAs(analyser, parts, 0, whole.reading, &Morpheme::reading, name) &&
        (whole.pronunciation.empty() ||
         !partsReadAs(analyser, parts, 0, whole.pronunciation, &Morpheme::pronunciation, name)))
        return false;
    if (std::any_of(parts.begin(), parts.end(), shortKanjiPart)) return false;
    // No common word of the analyser's reaches across a boundary between
    // two parts into one of them: 京都＋外 before 国語 is a cut through 外国語
    // (情報処理, both parts whole, is no such cut).
    std::vector<Morpheme> pair;
    for (size_t i = 1; i < parts.size(); ++i) {
        const size_t boundary = parts[i - 1].surface.size();
        const std::u16string both = parts[i - 1].surface + parts[i].surface;
        analyser.analyse(both, pair);
        for (const Morpheme& w : pair)
            if (w.begin < boundary && w.end > boundary && (w.begin > 0 || w.end < both.size()) &&
                !startsWith(w.pos, u"名詞,固有名詞"))
                return false;
    }
    return true;
}

// A compound noun that the dictionary holds whole is divided where both
// sides are nouns of their own whose readings make the whole one's: three
// kanji or more (天気予報, 南半球), the mora rule then deciding the blank. A
// loanword, known or not, divides into two loanwords of three morae or more
// (ラズベリー パイ, ペーパー タオル), or キー and ギア (see
// kShortLoanwordParts), whose parts always stand apart; a known
// one only into common words (see commonLoanwordPart), as a single word that
// merely spells two shorter ones (ダイヤ＋モンド) mostly spells a rare one.
// The few common single words that spell two common ones (プラス＋チック) our
// user dictionary holds whole.
bool splitCompound(Analyser& analyser, const Piece& p, std::vector<Word>& words) {
    const Morpheme& m = p.m;
    // Kanji, or kanji and katakana (塩化ナトリウム): the parts' readings make the whole one's.
    const bool kanji =
        m.surface.size() >= 3 && !m.reading.empty() &&
        (allKanji(m.surface) || kanjiAndKatakana(m.surface) || kanjiAndHiragana(m.surface));
    const bool unknownLoanword =
        m.surface.size() >= 4 && allKatakana(m.surface) && m.reading.empty();
    const bool knownLoanword = m.surface.size() >= 6 && allKatakana(m.surface) &&
                               !m.reading.empty() && !startsWith(m.pos, u"名詞,固有名詞");
    const bool loanword = unknownLoanword || knownLoanword;
    // Our own entries are whole where they give no parts (えんせきがいせん).
    if ((!kanji && !loanword) || m.userEntry || !startsWith(m.pos, u"名詞") ||
        startsWith(m.pos, u"名詞,接尾") || startsWith(m.pos, u"名詞,数") ||
        m.reading.find(u':') != std::u16string::npos)
        return false;
    std::vector<Morpheme> left, right;
    // The cuts whose sides are several words, tried when no cut into two words reads as the whole.
    std::vector<std::vector<Morpheme>> several;
    std::vector<size_t> fragmentCuts;
    auto fragmentsAt = [&](size_t k) {
        return std::find(fragmentCuts.begin(), fragmentCuts.end(), k) != fragmentCuts.end();
    };
    const size_t n = m.surface.size();
    // The middle first: a four-kanji compound is most often two and two.
    for (size_t step = 0; step < n; ++step) {
        const size_t k = n / 2 + (step % 2 ? (step + 1) / 2 : -(step / 2));
        if (k == 0 || k >= n || (loanword && (k < 2 || n - k < 2))) continue;
        const std::u16string_view whole(m.surface);
        // In kanji and katakana the loanword is one part: a cut inside it
        // leaves a fragment that a suffix happens to complete (タンパ＋ク質).
        auto katakanaAt = [&](size_t i) { return isKatakana(whole[i]) || whole[i] == kLongVowel; };
        if (kanji && katakanaAt(k - 1) && katakanaAt(k)) continue;
        // Katakana spells its morae: a side too short to stand apart needs no analysis.
        auto partLength = [](std::u16string_view side) {
            return shortLoanwordPart(side) ? 3 : moraCount(side);
        };
        if (loanword && (partLength(whole.substr(0, k)) < 3 || partLength(whole.substr(k)) < 3))
            continue;
        analyser.analyse(whole.substr(0, k), left);
        analyser.analyse(whole.substr(k), right);
        if (kanji) {
            // A fragment before a suffix may end the word before the cut
            // (伊勢＋崎線: 伊勢崎 is one, not いせ　さきせん).
            if (right.size() >= 2 && !left.empty() && startsWith(right[1].pos, u"名詞,接尾") &&
                !startsWith(right[0].pos, u"名詞,数") && shortKanjiPart(right[0]) &&
                oneWord(analyser, whole.substr(0, k + right[0].surface.size())))
                continue;
            const bool fragments = fragmentBeforeSuffix(left) || fragmentBeforeSuffix(right);
            if (fragments) fragmentCuts.push_back(k);
            joinSuffixes(left);
            joinSuffixes(right);
            if (!readingsMakeWhole(left, right, m) && startsWith(m.pos, u"名詞,固有名詞") &&
                !startsWithNumeral(left) && !startsWithNumeral(right))
                otherReadings(analyser, m, k, left, right);
            if (!fragments && left.size() + right.size() >= 3) {
                several.emplace_back(std::move(left));
                several.back().insert(several.back().end(), std::make_move_iterator(right.begin()),
                                      std::make_move_iterator(right.end()));
                continue;
            }
        }
        if (left.size() != 1 || right.size() != 1) continue;
        if (!startsWith(left[0].pos, u"名詞") || !startsWith(right[0].pos, u"名詞")) continue;
        if (left[0].reading.empty() || right[0].reading.empty()) continue;
        // Loanword parts of two morae stay joined (パーティー, ホームラン).
        if (loanword && (partLength(left[0].surface) < 3 || partLength(right[0].surface) < 3))
            continue;
        if (loanword &&
            (startsWith(left[0].pos, u"名詞,接尾") || startsWith(right[0].pos, u"名詞,接尾") ||
             startsWith(left[0].pos, u"名詞,固有名詞") ||
             startsWith(right[0].pos, u"名詞,固有名詞")))
            continue;
        // Beside キー or ギア the other side is a word too (マスター　きー):
        // no single loanword merely spells them.
        const bool shortPart =
            shortLoanwordPart(left[0].surface) || shortLoanwordPart(right[0].surface);
        if (knownLoanword && !shortPart &&
            (!commonLoanwordPart(left[0]) || !commonLoanwordPart(right[0])))
            continue;
        if (kanji && !readingsMakeWhole(left, right, m)) {
            // A side that is a noun and its suffix may need the other's other reading (にほん
            // せきじゅーじしゃ: 赤十字＋社 is no word of the dictionary's).
            if (!fragmentsAt(k)) several.push_back({std::move(left[0]), std::move(right[0])});
            continue;
        }
        // A part may be a compound our user dictionary gives in parts (オール:スター).
        if (knownLoanword && withoutColons(left[0].reading + right[0].reading) != m.reading)
            continue;
        // A compound with a short part stays whole.
        if (kanji && (shortKanjiPart(left[0]) || shortKanjiPart(right[0]))) continue;
        if (loanword) {
            // Each side may be a compound of loanwords itself (おーる　すたー　きゃすと).
            for (Morpheme* side : {&left[0], &right[0]}) {
                const size_t at = words.size();
                Piece part{Piece::Kind::Morpheme, std::move(*side), {}};
                part.original = part.m.surface;
                if (splitCompound(analyser, part, words)) {
                } else if (part.m.reading.find(u':') != std::u16string::npos) {
                    morphemeWords(analyser, part, words);  // our entry's own parts
                } else {
                    words.push_back(partWord(part, part.m));
                }
                if (side == &right[0] && words.size() > at) {
                    words[at].compoundPart = true;
                    words[at].apart = true;
                }
            }
            return true;
        }
        Word first = partWord(p, left[0]);
        Word second = partWord(p, right[0]);
        second.compoundPart = true;
        words.push_back(std::move(first));
        words.push_back(std::move(second));
        return true;
    }
    for (std::vector<Morpheme>& parts : several) {
        if (!severalParts(analyser, m, parts)) continue;
        // A numeral in a part counts nothing (嵯峨大覚寺門前六道): its kana.
        for (const Morpheme& part : parts) {
            words.push_back(
                kanaWord(p, spellReading(part.reading, part.pronunciation), part.surface));
            words.back().compoundPart = &part != &parts.front();
        }
        return true;
    }
    return false;
}

// A loanword the dictionary holds whole that is a phrase of two nouns and
// アンド (ギブアンドテイク): three words, each apart, however short.
bool splitAtAnd(Analyser& analyser, const Piece& p, std::vector<Word>& words) {
    const Morpheme& m = p.m;
    constexpr std::u16string_view kAnd = u"アンド";
    if (!allKatakana(m.surface) || m.reading.empty() || m.userEntry ||
        !startsWith(m.pos, u"名詞") || startsWith(m.pos, u"名詞,固有名詞"))
        return false;
    const size_t at = m.surface.find(kAnd);
    if (at == std::u16string::npos || at < 2 || at + kAnd.size() + 2 > m.surface.size())
        return false;
    const std::u16string_view whole(m.surface);
    std::vector<Morpheme> left, right;
    analyser.analyse(whole.substr(0, at), left);
    analyser.analyse(whole.substr(at + kAnd.size()), right);
    for (const auto* side : {&left, &right})
        if (side->size() != 1 || !startsWith((*side)[0].pos, u"名詞") ||
            startsWith((*side)[0].pos, u"名詞,接尾") || (*side)[0].reading.empty())
            return false;
    if (left[0].reading + std::u16string(kAnd) + right[0].reading != m.reading) return false;
    words.push_back(partWord(p, left[0]));
    Word conjunction = kanaWord(p, toHiragana(kAnd), kAnd);
    conjunction.apart = true;
    words.push_back(std::move(conjunction));
    Word second = partWord(p, right[0]);
    second.apart = true;
    words.push_back(std::move(second));
    return true;
}

// A name of katakana words the dictionary holds whole with the middle dots
// between them (ニューヨーク・タイムズ): its words and the dots, as where
// the analyser gives them one by one (じょん・すみす).
bool splitAtMiddleDots(Analyser& analyser, const Piece& p, std::vector<Word>& words) {
    const Morpheme& m = p.m;
    constexpr char16_t kDot = u'・';
    if (m.surface.find(kDot) == std::u16string::npos || m.reading.empty() ||
        !startsWith(m.pos, u"名詞") ||
        !std::all_of(m.surface.begin(), m.surface.end(),
                     [](char16_t c) { return c == kDot || isKatakana(c) || c == kLongVowel; }))
        return false;
    std::u16string reading;
    std::vector<std::vector<Morpheme>> parts;
    std::u16string_view rest(m.surface);
    while (true) {
        const size_t dot = rest.find(kDot);
        const std::u16string_view part = rest.substr(0, dot);
        if (part.empty()) return false;
        parts.emplace_back();
        analyser.analyse(part, parts.back());
        for (const Morpheme& pm : parts.back()) {
            if (pm.reading.empty()) return false;
            reading += pm.reading;
        }
        if (dot == std::u16string_view::npos) break;
        rest.remove_prefix(dot + 1);
    }
    if (withoutColons(reading) != withoutDots(m.reading)) return false;
    const PunctuationRow* row = punctuation(std::u16string_view(&kDot, 1));
    for (size_t k = 0; k < parts.size(); ++k) {
        if (k > 0) {
            Word w;
            w.kind = WordKind::Symbol;
            w.text = std::u16string(1, row->written);
            w.base = w.text;
            w.pos = row->role;
            words.push_back(std::move(w));
        }
        for (const Morpheme& pm : parts[k]) {
            Word w = partWord(p, pm);
            w.pos = m.pos;
            words.push_back(std::move(w));
        }
    }
    return true;
}

// A word of two halves that each begin with a numeral read in Japanese
// (七転び八起き, 十重二十重): the halves stand apart, as those of 五臓六腑
// do. The first half's own reading shows where the whole one divides.
bool numberedHalves(Analyser& analyser, const Piece& p, std::vector<Word>& words) {
    const Morpheme& m = p.m;
    auto numeral = [](char16_t c) { return isNumeral(std::u16string_view(&c, 1)); };
    if (m.surface.size() < 4 || !numeral(m.surface[0]) || !startsWith(m.pos, u"名詞") ||
        startsWith(m.pos, u"名詞,数") || startsWith(m.pos, u"名詞,固有名詞") || m.reading.empty() ||
        m.reading.find(u':') != std::u16string::npos)
        return false;
    size_t half = 1;
    while (half < m.surface.size() && numeral(m.surface[half])) ++half;
    while (half < m.surface.size() && !numeral(m.surface[half])) ++half;
    if (half >= m.surface.size() - 1 || numeral(m.surface.back())) return false;
    // Numerals read in Sino-Japanese are the numeral rule's (百人一首 → １００にん　１しゅ).
    if (writeNumeralWord(m.surface, spellReading(m.reading, m.pronunciation))) return false;
    const std::u16string_view surface(m.surface);
    const std::u16string_view whole(m.reading), wholeSpoken(m.pronunciation);
    // Where the reading divides: after the first half's own reading, or,
    // where the analyser has none for it, after the one place where both
    // halves end in the same kana as they end in the same kanji (十重二十重).
    size_t at = 0;
    std::u16string_view spoken;
    std::vector<Morpheme> first;
    analyser.analyse(surface.substr(0, half), first);
    std::u16string reading, firstSpoken;
    bool read = true;
    for (const Morpheme& part : first) {
        read = read && !part.reading.empty();
        reading += part.reading;
        firstSpoken += part.pronunciation.empty() ? part.reading : part.pronunciation;
    }
    if (read && reading.size() < whole.size() && startsWith(whole, reading)) {
        at = reading.size();
        if (startsWith(wholeSpoken, firstSpoken)) spoken = firstSpoken;
    } else if (surface[half - 1] == surface.back()) {
        for (size_t k = 1; k < whole.size(); ++k) {
            if (whole[k - 1] != whole.back()) continue;
            if (at != 0) return false;  // more than one place: no telling
            at = k;
        }
        if (at == 0) return false;
        if (wholeSpoken.size() == whole.size()) spoken = wholeSpoken.substr(0, at);
    } else {
        return false;
    }
    Word a = kanaWord(p, spellReading(whole.substr(0, at), spoken), surface.substr(0, half));
    Word b =
        kanaWord(p,
                 spellReading(whole.substr(at), spoken.empty() ? std::u16string_view()
                                                               : wholeSpoken.substr(spoken.size())),
                 surface.substr(half));
    b.apart = true;
    words.push_back(std::move(a));
    words.push_back(std::move(b));
    return true;
}

// A common noun the system dictionary holds whole with one reading of its
// own: what the splitters below may divide. Our own entries are divided as
// they say, or not at all.
bool wholeCommonNoun(const Morpheme& m) {
    return startsWith(m.pos, u"名詞") && !startsWith(m.pos, u"名詞,固有名詞") &&
           !m.reading.empty() && m.reading.find(u':') == std::u16string::npos && !m.userEntry;
}

// A noun the dictionary holds whole around the particle の, after which a
// word of two kanji or more stands apart (きくの　せっく, せいてんの
// へきれき). A tail whose reading changed in the whole (あまのじゃく, not
// じゃき) or that is no word of its own marks a word made one (つきのわぐま):
// it stays whole.
bool splitAtNo(Analyser& analyser, const Piece& p, std::vector<Word>& words) {
    const Morpheme& m = p.m;
    if (!wholeCommonNoun(m)) return false;
    const size_t no = m.surface.find(u'の');
    if (no == std::u16string::npos || no == 0 || no + 1 >= m.surface.size()) return false;
    const std::u16string_view head = std::u16string_view(m.surface).substr(0, no);
    const std::u16string_view tail = std::u16string_view(m.surface).substr(no + 1);
    if (!allKanji(head) || !allKanji(tail)) return false;
    // A tail of one kanji is a word of its own after a head of two or more
    // (じょやの　かね, たざんの　いし); after one (ちゃのま, てんのがわ) the
    // whole is one word.
    if (tail.size() < 2 && head.size() < 2) return false;
    std::vector<Morpheme> right;
    analyser.analyse(tail, right);
    if (right.size() != 1 || !startsWith(right[0].pos, u"名詞") ||
        startsWith(right[0].pos, u"名詞,固有名詞") || right[0].reading.empty() ||
        !m.reading.ends_with(right[0].reading) ||
        (tail.size() < 2 && moraCount(right[0].reading) < 2))
        return false;
    const size_t headSize = m.reading.size() - right[0].reading.size();
    if (headSize < 2 || m.reading[headSize - 1] != u'ノ') return false;
    const std::u16string_view headReading = std::u16string_view(m.reading).substr(0, headSize);
    std::u16string_view headSpoken = headReading;
    if (m.pronunciation.ends_with(right[0].pronunciation))
        headSpoken = std::u16string_view(m.pronunciation)
                         .substr(0, m.pronunciation.size() - right[0].pronunciation.size());
    Word first = kanaWord(p, spellReading(headReading, headSpoken), head);
    Word second = partWord(p, right[0]);
    second.compoundPart = true;
    second.apart = true;
    words.push_back(std::move(first));
    words.push_back(std::move(second));
    return true;
}

// A compound of a country's initial and a noun that the dictionary reads
// with the country's whole name (米ドル アメリカドル): the initial in its own
// reading and the noun, apart (べい　どる), as where the two come as words.
bool countryInitialCompound(Analyser& analyser, const Piece& p, std::vector<Word>& words) {
    const Morpheme& m = p.m;
    if (m.surface.size() < 2 || m.userEntry || !startsWith(m.pos, u"名詞")) return false;
    const auto row = std::find_if(std::begin(kCountryInitials), std::end(kCountryInitials),
                                  [&](const CountryInitial& r) { return r.kanji == m.surface[0]; });
    if (row == std::end(kCountryInitials) || !startsWith(m.reading, row->name)) return false;
    auto rest = [&](std::u16string_view s) {
        s.remove_prefix(std::min(s.size(), row->name.size()));
        if (!s.empty() && s[0] == u':') s.remove_prefix(1);
        return s;
    };
    const std::u16string_view reading = rest(m.reading);
    if (reading.empty() || reading.find(u':') != std::u16string_view::npos) return false;
    // The rest read alone as in the whole: else the kanji begins the
    // name's own kanji (中国人 ちゅーごくじん).
    const std::u16string_view restSurface = std::u16string_view(m.surface).substr(1);
    std::vector<Morpheme> parts;
    analyser.analyse(restSurface, parts);
    std::u16string restReading;
    for (const Morpheme& part : parts) restReading += part.reading;
    if (withoutColons(restReading) != reading) return false;
    // The pronunciation spells the name in as many characters (チューゴク).
    const std::u16string_view spoken =
        m.pronunciation.size() == m.reading.size() ? rest(m.pronunciation) : std::u16string_view();
    Word initial = kanaWord(p, std::u16string(row->written), m.surface.substr(0, 1));
    initial.pos = u"名詞,固有名詞,地域,国";
    Word noun = kanaWord(p, spellReading(reading, spoken), restSurface);
    noun.apart = true;
    words.push_back(std::move(initial));
    words.push_back(std::move(noun));
    return true;
}

// Where a reading begins with a doubled string (キョキョ in キョキョジツジツ):
// the length of the doubled part, 0 when none leaves a rest.
size_t doubledHead(std::u16string_view r) {
    for (size_t k = 2; k < r.size(); k += 2)
        if (r.substr(0, k / 2) == r.substr(k / 2, k / 2)) return k;
    return 0;
}

// A word of four kanji whose halves each double one kanji (虚虚実実,
// 正々堂々, 時々刻々): two words of two kanji, which stand apart.
bool reduplicatedHalves(const Piece& p, std::vector<Word>& words) {
    const Morpheme& m = p.m;
    const std::u16string_view s(m.surface);
    auto doubled = [](char16_t a, char16_t b) { return b == a || isKanjiIterationMark(b); };
    if (s.size() != 4 || !allKanji(s) || !doubled(s[0], s[1]) || !doubled(s[2], s[3]) ||
        s[0] == s[2] || isKanjiIterationMark(s[0]) || isKanjiIterationMark(s[2]) ||
        !(startsWith(m.pos, u"名詞") || startsWith(m.pos, u"副詞")) || m.reading.empty() ||
        m.reading.find(u':') != std::u16string::npos)
        return false;
    const std::u16string_view reading(m.reading), spoken(m.pronunciation);
    const size_t at = doubledHead(reading), spokenAt = doubledHead(spoken);
    if (at == 0 || spokenAt == 0) return false;
    Word first = kanaWord(p, spellReading(reading.substr(0, at), spoken.substr(0, spokenAt)),
                          s.substr(0, 2));
    Word second =
        kanaWord(p, spellReading(reading.substr(at), spoken.substr(spokenAt)), s.substr(2));
    second.apart = true;
    words.push_back(std::move(first));
    words.push_back(std::move(second));
    return true;
}

// A noun the dictionary holds whole that is a verb's plain form and a noun
// of one kanji it describes (やる気 → やる　き, as くう　き): a clause and its
// noun, which stand apart.
bool splitVerbAndNoun(Analyser& analyser, const Piece& p, std::vector<Word>& words) {
    const Morpheme& m = p.m;
    if (!wholeCommonNoun(m) || m.surface.size() < 3 || !isKanji(m.surface.back()) ||
        !isHiragana(m.surface[m.surface.size() - 2]))
        return false;
    const std::u16string_view whole(m.surface);
    std::vector<Morpheme> verb, noun;
    analyser.analyse(whole.substr(0, whole.size() - 1), verb);
    if (verb.size() != 1 || !startsWith(verb[0].pos, u"動詞,自立") ||
        verb[0].conj.find(u"基本形") == std::u16string::npos)
        return false;
    analyser.analyse(whole.substr(whole.size() - 1), noun);
    if (noun.size() != 1 || !startsWith(noun[0].pos, u"名詞") ||
        verb[0].reading + noun[0].reading != m.reading)
        return false;
    Piece head{Piece::Kind::Morpheme, std::move(verb[0]), {}};
    words.push_back(
        kanaWord(head, spellReading(head.m.reading, head.m.pronunciation), head.m.surface));
    Word tail = partWord(p, noun[0]);
    tail.pos = u"名詞,非自立,一般,*";
    words.push_back(std::move(tail));
    return true;
}

// A person's name of the old kind the dictionary holds whole, read with
// の between the clan's name and the given name though the kanji have none
// (源義経 みなもとのよしつね, 小野小町 おののこまち): the clan's name with の,
// and the given name apart, as a surname and a given name stand
// (みなもとの　よしつね, おのの　こまち).
bool splitOldName(Analyser& analyser, const Piece& p, std::vector<Word>& words) {
    const Morpheme& m = p.m;
    const std::u16string_view s(m.surface), r(m.reading);
    if (!startsWith(m.pos, u"名詞,固有名詞,人名,一般") || s.size() < 3 || !allKanji(s) ||
        r.find(u'ノ') == std::u16string_view::npos || r.find(u':') != std::u16string_view::npos)
        return false;
    std::vector<Morpheme> heads, tails;
    for (size_t k = 1; k + 1 < s.size(); ++k) {
        analyser.entries(s.substr(0, k), heads);
        for (const Morpheme& h : heads) {
            const std::u16string_view hr(h.reading);
            if (hr.empty() || !startsWith(h.pos, u"名詞") || !r.starts_with(hr) ||
                r.size() <= hr.size() + 1 || r[hr.size()] != u'ノ')
                continue;
            const std::u16string_view rest = r.substr(hr.size() + 1);
            analyser.entries(s.substr(k), tails);
            const auto tail = std::find_if(tails.begin(), tails.end(), [&](const Morpheme& t) {
                return startsWith(t.pos, u"名詞") && t.reading == rest;
            });
            if (tail == tails.end()) continue;
            const std::u16string spoken = h.pronunciation.empty() ? u"" : h.pronunciation + u"ノ";
            Word clan =
                kanaWord(p, spellReading(std::u16string(hr) + u"ノ", spoken), s.substr(0, k));
            clan.pos = u"名詞,固有名詞,人名,姓";
            clan.base = std::u16string(s.substr(0, k));
            Word given = kanaWord(p, spellReading(tail->reading, tail->pronunciation), s.substr(k));
            given.pos = u"名詞,固有名詞,人名,名";
            given.base = std::u16string(s.substr(k));
            words.push_back(std::move(clan));
            words.push_back(std::move(given));
            return true;
        }
    }
    return false;
}

// A noun the dictionary holds whole with 初, the first of all, after it
// (世界初): the noun and 初, which stands apart from it (せかい　はつ) as where
// the analyser gives the two as words (こくない　はつ).
bool splitFirstOfAll(Analyser& analyser, const Piece& p, std::vector<Word>& words) {
    const Morpheme& m = p.m;
    const std::u16string_view s(m.surface), r(m.reading);
    if (!startsWith(m.pos, u"名詞") || s.size() < 3 || s.back() != u'初' || !r.ends_with(u"ハツ") ||
        r.find(u':') != std::u16string_view::npos)
        return false;
    std::vector<Morpheme> head;
    analyser.analyse(s.substr(0, s.size() - 1), head);
    if (head.size() != 1 || !startsWith(head[0].pos, u"名詞") ||
        head[0].reading != r.substr(0, r.size() - 2))
        return false;
    Word noun = partWord(p, head[0]);
    noun.base = head[0].surface;
    Word first = kanaWord(p, u"はつ", s.substr(s.size() - 1));
    first.pos = u"名詞,接尾,一般,*";
    first.base = u"初";
    words.push_back(std::move(noun));
    words.push_back(std::move(first));
    return true;
}

// An adverb the dictionary holds whole that is もう and an adverb after it
// (もう少し, もう一度, もうすぐ): two adverbs, each a word of its own (もー
// すこし), as where the analyser gives them apart (もー　ちょっと).
bool splitMou(Analyser& analyser, const Piece& p, std::vector<Word>& words) {
    constexpr std::u16string_view kMou = u"もう";
    const Morpheme& m = p.m;
    if (!startsWith(m.pos, u"副詞") || !startsWith(m.surface, kMou) ||
        m.surface.size() <= kMou.size() || !startsWith(m.reading, u"モウ") || m.userEntry ||
        m.reading.find(u':') != std::u16string::npos)
        return false;
    // The rest is an adverb, or a count (一度: 一＋度), read as in the whole.
    const std::u16string_view restSurface = std::u16string_view(m.surface).substr(kMou.size());
    std::vector<Morpheme> parts;
    analyser.analyse(restSurface, parts);
    std::u16string restReading;
    for (const Morpheme& part : parts) restReading += part.reading;
    if (parts.empty() || !posIs(u"副詞|名詞,数", parts[0].pos) ||
        u"モウ" + restReading != m.reading)
        return false;
    Morpheme rest = m;
    rest.surface = restSurface;
    rest.base = restSurface;
    rest.reading = restReading;
    rest.pronunciation = m.pronunciation.size() == m.reading.size()
                             ? m.pronunciation.substr(kMou.size())
                             : std::u16string();
    Word mou = kanaWord(p, u"もー", kMou);
    mou.base = kMou;
    mou.pos = u"副詞,一般,*,*";
    mou.conj = u"*,*";
    words.push_back(std::move(mou));
    std::u16string original = rest.surface;
    morphemeWords(analyser, Piece{Piece::Kind::Morpheme, std::move(rest), std::move(original)},
                  words);
    return true;
}

// How a word in hiragana is said: the dictionary gives some only as
// written (とうもろこし トウモロコシ), where its katakana word tells the long
// vowels (トーモロコシ).
std::u16string spokenOfKana(Analyser& analyser, const Morpheme& m) {
    if (m.pronunciation != m.reading || m.reading.find(u'ウ') == std::u16string::npos ||
        !std::all_of(m.surface.begin(), m.surface.end(), [](char16_t c) { return isHiragana(c); }))
        return m.pronunciation;
    std::u16string katakana(m.surface);
    for (char16_t& c : katakana) c = static_cast<char16_t>(c + 0x60);
    std::vector<Morpheme> entries;
    analyser.entries(katakana, entries);
    for (const Morpheme& e : entries)
        if (e.reading == m.reading && e.pronunciation.size() == m.reading.size() &&
            e.pronunciation != m.reading)
            return e.pronunciation;
    return m.pronunciation;
}

// A verb the analyser takes for the second of a compound, voiced (見栄え's
// ばえ, 立ち消え's ぎえ), right after a particle, where no compound can be:
// the verb itself, in the dictionary's own entry of the same form
// (として　さかえた, いっしゅんにして　きえた).
void verbsAfterParticles(Analyser& analyser, std::vector<Piece>& pieces) {
    constexpr std::u16string_view kVoiced = u"ガギグゲゴザジズゼゾダヂヅデドバビブベボパピプペポ";
    std::vector<Morpheme> entries;
    for (size_t k = 1; k < pieces.size(); ++k) {
        Morpheme& m = pieces[k].m;
        if (pieces[k].kind != Piece::Kind::Morpheme ||
            pieces[k - 1].kind != Piece::Kind::Morpheme || !startsWith(m.pos, u"動詞,非自立") ||
            !startsWith(pieces[k - 1].m.pos, u"助詞") || m.surface.empty() ||
            !isKanji(m.surface[0]) || m.reading.empty() ||
            kVoiced.find(m.reading[0]) == std::u16string_view::npos)
            continue;
        analyser.entries(m.surface, entries);
        // Of the verb's readings the commonest (さかえた, not はえた).
        Morpheme* verb = nullptr;
        for (Morpheme& e : entries)
            if (startsWith(e.pos, u"動詞,自立") && e.base == m.base && e.conj == m.conj &&
                (verb == nullptr || e.cost < verb->cost))
                verb = &e;
        if (verb == nullptr) continue;
        verb->begin = m.begin;
        verb->end = m.end;
        m = std::move(*verb);
    }
}

// によって before a comma, which the analyser reads as に and the sentence
// ends よ and って: よって is the verb よる, apart (こーごーせいに　よって、),
// as it reads it before any other word.
void yotteAfterNi(std::vector<Piece>& pieces) {
    auto is = [&](size_t k, std::u16string_view surface, std::u16string_view pos) {
        return k < pieces.size() && pieces[k].kind == Piece::Kind::Morpheme &&
               pieces[k].m.surface == surface && startsWith(pieces[k].m.pos, pos);
    };
    for (size_t k = 0; k + 2 < pieces.size(); ++k) {
        if (!is(k, u"に", u"助詞,格助詞") || !is(k + 1, u"よ", u"助詞,終助詞") ||
            !is(k + 2, u"って", u"助詞,終助詞"))
            continue;
        Morpheme& m = pieces[k + 1].m;
        m.surface = u"よって";
        m.pos = u"動詞,自立,*,*";
        m.conj = u"五段・ラ行,連用タ接続";
        m.base = u"よる";
        m.reading = u"ヨッテ";
        m.pronunciation = u"ヨッテ";
        m.end = pieces[k + 2].m.end;
        pieces[k + 1].original += pieces[k + 2].original;
        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(k) + 2);
    }
}

// The words of one morpheme: one, or one for each part of a compound the
// dictionary gives as "イッシン:フラン".
void morphemeWords(Analyser& analyser, const Piece& p, std::vector<Word>& words) {
    const Morpheme& m = p.m;
    if (const PunctuationRow* row = punctuation(m.surface)) {
        Word w;
        w.kind = WordKind::Symbol;
        w.text = std::u16string(1, row->written);
        w.base = w.text;
        w.pos = row->role;
        words.push_back(std::move(w));
        return;
    }
    if (allLatin(m.surface) || cyrillicWord(m.surface)) {
        Word w;
        w.kind = WordKind::Latin;
        w.text = m.surface;
        // A word of letters is a part of a compound of its own; a single letter joins.
        w.morae = m.surface.size() >= 2 ? 3 : 1;
        w.sinoPart = m.surface.size() >= 2;
        w.pos = u"名詞,固有名詞";
        words.push_back(std::move(w));
        return;
    }
    // Symbols pass through, even those the dictionary reads (〒, ×): the
    // conversion's tables or the transcriber decide what they become.
    if (startsWith(m.pos, u"記号") || symbolsOnly(m.surface)) {
        Word w = kanaWord(p, p.original, m.surface);
        w.kind = WordKind::Symbol;
        w.base = m.surface;
        if (!startsWith(m.pos, u"記号")) w.pos = u"記号,一般";
        words.push_back(std::move(w));
        return;
    }
    if (countryInitialCompound(analyser, p, words) || splitCompound(analyser, p, words) ||
        splitAtAnd(analyser, p, words) || splitAtMiddleDots(analyser, p, words) ||
        numberedHalves(analyser, p, words) || splitAtNo(analyser, p, words) ||
        splitVerbAndNoun(analyser, p, words) || splitFirstOfAll(analyser, p, words) ||
        splitOldName(analyser, p, words) || reduplicatedHalves(p, words) ||
        splitMou(analyser, p, words))
        return;
    // Kana as written keeps the vowels it spells where the dictionary's
    // reading has another vowel or ー (ごおごお read ゴウゴウ); its old kana
    // (ぢ, ゑ) the reading modernises.
    if (isAllKana(m.surface) && m.reading.find(u':') == std::u16string::npos) {
        std::u16string reading = toHiragana(m.reading);
        const std::u16string written = toHiragana(m.surface);
        // A v written with ヴ or the voiced ワ ヰ ヱ ヲ is written so, where the
        // dictionary reads it as b (ヹルレエヌ read ベルレーヌ): ゔぇるれえぬ.
        if (m.surface.find_first_of(u"ヴヷヸヹヺ") != std::u16string::npos) {
            words.push_back(kanaWord(p, written, m.surface));
            return;
        }
        if (written.size() == reading.size()) {
            for (size_t k = 0; k < reading.size(); ++k)
                if (std::u16string_view(u"あいうえおー").find(reading[k]) !=
                        std::u16string_view::npos &&
                    std::u16string_view(u"あいうえお").find(written[k]) !=
                        std::u16string_view::npos)
                    reading[k] = written[k];
            words.push_back(
                kanaWord(p, spellReading(reading, spokenOfKana(analyser, m)), m.surface));
            return;
        }
    }
    if (!m.reading.empty()) {
        const auto readings = splitParts(m.reading);
        auto spoken = splitParts(m.pronunciation);
        const auto bases = splitParts(m.base);
        if (spoken.size() != readings.size()) spoken.assign(readings.size(), {});
        bool kana = true;
        for (auto r : readings) kana = kana && isAllKana(r);
        if (kana) {
            const bool wholeCountsNothing = readings.size() > 1 && numeralsCountNothing(m.surface);
            for (size_t k = 0; k < readings.size(); ++k) {
                const auto surface =
                    readings.size() == bases.size() ? bases[k] : std::u16string_view(m.surface);
                std::u16string kana = spellReading(readings[k], spoken[k]);
                if (!wholeCountsNothing && numeralWordsOf(p, surface, kana, k > 0, words)) continue;
                Word w = kanaWord(p, std::move(kana), surface);
                w.compoundPart = k > 0;
                // The parts of a phrase the dictionary holds whole (そう:いう,
                // どう:して) are words of their own: no mora rule joins them;
                // nor the word after a part that ends in the particle の
                // (ときの　うん).
                w.apart = k > 0 &&
                          (!startsWith(m.pos, u"名詞") ||
                           (!readings[k - 1].empty() && readings[k - 1].back() == u'ノ') ||
                           (bases.size() == readings.size() && oneOf(kDegreeWords, bases[k - 1])));
                words.push_back(std::move(w));
            }
            return;
        }
    }
    if (isAllKana(m.surface)) {
        words.push_back(kanaWord(p, kanaOf(m.surface), m.surface));
        return;
    }
    // No reading: the characters go on as they came, in the word's place.
    words.push_back(kanaWord(p, p.original, m.surface));
}

// Numerals from pieces[i] on; how many pieces they took, 0 when no number.
size_t numberWord(const std::vector<Piece>& pieces, size_t i, Word& out) {
    size_t j = i;
    std::u16string numerals;
    bool separated = false;
    while (j < pieces.size()) {
        if (isNumberPiece(pieces[j])) {
            numerals += pieces[j].m.surface;
            ++j;
        } else if (j > i && j + 1 < pieces.size() && pieces[j].kind == Piece::Kind::Morpheme &&
                   pieces[j].m.surface == u"・" && isNumberPiece(pieces[j - 1]) &&
                   isNumberPiece(pieces[j + 1])) {
            // Numbers listed with 中点 (七・五・三) each take the number sign.
            numerals += kNumberSign;
            ++j;
        } else if (j > i && isDigitSeparator(pieces[j]) && j + 1 < pieces.size() &&
                   allAsciiDigits(pieces[j + 1].m.surface) &&
                   allAsciiDigits(pieces[j - 1].m.surface)) {
            numerals += pieces[j].original;
            separated = true;
            ++j;
        } else {
            break;
        }
    }
    if (j == i) return 0;
    std::u16string written;
    // 二・五キロ: between two numbers before a unit of measure 中点 is the
    // decimal point of vertical text (２．５きろ), the digits after it read
    // one by one; before other words the numbers are listed (１・２ねんせい).
    if (const size_t dot = numerals.find(kNumberSign);
        dot != std::u16string::npos &&
        numerals.find(kNumberSign, dot + 1) == std::u16string::npos && j < pieces.size() &&
        pieces[j].kind == Piece::Kind::Morpheme &&
        std::any_of(
            std::begin(kDecimalUnits), std::end(kDecimalUnits),
            [&](std::u16string_view unit) { return startsWith(pieces[j].m.surface, unit); })) {
        const auto whole = writeNumber(std::u16string_view(numerals).substr(0, dot));
        std::u16string tenths;
        for (char16_t c : std::u16string_view(numerals).substr(dot + 1)) {
            const auto digit = writeNumber(std::u16string_view(&c, 1));
            if (!digit || digit->size() != 1) {
                tenths.clear();
                break;
            }
            tenths += *digit;
        }
        if (whole && !tenths.empty()) {
            out = Word{};
            out.kind = WordKind::Number;
            out.pos = u"名詞,数";
            out.text = *whole + kDecimalPoint + tenths;
            out.morae = moraCount(out.text);
            return j - i;
        }
    }
    if (separated) {
        // Digit groups and decimals: the digits in full width, the marks as they came.
        for (char16_t c : numerals)
            written += isAsciiDigit(c) ? static_cast<char16_t>(c - u'0' + u'０') : c;
    } else if (auto number = writeNumbers(numerals)) {
        written = std::move(*number);
    } else {
        return 0;
    }
    out = Word{};
    out.kind = WordKind::Number;
    out.pos = u"名詞,数";
    out.text = std::move(written);
    out.morae = moraCount(out.text);
    return j - i;
}

// 一日三回, 一日に二回, 一日おき: the number of days before what happens in
// them or a word that counts them is a length of time, never a date; after
// a month (十二月一日に) it is a date whatever follows. Right after a count
// of days it is one too (一日一日 → １にち　１にち).
bool countsDays(const std::vector<Piece>& pieces, size_t number, size_t counter) {
    if (number > 0 && pieces[number - 1].kind == Piece::Kind::Morpheme &&
        !pieces[number - 1].m.surface.empty() && pieces[number - 1].m.surface.back() == u'月')
        return false;
    if (pieces[counter].m.surface != kDayCounter) return false;
    if (number >= 2 && pieces[number - 1].kind == Piece::Kind::Morpheme &&
        pieces[number - 1].m.surface == kDayCounter && isNumberPiece(pieces[number - 2]))
        return true;
    if (counter + 1 >= pieces.size()) return false;
    const Piece& next = pieces[counter + 1];
    if (isNumberPiece(next)) return true;
    if (next.kind != Piece::Kind::Morpheme) return false;
    const auto in = [&](const auto& table) {
        return std::find(std::begin(table), std::end(table), next.m.surface) != std::end(table);
    };
    // １にちに　２かい, １にちに　なんじかん: a rate of the days.
    if (in(kDayCountFollowers) || (in(kDayRateParticles) && counter + 2 < pieces.size() &&
                                   (isNumberPiece(pieces[counter + 2]) ||
                                    (pieces[counter + 2].kind == Piece::Kind::Morpheme &&
                                     startsWith(pieces[counter + 2].m.surface, u"何")))))
        return true;
    // 一日の摂取量: the noun after の and the suffixes on it (摂取＋量).
    if (next.m.surface != u"の") return false;
    for (size_t k = counter + 2; k < pieces.size() && k < counter + 4; ++k) {
        const Piece& after = pieces[k];
        if (after.kind != Piece::Kind::Morpheme) return false;
        if (oneOf(kDayMeasures, after.m.surface)) return true;
        if (k + 1 < pieces.size() && pieces[k + 1].kind == Piece::Kind::Morpheme &&
            !startsWith(pieces[k + 1].m.pos, u"名詞,接尾"))
            return false;
    }
    return false;
}

bool isLatinTextPiece(const Piece& p) {
    return p.kind == Piece::Kind::Morpheme && !p.m.surface.empty() &&
           std::all_of(p.m.surface.begin(), p.m.surface.end(), isLatinTextChar);
}

// Latin text from pieces[i] on that braille quotes, as one word: how many
// pieces it took, 0 when it is not such text. "No." before a number is
// written apart from it.
size_t quotedLatin(const std::vector<Piece>& pieces, size_t i, std::vector<Word>& words) {
    auto wordEnd = [&](size_t from) {
        while (from < pieces.size() && isLatinTextPiece(pieces[from])) ++from;
        return from;
    };
    // Digits in full width, as everywhere in the stage's alphabet.
    auto textOf = [&](size_t from, size_t to) {
        std::u16string text;
        for (size_t k = from; k < to; ++k)
            text += pieces[k].kind == Piece::Kind::Blank ? std::u16string(1, kWordSpace)
                                                         : pieces[k].m.surface;
        for (char16_t& c : text)
            if (isAsciiDigit(c)) c = static_cast<char16_t>(c - u'0' + u'０');
        return text;
    };
    auto latinWord = [](std::u16string text) {
        Word w;
        w.kind = WordKind::Latin;
        w.text = std::move(text);
        w.pos = u"名詞,固有名詞";
        w.morae = 3;
        w.sinoPart = true;
        return w;
    };
    if (!isLatinTextPiece(pieces[i]) || (i > 0 && isLatinTextPiece(pieces[i - 1]))) return 0;
    const size_t end = wordEnd(i);
    const std::u16string first = textOf(i, end);
    if (isNumeroSign(first.substr(0, 3)) && end > i + 1 && pieces[i].m.surface == u"No" &&
        i + 2 < end && allAsciiDigits(pieces[i + 2].m.surface)) {
        words.push_back(latinWord(textOf(i, i + 2)));
        Word blank;
        blank.kind = WordKind::Blank;
        blank.text = std::u16string(1, kWordSpace);
        words.push_back(std::move(blank));
        return 2;
    }
    // Words with single blanks between them, each with a letter.
    auto hasLetter = [](std::u16string_view s) {
        return std::any_of(s.begin(), s.end(), [](char16_t c) {
            return isAsciiLetter(c) || (c >= u'Ａ' && c <= u'ｚ');
        });
    };
    size_t phraseEnd = end;
    int phraseWords = 1;
    while (phraseEnd + 1 < pieces.size() && pieces[phraseEnd].kind == Piece::Kind::Blank &&
           isLatinTextPiece(pieces[phraseEnd + 1])) {
        const size_t next = wordEnd(phraseEnd + 1);
        if (!hasLetter(textOf(phraseEnd + 1, next))) break;
        phraseEnd = next;
        ++phraseWords;
    }
    if (!hasLetter(first)) phraseWords = 1;
    std::u16string text;
    size_t taken = 0;
    LatinQuote quote = LatinQuote::None;
    if (phraseWords > 1 && isQuotedPhrase(textOf(i, phraseEnd))) {
        quote = LatinQuote::Foreign;
        text = textOf(i, phraseEnd);
        taken = phraseEnd - i;
    } else if ((quote = quoteOfWord(first)) != LatinQuote::None) {
        text = first;
        taken = end - i;
    } else {
        return 0;
    }
    const bool computer = quote == LatinQuote::Computer;
    std::u16string written(computer ? kComputerQuoteOpen : kForeignQuoteOpen);
    written += text;
    written += computer ? kComputerQuoteClose : kForeignQuoteClose;
    words.push_back(latinWord(std::move(written)));
    return taken;
}

// A run of katakana that the analyser can read only as syllables, fillers
// among them (アイウエオカキクケコ, キャキュキョ), is no word the dictionary
// knows: it is one word, as an unknown loanword is, in the kana as written.
// In hiragana, where fillers stand among the words of a sentence, only
// fillers side by side make such a run (あいうえおかきくけこ).
// How many pieces it took, 0 when there is no such run.
size_t syllableRun(const std::vector<Piece>& pieces, size_t i, std::vector<Word>& words) {
    auto filler = [&](size_t k) { return startsWith(pieces[k].m.pos, u"フィラー"); };
    auto katakana = [&](size_t k) {
        return pieces[k].kind == Piece::Kind::Morpheme && allKatakana(pieces[k].m.surface);
    };
    auto hiraganaFiller = [&](size_t k) {
        const std::u16string& s = pieces[k].m.surface;
        return pieces[k].kind == Piece::Kind::Morpheme && filler(k) && !s.empty() &&
               std::all_of(s.begin(), s.end(),
                           [](char16_t c) { return isHiragana(c) || c == kLongVowel; });
    };
    size_t end = i;
    bool syllables = false;
    bool oldKana = false;
    if (katakana(i) && (i == 0 || !katakana(i - 1))) {
        for (; end < pieces.size() && katakana(end); ++end) syllables = syllables || filler(end);
        // Old kana begin a loanword written the old way (ヱルテル, ヲルポール),
        // which the dictionary knows, if at all, whole (ヱビス): a short piece
        // of a longer run is no word of its own. The particle ヲ of old
        // katakana texts (之ヲスル) is a word.
        const std::u16string& head = pieces[i].m.surface;
        oldKana = end - i >= 2 &&
                  std::u16string_view(u"ヰヱヲ").find(head[0]) != std::u16string_view::npos &&
                  moraCount(head) <= 2 && !startsWith(pieces[i].m.pos, u"助詞");
        syllables = syllables || oldKana;
    } else if (hiraganaFiller(i) && (i == 0 || !hiraganaFiller(i - 1))) {
        while (end < pieces.size() && hiraganaFiller(end)) ++end;
        syllables = end - i >= 2;
    }
    if (!syllables) return 0;
    std::u16string surface;
    for (size_t k = i; k < end; ++k) surface += pieces[k].m.surface;
    std::u16string kana = kanaOf(surface);
    // ヲ in a loanword is wo, as ヱ is we (ヲルポール → うぉるぽーる).
    if (oldKana && surface[0] == u'ヲ') kana.replace(0, 1, u"うぉ");
    Word w = kanaWord(pieces[i], std::move(kana), surface);
    w.pos = u"名詞,一般";
    w.conj = {};
    w.base = surface;
    w.fromKana = true;
    words.push_back(std::move(w));
    return end - i;
}

// Kana written against digits run on: a noun after a number, a kana the
// analyser took for a prefix or a filler, a single katakana whatever it
// took it for (３ばん, 5さい, 123アイウ, 4コ, 1あ); a verb, an adverb or an
// adnominal starts a unit (３　ある). A single kana between digits or
// letters is a label, which runs on as a letter does (1ア1キャ, 1アa, 1あ2い),
// unless it is a particle in hiragana (1と　2, 1か　2か).
void kanaAgainstDigits(std::vector<Word>& words) {
    auto digitsOrLetters = [](const Word& w) {
        return w.kind == WordKind::Number || w.kind == WordKind::Latin;
    };
    auto singleKatakana = [](const Word& w) { return w.morae == 1 && allKatakana(w.base); };
    for (size_t k = 1; k < words.size(); ++k) {
        Word& w = words[k];
        const Word& before = words[k - 1];
        if (before.kind == WordKind::Number && w.kind == WordKind::Kana && w.fromKana &&
            (posIs(u"名詞|接頭詞|フィラー", w.pos) || singleKatakana(w)))
            w.continues = true;
        if (before.kind == WordKind::Number && w.kind == WordKind::Kana && w.fromKana &&
            oneOf(kKanaCounters, w.base)) {
            w.continues = true;
            w.pos = u"名詞,接尾,助数詞";
        }
        if (k >= 2 && digitsOrLetters(w) && digitsOrLetters(words[k - 2]) &&
            before.kind == WordKind::Kana && before.fromKana && before.morae == 1 &&
            !startsWith(before.pos, u"名詞,接尾,助数詞") &&
            (singleKatakana(before) ||
             (!startsWith(before.pos, u"助詞") && !startsWith(before.pos, u"助動詞"))))
            w.continues = true;
    }
}

// A word of numerals and a counter held whole (十分) before の and a number:
// the fraction's denominator in digits and the counter as a fraction reads
// it (１０ぶんの　１). How many pieces it took, 0 when it is no such word.
size_t fractionWord(const std::vector<Piece>& pieces, size_t i, std::vector<Word>& words) {
    const Piece& p = pieces[i];
    if (p.kind != Piece::Kind::Morpheme || p.m.surface.size() < 2 || i + 2 >= pieces.size() ||
        pieces[i + 1].kind != Piece::Kind::Morpheme || pieces[i + 1].m.surface != u"の" ||
        !isNumberPiece(pieces[i + 2]))
        return 0;
    const std::u16string_view surface(p.m.surface);
    for (const DividingCounter& row : kDividingCounters) {
        if (!surface.ends_with(row.counter)) continue;
        const auto numerals = surface.substr(0, surface.size() - row.counter.size());
        if (!isNumeral(numerals)) continue;
        const auto digits = writeNumber(numerals);
        if (!digits) continue;
        Word w;
        w.kind = WordKind::Number;
        w.pos = u"名詞,数";
        w.text = *digits + std::u16string(row.fraction);
        w.morae = moraCount(w.text);
        words.push_back(std::move(w));
        return 1;
    }
    return 0;
}

// 一杯に　なる: a number and its counter that no longer count before the
// word after them, as one word in kana. How many pieces it took, 0 when none.
size_t uncountedWord(const std::vector<Piece>& pieces, size_t i, std::vector<Word>& words) {
    const Piece& p = pieces[i];
    if (i + 1 >= pieces.size() || !isNumberPiece(p) || pieces[i + 1].kind != Piece::Kind::Morpheme)
        return 0;
    const bool follower = i + 2 < pieces.size() && pieces[i + 2].kind == Piece::Kind::Morpheme &&
                          posIs(u"助詞|助動詞|名詞", pieces[i + 2].m.pos);
    for (const UncountedBefore& row : kUncountedBefore) {
        if (p.m.surface != row.numerals || pieces[i + 1].m.surface != row.counter ||
            (!row.followers.empty() &&
             (!follower || !oneOf(row.followers, pieces[i + 2].m.surface))) ||
            (row.afterNoun &&
             (words.empty() || words.back().kind != WordKind::Kana ||
              !startsWith(words.back().pos, u"名詞") || startsWith(words.back().pos, u"名詞,数"))))
            continue;
        const std::u16string surface = p.m.surface + pieces[i + 1].m.surface;
        Word w = kanaWord(p, std::u16string(row.written), surface);
        w.pos = u"副詞,一般";  // as the dictionary's own 一杯
        w.base = surface;
        w.uncounted = true;
        words.push_back(std::move(w));
        return 2;
    }
    return 0;
}

// 一時 before the weather (see kWeatherWords): the word for a while, and
// the weather apart from it. How many pieces it took, 0 when none.
size_t forATime(Analyser& analyser, const std::vector<Piece>& pieces, size_t i,
                std::vector<Word>& words) {
    auto morpheme = [&](size_t k) {
        return k < pieces.size() && pieces[k].kind == Piece::Kind::Morpheme;
    };
    size_t n = 0;
    if (morpheme(i) && pieces[i].m.surface == kForATime)
        n = 1;
    else if (morpheme(i + 1) && isNumberPiece(pieces[i]) &&
             kForATime.starts_with(pieces[i].m.surface) &&
             kForATime.substr(pieces[i].m.surface.size()) == pieces[i + 1].m.surface)
        n = 2;
    if (n == 0 || !morpheme(i + n) || !oneOf(kWeatherWords, pieces[i + n].m.surface)) return 0;
    Word w = kanaWord(pieces[i], std::u16string(kForATimeWritten), kForATime);
    w.pos = u"名詞,副詞可能";
    w.base = kForATime;
    // An adverb of its own after the weather before it (はれ　いちじ).
    w.apart = !words.empty() && words.back().kind == WordKind::Kana;
    words.push_back(std::move(w));
    // The weather in the reading it has as a word (雨 あめ, not the suffix う).
    Piece weather = pieces[i + n];
    std::vector<Morpheme> alone;
    analyser.analyse(weather.m.surface, alone);
    if (alone.size() == 1) weather.m = std::move(alone[0]);
    const size_t first = words.size();
    morphemeWords(analyser, weather, words);
    if (words.size() > first) words[first].apart = true;
    return n + 1;
}

// 所 between the weather and により (see kInPlaces): how many pieces it took.
size_t inPlaces(const std::vector<Piece>& pieces, size_t i, std::vector<Word>& words) {
    auto surfaceAt = [&](size_t k) {
        return k < pieces.size() && pieces[k].kind == Piece::Kind::Morpheme
                   ? std::u16string_view(pieces[k].m.surface)
                   : std::u16string_view();
    };
    if (i == 0 || surfaceAt(i) != kInPlaces || !oneOf(kWeatherWords, surfaceAt(i - 1)) ||
        surfaceAt(i + 1) != kInPlacesFollowers[0] || surfaceAt(i + 2) != kInPlacesFollowers[1])
        return 0;
    Word w = kanaWord(pieces[i], std::u16string(kInPlacesWritten), kInPlaces);
    w.pos = u"名詞,一般";
    w.apart = true;
    words.push_back(std::move(w));
    return 1;
}

// 正一位, 従三位: the prefix of a court rank in its own reading, and the
// rank's number with its counter. How many pieces it took, 0 when none.
size_t rankWord(const std::vector<Piece>& pieces, size_t i, std::vector<Word>& words) {
    const Piece& p = pieces[i];
    if (p.kind != Piece::Kind::Morpheme || i + 2 >= pieces.size() ||
        !isNumberPiece(pieces[i + 1]) || pieces[i + 2].kind != Piece::Kind::Morpheme ||
        pieces[i + 2].m.surface != kRankCounter)
        return 0;
    const auto prefix = std::find_if(std::begin(kRankPrefixes), std::end(kRankPrefixes),
                                     [&](const RankPrefix& r) { return r.prefix == p.m.surface; });
    const auto digits = writeNumber(pieces[i + 1].m.surface);
    if (prefix == std::end(kRankPrefixes) || !digits) return 0;
    Word w = kanaWord(p, std::u16string(prefix->written), p.m.surface);
    w.pos = u"接頭詞,数接続";
    w.base = p.m.surface;
    words.push_back(std::move(w));
    for (const CounterSound& row : kRankSounds) {
        if (row.counter != kRankCounter || digits->back() != row.lastDigit) continue;
        Word n;
        n.kind = WordKind::Number;
        n.pos = u"名詞,数";
        n.text = *digits + std::u16string(row.written);
        n.morae = moraCount(n.text);
        words.push_back(std::move(n));
        return 3;
    }
    return 1;
}

// The causative しむ (しめる) of written Japanese after a verb, whose agent
// をして names: いわしめた; the analyser may cut its forms off the verb
// (いわし＋むれば). Looked for among the words after words[from].
bool causativeShimuAfter(const std::vector<Word>& words, size_t from) {
    for (size_t j = from + 1; j < words.size() && j <= from + 3; ++j) {
        const Word& w = words[j];
        if (w.kind != WordKind::Kana) return false;
        if ((w.base == u"しめる" || w.base == u"しむ") && posIs(u"動詞,接尾|助動詞", w.pos))
            return true;
        if (w.base == u"せしめる") return true;
        if (j > from + 1 && startsWith(w.text, u"む") && words[j - 1].text.ends_with(u'し') &&
            startsWith(words[j - 1].pos, u"動詞"))
            return true;
    }
    return false;
}

// ふこーにして, わかくして, それだからして, みるべくして: する's し with て
// after に, から or an adverbial form works as a particle and attaches; so
// does it after を before the causative しむ (かれをして　いわしめた).
void particleShite(std::vector<Word>& words) {
    for (size_t k = 1; k + 1 < words.size(); ++k) {
        Word& w = words[k];
        const Word& before = words[k - 1];
        const Word& next = words[k + 1];
        if (w.base != u"する" || w.text != u"し" || !startsWith(w.pos, u"動詞,自立") ||
            next.base != u"て" || !startsWith(next.pos, u"助詞,接続助詞"))
            continue;
        // With an object before the adjective or an auxiliary after て, し is
        // the verb, making a thing so (くびを　ながく　して, あたたかく　して
        // ください).
        const bool made =
            (k >= 2 && words[k - 2].base == u"を" && startsWith(words[k - 2].pos, u"助詞")) ||
            (k + 2 < words.size() && posIs(u"動詞,非自立|形容詞,非自立", words[k + 2].pos));
        const bool adverbial = w.conj.find(u"連用") != std::u16string_view::npos &&
                               before.conj.find(u"連用") != std::u16string_view::npos &&
                               ((startsWith(before.pos, u"形容詞") && !made) ||
                                (startsWith(before.pos, u"助動詞") && before.base == u"べし"));
        const bool causativeAgent = startsWith(before.pos, u"助詞,格助詞") &&
                                    before.base == u"を" && causativeShimuAfter(words, k + 1);
        if ((startsWith(before.pos, u"助詞,格助詞") && before.base == u"に") ||
            (startsWith(before.pos, u"助詞,接続助詞") && before.base == u"から") || adverbial ||
            causativeAgent)
            w.pos = u"助詞,格助詞,連語";
    }
}

// ゆだん　ならない, ききずて　ならない: だ's なら never takes ない; before it
// なら is the verb なる, a word of its own, and ない its auxiliary.
void verbNaru(std::vector<Word>& words) {
    for (size_t k = 1; k + 1 < words.size(); ++k) {
        Word& w = words[k];
        Word& next = words[k + 1];
        if (w.text != u"なら" || w.base != u"だ" || !startsWith(w.pos, u"助動詞") ||
            (next.base != u"ない" && next.base != u"無い") ||
            !(startsWith(next.pos, u"形容詞,自立") || startsWith(next.pos, u"助動詞")))
            continue;
        w.pos = u"動詞,自立,*,*";
        w.base = u"なる";
        w.conj = u"五段・ラ行,未然形";
        next.pos = u"助動詞,*,*,*";
        next.base = u"ない";
    }
}

// ２しゅーかんぶん　もらう, にんずーぶん: 分 alone after a noun, which the
// analyser may read as the old verb 分る's stem (わけ), is the portion.
void portionAfterNoun(std::vector<Word>& words) {
    for (size_t k = 1; k < words.size(); ++k) {
        Word& w = words[k];
        if (w.base != u"分る" || w.text != u"わけ" || !startsWith(words[k - 1].pos, u"名詞"))
            continue;
        w.text = u"ぶん";
        w.base = u"分";
        w.pos = u"名詞,接尾,一般,*";
        w.conj = u"*,*";
        w.morae = 2;
    }
}

// １５ふんおき, ２かいおきに: おき in kana after a counter, which the
// analyser may read as the verb おきる's stem, is the suffix of intervals
// where no verb's ending follows it (１５ふん　おきて　まった stays).
void intervalAfterCounter(std::vector<Word>& words) {
    for (size_t k = 1; k < words.size(); ++k) {
        Word& w = words[k];
        if (!w.fromKana || w.text != u"おき" || !startsWith(w.pos, u"動詞") ||
            !startsWith(words[k - 1].pos, u"名詞,接尾,助数詞"))
            continue;
        if (k + 1 < words.size() && posIs(u"助動詞|助詞,接続助詞", words[k + 1].pos)) continue;
        w.pos = u"名詞,接尾,一般,*";
        w.conj = u"*,*";
    }
}

// ひとばんじゅー　あめが, ごぜんちゅー　あめ: a span of time in 中 says
// when and is no part of a compound with the noun after it.
void nounAfterSpan(std::vector<Word>& words) {
    for (size_t k = 1; k < words.size(); ++k) {
        const Word& span = words[k - 1];
        Word& w = words[k];
        if (span.kind != WordKind::Kana || span.base.size() < 2 || !span.base.ends_with(u"中") ||
            !startsWith(span.pos, u"名詞,副詞可能") || w.kind != WordKind::Kana ||
            !startsWith(w.pos, u"名詞") || startsWith(w.pos, u"名詞,接尾") || w.compoundPart)
            continue;
        w.apart = true;
    }
}

// In an address 一番 is the block's number, in digits as ２ばん is: after
// a number of 丁目 or before one of 号 (３ちょーめ　１ばん　１ごー), not
// the word いちばん.
void blockNumberOne(std::vector<Word>& words) {
    for (size_t k = 0; k < words.size(); ++k) {
        Word& w = words[k];
        if (w.base != u"一番" || w.text != u"いちばん") continue;
        const bool afterBlock = k > 0 && words[k - 1].text.ends_with(u"ちょーめ");
        const bool beforeNumber = k + 2 < words.size() && words[k + 1].kind == WordKind::Number &&
                                  words[k + 2].base == u"号";
        if (!afterBlock && !beforeNumber) continue;
        w.text = u"１ばん";
        w.pos = u"名詞,数";
        w.morae = moraCount(w.text);
    }
}

// 降り after rain or snow and its particle (kFallingWeather).
void fallingWeather(std::vector<Word>& words) {
    for (size_t k = 2; k < words.size(); ++k) {
        Word& w = words[k];
        const Word& particle = words[k - 1];
        const Word& noun = words[k - 2];
        if (w.base != u"降りる" || w.text != u"おり" || !startsWith(particle.pos, u"助詞") ||
            !oneOf(kFallingParticles, particle.base) || !startsWith(noun.pos, u"名詞") ||
            !oneOf(kFallingWeather, noun.base))
            continue;
        w.text = u"ふり";
        w.base = u"降る";
    }
}

// Before an adjective's u-onbin the kana takes the long vowel: き → きゅー,
// か → こー, く → くー; false where no rule fits.
bool lengthenBeforeU(std::u16string& stem) {
    constexpr std::u16string_view kARow = u"かがさざただなはばぱまやらわ";
    constexpr std::u16string_view kORow = u"こごそぞとどのほぼぽもよろお";
    if (stem.empty()) return false;
    const char16_t last = stem.back();
    const char v = vowelOf(last);
    if (v == 'i' && last != u'い')
        stem += u'ゅ';
    else if (const size_t a = kARow.find(last); a != std::u16string_view::npos)
        stem.back() = kORow[a];
    else if (v != 'o' && v != 'u')
        return false;
    return true;
}

// The u-onbin. A verb of the わ row the analyser reads as plain before た
// and たり: すうたり → すーたり. An adjective's before ございます, or its stem
// before う: おおきう → おおきゅー, たかう → たこー.
void spellUOnbin(std::vector<Word>& words) {
    for (size_t k = 0; k + 1 < words.size(); ++k) {
        Word& w = words[k];
        Word& next = words[k + 1];
        if (w.text.size() < 2) continue;
        if (startsWith(w.pos, u"動詞") && w.conj.find(u"五段・ワ行") != std::u16string_view::npos &&
            w.conj.find(u"基本形") != std::u16string_view::npos && w.text.back() == u'う' &&
            (next.base == u"た" || next.base == u"たり")) {
            const char v = vowelOf(w.text[w.text.size() - 2]);
            if (v == 'o' || v == 'u') w.text.back() = kLongVowel;
        } else if (startsWith(w.pos, u"形容詞") &&
                   w.conj.find(u"連用ゴザイ接続") != std::u16string_view::npos &&
                   w.text.back() == u'う') {
            std::u16string stem = w.text.substr(0, w.text.size() - 1);
            if (!lengthenBeforeU(stem)) continue;
            w.text = stem + kLongVowel;
            w.morae = moraCount(w.text);
        } else if (startsWith(w.pos, u"形容詞") &&
                   w.conj.find(u"ガル接続") != std::u16string_view::npos &&
                   startsWith(next.pos, u"助動詞") && next.base == u"う") {
            if (!lengthenBeforeU(w.text)) continue;
            next.text = std::u16string(1, kLongVowel);
            w.morae = moraCount(w.text);
        }
    }
}

// Each word that `match` finds (a non-null, non-zero answer) is replaced by
// the words `divide` makes of it; the others stay. Nothing is copied when
// no word matches, the common case.
template <class Match, class Divide>
void divideWords(std::vector<Word>& words, Match match, Divide divide) {
    if (std::none_of(words.begin(), words.end(), [&](const Word& w) { return bool(match(w)); }))
        return;
    std::vector<Word> divided;
    divided.reserve(words.size() + 8);
    for (Word& w : words) {
        if (const auto found = match(w))
            divide(w, found, divided);
        else
            divided.push_back(std::move(w));
    }
    words = std::move(divided);
}

// なくなる is ない and なる, the adjective's adverbial form and the verb
// after it, which stand apart as よく　なる does (なく　なった); 亡くなる, to
// die, is one verb.
void splitNakunaru(std::vector<Word>& words) {
    auto nakunaru = [](const Word& w) {
        return w.kind == WordKind::Kana && startsWith(w.pos, u"動詞,自立") &&
               (w.base == u"なくなる" || w.base == u"無くなる") && w.text.size() > 2 &&
               startsWith(w.text, u"なく");
    };
    divideWords(words, nakunaru, [](Word& w, bool, std::vector<Word>& out) {
        Word nai = w;
        nai.text = u"なく";
        nai.pos = u"助動詞,*,*,*";
        nai.conj = u"特殊・ナイ,連用テ接続";
        nai.base = u"ない";
        nai.morae = 2;
        w.text.erase(0, 2);
        w.base = u"なる";
        w.morae = moraCount(w.text);
        out.push_back(std::move(nai));
        out.push_back(std::move(w));
    });
}

// 気に入った, 仕方ない: a verb or adjective the dictionary holds whole that
// braille writes as a noun with its particle and a verb or ない (きに　いった,
// しかた　ない; see kPhraseVerbs).
void splitPhraseVerbs(std::vector<Word>& words) {
    auto rowOf = [](const Word& w) -> const PhraseVerbRow* {
        if (w.kind != WordKind::Kana || !posIs(u"動詞,自立|形容詞,自立", w.pos)) return nullptr;
        for (const PhraseVerbRow& row : kPhraseVerbs)
            if (w.base == row.base && w.text.size() > row.head.size() &&
                startsWith(w.text, row.head))
                return &row;
        return nullptr;
    };
    divideWords(words, rowOf, [](Word& w, const PhraseVerbRow* row, std::vector<Word>& out) {
        Word head = w;
        head.text = row->head;
        head.pos = u"名詞,一般,*,*";
        head.conj = u"*,*";
        head.base = row->head;
        head.morae = moraCount(head.text);
        head.sinoPart = false;
        head.sinoKanji = false;
        w.text.erase(0, row->head.size());
        w.base = row->verb;
        w.morae = moraCount(w.text);
        w.sinoPart = false;
        out.push_back(std::move(head));
        out.push_back(std::move(w));
    });
}

// 軌を一に: an idiom the dictionary holds as one noun with the particle を
// inside. を always ends its phrase, so the idiom is the noun, を and the
// rest, a word of its own (きを　いつに　する).
void splitAtWo(std::vector<Word>& words) {
    auto woAt = [](const Word& w) -> size_t {
        if (w.kind != WordKind::Kana || !w.inKanji || !startsWith(w.pos, u"名詞")) return 0;
        const size_t inBase = w.base.find(u'を');
        if (inBase == std::u16string::npos || inBase == 0 || inBase + 1 >= w.base.size()) return 0;
        const size_t inText = w.text.find(u'を');
        return inText == std::u16string::npos || inText == 0 || inText + 1 >= w.text.size()
                   ? 0
                   : inText;
    };
    divideWords(words, woAt, [](Word& w, size_t at, std::vector<Word>& out) {
        Word noun = w;
        noun.text = w.text.substr(0, at);
        noun.base = w.base.substr(0, w.base.find(u'を'));
        noun.pos = u"名詞,一般,*,*";
        noun.conj = u"*,*";
        noun.morae = moraCount(noun.text);
        noun.sinoPart = false;
        Word wo = w;
        wo.text = u"を";
        wo.base = u"を";
        wo.pos = u"助詞,格助詞,一般,*";
        wo.conj = u"*,*";
        wo.morae = 1;
        wo.inKanji = false;
        wo.sinoPart = false;
        wo.sinoKanji = false;
        w.base.erase(0, w.base.find(u'を') + 1);
        w.text.erase(0, at + 1);
        w.morae = moraCount(w.text);
        w.sinoPart = false;
        out.push_back(std::move(noun));
        out.push_back(std::move(wo));
        out.push_back(std::move(w));
    });
}

// The old kana spelling writes お inside a word as を (みやこをどり, をとこ):
// the analyser reads it as the particle before a noun in kana. Where お and
// that noun make one noun (おどり, おとこ), it is that noun. How many pieces
// it took, 0 when it is the particle.
size_t oldKanaWo(Analyser& analyser, const std::vector<Piece>& pieces, size_t i,
                 std::vector<Word>& words) {
    auto hiragana = [](std::u16string_view s) {
        return !s.empty() && std::all_of(s.begin(), s.end(), [](char16_t c) {
            return isHiragana(c) || c == kLongVowel;
        });
    };
    if (i + 1 >= pieces.size() || pieces[i].kind != Piece::Kind::Morpheme ||
        pieces[i].m.surface != u"を" || !startsWith(pieces[i].m.pos, u"助詞"))
        return 0;
    const Piece& next = pieces[i + 1];
    if (next.kind != Piece::Kind::Morpheme || !startsWith(next.m.pos, u"名詞") ||
        next.m.surface.size() < 2 || !hiragana(next.m.surface))
        return 0;
    // Particles may follow the noun, but no word of its own: a noun cut out
    // of a longer run of kana is the analyser's guess (ごはんを　おかわり　する).
    if (i + 2 < pieces.size() && pieces[i + 2].kind == Piece::Kind::Morpheme &&
        hiragana(pieces[i + 2].m.surface) && !posIs(u"助詞|助動詞", pieces[i + 2].m.pos))
        return 0;
    std::vector<Morpheme> noun;
    analyser.analyse(u"お" + next.m.surface, noun);
    if (noun.size() != 1 || !startsWith(noun[0].pos, u"名詞") ||
        startsWith(noun[0].pos, u"名詞,接尾") || noun[0].reading.empty())
        return 0;
    Piece joined{Piece::Kind::Morpheme, std::move(noun[0]), pieces[i].original + next.original};
    const size_t first = words.size();
    morphemeWords(analyser, joined, words);
    for (size_t k = first; k < words.size(); ++k) words[k].fromKana = true;
    return 2;
}

// A word in kana the analyser reads beginning with を after another word
// (かみ＋をきる, an old spelling of おきる): modern kana write を only as the
// particle, so it is the particle and the word after it (かみを　きる).
bool woBeginsAWord(Analyser& analyser, const std::vector<Piece>& pieces, size_t i,
                   std::vector<Word>& words) {
    const Piece& p = pieces[i];
    if (i == 0 || p.kind != Piece::Kind::Morpheme || p.m.surface.size() < 2 ||
        p.m.surface[0] != u'を' || startsWith(p.m.pos, u"助詞") ||
        pieces[i - 1].kind != Piece::Kind::Morpheme || !isAllKana(p.m.surface))
        return false;
    std::vector<Morpheme> rest;
    analyser.analyse(std::u16string_view(p.m.surface).substr(1), rest);
    if (rest.empty() ||
        std::any_of(rest.begin(), rest.end(), [](const Morpheme& r) { return r.reading.empty(); }))
        return false;
    // Read alone, a verb may seem an auxiliary (きる as in よみきる); after
    // the particle it is a word of its own.
    if (startsWith(rest[0].pos, u"動詞,非自立")) rest[0].pos = u"動詞,自立,*,*";
    Morpheme wo;
    wo.surface = u"を";
    wo.base = u"を";
    wo.pos = u"助詞,格助詞,一般,*";
    wo.conj = u"*,*";
    wo.reading = u"ヲ";
    wo.pronunciation = u"オ";
    const size_t first = words.size();
    morphemeWords(analyser, Piece{Piece::Kind::Morpheme, std::move(wo), u"を"}, words);
    for (Morpheme& r : rest) {
        std::u16string original = r.surface;
        morphemeWords(analyser, Piece{Piece::Kind::Morpheme, std::move(r), std::move(original)},
                      words);
    }
    for (size_t k = first; k < words.size(); ++k) words[k].fromKana = true;
    return true;
}

// A noun the dictionary holds beginning with なき in kana and a kanji (なき声,
// 泣き声 in kana) right after a noun is the adjective なき, without, and the
// noun after it, as in つみ　なき　ひと: こえ　なき　こえ.
bool nakiAfterANoun(Analyser& analyser, const std::vector<Piece>& pieces, size_t i,
                    std::vector<Word>& words) {
    constexpr std::u16string_view kNaki = u"なき";
    const Piece& p = pieces[i];
    if (i == 0 || p.kind != Piece::Kind::Morpheme || !startsWith(p.m.surface, kNaki) ||
        p.m.surface.size() <= kNaki.size() || !isKanji(p.m.surface[kNaki.size()]) ||
        !startsWith(p.m.pos, u"名詞") || pieces[i - 1].kind != Piece::Kind::Morpheme ||
        !posIs(u"名詞,一般|名詞,代名詞|名詞,サ変接続|名詞,形容動詞語幹", pieces[i - 1].m.pos))
        return false;
    std::vector<Morpheme> rest;
    analyser.analyse(std::u16string_view(p.m.surface).substr(kNaki.size()), rest);
    if (rest.size() != 1 || !startsWith(rest[0].pos, u"名詞") || rest[0].reading.empty())
        return false;
    Morpheme naki;
    naki.surface = kNaki;
    naki.base = u"ない";
    naki.pos = u"形容詞,自立,*,*";
    naki.conj = u"形容詞・アウオ段,体言接続";
    naki.reading = u"ナキ";
    naki.pronunciation = u"ナキ";
    morphemeWords(analyser, Piece{Piece::Kind::Morpheme, std::move(naki), std::u16string(kNaki)},
                  words);
    std::u16string original = rest[0].surface;
    morphemeWords(analyser, Piece{Piece::Kind::Morpheme, std::move(rest[0]), std::move(original)},
                  words);
    return true;
}

// 退ける after て is のける (やって　のける, いって　のけた), not しりぞける.
void nokeruAfterTe(std::vector<Word>& words) {
    for (size_t k = 1; k < words.size(); ++k) {
        Word& w = words[k];
        const Word& before = words[k - 1];
        if (w.base == u"退ける" && startsWith(w.pos, u"動詞") && startsWith(w.text, u"しりぞ") &&
            (before.base == u"て" || before.base == u"で") &&
            startsWith(before.pos, u"助詞,接続助詞")) {
            w.text.replace(0, 3, u"の");
            w.morae = moraCount(w.text);
        }
    }
}

// Whether kana could be the Sino-Japanese reading of kanji kanji, each
// read as one mora or as two that end as such readings do (ちゅー|かく,
// こっ|とー): native words mostly cannot (あさ|がお, うま).
bool sinoShaped(std::u16string_view kana, int kanji) {
    std::vector<char16_t> last;  // the last kana of each mora
    for (char16_t c : kana) {
        if (isSmallKana(c) && !last.empty())
            last.back() = c;
        else
            last.push_back(c);
    }
    constexpr std::u16string_view kSinoEnds = u"んいうーきくちつっ";
    // reach[i][g]: the first i morae read as g kanji.
    const size_t n = last.size();
    std::vector<std::vector<bool>> reach(n + 1, std::vector<bool>(kanji + 1, false));
    reach[0][0] = true;
    for (size_t i = 0; i < n; ++i)
        for (int g = 0; g < kanji; ++g) {
            if (!reach[i][g]) continue;
            reach[i + 1][g + 1] = true;
            if (i + 2 <= n && kSinoEnds.find(last[i + 1]) != std::u16string_view::npos)
                reach[i + 2][g + 1] = true;
        }
    return reach[n][kanji];
}

// 市 after a common noun is a market, いち (ほおずきいち, あさがおいち); after
// a place name the city, し. A Sino-Japanese noun before it may name a
// kind of city (ちゅーかくし, きんりんし), one kanji this city (ほんし): only
// a native word of two kanji or more, or one in kana of three morae or
// more, makes the market.
void marketIchi(std::vector<Word>& words) {
    for (size_t k = 1; k < words.size(); ++k) {
        Word& city = words[k];
        const Word& noun = words[k - 1];
        if (city.kind != WordKind::Kana || city.base != u"市" || city.text != u"し" ||
            !startsWith(city.pos, u"名詞,接尾,地域") || noun.kind != WordKind::Kana ||
            !startsWith(noun.pos, u"名詞,一般"))
            continue;
        // One kanji before it is mostly this or that city's (本市 ほんし).
        const int kanji = kanjiCount(noun.base);
        const bool native = kanji == 0
                                ? isAllKana(noun.base) && noun.morae >= 3
                                : kanji >= 2 && kanji == static_cast<int>(noun.base.size()) &&
                                      !sinoShaped(noun.text, kanji);
        if (!native) continue;
        city.text = u"いち";
        city.morae = 2;
    }
}

// 何時 before も, でも, までも, とは and とも is いつ, when (いつも, いつまでも,
// いつとわ　なしに); the hour it asks for takes other particles (なんじに,
// なんじですか). The analyser gives it as a numeral and its counter.
void itsuBeforeParticles(std::vector<Word>& words) {
    auto particle = [&](size_t k, std::u16string_view bases) {
        return k < words.size() && startsWith(words[k].pos, u"助詞") && oneOf(bases, words[k].base);
    };
    for (size_t k = 0; k + 2 < words.size(); ++k) {
        const Word& what = words[k];
        const Word& hour = words[k + 1];
        if (what.kind != WordKind::Kana || what.base != u"何" || what.text != u"なん" ||
            hour.base != u"時" || hour.text != u"じ" || !startsWith(hour.pos, u"名詞,接尾,助数詞"))
            continue;
        const bool when = particle(k + 2, u"も|でも") ||
                          (particle(k + 2, u"まで") && particle(k + 3, u"も")) ||
                          (particle(k + 2, u"と") && particle(k + 3, u"は|も"));
        if (!when) continue;
        words[k].text = u"いつ";
        words[k].base = u"何時";
        words[k].pos = u"名詞,代名詞,一般,*";
        words[k].morae = 2;
        words.erase(words.begin() + static_cast<std::ptrdiff_t>(k) + 1);
    }
}

// 市役所, 県知事, 市議会 after a place name: the office of the city or
// prefecture, the unit on the name as everywhere (よこはまし　やくしょ,
// やまぐちけん　ちじ, as ふちゅーまち　やくば); alone they stay one word
// (しやくしょ, けんちじ). See kUnitOffices.
void cityOffice(std::vector<Word>& words) {
    for (size_t k = 1; k < words.size(); ++k) {
        Word& office = words[k];
        Word& place = words[k - 1];
        if (office.kind != WordKind::Kana || office.base.size() < 2 ||
            !oneOf(kPlaceUnits, std::u16string_view(office.base).substr(0, 1)) ||
            place.kind != WordKind::Kana || !startsWith(place.pos, u"名詞,固有名詞,地域"))
            continue;
        const std::u16string_view tail = std::u16string_view(office.base).substr(1);
        const auto row = std::find_if(std::begin(kUnitOffices), std::end(kUnitOffices),
                                      [&](const RelativeToCount& r) { return r.suffix == tail; });
        if (row == std::end(kUnitOffices) || !office.text.ends_with(row->written) ||
            office.text.size() == row->written.size())
            continue;
        place.text += office.text.substr(0, office.text.size() - row->written.size());
        place.morae = moraCount(place.text);
        office.text = row->written;
        office.morae = moraCount(office.text);
        office.base = tail;
        office.compoundPart = true;
    }
}

// 家 after a surname is the family, け (やまだけ, すずきけの　はか); the か of
// a maker of things (さっか) never follows a name.
void familyKe(std::vector<Word>& words) {
    for (size_t k = 1; k < words.size(); ++k) {
        Word& family = words[k];
        if (family.kind == WordKind::Kana && family.base == u"家" && family.text == u"か" &&
            startsWith(family.pos, u"名詞,接尾") &&
            startsWith(words[k - 1].pos, u"名詞,固有名詞,人名,姓"))
            family.text = u"け";
    }
}

// 天 and の before a name are the あまの of the old names of the myths (天の
// 岩戸, 天の原), one word with it by the mora rule (あまの　いわと,
// あまのはら); before a common noun, てんの (てんの　こえ).
void amaNoBeforeNames(std::vector<Word>& words) {
    for (size_t k = 0; k + 2 < words.size(); ++k) {
        Word& heaven = words[k];
        Word& name = words[k + 2];
        if (heaven.kind != WordKind::Kana || heaven.base != u"天" || heaven.text != u"てん" ||
            words[k + 1].base != u"の" || !startsWith(words[k + 1].pos, u"助詞,連体化") ||
            name.kind != WordKind::Kana || !startsWith(name.pos, u"名詞,固有名詞"))
            continue;
        heaven.text = u"あま";
        name.compoundPart = true;
    }
}

// 〜っこない: the analyser reads っこ as く and くる (わかりっ　こ　ない); it is
// the suffix っこ on the verb, and ない after it stands apart (わかりっこ　ない).
// ２なん１じょ: the second of two counts that make one word joins the first,
// whether the dictionary gave the first whole (二男) or as a number and
// its counter.
void countedPairs(std::vector<Word>& words) {
    for (size_t k = 1; k + 1 < words.size(); ++k) {
        const Word& before = words[k - 1];
        const Word& next = words[k + 1];
        if (words[k].kind != WordKind::Number || !startsWith(next.pos, u"名詞,接尾,助数詞"))
            continue;
        const bool counted = (before.kind == WordKind::Kana && !before.text.empty() &&
                              before.text[0] >= u'０' && before.text[0] <= u'９') ||
                             (k >= 2 && words[k - 2].kind == WordKind::Number &&
                              startsWith(before.pos, u"名詞,接尾,助数詞"));
        if (!counted) continue;
        for (const CountedPair& pair : kCountedPairs)
            if (std::u16string_view(before.base).ends_with(pair.first) && next.base == pair.second)
                words[k].continues = true;
    }
}

void kkoNai(std::vector<Word>& words) {
    for (size_t k = 1; k + 1 < words.size(); ++k) {
        Word& ko = words[k];
        Word& nai = words[k + 1];
        if (ko.text == u"こ" && ko.base == u"くる" && !words[k - 1].text.empty() &&
            words[k - 1].text.back() == u'っ' && startsWith(nai.pos, u"助動詞") &&
            nai.base == u"ない") {
            ko.continues = true;
            nai.apart = true;
        }
    }
}

// A short adverb written twice in kana is one reduplicated word, which the
// analyser may cut in two (ごおごお, まあまあ); so is a noun in katakana
// written twice running, however long (ぷらすぷらす, らぶらぶ).
void joinReduplicated(std::vector<Word>& words) {
    for (size_t k = 1; k < words.size(); ++k) {
        Word& w = words[k];
        const Word& before = words[k - 1];
        if (w.kind != WordKind::Kana || before.kind != WordKind::Kana || !w.fromKana ||
            !before.fromKana || w.text != before.text)
            continue;
        if (w.morae <= 2 && startsWith(before.pos, u"副詞") &&
            (startsWith(w.pos, u"副詞") || startsWith(w.pos, u"感動詞")))
            w.continues = true;
        if (startsWith(before.pos, u"名詞") && startsWith(w.pos, u"名詞") &&
            allKatakana(before.base) && allKatakana(w.base))
            w.continues = true;
    }
}

// A small vowel the analyser cut off its word, after a kanji word or in
// the other script (先生ぇ, おとゥ), draws out the sound before it and makes
// no unit with the kana there: a small う after the お and う rows is the
// long vowel (おとー), any other the large kana (なんだよお). A small え after
// the い that draws out an え row kana (せんせい) spells that long vowel as it
// is spoken: せんせえ.
void smallVowelsAfterWords(std::vector<Word>& words) {
    constexpr std::u16string_view kLarge = u"あいうえおわ";
    for (size_t k = 0; k < words.size(); ++k) {
        Word& w = words[k];
        if (w.kind != WordKind::Kana || w.text.empty()) continue;
        const size_t small = kSmallVowels.find(w.text[0]);
        if (small == std::u16string_view::npos) continue;
        Word* before = k > 0 && words[k - 1].kind == WordKind::Kana ? &words[k - 1] : nullptr;
        const std::u16string* b = before ? &before->text : nullptr;
        const char v = b && !b->empty() ? vowelOf(b->back()) : 0;
        if (w.text[0] == u'ぇ' && b && b->size() >= 2 && b->back() == u'い' &&
            vowelOf((*b)[b->size() - 2]) == 'e') {
            before->text.back() = u'え';
            w.text.erase(0, 1);
            if (w.text.empty()) {
                words.erase(words.begin() + static_cast<std::ptrdiff_t>(k));
                --k;
                continue;
            }
        } else {
            w.text[0] = w.text[0] == u'ぅ' && (v == 'o' || v == 'u') ? kLongVowel : kLarge[small];
        }
        w.morae = moraCount(w.text);
    }
}

// 一時 before から, 十分 before 前: the hour, the minutes (see kCountingBefore).
void countingAgain(std::vector<Word>& words) {
    for (size_t k = 0; k + 1 < words.size(); ++k) {
        Word& w = words[k];
        if (w.kind != WordKind::Kana) continue;
        for (const CountingBefore& row : kCountingBefore) {
            if (w.base != row.word || !oneOf(row.followers, words[k + 1].base)) continue;
            w.kind = WordKind::Number;
            w.pos = u"名詞,数";
            w.text = row.written;
            w.morae = moraCount(w.text);
        }
    }
}

// 方 as a person (see kPersonConditions).
void personKata(std::vector<Word>& words) {
    for (size_t k = 1; k < words.size(); ++k) {
        Word& w = words[k];
        if (w.kind != WordKind::Kana || w.base != u"方" || w.text != u"ほー" ||
            !startsWith(w.pos, u"名詞,非自立"))
            continue;
        const Word& before = words[k - 1];
        const Word* next = k + 1 < words.size() ? &words[k + 1] : nullptr;
        const bool condition = k >= 2 && before.base == u"の" &&
                               startsWith(before.pos, u"助詞,連体化") &&
                               (oneOf(kPersonConditions, words[k - 2].base) ||
                                (std::u16string_view(words[k - 2].base).ends_with(u"中") &&
                                 startsWith(words[k - 2].pos, u"名詞,接尾")));
        const bool honoured =
            posIs(u"助動詞|動詞,接尾", before.pos) && oneOf(kHonorifics, before.base);
        const bool pointed = startsWith(before.pos, u"連体詞") &&
                             oneOf(kPersonDemonstratives, before.base) && next != nullptr &&
                             oneOf(kAfterPersonDemonstratives, next->base);
        if (!condition && !honoured && !pointed) continue;
        w.text = u"かた";
        w.morae = 2;
    }
}

// 物 after a verb's noun: もの (see kThing).
void thingMono(std::vector<Word>& words) {
    for (size_t k = 1; k < words.size(); ++k) {
        Word& w = words[k];
        const Word& before = words[k - 1];
        if (w.kind != WordKind::Kana || w.base != kThing || w.text != u"ぶつ" ||
            !startsWith(w.pos, u"名詞,接尾") || before.kind != WordKind::Kana ||
            !writtenAsVerbStem(before.base) || !posIs(u"名詞|動詞", before.pos))
            continue;
        w.text = u"もの";
        w.morae = 2;
    }
}

// たかい　やま, きょーの　みやこ: a noun the analyser takes for a suffix
// after an adjective or の, where no suffix can stand (see kNounsAfterAdjectives).
void nounAfterAdjective(std::vector<Word>& words) {
    for (size_t k = 1; k < words.size(); ++k) {
        Word& w = words[k];
        const Word& before = words[k - 1];
        if (w.kind != WordKind::Kana || !startsWith(w.pos, u"名詞") ||
            !(startsWith(before.pos, u"形容詞") ||
              (before.base == u"の" && startsWith(before.pos, u"助詞,連体化"))))
            continue;
        for (const RelativeToCount& row : kNounsAfterAdjectives) {
            if (w.base != row.suffix) continue;
            w.text = row.written;
            w.morae = moraCount(w.text);
            w.pos = u"名詞,一般";
            w.sinoKanji = false;
        }
    }
}

// 行っ after an event and を is 行う's (かいぎを　おこなって), which the
// analyser reads as 行く's いっ; after a way or a place it goes (みちを
// いって). An event: a verbal noun or a loanword (せーるを　おこなった).
void holdingOkonau(std::vector<Word>& words) {
    for (size_t k = 2; k < words.size(); ++k) {
        Word& w = words[k];
        const Word& object = words[k - 2];
        if (w.kind != WordKind::Kana || w.base != u"行く" || w.text != u"いっ" ||
            words[k - 1].base != u"を" || !startsWith(words[k - 1].pos, u"助詞") ||
            object.kind != WordKind::Kana ||
            !(startsWith(object.pos, u"名詞,サ変接続") ||
              (startsWith(object.pos, u"名詞") && allKatakana(object.base))))
            continue;
        w.text = u"おこなっ";
        w.base = u"行う";
        w.morae = moraCount(w.text);
    }
}

// もう一杯: one more cupful, counted (もー　１ぱい), where the dictionary's
// adverb is full or a drink (いっぱい).
void oneMoreCup(std::vector<Word>& words) {
    for (size_t k = 1; k < words.size(); ++k) {
        Word& w = words[k];
        // Full already before だ or に (もー　いっぱいだ).
        const bool full = k + 1 < words.size() && oneOf(u"だ|です|に|で|な", words[k + 1].base);
        if (w.kind != WordKind::Kana || w.base != u"一杯" || !startsWith(w.pos, u"副詞") ||
            words[k - 1].base != u"もう" || full)
            continue;
        w.text = u"１ぱい";
        w.morae = moraCount(w.text);
    }
}

// 二、三日, 五、六人: two numbers a unit apart with a comma between make an
// approximate number, written as numbers side by side are (２・３にち), each
// with its own number sign; other numbers listed keep their commas (１、　３).
void approximateWithComma(std::vector<Word>& words) {
    auto digitOf = [](const Word& w) {
        return w.kind == WordKind::Number && !w.text.empty() && w.text[0] >= u'１' &&
                       w.text[0] <= u'９' &&
                       (w.text.size() == 1 || w.text[1] < u'０' || w.text[1] > u'９')
                   ? w.text[0] - u'０'
                   : -1;
    };
    for (size_t k = 2; k < words.size(); ++k) {
        Word& first = words[k - 2];
        const Word& comma = words[k - 1];
        const Word& second = words[k];
        // The second counts with its counter, in its text or the word after it.
        const bool counted = second.text.size() >= 2 ||
                             (k + 1 < words.size() && words[k + 1].kind == WordKind::Kana &&
                              startsWith(words[k + 1].pos, u"名詞,接尾"));
        if (comma.kind != WordKind::Symbol || comma.text != u"、" || first.text.size() != 1 ||
            digitOf(first) < 0 || digitOf(second) != digitOf(first) + 1 || !counted)
            continue;
        first.text += kNumbersApart;
        first.text += second.text;
        first.morae = moraCount(first.text);
        words.erase(words.begin() + static_cast<std::ptrdiff_t>(k) - 1,
                    words.begin() + static_cast<std::ptrdiff_t>(k) + 1);
    }
}

// ふきだしぐち, さしこみぐち: 口 after a verb's stem is the opening it
// names, voiced and fused, as the dictionary's 出口 and 入り口 are.
void openingGuchi(std::vector<Word>& words) {
    for (size_t k = 1; k < words.size(); ++k) {
        Word& w = words[k];
        const Word& before = words[k - 1];
        if (w.kind != WordKind::Kana || w.base != u"口" ||
            (w.text != u"くち" && w.text != u"こー") || before.kind != WordKind::Kana ||
            !writtenAsVerbStem(before.base) ||
            !(startsWith(before.pos, u"動詞")
                  ? before.conj.find(u"連用") != std::u16string_view::npos
                  : startsWith(before.pos, u"名詞")))
            continue;
        w.text = u"ぐち";
        w.continues = true;
    }
}

// ２．５％　じょーしょー: a Sino-Japanese word after a number written with
// its unit is a part of its own, as after a counter apart from its number.
void sinoAfterUnits(std::vector<Word>& words) {
    for (size_t k = 1; k < words.size(); ++k) {
        const Word& number = words[k - 1];
        if (!number.text.empty() && (number.text.back() == u'％' || number.text.back() == u'%') &&
            words[k].kind == WordKind::Kana && words[k].sinoPart &&
            startsWith(words[k].pos, u"名詞"))
            words[k].apart = true;
    }
}

// 震度５強: the step's 強 and 弱 join its number (see kSeismicScale).
void seismicSteps(std::vector<Word>& words) {
    for (size_t k = 2; k < words.size(); ++k)
        if (words[k].kind == WordKind::Kana && oneOf(kScaleSteps, words[k].base) &&
            words[k - 1].kind == WordKind::Number && words[k - 2].base == kSeismicScale)
            words[k].continues = true;
}

// 上 and 下 after a count: above and below it (see kRelativesToCounts);
// 前 and 先 after it apart (see kApartAfterCounts); 拍子 after a number
// voiced (see kVoicedAfterNumbers).
void relativesToCounts(std::vector<Word>& words) {
    auto isCount = [&](size_t k) {
        const Word& w = words[k];
        if (w.kind == WordKind::Number) return true;
        if (w.kind != WordKind::Kana || w.text.empty()) return false;
        if (w.uncounted) return true;
        // A counter after its number; ３まい, a word of both; ふたつ and
        // ふつか, native counts of the dictionary (二つ, 二日).
        return (startsWith(w.pos, u"名詞") && k > 0 &&
                (words[k - 1].kind == WordKind::Number ||
                 startsWith(words[k - 1].pos, u"名詞,数"))) ||
               (w.text[0] >= u'０' && w.text[0] <= u'９') ||
               (w.base.size() >= 2 && isNumeral(std::u16string_view(w.base).substr(0, 1)) &&
                (w.base.back() == u'つ' || w.base.back() == u'日'));
    };
    for (size_t k = 1; k < words.size(); ++k) {
        Word& w = words[k];
        if (w.kind != WordKind::Kana || !startsWith(w.pos, u"名詞")) continue;
        if (std::u16string_view(words[k - 1].base).ends_with(kSlant) &&
            startsWith(w.pos, u"名詞,接尾")) {
            for (const RelativeToCount& row : kRelativesToCounts) {
                if (w.base != row.suffix) continue;
                w.text = row.written;
                w.morae = moraCount(w.text);
                w.sinoKanji = false;  // the native noun now
            }
        }
        if (!isCount(k - 1)) continue;
        for (const RelativeToCount& row : kVoicedAfterCounts)
            if (w.base == row.suffix) {
                w.text = row.written;
                w.morae = moraCount(w.text);
                w.continues = true;
            }
        if (oneOf(kApartAfterCounts, w.base)) {
            w.apart = true;
            // ５ふん　まえ　こーどー: the count's 前 is no part of a compound
            // with the noun after it.
            if (k + 1 < words.size() && words[k + 1].kind == WordKind::Kana &&
                startsWith(words[k + 1].pos, u"名詞") &&
                !startsWith(words[k + 1].pos, u"名詞,接尾"))
                words[k + 1].apart = true;
        }
        for (const RelativeToCount& row : kVoicedAfterNumbers)
            if (w.base == row.suffix && words[k - 1].kind == WordKind::Number) {
                w.text = row.written;
                w.morae = moraCount(w.text);
            }
        if (!startsWith(w.pos, u"名詞,接尾")) continue;
        for (const RelativeToCount& row : kRelativesToCounts) {
            if (w.base != row.suffix) continue;
            w.text = row.written;
            w.morae = moraCount(w.text);
            w.apart = true;
        }
    }
}

// A country's initial (英, 米) before a noun of its own stands apart from it
// (えい　じょおー, べい　きぎょー); between initials (日米), before a suffix
// (米紙) and before a study of the language (英文学) it does not.
void countryInitialApart(std::vector<Word>& words) {
    for (size_t k = 1; k < words.size(); ++k) {
        const Word& before = words[k - 1];
        Word& w = words[k];
        if (before.kind != WordKind::Kana || w.kind != WordKind::Kana ||
            !startsWith(before.pos, u"名詞,固有名詞,地域,国") || before.base.size() != 1 ||
            std::none_of(std::begin(kCountryInitials), std::end(kCountryInitials),
                         [&](const CountryInitial& r) { return r.kanji == before.base[0]; }))
            continue;
        if (startsWith(w.pos, u"名詞") && !startsWith(w.pos, u"名詞,接尾") &&
            !startsWith(w.pos, u"名詞,固有名詞,地域,国") && (w.sinoPart || w.morae >= 3) &&
            !oneOf(kLanguageStudies, w.base))
            w.apart = true;
    }
}

// A filler of one kana run straight into a noun, a particle or an
// auxiliary, none of which follows a filler, is that word's first kana,
// which the analyser cut off an unknown word (え＋き＋へ in えきへ, あ＋さ＋です
// in あさです).
void fillerIntoWord(std::vector<Word>& words) {
    for (size_t k = 1; k < words.size(); ++k) {
        const Word& before = words[k - 1];
        Word& w = words[k];
        if (before.kind == WordKind::Kana && before.fromKana && before.morae == 1 &&
            startsWith(before.pos, u"フィラー") && w.kind == WordKind::Kana && w.fromKana &&
            posIs(u"名詞|助詞|助動詞", w.pos))
            w.continues = true;
    }
}

std::vector<Word> wordsOf(Analyser& analyser, const std::vector<Piece>& pieces) {
    std::vector<Word> words;
    words.reserve(pieces.size());
    for (size_t i = 0; i < pieces.size();) {
        const Piece& p = pieces[i];
        if (p.kind == Piece::Kind::Blank) {
            Word w;
            w.kind = WordKind::Blank;
            w.text = std::u16string(1, kWordSpace);
            words.push_back(std::move(w));
            ++i;
            continue;
        }
        if (p.kind == Piece::Kind::Opaque) {
            Word w;
            w.kind = WordKind::PassThrough;
            w.text = p.original;
            words.push_back(std::move(w));
            ++i;
            continue;
        }
        if (const size_t taken = quotedLatin(pieces, i, words)) {
            i += taken;
            continue;
        }
        if (const size_t taken = syllableRun(pieces, i, words)) {
            i += taken;
            continue;
        }
        // 十分の一: a word of the dictionary (十分, じゅーぶん) that is the
        // number and the counter of a fraction before の and a number.
        if (const size_t taken = fractionWord(pieces, i, words)) {
            i += taken;
            continue;
        }
        if (const size_t taken = uncountedWord(pieces, i, words)) {
            i += taken;
            continue;
        }
        if (const size_t taken = inPlaces(pieces, i, words)) {
            i += taken;
            continue;
        }
        if (const size_t taken = forATime(analyser, pieces, i, words)) {
            i += taken;
            continue;
        }
        if (const size_t taken = rankWord(pieces, i, words)) {
            i += taken;
            continue;
        }
        if (const size_t taken = oldKanaWo(analyser, pieces, i, words)) {
            i += taken;
            continue;
        }
        if (woBeginsAWord(analyser, pieces, i, words)) {
            ++i;
            continue;
        }
        if (nakiAfterANoun(analyser, pieces, i, words)) {
            ++i;
            continue;
        }
        // 四郎, 三郎: a given name, not a number and 郎.
        if (i + 1 < pieces.size() && isNumberPiece(p) && p.m.surface.size() == 1 &&
            pieces[i + 1].kind == Piece::Kind::Morpheme && pieces[i + 1].m.surface == u"郎") {
            const auto name =
                std::find_if(std::begin(kNumeralNames), std::end(kNumeralNames),
                             [&](const NumeralName& r) { return r.numeral == p.m.surface[0]; });
            if (name != std::end(kNumeralNames)) {
                Word w = kanaWord(p, std::u16string(name->written), p.m.surface);
                w.pos = u"名詞,固有名詞,人名,名";
                words.push_back(std::move(w));
                i += 2;
                continue;
            }
        }
        // 第二日曜日: the dictionary's 二日 before 曜日 is a number and the
        // word 日曜日 after it (だい２　にちよーび).
        if (p.m.surface.size() >= 2 && p.m.surface.back() == kDayCounter[0] &&
            isNumeral(std::u16string_view(p.m.surface).substr(0, p.m.surface.size() - 1)) &&
            i + 1 < pieces.size() && pieces[i + 1].kind == Piece::Kind::Morpheme &&
            pieces[i + 1].m.surface == u"曜日") {
            if (auto digits = writeNumber(
                    std::u16string_view(p.m.surface).substr(0, p.m.surface.size() - 1))) {
                Word n;
                n.kind = WordKind::Number;
                n.pos = u"名詞,数";
                n.text = std::move(*digits);
                n.morae = moraCount(n.text);
                words.push_back(std::move(n));
                Word day = kanaWord(pieces[i + 1], u"にちよーび", u"日曜日");
                day.base = u"日曜日";
                words.push_back(std::move(day));
                i += 2;
                continue;
            }
        }
        Word number;
        const bool afterUncounted = i > 0 && countsNothing(pieces[i - 1]);
        if (const size_t taken = afterUncounted ? 0 : numberWord(pieces, i, number)) {
            const bool kanjiNumerals = !allAsciiDigits(p.m.surface);
            // 二、三日: the second of two numbers listed with a comma.
            const bool listed =
                i >= 2 && pieces[i - 1].kind == Piece::Kind::Morpheme &&
                (pieces[i - 1].m.surface == u"、" || pieces[i - 1].m.surface == u"，") &&
                isNumberPiece(pieces[i - 2]);
            const size_t start = i;
            bool countingDays = i > 0 && pieces[i - 1].kind == Piece::Kind::Morpheme &&
                                std::find(std::begin(kDayCountWords), std::end(kDayCountWords),
                                          pieces[i - 1].m.surface) != std::end(kDayCountWords);
            // The word before: a counter, or a word that begins with its number (一寸).
            const Word* before = words.empty() ? nullptr : &words.back();
            const bool afterCount =
                before && (startsWith(before->pos, u"名詞,接尾,助数詞") ||
                           (before->kind == WordKind::Kana && !before->text.empty() &&
                            before->text[0] >= u'０' && before->text[0] <= u'９'));
            i += taken;
            // The month after a number, whatever the analyser made of 月.
            if (i < pieces.size() && pieces[i].kind == Piece::Kind::Morpheme &&
                pieces[i].m.surface == u"月") {
                number.text += u"がつ";
                ++i;
            } else if (i < pieces.size() && pieces[i].kind == Piece::Kind::Morpheme &&
                       startsWith(pieces[i].m.pos, u"名詞,接尾,助数詞")) {
                const auto dividing = std::find_if(
                    std::begin(kDividingCounters), std::end(kDividingCounters),
                    [&](const DividingCounter& r) { return r.counter == pieces[i].m.surface; });
                const bool fraction =
                    i + 2 < pieces.size() && pieces[i + 1].kind == Piece::Kind::Morpheme &&
                    pieces[i + 1].m.surface == u"の" && isNumberPiece(pieces[i + 2]);
                const bool tenth =
                    dividing != std::end(kDividingCounters) &&
                    ((afterCount && endsWithOneOf(dividing->tenthAfter, before->base)) ||
                     (i + 1 < pieces.size() && pieces[i + 1].kind == Piece::Kind::Morpheme &&
                      oneOf(dividing->tenthBefore, pieces[i + 1].m.surface)));
                countingDays = countingDays || countsDays(pieces, start, i);
                if (dividing != std::end(kDividingCounters) && (fraction || tenth)) {
                    number.text += fraction ? dividing->fraction : dividing->tenth;
                    ++i;
                } else if (auto counted = writeCounted(
                               number.text, pieces[i].m.surface,
                               {kanjiNumerals, countingDays, listed},
                               spellReading(pieces[i].m.reading, pieces[i].m.pronunciation))) {
                    number.text = std::move(*counted);
                    number.pos = u"名詞,数";
                    ++i;
                } else if (auto longer = writeCountedCompound(
                               number.text, pieces[i].m.surface,
                               spellReading(pieces[i].m.reading, pieces[i].m.pronunciation),
                               {kanjiNumerals, countingDays, listed})) {
                    number.text = std::move(*longer);
                    number.pos = u"名詞,数";
                    ++i;
                }
            }
            words.push_back(std::move(number));
            continue;
        }
        const size_t first = words.size();
        // A day of the week alone in brackets.
        if (p.m.surface.size() == 1 && i > 0 && i + 1 < pieces.size() &&
            punctuation(pieces[i - 1].m.surface) && punctuation(pieces[i + 1].m.surface) &&
            startsWith(punctuation(pieces[i - 1].m.surface)->role, u"記号,括弧開") &&
            startsWith(punctuation(pieces[i + 1].m.surface)->role, u"記号,括弧閉")) {
            const auto day =
                std::find_if(kWeekdays.begin(), kWeekdays.end(),
                             [&](const WeekdayRow& r) { return r.day == p.m.surface[0]; });
            if (day != kWeekdays.end()) {
                words.push_back(kanaWord(p, std::u16string(day->written), p.m.surface));
                ++i;
                continue;
            }
        }
        // 運慶作, 上田訳: what a named person made, apart from the name.
        if (p.m.surface.size() == 1 && i > 0 && pieces[i - 1].kind == Piece::Kind::Morpheme &&
            startsWith(pieces[i - 1].m.pos, u"名詞,固有名詞")) {
            const auto made =
                std::find_if(std::begin(kAfterNames), std::end(kAfterNames),
                             [&](const AfterNameRow& r) { return r.kanji == p.m.surface[0]; });
            if (made != std::end(kAfterNames)) {
                Word w = kanaWord(p, std::u16string(made->written), p.m.surface);
                w.pos = u"名詞,一般,*,*";
                w.apart = true;
                words.push_back(std::move(w));
                ++i;
                continue;
            }
        }
        // 塩 after an element (アルミニウム塩, カリ塩: カリ is potassium) or a word
        // in 性 (塩基性塩, 酸性塩) is a chemical salt.
        if (p.m.surface == u"塩" && i > 0 && pieces[i - 1].kind == Piece::Kind::Morpheme &&
            (pieces[i - 1].m.surface.ends_with(u"性") || pieces[i - 1].m.surface == u"カリ" ||
             (allKatakana(pieces[i - 1].m.surface) &&
              pieces[i - 1].m.surface.ends_with(u"ウム")))) {
            Word w = kanaWord(p, u"えん", p.m.surface);
            w.pos = u"名詞,接尾,一般,*";
            words.push_back(std::move(w));
            ++i;
            continue;
        }
        // 学者然, 紳士然: 然 after a noun is the suffix ぜん, not the adverb しか.
        if (p.m.surface == u"然" && i > 0 && pieces[i - 1].kind == Piece::Kind::Morpheme &&
            startsWith(pieces[i - 1].m.pos, u"名詞") &&
            !startsWith(pieces[i - 1].m.pos, u"名詞,数")) {
            Word w = kanaWord(p, u"ぜん", p.m.surface);
            w.pos = u"名詞,接尾,一般,*";
            words.push_back(std::move(w));
            ++i;
            continue;
        }
        // 相整う: a prefix before a verb or an adjective, however it was read.
        if (i + 1 < pieces.size() && pieces[i + 1].kind == Piece::Kind::Morpheme &&
            (startsWith(pieces[i + 1].m.pos, u"動詞,自立") ||
             startsWith(pieces[i + 1].m.pos, u"形容詞,自立")) &&
            (startsWith(p.m.pos, u"名詞") || startsWith(p.m.pos, u"接頭詞"))) {
            const auto prefix =
                std::find_if(std::begin(kVerbPrefixes), std::end(kVerbPrefixes),
                             [&](const VerbPrefixRow& r) { return r.kanji == p.m.surface; });
            if (prefix != std::end(kVerbPrefixes)) {
                Word w = kanaWord(p, std::u16string(prefix->written), p.m.surface);
                w.pos = u"接頭詞,動詞接続,*,*";
                w.base = p.m.surface;
                words.push_back(std::move(w));
                ++i;
                continue;
            }
        }
        morphemeWords(analyser, p, words);
        if (isAllKana(p.m.surface))
            for (size_t k = first; k < words.size(); ++k) words[k].fromKana = true;
        // 何百, 何千: after ん the numeral is voiced (なんびゃく, なんぜん).
        if (afterUncounted && first > 0 && words.size() == first + 1 &&
            !words[first - 1].text.empty() && words[first - 1].text.back() == u'ん') {
            if (p.m.surface == u"百") words[first].text = u"びゃく";
            if (p.m.surface == u"千") words[first].text = u"ぜん";
            // 何本, 何匹: the counter's sound changes as after せん (なんぼん).
            if (startsWith(p.m.pos, u"名詞,接尾,助数詞"))
                if (auto sound = writeCounterAfterN(p.m.surface,
                                                    spellReading(p.m.reading, p.m.pronunciation)))
                    words[first].text = std::move(*sound);
        }
        // ３　さんしん: a word whose numeral stays in kana stands apart from
        // digits before it, which it would otherwise seem to go on.
        if (first > 0 && words[first - 1].kind == WordKind::Number &&
            numeralsCountNothing(p.m.surface))
            words[first].apart = true;
        // お読み, ご案内: a verb's stem after the prefix お or ご is a noun
        // (およみ　いただく, おやすみ　なされる).
        if (first > 0 && startsWith(words[first - 1].pos, u"接頭詞") &&
            (words[first - 1].base == u"お" || words[first - 1].base == u"ご" ||
             words[first - 1].base == u"御") &&
            startsWith(words[first].pos, u"動詞") &&
            words[first].conj.find(u"連用形") != std::u16string_view::npos)
            words[first].pos = u"名詞,一般,*,*";
        // ひがんの　いり, ひとの　いり: 入り after の is the noun いり, not はいる's stem.
        if (first > 0 && p.m.surface == u"入り" && words[first].base == u"入る" &&
            startsWith(words[first].pos, u"動詞") &&
            startsWith(words[first - 1].pos, u"助詞,連体化")) {
            words[first].text = u"いり";
            words[first].pos = u"名詞,一般,*,*";
        }
        // 大 and 小 before a native compound, its verb's kana written out, are
        // おお and こ (おおかおあわせ, おおもりあがり, こかねもち); before a
        // Sino-Japanese word だい and しょー.
        if (first > 0 && startsWith(words[first - 1].pos, u"接頭詞") &&
            ((words[first - 1].base == u"大" && words[first - 1].text == u"だい") ||
             (words[first - 1].base == u"小" && words[first - 1].text == u"しょー")) &&
            startsWith(words[first].pos, u"名詞") && !p.m.surface.empty() &&
            isKanji(p.m.surface[0]) &&
            std::any_of(p.m.surface.begin(), p.m.surface.end(),
                        [](char16_t c) { return c >= u'ぁ' && c <= u'ゖ'; }))
            words[first - 1].text = words[first - 1].base == u"大" ? u"おお" : u"こ";
        // A word that is only iteration marks repeats the word before; so
        // does one that begins with the marks after such a word: a run of
        // marks is one word (複々々々線 → ふくふくふくふくせん).
        // A word of two kanji repeated by two marks is a word of its own,
        // which the mora rule parts (ぶぶん　ぶぶん).
        const bool wordRepeated = p.m.surface.size() == 2 && isKanji(p.m.surface[0]) &&
                                  isKanji(p.m.surface[1]) && p.m.surface[0] != p.m.surface[1];
        if (!p.original.empty() && !wordRepeated &&
            (p.original.find_first_not_of(kIterationMarks) == std::u16string::npos ||
             (first > 0 && words[first - 1].repeats &&
              kIterationMarks.find(p.original[0]) != std::u16string_view::npos)))
            words[first].repeats = true;
        // The auxiliary う of volition and guess lengthens the vowel before it
        // (いこう → いこー, でしょう → でしょー).
        Word& w = words[first];
        if (w.text == u"う" && startsWith(w.pos, u"助動詞") && first > 0 &&
            !words[first - 1].text.empty()) {
            const char v = vowelOf(words[first - 1].text.back());
            if (v == 'o' || v == 'u') w.text = std::u16string(1, kLongVowel);
        }
        // A verb's u-onbin before て and た is a long vowel (思うて → おもーて).
        if (w.conj.find(u"ウ音便") != std::u16string_view::npos &&
            w.conj.find(u"連用タ接続") != std::u16string_view::npos && w.text.size() >= 2 &&
            w.text.back() == u'う') {
            const char v = vowelOf(w.text[w.text.size() - 2]);
            if (v == 'o' || v == 'u') w.text.back() = kLongVowel;
        }
        // A comma between words is the Japanese one; between digits it stays.
        if (w.kind == WordKind::Symbol && (w.base == u"," || w.base == u"，") && first > 0 &&
            words[first - 1].kind == WordKind::Kana) {
            // Built whole, not assigned from the literal: GCC 12 warns falsely
            // (-Wrestrict) on assigning a one-character literal here.
            w.text = std::u16string(1, u'、');
            w.base = w.text;
            w.pos = u"記号,読点";
        }
        ++i;
    }
    smallVowelsAfterWords(words);
    fillerIntoWord(words);
    countryInitialApart(words);
    nokeruAfterTe(words);
    amaNoBeforeNames(words);
    marketIchi(words);
    familyKe(words);
    cityOffice(words);
    itsuBeforeParticles(words);
    particleShite(words);
    verbNaru(words);
    fallingWeather(words);
    portionAfterNoun(words);
    blockNumberOne(words);
    intervalAfterCounter(words);
    nounAfterSpan(words);
    spellUOnbin(words);
    splitNakunaru(words);
    splitPhraseVerbs(words);
    splitAtWo(words);
    joinReduplicated(words);
    kkoNai(words);
    kanaAgainstDigits(words);
    countedPairs(words);
    countingAgain(words);
    relativesToCounts(words);
    seismicSteps(words);
    personKata(words);
    thingMono(words);
    nounAfterAdjective(words);
    holdingOkonau(words);
    oneMoreCup(words);
    approximateWithComma(words);
    openingGuchi(words);
    sinoAfterUnits(words);
    return words;
}

Spacing spacingBetween(const Word& before, const Word& after) {
    for (const SpacingRule& rule : kSpacingRules)
        if (holds(rule.before, before) && holds(rule.after, after)) return rule.spacing;
    return Spacing::Join;
}

// A number's decimal point and digit-group marks as the basic notation's
// tables spell them, 小 and 位 (２小５, １位５００), where they stand between
// full-width digits; the standard notation's tables read the marks themselves.
std::u16string basicNumberMarks(std::u16string_view text) {
    std::u16string out(text);
    auto digit = [](char16_t c) { return c >= u'０' && c <= u'９'; };
    for (size_t k = 1; k + 1 < out.size(); ++k) {
        if (!digit(out[k - 1]) || !digit(out[k + 1])) continue;
        for (const NumberMarkInBasic& row : kNumberMarksInBasic)
            if (row.marks.find(out[k]) != std::u16string_view::npos) out[k] = row.written;
    }
    return out;
}

std::u16string writeWords(const std::vector<Word>& words, PunctuationBlanks blanks) {
    std::u16string out;
    int groupMorae = 0;
    bool groupSino = false;
    for (size_t i = 0; i < words.size(); ++i) {
        const Word& w = words[i];
        if (w.kind == WordKind::Blank) {
            out += kWordSpace;
            groupMorae = 0;
            continue;
        }
        Spacing spacing = Spacing::Join;
        const bool afterBlank = i == 0 || words[i - 1].kind == WordKind::Blank;
        // Characters passed through stay where they were, with no blank invented.
        const bool continues = w.repeats || w.continues;
        if (!afterBlank && !continues && w.kind != WordKind::PassThrough &&
            words[i - 1].kind != WordKind::PassThrough)
            spacing = w.apart          ? Spacing::Blank
                      : w.compoundPart ? Spacing::Compound
                                       : spacingBetween(words[i - 1], w);
        if (spacing == Spacing::Prefix)
            spacing = w.morae <= 2 && !w.sinoPart ? Spacing::Join : Spacing::Blank;
        if (spacing == Spacing::Compound) {
            const bool beforeShort = groupMorae <= 2 && !groupSino;
            // A single letter goes with the word after it (キラー　T細胞).
            const bool afterShort = w.kind != WordKind::Latin && w.morae <= 2 && !w.sinoPart;
            spacing = beforeShort || afterShort ? Spacing::Join : Spacing::Blank;
        }
        const bool afterPunctuation =
            spacing == Spacing::TwoBlanks || spacing == Spacing::PunctuationBlank;
        if (afterPunctuation && blanks == PunctuationBlanks::LeftToConversion) {
            groupMorae = w.morae;
            groupSino = w.sinoPart;
        } else if (spacing == Spacing::Join) {
            groupMorae += w.morae;
            groupSino = groupSino || w.sinoPart;
        } else {
            out += kWordSpace;
            if (spacing == Spacing::TwoBlanks) out += kWordSpace;
            groupMorae = w.morae;
            groupSino = w.sinoPart;
        }
        const auto quote =
            w.kind == WordKind::Symbol && w.text.size() == 1 && blanks == PunctuationBlanks::Written
                ? std::find_if(std::begin(kQuotesInBasic), std::end(kQuotesInBasic),
                               [&](const QuoteInBasic& q) { return q.mark == w.text[0]; })
                : std::end(kQuotesInBasic);
        if (quote != std::end(kQuotesInBasic)) {
            out += quote->written;
        } else if (blanks == PunctuationBlanks::Written && w.kind != WordKind::Latin &&
                   w.kind != WordKind::PassThrough) {
            out += basicNumberMarks(w.text);
        } else {
            out += w.text;
        }
    }
    // A line ends with its last word; the blanks it had at its end stay.
    return out;
}

// A line of nothing but marks that have no word to go with: their names.
bool namesOfLoneMarks(std::u16string_view line, std::u16string& out) {
    if (line.empty() || !markName(line[0])) return false;
    for (char16_t c : line)
        if (!markName(c)) return false;
    for (char16_t c : line) out += markName(c)->name;
    return true;
}

// A word the dictionary holds with its brackets, （金） read キンヨウビ:
// the brackets and the word inside them, read on its own.
template <typename Original>
bool bracketedWord(Analyser& analyser, const Morpheme& m, size_t offset, std::vector<Piece>& pieces,
                   const Original& original) {
    if (m.surface.size() < 3) return false;
    const PunctuationRow* open = punctuation(std::u16string_view(m.surface).substr(0, 1));
    const PunctuationRow* close =
        punctuation(std::u16string_view(m.surface).substr(m.surface.size() - 1));
    if (!open || !close || !startsWith(open->role, u"記号,括弧開") ||
        !startsWith(close->role, u"記号,括弧閉"))
        return false;
    auto bracket = [&](size_t at, const PunctuationRow* row) {
        Morpheme b;
        b.surface = std::u16string(1, m.surface[at - m.begin]);
        b.base = b.surface;
        b.pos = row->role;
        b.conj = u"*,*";
        b.begin = at;
        b.end = at + 1;
        pieces.push_back(
            {Piece::Kind::Morpheme, std::move(b), original(offset + at, offset + at + 1)});
    };
    bracket(m.begin, open);
    std::vector<Morpheme> inner;
    analyser.analyse(std::u16string_view(m.surface).substr(1, m.surface.size() - 2), inner);
    for (Morpheme& w : inner) {
        w.begin += m.begin + 1;
        w.end += m.begin + 1;
        std::u16string characters = original(offset + w.begin, offset + w.end);
        pieces.push_back({Piece::Kind::Morpheme, std::move(w), std::move(characters)});
    }
    bracket(m.end - 1, close);
    return true;
}

// Kanji numerals and dashes the analyser left unread as one word (〇〇―〇〇〇一
// of a postal code: 〇 and ― are one class to it): each run of numerals is a
// number, each dash a mark between them, as where the analyser divides them
// itself (〇三―一二三四).
template <typename Original>
bool numeralsAndDashes(const Morpheme& m, size_t offset, std::vector<Piece>& pieces,
                       const Original& original) {
    constexpr std::u16string_view kDashes = u"―‐－-";
    if (!m.reading.empty() || m.surface.find_first_of(kDashes) == std::u16string::npos)
        return false;
    for (char16_t c : m.surface)
        if (kDashes.find(c) == std::u16string_view::npos && !isNumeral(std::u16string(1, c)))
            return false;
    for (size_t at = 0; at < m.surface.size();) {
        const bool dash = kDashes.find(m.surface[at]) != std::u16string_view::npos;
        size_t end = at + 1;
        while (end < m.surface.size() &&
               (kDashes.find(m.surface[end]) != std::u16string_view::npos) == dash)
            ++end;
        Morpheme part;
        part.surface = m.surface.substr(at, end - at);
        part.base = part.surface;
        part.pos = dash ? u"記号,一般,*,*" : u"名詞,数,*,*";
        part.conj = u"*,*";
        part.begin = m.begin + at;
        part.end = m.begin + end;
        pieces.push_back({Piece::Kind::Morpheme, std::move(part),
                          original(offset + m.begin + at, offset + m.begin + end)});
        at = end;
    }
    return true;
}

// A small vowel that draws out the sound before it (さまぁ, 先生ぇ) and
// makes no unit with it: the analyser, which knows words without it, misreads
// the word it ends (さ＋まぁ). Where the line read without such vowels divides
// at each of them, they are read as fillers there, as the analyser reads one
// after a whole word (先生＋ぇ); a vowel inside a word so read leaves the
// analysis as it was.
bool drawsOut(std::u16string_view run, size_t i) {
    constexpr std::u16string_view kSmall = u"ぁぃぅぇぉァィゥェォ";
    if (i == 0 || kSmall.find(run[i]) == std::u16string_view::npos) return false;
    const char16_t before = run[i - 1];
    if (isKanji(before)) return true;
    if (!isKana(before) || isSmallKana(before)) return false;
    return !conversion::lookupUnit(toHiragana(run.substr(i - 1, 2)));
}

void analyseDrawnOut(Analyser& analyser, std::u16string_view run, std::vector<Morpheme>& out) {
    std::u16string kept;
    std::vector<size_t> at;  // each kept character's place in run
    for (size_t i = 0; i < run.size(); ++i) {
        if (drawsOut(run, i)) continue;
        kept += run[i];
        at.push_back(i);
    }
    if (kept.size() == run.size() || kept.empty()) return;
    std::vector<Morpheme> read;
    analyser.analyse(kept, read);
    std::vector<Morpheme> result;
    for (Morpheme& m : read) {
        if (m.begin >= m.end) return;
        const size_t begin = at[m.begin], end = at[m.end - 1] + 1;
        // A vowel left out inside the word: the word is not what was written.
        if (end - begin != m.end - m.begin) return;
        m.begin = begin;
        m.end = end;
        size_t drawnEnd = end;
        while (drawnEnd < run.size() && drawsOut(run, drawnEnd)) ++drawnEnd;
        // A particle has no word before it to draw out at the start of a
        // phrase: there the word the analyser knew with its vowel stands
        // (はぁ, へぇ: interjections, not は and へ drawn out).
        const bool leading = result.empty() || startsWith(result.back().pos, u"記号");
        const auto whole = std::find_if(out.begin(), out.end(), [&](const Morpheme& o) {
            return o.begin == begin && o.end == drawnEnd;
        });
        if (drawnEnd > end && leading && posIs(u"助詞|助動詞", m.pos) && whole != out.end()) {
            result.push_back(*whole);
            continue;
        }
        result.push_back(std::move(m));
        for (size_t i = end; i < drawnEnd; ++i) {
            Morpheme filler;
            filler.surface = std::u16string(1, run[i]);
            filler.base = filler.surface;
            filler.reading = std::u16string(
                1, isHiragana(run[i]) ? static_cast<char16_t>(run[i] + 0x60) : run[i]);
            filler.pronunciation = filler.reading;
            filler.pos = u"フィラー,*,*,*";
            filler.conj = u"*,*";
            filler.begin = i;
            filler.end = i + 1;
            result.push_back(std::move(filler));
        }
    }
    out = std::move(result);
}

}  // namespace

std::u16string translateLine(Analyser& analyser, std::u16string_view line,
                             PunctuationBlanks blanks) {
    if (std::u16string names; namesOfLoneMarks(line, names)) return names;
    std::u16string curled;
    if (line.find_first_of(u"\"'`") != std::u16string_view::npos) {
        curled = line;
        if (curlJapaneseQuotes(curled)) line = curled;
    }
    const InputText in = normaliseLine(line);
    std::vector<Piece> pieces;
    std::vector<Morpheme> morphemes;
    auto original = [&](size_t from, size_t to) {
        return std::u16string(line.substr(in.origin[from], in.origin[to] - in.origin[from]));
    };
    for (size_t i = 0; i < in.text.size();) {
        if (in.roles[i] != CharRole::Text) {
            Piece p{in.roles[i] == CharRole::Blank ? Piece::Kind::Blank : Piece::Kind::Opaque,
                    {},
                    original(i, i + 1)};
            pieces.push_back(std::move(p));
            ++i;
            continue;
        }
        size_t end = i;
        while (end < in.text.size() && in.roles[end] == CharRole::Text) ++end;
        const std::u16string_view run = std::u16string_view(in.text).substr(i, end - i);
        if (run.find_first_of(kIterationMarks) == std::u16string_view::npos) {
            analyser.analyse(run, morphemes);
            // A variant kanji in a word the analyser cannot read: the run
            // again with the common forms (髙橋 たかはし).
            if (std::any_of(morphemes.begin(), morphemes.end(),
                            [](const Morpheme& m) { return m.reading.empty(); })) {
                if (std::u16string common(run); commonKanjiForms(common))
                    analyser.analyse(common, morphemes);
            }
            if (run.find_first_of(u"ぁぃぅぇぉァィゥェォ") != std::u16string_view::npos)
                analyseDrawnOut(analyser, run, morphemes);
        } else {
            // The marks the analyser reads as words of their own are spelt
            // out and the run read again.
            std::u16string spelt(run);
            analyser.analyse(spellKanaIterationMarks(spelt) ? spelt : run, morphemes);
            bool again = false;
            for (const Morpheme& m : morphemes)
                if (!m.surface.empty() && isKanjiIterationMark(m.surface[0]) &&
                    !isAllKana(m.reading))
                    again = spellKanjiIterationMarks(spelt, m.begin) || again;
            if (again) analyser.analyse(spelt, morphemes);
        }
        size_t covered = i;
        for (Morpheme& m : morphemes) {
            // Whatever the analyser skipped is not lost.
            if (i + m.begin > covered)
                pieces.push_back({Piece::Kind::Opaque, {}, original(covered, i + m.begin)});
            covered = i + m.end;
            if (bracketedWord(analyser, m, i, pieces, original) ||
                numeralsAndDashes(m, i, pieces, original))
                continue;
            std::u16string characters = original(i + m.begin, i + m.end);
            pieces.push_back({Piece::Kind::Morpheme, std::move(m), std::move(characters)});
        }
        if (covered < end) pieces.push_back({Piece::Kind::Opaque, {}, original(covered, end)});
        i = end;
    }
    verbsAfterParticles(analyser, pieces);
    yotteAfterNi(pieces);
    return writeWords(wordsOf(analyser, pieces), blanks);
}

Translator::Translator(const std::filesystem::path& dictionary)
    : model_(MecabModel::open(dictionary)) {
    analysers_.push_back(std::make_unique<MecabAnalyser>(model_));
}

Translator::~Translator() = default;

Analyser& Translator::analyser(size_t worker) {
    while (analysers_.size() <= worker)
        analysers_.push_back(std::make_unique<MecabAnalyser>(model_));
    return *analysers_[worker];
}

std::u16string Translator::translate(std::u16string_view text, PunctuationBlanks blanks) {
    std::lock_guard lock(mutex_);
    // Lines and the breaks after them.
    struct Line {
        std::u16string_view text;
        std::u16string_view lineBreak;
    };
    std::vector<Line> lines;
    for (size_t i = 0;;) {
        size_t end = i;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n') ++end;
        size_t next = end;
        if (end < text.size())
            next += text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n' ? 2 : 1;
        lines.push_back({text.substr(i, end - i), text.substr(end, next - end)});
        if (next >= text.size()) break;
        i = next;
    }
    std::vector<std::u16string> out(lines.size());
    // Small texts on the calling thread; long ones in as many slices as there are cores.
    constexpr size_t kParallelFrom = 20000;
    const size_t cores = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    const size_t workers = text.size() < kParallelFrom ? 1 : std::min(cores, lines.size());
    for (size_t w = 0; w < workers; ++w) analyser(w);
    auto work = [&](size_t w) {
        Analyser& a = *analysers_[w];
        for (size_t k = w; k < lines.size(); k += workers)
            out[k] = translateLine(a, lines[k].text, blanks);
    };
    if (workers == 1) {
        work(0);
    } else {
        std::vector<std::thread> threads;
        for (size_t w = 0; w < workers; ++w) threads.emplace_back(work, w);
        for (auto& t : threads) t.join();
    }
    std::u16string result;
    size_t total = 0;
    for (size_t k = 0; k < lines.size(); ++k) total += out[k].size() + lines[k].lineBreak.size();
    result.reserve(total);
    for (size_t k = 0; k < lines.size(); ++k) {
        result += out[k];
        result += lines[k].lineBreak;
    }
    return result;
}

}  // namespace morisora::translation
