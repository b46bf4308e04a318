#include "editor/document_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>

#include "app/mdlEdit.h"
#include "platform/message_box.h"
#include "text/cp932.h"
#include "text/document_text.h"
#include "text/text_file.h"

namespace morisora::editor {
namespace {

const QString kNotARegularFile =
    QStringLiteral("通常のファイルではありません（デバイスやパイプなど）。");

std::filesystem::path fsPath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

[[noreturn]] void fail(const QString& path, const QString& reason) {
    throw text::FileError(fsPath(path), reason.toStdString());
}

[[noreturn]] void failWith(const QString& path, int error) {
    fail(path, systemErrorText(error));
}

QString tooLarge() {
    return QStringLiteral("ファイルが大きすぎます。開けるのは %1 MB までです。")
        .arg(kDocumentSizeLimit >> 20);
}

// A descriptor closed on every way out.
class Fd {
  public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() { reset(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    void reset() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    // Closes and reports whether the close itself went well (NFS and some
    // file systems report a failed write only there).
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return fd < 0 || ::close(fd) == 0;
    }

  private:
    int fd_;
};

// Writes all bytes at the descriptor's position; false with errno set.
bool writeAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Reads up to `limit` + 1 bytes, so that a file that grew past the limit
// after it was measured is still caught.
std::optional<std::string> readAll(int fd, int64_t limit, int& error, int64_t expected = 0) {
    std::string bytes;
    if (expected > 0 && expected <= limit) bytes.reserve(static_cast<size_t>(expected) + 1);
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = errno;
            return std::nullopt;
        }
        if (n == 0) return bytes;
        bytes.append(buffer, static_cast<size_t>(n));
        if (static_cast<int64_t>(bytes.size()) > limit) {
            error = EFBIG;
            return std::nullopt;
        }
    }
}

QByteArray randomSuffix() {
    return QByteArray::number(QRandomGenerator::global()->generate64(), 36);
}

// A new file beside `target` (or in `folder`), made only by us and readable
// only by us until its mode is set.
Fd createTemporary(const QByteArray& prefix, QByteArray& name) {
    for (int attempt = 0; attempt < 16; ++attempt) {
        name = prefix + ".morisora-" + randomSuffix() + ".tmp";
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) return Fd(fd);
        if (errno != EEXIST) return Fd();
    }
    errno = EEXIST;
    return Fd();
}

// The new content through a temporary file that replaces the target. False
// (with errno set, nothing changed) when this way cannot keep what the old
// file had: the caller writes in place then. Throws on a real failure.
bool replaceThroughTemporary(const QString& path, const QByteArray& target, const struct stat* old,
                             const std::string& bytes) {
    QByteArray temporary;
    Fd fd = createTemporary(target, temporary);
    if (fd.get() < 0) {
        const int error = errno;
        // A folder we may not write, holding a file we may: write in place.
        if (old && (error == EACCES || error == EPERM || error == EROFS) &&
            ::access(target.constData(), W_OK) == 0)
            return false;
        failWith(path, error);
    }
    const auto discard = [&](int error) {
        fd.reset();
        ::unlink(temporary.constData());
        errno = error;
    };
    if (old) {
        // The owner and group first: changing them may clear the set-id bits.
        if (::fchown(fd.get(), old->st_uid, old->st_gid) != 0 &&
            (old->st_uid != ::geteuid() || old->st_gid != ::getegid())) {
            // Replacing would hand the file to us: rewrite it in place instead.
            discard(errno);
            return false;
        }
        ::fchmod(fd.get(), old->st_mode & 07777);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd.get(), 0666 & ~mask);
    }
    if (!writeAll(fd.get(), bytes) || ::fsync(fd.get()) != 0) {
        const int error = errno;
        discard(error);
        failWith(path, error);
    }
    if (!fd.close()) {
        const int error = errno;
        discard(error);
        failWith(path, error);
    }
    if (::rename(temporary.constData(), target.constData()) != 0) {
        const int error = errno;
        discard(error);
        failWith(path, error);
    }
    return true;
}

