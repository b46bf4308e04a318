#include "text/replace.h"

#include <gtest/gtest.h>

#include <string>

namespace morisora::text {
namespace {

constexpr auto kExact = CompareMode::Exact;
constexpr auto kText = CompareMode::Text;

// Search in the dialogs: chkTop ticked for the first press only.
TEST(SearchStepTest, AXaWalkThrough) {
    const std::u16string_view text = u"aXa";
    SearchOptions options{u"a", kText, true};
    Selection sel{0, 0};
    auto hit = findNext(text, sel, options);
    ASSERT_EQ(hit, (Selection{0, 1}));
    options.fromTop = false;
    hit = findNext(text, *hit, options);
    ASSERT_EQ(hit, (Selection{2, 1}));
    EXPECT_EQ(findNext(text, *hit, options), std::nullopt);  // "not found": the selection stays
}

TEST(SearchStepTest, SelectsTheOccurrenceAsItStandsInTheText) {
    // Selecting only the search text's length would cut ｶﾞ in half, and Replace
    // would never see the selection as a match.
    EXPECT_EQ(findNext(u"xｶﾞｯｺｳ", {}, {u"ガッコウ", kText, true}), (Selection{1, 5}));
    EXPECT_EQ(findNext(u"xガッコウ", {}, {u"ｶﾞｯｺｳ", kText, true}), (Selection{1, 4}));
}

TEST(SearchStepTest, EmptySearchTextFindsNothing) {
    EXPECT_EQ(findNext(u"aXa", {1, 0}, {u"", kText, true}), std::nullopt);
}

struct ReplaceCase {
    const char* name;
    std::u16string_view text;
    Selection selection;
    SearchOptions options;
    std::u16string_view replacement;
    ReplaceOutcome expected;
};

const ReplaceCase kReplaces[] = {
    {"matching selection is replaced, next hit selected",
     u"aXa",
     {0, 1},
     {u"a", kExact, false},
     u"bb",
     {true, Selection{3, 1}}},
    {"other selection: nothing replaced, hit at its first character",
     u"Xab",
     {1, 2},
     {u"a", kExact, false},
     u"b",
     {false, Selection{1, 1}}},
    {"caret: hit behind it", u"aXa", {1, 0}, {u"a", kExact, false}, u"b", {false, Selection{2, 1}}},
    {"text mode compares the selection loosely",
     u"ＡXa",
     {0, 1},
     {u"a", kText, false},
     u"b",
     {true, Selection{2, 1}}},
    {"exact mode does not", u"ＡXa", {0, 1}, {u"a", kExact, false}, u"b", {false, Selection{2, 1}}},
    {"last one replaced: not found",
     u"aXa",
     {2, 1},
     {u"a", kExact, false},
     u"b",
     {true, std::nullopt}},
    {"from the top after replacing",
     u"aXa",
     {2, 1},
     {u"a", kExact, true},
     u"b",
     {true, Selection{0, 1}}},
    {"empty search text does nothing",
     u"aXa",
     {1, 0},
     {u"", kExact, false},
     u"b",
     {false, std::nullopt}},
};

TEST(ReplaceStepTest, ReplacesAMatchingSelectionThenFindsTheNext) {
    for (const ReplaceCase& c : kReplaces) {
        SCOPED_TRACE(c.name);
        const ReplaceOutcome got = replaceNext(c.text, c.selection, c.options, c.replacement);
        EXPECT_EQ(got.replaced, c.expected.replaced);
        EXPECT_EQ(got.hit, c.expected.hit);
    }
}

struct ReplaceAllCase {
    const char* name;
    std::u16string_view text;
    Selection selection;
    SearchOptions options;
    std::u16string_view replacement;
    std::u16string_view expected;
    std::size_t count;
    Selection after;
    bool sameAsPresses = true;  // what pressing Replace until "not found" gives
};

const ReplaceAllCase kReplaceAlls[] = {
    {"aXa → bXb from the top", u"aXa", {0, 0}, {u"a", kExact, true}, u"b", u"bXb", 2, {3, 0}},
    {"a → aa ends", u"aXa", {0, 0}, {u"a", kExact, true}, u"aa", u"aaXaa", 2, {5, 0}},
    {"no occurrence changes nothing",
     u"aXa",
     {1, 1},
     {u"q", kExact, true},
     u"b",
     u"aXa",
     0,
     {1, 1}},
    {"empty search text changes nothing",
     u"aXa",
     {1, 0},
     {u"", kExact, true},
     u"b",
     u"aXa",
     0,
     {1, 0}},
    {"from the selection on", u"a a a", {2, 0}, {u"a", kExact, false}, u"b", u"a b b", 2, {5, 0}},
    {"matching selection first",
     u"aXaXa",
     {2, 1},
     {u"a", kExact, false},
     u"b",
     u"aXbXb",
     2,
     {5, 0}},
    {"other selection: from its first character",
     u"aaXa",
     {1, 2},
     {u"a", kExact, false},
     u"b",
     u"abXb",
     2,
     {4, 0}},
    {"to an empty replacement", u"aXaXa", {0, 0}, {u"a", kExact, true}, u"", u"XX", 3, {2, 0}},
    {"text mode over every kind",
     u"ガッコウ がっこう ｶﾞｯｺｳ",
     {0, 0},
     {u"がっこう", kText, true},
     u"学校",
     u"学校 学校 学校",
     3,
     {8, 0}},
    {"exact mode over every kind",
     u"ガッコウ がっこう ｶﾞｯｺｳ",
     {0, 0},
     {u"がっこう", kExact, true},
     u"学校",
     u"ガッコウ 学校 ｶﾞｯｺｳ",
     1,
     {7, 0}},
    {"matching selection, then from the top",
     u"aXaXa",
     {2, 1},
     {u"a", kExact, true},
     u"b",
     u"bXbXb",
     3,
     {5, 0}},
    // The selection is replaced first; the search from the top then meets the
    // inserted aa, which is not replaced again.
    {"from the top never re-replaces the selection's replacement",
     u"aXa",
     {2, 1},
     {u"a", kExact, true},
     u"aa",
     u"aaXaa",
     2,
     {2, 0},
     false},
};

// The dialog's Replace All as written: press Replace until it finds nothing.
ReplaceAllResult pressReplaceUntilNotFound(std::u16string text, Selection sel,
                                           SearchOptions options, std::u16string_view replacement) {
    std::size_t count = 0;
    for (;;) {
        const ReplaceOutcome outcome = replaceNext(text, sel, options, replacement);
        if (outcome.replaced) {
            text.replace(sel.start, sel.length, replacement);
            sel = {sel.start + replacement.size(), 0};
            ++count;
        }
        options.fromTop = false;
        if (!outcome.hit) return {text, count, sel};
        sel = *outcome.hit;
    }
}

TEST(ReplaceAllTest, ReplacesEveryOccurrenceOnce) {
    for (const ReplaceAllCase& c : kReplaceAlls) {
        SCOPED_TRACE(c.name);
        const ReplaceAllResult got = replaceAll(c.text, c.selection, c.options, c.replacement);
        EXPECT_EQ(got.text, c.expected);
        EXPECT_EQ(got.count, c.count);
        EXPECT_EQ(got.selection, c.after);
        if (c.sameAsPresses && !c.options.searchText.empty()) {
            const ReplaceAllResult pressed = pressReplaceUntilNotFound(
                std::u16string(c.text), c.selection, c.options, c.replacement);
            EXPECT_EQ(got.text, pressed.text);
            EXPECT_EQ(got.count, pressed.count);
            EXPECT_EQ(got.selection, pressed.selection);
        }
    }
}

TEST(ReplaceAllTest, StaleSelectionIsCutToTheText) {
    const ReplaceAllResult got = replaceAll(u"aXa", {7, 4}, {u"a", kExact, false}, u"b");
    EXPECT_EQ(got.text, u"aXa");
    EXPECT_EQ(got.count, 0u);
}

}  // namespace
}  // namespace morisora::text
