#include "app/GameProgram.h"

int main(int argc, char** argv)
{
    return heartpost::RunHeartpost(argc, argv);
}
