// Fills the window's ten input fields and the stock code from a price file:
// dropped onto the window, chosen with Ctrl+O, or named on the command
// line. The analysis waits for a click on 分析. A file that cannot be read
// shows the error box and changes no field.
#pragma once

#include "events/eventslocation.h"
#include "settings/preferences.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class TForm1;
class QDropEvent;

class PriceFileLoader : public QObject
{
    Q_OBJECT

public:
    // Asks for a file to open, starting in the given folder; empty when the
    // user cancels. Tests replace it.
    using FileChooser = std::function<QString(TForm1 &form, const QString &folder)>;

    explicit PriceFileLoader(TForm1 &form);

    void setFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }
    // The market folders a day file's events may lie in (in their xdxr/),
    // asked at each load: the folder the scan window shows. None unless set.
    using MarketFolders = std::function<QStringList()>;
    void setMarketFolders(MarketFolders folders) { marketFolders_ = std::move(folders); }
    // Where a day file's events lie with these settings.
    events::Location eventsLocation(const Preferences &preferences) const;
    void load(const QString &fileName);
    void open();
    // The file whose fields were last filled in; empty before the first.
    const QString &lastFile() const { return lastFile_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static QString droppedFile(const QDropEvent &event);

    TForm1 &form_;
    FileChooser chooseFile_;
    MarketFolders marketFolders_;
    QString lastFile_;
};
