#include "braille/frmTenStyle.h"
#include "braille_fixture.h"
#include "platform/beep.h"

namespace morisora::testing {
namespace {

using platform::MsgAnswer;

class BrailleFormatTest : public BrailleTest {
  protected:
    void SetUp() override {
        BrailleTest::SetUp();
        platform::setBeepHook([this] { ++beeps; });
    }
    void TearDown() override {
        platform::setBeepHook({});
        BrailleTest::TearDown();
    }

    frmTenStyle* open() {
        editor()->mnuTenStyle->trigger();
        return braille::BrailleFormatDialog();
    }
    static void expectShows(frmTenStyle* d, const QString& paper, const QString& chars,
                            const QString& lines, const QString& maxChars, const QString& maxLines,
                            bool warn) {
        EXPECT_EQ(d->cboPaper->currentText(), paper);
        EXPECT_EQ(d->txtChar->text(), chars);
        EXPECT_EQ(d->txtClmn->text(), lines);
        EXPECT_EQ(d->lblCharMax->text(), maxChars);
        EXPECT_EQ(d->lblClmnMax->text(), maxLines);
        EXPECT_EQ(d->chkCheckP->isChecked(), warn);
    }
    static void choosePaper(frmTenStyle* d, int index) {
        d->cboPaper->setCurrentIndex(index);
        emit d->cboPaper->activated(index);
    }
    void ok(frmTenStyle* d) {
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        settle();
    }

    int beeps = 0;
};

TEST_F(BrailleFormatTest, FirstOpeningShowsA4AtItsMaximaAsAModelessWindowOfItsOwn) {
    frmTenStyle* d = open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("点字文書の書式"));
    EXPECT_EQ(d->cboPaper->count(), 4);
    EXPECT_EQ(d->cboPaper->itemText(3), QStringLiteral("はがき（縦）"));
    expectShows(d, QStringLiteral("A4用紙（縦）"), "32", "24", "32", "24", false);
    EXPECT_FALSE(d->isModal());
    EXPECT_EQ(d->parentWidget(), nullptr);
    EXPECT_TRUE(d->cmdOK->isDefault());
    EXPECT_EQ(loadedNames(), (QStringList{"frmMain", "frmEdit", "frmTenStyle"}));

    // Choosing the item again brings the same dialog forward.
    EXPECT_EQ(open(), d);
    EXPECT_EQ(loadedNames().count("frmTenStyle"), 1);

