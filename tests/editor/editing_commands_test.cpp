// Cut, copy, paste, select all, the conversions of the selection, and the
// font and colour dialogs, from the editor's menus.
#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QMimeData>
#include <QSignalSpy>

#include "support/app_fixture.h"
#include "support/qt_printers.h"

namespace morisora::testing {
namespace {

class EditingCommandsTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        e = editor();
        ASSERT_NE(e, nullptr);
        box = e->txtEdit;
    }

    // A document as if freshly opened: the text, the flag clear.
    void start(const QString& text, int32_t selStart = 0, int32_t selLength = 0) {
        box->setText(text);
        box->Tag.clear();
        box->select(selStart, selLength);
    }

    static QString clipboard() { return QApplication::clipboard()->text(); }
    static void setClipboard(const QString& text) { QApplication::clipboard()->setText(text); }

    frmEdit* e = nullptr;
    platform::TextBox* box = nullptr;
};

TEST_F(EditingCommandsTest, CutMovesTheSelectionToTheClipboardAndMarksTheDocument) {
    start(QStringLiteral("xabcy"), 1, 3);
    setClipboard(QStringLiteral("old"));
    e->mnuCut->trigger();
    EXPECT_EQ(box->Text(), QStringLiteral("xy"));
    EXPECT_EQ(box->SelStart(), 1);
    EXPECT_EQ(box->SelLength(), 0);
    EXPECT_EQ(clipboard(), QStringLiteral("abc"));
    EXPECT_EQ(box->Tag, QStringLiteral("変更あり"));
    // Ctrl+Z brings the cut text back.
    box->undo();
    EXPECT_EQ(box->Text(), QStringLiteral("xabcy"));
}

TEST_F(EditingCommandsTest, CopyLeavesTheTextAndTheFlagAlone) {
    start(QStringLiteral("one\r\ntwo"), 2, 4);
    e->mnuCopy->trigger();
    // Other programs here take "\n" breaks.
    EXPECT_EQ(clipboard(), QStringLiteral("e\nt"));
    EXPECT_EQ(box->Text(), QStringLiteral("one\r\ntwo"));
    EXPECT_EQ(box->Tag, QString());
}

TEST_F(EditingCommandsTest, CutAndCopyWithNothingSelectedDoNothing) {
    start(QStringLiteral("abc"), 1, 0);
    setClipboard(QStringLiteral("kept"));
    e->mnuCopy->trigger();
    e->mnuCut->trigger();
    EXPECT_EQ(clipboard(), QStringLiteral("kept"));
    EXPECT_EQ(box->Text(), QStringLiteral("abc"));
    EXPECT_EQ(box->Tag, QString());
}

TEST_F(EditingCommandsTest, PasteReplacesTheSelectionAndLeavesTheCaretBehindIt) {
    start(QStringLiteral("a--d"), 1, 2);
    setClipboard(QStringLiteral("b\nc"));
    e->mnuPaste->trigger();
    EXPECT_EQ(box->Text(), QStringLiteral("ab\r\ncd"));
    EXPECT_EQ(box->SelStart(), 5);
    EXPECT_EQ(box->SelLength(), 0);
    EXPECT_EQ(box->Tag, QStringLiteral("変更あり"));
    box->undo();
    EXPECT_EQ(box->Text(), QStringLiteral("a--d"));
}

TEST_F(EditingCommandsTest, PasteWithoutTextOnTheClipboardChangesNothing) {
    auto* image = new QMimeData;
    image->setImageData(QImage(2, 2, QImage::Format_RGB32));
    const std::function<void()> clipboards[] = {
        [] { QApplication::clipboard()->clear(); },
        [] { QApplication::clipboard()->setText(QString()); },
        [image] { QApplication::clipboard()->setMimeData(image); },
    };
    for (const auto& fill : clipboards) {
        start(QStringLiteral("abc"), 1, 1);
        fill();
        e->mnuPaste->trigger();
        EXPECT_EQ(box->Text(), QStringLiteral("abc"));
        EXPECT_EQ(box->SelStart(), 1);
        EXPECT_EQ(box->SelLength(), 1);
        EXPECT_EQ(box->Tag, QString());
    }
}

