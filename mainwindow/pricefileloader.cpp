/*
 * Turns a price file into the text of the form's edit fields. A file arrives by a direct call of
 * load(), through the chooser in open(), or by a drop caught in eventFilter(), and all three ways
 * end in load(). The preferences are read afresh at each load, so a change counts from the next
 * file on.
 */
#include "pricefileloader.h"

#include "Unit1.h"
#include "widgets/application.h"

#include "bars/pricefile.h"
#include "settings/exrightssetting.h"
#include "settings/recentplaces.h"
#include "settings/settingsfile.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QSettings>
#include <QShortcut>

namespace {

const QString kLastFolderKey = QStringLiteral("priceFiles/lastFolder");

QString chooseWithDialog(TForm1 &form, const QString &folder)
{
    return QFileDialog::getOpenFileName(&form, QString(), folder,
                                        PriceFileLoader::tr("Price files (*.csv *.txt *.day);;All files (*)"));
}

// setText() leaves the cursor at the end; moving it to the start shows the beginning of a text
// wider than the field.
void setField(QLineEdit *edit, const QString &text)
{
    edit->setText(text);
    edit->setCursorPosition(0);
}

} // namespace

PriceFileLoader::PriceFileLoader(TForm1 &form) : QObject(&form), form_(form), chooseFile_(chooseWithDialog)
{
    // Every control takes part, so a file dropped on an edit field fills
    // the fields instead of becoming its text.
    form.setAcceptDrops(true);
    // findChildren() reaches nested controls too, but only those that exist now; one created later
    // would get its drops unfiltered.
    form.installEventFilter(this);
    for (QWidget *child : form.findChildren<QWidget *>())
        child->installEventFilter(this);
    auto *shortcut = new QShortcut(QKeySequence::Open, &form);
    connect(shortcut, &QShortcut::activated, this, &PriceFileLoader::open);
}

void PriceFileLoader::load(const QString &fileName)
{
    try {
        // The file is read in full before the first field is set, so an exception here skips
        // everything below, lastFile_ included.
        const PriceFile file = loadPriceFile(fileName, eventsLocation(settingsfile::readPreferences()));
        setField(form_.Edit3, file.fields.ma5);
        setField(form_.Edit6, file.fields.ma20);
        setField(form_.Edit4, file.fields.ma60);
        setField(form_.Edit1, file.fields.close1);
        setField(form_.Edit2, file.fields.close2);
        setField(form_.Edit5, file.fields.close3);
        setField(form_.Edit8, file.fields.volume1);
        setField(form_.Edit9, file.fields.volume2);
        setField(form_.Edit10, file.fields.volume3);
        setField(form_.Edit11, file.stockCode);
        lastFile_ = fileName;
        QSettings remembered = settingsfile::open();
        RecentPlaces(remembered, RecentPlaces::Kind::Files).add(fileName);
    } catch (const std::exception &) {
        reportHandlerError();
    }
}

events::Location PriceFileLoader::eventsLocation(const Preferences &preferences) const
{
    // Without a callback the list of market folders is empty.
    return exrightssetting::location(preferences, marketFolders_ ? marketFolders_() : QStringList());
}

void PriceFileLoader::open()
{
    const QString fileName = chooseFile_(form_, settingsfile::open().value(kLastFolderKey).toString());
    if (fileName.isEmpty())
        return;
    // Stored before loading, so the folder is kept even when the file turns out unreadable:
    // /data/a.csv leaves /data.
    settingsfile::open().setValue(kLastFolderKey, QFileInfo(fileName).absolutePath());
    load(fileName);
}

bool PriceFileLoader::eventFilter(QObject *watched, QEvent *event)
{
    // DragEnter and DragMove share a case because QDragEnterEvent derives from QDragMoveEvent.
    // Returning true keeps the event from the control; a break passes it on.
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (droppedFile(*drag).isEmpty())
            break;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const QString fileName = droppedFile(*drop);
        if (fileName.isEmpty())
            break;
        drop->acceptProposedAction();
        load(fileName);
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// One local file; anything else is left to the control under the mouse.
QString PriceFileLoader::droppedFile(const QDropEvent &event)
{
    // Two files at once, or a web link, give an empty name, which eventFilter() takes as not its
    // own.
    const QList<QUrl> urls = event.mimeData()->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return QString();
    return urls.first().toLocalFile();
}
