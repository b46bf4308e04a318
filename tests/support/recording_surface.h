#pragma once
// A printer surface that draws nothing and records every operation with its
// coordinates in the surface's unit at that moment. Its font has a fixed width
// per character (with exceptions) and a fixed line height; it can be told to
// fail at its N-th call.
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "layout/printer_surface.h"
#include "text/utf8.h"

namespace morisora::test {

using layout::PrintUnit;

// A length in the unit it was given in, so that reading it back in that unit
// is exact.
struct Length {
    double value = 0;
    PrintUnit unit = PrintUnit::Millimetres;

    double in(PrintUnit wanted) const {
        if (wanted == unit) return value;
        return wanted == PrintUnit::Twips ? value * layout::kTwipsPerMillimetre
                                          : value / layout::kTwipsPerMillimetre;
    }
};

inline Length mm(double value) {
    return {value, PrintUnit::Millimetres};
}
inline Length twips(double value) {
    return {value, PrintUnit::Twips};
}

struct PrintOp {
    enum class Kind {
        Unit,
        FontName,
        FontSize,
        Bold,
        Italic,
        LineWidth,
        Print,
        Line,
        Picture,
        NewPage,
        End,
        Abort
    };
    Kind kind = Kind::Unit;
    // Print: the position; Line: both ends; Picture: the corner, width, height.
    double x = 0, y = 0, x2 = 0, y2 = 0;
    double value = 0;     // font size, line width, 1 or 0 for a switch
    std::u16string text;  // the printed text, font name or picture path
    bool bold = false, italic = false;
    PrintUnit unit = PrintUnit::Twips;  // the unit of the coordinates

    std::string str() const {
        switch (kind) {
            case Kind::Unit:
                return unit == PrintUnit::Twips ? "unit twips" : "unit mm";
            case Kind::FontName:
                return "font " + text::toUtf8(text);
            case Kind::FontSize:
                return "size " + num(value);
            case Kind::Bold:
                return value != 0 ? "bold on" : "bold off";
            case Kind::Italic:
                return value != 0 ? "italic on" : "italic off";
            case Kind::LineWidth:
                return "line width " + num(value);
            case Kind::Print:
                return "print " + at(x, y) + (bold ? " bold" : "") + (italic ? " italic" : "") +
                       " \"" + text::toUtf8(text) + "\"";
            case Kind::Line:
                return "line " + at(x, y) + "-" + at(x2, y2) + " " + num(value) + " dots";
            case Kind::Picture:
                return "picture " + at(x, y) + " " + num(x2) + "x" + num(y2) + " " +
                       text::toUtf8(text);
            case Kind::NewPage:
                return "new page";
            case Kind::End:
                return "end document";
            case Kind::Abort:
                return "abort document";
        }
        return "?";
    }

    static std::string num(double v) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.10g", v);
        return buffer;
    }
    static std::string at(double x, double y) {
        // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "(" + s.
        std::string s = "(";
        s += num(x);
        s += ", ";
        s += num(y);
        s += ")";
        return s;
    }
};

class RecordingSurface : public layout::PrinterSurface {
  public:
    using Kind = PrintOp::Kind;
    static constexpr std::u16string_view kFailure = u"プリンタが応答しません";

    // The printable area and the font's metrics.
    Length pageWidth = mm(190);
    Length pageHeight = mm(277);
    Length charWidth = mm(2);
    Length lineHeight = mm(4);
    std::map<char32_t, Length> widthOf;  // characters of another width
    // The call (1 for the first, measurements included) that throws; 0: none.
    int failAt = 0;

    std::vector<PrintOp> ops;

    int calls() const { return calls_; }
    std::vector<std::string> log() const {
        std::vector<std::string> lines;
        for (const auto& op : ops) lines.push_back(op.str());
        return lines;
    }
    std::vector<PrintOp> opsOf(Kind kind) const {
        std::vector<PrintOp> found;
        for (const auto& op : ops)
            if (op.kind == kind) found.push_back(op);
        return found;
    }
    size_t count(Kind kind) const { return opsOf(kind).size(); }

    void setUnit(PrintUnit unit) override {
        call();
        // Keep the position where it is on paper.
        x_ = Length{x_, unit_}.in(unit);
        y_ = Length{y_, unit_}.in(unit);
        unit_ = unit;
        record(Kind::Unit);
    }
    void setFontName(std::u16string_view name) override {
        call();
        record(Kind::FontName).text = name;
    }
    void setFontSize(double points) override {
        call();
        record(Kind::FontSize).value = points;
    }
    void setFontBold(bool on) override {
        call();
        bold_ = on;
        record(Kind::Bold).value = on;
    }
    void setFontItalic(bool on) override {
        call();
        italic_ = on;
        record(Kind::Italic).value = on;
    }
    double textWidth(std::u16string_view text) override {
        call();
        // Per code point: a surrogate pair is one character.
        double width = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            char32_t c = text[i];
            if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
                text[i + 1] <= 0xDFFF) {
                c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
                ++i;
            }
            const auto other = widthOf.find(c);
            width += (other != widthOf.end() ? other->second : charWidth).in(unit_);
        }
        return width;
    }
    double textHeight(std::u16string_view) override {
        call();
        return lineHeight.in(unit_);
    }
    double printableWidth() override {
        call();
        return pageWidth.in(unit_);
    }
    double printableHeight() override {
        call();
        return pageHeight.in(unit_);
    }
    double currentX() override {
        call();
        return x_;
    }
    double currentY() override {
        call();
        return y_;
    }
    void setCurrentX(double x) override {
        call();
        x_ = x;
    }
    void setCurrentY(double y) override {
        call();
        y_ = y;
    }
    void printText(std::u16string_view text) override {
        call();
        PrintOp& op = record(Kind::Print);
        op.x = x_;
        op.y = y_;
        op.text = text;
        op.bold = bold_;
        op.italic = italic_;
        x_ = 0;
        y_ += lineHeight.in(unit_);
    }
    void setLineWidth(int dots) override {
        call();
        lineWidth_ = dots;
        record(Kind::LineWidth).value = dots;
    }
    void drawLine(double x1, double y1, double x2, double y2) override {
        call();
        PrintOp& op = record(Kind::Line);
        op.x = x1;
        op.y = y1;
        op.x2 = x2;
        op.y2 = y2;
        op.value = lineWidth_;
    }
    void paintPicture(const std::filesystem::path& picture, double x, double y, double width,
                      double height) override {
        call();
        PrintOp& op = record(Kind::Picture);
        op.x = x;
        op.y = y;
        op.x2 = width;
        op.y2 = height;
        op.text = picture.generic_u16string();
    }
    void newPage() override {
        call();
        record(Kind::NewPage);
    }
    void endDocument() override {
        call();
        record(Kind::End);
    }
    void abortDocument() noexcept override { record(Kind::Abort); }

  private:
    void call() {
        if (++calls_ == failAt) throw layout::PrintError(std::u16string(kFailure));
    }
    PrintOp& record(Kind kind) {
        ops.emplace_back();
        ops.back().kind = kind;
        ops.back().unit = unit_;
        return ops.back();
    }

    PrintUnit unit_ = PrintUnit::Twips;
    double x_ = 0, y_ = 0;
    bool bold_ = false, italic_ = false;
    int lineWidth_ = 1;
    int calls_ = 0;
};

}  // namespace morisora::test
