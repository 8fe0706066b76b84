// A child process for the data file tests, run in the folder of the file:
//   datafile_writer once AMOUNT      writes AMOUNT once, as an exit does, and ends
//   datafile_writer alternate A B    writes A and B in turn until it is killed
#include "app/datafile.h"

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[])
{
    DataFile file;
    if (argc == 3 && std::strcmp(argv[1], "once") == 0) {
        file.writeAmount(*Money::fromDecimalText(QString::fromLatin1(argv[2])));
        return 0;
    }
    if (argc == 4 && std::strcmp(argv[1], "alternate") == 0) {
        const Money amounts[] = {*Money::fromDecimalText(QString::fromLatin1(argv[2])),
                                 *Money::fromDecimalText(QString::fromLatin1(argv[3]))};
        std::puts("writing");
        std::fflush(stdout);
        for (unsigned long turn = 0;; ++turn)
            file.writeAmount(amounts[turn % 2]);
    }
    std::fputs("usage: datafile_writer once AMOUNT | alternate A B\n", stderr);
    return 2;
}
