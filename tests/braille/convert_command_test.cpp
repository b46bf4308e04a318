#include "app/frmVar.h"
#include "braille/frmTenStyle.h"
#include "braille_fixture.h"
#include "platform/settings.h"

namespace morisora::testing {
namespace {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

using ConvertCommandTest = BrailleTest;

const QString kAppTitle = QStringLiteral("もりそら For Windows");

void expectWarning(const platform::MessageBoxRequest& box, const QString& text) {
    EXPECT_EQ(box.text, text);
    EXPECT_EQ(box.icon, MsgIcon::Warning);
    EXPECT_EQ(box.buttons, MsgButtons::Ok);
    EXPECT_EQ(box.title, kAppTitle);
}

void expectCloseConfirmation(const platform::MessageBoxRequest& box) {
    EXPECT_EQ(box.text, QStringLiteral("保存されませんが、終了してもよろしいですか？"));
    EXPECT_EQ(box.title, QStringLiteral("点字ウィンドウの終了確認"));
    EXPECT_EQ(box.buttons, MsgButtons::OkCancel);
    EXPECT_EQ(box.icon, MsgIcon::Question);
    EXPECT_EQ(box.defaultButton, MsgAnswer::Cancel);
}

TEST_F(ConvertCommandTest, RefusedWhileAnyOtherWindowIsOpenOrTheTextIsEmpty) {
    const QString otherForms = QStringLiteral("点訳するテキスト以外のフォームを閉じてください");
    struct Case {
        const char* name;
        std::function<void()> arrange;
        QString text;
        QString message;
    };
    const Case cases[] = {
        {"empty text", [] {}, QString(), QStringLiteral("何かテキストを入力してください")},
        {"version dialog", [] { editor()->mnuVar->trigger(); }, QStringLiteral("あ"), otherForms},
        {"braille format dialog", [] { editor()->mnuTenStyle->trigger(); }, QStringLiteral("あ"),
         otherForms},
        {"braille window of an earlier run", [this] { convert(QStringLiteral("あ")); },
         QStringLiteral("い"), otherForms},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        const QStringList before = loadedNames();
        editor()->txtEdit->setText(c.text);
        mdlEdit::gEditorOnly = true;
        mdlEdit::gCheckView = false;
        mdlEdit::gOverflowAsked = true;
        boxes.clear();
        boxes.answer(MsgAnswer::Ok);
        pressF5();
        ASSERT_EQ(boxes.shown().size(), 1u);
        expectWarning(boxes.shown()[0], c.message);
        EXPECT_EQ(loadedNames(), before);
        // The flags are set even when the command is refused.
        EXPECT_FALSE(mdlEdit::gEditorOnly);
        EXPECT_TRUE(mdlEdit::gCheckView);
        EXPECT_FALSE(mdlEdit::gOverflowAsked);
        // Back to the frame and the editor alone.
        for (const char* name : {"frmVar", "frmTenStyle", "frmTenji"})
            if (QWidget* w = loadedForm(QString::fromLatin1(name))) {
                if (auto* t = qobject_cast<frmTenji*>(w))
                    t->closeWithoutConfirmation();
                else
                    w->close();
            }
        settle();
        ASSERT_EQ(loadedNames(), (QStringList{"frmMain", "frmEdit"}));
    }
}

TEST_F(ConvertCommandTest, CompletedRunShowsTheFirstPageBelowTheEditor) {
    // Two source lines, a blank one between, the second wrapping at its space.
    mdlEdit::gCharsPerLine = 10;
    convert(QStringLiteral("あい　う\r\n\r\nあああああ　いいいいいいいい\r\n"));
    EXPECT_TRUE(boxes.shown().empty());

    frmTenji* t = tenji();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(loadedNames(), (QStringList{"frmMain", "frmEdit", "frmTenji"}));
    const std::vector<std::u16string> lines{u"あい　う", u"あああああ　", u"いいいいいいいい"};
    EXPECT_EQ(t->lstCompText, lines);
    EXPECT_EQ(t->lstBaseText.size(), 4u);
    EXPECT_EQ(mdlEdit::gBrailleLineCount, 3);
    EXPECT_EQ(t->vsTenji->maximum(), 3);
    EXPECT_EQ(t->vsTenji->value(), 0);
    EXPECT_TRUE(mdlEdit::gCheckView);
    EXPECT_FALSE(mdlEdit::gEditorOnly);
    // Drawn through to the end of the document.
    EXPECT_EQ(mdlEdit::gTopLine, 3);

    // Open and active, below the editor, each the frame's full width.
    EXPECT_EQ(frame->activeChild(), t);
    EXPECT_EQ(frame->mdiArea()->activeSubWindow(), t);
    EXPECT_EQ(editor()->geometry().top(), 0);
    EXPECT_EQ(t->geometry().top(), editor()->geometry().bottom() + 1);
    EXPECT_EQ(t->width(), frame->clientSize().width());
    EXPECT_EQ(t->windowTitle(), QString());
    EXPECT_EQ(t->minimumSize(), t->maximumSize()) << "fixed single border";

    const QImage image = page();
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(rowCells(image, row, true), expected(lines[row], true)) << "row " << row;
    EXPECT_TRUE(blankBelow(image, 3, true));

    // The scratch file is in the program folder.
    EXPECT_TRUE(std::filesystem::exists(program.path() / "morisora.dat"));
}

TEST_F(ConvertCommandTest, ATextOfLineBreaksOnlyGivesAnEmptyPageAndAnEmptyRange) {
    convert(QStringLiteral("\r\n\r\n"));
    ASSERT_NE(tenji(), nullptr);
    EXPECT_TRUE(tenji()->lstCompText.empty());
    EXPECT_EQ(tenji()->vsTenji->maximum(), 0);
    EXPECT_TRUE(blankBelow(page(), 0, true));
}

struct OverflowCase {
    const char* name;
    MsgAnswer question;
    std::optional<MsgAnswer> confirmation;  // after No
    bool windowOpen;
    int32_t linesKept;
};

class OverflowTest : public BrailleTest, public ::testing::WithParamInterface<OverflowCase> {};

TEST_P(OverflowTest, TheQuestionAndWhatTheWindowDoesAfterIt) {
    const OverflowCase& c = GetParam();
    mdlEdit::gWarnOverflow = true;
    mdlEdit::gLinesPerPage = 2;
    boxes.answer(c.question);
    if (c.question == MsgAnswer::No) boxes.answer(MsgAnswer::Ok);  // 点訳を中止しました。
    if (c.confirmation) boxes.answer(*c.confirmation);
    convert(QStringLiteral("あ\r\nい\r\nう\r\nあい"));

    const auto& shown = boxes.shown();
    ASSERT_GE(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, QStringLiteral("点訳後の文書は１ページ内に入りません。続けますか？"));
    EXPECT_EQ(shown[0].title, QStringLiteral("確認"));
    EXPECT_EQ(shown[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(shown[0].icon, MsgIcon::None);
    if (c.question == MsgAnswer::No) {
        ASSERT_EQ(shown.size(), 3u);
        expectWarning(shown[1], QStringLiteral("点訳を中止しました。"));
        expectCloseConfirmation(shown[2]);
    } else {
        EXPECT_EQ(shown.size(), 1u) << "asked once";
    }
    settle();

    frmTenji* t = tenji();
    ASSERT_EQ(t != nullptr, c.windowOpen);
    EXPECT_EQ(mdlEdit::gBrailleLineCount, c.linesKept);
    if (!t) {
        EXPECT_EQ(loadedNames(), (QStringList{"frmMain", "frmEdit"}));
        EXPECT_EQ(mdlEdit::gTopLine, 0);
        return;
    }
    EXPECT_EQ(static_cast<int32_t>(t->lstCompText.size()), c.linesKept);
    if (c.question == MsgAnswer::Yes) {
        EXPECT_EQ(t->vsTenji->maximum(), 4);
        EXPECT_EQ(rowCells(page(), 3, true), expected(u"あい", true));
    } else {
        // Kept, but not drawn, and the range not set.
        EXPECT_EQ(t->vsTenji->maximum(), 32767);
        EXPECT_TRUE(blankBelow(page(), 0, true));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, OverflowTest,
    ::testing::Values(OverflowCase{"Yes", MsgAnswer::Yes, std::nullopt, true, 4},
                      OverflowCase{"NoThenOk", MsgAnswer::No, MsgAnswer::Ok, false, 0},
                      OverflowCase{"NoThenCancel", MsgAnswer::No, MsgAnswer::Cancel, true, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConvertCommandTest, WordSpacingAbortKeepsTheLinesStoredSoFarUndrawn) {
    boxes.answer(MsgAnswer::Ok);
    convert(QStringLiteral("あい\r\nう\r\n") + QString(40, QChar(u'あ')));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(boxes.shown()[0].text.startsWith(QStringLiteral("ひょっとして、分かち書き")));

    frmTenji* t = tenji();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->lstCompText, (std::vector<std::u16string>{u"あい", u"う"}));
    EXPECT_EQ(t->vsTenji->maximum(), 32767);
    EXPECT_TRUE(blankBelow(page(), 0, true));

    // Moving the bar draws the stored lines from its new position.
    t->vsTenji->setValue(1);
    EXPECT_EQ(rowCells(page(), 0, true), expected(u"う", true));
    EXPECT_TRUE(blankBelow(page(), 1, true));
}

TEST_F(ConvertCommandTest, RunsThatStoreNothingCloseTheWindowWithoutAsking) {
    struct Case {
        const char* name;
        QString text;
        std::function<void(const std::filesystem::path&)> arrange;
        QString messageStart;
    };
    QString tooManyLines;
    for (int i = 0; i < 32768; ++i) tooManyLines += QStringLiteral("あ\r\n");
    tooManyLines.chop(2);
    const Case cases[] = {
        {"scratch file cannot be written", QStringLiteral("あ"),
         [](const std::filesystem::path& folder) {
             // A folder where the file should be stops root too.
             std::filesystem::create_directories(folder / "morisora.dat");
         },
         QStringLiteral("作業ファイル morisora.dat を読み書きできないため点訳できません。")},
        {"too many source lines", tooManyLines, [](const std::filesystem::path&) {},
         QStringLiteral("テキストが32767行を超えているため")},
        {"first line too long", QString(40000, QChar(u'あ')), [](const std::filesystem::path&) {},
         QStringLiteral("テキストの1行目が長すぎる")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder cache;
        ASSERT_EQ(setenv("XDG_CACHE_HOME", cache.path().c_str(), 1), 0);
        c.arrange(program.path());
        c.arrange(cache.path() / "morisora");
        boxes.clear();
        boxes.answer(MsgAnswer::Ok);
        convert(c.text);
        settle();
        unsetenv("XDG_CACHE_HOME");
        std::filesystem::remove_all(program.path() / "morisora.dat");

        ASSERT_EQ(boxes.shown().size(), 1u) << "no confirmation";
        EXPECT_TRUE(boxes.shown()[0].text.startsWith(c.messageStart))
            << boxes.shown()[0].text.toStdString();
        EXPECT_EQ(boxes.shown()[0].icon, MsgIcon::Warning);
        EXPECT_EQ(loadedNames(), (QStringList{"frmMain", "frmEdit"}));
        EXPECT_EQ(mdlEdit::gBrailleLineCount, 0);
    }
}

TEST_F(ConvertCommandTest, CharactersTheCodePageLacksAreAskedAboutFirst) {
    const QString text = QStringLiteral("ゔぁいおりん　\u00E9");
    const QString question = QStringLiteral(
        "この文書には Shift_JIS で扱えない文字が 1 文字あります：\u00E9\n"
        "点訳すると、その文字は「?」に置き換わります。点訳しますか？");

    // No: nothing is converted, and the braille window goes without a word.
    boxes.answer(MsgAnswer::No);
    convert(text);
    settle();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, question);
    EXPECT_EQ(boxes.shown()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(boxes.shown()[0].icon, MsgIcon::Warning);
    EXPECT_EQ(boxes.shown()[0].defaultButton, MsgAnswer::No);
    EXPECT_EQ(boxes.shown()[0].title, kAppTitle);
    EXPECT_EQ(loadedNames(), (QStringList{"frmMain", "frmEdit"}));
    EXPECT_EQ(mdlEdit::gBrailleLineCount, 0);

    // Yes: ゔ in its code page spelling, the other character as "?".
    boxes.clear();
    boxes.answer(MsgAnswer::Yes);
    boxes.answer(MsgAnswer::Ok);  // "?" has no cell picture, as the window says
    convert(text);
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[0].text, question);
    ASSERT_NE(tenji(), nullptr);
    EXPECT_EQ(tenji()->runLists.compText, (std::vector<std::u16string>{u"六はいおりん　?"}));
}

TEST_F(ConvertCommandTest, ALimitReachedAfterLinesWereStoredKeepsThemAsTheAbortDoes) {
    boxes.answer(MsgAnswer::Ok);
    convert(QStringLiteral("あい\r\n") + QString(40000, QChar(u'あ')));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(boxes.shown()[0].text.startsWith(QStringLiteral("テキストの2行目が長すぎる")));
    ASSERT_NE(tenji(), nullptr);
    EXPECT_EQ(tenji()->lstCompText, (std::vector<std::u16string>{u"あい"}));
    EXPECT_EQ(tenji()->vsTenji->maximum(), 32767);

    // The window is closed as usual, with its confirmation.
    boxes.answer(MsgAnswer::Ok);
    tenji()->mnuClose->trigger();
    settle();
    ASSERT_EQ(boxes.shown().size(), 2u);
    expectCloseConfirmation(boxes.shown()[1]);
    EXPECT_EQ(tenji(), nullptr);
}

TEST_F(ConvertCommandTest, TheStandardNotationItemIsRememberedAndF5WritesIt) {
    QAction* item = editor()->mnuNotation;
    EXPECT_TRUE(item->isCheckable());
    EXPECT_FALSE(item->isChecked()) << "off until the user turns it on";
    EXPECT_FALSE(platform::readStandardNotation());

    item->trigger();
    EXPECT_TRUE(item->isChecked());
    EXPECT_TRUE(mdlEdit::gStandardNotation);
    EXPECT_TRUE(platform::readStandardNotation()) << "remembered for the next run";
    // The ASCII space is a word space and a full-width letter a letter in
    // the standard notation, both mere characters in the basic one.
    convert(QStringLiteral("あ ａ\r\n"));
    EXPECT_TRUE(boxes.shown().empty());
    ASSERT_NE(tenji(), nullptr);
    EXPECT_EQ(tenji()->lstCompText, (std::vector<std::u16string>{u"あ　外a"}));

    item->trigger();
    EXPECT_FALSE(mdlEdit::gStandardNotation);
    EXPECT_FALSE(platform::readStandardNotation());
}

}  // namespace
}  // namespace morisora::testing
