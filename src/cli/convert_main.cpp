#include <cstdlib>
#include <iostream>

#include "cli/morisora_convert.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    // A read error on standard input (a directory, a closed descriptor) is
    // thrown, so that it is told apart from the end of the input.
    std::cin.exceptions(std::ios::badbit);
    std::vector<std::string> args(argv + 1, argv + argc);
    const int status = morisora::cli::runConverter(args, std::cin, std::cout, std::cerr);
    // Everything is written; the run's lists go with the process.
    std::cout.flush();
    std::cerr.flush();
    std::quick_exit(status);
}
