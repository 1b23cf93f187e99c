// Help → User guide: the guide as a page of the program in each language,
// its links within the page leading to their sections and those to the web
// handed to the browser, opened from the menu of every window that has one.
#include "app/programwindows.h"
#include "backtestwindow/backtestwindow.h"
#include "guide/guidetext.h"
#include "guide/guidewindow.h"
#include "portfoliowindow/portfoliowindow.h"
#include "scanwindow/scanwindow.h"
#include "settings/settingsfile.h"
#include "scopedcachehome.h"
#include "temporaryworkdir.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDesktopServices>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTest>
#include <QUrl>

namespace {

// Every link the page holds.
QStringList linksOf(const QTextDocument &document)
{
    // A fragment is a run of text in one format. A link whose words change format spans several
    // fragments and is listed once for each, so the list can hold repeats.
    QStringList links;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QString href = fragment.fragment().charFormat().anchorHref();
            if (!href.isEmpty())
                links << href;
        }
    }
    return links;
}

QStringList imagesOf(const QTextDocument &document)
{
    QStringList images;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            if (fragment.fragment().charFormat().isImageFormat())
                images << fragment.fragment().charFormat().toImageFormat().name();
        }
    }
    return images;
}

// Blocks that are not headings have level 0, so levels from 1 up pick out headings only.
QStringList headingsOf(const QTextDocument &document, int level)
{
    QStringList headings;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == level)
            headings << block.text();
    }
    return headings;
}

struct LanguageCase
{
    const char *name;
    QLocale language;
    QStringList sections; // some of the headings it must have
    QStringList absent;   // texts it must not hold
    int links;            // at least: the contents' and the page's own
};

// GoogleTest finds this overload by the argument's type and prints the case's name with it;
// otherwise it would dump the bytes of the struct.
void PrintTo(const LanguageCase &row, std::ostream *out)
{
    *out << row.name;
}

class GuidePage : public ::testing::TestWithParam<LanguageCase>
{
};

TEST_P(GuidePage, HoldsTheUsersSectionsWithEveryLinkWithinItLeadingToOne)
{
    const LanguageCase &row = GetParam();
    GuideWindow window(row.language, nullptr);
    const QTextDocument &page = *window.browser()->document();
    const QString text = page.toPlainText();
    // Guards against an empty or barely filled page, on which the loops over links and absent
    // texts would pass with nothing to check.
    EXPECT_GT(text.size(), 5000);
    const QStringList sections = headingsOf(page, 2);
    for (const QString &section : row.sections)
        EXPECT_TRUE(sections.contains(section)) << section.toStdString();
    for (const QString &absent : row.absent)
        EXPECT_FALSE(text.contains(absent)) << absent.toStdString();
    // The pictures are not in the program: none is asked for.
    EXPECT_EQ(imagesOf(page), QStringList());

    const QStringList anchors = guidetext::anchorNames(page);
    const QStringList links = linksOf(page);
    EXPECT_GE(links.size(), row.links);
    for (const QString &link : links) {
        // Every link left on the page has to point within it. The ASSERT ends the test at the
        // first that does not, before its first character is cut off as the number sign.
        ASSERT_TRUE(link.startsWith(u'#')) << link.toStdString();
        EXPECT_TRUE(anchors.contains(link.mid(1))) << link.toStdString();
    }
    // The contents link every section.
    for (const QString &section : sections)
        EXPECT_TRUE(links.contains(u'#' + guidetext::anchor(section))) << section.toStdString();
}

// The sections are a sample that must be present, not the full list. The Chinese page must also
// lack an English heading, which catches a fall back to the English guide.
const LanguageCase kLanguages[] = {
    {"English",
     QLocale(QLocale::English),
     {QStringLiteral("Using it"), QStringLiteral("Price files"), QStringLiteral("Day files and market folders"),
      QStringLiteral("Scan"), QStringLiteral("Backtest"), QStringLiteral("Account simulation"),
      QStringLiteral("Portfolio")},
     // What is for those who build the program.
     {QStringLiteral("Installing"), QStringLiteral("cpack")},
     12},
    {"Chinese",
     QLocale(QLocale::Chinese, QLocale::China),
     {QStringLiteral("主窗口表单"), QStringLiteral("菜单与快捷键"), QStringLiteral("选项"), QStringLiteral("行情文件"),
      QStringLiteral("日线文件与行情文件夹"), QStringLiteral("除权除息数据"), QStringLiteral("扫描"),
      QStringLiteral("回测"), QStringLiteral("账户"), QStringLiteral("组合")},
     {QStringLiteral("Installing"), QStringLiteral("Using it")},
     // The contents, and the page's own links between its sections.
     20},
};

// The case names become part of the test names, where GoogleTest takes only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Languages, GuidePage, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<LanguageCase> &info) { return std::string(info.param.name); });

