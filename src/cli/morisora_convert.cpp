#include "cli/morisora_convert.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>

#include "braillefile/back_translation.h"
#include "braillefile/braille_files.h"
#include "conversion/conversion_run.h"
#include "conversion/dot_table.h"
#include "text/cp932.h"
#include "text/text_file.h"
#include "text/utf8.h"
#include "translation/dictionary_folder.h"
#include "translation/mecab_analyser.h"
#include "translation/translator.h"

namespace morisora::cli {
namespace {

constexpr const char kUsage[] =
    "Usage: morisora-convert [--auto] [--cells N] [--lines N] [--encoding cp932|utf-8]\n"
    "                        [--output names|unicode|brf|pef|kana] [FILE]\n"
    "       morisora-convert --from brf|pef|unicode [--encoding cp932|utf-8] [FILE]\n"
    "       morisora-convert --help | --version\n"
    "\n"
    "Converts word-spaced hiragana text into Japanese braille, exactly as the\n"
    "application does on F5, and prints one braille line per output line (UTF-8).\n"
    "\n"
    "  --auto            the input is ordinary text (kanji, katakana, digits,\n"
    "                    letters): translate it into braille kana first\n"
    "  --cells N         cells per braille line, N >= 1 (default 32)\n"
    "  --encoding E      encoding of the input: cp932 (default, the document\n"
    "                    format) or utf-8\n"
    "  --output O        names: the cell names (default); unicode: braille\n"
    "                    patterns (U+2800 block); brf: a BRF file (Braille ASCII,\n"
    "                    CR LF lines, a form feed between pages); pef: a PEF file;\n"
    "                    kana: with --auto, the braille kana lines, one per\n"
    "                    input line, unwrapped\n"
    "  --lines N         lines per page of brf and pef, N >= 1 (default 24)\n"
    "  --from F          read a braille file (brf, pef or unicode) instead of text\n"
    "                    and print it back as kana text, in the encoding of\n"
    "                    --encoding (code page 932 with CR LF by default)\n"
    "  FILE              the text to convert; standard input when absent or \"-\"\n"
    "  --help            this text\n"
    "  --version         the program's version\n"
    "\n"
    "Exit status: 0 converted; 2 usage error or unreadable input; 3 stopped for\n"
    "want of word spaces (the lines before are printed); 4 a limit exceeded;\n"
    "5 the dictionary of --auto cannot be opened.\n";

enum class Output { Names, Unicode, Brf, Pef, Kana };

struct Options {
    int16_t cells = conversion::kDefaultCharsPerLine;
    int16_t lines = conversion::kDefaultLinesPerPage;
    bool utf8 = false;
    Output output = Output::Names;
    std::optional<braillefile::Format> from;
    bool autoTranslate = false;
    std::string file = "-";
    bool help = false;
    bool version = false;
};

struct UsageError {
    std::string message;
};

int16_t parseCount(const std::string& option, const std::string& value) {
    const auto bad =
        UsageError{option + " takes a whole number of 1 or more, not \"" + value + "\""};
    if (value.empty() || value.find_first_not_of("0123456789") != std::string::npos) throw bad;
    const auto digits = value.substr(std::min(value.find_first_not_of('0'), value.size()));
    if (digits.empty()) throw bad;
    // No cell string is longer than the unit buffer allows, so lines wider
    // than 32767 cells change nothing.
    if (digits.size() > 5) return 32767;
    return static_cast<int16_t>(std::min(std::stoi(digits), 32767));
}

Options parseArgs(const std::vector<std::string>& args) {
    Options o;
    bool fileSeen = false;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::optional<std::string> value;
        if (arg.rfind("--", 0) == 0 && arg.find('=') != std::string::npos) {
            value = arg.substr(arg.find('=') + 1);
            arg = arg.substr(0, arg.find('='));
        }
        auto next = [&]() -> std::string {
            if (value) return *value;
            if (i + 1 >= args.size()) throw UsageError{arg + " needs a value"};
            return args[++i];
        };
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--auto") {
            if (value) throw UsageError{"--auto takes no value"};
            o.autoTranslate = true;
        } else if (arg == "--cells") {
            o.cells = parseCount(arg, next());
        } else if (arg == "--lines") {
            o.lines = parseCount(arg, next());
        } else if (arg == "--encoding") {
            const std::string e = next();
            if (e == "cp932" || e == "shift_jis" || e == "sjis")
                o.utf8 = false;
            else if (e == "utf-8" || e == "utf8")
                o.utf8 = true;
            else
                throw UsageError{"unknown encoding \"" + e + "\" (cp932 or utf-8)"};
        } else if (arg == "--output") {
            const std::string e = next();
            if (e == "names")
                o.output = Output::Names;
            else if (e == "unicode")
                o.output = Output::Unicode;
            else if (e == "brf")
                o.output = Output::Brf;
            else if (e == "pef")
                o.output = Output::Pef;
            else if (e == "kana")
                o.output = Output::Kana;
            else
                throw UsageError{"unknown output \"" + e + "\" (names, unicode, brf, pef or kana)"};
        } else if (arg == "--from") {
            const std::string e = next();
            if (e == "brf")
                o.from = braillefile::Format::Brf;
            else if (e == "pef")
                o.from = braillefile::Format::Pef;
            else if (e == "unicode")
                o.from = braillefile::Format::Unicode;
            else
                throw UsageError{"unknown braille file \"" + e + "\" (brf, pef or unicode)"};
        } else if (arg.size() > 1 && arg[0] == '-' && arg != "-") {
            throw UsageError{"unknown option " + arg};
        } else {
            if (fileSeen) throw UsageError{"only one FILE may be given"};
            o.file = arg;
            fileSeen = true;
        }
    }
    if (o.output == Output::Kana && !o.autoTranslate)
        throw UsageError{"--output kana needs --auto"};
    if (o.autoTranslate && o.from) throw UsageError{"--auto reads text, not --from a braille file"};
    return o;
}