// The commands change the text of a locked box: the lock stops typing only.
TEST_F(EditingCommandsTest, CommandsChangeALockedDocument) {
    start(QStringLiteral("abc"), 0, 1);
    box->setLocked(true);
    e->mnuCut->trigger();
    e->mnuPaste->trigger();
    box->select(0, 3);
    e->mnuUcase->trigger();
    EXPECT_EQ(box->Text(), QStringLiteral("ABC"));
}

TEST_F(EditingCommandsTest, TheKeysReachTheMenuItems) {
    start(QStringLiteral("abc"));
    box->setFocus();
    struct Key {
        QKeySequence keys;
        QAction* item;
    };
    for (const Key& k :
         {Key{Qt::CTRL | Qt::Key_A, e->mnuAllSel}, Key{Qt::CTRL | Qt::Key_C, e->mnuCopy},
          Key{Qt::CTRL | Qt::Key_X, e->mnuCut}, Key{Qt::CTRL | Qt::Key_V, e->mnuPaste}}) {
        SCOPED_TRACE(k.keys.toString().toStdString());
        QSignalSpy triggered(k.item, &QAction::triggered);
        QTest::keySequence(box, k.keys);
        EXPECT_EQ(triggered.count(), 1);
    }
    EXPECT_EQ(box->Text(), QStringLiteral("abc"));  // all cut, then pasted back
}

TEST_F(EditingCommandsTest, SelectAllTakesTheWholeTextAndTheFocus) {
    start(QStringLiteral("a\r\nb"), 1, 0);
    e->mnuAllSel->trigger();
    EXPECT_EQ(box->SelStart(), 0);
    EXPECT_EQ(box->SelLength(), 4);
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(box->Tag, QString());
}

struct ConversionCase {
    const char* name;
    QAction* frmEdit::*item;
    const char16_t* expected;
};

// ASCII, full-width letters and digit, hiragana, katakana with voiced marks,
// half-width katakana, the kana with no hiragana in the documents' code
// page, and spaces of both widths.
constexpr char16_t kSample[] = u"aB１Ｃｄ かがカガｶﾞヴヵヶ　";

TEST_F(EditingCommandsTest, TheSixConversionsReplaceTheSelectionWithTheCaretBehindIt) {
    const ConversionCase cases[] = {
        {"lower case", &frmEdit::mnuLcase, u"ab１ｃｄ かがカガｶﾞヴヵヶ　"},
        {"upper case", &frmEdit::mnuUcase, u"AB１ＣＤ かがカガｶﾞヴヵヶ　"},
        {"hiragana", &frmEdit::mnuHiragana, u"aB１Ｃｄ かがかがｶﾞヴヵヶ　"},
        {"katakana", &frmEdit::mnuKatakana, u"aB１Ｃｄ カガカガｶﾞヴヵヶ　"},
        {"half width", &frmEdit::mnuNarrow, u"aB1Cd かがｶｶﾞｶﾞｳﾞヵヶ "},
        {"full width", &frmEdit::mnuWide, u"ａＢ１Ｃｄ　かがカガガヴヵヶ　"},
    };
    const QString sample = QString::fromUtf16(kSample);
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString expected = QString::fromUtf16(c.expected);
        // The sample selected between two lines that stay as they are.
        start(QStringLiteral("Zz\r\n") + sample + QStringLiteral("\r\nZz"), 4,
              static_cast<int32_t>(sample.size()));
        (e->*c.item)->trigger();
        EXPECT_EQ(box->Text(), QStringLiteral("Zz\r\n") + expected + QStringLiteral("\r\nZz"));
        EXPECT_EQ(box->SelStart(), 4 + expected.size());
        EXPECT_EQ(box->SelLength(), 0);
        EXPECT_EQ(box->Tag, QStringLiteral("変更あり"));
        box->undo();
        EXPECT_EQ(box->Text(), QStringLiteral("Zz\r\n") + sample + QStringLiteral("\r\nZz"))
            << "undone in one step";

        // Nothing selected: nothing changes.
        start(sample, 2, 0);
        (e->*c.item)->trigger();
        EXPECT_EQ(box->Text(), sample);
        EXPECT_EQ(box->Tag, QString());
    }
}

