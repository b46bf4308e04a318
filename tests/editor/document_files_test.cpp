#include "editor/document_files.h"

#include <sys/resource.h>

#include <QDir>
#include <QRandomGenerator>
#include <csignal>

#include "support/app_fixture.h"

namespace morisora::testing {
namespace {

using platform::MsgAnswer;
using namespace mdlEdit;

const QString kFilter = QStringLiteral(
    "ﾃｷｽﾄﾌｧｲﾙ(*.txt,*.ini)|*.txt;*.ini|HTMLﾌｧｲﾙ(*.html,*.htm)|*.html;*.htm|すべてのﾌｧｲﾙ(*.*)|*.*");

using DocumentFilesTest = AppTest;

// What a file on disk opens as, in the editor's CR LF terms. One line break
// at the end of the file is the file's own ending, never part of the text.
struct ReadCase {
    const char* name;
    QByteArray bytes;
    QString text;
};

const ReadCase kReadCases[] = {
    {"EmptyFile", "", ""},
    {"OnlyCrLfIsAnEmptyText", "\r\n", ""},
    {"TextWithItsEnding", "abc\r\n", "abc"},
    {"NoEndingAtAll", "abc", "abc"},
    {"TrailingEmptyLineKept", "abc\r\n\r\n", "abc\r\n"},
    {"LoneCrIsALineBreak", "a\rb\r", "a\r\nb"},
    {"LoneLfIsALineBreak", "a\nb\n", "a\r\nb"},
    {"Cp932Kana", "\x82\xc4\x82\xf1\x82\xb6\x81\x40\x82\xa0\r\n", "てんじ　あ"},
    {"WaveDash", "\x81\x60\r\n", "～"},
    {"InvalidBytesBecomeReplacementCharacters", "a\x82\r\n", "a\xEF\xBF\xBD"},
};

TEST_F(DocumentFilesTest, FilesOpenAsTheirTextWithoutTheEndingLineBreak) {
    for (const ReadCase& c : kReadCases) {
        SCOPED_TRACE(c.name);
        writeFile("r.txt", c.bytes);
        openFromFrame(path("r.txt"));
        ASSERT_NE(editor(), nullptr);
        EXPECT_EQ(editor()->txtEdit->Text(), c.text);
    }
}

TEST_F(DocumentFilesTest, SaveThenOpenGivesBackTheSavedTextEveryTime) {
    const QString texts[] = {QStringLiteral("abc"), QString(),
                             QStringLiteral("一行目\r\n\r\n三行目\r\n"),
                             QStringLiteral("点字　てんじ～")};
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        writeFile("rt.txt", "");
        openFromFrame(path("rt.txt"));
        for (int round = 0; round < 3; ++round) {
            editor()->txtEdit->setText(text);
            editor()->mnuSave->trigger();
            EXPECT_EQ(readFile("rt.txt"), QByteArray::fromStdString(editor::documentBytes(text)));
            openFromFrame(path("rt.txt"));
            EXPECT_EQ(editor()->txtEdit->Text(), text);
        }
    }
}

TEST_F(DocumentFilesTest, FilesAreWrittenInCodePage932WithOneCrLfAtTheEnd) {
    editor()->txtEdit->setText(QStringLiteral("てんじ\r\nＡ～"));
    dialogs.chooseFile(path("k.txt"));
    editor()->mnuSaveAs->trigger();
    EXPECT_EQ(readFile("k.txt"), QByteArray("\x82\xc4\x82\xf1\x82\xb6\r\n\x82\x60\x81\x60\r\n"));
}

TEST_F(DocumentFilesTest, CharactersTheCodePageLacksAreSavedOnlyWhenTheUserAgrees) {
    writeFile("q.txt", "old\r\n");
    openFromFrame(path("q.txt"));
    editor()->txtEdit->setText(QStringLiteral("てんじ😀é"));

    boxes.answer(MsgAnswer::No);
    editor()->mnuSave->trigger();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].defaultButton, MsgAnswer::No);
    EXPECT_TRUE(boxes.shown()[0].text.contains(QStringLiteral("2 文字")));
    EXPECT_EQ(readFile("q.txt"), QByteArray("old\r\n"));
    EXPECT_EQ(editor()->txtEdit->Tag, kModified);

    // No at the close question's save leaves the window open with its text.
    boxes.answer(MsgAnswer::Yes);
    boxes.answer(MsgAnswer::No);
    editor()->mnuClose->trigger();
    ASSERT_NE(editor(), nullptr);

    boxes.answer(MsgAnswer::Yes);
    editor()->mnuSave->trigger();
    EXPECT_EQ(readFile("q.txt"), QByteArray("\x82\xc4\x82\xf1\x82\xb6??\r\n"));
    EXPECT_EQ(editor()->txtEdit->Tag, QString());

    // A text the code page holds asks nothing.
    editor()->txtEdit->setText(QStringLiteral("まって\u301C"));
    editor()->mnuSave->trigger();
    EXPECT_EQ(boxes.shown().size(), 4u);
}

