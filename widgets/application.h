// The application object. Qt does not let exceptions cross its event loop,
// so every error that leaves an event handler is caught here, in one place,
// and shown in the error box; the program then carries on.
#pragma once

#include <QApplication>

class Application : public QApplication
{
public:
    Application(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

// Shows the error box for the exception being handled and restores the
// floating-point environment. Only inside a catch block. Slots report their
// own errors this way: Qt's signal and widget code does not clean up behind
// an exception passing through it.
void reportHandlerError();
