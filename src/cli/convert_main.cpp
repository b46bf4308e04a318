#include <iostream>

#include "cli/morisora_convert.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    std::vector<std::string> args(argv + 1, argv + argc);
    const int status = morisora::cli::runConverter(args, std::cin, std::cout, std::cerr);
    std::cout.flush();
    return std::cout.good() ? status : 2;
}