TEST_F(DocumentFilesTest, OpenFromTheFrameShowsTheFileCleanAndTitled) {
    writeFile("o.txt", "abc\r\n");
    openFromFrame(path("o.txt"));
    ASSERT_EQ(dialogs.calls().size(), 1u);
    const DialogCall& call = dialogs.calls()[0];
    EXPECT_EQ(call.kind, DialogKind::Open);
    EXPECT_EQ(call.file.title, QStringLiteral("ファイルを開く"));
    EXPECT_EQ(call.file.flags, 0);
    EXPECT_EQ(call.file.filter, kFilter);
    EXPECT_EQ(call.file.fileName, QString());

    frmEdit* e = editor();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->windowTitle(), path("o.txt"));
    EXPECT_EQ(e->txtEdit->Tag, QString());
    EXPECT_TRUE(e->mnuCut->isEnabled());
    EXPECT_FALSE(e->txtEdit->isLocked());
    EXPECT_EQ(e->geometry(), QRect(QPoint(0, 0), frame->clientSize()));
    EXPECT_EQ(gFilePath, QString());

    // Closing it unchanged asks nothing.
    e->mnuClose->trigger();
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(DocumentFilesTest, AnEmptyFileOpensWithTheSixItemsDisabled) {
    writeFile("e.txt", "\r\n");
    openFromFrame(path("e.txt"));
    EXPECT_FALSE(editor()->mnuCut->isEnabled());
    EXPECT_FALSE(editor()->mnuStrConvert->menuAction()->isEnabled());
}

TEST_F(DocumentFilesTest, CancellingTheOpenDialogLeavesTheFrameWithoutAnEditor) {
    editor()->close();
    settle();
    dialogs.cancel();
    frame->mnuOpen->trigger();
    EXPECT_EQ(loadedNames(), QStringList{"frmMain"});
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(DocumentFilesTest, ReadOnlyStopsTypingButNotSaving) {
    writeFile("ro.txt", "abc\r\n");
    openFromFrame(path("ro.txt"), /*readOnly=*/true);
    frmEdit* e = editor();
    EXPECT_TRUE(e->txtEdit->isLocked());
    QTest::keyClicks(e->txtEdit, QStringLiteral("xyz"));
    QTest::keyClick(e->txtEdit, Qt::Key_Delete);
    EXPECT_EQ(e->txtEdit->Text(), QStringLiteral("abc"));

    // Commands still change the text, and Save writes it.
    e->txtEdit->setText(QStringLiteral("changed"));
    QTest::keySequence(e->txtEdit, Qt::CTRL | Qt::Key_S);
    EXPECT_EQ(readFile("ro.txt"), QByteArray("changed\r\n"));
    EXPECT_EQ(e->txtEdit->Tag, QString());
}

TEST_F(DocumentFilesTest, SaveOnAnUntitledDocumentAsksForANameFirst) {
    editor()->txtEdit->setText(QStringLiteral("abc"));
    dialogs.chooseFile(path("noext"));
    editor()->mnuSave->trigger();
    ASSERT_EQ(dialogs.calls().size(), 1u);
    const DialogCall& call = dialogs.calls()[0];
    EXPECT_EQ(call.kind, DialogKind::Save);
    EXPECT_EQ(call.file.title, QStringLiteral("ファイルの保存"));
    EXPECT_EQ(call.file.flags, 2054);
    EXPECT_EQ(call.file.filter, kFilter);
    EXPECT_EQ(call.file.fileName, QString());
    // Saved under exactly the typed name, without an extension added.
    EXPECT_EQ(readFile("noext"), QByteArray("abc\r\n"));
    EXPECT_EQ(editor()->windowTitle(), path("noext"));
    EXPECT_EQ(editor()->txtEdit->Tag, QString());
    EXPECT_EQ(gFilePath, QString());

    // Titled now: Save writes at once.
    editor()->txtEdit->setText(QStringLiteral("abcd"));
    editor()->mnuSave->trigger();
    EXPECT_EQ(dialogs.calls().size(), 1u);
    EXPECT_EQ(readFile("noext"), QByteArray("abcd\r\n"));
}

TEST_F(DocumentFilesTest, SaveAsStartsFromTheDocumentsPathAndLeavesTheOldFileAlone) {
    writeFile("old.txt", "old\r\n");
    openFromFrame(path("old.txt"));
    editor()->txtEdit->setText(QStringLiteral("new"));
    dialogs.chooseFile(path("new.txt"));
    editor()->mnuSaveAs->trigger();
    EXPECT_EQ(dialogs.calls().back().file.fileName, path("old.txt"));
    EXPECT_EQ(editor()->windowTitle(), path("new.txt"));
    EXPECT_EQ(readFile("old.txt"), QByteArray("old\r\n"));
    EXPECT_EQ(readFile("new.txt"), QByteArray("new\r\n"));
}

TEST_F(DocumentFilesTest, SaveAsOnAnUntitledDocumentStartsFromTheLastDialogsFile) {
    writeFile("earlier.txt", "x\r\n");
    openFromFrame(path("earlier.txt"));
    editor()->close();
    settle();
    frame->mnuNew->trigger();
    dialogs.cancel();
    editor()->mnuSaveAs->trigger();
    EXPECT_EQ(dialogs.calls().back().file.fileName, path("earlier.txt"));
}

TEST_F(DocumentFilesTest, AFileThatCannotBeOpenedIsReportedAndLeavesNoEditor) {
    QDir(dir.path()).mkdir("folder");
    for (const QString& bad : {path("missing.txt"), path("folder")}) {
        SCOPED_TRACE(bad.toStdString());
        boxes.clear();
        boxes.answer(MsgAnswer::Ok);
        openFromFrame(bad);
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_TRUE(boxes.shown()[0].text.contains(bad));
        EXPECT_EQ(boxes.shown()[0].icon, platform::MsgIcon::Warning);
        EXPECT_EQ(loadedNames(), QStringList{"frmMain"});
        EXPECT_EQ(gFilePath, QString());
    }
    // A later New starts an empty untitled document.
    frame->mnuNew->trigger();
    EXPECT_EQ(editor()->windowTitle(), QStringLiteral("(無題)"));
    EXPECT_EQ(editor()->txtEdit->Text(), QString());
}

TEST_F(DocumentFilesTest, AFailedSaveAsIsReportedAndChangesNothing) {
    writeFile("mine.txt", "mine\r\n");
    openFromFrame(path("mine.txt"));
    editor()->txtEdit->setText(QStringLiteral("edited"));
    QDir(dir.path()).mkdir("a-folder");
    for (const QString& bad :
         {path("no-such-folder/x.txt"), path("a-folder"), path("mine.txt/x.txt")}) {
        SCOPED_TRACE(bad.toStdString());
        boxes.clear();
        boxes.answer(MsgAnswer::Ok);
        dialogs.chooseFile(bad);
        editor()->mnuSaveAs->trigger();
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_TRUE(boxes.shown()[0].text.contains(bad));
        EXPECT_EQ(editor()->windowTitle(), path("mine.txt"));
        EXPECT_EQ(editor()->txtEdit->Tag, QStringLiteral("変更あり"));
        EXPECT_EQ(gFilePath, QString());
    }
    EXPECT_EQ(readFile("mine.txt"), QByteArray("mine\r\n"));
    EXPECT_TRUE(QDir(path("a-folder")).exists());
    // No temporary files are left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"mine.txt"});
}

// Makes every write past a few kilobytes fail, as a full disk would; root
// is stopped by this as well, unlike by file permissions.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

  private:
    rlimit saved_{};
    void (*previous_)(int);
};

