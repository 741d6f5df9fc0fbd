/*
 * Passes the command line and standard streams to RunSelfPlayCommand.
 */
#include "selfplay/SelfPlayCommand.h"

#include <iostream>

int main(int argc, char** argv)
{
    return Canasta::RunSelfPlayCommand({argv, argv + argc}, std::cout, std::cerr);
}
