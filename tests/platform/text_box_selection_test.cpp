// The editor's selection counted as the rest of the program counts it: in
// the CR LF text, where every line break is two characters.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>

#include "platform/text_box.h"
#include "support/qt_printers.h"

namespace morisora::platform {
namespace {

struct SelectCase {
    const char* name;
    int32_t start;
    int32_t length;
    int32_t selStart;  // read back
    int32_t selLength;
    const char16_t* selText;
};

// Text: "ab" CR LF CR LF "cd" (offsets: a0 b1 CR2 LF3 CR4 LF5 c6 d7, end 8).
TEST(TextBoxSelectionTest, OffsetsCountEachBreakTwiceAndNeverSplitOne) {
    const SelectCase cases[] = {
        {"caret at start", 0, 0, 0, 0, u""},
        {"a letter", 1, 1, 1, 1, u"b"},
        {"over a break", 1, 3, 1, 3, u"b\r\n"},
        {"behind two breaks", 6, 2, 6, 2, u"cd"},
        {"the whole text", 0, 8, 0, 8, u"ab\r\n\r\ncd"},
        {"start between cr and lf moves before the cr", 3, 0, 2, 0, u""},
        {"end between cr and lf moves behind the lf", 0, 3, 0, 4, u"ab\r\n"},
        {"both ends inside breaks widen", 3, 2, 2, 4, u"\r\n\r\n"},
        {"length past the end stops at the end", 6, 99, 6, 2, u"cd"},
        {"start past the end is the end", 99, 1, 8, 0, u""},
        {"negative start is the start", -5, 1, 0, 1, u"a"},
    };
    TextBox box;
    box.setText(QStringLiteral("ab\r\n\r\ncd"));
    ASSERT_EQ(box.textLength(), 8);
    for (const SelectCase& c : cases) {
        SCOPED_TRACE(c.name);
        box.select(c.start, c.length);
        EXPECT_EQ(box.SelStart(), c.selStart);
        EXPECT_EQ(box.SelLength(), c.selLength);
        EXPECT_EQ(box.SelText(), QString::fromUtf16(c.selText));
    }
}

TEST(TextBoxSelectionTest, SettingTheStartDropsTheSelectionAndTheLengthSelectsFromIt) {
    TextBox box;
    box.setText(QStringLiteral("x\r\nyz"));
    box.select(0, 4);
    box.setSelStart(3);
    EXPECT_EQ(box.SelStart(), 3);
    EXPECT_EQ(box.SelLength(), 0);
    box.setSelLength(2);
    EXPECT_EQ(box.SelText(), QStringLiteral("yz"));
    // A selection made backwards reads the same way.
    QTextCursor c = box.textCursor();
    c.setPosition(4);
    c.setPosition(0, QTextCursor::KeepAnchor);
    box.setTextCursor(c);
    EXPECT_EQ(box.SelStart(), 0);
    EXPECT_EQ(box.SelLength(), 5);
}

// Deep in a long document, where a slow or wrong mapping would show.
TEST(TextBoxSelectionTest, OffsetsHoldFarIntoALongDocument) {
    QString text;
    for (int i = 0; i < 5000; ++i) text += QStringLiteral("line %1\r\n").arg(i);
    TextBox box;
    box.setText(text);
    ASSERT_EQ(box.textLength(), text.size());
    const qsizetype at = text.indexOf(QStringLiteral("line 4321"));
    box.select(static_cast<int32_t>(at), 9);
    EXPECT_EQ(box.SelText(), QStringLiteral("line 4321"));
    EXPECT_EQ(box.SelStart(), at);
}

TEST(TextBoxSelectionTest, SelectedTextIsReplacedAsOneUndoStepWithAnyKindOfBreak) {
    TextBox box;
    box.setText(QStringLiteral("abc"));
    box.select(1, 1);
    box.setSelText(QStringLiteral("1\n2\r3\r\n4\u20285"));
    EXPECT_EQ(box.Text(), QStringLiteral("a1\r\n2\r\n3\r\n4\r\n5c"));
    EXPECT_EQ(box.SelStart(), 14);  // behind the inserted text
    EXPECT_EQ(box.SelLength(), 0);
    box.undo();
    EXPECT_EQ(box.Text(), QStringLiteral("abc"));
}

// Breaks that come in other ways are paragraph breaks too, so the offsets
// stay true: Shift+Enter, and the box's own paste (middle click, drop).
TEST(TextBoxSelectionTest, ShiftEnterAndTheBoxsOwnPasteKeepOffsetsTrue) {
    TextBox box;
    box.show();
    QTest::keyClicks(&box, QStringLiteral("a"));
    QTest::keyClick(&box, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(&box, QStringLiteral("b"));
    QApplication::clipboard()->setText(QStringLiteral("c\u2028d"));
    box.paste();
    EXPECT_EQ(box.Text(), QStringLiteral("a\r\nbc\r\nd"));
    EXPECT_EQ(box.SelStart(), box.textLength());
    box.select(4, 3);
    EXPECT_EQ(box.SelText(), QStringLiteral("c\r\n"));
}

}  // namespace
}  // namespace morisora::platform
