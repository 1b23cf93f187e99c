/*
 * Sets up the application object and turns exceptions from event delivery into error boxes: notify
 * catches them, and reportHandlerError rethrows to sort them by type.
 */
#include "application.h"

#include "windowroles.h"

#include "platform/failure.h"
#include "platform/fpenv.h"
#include "platform/messageboxes.h"

#include <new>

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    // Lets the desktop match the window with its menu entry and icon.
    setDesktopFileName(QStringLiteral("org.vorelan.Project1"));
    windowroles::install();
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &) {
        reportHandlerError();
    }
    return true;
}

void reportHandlerError()
{
    try {
        // Rethrows the exception the caller is handling; with none active this would call
        // std::terminate.
        throw;
    } catch (const Failure &failure) {
        MessageBoxes::current().showError(errorBoxText(failure.message()));
    } catch (const std::bad_alloc &) {
        // bad_alloc derives from std::exception, so its clause must stand before the general one.
        MessageBoxes::current().showError(errorBoxText(QStringLiteral("Out of memory")));
    } catch (const std::exception &error) {
        MessageBoxes::current().showError(errorBoxText(QString::fromLocal8Bit(error.what())));
    }
    fpenv::reset();
}
