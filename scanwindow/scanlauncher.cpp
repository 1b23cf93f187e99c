#include "scanlauncher.h"

#include "mainwindow/Unit1.h"
#include "backtestwindow/backtestlauncher.h"
#include "mainwindow/pricefileloader.h"
#include "scanwindow.h"

#include "platform/messageboxes.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QShortcut>

namespace {

// While rows go into the display log, the plain box 分析 shows for a file
// not worth trading stays shut: the table already says so on each row.
// Errors are shown as ever.
class QuietMessages : public MessageBoxes
{
public:
    QuietMessages() : previous_(MessageBoxes::current()) { MessageBoxes::setCurrent(this); }
    ~QuietMessages() override { MessageBoxes::setCurrent(&previous_); }
    QuietMessages(const QuietMessages &) = delete;
    QuietMessages &operator=(const QuietMessages &) = delete;

    void showMessage(const QString &) override {}
    void showError(const QString &text) override { previous_.showError(text); }

private:
    MessageBoxes &previous_;
};

void showInFront(QWidget &window)
{
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace

ScanLauncher::ScanLauncher(TForm1 &form, PriceFileLoader &loader, BacktestLauncher &backtests)
    : QObject(&form), form_(form), loader_(loader), backtests_(backtests)
{
    // Installed after the price file loader's, so this filter sees a
    // dropped folder first; files stay the loader's.
    form.installEventFilter(this);
    for (QWidget *child : form.findChildren<QWidget *>())
        child->installEventFilter(this);
    auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), &form);
    connect(shortcut, &QShortcut::activated, this, &ScanLauncher::ask);
}

// The window's scan and cache save run on its threads: they end, and the
// window with them, before the program does. A window closed earlier is
// already gone.
ScanLauncher::~ScanLauncher()
{
    delete window_;
}

ScanWindow *ScanLauncher::window() const
{
    return window_;
}

QStringList ScanLauncher::marketFolders() const
{
    if (!window_ || window_->folder().isEmpty())
        return {};
    return {window_->folder()};
}

ScanWindow *ScanLauncher::windowForScans()
{
    if (window_)
        return window_;
    // A window of its own, not the main window's child: either can be in
    // front.
    window_ = new ScanWindow;
    connect(window_, &ScanWindow::fileChosen, this, &ScanLauncher::fillFields);
    connect(window_, &ScanWindow::addToLogRequested, this, &ScanLauncher::addToLog);
    connect(window_, &ScanWindow::backtestRequested, &backtests_, &BacktestLauncher::openFile);
    return window_;
}

ScanWindow *ScanLauncher::open(const QString &folder)
{
    ScanWindow *window = windowForScans();
    showInFront(*window);
    window->scanFolder(folder);
    return window;
}

ScanWindow *ScanLauncher::showPrediction(const QString &folder, const ChartedPrediction &charted)
{
    ScanWindow *window = windowForScans();
    showInFront(*window);
    window->showPrediction(folder, charted);
    return window;
}

ScanWindow *ScanLauncher::ask()
{
    ScanWindow *window = windowForScans();
    showInFront(*window);
    window->chooseFolder();
    return window;
}

void ScanLauncher::fillFields(const QString &fileName)
{
    loader_.load(fileName);
    showInFront(*form_.window()); // the form, or the window holding it under the menus
}

// What 分析 appends for each file: its fields filled as Ctrl+O does, then
// the click itself, so the display log gets the same bytes.
void ScanLauncher::addToLog(const QStringList &fileNames)
{
    const QuietMessages quiet;
    for (const QString &fileName : fileNames) {
        loader_.load(fileName);
        if (loader_.lastFile() == fileName)
            form_.Button1Click();
    }
}

bool ScanLauncher::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (droppedFolder(*drag).isEmpty())
            break;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const QString folder = droppedFolder(*drop);
        if (folder.isEmpty())
            break;
        drop->acceptProposedAction();
        open(folder);
        return true;
    }
    case QEvent::Close:
        // The program ends with its main window: its scan window goes too,
        // as its rows lead into the main window.
        if (watched == &form_ && window_)
            window_->close();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

QString ScanLauncher::droppedFolder(const QDropEvent &event)
{
    const QList<QUrl> urls = event.mimeData()->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile() || !QFileInfo(urls.first().toLocalFile()).isDir())
        return QString();
    return urls.first().toLocalFile();
}
