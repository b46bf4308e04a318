// Build-time tool: writes the program's icon into a hicolor icon theme tree,
// <folder>/hicolor/<N>x<N>/apps/<name>.png at the sizes desktops look for.
#include <QDir>
#include <QString>
#include <cstdio>

#include "app/app_icon.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make-app-icons OUTPUT-FOLDER ICON-NAME\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString dir = QStringLiteral("%1/hicolor/%2x%2/apps").arg(root).arg(size);
        const QString path = dir + u'/' + name + QStringLiteral(".png");
        if (!QDir().mkpath(dir) || !morisora::brailleIconImage(size).save(path, "PNG")) {
            std::fprintf(stderr, "make-app-icons: cannot write %s\n",
                         path.toLocal8Bit().constData());
            return 1;
        }
    }
    return 0;
}
