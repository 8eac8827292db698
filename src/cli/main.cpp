// velmora-odds: the exact odds of video poker machines from the command line (oddscommands.h).
#include "cli/oddscommands.h"

#include <iostream>

int main(int argc, char** argv) {
    // Thousands of hands on stdin: buffered output, and no flush of it before every read.
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    return velmora::runOddsCommand(std::vector<std::string>(argv + 1, argv + argc), std::cin,
                                   std::cout, std::cerr);
}
