#pragma once
// The rules of the standard notation of Japanese braille, applied unit by
// unit by the line conversion when the standard notation is chosen. Kana and
// everything the standard writes as the basic notation does go to the basic
// writer; the rules here add the connecting sign, the blanks after
// punctuation, the capital signs, the foreign-quote marks, the brackets and
// the decimal point and digit-group separator of ordinary digits.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace morisora::conversion {

// Cells the standard notation writes that the basic notation does not.
inline constexpr char16_t kConnectingSign = u'繋';     // つなぎ符, dots 3-6
inline constexpr char16_t kForeignQuoteOpen = u'引';   // 外国語引用符, dots 2-3-6
inline constexpr char16_t kForeignQuoteClose = u'用';  // dots 3-5-6
inline constexpr char16_t kSecondOpenMark = u'始';     // before （ in 第2カッコ, dot 5
inline constexpr char16_t kSecondCloseMark = u'末';    // after ） in 第2カッコ, dot 2
inline constexpr char16_t kLatinPeriod = u'句';        // period of Latin text, dots 2-5-6
inline constexpr char16_t kLatinComma = u'切';         // comma of Latin text, dot 2
inline constexpr char16_t kApostrophe = u'略';         // apostrophe of Latin text, dot 3
inline constexpr char16_t kLatinQuestion = u'問';      // question mark of Latin text, dots 2-3-6
// Every cell above, for what must tell the standard notation's cells from the others.
inline constexpr std::u16string_view kStandardCells = u"繋引用始末句切略問";

// What the standard notation makes of a source character.
enum class Role : uint8_t {
    Basic,         // written as the basic notation writes it
    Blank,         // a word space: U+3000, and the ASCII space
    Digit,         // a digit of a number (cells: its full-width digit)
    Letter,        // a Latin letter (cells: its ASCII letter)
    Period,        // decimal point in a number, period after Latin, 。 after kana
    Comma,         // digit-group separator in a number, comma after Latin
    Hyphen,        // the connecting sign between numbers or between Latin words
    Apostrophe,    // inside Latin text
    Question,      // ？, or the Latin question mark inside a foreign quote
    Punctuation,   // written as its cells, followed by blanks within a line
    OpenBracket,   // written as its cells
    CloseBracket,  // written as its cells; takes the blanks of a 。 before it
    Symbol,        // written as its cells, and the blanks after it within a line
    Apart,         // written as its cells with a blank on each side (an arrow)
    NumberSign,    // a number sign already written in the source (⠼)
    QuoteOpen,     // a foreign-quote mark already written in the source (⠦)
    QuoteClose,    // its closing mark (⠴)
    VoicedU,       // ゔ, the kana the basic notation spells う゛
};

struct StandardRow {
    char16_t source;
    Role role;
    std::u16string_view cells;  // what is written, where the role writes cells;
                                // a bracket without cells is written as the basic notation does
    uint8_t blanksAfter = 0;    // the blanks that follow within a line
    // What is written between the marks of the computer-braille code
    // (⠠⠦ … ⠠⠴); empty: as elsewhere.
    std::u16string_view computer = {};
};