TEST_F(DocumentFilesTest, AFailedSaveKeepsTheExistingFileAndTheDocumentModified) {
    writeFile("kept.txt", "kept\r\n");
    openFromFrame(path("kept.txt"));
    editor()->txtEdit->setText(QString(64 * 1024, u'x'));
    boxes.answer(MsgAnswer::Ok);
    {
        FileSizeLimit limit(4096);
        editor()->mnuSave->trigger();
    }
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(boxes.shown()[0].text.contains(path("kept.txt")));
    EXPECT_EQ(boxes.shown()[0].icon, platform::MsgIcon::Warning);
    EXPECT_EQ(readFile("kept.txt"), QByteArray("kept\r\n"));
    EXPECT_EQ(editor()->txtEdit->Tag, QStringLiteral("変更あり"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"kept.txt"});
}

TEST_F(DocumentFilesTest, BinaryFilesOpenWithReplacementCharacters) {
    QByteArray bytes;
    QRandomGenerator gen(932);
    for (int i = 0; i < 1 << 16; ++i) bytes.append(static_cast<char>(gen.bounded(256)));
    writeFile("bin.dat", bytes);
    openFromFrame(path("bin.dat"));
    ASSERT_NE(editor(), nullptr);
    EXPECT_TRUE(editor()->txtEdit->Text().contains(QChar::ReplacementCharacter));
    QTest::keyClick(editor()->txtEdit, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(editor()->txtEdit, Qt::Key_A);
    EXPECT_EQ(editor()->txtEdit->Tag, QStringLiteral("変更あり"));
}

TEST_F(DocumentFilesTest, AFiftyMegabyteFileOpensAndIsUsable) {
    const QByteArray line = QByteArray::fromStdString(
        editor::documentBytes(QStringLiteral("てんじ　あいうえお abcdefghijklmnopqrstuvwxyz")));
    QByteArray bytes;
    bytes.reserve((50 << 20) + line.size());
    while (bytes.size() < (50 << 20)) bytes += line;
    writeFile("big.txt", bytes);
    openFromFrame(path("big.txt"));
    ASSERT_NE(editor(), nullptr);
    QTest::keyClick(editor()->txtEdit, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(editor()->txtEdit, Qt::Key_Z);
    editor()->mnuSave->trigger();
    // The typed z lands behind the last line; the file's own ending follows.
    const QByteArray saved = readFile("big.txt");
    EXPECT_EQ(saved.size(), bytes.size() + 1);
    EXPECT_TRUE(saved == bytes.chopped(2) + "z\r\n");
}

}  // namespace
}  // namespace morisora::testing
