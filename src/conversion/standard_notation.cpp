#include "conversion/standard_notation.h"

#include "conversion/cell_tables.h"
#include "conversion/notation.h"
#include "conversion/notation_marks.h"

namespace morisora::conversion {

std::optional<Notation> notationNamed(std::string_view name) {
    if (name == "basic") return Notation::Basic;
    if (name == "standard") return Notation::Standard;
    return std::nullopt;
}

std::string_view notationName(Notation notation) {
    return notation == Notation::Standard ? "standard" : "basic";
}

namespace {

constexpr std::u16string_view kFullWidthDigits = u"０１２３４５６７８９";
constexpr std::u16string_view kLetters = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr char16_t kFullWidthOffset = 0xFEE0;  // ！ (U+FF01) is ! (U+0021) + this

// The named rows, then the digits, letters and word spaces, each in ASCII
// and in full width.
constexpr size_t kRowCount = kStandardRows.size() + 20 + 2 + 104 + 2;

struct RowIndex {
    std::array<StandardRow, kRowCount> rows{};
    std::array<uint16_t, 0x10000> index{};  // row number + 1; 0: the basic notation's
};

constexpr RowIndex buildRowIndex() {
    RowIndex r;
    size_t n = 0;
    auto add = [&](StandardRow row) {
        if (r.index[row.source] != 0) throw "a character with two rows";
        r.rows[n] = row;
        r.index[row.source] = static_cast<uint16_t>(++n);
    };
    for (const auto& row : kStandardRows) add(row);
    for (size_t d = 0; d < 10; ++d) {
        const auto cell = kFullWidthDigits.substr(d, 1);
        add({static_cast<char16_t>(u'0' + d), Role::Digit, cell});
        add({cell[0], Role::Digit, cell});
    }
    add({kDecimalPoint, Role::Digit, u"小"});
    add({kGroupSeparator, Role::Digit, u"位"});
    for (size_t i = 0; i < kLetters.size(); ++i) {
        const auto letter = kLetters.substr(i, 1);
        add({letter[0], Role::Letter, letter});
        add({static_cast<char16_t>(letter[0] + kFullWidthOffset), Role::Letter, letter});
    }
    add({kBlank, Role::Blank, u"\u3000"});
    add({u' ', Role::Blank, u"\u3000"});
    if (n != kRowCount) throw "row count out of step";
    for (uint32_t c = 0; c < 0x10000; ++c)
        if ((r.index[c] != 0) != (kInlineKinds[c] != kInlinePass))
            throw "the inline kinds out of step with the rows";
    return r;
}

constexpr RowIndex kRowIndex = buildRowIndex();

static_assert(kRowIndex.rows[kRowIndex.index[u'Ｑ'] - 1].cells == u"Q");
static_assert(kRowIndex.rows[kRowIndex.index[u'7'] - 1].cells == u"７");

// The role of every character, for the rules that read ahead or back in
// the line: one look-up a character.
constexpr std::array<Role, 0x10000> buildRoles() {
    std::array<Role, 0x10000> roles{};
    forEachCharWithRow([&](char16_t c) { roles[c] = kRowIndex.rows[kRowIndex.index[c] - 1].role; });
    return roles;
}

constexpr std::array<Role, 0x10000> kRoles = buildRoles();

const StandardRow* rowOf(char16_t c) {
    const uint16_t i = kRowIndex.index[c];
    return i ? &kRowIndex.rows[i - 1] : nullptr;
}

// Of a character whose role is Letter: ASCII or full width.
bool isUpper(char16_t letter) {
    return letter <= u'Z' || (letter >= u'Ａ' && letter <= u'Ｚ');
}

// The letters a to j share their cells with the digits.
bool isDigitLikeLetter(char16_t letter) {
    return (letter >= u'a' && letter <= u'j') || (letter >= u'A' && letter <= u'J');
}

// The digit-like kana as a table over the hiragana block.
constexpr char16_t kHiraganaFirst = 0x3040;
constexpr auto kDigitLike = [] {
    std::array<bool, 0x60> table{};
    for (char16_t c : kDigitLikeKana) table[c - kHiraganaFirst] = true;
    return table;
}();

bool isDigitLikeKana(char16_t c) {
    const unsigned i = static_cast<unsigned>(c - kHiraganaFirst);
    return i < kDigitLike.size() && kDigitLike[i];
}

bool isKana(char16_t c) {
    return (c >= 0x3041 && c <= 0x3096) || c == kVoicedMark;
}

size_t write(char16_t* cells, size_t size, std::u16string_view s) {
    for (char16_t c : s) cells[size++] = c;
    return size;
}

}  // namespace

Role StandardWriter::roleAt(size_t pos) const {
    return pos < line_.size() ? kRoles[line_[pos]] : Role::Basic;
}

bool StandardWriter::afterKana(size_t pos) const {
    if (pos == 0) return false;
    const char16_t p = line_[pos - 1];
    return isKana(p) || (p >= 0x30A1 && p <= 0x30FC);
}

size_t StandardWriter::putBlanksDue(char16_t* cells, size_t size) {
    for (unsigned k = trailing_; k < pending_; ++k) cells[size++] = kBlank;
    pending_ = 0;
    trailing_ = 0;
    return size;
}

size_t StandardWriter::closeQuote(char16_t* cells, size_t size) {
    cells[size++] = kForeignQuoteClose;
    inQuote_ = false;
    computer_ = false;
    quoteEnd_ = 0;
    run_ = Run::None;
    trailing_ = 0;
    return size;
}

size_t StandardWriter::closeOwnQuote(char16_t* cells, size_t size) {
    // The code's closing mark is the capital sign and the quote's.
    if (computer_) cells[size++] = kCapitalSign;
    return closeQuote(cells, size);
}

size_t StandardWriter::openMarks(char16_t* cells, size_t size, size_t pos) {
    const NotationMark mark = markAt(line_, pos);
    checkedUntil_ = mark.end;
    if (mark.kind == MarkKind::None) return size;
    // The blanks due go before the marks, whatever the text inside begins with.
    size = putBlanksDue(cells, size);
    computer_ = mark.kind == MarkKind::Computer;
    if (computer_) cells[size++] = kCapitalSign;
    cells[size++] = kForeignQuoteOpen;
    inQuote_ = true;
    quoteEnd_ = mark.end;
    run_ = Run::None;
    return size;
}

size_t StandardWriter::putUnit(char16_t* cells, size_t size, size_t pos, std::u16string_view unit) {
    if (quoteEnd_ != 0 && pos >= quoteEnd_) size = closeOwnQuote(cells, size);
    const StandardRow* row = rowOf(unit[0]);
    // Units of two or more characters are kana with what joined them.
    if (!row || (unit.size() > 1 && row->role != Role::VoicedU)) [[likely]]
        return putBasic(cells, size, unit);

    if (row->role == Role::Blank) return putBlank(cells, size);
    if (!inQuote_ && pos >= checkedUntil_ && opensMarks(unit[0]))
        size = openMarks(cells, size, pos);
    switch (row->role) {
        case Role::CloseBracket:
            // A sentence's blanks go after the bracket it ends in; the text
            // that follows decides whether there are any.
            pending_ = 0;
            break;
        default:
            break;
    }
    size = putBlanksDue(cells, size);

    if (computer_ && !row->computer.empty()) {
        size = write(cells, size, row->computer);
        // The code reads a period or comma as part of the number before it,
        // so a letter a to j after them still takes its sign.
        if (row->role != Role::Period && row->role != Role::Comma) run_ = Run::None;
        return size;
    }

    switch (row->role) {
        case Role::Digit:
            return putDigit(cells, size, row->cells[0]);
        case Role::NumberSign:
            cells[size++] = kNumberSign;
            run_ = Run::Number;
            return size;
        case Role::Letter:
            return putLetter(cells, size, pos, row->cells[0]);
        case Role::Period:
            if (run_ == Run::Number && roleAt(pos + 1) == Role::Digit) {
                cells[size++] = inQuote_ ? kLatinPeriod : kDecimalPoint;
                return size;
            }
            if (inQuote_ || run_ == Run::Letter) {
                cells[size++] = kLatinPeriod;
                run_ = Run::None;
                return size;
            }
            if (afterKana(pos)) {
                cells[size++] = u'。';
                pending_ = 2;
                run_ = Run::None;
                return size;
            }
            break;
        case Role::Comma:
            if (run_ == Run::Number && roleAt(pos + 1) == Role::Digit) {
                cells[size++] = inQuote_ ? kLatinComma : kGroupSeparator;
                return size;
            }
            if (inQuote_ || run_ == Run::Letter) {
                cells[size++] = kLatinComma;
                run_ = Run::None;
                return size;
            }
            break;
        case Role::Hyphen:
            if (inQuote_ || (run_ == Run::Number && roleAt(pos + 1) == Role::Digit) ||
                (run_ == Run::Letter && roleAt(pos + 1) == Role::Letter)) {
                cells[size++] = kConnectingSign;
                run_ = Run::None;
                return size;
            }
            break;
        case Role::Apostrophe:
            if (inQuote_) {
                cells[size++] = kApostrophe;
                run_ = Run::None;
                return size;
            }
            break;
        case Role::Question:
            if (inQuote_) {
                cells[size++] = kLatinQuestion;
                run_ = Run::None;
                return size;
            }
            [[fallthrough]];
        case Role::Punctuation:
            size = write(cells, size, row->cells);
            if (!inQuote_) pending_ = row->blanksAfter;
            run_ = Run::None;
            return size;
        case Role::OpenBracket:
        case Role::CloseBracket:
        case Role::Symbol:
            if (row->cells.empty()) break;
            size = write(cells, size, row->cells);
            if (!inQuote_) pending_ = row->blanksAfter;
            run_ = Run::None;
            return size;
        case Role::Apart:
            if (pos > 0 && roleAt(pos - 1) != Role::Blank && size > 0 && cells[size - 1] != kBlank)
                cells[size++] = kBlank;
            size = write(cells, size, row->cells);
            if (!inQuote_) pending_ = row->blanksAfter;
            run_ = Run::None;
            return size;
        case Role::QuoteOpen:
            cells[size++] = kForeignQuoteOpen;
            // The capital sign before the mark opens the computer-braille code.
            computer_ = pos > 0 && line_[pos - 1] == u'\u2820';
            inQuote_ = true;
            quoteEnd_ = 0;
            run_ = Run::None;
            return size;
        case Role::QuoteClose:
            if (inQuote_) return closeQuote(cells, size);
            break;
        case Role::VoicedU:
            // ゔ is spelt う゛; with more than one small kana it has no row either way.
            if (unit.size() <= 2) {
                char16_t spelt[3] = {kKanaU, kVoicedMark, unit.size() == 2 ? unit[1] : u'\0'};
                return putBasic(cells, size, std::u16string_view(spelt, unit.size() + 1));
            }
            break;
        case Role::Blank:
        case Role::Basic:
            break;
    }
    return putBasic(cells, size, unit);
}

size_t StandardWriter::putWithoutRow(char16_t* cells, size_t size, size_t pos,
                                     std::u16string_view unit) {
    if (quoteEnd_ != 0 && pos >= quoteEnd_) size = closeOwnQuote(cells, size);
    size = putBasic(cells, size, unit);
    updateBusy();
    return size;
}

size_t StandardWriter::putMark(char16_t* cells, size_t size, size_t pos) {
    if (quoteEnd_ != 0 && pos >= quoteEnd_) size = closeOwnQuote(cells, size);
    if (line_[pos] == u'・' && numberSignAt(line_, pos)) [[unlikely]] {
        // Numbers side by side: the number sign of the next stands for ・.
        size = putBlanksDue(cells, size);
        cells[size++] = kNumberSign;
        run_ = Run::Number;
        updateBusy();
        return size;
    }
    const StandardRow& row = *rowOf(line_[pos]);
    // A sentence's blanks go after the bracket it ends in.
    if (row.role == Role::CloseBracket) pending_ = 0;
    if (row.cells.empty()) {
        size = putBasic(cells, size, std::u16string_view(&line_[pos], 1));
    } else {
        size = putBlanksDue(cells, size);
        size = write(cells, size, row.cells);
        if (!inQuote_) pending_ = row.blanksAfter;
        run_ = Run::None;
    }
    updateBusy();
    return size;
}

size_t StandardWriter::putBasic(char16_t* cells, size_t size, std::u16string_view unit) {
    size = putBlanksDue(cells, size);
    const size_t start = size;
    size = basic_(cells, size, unit);
    // After a number, the あ and ら rows read as digits; after a Latin
    // letter, any kana would read as a letter.
    bool connect = false;
    if (run_ == Run::Number)
        connect = size > start && isDigitLikeKana(cells[start]);
    else if (run_ == Run::Letter && !inQuote_)
        connect = size > start && isKana(unit[0]);
    if (connect) [[unlikely]] {
        for (size_t k = size; k > start; --k) cells[k] = cells[k - 1];
        cells[start] = kConnectingSign;
        ++size;
    }
    run_ = Run::None;
    return size;
}

size_t StandardWriter::putLetter(char16_t* cells, size_t size, size_t pos, char16_t letter) {
    if (run_ != Run::Letter) {
        // The letters of this run, and whether they are all capitals.
        size_t end = pos;
        bool allUpper = true;
        for (; end < line_.size() && kRoles[line_[end]] == Role::Letter; ++end)
            allUpper = allUpper && isUpper(line_[end]);
        // Inside a quote the letters need no sign, but a to j after a digit
        // would read as digits.
        // The foreign-letter sign holds over a slash between letters
        // (DOS/V); the capitals start again.
        const bool afterSlash =
            pos >= 2 && line_[pos - 1] == u'/' && roleAt(pos - 2) == Role::Letter;
        if ((!inQuote_ && !afterSlash) || (run_ == Run::Number && isDigitLikeLetter(letter)))
            cells[size++] = kForeignSign;
        // The double capital sign only for a word wholly in capitals; in a
        // word of mixed case each capital has its own sign.
        allCaps_ = end - pos >= 2 && allUpper;
        if (allCaps_) {
            cells[size++] = kCapitalSign;
            cells[size++] = kCapitalSign;
        }
        run_ = Run::Letter;
    }
    return putLetterOfRun(cells, size, letter);
}

}  // namespace morisora::conversion
