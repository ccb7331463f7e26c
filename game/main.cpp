/*
 * Hands the command-line arguments, without the program name, to GameApp::Main and returns its
 * result.
 */
#include "game/GameApp.h"

int main(int argc, char** argv)
{
    return Game::GameApp::Main(std::vector<std::string>(argv + 1, argv + argc));
}
