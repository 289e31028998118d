#include "workers/docweave/docweave_main.h"

int main(int argc, char **argv)
{
    return DocweaveMain(argc, argv);
}