// Letters become lower case, spaces become hyphens, and brackets, backticks, asterisks, commas and
// colons are dropped. Hyphens already in the heading and Chinese characters stay, so "Ex-rights
// events (除权除息)" keeps both.
TEST(GuideAnchors, AreTheHeadingsAsWebPagesMakeThem)
{
    const struct
    {
        QString heading;
        QString anchor;
    } cases[] = {
        {QStringLiteral("Using it"), QStringLiteral("using-it")},
        {QStringLiteral("Ex-rights events (除权除息)"), QStringLiteral("ex-rights-events-除权除息")},
        {QStringLiteral("The `worklist`, **again**"), QStringLiteral("the-worklist-again")},
        {QStringLiteral("日线文件与行情文件夹"), QStringLiteral("日线文件与行情文件夹")},
        {QStringLiteral("Day files: 60 rows"), QStringLiteral("day-files-60-rows")},
    };
    for (const auto &row : cases)
        EXPECT_EQ(guidetext::anchor(row.heading), row.anchor) << row.heading.toStdString();
}

// The count runs across heading levels: the third "Notes" is a level 3 heading and still becomes
// notes-2. nameHeadings() has to run first, as it puts the names into the document that
// anchorNames() reads.
TEST(GuideAnchors, AHeadingMetAgainIsCountedOn)
{
    QTextDocument document;
    document.setMarkdown(QStringLiteral("# Guide\n\n## Notes\n\ntext\n\n## Notes\n\n### Notes\n"));
    guidetext::nameHeadings(document);
    EXPECT_EQ(guidetext::anchorNames(document),
              QStringList({QStringLiteral("guide"), QStringLiteral("notes"), QStringLiteral("notes-1"),
                           QStringLiteral("notes-2")}));
}

// Stands in for the browser. QDesktopServices calls the slot by its name, which needs Q_OBJECT,
// and since the class is declared in a source file the moc output is included at the end.
class BrowserRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened << url; }
};

TEST(GuideLinks, WithinThePageMoveToTheSectionAndToTheWebOpenTheBrowser)
{
    GuideWindow window(QLocale(QLocale::English), nullptr);
    // Small enough that the page is taller than the view; without room to scroll, the positions
    // below would all be 0.
    window.resize(600, 400);
    window.show();
    // The scroll positions mean something only after the window has been shown and laid out.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QScrollBar *scroll = window.browser()->verticalScrollBar();
    ASSERT_EQ(scroll->value(), 0);
    window.follow(QUrl(QStringLiteral("#portfolio")));
    const int atPortfolio = scroll->value();
    EXPECT_GT(atPortfolio, 0);
    // This section stands above the portfolio, so the view has to move back up.
    window.follow(QUrl(QStringLiteral("#using-it")));
    EXPECT_LT(scroll->value(), atPortfolio);

    BrowserRecorder browser;
    // For https links the recorder now takes the place of the system's browser, so the test opens
    // nothing outside the program. The handler is removed right after the one call, while the
    // recorder still exists.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
    const QUrl web(QStringLiteral("https://www.example.org/guide"));
    const int before = scroll->value();
    window.follow(web);
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    EXPECT_EQ(browser.opened, QList<QUrl>({web}));
    // A web link must leave the page where it was.
    EXPECT_EQ(scroll->value(), before);
}

// The Help menu's item in each window opens the guide, one per window.
class GuideItem : public ::testing::Test
{
public:
    GuideItem()
    {
        // Test mode turns QStandardPaths to folders apart from the user's own, so it is set before
        // the settings path is asked for. The old settings file goes before the windows are made,
        // so that none is there for them to read.
        QStandardPaths::setTestModeEnabled(true);
        QFile::remove(settingsfile::path());
        windows = std::make_unique<ProgramWindows>();
    }
    ~GuideItem() override
    {
        // The windows go first, so that anything they save while closing is removed with the
        // settings file.
        windows.reset();
        QFile::remove(settingsfile::path());
    }

    static void opensOneGuide(QWidget &window)
    {
        // Looked up by object name, since the visible text may change with the language.
        auto *item = window.findChild<QAction *>(QStringLiteral("Guide"));
        ASSERT_NE(item, nullptr);
        EXPECT_FALSE(item->text().isEmpty());
        item->trigger();
        // The second trigger must bring back the guide already open: the count below has to stay
        // 1.
        item->trigger();
        // Direct children only, so that a guide belonging to a window nested deeper is not counted
        // for this one.
        const QList<GuideWindow *> guides = window.findChildren<GuideWindow *>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_EQ(guides.size(), 1);
        EXPECT_TRUE(guides.first()->isVisible());
        EXPECT_FALSE(guides.first()->browser()->toPlainText().isEmpty());
    }

    // Declared before the cache home, whose path lies inside this folder; members are built in the
    // order of declaration.
    TemporaryWorkDir workDir;
    ScopedCacheHome cacheHome{workDir.filePath(QStringLiteral("cache"))};
    std::unique_ptr<ProgramWindows> windows;
};

// The order matters: the portfolio window is opened from the scan window, so that one has to exist
// first.
TEST_F(GuideItem, OpensTheGuideFromTheMainScanPortfolioAndBacktestWindows)
{
    opensOneGuide(windows->window);
    ScanWindow *scan = windows->scans.open(workDir.filePath(QString()));
    ASSERT_NE(scan, nullptr);
    opensOneGuide(*scan);
    PortfolioWindow *portfolio = scan->openPortfolio();
    ASSERT_NE(portfolio, nullptr);
    opensOneGuide(*portfolio);
    BacktestWindow *backtest = windows->backtests.openFile(QStringLiteral(BARS_TEST_DATA "/ttrc-1985.csv"));
    ASSERT_NE(backtest, nullptr);
    opensOneGuide(*backtest);
}

} // namespace

#include "test_guide.moc"
