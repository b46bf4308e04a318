#include "editor/document_files.h"

#include <QFile>
#include <QSaveFile>
#include <filesystem>

#include "text/cp932.h"
#include "text/text_file.h"

namespace morisora::editor {
namespace {

std::filesystem::path fsPath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

}  // namespace

std::string documentBytes(const QString& text) {
    std::string bytes;
    text::appendLine(bytes, text.toStdU16String());
    return bytes;
}

size_t unsavableCharacters(const QString& text) {
    size_t missing = 0;
    text::encodeCp932(text.toStdU16String(), &missing);
    return missing;
}

QString documentText(const std::string& bytes) {
    QString text = QString::fromStdU16String(text::decodeCp932(bytes));
    if (text.endsWith(QStringLiteral("\r\n")))
        text.chop(2);
    else if (text.endsWith(u'\r') || text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

QString readDocumentText(const QString& path) {
    return documentText(text::readFileBytes(fsPath(path)));
}

void writeFileReplacing(const QString& path, const std::string& bytes) {
    QSaveFile file(path);
    const auto fail = [&] {
        const QString reason = file.errorString();
        file.cancelWriting();
        throw text::FileError(fsPath(path), reason.toStdString());
    };
    if (!file.open(QIODevice::WriteOnly)) fail();
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
        static_cast<qint64>(bytes.size()))
        fail();
    if (!file.commit()) {
        const QString reason = file.errorString();
        throw text::FileError(fsPath(path), reason.toStdString());
    }
}

}  // namespace morisora::editor