class StreamPrompter : public conversion::RunPrompter {
  public:
    explicit StreamPrompter(std::ostream& err) : err_(err) {}
    // The converter never asks: the overflow warning is the application's.
    bool continuePastPage(std::u16string_view, std::u16string_view) override { return true; }
    void warn(std::u16string_view message) override { err_ << text::toUtf8(message) << '\n'; }

  private:
    std::ostream& err_;
};

// The editor ends a line at CR LF, a lone CR or a lone LF alike and holds
// every break as CR LF; the converter takes its input as the editor would.
std::u16string editorLineBreaks(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size() + text.size() / 16);
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c == u'\n' && (i == 0 || text[i - 1] != u'\r')) out += u'\r';
        out += c;
    }
    return out;
}

std::u16string decodeInput(const std::string& bytes, bool utf8) {
    std::u16string text;
    if (utf8) {
        std::string_view view(bytes);
        if (view.substr(0, 3) == "\xEF\xBB\xBF") view.remove_prefix(3);
        text = text::fromUtf8(view);
    } else {
        text = text::decodeCp932(bytes);
    }
    return editorLineBreaks(text);
}

std::string renderLine(std::u16string_view line, bool unicode) {
    if (!unicode) return text::toUtf8(line);
    std::u16string patterns;
    patterns.reserve(line.size());
    // A cell without a known pattern is shown as itself.
    for (char16_t cell : line) {
        const auto d = conversion::cellDots(cell);
        patterns += d ? conversion::unicodeBraille(*d) : cell;
    }
    return text::toUtf8(patterns);
}

// The braille document as the chosen output; a cell a braille file cannot
// carry is an input error.
bool writeDocument(const Options& options, const conversion::RunLists& lists, int32_t lineCount,
                   std::ostream& out, std::ostream& err) {
    std::string buffer;
    if (options.output == Output::Names || options.output == Output::Unicode) {
        for (int32_t i = 0; i < lineCount; ++i) {
            buffer += renderLine(lists.compText[static_cast<size_t>(i)],
                                 options.output == Output::Unicode);
            buffer += '\n';
        }
    } else {
        try {
            const auto lines = braillefile::patternsOf(lists.compText, lineCount);
            const auto format =
                options.output == Output::Brf ? braillefile::Format::Brf : braillefile::Format::Pef;
            const std::string title =
                options.file == "-" ? "" : std::filesystem::path(options.file).stem().string();
            buffer = braillefile::writeBrailleFile(format, lines, {options.cells, options.lines},
                                                   {title, "", ""});
        } catch (const braillefile::BrailleFileError& e) {
            err << "morisora-convert: " << text::toUtf8(e.message()) << '\n';
            return false;
        }
    }
    out << buffer;
    out.flush();
    return true;
}

