// Writes the benchmarks' ordinary text (UTF-8) for the whole-process run of
// the converter in ./bench.sh. Usage: make-ordinary-text CHARACTERS FILE
#include <fstream>
#include <iostream>
#include <string>

#include "ordinary_text.h"
#include "text/utf8.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make-ordinary-text CHARACTERS FILE\n";
        return 2;
    }
    const auto text = morisora::bench::ordinaryText(std::stoul(argv[1]));
    std::ofstream(argv[2], std::ios::binary) << morisora::text::toUtf8(text);
    return 0;
}