// The letters, digits and word spaces are filled in by rule in the .cpp; these
// are the characters that each have a row of their own.
// clang-format off
inline constexpr auto kStandardRows = std::to_array<StandardRow>({
    // Punctuation and the blanks that follow it.
    {u'。', Role::Punctuation, u"。", 2},
    {u'、', Role::Punctuation, u"、", 1},
    {u'・', Role::Punctuation, u"・", 1},
    {u'！', Role::Punctuation, u"！", 1},
    {u'!',  Role::Punctuation, u"！", 1},
    {u'？', Role::Question, u"？", 1},
    {u'?',  Role::Question, u"？", 1, u"⠐⠦"},
    {u'.',  Role::Period, u"", 0, u"⠲"},
    {u'．', Role::Period, u"", 0},
    {u',',  Role::Comma, u"", 0, u"⠂"},
    {u'，', Role::Comma, u"", 0},
    {u'-',  Role::Hyphen, u"", 0},
    {u'－', Role::Hyphen, u"", 0},
    {u'\'', Role::Apostrophe, u"", 0},
    {u':',  Role::Symbol, u"⠐⠂", 0},
    {u'：', Role::Symbol, u"⠐⠂", 0},
    // The closing kagi, as the basic notation writes them.
    {u'」', Role::CloseBracket, u"", 0},
    {u'』', Role::CloseBracket, u"", 0},
    // First parentheses.
    {u'(',  Role::OpenBracket, u"（", 0},
    {u'（', Role::OpenBracket, u"（", 0},
    {u')',  Role::CloseBracket, u"）", 0},
    {u'）', Role::CloseBracket, u"）", 0},
    // Second parentheses: the other brackets and the quotation marks.
    {u'〔', Role::OpenBracket, u"始（", 0},
    {u'〕', Role::CloseBracket, u"）末", 0},
    {u'[',  Role::OpenBracket, u"始（", 0, u"⠷"},
    {u']',  Role::CloseBracket, u"）末", 0, u"⠾"},
    {u'［', Role::OpenBracket, u"始（", 0},
    {u'］', Role::CloseBracket, u"）末", 0},
    {u'{',  Role::OpenBracket, u"始（", 0, u"⠣"},
    {u'}',  Role::CloseBracket, u"）末", 0, u"⠜"},
    {u'｛', Role::OpenBracket, u"始（", 0},
    {u'｝', Role::CloseBracket, u"）末", 0},
    {u'“',  Role::OpenBracket, u"始（", 0},
    {u'”',  Role::CloseBracket, u"）末", 0},
    {u'‘',  Role::OpenBracket, u"始（", 0},
    {u'’',  Role::CloseBracket, u"）末", 0},
    {u'〈', Role::OpenBracket, u"始（", 0},
    {u'〉', Role::CloseBracket, u"）末", 0},
    {u'《', Role::OpenBracket, u"始（", 0},
    {u'》', Role::CloseBracket, u"）末", 0},
    {u'〝', Role::OpenBracket, u"始（", 0},
    {u'〟', Role::CloseBracket, u"）末", 0},
    // Symbols with cells of their own, apart from the words around them.
    {u'%',  Role::Symbol, u"⠰⠏", 0, u"⠻"},
    {u'％', Role::Symbol, u"⠰⠏", 0},
    {u'&',  Role::Symbol, u"⠰⠯", 0, u"⠯"},
    {u'＆', Role::Symbol, u"⠰⠯", 0},
    {u'#',  Role::Symbol, u"⠰⠩", 0, u"⠩"},
    {u'＃', Role::Symbol, u"⠰⠩", 0},
    {u'@',  Role::Symbol, u"⠰⠪", 0, u"⠪"},
    {u'＠', Role::Symbol, u"⠰⠪", 0},
    // The signs of arithmetic; the asterisk and the reference mark with a
    // blank after them.
    {u'+',  Role::Symbol, u"⠢", 0, u"⠬"},
    {u'＋', Role::Symbol, u"⠢", 0},
    {u'=',  Role::Symbol, u"⠒⠒", 0, u"⠒⠒"},
    {u'＝', Role::Symbol, u"⠒⠒", 0},
    {u'<',  Role::Symbol, u"⠔⠔", 0, u"⠔⠔"},
    {u'＜', Role::Symbol, u"⠔⠔", 0},
    {u'>',  Role::Symbol, u"⠢⠢", 0, u"⠢⠢"},
    {u'＞', Role::Symbol, u"⠢⠢", 0},
    {u'*',  Role::Symbol, u"⠔⠔", 1, u"⠡"},
    {u'＊', Role::Symbol, u"⠔⠔", 1},
    {u'※', Role::Symbol, u"⠔⠔", 1},
    {u'×', Role::Symbol, u"⠰⠡⠂", 0},
    // Arrows, apart from the words on both sides. The left arrow has no
    // cells in a published table we could check, so it stays as it is, as
    // any character without cells does.
    {u'→', Role::Apart, u"⠒⠒⠕", 1},
    // Marks drawn as figures: white, black and double. The black star has no
    // published cells (ending the white star's in dots 2-3, as the other black
    // marks end, would be a guess), so it stays as it is, as any character
    // without cells does.
    {u'☆', Role::Symbol, u"⠰⠮⠂", 0},
    {u'○', Role::Symbol, u"⠠⠵⠂", 0}, {u'●', Role::Symbol, u"⠠⠵⠆", 0},
    {u'◎', Role::Symbol, u"⠠⠵⠲", 0},
    {u'□', Role::Symbol, u"⠠⠳⠂", 0}, {u'■', Role::Symbol, u"⠠⠳⠆", 0},
    {u'△', Role::Symbol, u"⠠⠱⠂", 0}, {u'▲', Role::Symbol, u"⠠⠱⠆", 0},
    {u'▽', Role::Symbol, u"⠰⠱⠂", 0}, {u'▼', Role::Symbol, u"⠰⠱⠆", 0},
    {u'◇', Role::Symbol, u"⠨⠧⠂", 0}, {u'◆', Role::Symbol, u"⠨⠧⠆", 0},
    // The slash, the same in both; then the signs only the computer-braille
    // code gives cells of their own, which elsewhere are written as the basic
    // notation does (text holding them is the code's, see notation_marks.h).
    {u'/',  Role::Symbol, u"⠌", 0, u"⠌"},
    {u'\\', Role::Symbol, u"", 0, u"⠫"},
    {u'~',  Role::Symbol, u"", 0, u"⠐⠉"},
    {u'_',  Role::Symbol, u"", 0, u"⠐⠤"},
    {u'$',  Role::Symbol, u"", 0, u"⠹"},
    {u';',  Role::Symbol, u"", 0, u"⠆"},
    // The small Greek letters.
    {u'α', Role::Symbol, u"⠁"}, {u'β', Role::Symbol, u"⠃"}, {u'γ', Role::Symbol, u"⠛"},
    {u'δ', Role::Symbol, u"⠙"}, {u'ε', Role::Symbol, u"⠑"}, {u'ζ', Role::Symbol, u"⠵"},
    {u'η', Role::Symbol, u"⠱"}, {u'θ', Role::Symbol, u"⠹"}, {u'ι', Role::Symbol, u"⠊"},
    {u'κ', Role::Symbol, u"⠅"}, {u'λ', Role::Symbol, u"⠇"}, {u'μ', Role::Symbol, u"⠍"},
    {u'ν', Role::Symbol, u"⠝"}, {u'ξ', Role::Symbol, u"⠭"}, {u'ο', Role::Symbol, u"⠕"},
    {u'π', Role::Symbol, u"⠏"}, {u'ρ', Role::Symbol, u"⠗"}, {u'σ', Role::Symbol, u"⠎"},
    {u'ς', Role::Symbol, u"⠎"}, {u'τ', Role::Symbol, u"⠞"}, {u'υ', Role::Symbol, u"⠥"},
    {u'φ', Role::Symbol, u"⠋"}, {u'χ', Role::Symbol, u"⠯"}, {u'ψ', Role::Symbol, u"⠽"},
    {u'ω', Role::Symbol, u"⠺"},
    // The small Cyrillic letters of Russian.
    {u'а', Role::Symbol, u"⠁"}, {u'б', Role::Symbol, u"⠃"}, {u'в', Role::Symbol, u"⠺"},
    {u'г', Role::Symbol, u"⠛"}, {u'д', Role::Symbol, u"⠙"}, {u'е', Role::Symbol, u"⠑"},
    {u'ё', Role::Symbol, u"⠡"}, {u'ж', Role::Symbol, u"⠚"}, {u'з', Role::Symbol, u"⠵"},
    {u'и', Role::Symbol, u"⠊"}, {u'й', Role::Symbol, u"⠯"}, {u'к', Role::Symbol, u"⠅"},
    {u'л', Role::Symbol, u"⠇"}, {u'м', Role::Symbol, u"⠍"}, {u'н', Role::Symbol, u"⠝"},
    {u'о', Role::Symbol, u"⠕"}, {u'п', Role::Symbol, u"⠏"}, {u'р', Role::Symbol, u"⠗"},
    {u'с', Role::Symbol, u"⠎"}, {u'т', Role::Symbol, u"⠞"}, {u'у', Role::Symbol, u"⠥"},
    {u'ф', Role::Symbol, u"⠋"}, {u'х', Role::Symbol, u"⠓"}, {u'ц', Role::Symbol, u"⠉"},
    {u'ч', Role::Symbol, u"⠟"}, {u'ш', Role::Symbol, u"⠱"}, {u'щ', Role::Symbol, u"⠭"},
    {u'ъ', Role::Symbol, u"⠷"}, {u'ы', Role::Symbol, u"⠮"}, {u'ь', Role::Symbol, u"⠾"},
    {u'э', Role::Symbol, u"⠪"}, {u'ю', Role::Symbol, u"⠳"}, {u'я', Role::Symbol, u"⠫"},
    // Marks of the standard already written in braille in the source.
    {u'\u283C', Role::NumberSign, u"数", 0},
    {u'\u2826', Role::QuoteOpen, u"引", 0},
    {u'\u2834', Role::QuoteClose, u"用", 0},
    {u'ゔ', Role::VoicedU, u"", 0},
});
// clang-format on