// Rewrites the file where it is: its inode, owner, group, mode and hard
// links stay. The old content is kept first in a temporary file outside the
// folder and in memory, and put back if the new one cannot be written whole.
void rewriteInPlace(const QString& path, const QByteArray& target, const std::string& bytes) {
    Fd fd(::open(target.constData(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (fd.get() < 0) failWith(path, errno);
    int error = 0;
    const auto old = readAll(fd.get(), std::numeric_limits<int64_t>::max() - 1, error);
    if (!old) failWith(path, error);

    QByteArray backup;
    Fd saved = createTemporary(
        QFile::encodeName(QDir::tempPath()) + "/" + QFile::encodeName(QFileInfo(path).fileName()),
        backup);
    const bool backedUp = saved.get() >= 0 && writeAll(saved.get(), *old) &&
                          ::fsync(saved.get()) == 0 && saved.close();
    if (!backedUp && !backup.isEmpty()) ::unlink(backup.constData());

    const auto written = [&](const std::string& content) {
        return ::lseek(fd.get(), 0, SEEK_SET) == 0 && writeAll(fd.get(), content) &&
               ::ftruncate(fd.get(), static_cast<off_t>(content.size())) == 0 &&
               ::fsync(fd.get()) == 0;
    };
    if (written(bytes)) {
        if (backedUp) ::unlink(backup.constData());
        return;
    }
    error = errno;
    if (written(*old)) {
        if (backedUp) ::unlink(backup.constData());
        failWith(path, error);
    }
    QString reason = systemErrorText(error);
    if (backedUp)
        reason +=
            QStringLiteral("\n元の内容は「%1」に残してあります。").arg(QFile::decodeName(backup));
    fail(path, reason);
}

std::u16string_view view(const QString& s) {
    return {reinterpret_cast<const char16_t*>(s.utf16()), static_cast<size_t>(s.size())};
}

}  // namespace

std::string documentBytes(const QString& text) {
    return text::documentFileBytes(view(text));
}

size_t unsavableCharacters(const QString& text) {
    size_t missing = 0;
    text::encodeCp932(text.toStdU16String(), &missing);
    return missing;
}

QString readDocumentText(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    // Measured before it is opened: opening a pipe would wait for a writer.
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) failWith(path, errno);
    if (S_ISDIR(st.st_mode)) failWith(path, EISDIR);
    if (!S_ISREG(st.st_mode)) fail(path, kNotARegularFile);
    if (st.st_size > kDocumentSizeLimit) fail(path, tooLarge());
    // Whatever now stands at the name is checked again once it is open.
    Fd fd(::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (fd.get() < 0) failWith(path, errno);
    if (::fstat(fd.get(), &st) != 0) failWith(path, errno);
    if (!S_ISREG(st.st_mode)) fail(path, kNotARegularFile);
    int error = 0;
    auto bytes = readAll(fd.get(), kDocumentSizeLimit, error, st.st_size);
    if (!bytes) {
        if (error == EFBIG) fail(path, tooLarge());
        failWith(path, error);
    }
    fd.reset();
    // Each copy of a large text is let go as soon as the next one stands,
    // and the text comes with the text box's own breaks: a 50 MB file then
    // never has more than two copies of itself alive.
    std::u16string text = text::documentTextOfFile(*bytes);
    bytes.reset();
    text = text::withLfBreaks(text);
    return QString::fromStdU16String(text);
}

void writeFileReplacing(const QString& path, const std::string& bytes) {
    const QByteArray target = QFile::encodeName(path);
    struct stat st {};
    const bool exists = ::stat(target.constData(), &st) == 0;
    if (!exists && errno != ENOENT) failWith(path, errno);
    if (exists && S_ISDIR(st.st_mode)) failWith(path, EISDIR);
    if (exists && !S_ISREG(st.st_mode)) fail(path, kNotARegularFile);
    // Other names of the same file see the new text only if it stays put.
    if (exists && st.st_nlink > 1) return rewriteInPlace(path, target, bytes);
    if (!replaceThroughTemporary(path, target, exists ? &st : nullptr, bytes))
        rewriteInPlace(path, target, bytes);
}

bool offerToBreakLongLines(QString& text) {
    qsizetype longLines = 0;
    for (qsizetype start = 0; start <= text.size();) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0) end = text.size();
        if (end - start > kLongestEditorLine) ++longLines;
        start = end + 1;
    }
    if (longLines == 0) return false;
    const QString question =
        QStringLiteral(
            "この文書には %1 文字を超える長い行が %2 行あります。"
            "このままでは文字を入力するたびに待たされ、点訳もできません。\n"
            "%1 文字ごとに改行を入れて開きますか？（「いいえ」でそのまま開きます）")
            .arg(kLongestEditorLine)
            .arg(longLines);
    if (platform::msgBox(question, platform::MsgButtons::YesNo, platform::MsgIcon::Question,
                         mdlEdit::kAppTitle, platform::MsgAnswer::Yes) != platform::MsgAnswer::Yes)
        return false;
    QString out;
    out.reserve(text.size() + text.size() / kLongestEditorLine + 1);
    qsizetype run = 0;  // characters since the last break
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\n') {
            run = 0;
        } else if (run >= kLongestEditorLine) {
            out += u'\n';
            run = 0;
        }
        out += c;
        if (c != u'\n') ++run;
    }
    text = std::move(out);
    return true;
}

QString systemErrorText(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return QStringLiteral("ファイルまたはフォルダーが見つかりません。");
        case EACCES:
        case EPERM:
            return QStringLiteral("アクセスが許可されていません。");
        case EROFS:
            return QStringLiteral("読み取り専用の場所のため書き込めません。");
        case EISDIR:
            return QStringLiteral("ファイルではなくフォルダーです。");
        case ENOSPC:
        case EDQUOT:
            return QStringLiteral("ディスクの空き領域が足りません。");
        case EFBIG:
            return QStringLiteral("ファイルが大きすぎます。");
        default:
            return QString::fromLocal8Bit(std::strerror(error));
    }
}

}  // namespace morisora::editor
