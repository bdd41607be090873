#include "web/Manual.h"

#include "RecordingOpener.h"
#include "TempDataDir.h"

#include <QScrollBar>
#include <QTextBrowser>
#include <gtest/gtest.h>

using namespace dialtaly;
using dialtaly::test::RecordingOpener;
using dialtaly::test::TempDataDir;

namespace {

TEST(ManualText, IsBuiltInAndNamesEveryFileTheProgramKeeps)
{
    const QString html = QString::fromUtf8(manualHtml());
    EXPECT_FALSE(html.contains("missing from this copy"));
    for (const char* name : {"TelCost.txt", "ISPcost.txt", "Budget.txt", "websites.txt",
                             "Dialtaly.ini", "DialtalyLog.1", "DialtalyLog.12", "autosave.txt"})
        EXPECT_TRUE(html.contains(QLatin1String(name))) << name;
}

struct ManualCase {
    const char* name;
    bool directoryExists;
    bool desktopOpens;
    size_t openerCalls;
    bool ownWindow;
};

void PrintTo(const ManualCase& row, std::ostream* out)
{
    *out << row.name;
}

class ShowManual : public ::testing::TestWithParam<ManualCase> {};

TEST_P(ShowManual, OpensInTheDesktopViewerOrElseInItsOwnWindow)
{
    const ManualCase& row = GetParam();
    TempDataDir data;
    const QString directory =
        row.directoryExists ? data.dir().path() : data.path("no-such-directory");
    RecordingOpener opener(row.desktopOpens);

    const ManualShown shown = showManual(opener, directory, nullptr);

    ASSERT_EQ(opener.opened.size(), row.openerCalls);
    if (row.openerCalls > 0) {
        const QUrl url = opener.opened.front();
        EXPECT_TRUE(url.isLocalFile());
        EXPECT_EQ(url.toLocalFile(), data.path(ManualFileName));
        EXPECT_EQ(data.read(ManualFileName), manualHtml());
    }
    EXPECT_EQ(shown.inDesktopViewer, !row.ownWindow);
    EXPECT_EQ(shown.window != nullptr, row.ownWindow);
    if (shown.window) {
        EXPECT_TRUE(shown.window->isVisible());
        EXPECT_FALSE(shown.window->isModal());
        auto* text = shown.window->findChild<QTextBrowser*>("ManualText");
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->toPlainText().contains("Start timer"));
        delete shown.window;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ShowManual,
    ::testing::Values(ManualCase{"DesktopViewerOpensTheFile", true, true, 1, false},
                      ManualCase{"NoViewerFallsBackToOwnWindow", true, false, 1, true},
                      ManualCase{"FileCannotBeWrittenFallsBackToOwnWindow", false, true, 0, true}),
    [](const ::testing::TestParamInfo<ManualCase>& info) { return std::string(info.param.name); });

TEST(ManualWindowContents, TheTableOfContentsLeadsToItsChapters)
{
    ManualWindow window;
    window.show();
    auto* text = window.findChild<QTextBrowser*>("ManualText");
    ASSERT_NE(text, nullptr);
    QScrollBar* scroll = text->verticalScrollBar();
    ASSERT_EQ(scroll->value(), 0);
    emit text->anchorClicked(QUrl("#files"));
    EXPECT_GT(scroll->value(), scroll->maximum() / 2);
    emit text->anchorClicked(QUrl("#about"));
    EXPECT_LT(scroll->value(), scroll->maximum() / 2);
    EXPECT_GT(scroll->value(), 0);
}

} // namespace