// The characters whose rows follow from a rule rather than a row each: the
// digits, 小 and 位, the Latin letters (ASCII and full width), the word spaces.
// As ranges, so that tables built at compile time visit only these.
struct CharRange {
    char16_t first;
    char16_t last;
};
inline constexpr auto kRuledRanges = std::to_array<CharRange>({
    {u'0', u'9'},
    {u'０', u'９'},
    {u'小', u'小'},
    {u'位', u'位'},
    {u'A', u'Z'},
    {u'a', u'z'},
    {u'Ａ', u'Ｚ'},
    {u'ａ', u'ｚ'},
    {u'\u3000', u'\u3000'},
    {u' ', u' '},
});

// Calls f for every character with a row, named or ruled.
template <typename F>
constexpr void forEachCharWithRow(F f) {
    for (const auto& row : kStandardRows) f(row.source);
    for (const auto& range : kRuledRanges)
        for (uint32_t c = range.first; c <= range.last; ++c) f(static_cast<char16_t>(c));
}

// What the line's conversion does with a unit of one character, looked up
// once per character instead of asked of the writer in turn.
enum InlineKind : uint8_t {
    kInlinePass,    // no row: written as the basic notation writes it
    kInlineBlank,   // U+3000: its own cell, unless a run, blanks or a quote are open
    kInlineDigit,   // a full-width digit
    kInlineLetter,  // an ASCII letter
    kInlineMark,    // punctuation or a bracket with no cells of the computer-braille code
    kInlineRule,    // any other character with a row
};

