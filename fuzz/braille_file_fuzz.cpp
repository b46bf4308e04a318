// The braille file readers on arbitrary bytes, and the round trip of text in
// the tables' alphabet through conversion, a braille file and reading back.
#include <algorithm>
#include <string>
#include <vector>

#include "braillefile/back_translation.h"
#include "braillefile/braille_files.h"
#include "conversion/cell_tables.h"
#include "conversion/conversion_run.h"
#include "conversion/scratch_file.h"
#include "fuzz_targets.h"

namespace morisora::fuzz {
namespace {

using namespace braillefile;

// A reader either refuses or gives lines within the limits, which its own
// writer writes back to the same lines and which name back to cells of the
// same patterns.
int readerOneInput(Format format, const uint8_t* data, size_t size) {
    BrailleLines lines;
    try {
        lines = readBraille(format, std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const BrailleFileError& e) {
        check(!e.message().empty(), "a refusal without a message");
        return 0;
    }
    check(lines.size() <= static_cast<size_t>(kMaxLines), "more lines than the limit");
    size_t widest = 1;
    for (const auto& line : lines) {
        widest = std::max(widest, line.size());
        for (Dots d : line) check(d < 64, "a pattern of more than six dots");
    }
    const auto names = cellNames(lines);
    check(names.size() == lines.size(), "lines lost in naming");
    for (size_t i = 0; i < lines.size(); ++i) {
        check(names[i].size() == lines[i].size(), "cells lost in naming");
        for (size_t k = 0; k < lines[i].size(); ++k)
            check(conversion::cellDots(names[i][k]) == lines[i][k], "a cell of another pattern");
    }
    kanaOf(names, static_cast<int32_t>(names.size()));
    // Nothing to write back: no lines, or in Unicode text no cell at all.
    const bool anyCell =
        std::any_of(lines.begin(), lines.end(), [](const BrailleLine& l) { return !l.empty(); });
    if (!lines.empty() && (anyCell || format != Format::Unicode)) {
        const auto again = readBraille(
            format,
            writeBrailleFile(format, lines, {static_cast<int>(widest), 24}, {"t", "i", "d"}));
        check(again == lines, "the writer does not write what was read");
    }
    return 0;
}

class QuietPrompter : public conversion::RunPrompter {
  public:
    bool continuePastPage(std::u16string_view, std::u16string_view) override { return true; }
    void warn(std::u16string_view) override {}
    bool convertDespiteLosses(std::u16string_view) override { return true; }
};

// Reads words of the tables' alphabet from the bytes, each kind kept apart
// by word spaces where braille alone could not tell them apart.
class Words {
  public:
    Words(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool more() const { return pos_ < size_; }
    uint8_t next() { return pos_ < size_ ? data_[pos_++] : 0; }

    std::u16string word() {
        switch (next() % 4) {
            case 0:
                return kanaWord();
            case 1:
                return numberWord();
            case 2:
                return letterWord();
            default:
                return next() % 2 ? u"…" : u"\uFF5E";
        }
    }

  private:
    std::u16string kana() {
        static const std::u16string_view plain =
            u"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりる"
            u"れろわをんっー";
        const uint8_t b = next();
        switch (b % 3) {
            case 0:
                return std::u16string(1, plain[next() % plain.size()]);
            case 1:
                return std::u16string(
                    conversion::kVoicedTable[next() % conversion::kVoicedTable.size()].key);
            default:
                return std::u16string(
                    conversion::kUnitTable[next() % conversion::kUnitTable.size()].key);
        }
    }

    std::u16string kanaWord() {
        std::u16string w;
        const int n = 1 + next() % 6;
        for (int i = 0; i < n; ++i) {
            std::u16string k = kana();
            // っっっ reads as …
            if (k == u"っ" && !w.empty() && w.back() == u'っ') continue;
            w += k;
        }
        const uint8_t shape = next() % 10;
        static const char16_t* const brackets[] = {u"「」", u"（）", u"『』", u"《》"};
        if (shape < 4) return brackets[shape][0] + w + brackets[shape][1];
        static const std::u16string_view marks = u"、。？！・";
        if (shape < 9) return w + marks[next() % marks.size()];
        return w;
    }

    std::u16string numberWord() {
        static const std::u16string_view digits = u"１２３４５６７８９０";
        std::u16string w;
        const int n = 1 + next() % 6;
        for (int i = 0; i < n; ++i) w += digits[next() % digits.size()];
        if (n > 1 && next() % 3 == 0) w.insert(1, 1, next() % 2 ? u'小' : u'位');
        return w;
    }

    std::u16string letterWord() {
        std::u16string w;
        const int n = 1 + next() % 6;
        const uint8_t shape = next() % 3;  // lower, Capitalised, CAPITALS
        for (int i = 0; i < n; ++i) {
            const auto c = static_cast<char16_t>(u'a' + next() % 26);
            const bool upper = shape == 2 ? n > 1 : shape == 1 && i == 0;
            w += upper ? static_cast<char16_t>(c - u'a' + u'A') : c;
        }
        return w;
    }

    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

}  // namespace

int brfReadOneInput(const uint8_t* data, size_t size) {
    return readerOneInput(Format::Brf, data, size);
}

int pefReadOneInput(const uint8_t* data, size_t size) {
    return readerOneInput(Format::Pef, data, size);
}

int unicodeReadOneInput(const uint8_t* data, size_t size) {
    return readerOneInput(Format::Unicode, data, size);
}

// Input: a byte for the cells per line (8 to 71), one for the format, then
// the words' choices.
int roundTripOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const auto cells = static_cast<int16_t>(8 + data[0] % 64);
    const auto format = static_cast<Format>(data[1] % 3);
    Words words(data + 2, size - 2);
    std::u16string text;
    while (words.more() && text.size() < 4000) {
        if (!text.empty()) text += conversion::kBlank;
        text += words.word();
    }
    if (text.empty()) return 0;

    conversion::RunLists lists;
    int32_t count = 0;
    bool asked = false;
    conversion::MemoryScratch scratch;
    QuietPrompter prompter;
    conversion::RunContext run{{cells, 24, false}, lists, count, asked, scratch, prompter};
    // A word longer than a line stops the run: nothing to read back.
    if (conversion::runConversion(text, run) != conversion::RunEnd::Completed) return 0;
    lists.compText.resize(static_cast<size_t>(count));

    const auto patterns = patternsOf(lists.compText, count);
    const auto read =
        readBraille(format, writeBrailleFile(format, patterns, {cells, 24}, {"t", "i", "d"}));
    check(read == patterns, "the file does not read back as written");
    const auto names = cellNames(read);
    check(names == lists.compText, "the cells do not name back as the run wrote them");

    const auto kana = kanaOf(names, count);
    check(!kana.cellsKept, "cells kept from text in the tables' alphabet");
    // A line broken at a blank just past its end lost that blank.
    std::u16string joined;
    for (size_t i = 0; i < kana.lines.size(); ++i) {
        joined += kana.lines[i];
        if (i + 1 < kana.lines.size() &&
            (kana.lines[i].empty() || kana.lines[i].back() != conversion::kBlank))
            joined += conversion::kBlank;
    }
    check(joined == text, "reading back does not give the text");
    return 0;
}

}  // namespace morisora::fuzz
