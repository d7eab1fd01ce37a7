// The program's entry: the application object, then the whole run.

#include <QFile>
#include <QStringList>

#include "app/program.h"
#include "ui/application.h"

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    // The application object has taken its own options out of argv.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QFile::decodeName(argv[i]);
    return run_program(application, arguments);
}