// One output line per line of the text, whatever its breaks were.
std::string kanaLines(std::u16string_view text) {
    std::string out;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != u'\r' && text[i] != u'\n') continue;
        if (i == text.size() && start == i) break;
        out += text::toUtf8(text.substr(start, i - start));
        out += '\n';
        if (i + 1 < text.size() && text[i] == u'\r' && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    return out;
}

// --from: a braille file back into kana text.
int readBack(const Options& options, std::istream& in, std::ostream& out, std::ostream& err) {
    braillefile::KanaText kana;
    try {
        braillefile::BrailleLines lines;
        if (options.file == "-") {
            std::string bytes;
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            lines = braillefile::readBraille(*options.from, bytes);
        } else {
            lines = braillefile::readBrailleFile(*options.from, options.file);
        }
        const auto cells = braillefile::cellNames(lines);
        kana = braillefile::kanaOf(cells, static_cast<int32_t>(cells.size()));
    } catch (const braillefile::BrailleFileError& e) {
        err << "morisora-convert: " << text::toUtf8(e.message()) << '\n';
        return e.kind() == braillefile::BrailleFileError::Kind::Limit ? kLimitExceeded
                                                                      : kUsageOrInput;
    }
    std::string buffer;
    for (const auto& line : kana.lines) {
        if (options.utf8) {
            buffer += text::toUtf8(line);
            buffer += '\n';
        } else {
            buffer += text::encodeCp932(line);
            buffer += "\r\n";
        }
    }
    out << buffer;
    out.flush();
    if (kana.cellsKept) err << text::toUtf8(braillefile::kCellsKeptNotice) << '\n';
    return kCompleted;
}

}  // namespace

int runConverter(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                 std::ostream& err) {
    Options options;
    try {
        options = parseArgs(args);
    } catch (const UsageError& e) {
        err << "morisora-convert: " << e.message << "\n\n" << kUsage;
        return kUsageOrInput;
    }
    if (options.help) {
        out << kUsage;
        return kCompleted;
    }
    if (options.version) {
        out << "morisora-convert " << kVersion << '\n';
        return kCompleted;
    }
    if (options.from) return readBack(options, in, out, err);

    std::string bytes;
    try {
        if (options.file == "-") {
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            if (in.bad()) throw text::FileError("standard input", "read error");
        } else {
            bytes = text::readFileBytes(options.file);
        }
    } catch (const text::FileError& e) {
        err << "morisora-convert: cannot read " << e.what() << '\n';
        return kUsageOrInput;
    }

    std::u16string editorText = decodeInput(bytes, options.utf8);
    bytes.clear();
    bytes.shrink_to_fit();

    if (options.autoTranslate) {
        try {
            translation::Translator translator(translation::dictionaryFolder());
            editorText = translator.translate(editorText);
        } catch (const translation::DictionaryError& e) {
            err << "morisora-convert: " << e.what() << '\n';
            return kDictionaryMissing;
        }
        if (options.output == Output::Kana) {
            out << kanaLines(editorText);
            out.flush();
            return kCompleted;
        }
    }

    conversion::RunLists lists;
    int32_t lineCount = 0;
    bool overflowAsked = false;
    conversion::MemoryScratch scratch;
    StreamPrompter prompter(err);
    conversion::RunContext run{
        {options.cells, options.lines, false}, lists, lineCount, overflowAsked, scratch, prompter};
    const auto end = conversion::runConversion(editorText, run);
    if (!writeDocument(options, lists, lineCount, out, err)) return kUsageOrInput;

    switch (end) {
        case conversion::RunEnd::Completed:
            return kCompleted;
        case conversion::RunEnd::Aborted:
            return kWordSpacingAbort;
        case conversion::RunEnd::LimitExceeded:
            return kLimitExceeded;
        case conversion::RunEnd::Stopped:
        case conversion::RunEnd::ScratchFailed:
            break;
    }
    return kUsageOrInput;
}

}  // namespace morisora::cli
