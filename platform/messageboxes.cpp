#include "messageboxes.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

namespace {

class DialogBoxes : public MessageBoxes
{
public:
    void showMessage(const QString &text) override { show(QMessageBox::NoIcon, text); }
    void showError(const QString &text) override { show(QMessageBox::Critical, text); }

private:
    static void show(QMessageBox::Icon icon, const QString &text)
    {
        // No parent: the box belongs to the application, is centred on the
        // screen and blocks every window of the program while it is open.
        QMessageBox box(icon, applicationTitle(), text, QMessageBox::NoButton);
        box.setTextFormat(Qt::PlainText);
        box.setWindowModality(Qt::ApplicationModal);
        QPushButton *ok = box.addButton(QMessageBox::Ok);
        ok->setIcon(QIcon()); // a plain "OK", whatever the desktop style adds
        ok->setText(QStringLiteral("OK")); // in every language, as Qt's own translation would change it
        box.setDefaultButton(ok);
        box.setEscapeButton(ok);
        box.exec();
    }
};

MessageBoxes *installed = nullptr;

} // namespace

MessageBoxes &MessageBoxes::current()
{
    static DialogBoxes dialogs;
    return installed ? *installed : dialogs;
}

void MessageBoxes::setCurrent(MessageBoxes *boxes)
{
    installed = boxes;
}

QString errorBoxText(const QString &message)
{
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

QString titleFromProgramPath(const QString &path)
{
    QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.indexOf(u'.');
    if (dot >= 0)
        name.truncate(dot);
    return name.left(1) + name.mid(1).toLower();
}

QString applicationTitle()
{
    return titleFromProgramPath(QCoreApplication::applicationFilePath());
}
