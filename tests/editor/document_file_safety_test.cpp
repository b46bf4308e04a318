// Saving keeps what the file was (its owner, group, mode and other names)
// and works where only the file is writable; opening refuses what is no
// document; the reasons are given in our own words.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "editor/document_files.h"
#include "support/app_fixture.h"

namespace morisora::testing {
namespace {

using platform::MsgAnswer;

constexpr uid_t kNobody = 65534;

// Acts as another user while it lives when the tests run as root, whom no
// permission stops; for anyone else the permissions already do.
class AsAnotherUser {
  public:
    AsAnotherUser() {
        if (::geteuid() != 0) return;
        switched_ = ::setegid(kNobody) == 0 && ::seteuid(kNobody) == 0;
    }
    ~AsAnotherUser() {
        if (!switched_) return;
        EXPECT_EQ(::seteuid(0), 0);
        EXPECT_EQ(::setegid(0), 0);
    }

  private:
    bool switched_ = false;
};

class DocumentFileSafetyTest : public AppTest {
  protected:
    struct stat statOf(const QString& name) const {
        struct stat st {};
        EXPECT_EQ(::stat(QFile::encodeName(path(name)).constData(), &st), 0) << strerror(errno);
        return st;
    }
    void openAndType(const QString& name, const QString& text) {
        openFromFrame(path(name));
        ASSERT_NE(editor(), nullptr);
        editor()->txtEdit->setText(text);
    }
    QString lastBox() const {
        return boxes.shown().empty() ? QString() : boxes.shown().back().text;
    }
};

TEST_F(DocumentFileSafetyTest, AWritableFileInAFolderThatIsNotIsSavedInPlace) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("locked"));
    writeFile("locked/doc.txt", "old\r\n");
    const QByteArray folder = QFile::encodeName(path("locked"));
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(folder.constData(), 0555), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path("locked/doc.txt")).constData(), 0666), 0);
    const ino_t inode = statOf("locked/doc.txt").st_ino;
    openAndType("locked/doc.txt", QStringLiteral("新しい"));
    {
        AsAnotherUser other;
        editor()->mnuSave->trigger();
    }
    EXPECT_TRUE(boxes.shown().empty()) << lastBox().toStdString();
    EXPECT_EQ(readFile("locked/doc.txt"), QByteArray("\x90\x56\x82\xb5\x82\xa2\r\n"));
    EXPECT_EQ(statOf("locked/doc.txt").st_ino, inode);
    EXPECT_EQ(editor()->txtEdit->Tag, QString());
    EXPECT_EQ(QDir(path("locked")).entryList(QDir::Files), QStringList{"doc.txt"});
    // Nothing of ours is left in the temporary folder either.
    EXPECT_TRUE(QDir::temp().entryList({"doc.txt.morisora-*"}, QDir::Files).isEmpty());
    ::chmod(folder.constData(), 0755);
}

TEST_F(DocumentFileSafetyTest, SavingKeepsTheModeTheOwnerAndOtherNamesOfTheFile) {
    writeFile("a.txt", "old\r\n");
    const QByteArray a = QFile::encodeName(path("a.txt"));
    ASSERT_EQ(::chmod(a.constData(), 0640), 0);
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(a.constData(), kNobody, kNobody), 0);
    }
    const struct stat before = statOf("a.txt");
    openAndType("a.txt", QStringLiteral("new"));
    editor()->mnuSave->trigger();
    EXPECT_TRUE(boxes.shown().empty()) << lastBox().toStdString();
    const struct stat after = statOf("a.txt");
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(readFile("a.txt"), QByteArray("new\r\n"));

    // A second name of the same file reads what was saved under the first.
    ASSERT_EQ(::link(a.constData(), QFile::encodeName(path("b.txt")).constData()), 0);
    editor()->txtEdit->setText(QStringLiteral("newer"));
    editor()->mnuSave->trigger();
    EXPECT_TRUE(boxes.shown().empty()) << lastBox().toStdString();
    EXPECT_EQ(readFile("b.txt"), QByteArray("newer\r\n"));
    EXPECT_EQ(statOf("b.txt").st_ino, statOf("a.txt").st_ino);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"a.txt", "b.txt"}));
}

