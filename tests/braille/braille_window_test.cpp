#include <QAccessible>
#include <QMenuBar>
#include <QSettings>
#include <QWheelEvent>
#include <algorithm>
#include <functional>
#include <limits>
#include <map>

#include "app/frmVar.h"
#include "braille_fixture.h"
#include "platform/printer_settings.h"
#include "platform/settings.h"
#include "platform/twips.h"
#include "support/pdf_output.h"
#include "tools/cell_images.h"

namespace morisora::testing {
namespace {

using platform::MsgAnswer;

using BrailleWindowTest = BrailleTest;

// Line i of the document is i + 1 cells of あ, い and う in turn, so each row
// tells which line it shows.
QString numberedLines(int n) {
    QString text;
    for (int i = 0; i < n; ++i) {
        QString line;
        for (int k = 0; k <= i; ++k) line += QChar(u"あいう"[k % 3]);
        text += line + (i + 1 < n ? QStringLiteral("\r\n") : QString());
    }
    return text;
}

// The line numbers shown row by row, from the number of cells in each row.
std::vector<int> linesShown(const QImage& image, bool checkView) {
    std::vector<int> shown;
    for (int row = 0; row < 6; ++row) {
        const auto cells = BrailleTest::rowCells(image, row, checkView);
        if (cells.empty()) break;
        shown.push_back(static_cast<int>(cells.size()) - 1);
    }
    return shown;
}

TEST_F(BrailleWindowTest, CellsStepByOneAndAHalfWidthsRoundedHalfToEvenInBothViews) {
    convert(QStringLiteral("あいうあいうあいうあいう\r\nい"));
    const std::u16string first = u"あいうあいうあいうあいう";
    // The check view: from 20 twips, 222, 424, 626 and so on.
    EXPECT_EQ(checkColumns(4), (std::vector<int32_t>{20, 222, 424, 626}));
    EXPECT_EQ(rowCells(page(), 0, true), expected(first, true));
    EXPECT_EQ(rowCells(page(), 1, true), expected(u"い", true));

    // The print view, from the right: the picture's inner width less 255.
    tenji()->mnuReverse->trigger();
    EXPECT_EQ(rowCells(page(), 0, false), expected(first, false));
    EXPECT_EQ(rowCells(page(), 1, false), expected(u"い", false));
    // The first cell's left edge is 255 twips left of the page's right edge.
    EXPECT_EQ(tenji()->picTenji->width() - px(printColumns(1)[0]), px(255));
}

TEST_F(BrailleWindowTest, ScrollingDrawsSixLinesFromTheBarsPositionAndNothingWhileDragging) {
    convert(numberedLines(10));
    frmTenji* t = tenji();
    EXPECT_EQ(linesShown(page(), true), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(mdlEdit::gTopLine, 6);

    t->vsTenji->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(linesShown(page(), true), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    t->vsTenji->setValue(7);
    EXPECT_EQ(linesShown(page(), true), (std::vector<int>{7, 8, 9}));
    EXPECT_TRUE(blankBelow(page(), 3, true));
    EXPECT_EQ(mdlEdit::gTopLine, 10);
    t->vsTenji->setValue(10);
    EXPECT_TRUE(blankBelow(page(), 0, true));

    // Dragging the thumb: nothing until it is let go.
    t->vsTenji->setSliderDown(true);
    t->vsTenji->setSliderPosition(2);
    EXPECT_TRUE(blankBelow(page(), 0, true));
    t->vsTenji->setSliderDown(false);
    EXPECT_EQ(linesShown(page(), true), (std::vector<int>{2, 3, 4, 5, 6, 7}));
}

TEST_F(BrailleWindowTest, ToggleShowsTheOtherViewFromLineZeroAndLeavesTheBarAlone) {
    convert(numberedLines(20));
    frmTenji* t = tenji();
    t->vsTenji->setValue(4);
    EXPECT_FALSE(t->mnuPrint->isVisible());
    EXPECT_EQ(t->mnuReverse->text(), QStringLiteral("印刷用に反転して表示(&R)"));

    // Ctrl+R as the user presses it.
    QTest::keyClick(t->picTenji, Qt::Key_R, Qt::ControlModifier);
    EXPECT_FALSE(mdlEdit::gCheckView);
    EXPECT_EQ(t->vsTenji->value(), 4);
    EXPECT_EQ(linesShown(page(), false), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(page().pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(t->mnuReverse->text(), QStringLiteral("確認用に反転して表示"));
    EXPECT_TRUE(t->mnuPrint->isVisible());
    EXPECT_TRUE(t->mnuPageStyle->isVisible());

    // The next step draws from the bar's new position, in this view.
    t->vsTenji->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(linesShown(page(), false), (std::vector<int>{5, 6, 7, 8, 9, 10}));

    t->mnuReverse->trigger();
    EXPECT_TRUE(mdlEdit::gCheckView);
    EXPECT_EQ(linesShown(page(), true), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(t->mnuReverse->text(), QStringLiteral("印刷用に反転して表示"));
    EXPECT_FALSE(t->mnuPrint->isVisible());
    EXPECT_EQ(t->mnuReverse->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
}

TEST_F(BrailleWindowTest, AMissingPictureStopsThePageThereWithOneMessage) {
    // ア has no picture; A is drawn from a's.
    boxes.answer(MsgAnswer::Ok);
    convert(QStringLiteral("あい\r\nう\r\nいアう\r\nあ"));
    ASSERT_EQ(boxes.shown().size(), 1u);
    const auto& box = boxes.shown()[0];
    // The long-standing text first, then where: the cell, its braille line,
    // and its source line.
    EXPECT_EQ(box.text, QStringLiteral("対応していない文字が入力されています\n"
                                       "文字「ア」(U+30A2)　点字の3行目　テキストの3行目"));
    EXPECT_EQ(box.icon, platform::MsgIcon::Warning);
    EXPECT_EQ(box.title, QStringLiteral("もりそら For Windows"));

    const QImage image = page();
    EXPECT_EQ(rowCells(image, 0, true), expected(u"あい", true));
    EXPECT_EQ(rowCells(image, 1, true), expected(u"う", true));
    EXPECT_EQ(rowCells(image, 2, true), expected(u"い", true));
    EXPECT_TRUE(blankBelow(image, 3, true));
    // Left at the line and the cell that failed.
    EXPECT_EQ(mdlEdit::gTopLine, 2);
    EXPECT_EQ(mdlEdit::gDrawX, 222);
    EXPECT_EQ(mdlEdit::gDrawY, 2 * 480);
    // The document itself is complete.
    EXPECT_EQ(tenji()->lstCompText.size(), 4u);
}

TEST_F(BrailleWindowTest, TheMessageCountsSourceLinesApartFromBrailleLines) {
    // An empty source line gives no braille line.
    boxes.answer(MsgAnswer::Ok);
    convert(QStringLiteral("あ\r\n\r\nいアう"));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text,
              QStringLiteral("対応していない文字が入力されています\n"
                             "文字「ア」(U+30A2)　点字の2行目　テキストの3行目"));
}

TEST_F(BrailleWindowTest, CapitalAndSmallLettersShareOnePicture) {
    convert(QStringLiteral("a\r\nA"));
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(tenji()->lstCompText, (std::vector<std::u16string>{u"外a", u"外大A"}));
    EXPECT_EQ(rowCells(page(), 0, true), expected(u"外a", true));
    EXPECT_EQ(rowCells(page(), 1, true), expected(u"外大a", true));
}

TEST_F(BrailleWindowTest, ThePageIsKeptAndTheLayoutFollowsTheWindow) {
    convert(numberedLines(3));
    frmTenji* t = tenji();
    const QImage drawn = page();
    // Painting the window again shows the kept drawing: nothing is drawn anew.
    // (The cursor and the page-end marks go over it, never into it.)
    t->picTenji->setMarks({}, {});
    const QImage shown = t->picTenji->grab().toImage().convertToFormat(drawn.format());
    EXPECT_EQ(shown.copy(0, 0, 200, 100), drawn.copy(0, 0, 200, 100));

    // The bar against the right edge, the page beside it, both down to the
    // status line along the bottom.
    const QWidget* client = t->widget();
    const int bar = px(255);
    const int status = t->lblStatus->height();
    EXPECT_GT(status, 0);
    EXPECT_EQ(t->lblStatus->geometry().bottom(), client->height() - 1);
    EXPECT_EQ(t->vsTenji->geometry(),
              QRect(client->width() - bar, 0, bar, client->height() - status));
    EXPECT_EQ(t->picTenji->geometry(),
              QRect(0, 0, client->width() - bar, client->height() - status));
    EXPECT_FALSE(t->cmdUp->isVisible());
    EXPECT_FALSE(t->cmdDown->isVisible());

    // Resizing moves the controls but draws nothing.
    t->setFixedSize(t->width() - 100, t->height() + 40);
    EXPECT_EQ(t->vsTenji->geometry().right(), client->width() - 1);
    EXPECT_EQ(t->picTenji->height(), client->height() - status);
    EXPECT_EQ(page().copy(0, 0, 200, 100), drawn.copy(0, 0, 200, 100));
}

TEST_F(BrailleWindowTest, CloseConfirmationDecidesAndOkDiscardsTheDocument) {
    convert(numberedLines(3));
    frmTenji* t = tenji();
    t->vsTenji->setValue(1);

    boxes.answer(MsgAnswer::Cancel);
    t->mnuClose->trigger();
    settle();
    ASSERT_EQ(tenji(), t);
    EXPECT_EQ(t->lstCompText.size(), 3u);
    EXPECT_EQ(mdlEdit::gBrailleLineCount, 3);

    // The window's own close box asks the same.
    boxes.answer(MsgAnswer::Ok);
    t->close();
    settle();
    ASSERT_EQ(boxes.shown().size(), 2u);
    for (const auto& box : boxes.shown()) {
        EXPECT_EQ(box.text, QStringLiteral("保存されませんが、終了してもよろしいですか？"));
        EXPECT_EQ(box.defaultButton, MsgAnswer::Cancel);
    }
    EXPECT_EQ(tenji(), nullptr);
    EXPECT_EQ(mdlEdit::gBrailleLineCount, 0);
    EXPECT_EQ(mdlEdit::gTopLine, 0);
    EXPECT_TRUE(mdlEdit::gCheckView);
    EXPECT_EQ(loadedNames(), (QStringList{"frmMain", "frmEdit"}));

    // A new conversion may start.
    convert(QStringLiteral("う"));
    ASSERT_NE(tenji(), nullptr);
    EXPECT_EQ(tenji()->lstCompText, (std::vector<std::u16string>{u"う"}));
}

TEST_F(BrailleWindowTest, ClosingTheFrameAsksTheBrailleWindowToo) {
    convert(QStringLiteral("あ"));
    editor()->txtEdit->Tag.clear();
    boxes.answer(MsgAnswer::Cancel);
    frame->close();
    settle();
    EXPECT_EQ(loadedNames(), (QStringList{"frmMain", "frmEdit", "frmTenji"}));
    EXPECT_FALSE(ended);
    EXPECT_EQ(mdlEdit::gBrailleLineCount, 1);

    // OK here but Cancel at the editor's question: nothing closes, so the
    // braille window stays as it was, shown and with its document.
    editor()->txtEdit->Tag = mdlEdit::kModified;
    boxes.answer(MsgAnswer::Ok);
    boxes.answer(MsgAnswer::Cancel);
    frame->close();
    settle();
    ASSERT_EQ(boxes.shown().size(), 3u);
    EXPECT_EQ(boxes.shown()[2].buttons, platform::MsgButtons::YesNoCancel);
    EXPECT_EQ(loadedNames(), (QStringList{"frmMain", "frmEdit", "frmTenji"}));
    EXPECT_TRUE(tenji()->isVisible());
    EXPECT_EQ(mdlEdit::gBrailleLineCount, 1);
    EXPECT_EQ(rowCells(page(), 0, true), expected(u"あ", true));
}

TEST_F(BrailleWindowTest, MenusAndTheirItemsActLikeTheEditorsNamesakes) {
    convert(QStringLiteral("あ"));
    frmTenji* t = tenji();
    // The frame shows the braille window's menus while it is active.
    QStringList bar;
    for (QAction* a : frame->menuBar()->actions()) bar << a->text();
    EXPECT_EQ(bar, (QStringList{"ファイル(&F)", "表示(&V)", "ヘルプ(&H)"}));
    QStringList file;
    for (QAction* a : t->mnuFile->actions())
        if (a->isVisible()) file << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(file, (QStringList{"閉じる(&C)", "-", "点字ファイルを開く(&R)...",
                                 "点字ファイルに書き出す(&E)...", "-", "点字プリンタへ出力(&B)...",
                                 "プリンタの設定(&S)...", "実寸の点字で印刷", "-", "かなに戻す(&T)",
                                 "-", "終わる(&X)"}));
    EXPECT_EQ(t->mnuVar->text(), QStringLiteral("バージョン情報(&V)..."));

    t->mnuVar->trigger();
    EXPECT_NE(platform::LoadedWindows::instance().find<frmVar>(), nullptr);

    // Exit ends the program without the braille window's confirmation.
    editor()->txtEdit->Tag.clear();
    t->mnuExit->trigger();
    EXPECT_TRUE(ended);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(BrailleWindowTest, PrintItemPrintsTheWholeDocumentAndSetupShowsThePrinterDialog) {
    const QString pdf = QString::fromStdU16String((program.path() / "braille.pdf").u16string());
    PdfOutput output(platform::applicationPrinter(), pdf);
    QString text;
    for (int i = 0; i < 25; ++i) text += QStringLiteral("あい　う\r\n");
    convert(text);
    frmTenji* t = tenji();
    t->mnuReverse->trigger();
    // From line 0, whatever the screen shows.
    t->vsTenji->setValue(10);
    ASSERT_TRUE(t->mnuPrint->isVisible());
    t->mnuPrint->trigger();
    EXPECT_EQ(pdfPageCount(pdf), 2);
    EXPECT_TRUE(t->lstPrint.empty());

    dialogs.cancel();
    t->mnuPageStyle->trigger();
    ASSERT_EQ(dialogs.calls().size(), 1u);
    EXPECT_EQ(dialogs.calls()[0].kind, DialogKind::PrintSetup);
    EXPECT_EQ(dialogs.calls()[0].flags, 64);
    EXPECT_TRUE(boxes.shown().empty());
}

// --- Working in the window: the keys, the wheel, the status line, the zoom.

TEST(BrailleStatus, LinesAndPagesOfTheFormat) {
    const struct {
        const char* name;
        int32_t cursor, count, perPage;
        const char16_t* text;
    } cases[] = {
        {"empty document", 0, 0, 24, u"行 0 / 0　ページ 0 / 0"},
        {"first line", 0, 340, 24, u"行 1 / 340　ページ 1 / 15"},
        {"last line of page 1", 23, 340, 24, u"行 24 / 340　ページ 1 / 15"},
        {"first line of page 2", 24, 340, 24, u"行 25 / 340　ページ 2 / 15"},
        {"a full last page", 47, 48, 24, u"行 48 / 48　ページ 2 / 2"},
        {"cursor past the end reads as the last line", 99, 5, 2, u"行 5 / 5　ページ 3 / 3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(braille::statusText(c.cursor, c.count, c.perPage), QString::fromUtf16(c.text))
            << c.name;
}

TEST_F(BrailleWindowTest, KeysMoveTheLineCursorAndThePageFollowsThroughTheBar) {
    mdlEdit::gLinesPerPage = 4;
    convert(numberedLines(20));
    frmTenji* t = tenji();
    EXPECT_TRUE(t->picTenji->hasFocus());
    const struct {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        int32_t cursor, top;
    } steps[] = {
        {"Down stays on the page", Qt::Key_Down, {}, 1, 0},
        {"PageDown moves both by six", Qt::Key_PageDown, {}, 7, 6},
        {"Up within the page", Qt::Key_Up, {}, 6, 6},
        {"Up past the top scrolls one line", Qt::Key_Up, {}, 5, 5},
        {"Ctrl+End shows the last page full", Qt::Key_End, Qt::ControlModifier, 19, 14},
        {"Down at the end stays", Qt::Key_Down, {}, 19, 14},
        {"PageUp", Qt::Key_PageUp, {}, 13, 8},
        {"Ctrl+Home", Qt::Key_Home, Qt::ControlModifier, 0, 0},
        {"Up at the start stays", Qt::Key_Up, {}, 0, 0},
    };
    for (const auto& s : steps) {
        QTest::keyClick(t->picTenji, Qt::Key(s.key), s.modifiers);
        EXPECT_EQ(t->lineCursor, s.cursor) << s.name;
        EXPECT_EQ(t->vsTenji->value(), s.top) << s.name;
        // The page is drawn from the bar's position, as the bar itself draws it.
        EXPECT_EQ(linesShown(page(), true).front(), s.top) << s.name;
        EXPECT_EQ(t->lblStatus->text(), braille::statusText(s.cursor, 20, 4)) << s.name;
    }
    EXPECT_EQ(t->lblStatus->text(), QStringLiteral("行 1 / 20　ページ 1 / 5"));
}

TEST_F(BrailleWindowTest, TheWheelScrollsThePageAndTheCursorStaysOnIt) {
    convert(numberedLines(20));
    frmTenji* t = tenji();
    const QPoint at(20, 20);
    QWheelEvent down(at, t->picTenji->mapToGlobal(at), {}, {0, -240}, Qt::NoButton, {},
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(t->picTenji, &down);
    EXPECT_EQ(t->vsTenji->value(), 2);
    EXPECT_EQ(linesShown(page(), true).front(), 2);
    EXPECT_EQ(t->lineCursor, 2);  // carried down with the page
    QWheelEvent up(at, t->picTenji->mapToGlobal(at), {}, {0, 120}, Qt::NoButton, {},
                   Qt::NoScrollPhase, false);
    QApplication::sendEvent(t->picTenji, &up);
    EXPECT_EQ(t->vsTenji->value(), 1);
    EXPECT_EQ(t->lineCursor, 2);
}

// After a toggle the page shows lines 0 to 5 while the bar stays: what the
// page tells of its lines, and where the keys and the wheel move from, is
// the page shown, never the bar's position.
TEST_F(BrailleWindowTest, AfterAToggleTheKeysTheNumbersAndTheStatusFollowThePageShown) {
    convert(numberedLines(20));
    frmTenji* t = tenji();
    braille::setLineNumbersShown(true);
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(t->picTenji);
    ASSERT_NE(access, nullptr);
    const auto end = [](frmTenji* w) {
        QTest::keyClick(w->picTenji, Qt::Key_End, Qt::ControlModifier);
    };
    const auto press = [](Qt::Key key) {
        return [key](frmTenji* w) { QTest::keyClick(w->picTenji, key); };
    };
    const auto wheelDown = [](frmTenji* w) {
        const QPoint at(20, 20);
        QWheelEvent down(at, w->picTenji->mapToGlobal(at), {}, {0, -240}, Qt::NoButton, {},
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(w->picTenji, &down);
    };
    const struct {
        const char* name;
        int32_t barBefore, rowBefore;  // the page before the toggle, the cursor's row on it
        std::function<void(frmTenji*)> then;
        int32_t top, cursor, bar;  // after
    } cases[] = {
        {"the toggle alone keeps the cursor's row", 14, 5, nullptr, 0, 5, 14},
        {"Ctrl+End with the bar already at the last page", 14, 5, end, 14, 19, 14},
        {"Ctrl+End with the bar at the very end", 20, 0, end, 14, 19, 14},
        {"Ctrl+Home", 14, 5,
         [](frmTenji* w) { QTest::keyClick(w->picTenji, Qt::Key_Home, Qt::ControlModifier); }, 0, 0,
         0},
        {"Down stays on the page shown", 8, 2, press(Qt::Key_Down), 0, 3, 0},
        {"Up stays on the page shown", 8, 2, press(Qt::Key_Up), 0, 1, 0},
        {"Down past the page shown", 8, 5, press(Qt::Key_Down), 1, 6, 1},
        {"PageDown from the page shown", 8, 2, press(Qt::Key_PageDown), 6, 8, 6},
        {"the wheel from the page shown", 8, 2, wheelDown, 2, 2, 2},
    };
    for (const auto& c : cases) {
        for (const bool toPrintView : {true, false}) {
            const std::string where =
                std::string(c.name) + (toPrintView ? ", to the print view" : ", to the check view");
            // The view the toggle leaves, at the page and the row asked for.
            if (mdlEdit::gCheckView != toPrintView) t->mnuReverse->trigger();
            QTest::keyClick(t->picTenji, Qt::Key_Home, Qt::ControlModifier);
            if (c.barBefore == 20) {
                t->vsTenji->setValue(20);
            } else {
                for (int i = 0; i < c.barBefore + c.rowBefore; ++i)
                    QTest::keyClick(t->picTenji, Qt::Key_Down);
                t->vsTenji->setValue(c.barBefore);
            }
            ASSERT_EQ(t->vsTenji->value(), c.barBefore) << where;
            QTest::keyClick(t->picTenji, Qt::Key_R, Qt::ControlModifier);
            ASSERT_EQ(mdlEdit::gCheckView, !toPrintView) << where;
            if (c.then) c.then(t);

            const bool check = mdlEdit::gCheckView;
            const auto shown = linesShown(page(), check);
            ASSERT_FALSE(shown.empty()) << where;
            EXPECT_EQ(shown.front(), c.top) << where;
            EXPECT_EQ(t->vsTenji->value(), c.bar) << where;
            EXPECT_EQ(t->lineCursor, c.cursor) << where;
            const auto& numbers = t->picTenji->lineNumbers();
            ASSERT_EQ(numbers.size(), shown.size()) << where;
            for (size_t i = 0; i < numbers.size(); ++i)
                EXPECT_EQ(numbers[i].text.toStdString(), std::to_string(shown[i] + 1))
                    << where << ", row " << i;
            // The frame around the cursor's row, and the cells of that row are the
            // cursor's line.
            const int row = c.cursor - c.top;
            const QRect frame = t->picTenji->cursorMark();
            EXPECT_TRUE(frame.contains(QPoint(frame.center().x(), rowTop(row) + kPicHeight / 2)))
                << where;
            EXPECT_EQ(shown[size_t(row)], c.cursor) << where;
            const QString status = braille::statusText(c.cursor, 20, mdlEdit::gLinesPerPage);
            EXPECT_EQ(t->lblStatus->text().toStdString(), status.toStdString()) << where;
            EXPECT_EQ(access->text(QAccessible::Name).toStdString(),
                      (QStringLiteral("点字ページ　") + status).toStdString())
                << where;
            EXPECT_EQ(access->textInterface()->text(0, -1).toStdString(),
                      braille::lineForReading(*t, c.cursor).toStdString())
                << where;
        }
    }
}

TEST_F(BrailleWindowTest, ThinMarksWhereTheFormatsPagesEnd) {
    mdlEdit::gLinesPerPage = 4;
    convert(numberedLines(12));
    frmTenji* t = tenji();
    // Lines 0-5 shown: page 1 ends after line 3, in the gap below it.
    const int pitch = 2 * kPicHeight;
    EXPECT_EQ(t->picTenji->pageEndMarks(),
              (std::vector<int>{3 * pitch + kPicHeight + kPicHeight / 2}));
    t->vsTenji->setValue(2);  // lines 2-7: pages end after 3 and 7
    EXPECT_EQ(t->picTenji->pageEndMarks(),
              (std::vector<int>{1 * pitch + kPicHeight + kPicHeight / 2,
                                5 * pitch + kPicHeight + kPicHeight / 2}));
    t->vsTenji->setValue(6);  // lines 6-11: after 7; none after the last line
    EXPECT_EQ(t->picTenji->pageEndMarks(),
              (std::vector<int>{1 * pitch + kPicHeight + kPicHeight / 2}));
    // The marks are painted over the page, not into its kept drawing.
    EXPECT_TRUE(rowCells(page(), 0, true).size() > 0);
}

// The pixels of the cells (whatever is not the page's ground) that the window
// shows otherwise than they were painted.
int dotPixelsHidden(const QImage& kept, const QImage& shown, const QColor& ground) {
    int hidden = 0;
    for (int y = 0; y < kept.height(); ++y)
        for (int x = 0; x < kept.width(); ++x)
            if (kept.pixelColor(x, y) != ground && shown.pixelColor(x, y) != kept.pixelColor(x, y))
                ++hidden;
    return hidden;
}

TEST_F(BrailleWindowTest, TheCursorFrameNeverCoversADotOfItsLine) {
    // The installed pictures, with their dots: ⠉ (dots 1 and 4) on the page's
    // first line, a full line of ⠿ to both ends, ⠤ (dots 3 and 6) on the last.
    QString error;
    ASSERT_TRUE(tools::writeCellImageSets(QString::fromStdString(program.path().string()), &error))
        << error.toStdString();
    convert(QStringLiteral("うう\r\n") + QString(32, u'め') +
            QStringLiteral("\r\nあ\r\nあ\r\nあ\r\n「あ」\r\nあ"));
    frmTenji* t = tenji();
    ASSERT_EQ(t->lstCompText[1].size(), 32u);
    const QColor focused(0, 120, 215);
    const struct {
        const char* name;
        int line;
        int dotRow;  // a row of dots the line's cells hold: 0 at the top, 2 at the bottom
    } lines[] = {{"the page's first line", 0, 0},
                 {"a full line", 1, 0},
                 {"a full line", 1, 2},
                 {"the page's last line", 5, 2}};
    for (const bool checkView : {true, false}) {
        const QColor ground = checkView ? QColor(Qt::black) : QColor(Qt::white);
        for (int scale = 1; scale <= 4; ++scale) {
            braille::setZoomScale(scale);
            const int cell = tools::kCellHeight * scale;
            for (const auto& l : lines) {
                const std::string where = std::string(l.name) +
                                          (checkView ? ", check" : ", print") + " view, zoom " +
                                          std::to_string(scale);
                QTest::keyClick(t->picTenji, Qt::Key_Home, Qt::ControlModifier);
                for (int i = 0; i < l.line; ++i) QTest::keyClick(t->picTenji, Qt::Key_Down);
                ASSERT_EQ(t->lineCursor, l.line) << where;
                ASSERT_TRUE(t->picTenji->hasFocus()) << where;
                const QImage kept = page();
                const QImage shown = t->picTenji->grab().toImage().convertToFormat(kept.format());
                // There are dots to see: the row's centre is the dot colour.
                const int top = l.line * 2 * cell;
                const int dotCentre = top + (2 + 4 * l.dotRow) * scale + scale / 2;
                const QColor ink = checkView ? QColor(Qt::white) : QColor(Qt::black);
                int dots = 0;
                for (int x = 0; x < kept.width(); ++x) dots += kept.pixelColor(x, dotCentre) == ink;
                EXPECT_GT(dots, 0) << where;
                EXPECT_EQ(dotPixelsHidden(kept, shown, ground), 0) << where;
                // Beside the cells only the frame's sides, at the box's ends: no
                // edge broken up between the cells.
                int strays = 0;
                for (int y = std::max(top - 2, 0); y < top + cell + 2; ++y)
                    for (int x = 2; x < shown.width() - 2; ++x)
                        strays += shown.pixelColor(x, y) == focused;
                EXPECT_EQ(strays, 0) << where;
                // The frame is there all the same: its bottom edge in the gap below.
                bool framed = false;
                for (int y = top + cell; y < top + 2 * cell && !framed; ++y)
                    framed = shown.pixelColor(shown.width() / 2, y) == focused;
                EXPECT_TRUE(framed) << where;
            }
        }
        braille::setZoomScale(1);
        t->mnuReverse->trigger();
    }
}

// How much of a frame side, `width` columns from `left`, shows between the
// frame's top and bottom edges, on the page: "whole", "none", or "partly" (a
// side cut around a cell).
std::string sideShown(const QImage& shown, int left, int width, const QRect& frame,
                      const QColor& colour) {
    int on = 0, all = 0;
    const int edge = braille::PictureBox::kFrameWidth;
    for (int y = std::max(frame.top() + edge, 0);
         y <= std::min(frame.bottom() - edge, shown.height() - 1); ++y)
        for (int x = left; x < left + width; ++x, ++all) on += shown.pixelColor(x, y) == colour;
    return on == all ? "whole" : on == 0 ? "none" : "partly";
}

// Whether the columns from `left` hold nothing but the page's ground over
// the frame's rows: no dot, not even a faint one, next to a side.
bool groundOnly(const QImage& kept, int left, int width, const QRect& frame, const QColor& ground) {
    for (int y = std::max(frame.top(), 0); y <= std::min(frame.bottom(), kept.height() - 1); ++y)
        for (int x = left; x < left + width; ++x)
            if (kept.pixelColor(x, y) != ground) return false;
    return true;
}

TEST_F(BrailleWindowTest, TheCursorFramesSidesAreWholeAndClearOfTheCellsOrLeftOut) {
    QString error;
    ASSERT_TRUE(tools::writeCellImageSets(QString::fromStdString(program.path().string()), &error))
        << error.toStdString();
    // A full line of ⠿, one cell of ⠿, and half a line.
    convert(QString(32, u'め') + QStringLiteral("\r\nめ\r\n") + QString(16, u'め'));
    frmTenji* t = tenji();
    const QColor focused(0, 120, 215);
    const int w = braille::PictureBox::kFrameWidth;
    const int standard = t->width();
    for (const bool checkView : {true, false}) {
        const QColor ground = checkView ? QColor(Qt::black) : QColor(Qt::white);
        for (int scale = 1; scale <= 4; ++scale) {
            braille::setZoomScale(scale);
            // The window as tiled, and as narrow as its design size.
            for (const int width : {standard, platform::pixelsFromTwipsX(7335)}) {
                t->setFixedWidth(width);
                mdlEdit::gTopLine = t->vsTenji->value();
                braille::DrawBraillePage();
                for (int line = 0; line < 3; ++line) {
                    const std::string where = std::string(checkView ? "check" : "print") +
                                              " view, zoom " + std::to_string(scale) + ", window " +
                                              std::to_string(width) + ", line " +
                                              std::to_string(line);
                    QTest::keyClick(t->picTenji, Qt::Key_Home, Qt::ControlModifier);
                    for (int i = 0; i < line; ++i) QTest::keyClick(t->picTenji, Qt::Key_Down);
                    ASSERT_EQ(t->lineCursor, line) << where;
                    const QImage kept = page();
                    const QImage shown =
                        t->picTenji->grab().toImage().convertToFormat(kept.format());
                    const QRect frame = t->picTenji->cursorMark();
                    const int right = shown.width() - w;
                    // The check view's cells begin a pixel inside the box: no
                    // room for a left side there. Every other side is whole.
                    EXPECT_EQ(sideShown(shown, 0, w, frame, focused), checkView ? "none" : "whole")
                        << where;
                    EXPECT_EQ(sideShown(shown, right, w, frame, focused), "whole") << where;
                    // A side shown keeps its own width of ground from the dots.
                    if (!checkView) {
                        EXPECT_TRUE(groundOnly(kept, w, w, frame, ground)) << where;
                    }
                    EXPECT_TRUE(groundOnly(kept, right - w, w, frame, ground)) << where;
                }
            }
        }
        braille::setZoomScale(1);
        t->setFixedWidth(standard);
        t->mnuReverse->trigger();
    }
}

TEST_F(BrailleWindowTest, AtEveryZoomThePrintViewsFirstAndLastCellsAreWhollyOnThePage) {
    convert(QString(32, u'あ'));
    frmTenji* t = tenji();
    t->mnuReverse->trigger();
    for (int scale = 1; scale <= 4; ++scale) {
        braille::setZoomScale(scale);
        const QImage image = page();
        const int y = scale * kPicHeight / 2;
        // From the page's right edge: the ground, then the whole of the first
        // cell, あ, as wide as its picture.
        int x = image.width() - 1;
        while (x >= 0 && image.pixelColor(x, y) == QColor(Qt::white)) --x;
        const int right = x;
        while (x >= 0 && image.pixelColor(x, y) == printColour(u'あ')) --x;
        EXPECT_LT(right, image.width() - 1) << "zoom " << scale;
        EXPECT_EQ(right - x, scale * kPicWidth) << "zoom " << scale;
        if (scale == 1) {
            EXPECT_EQ(image.width() - (x + 1), px(255));  // as it always was
        }
        // The line's last cell, at the left, is whole too.
        x = 0;
        while (x < image.width() && image.pixelColor(x, y) == QColor(Qt::white)) ++x;
        const int left = x;
        while (x < image.width() && image.pixelColor(x, y) == printColour(u'あ')) ++x;
        EXPECT_GT(left, 0) << "zoom " << scale;
        EXPECT_EQ(x - left, scale * kPicWidth) << "zoom " << scale;
    }
}

// The columns of the page the window shows, in the page's pixels.
std::pair<int, int> columnsInView(const frmTenji& t) {
    const int from = t.scrTenji->horizontalScrollBar()->value();
    return {from, from + t.scrTenji->viewport()->width()};
}

// The leftmost and rightmost pixels of cells on the page's row `y`.
std::pair<int, int> cellsAcross(const QImage& image, int y, const QColor& ground) {
    int left = image.width(), right = -1;
    for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, y) != ground) left = std::min(left, x), right = std::max(right, x);
    return {left, right};
}

TEST_F(BrailleWindowTest, AZoomedPageWiderThanTheWindowShowsWhereItsLinesBegin) {
    // A full line and a short one, whose cells lie only at the line's start.
    convert(QString(32, u'あ') + QStringLiteral("\r\nいう"));
    frmTenji* t = tenji();
    const int tiled = t->width();
    bool wide = false;
    for (int scale = 2; scale <= 4; ++scale) {
        for (const bool narrow : {false, true}) {
            const std::string where =
                "zoom " + std::to_string(scale) + (narrow ? ", narrowed" : ", as sized");
            braille::setZoomScale(scale);
            if (narrow) t->setFixedWidth(platform::pixelsFromTwipsX(7335));
            ASSERT_TRUE(mdlEdit::gCheckView) << where;
            // The check view from the left, where its lines begin.
            EXPECT_EQ(t->scrTenji->horizontalScrollBar()->value(), 0) << where;
            // The print view, and a zoom or a resize in it: from the right.
            for (const int step : {0, 1, 2}) {
                if (step == 0) t->mnuReverse->trigger();
                if (step == 1 && scale < 4) braille::setZoomScale(scale + 1);
                if (step == 1 && scale == 4) braille::setZoomScale(scale - 1);
                if (step == 2) t->setFixedWidth(t->width() - 60);
                const auto [from, to] = columnsInView(*t);
                wide = wide || from > 0;
                // Where each line begins, the rightmost cell, is in view, and
                // the whole of the short line.
                const int zoom = braille::zoomScale();
                const QImage image = page();
                for (const int row : {0, 1}) {
                    const int y = (2 * row + 1) * kPicHeight * zoom - kPicHeight * zoom / 2;
                    const auto [left, right] = cellsAcross(image, y, QColor(Qt::white));
                    const std::string at =
                        where + ", step " + std::to_string(step) + ", line " + std::to_string(row);
                    ASSERT_GE(right, 0) << at;
                    EXPECT_GE(right, from) << at;
                    EXPECT_LT(right, to) << at;
                    if (row == 1) {
                        EXPECT_GE(left, from) << at;
                    }
                }
                braille::setZoomScale(scale);
            }
            // Back to the check view: from the left again.
            t->mnuReverse->trigger();
            EXPECT_EQ(t->scrTenji->horizontalScrollBar()->value(), 0) << where;
            t->setFixedWidth(tiled);
        }
    }
    // The page was wider than the window at least once: the case this is about.
    EXPECT_TRUE(wide);
}

TEST_F(BrailleWindowTest, APageTallerThanTheWindowHasOneVerticalBarAndEveryLineComesIntoView) {
    // The installed pictures, the size the page is laid out for.
    QString error;
    ASSERT_TRUE(tools::writeCellImageSets(QString::fromStdString(program.path().string()), &error))
        << error.toStdString();
    convert(numberedLines(20));
    frmTenji* t = tenji();
    braille::setZoomScale(4);
    // As low as the window's design: six lines at four times do not fit.
    t->setFixedHeight(platform::pixelsFromTwipsY(5055));
    const int cell = 4 * tools::kCellHeight, pitch = 2 * cell;
    QWidget* view = t->scrTenji->viewport();
    ASSERT_GT(t->picTenji->height(), view->height());
    ASSERT_GE(view->height(), cell);
    for (const bool checkView : {true, false}) {
        const std::string where = checkView ? "check view" : "print view";
        // The line bar alone; the page is not narrowed for another.
        std::vector<QScrollBar*> vertical;
        for (QScrollBar* bar : t->findChildren<QScrollBar*>())
            if (bar->orientation() == Qt::Vertical && bar->isVisibleTo(t)) vertical.push_back(bar);
        EXPECT_EQ(vertical, std::vector<QScrollBar*>{t->vsTenji}) << where;
        EXPECT_GE(t->picTenji->width(), view->width()) << where;

        // The lines the window shows whole at the bar's position.
        const auto inView = [&] {
            std::vector<int> lines;
            const int from = t->scrTenji->verticalScrollBar()->value();
            for (int row = 0; row < 6; ++row)
                if (row * pitch >= from && row * pitch + cell <= from + view->height())
                    lines.push_back(t->pageTop + row);
            return lines;
        };
        // With the keys: the line under the cursor, on every row of the page.
        QTest::keyClick(t->picTenji, Qt::Key_Home, Qt::ControlModifier);
        for (int line = 0; line < 6; ++line) {
            if (line > 0) QTest::keyClick(t->picTenji, Qt::Key_Down);
            ASSERT_EQ(t->pageTop, 0) << where;
            const auto lines = inView();
            EXPECT_EQ(std::ranges::count(lines, line), 1) << where << ", line " << line;
        }
        // With the mouse on the bar alone, down and up again: the line it
        // chooses comes into view, whatever the keys scrolled to before.
        for (const auto step :
             {QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub}) {
            for (int i = 0; i < 20; ++i) {
                t->vsTenji->triggerAction(step);
                const int top = t->vsTenji->value();
                ASSERT_EQ(t->pageTop, top) << where;
                const auto lines = inView();
                if (top < 20) {
                    EXPECT_EQ(std::ranges::count(lines, top), 1) << where << ", the bar at " << top;
                    // The cursor stays where it can be seen.
                    EXPECT_EQ(std::ranges::count(lines, t->lineCursor), 1)
                        << where << ", the bar at " << top;
                }
            }
        }
        t->mnuReverse->trigger();
    }
}

TEST_F(BrailleWindowTest, LineNumbersInTheMarginTheViewLeavesFree) {
    convert(numberedLines(8));
    frmTenji* t = tenji();
    EXPECT_EQ(t->mnuLineNumbers->text(), QStringLiteral("行番号(&N)"));
    EXPECT_FALSE(t->mnuLineNumbers->isChecked());
    EXPECT_TRUE(t->picTenji->lineNumbers().empty());
    t->mnuLineNumbers->trigger();
    EXPECT_TRUE(braille::lineNumbersShown());
    t->vsTenji->setValue(3);
    const auto& numbers = t->picTenji->lineNumbers();
    ASSERT_EQ(numbers.size(), 5u);  // lines 4 to 8
    EXPECT_EQ(numbers.front().text, QStringLiteral("4"));
    EXPECT_EQ(numbers.back().text, QStringLiteral("8"));
    // Right of the cells in the check view, clear of the longest line.
    EXPECT_GT(numbers.front().place.left(), px(checkColumns(9).back()) + kPicWidth);
    EXPECT_EQ(numbers[1].place.top(), 2 * kPicHeight);
    t->mnuReverse->trigger();  // the print view: the cells from the right, numbers at the left
    EXPECT_EQ(t->picTenji->lineNumbers().front().place.left(), 0);
    t->mnuLineNumbers->trigger();
    EXPECT_TRUE(t->picTenji->lineNumbers().empty());
}

// A document of `lines` lines of one あ, the last six full lines of 32.
QString longDocument(int lines) {
    QString text;
    for (int i = 0; i < lines; ++i)
        text +=
            (i < lines - 6 ? QStringLiteral("あ") : QString(32, u'あ')) + QStringLiteral("\r\n");
    return text;
}

// The least gap, in pixels, between a line number's text and its line's
// cells on the page; each number's text must lie wholly on the page.
int numberClearance(const frmTenji& t, bool checkView, const std::string& where) {
    const QImage image = t.picTenji->image().toImage();
    const QColor ground = checkView ? QColor(Qt::black) : QColor(Qt::white);
    const QFontMetrics metrics = t.picTenji->fontMetrics();
    int least = std::numeric_limits<int>::max();
    EXPECT_FALSE(t.picTenji->lineNumbers().empty()) << where;
    for (const auto& n : t.picTenji->lineNumbers()) {
        const int y = n.place.center().y();
        int first = image.width(), last = -1;  // the line's cells
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != ground) first = std::min(first, x), last = x;
        EXPECT_GE(last, 0) << where << ", line " << n.text.toStdString();
        const int right = n.place.right();  // the text keeps to the right of its place
        const int left = right + 1 - metrics.horizontalAdvance(n.text);
        EXPECT_GE(left, 0) << where << ", line " << n.text.toStdString();
        EXPECT_LT(right, image.width()) << where << ", line " << n.text.toStdString();
        least = std::min(least, checkView ? left - (last + 1) : first - (right + 1));
    }
    return least;
}

TEST_F(BrailleWindowTest, LineNumbersOfFiveDigitsKeepAsClearOfTheCellsAsFourDigitsDo) {
    braille::setLineNumbersShown(true);
    std::map<std::string, int> fourDigits;
    for (const int lines : {9999, 10000}) {
        convert(longDocument(lines));
        frmTenji* t = tenji();
        ASSERT_EQ(mdlEdit::gBrailleLineCount, lines);
        const int tiled = t->width();
        int digit = 0;  // the widest digit of the numbers' font
        for (char16_t d = u'0'; d <= u'9'; ++d)
            digit = std::max(digit, t->picTenji->fontMetrics().horizontalAdvance(QChar(d)));
        for (const bool checkView : {true, false}) {
            for (int scale = 1; scale <= 4; ++scale) {
                braille::setZoomScale(scale);
                // As the program sizes the window, then as narrow as its design
                // size leaves it.
                for (const bool narrow : {false, true}) {
                    if (narrow) t->setFixedWidth(platform::pixelsFromTwipsX(7335));
                    QTest::keyClick(t->picTenji, Qt::Key_Home, Qt::ControlModifier);
                    QTest::keyClick(t->picTenji, Qt::Key_End, Qt::ControlModifier);
                    const std::string where = std::string(checkView ? "check" : "print") +
                                              " view, zoom " + std::to_string(scale) +
                                              (narrow ? ", narrow" : "");
                    ASSERT_EQ(t->picTenji->lineNumbers().back().text, QString::number(lines))
                        << where;
                    const int clearance = numberClearance(*t, checkView, where);
                    if (lines < 10000) {
                        fourDigits[where] = clearance;
                        // Where the numbers have always been.
                        const QRect place = t->picTenji->lineNumbers().front().place;
                        EXPECT_EQ(place.left(), checkView ? t->picTenji->width() - 48 : 0) << where;
                        EXPECT_EQ(place.width(), 42) << where;
                        const QSize page = t->picTenji->size(), window = t->size();
                        braille::setLineNumbersShown(false);
                        EXPECT_EQ(t->picTenji->size(), page) << where;
                        EXPECT_EQ(t->size(), window) << where;
                        braille::setLineNumbersShown(true);
                    } else {
                        // Where four digits keep more than a digit's width clear, a
                        // fifth may take that room; where they keep less, it must
                        // come no nearer.
                        EXPECT_GE(clearance, std::min(fourDigits[where], digit + 1)) << where;
                    }
                }
                t->setFixedWidth(tiled);
            }
            braille::setZoomScale(1);
            t->mnuReverse->trigger();
        }
        boxes.answer(MsgAnswer::Ok);
        t->close();
        settle();
        ASSERT_EQ(tenji(), nullptr);
    }
}

TEST_F(BrailleWindowTest, ZoomDrawsTheLargerPicturesAndIsRemembered) {
    convert(numberedLines(3));
    frmTenji* t = tenji();
    const QSize standard = t->size();
    const auto view = t->mnuView->actions();
    auto item = [&](const char* name) { return t->findChild<QAction*>(name); };
    ASSERT_TRUE(item("mnuZoomIn") && item("mnuZoomOut") && item("mnuZoomReset"));
    EXPECT_TRUE(view.contains(item("mnuZoomIn")));
    EXPECT_EQ(item("mnuZoomIn")->text(), QStringLiteral("拡大(&I)"));
    EXPECT_EQ(item("mnuZoomOut")->text(), QStringLiteral("縮小(&O)"));
    EXPECT_EQ(item("mnuZoomReset")->text(), QStringLiteral("標準の大きさ"));
    EXPECT_EQ(item("mnuZoomIn")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Plus));
    EXPECT_EQ(item("mnuZoomOut")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Minus));
    EXPECT_EQ(item("mnuZoomReset")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));

    item("mnuZoomIn")->trigger();
    item("mnuZoomIn")->trigger();
    EXPECT_EQ(braille::zoomScale(), 3);
    EXPECT_EQ(t->imgTenji.size(), QSize(3 * kPicWidth, 3 * kPicHeight));
    // The page is drawn with the larger pictures: line 1 at three times the pitch.
    const QImage image = page();
    EXPECT_EQ(image.pixelColor(px(20) + 1, 3 * 2 * kPicHeight + 5), checkColour(u'あ'));
    EXPECT_EQ(image.pixelColor(px(20) + 3 * kPicWidth - 1, 3 * 2 * kPicHeight + 5),
              checkColour(u'あ'));
    // The window grows for the page, within the frame.
    EXPECT_GE(t->width(), standard.width());
    EXPECT_GT(t->height(), standard.height());
    EXPECT_LE(t->geometry().bottom(), frame->mdiArea()->viewport()->height() - 1);
    EXPECT_EQ(QSettings(QStringLiteral("morisora"), QStringLiteral("morisora"))
                  .value(QStringLiteral("braille/zoom"))
                  .toInt(),
              3);

    item("mnuZoomIn")->trigger();
    item("mnuZoomIn")->trigger();
    EXPECT_EQ(braille::zoomScale(), 4);  // no further than four
    item("mnuZoomOut")->trigger();
    EXPECT_EQ(braille::zoomScale(), 3);
    item("mnuZoomReset")->trigger();
    EXPECT_EQ(braille::zoomScale(), 1);
    EXPECT_EQ(t->size(), standard);
    EXPECT_EQ(t->imgTenji.size(), QSize(kPicWidth, kPicHeight));
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(BrailleWindowTest, RealSizeItemShowsTheRememberedChoiceAndKeepsTheNewOne) {
    platform::writeRealSizePrint(true);
    convert(QStringLiteral("あ"));
    frmTenji* t = tenji();
    EXPECT_EQ(t->mnuRealSize->text(), QStringLiteral("実寸の点字で印刷"));
    EXPECT_TRUE(t->mnuRealSize->isCheckable());
    EXPECT_TRUE(t->mnuRealSize->isChecked());
    const auto stored = [] {
        return QSettings(QStringLiteral("morisora"), QStringLiteral("morisora"))
            .value(QStringLiteral("print/realSizeBraille"));
    };
    t->mnuRealSize->trigger();
    EXPECT_EQ(stored(), QVariant(false));
    t->mnuRealSize->trigger();
    EXPECT_EQ(stored(), QVariant(true));
    platform::writeRealSizePrint(false);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(BrailleWindowTest, TheAccessiblePageReadsTheLineUnderTheCursor) {
    convert(QStringLiteral("あい\r\n\r\nうあ"));
    frmTenji* t = tenji();
    QAccessibleInterface* page = QAccessible::queryAccessibleInterface(t->picTenji);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->role(), QAccessible::EditableText);
    EXPECT_TRUE(page->state().readOnly);
    EXPECT_TRUE(page->state().focusable);
    EXPECT_EQ(page->text(QAccessible::Name), QStringLiteral("点字ページ　行 1 / 2　ページ 1 / 1"));
    EXPECT_FALSE(page->text(QAccessible::Description).isEmpty());
    QAccessibleTextInterface* text = page->textInterface();
    ASSERT_NE(text, nullptr);
    // The cells as Unicode braille, an ideographic space, the source line.
    const QString first = braille::lineForReading(*t, 0);
    EXPECT_EQ(text->text(0, text->characterCount()), first);
    EXPECT_TRUE(first.endsWith(QStringLiteral("\u3000あい"))) << first.toStdString();
    EXPECT_GE(first.front().unicode(), 0x2800);
    EXPECT_LE(first.front().unicode(), 0x28FF);
    QTest::keyClick(t->picTenji, Qt::Key_Down);
    EXPECT_TRUE(text->text(0, -1).endsWith(QStringLiteral("\u3000うあ")));  // source line 3
    EXPECT_EQ(page->text(QAccessible::Name), QStringLiteral("点字ページ　行 2 / 2　ページ 1 / 1"));
}

}  // namespace
}  // namespace morisora::testing