constexpr bool isMarkRow(const StandardRow& row) {
    return (row.role == Role::Punctuation || row.role == Role::OpenBracket ||
            row.role == Role::CloseBracket) &&
           row.computer.empty();
}

constexpr std::array<uint8_t, 0x10000> buildInlineKinds() {
    std::array<uint8_t, 0x10000> kinds{};
    forEachCharWithRow([&](char16_t c) { kinds[c] = kInlineRule; });
    for (const auto& row : kStandardRows)
        if (isMarkRow(row)) kinds[row.source] = kInlineMark;
    kinds[u'\u3000'] = kInlineBlank;
    for (char16_t c = u'０'; c <= u'９'; ++c) kinds[c] = kInlineDigit;
    for (char16_t c = u'A'; c <= u'Z'; ++c) kinds[c] = kInlineLetter;
    for (char16_t c = u'a'; c <= u'z'; ++c) kinds[c] = kInlineLetter;
    return kinds;
}

inline constexpr std::array<uint8_t, 0x10000> kInlineKinds = buildInlineKinds();

// The kana cells that read as digits right after a number: the あ row and
// the ら row. The connecting sign goes between.
inline constexpr std::u16string_view kDigitLikeKana = u"あいうえおらりるれろ";

// Writes one line's cells in the standard notation. The line's conversion
// hands over its units in order with their place in the line; the writer
// reads ahead in the line where a rule needs to (a word wholly in capitals,
// Latin words with spaces between, a digit after '.').
class StandardWriter {
  public:
    // Writes the basic notation's cells of one unit and returns the new count.
    using BasicWriter = size_t (*)(char16_t* cells, size_t size, std::u16string_view unit);

    // A line of n characters gives at most n * kRoomPerChar cells: a letter
    // that opens a quote writes the mark, the foreign-letter sign, two
    // capital signs and itself, and the closing mark later; a full stop
    // itself and two blanks; a kana unit its cells and a connecting sign;
    // the computer-braille code's marks (four cells) hold two characters or
    // more, but for a lone backslash, which gives five.
    // finish() adds nothing beyond that; the basic writer's blind writes
    // come on top.
    static constexpr size_t kRoomPerChar = 6;

    StandardWriter(std::u16string_view line, BasicWriter basic) : line_(line), basic_(basic) {}

    // The unit begins at `pos` in the line.
    size_t put(char16_t* cells, size_t size, size_t pos, std::u16string_view unit) {
        size = putUnit(cells, size, pos, unit);
        updateBusy();
        return size;
    }