    // Esc is Cancel: the dialog unloads and nothing is stored.
    d->txtChar->setText("20");
    QTest::keyClick(d, Qt::Key_Escape);
    settle();
    EXPECT_EQ(braille::BrailleFormatDialog(), nullptr);
    EXPECT_EQ(loadedNames(), (QStringList{"frmMain", "frmEdit"}));
    EXPECT_EQ(mdlEdit::gCharsPerLine, 32);
    EXPECT_FALSE(mdlEdit::gFormatSet);
}

TEST_F(BrailleFormatTest, APaperReplacesBothNumbersAndOkStoresThemForTheNextOpening) {
    frmTenStyle* d = open();
    d->txtChar->setText("12");
    choosePaper(d, 1);
    expectShows(d, QStringLiteral("B5用紙（縦）"), "26", "20", "26", "20", false);
    d->chkCheckP->setChecked(true);
    ok(d);
    EXPECT_EQ(braille::BrailleFormatDialog(), nullptr);
    EXPECT_EQ(mdlEdit::gCharsPerLine, 26);
    EXPECT_EQ(mdlEdit::gLinesPerPage, 20);
    EXPECT_EQ(mdlEdit::gPaperIndex, 1);
    EXPECT_TRUE(mdlEdit::gWarnOverflow);
    EXPECT_TRUE(mdlEdit::gFormatSet);

    d = open();
    expectShows(d, QStringLiteral("B5用紙（縦）"), "26", "20", "26", "20", true);

    // Numbers below the maxima come back as stored, the maxima the paper's.
    choosePaper(d, 0);
    d->txtChar->setText("30");
    d->txtClmn->setText("22");
    d->chkCheckP->setChecked(false);
    ok(d);
    d = open();
    expectShows(d, QStringLiteral("A4用紙（縦）"), "30", "22", "32", "24", false);

    // Cancel stores nothing.
    d->txtChar->setText("11");
    choosePaper(d, 3);
    QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
    settle();
    EXPECT_EQ(mdlEdit::gCharsPerLine, 30);
    EXPECT_EQ(mdlEdit::gPaperIndex, 0);
    d = open();
    expectShows(d, QStringLiteral("A4用紙（縦）"), "30", "22", "32", "24", false);
}

TEST_F(BrailleFormatTest, ArrowButtonsStopAtTheBounds) {
    frmTenStyle* d = open();
    struct Case {
        QLineEdit* field;
        QPushButton* up;
        QPushButton* down;
        QString max;
    };
    for (const Case& c : {Case{d->txtChar, d->cmdCharUp, d->cmdCharDown, "32"},
                          Case{d->txtClmn, d->cmdClmnUp, d->cmdClmnDown, "24"}}) {
        SCOPED_TRACE(c.field->objectName().toStdString());
        c.field->setText(c.max);
        QTest::mouseClick(c.up, Qt::LeftButton);
        EXPECT_EQ(c.field->text(), c.max);
        QTest::mouseClick(c.down, Qt::LeftButton);
        EXPECT_EQ(c.field->text(), QString::number(c.max.toInt() - 1));
        QTest::mouseClick(c.up, Qt::LeftButton);
        EXPECT_EQ(c.field->text(), c.max);

        c.field->setText("11");
        QTest::mouseClick(c.down, Qt::LeftButton);
        EXPECT_EQ(c.field->text(), "10");
        QTest::mouseClick(c.down, Qt::LeftButton);
        EXPECT_EQ(c.field->text(), "10");
        // A field with no number in it is left alone.
        c.field->setText("");
        QTest::mouseClick(c.up, Qt::LeftButton);
        QTest::mouseClick(c.down, Qt::LeftButton);
        EXPECT_EQ(c.field->text(), "");
    }
}

TEST_F(BrailleFormatTest, OkChecksTheRangeAndKeepsTheDialogOpenOnAFault) {
    struct Case {
        const char* chars;
        const char* lines;
        bool valid;
    };
    const Case cases[] = {
        {"9", "24", false},  {"09", "24", false}, {"33", "24", false},
        {"32", "25", false}, {"32", "9", false},  {"", "24", false},
        {"1a", "24", false}, {"10", "10", true},  {"32", "24", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.chars) + " / " + c.lines);
        frmTenStyle* d = open();
        mdlEdit::gFormatSet = false;
        d->txtChar->setText(c.chars);
        d->txtClmn->setText(c.lines);
        boxes.clear();
        if (!c.valid) boxes.answer(MsgAnswer::Ok);
        ok(d);
        if (c.valid) {
            EXPECT_TRUE(boxes.shown().empty());
            EXPECT_EQ(braille::BrailleFormatDialog(), nullptr);
            EXPECT_EQ(mdlEdit::gCharsPerLine, QString(c.chars).toInt());
            EXPECT_EQ(mdlEdit::gLinesPerPage, QString(c.lines).toInt());
            continue;
        }
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("数値が正しくありません"));
        EXPECT_EQ(boxes.shown()[0].icon, platform::MsgIcon::Warning);
        EXPECT_EQ(braille::BrailleFormatDialog(), d) << "stays open";
        EXPECT_EQ(d->txtChar->text(), c.chars);
        EXPECT_FALSE(mdlEdit::gFormatSet);
        d->reject();
        settle();
    }
}

TEST_F(BrailleFormatTest, OnlyDigitsMayBeTypedAndEverythingElseBeeps) {
    frmTenStyle* d = open();
    d->txtChar->selectAll();
    QTest::keyClicks(d->txtChar, "1");
    QTest::keyClicks(d->txtChar, "5");
    EXPECT_EQ(d->txtChar->text(), "15");
    EXPECT_EQ(beeps, 0);

    QTest::keyClick(d->txtChar, Qt::Key_A);
    QTest::keyClick(d->txtChar, Qt::Key_Space);
    QTest::keyClick(d->txtChar, Qt::Key_Backspace);
    EXPECT_EQ(d->txtChar->text(), "15");
    EXPECT_EQ(beeps, 3);

    // Delete types no character: it is not filtered.
    QTest::keyClick(d->txtChar, Qt::Key_Home);
    QTest::keyClick(d->txtChar, Qt::Key_Delete);
    EXPECT_EQ(d->txtChar->text(), "5");
    EXPECT_EQ(beeps, 3);
    // Two characters at most.
    QTest::keyClicks(d->txtClmn, "7");
    EXPECT_EQ(d->txtClmn->text(), "24");

    // Enter in a field is OK: 5 cells is out of range.
    boxes.answer(MsgAnswer::Ok);
    QTest::keyClick(d->txtChar, Qt::Key_Return);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("数値が正しくありません"));
}

TEST_F(BrailleFormatTest, TheNextConversionWrapsAtTheStoredWidth) {
    frmTenStyle* d = open();
    d->txtChar->setText("10");
    ok(d);
    convert(QStringLiteral("あああああ　いいいいいいいい"));
    ASSERT_NE(tenji(), nullptr);
    EXPECT_EQ(tenji()->lstCompText,
              (std::vector<std::u16string>{u"あああああ　", u"いいいいいいいい"}));
}

}  // namespace
}  // namespace morisora::testing
