// View history through the real window on the offscreen platform: the
// click on 查看历史预测 until the window answers again (the handler has
// returned, the memo has painted and a posted event has come through), for
// a 10 MB history that is one line of digits without a break, against the
// same 10 MB in prediction-sized lines of 80 bytes.
#include "mainwindow/Unit1.h"
#include "platform/fpenv.h"
#include "platform/localesettings.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>


namespace {

constexpr qsizetype kHistoryBytes = 10'000'000;
constexpr qsizetype kLineBytes = 80;

QByteArray oneLine()
{
    QByteArray bytes(kHistoryBytes, '7');
    for (qsizetype i = 0; i < bytes.size(); i += 10)
        bytes[i] = char('0' + i / 10 % 10);
    return bytes;
}

QByteArray shortLines()
{
    QByteArray bytes = oneLine();
    for (qsizetype i = kLineBytes - 2; i + 1 < bytes.size(); i += kLineBytes) {
        bytes[i] = '\r';
        bytes[i + 1] = '\n';
    }
    return bytes;
}

void writeHistory(const QByteArray &bytes)
{
    QFile file(QStringLiteral("log.txt"));
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
}

// Clicks the button and runs the event loop until an event posted right
// after the click comes through.
void clickUntilAnswered(QPushButton *button)
{
    bool answered = false;
    QTest::mouseClick(button, Qt::LeftButton);
    QTimer::singleShot(0, [&answered] { answered = true; });
    while (!answered)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void viewBenchmark(benchmark::State &state, QByteArray (*history)())
{
    writeHistory(history());
    TForm1 form;
    form.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        form.Memo1->clear();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        clickUntilAnswered(form.Button4);
    }
}

void BM_ViewOneLine(benchmark::State &state)
{
    viewBenchmark(state, oneLine);
}
BENCHMARK(BM_ViewOneLine)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_ViewShortLines(benchmark::State &state)
{
    viewBenchmark(state, shortLines);
}
BENCHMARK(BM_ViewShortLines)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    fpenv::reset();
    QApplication app(argc, argv);
    localesettings::reload();
    QTemporaryDir dir;
    if (!dir.isValid() || !QDir::setCurrent(dir.path()))
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