    // The most common units, written inline by the line's conversion.
    // Whether a unit of this one character is written exactly as the basic
    // notation writes it, with nothing before it: most of a text's kana, and
    // a word space while nothing is open (blanks are due only while fewer
    // have followed the punctuation). One test of the character's kind
    // (kInlineKinds), for one branch a character.
    // The loop keeps busy() in a register, read again after each call that
    // writes through the writer.
    static bool passesThrough(uint8_t kind, uint8_t busy) { return (kind | busy) <= kInlineBlank; }
    uint8_t busy() const { return busy_; }
    // Any other unit of one character: the word spaces, digits and letters
    // that go on as they began without a call, the rest by the rules.
    size_t putOne(char16_t* cells, size_t size, size_t pos, uint8_t kind) {
        const char16_t c = line_[pos];
        switch (kind) {
            case kInlineBlank:
                if (quoteEnd_ == 0) return putBlank(cells, size);
                break;
            case kInlineDigit:
                // A number's first digit may open marks (80's).
                if (pending_ <= trailing_ && quoteEnd_ == 0 && (inQuote_ || pos < checkedUntil_))
                    return putDigit(cells, size, c);
                break;
            case kInlineLetter:
                if (run_ == Run::Letter && quoteEnd_ == 0) return putLetterOfRun(cells, size, c);
                break;
            case kInlinePass:
                return putWithoutRow(cells, size, pos, std::u16string_view(&line_[pos], 1));
            case kInlineMark:
                return putMark(cells, size, pos);
            default:
                break;
        }
        return put(cells, size, pos, std::u16string_view(&line_[pos], 1));
    }
    // A unit whose first character has no row, or kana with what joined
    // them other than ゔ: blanks due, a quote to close, the connecting sign.
    size_t putWithoutRow(char16_t* cells, size_t size, size_t pos, std::u16string_view unit);
    // A unit of one kInlineMark character: its cells and the blanks due after it.
    size_t putMark(char16_t* cells, size_t size, size_t pos);
    // The same for a unit of kana with the small kana or ゛ that joined it:
    // only ゔ among their first characters has a rule.
    static bool passesThroughJoined(char16_t first, uint8_t busy) {
        return !busy && first != u'ゔ';
    }
    size_t putLetterOfRun(char16_t* cells, size_t size, char16_t letter) {
        if (!allCaps_ && letter <= u'Z') cells[size++] = u'大';
        cells[size++] = letter;
        return size;
    }
    size_t putBlank(char16_t* cells, size_t size) {
        cells[size++] = u'\u3000';
        if (trailing_ < 255) ++trailing_;
        run_ = Run::None;
        updateBusy();
        return size;
    }
    size_t putDigit(char16_t* cells, size_t size, char16_t digit) {
        if (run_ != Run::Number) cells[size++] = u'数';
        cells[size++] = digit;
        run_ = Run::Number;
        busy_ = kBusy;
        return size;
    }
    // After the last unit: closes a foreign quote the writer opened.
    size_t finish(char16_t* cells, size_t size) {
        if (quoteEnd_ != 0) size = closeOwnQuote(cells, size);
        updateBusy();
        return size;
    }

  private:
    enum class Run : uint8_t { None, Number, Letter };

    size_t putUnit(char16_t* cells, size_t size, size_t pos, std::u16string_view unit);
    // Most characters pass the inline test, so its three conditions are
    // kept in one flag, set again after whatever may change them.
    void updateBusy() {
        // Without branches: the three change together often enough to
        // fool a predictor.
        const bool busy = (run_ != Run::None) | (pending_ > trailing_) | (quoteEnd_ != 0);
        busy_ = static_cast<uint8_t>(busy * kBusy);
    }
    // Above every inline kind, so that or-ed with one it fails the test.
    static constexpr uint8_t kBusy = 0x80;
    size_t putBasic(char16_t* cells, size_t size, std::u16string_view unit);
    size_t putLetter(char16_t* cells, size_t size, size_t pos, char16_t letter);
    size_t putBlanksDue(char16_t* cells, size_t size);
    size_t closeQuote(char16_t* cells, size_t size);
    // Closes the marks the writer opened, where the text they hold ends.
    size_t closeOwnQuote(char16_t* cells, size_t size);
    // Opens the marks that the text from `pos` takes, if any (notation_marks.h).
    size_t openMarks(char16_t* cells, size_t size, size_t pos);
    Role roleAt(size_t pos) const;
    bool afterKana(size_t pos) const;

    std::u16string_view line_;
    BasicWriter basic_;
    Run run_ = Run::None;
    uint8_t busy_ = 0;       // kBusy: a run, blanks due or a quote to close; no unit passes inline
    bool allCaps_ = false;   // the letter run is a word wholly in capitals
    bool inQuote_ = false;   // between foreign-quote marks
    bool computer_ = false;  // and they are the computer-braille code's (⠠⠦ … ⠠⠴)
    size_t quoteEnd_ = 0;    // where a quote the writer opened closes; 0: none
    size_t checkedUntil_ = 0;  // nothing before this place opens marks
    uint8_t pending_ = 0;      // blanks due after the punctuation just written
    uint8_t trailing_ = 0;     // blanks written since the last other cell
};

}  // namespace morisora::conversion
