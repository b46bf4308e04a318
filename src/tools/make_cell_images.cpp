// Build-time tool: writes the cell image sets tenV/ and tenP/ into a folder.
#include <cstdio>

#include "tools/cell_images.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-cell-images OUTPUT-FOLDER\n");
        return 2;
    }
    QString error;
    if (!morisora::tools::writeCellImageSets(QString::fromLocal8Bit(argv[1]), &error)) {
        std::fprintf(stderr, "make-cell-images: %s\n", error.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
