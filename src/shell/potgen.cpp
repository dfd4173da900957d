// Writes the translators' template of the program's texts to the file named on the command line.
#include "platform/potemplate.h"
#include "shell/globalstr.h"

#include <cstdio>
#include <fstream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: segrix_potgen <output.pot> <version>\n");
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << PoTemplateWrite(globalstr::all(), argv[2]);
    out.close();
    if (!out) {
        std::fprintf(stderr, "segrix_potgen: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
