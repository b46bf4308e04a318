#include "conversion/cell_tables.h"

#include <gtest/gtest.h>

#include "conversion/dot_table.h"

namespace morisora::conversion {
namespace {

TEST(Tables, UnitLookupsMatchWholeKeysOnly) {
    EXPECT_EQ(lookupUnit(u"にょ"), u"弐の");
    EXPECT_EQ(lookupUnit(u"ぴょ"), u"四ほ");
    EXPECT_EQ(lookupUnit(u"う゛ゅ"), u"七ゆ");
    EXPECT_EQ(lookupUnit(u"ぎぃ"), std::nullopt);
    EXPECT_EQ(lookupUnit(u"うぁ"), std::nullopt);
    EXPECT_EQ(lookupUnit(u"きゃぁ"), std::nullopt);
    EXPECT_EQ(lookupUnit(u"キャ"), std::nullopt);
    EXPECT_EQ(lookupUnit(u"ゃ"), std::nullopt);
    for (const auto& row : kUnitTable) EXPECT_EQ(lookupUnit(row.key), row.cells);
}

TEST(DotTable, EveryCellTheRulesWriteHasAPattern) {
    std::u16string written = u"零壱弐三四五六七数外大開閉…波棒\u3000";
    for (const auto& table :
         {std::span<const TableRow>(kUnitTable), std::span<const TableRow>(kVoicedTable),
          std::span<const TableRow>(kSymbolTable)})
        for (const auto& row : table) written += row.cells;
    for (char16_t c : kNumberSet) written += c;
    for (char16_t c = u'A'; c <= u'Z'; ++c) written += c;
    for (char16_t c = u'a'; c <= u'z'; ++c) written += c;
    // The kana and punctuation of a hiragana text.
    written +=
        u"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよ"
        u"らりるれろわゐゑをんっー、。？！・「」（）";
    for (char16_t c : written) EXPECT_TRUE(cellDots(c).has_value()) << std::hex << unsigned(c);
}

TEST(DotTable, PatternsOfStandardJapaneseBraille) {
    struct Row {
        char16_t cell;
        int numbers;
    };
    for (const Row& row :
         {Row{u'あ', 1}, Row{u'め', 123456}, Row{u'ん', 356}, Row{u'っ', 2}, Row{u'ー', 25},
          Row{u'壱', 5}, Row{u'弐', 4}, Row{u'数', 3456}, Row{u'０', 245}, Row{u'外', 56},
          Row{u'大', 6}, Row{u'w', 2456}, Row{u'W', 2456}, Row{u'。', 256}, Row{u'「', 36}}) {
        EXPECT_EQ(cellDots(row.cell), dots(row.numbers)) << char(row.cell);
    }
    EXPECT_EQ(cellDots(u'\u3000'), 0);
    EXPECT_EQ(cellDots(u'キ'), std::nullopt);
    EXPECT_EQ(cellDots(u'ゃ'), std::nullopt);
    EXPECT_EQ(unicodeBraille(dots(1246)), u'\u282B');
    EXPECT_EQ(unicodeBraille(0), u'\u2800');
}

}  // namespace
}  // namespace morisora::conversion
