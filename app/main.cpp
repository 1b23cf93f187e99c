// Project1: start-up of the stock decision tool.
#include "Unit1.h"
#include "application.h"

#include "platform/fpenv.h"
#include "platform/localesettings.h"

int main(int argc, char *argv[])
{
    fpenv::reset();
    Application app(argc, argv);
    localesettings::reload();
    TForm1 form;
    form.show();
    return app.exec();
}