TEST_F(EditingCommandsTest, TheFontDialogStartsOnTheBoxsFontAndOkSetsIt) {
    start(QStringLiteral("abc"));
    dialogs.chooseFont({QStringLiteral("IPAGothic"), 20.5, true, true});
    e->mnuFont->trigger();
    ASSERT_EQ(dialogs.calls().size(), 1u);
    const DialogCall& call = dialogs.calls()[0];
    EXPECT_EQ(call.kind, DialogKind::Font);
    EXPECT_EQ(call.flags, 3);
    // The font the box really shows, under a name the font dialog can find
    // in its list (the box asks for a substituted Windows name).
    EXPECT_EQ(call.font.name, QFontInfo(box->font()).family());
    EXPECT_TRUE(QFontDatabase::families().contains(call.font.name)) << call.font.name.toStdString();
    EXPECT_DOUBLE_EQ(call.font.size, 11.25);
    EXPECT_FALSE(call.font.bold);
    EXPECT_FALSE(call.font.italic);

    const QFont font = box->font();
    EXPECT_EQ(font.family(), QStringLiteral("IPAGothic"));
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 20.5);
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.italic());
    EXPECT_EQ(box->Tag, QString());
}

TEST_F(EditingCommandsTest, CancellingTheFontOrAColourDialogChangesNothing) {
    const QFont font = box->font();
    const QColor fore = box->ForeColor();
    const QColor back = box->BackColor();
    for (QAction* item : {e->mnuFont, e->mnuStrColor, e->mnuBackColor}) {
        dialogs.cancel();
        item->trigger();
    }
    EXPECT_EQ(dialogs.calls().size(), 3u);
    EXPECT_EQ(box->font(), font);
    EXPECT_EQ(box->ForeColor(), fore);
    EXPECT_EQ(box->BackColor(), back);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(EditingCommandsTest, ADialogThatFailsChangesNothingAndIsLogged) {
    const QFont font = box->font();
    const QColor fore = box->ForeColor();
    const QColor back = box->BackColor();
    static QStringList logged;
    logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& m) { logged << m; });
    for (QAction* item : {e->mnuFont, e->mnuStrColor, e->mnuBackColor}) {
        dialogs.fail();
        item->trigger();
    }
    qInstallMessageHandler(previous);
    EXPECT_EQ(box->font(), font);
    EXPECT_EQ(box->ForeColor(), fore);
    EXPECT_EQ(box->BackColor(), back);
    EXPECT_TRUE(boxes.shown().empty());
    ASSERT_EQ(logged.size(), 3) << logged.join(u'\n').toStdString();
    EXPECT_TRUE(logged[0].contains(QStringLiteral("the dialog failed")));
}

// The common dialog's colour is never reset: the text colour dialog starts
// on what the last colour dialog left there.
TEST_F(EditingCommandsTest, TheTextColourDialogStartsOnTheLastColourValue) {
    const QColor back = box->BackColor();
    dialogs.chooseColor(Qt::red);  // text colour, the first in the run
    e->mnuStrColor->trigger();
    dialogs.chooseColor(Qt::yellow);  // background
    e->mnuBackColor->trigger();
    dialogs.chooseColor(Qt::blue);  // text colour again
    e->mnuStrColor->trigger();
    dialogs.cancel();  // background, cancelled
    e->mnuBackColor->trigger();
    dialogs.cancel();  // text colour: starts on the background's preset
    e->mnuStrColor->trigger();

    const auto& calls = dialogs.calls();
    ASSERT_EQ(calls.size(), 5u);
    for (const DialogCall& call : calls) {
        EXPECT_EQ(call.kind, DialogKind::Color);
        EXPECT_EQ(call.flags, 11);
    }
    EXPECT_EQ(calls[0].color, QColor(Qt::black));
    EXPECT_EQ(calls[1].color, back);
    EXPECT_EQ(calls[2].color, QColor(Qt::yellow));
    EXPECT_EQ(calls[3].color, QColor(Qt::yellow));  // the background as it now is
    EXPECT_EQ(calls[4].color, QColor(Qt::yellow));
    EXPECT_EQ(box->ForeColor(), QColor(Qt::blue));
    EXPECT_EQ(box->BackColor(), QColor(Qt::yellow));
    EXPECT_EQ(box->Tag, QString());
}

}  // namespace
}  // namespace morisora::testing