// The reasons a user meets most, in Japanese whatever the system's locale.
TEST(SystemErrorText, TheCommonReasonsAreOurOwnJapanese) {
    const struct {
        int error;
        const char* text;
    } cases[] = {
        {ENOENT, "ファイルまたはフォルダーが見つかりません。"},
        {ENOTDIR, "ファイルまたはフォルダーが見つかりません。"},
        {EACCES, "アクセスが許可されていません。"},
        {EPERM, "アクセスが許可されていません。"},
        {EROFS, "読み取り専用の場所のため書き込めません。"},
        {EISDIR, "ファイルではなくフォルダーです。"},
        {ENOSPC, "ディスクの空き領域が足りません。"},
        {EDQUOT, "ディスクの空き領域が足りません。"},
        {EFBIG, "ファイルが大きすぎます。"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(editor::systemErrorText(c.error), QString::fromUtf8(c.text)) << c.error;
}

TEST_F(DocumentFileSafetyTest, OpeningAMissingFileOrAFolderSaysSoInJapanese) {
    QDir(dir.path()).mkdir("folder");
    const struct {
        const char* name;
        const char* reason;
    } cases[] = {
        {"missing.txt", "ファイルまたはフォルダーが見つかりません。"},
        {"folder", "ファイルではなくフォルダーです。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        boxes.answer(MsgAnswer::Ok);
        openFromFrame(path(c.name));
        EXPECT_TRUE(lastBox().contains(QString::fromUtf8(c.reason))) << lastBox().toStdString();
    }
}

// Pipes, devices and files past the limit are refused before a byte is
// read: a pipe would freeze the window, /dev/zero would eat all memory.
TEST_F(DocumentFileSafetyTest, OnlyRegularFilesWithinTheLimitAreOpened) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe")).constData(), 0600), 0);
    writeFile("huge.txt", "");
    ASSERT_EQ(
        ::truncate(QFile::encodeName(path("huge.txt")).constData(), editor::kDocumentSizeLimit + 1),
        0);
    const struct {
        QString file;
        const char* reason;
    } refused[] = {
        {path("pipe"), "通常のファイルではありません"},
        {QStringLiteral("/dev/zero"), "通常のファイルではありません"},
        {path("huge.txt"), "ファイルが大きすぎます。開けるのは 64 MB までです。"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.file.toStdString());
        boxes.clear();
        boxes.answer(MsgAnswer::Ok);
        openFromFrame(c.file);
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_TRUE(lastBox().contains(c.file));
        EXPECT_TRUE(lastBox().contains(QString::fromUtf8(c.reason))) << lastBox().toStdString();
        EXPECT_EQ(loadedNames(), QStringList{"frmMain"});
    }
}

TEST_F(DocumentFileSafetyTest, AFileGrownTooLargeForTheFileSystemSaysSo) {
    // What the system reports for a file past its size limit reaches the
    // user as our text, not as "unknown error".
    writeFile("f.txt", "old\r\n");
    openAndType("f.txt", QString(64 * 1024, u'x'));
    boxes.answer(MsgAnswer::Ok);
    {
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved;
        limit.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &limit);
        editor()->mnuSave->trigger();
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);
    }
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(lastBox().contains(QStringLiteral("ファイルが大きすぎます。")))
        << lastBox().toStdString();
    EXPECT_EQ(readFile("f.txt"), QByteArray("old\r\n"));
}

}  // namespace
}  // namespace morisora::testing

namespace morisora::testing {
namespace {

// A line longer than any conversion takes would cost a second a key: the
// user is offered to have it broken, or to open it as it is.
TEST_F(DocumentFileSafetyTest, ALineTooLongToEditIsBrokenOnlyIfTheUserAgrees) {
    const qsizetype n = editor::kLongestEditorLine;
    QString longLine(n + 10, u'あ');
    writeFile("long.txt", QByteArray::fromStdString(
                              editor::documentBytes(QStringLiteral("短い\r\n") + longLine)));
    const struct {
        MsgAnswer answer;
        QStringList lines;
        bool modified;
    } cases[] = {
        {MsgAnswer::Yes, {QStringLiteral("短い"), longLine.left(n), longLine.mid(n)}, true},
        {MsgAnswer::No, {QStringLiteral("短い"), longLine}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer == MsgAnswer::Yes ? "Yes" : "No");
        boxes.clear();
        boxes.answer(c.answer);
        openFromFrame(path("long.txt"));
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_TRUE(
            boxes.shown()[0].text.contains(QStringLiteral("32765 文字を超える長い行が 1 行")))
            << lastBox().toStdString();
        EXPECT_EQ(boxes.shown()[0].buttons, platform::MsgButtons::YesNo);
        ASSERT_NE(editor(), nullptr);
        EXPECT_EQ(editor()->txtEdit->Text().split(QStringLiteral("\r\n")), c.lines);
        EXPECT_EQ(editor()->txtEdit->Tag == QStringLiteral("変更あり"), c.modified);
        editor()->txtEdit->Tag.clear();
    }
}

}  // namespace
}  // namespace morisora::testing
