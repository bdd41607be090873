// The frame of the telephone, ISP and budget dialogs: their size, their caption's boxes, and
// every control inside the window rather than cut off by its edge.
#include "tariff/Charges.h"
#include "tariff/GetBudget.h"
#include "tariff/Isp.h"
#include "tariff/TariffFiles.h"

#include "ScriptedQuestions.h"
#include "TempDataDir.h"
#include "common/Regional.h"
#include "ui/DialogFrame.h"
#include "ui/Twips.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace dialtaly {
namespace {

using test::ScriptedQuestions;
using test::TempDataDir;

const Regional british{QLocale(QLocale::English, QLocale::UnitedKingdom)};

struct DialogCase {
    const char* name;
    std::unique_ptr<QDialog> (*open)(const DataDir& dir, Questions& questions);
    QSize designedTwips; // the outer size, frame included
    bool closeBox;
    const char* helpButton; // nullptr: no help panel
};

void PrintTo(const DialogCase& c, std::ostream* out)
{
    *out << c.name;
}

std::unique_ptr<QDialog> openCharges(const DataDir& dir, Questions& questions)
{
    auto editor = std::make_unique<Charges>(dir, questions);
    EXPECT_TRUE(editor->load());
    return editor;
}

std::unique_ptr<QDialog> openIsp(const DataDir& dir, Questions& questions)
{
    auto editor = std::make_unique<ISP>(dir, questions, british);
    EXPECT_TRUE(editor->load());
    return editor;
}

std::unique_ptr<QDialog> openBudget(const DataDir& dir, Questions& questions)
{
    return std::make_unique<GetBudget>(dir, questions, british);
}

void expectControlsInside(const QDialog& dialog)
{
    for (const QWidget* control : dialog.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&dialog))
            continue;
        const QRect area(control->mapTo(&dialog, QPoint(0, 0)), control->size());
        EXPECT_TRUE(dialog.rect().contains(area))
            << control->metaObject()->className() << " \"" << control->objectName().toStdString()
            << "\" reaches " << area.right() << "," << area.bottom() << " in a dialog of "
            << dialog.width() << "x" << dialog.height();
    }
}

class TariffDialog : public ::testing::TestWithParam<DialogCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(TariffFiles::WriteDefaultTelephoneTariff(data.dir()).ok());
        ASSERT_TRUE(TariffFiles::WriteDefaultIspPlan(data.dir()).ok());
    }

    TempDataDir data;
    ScriptedQuestions questions;
};

TEST_P(TariffDialog, HoldsItsControlsWithinItsFixedFrame)
{
    const DialogCase& c = GetParam();
    std::unique_ptr<QDialog> dialog = c.open(data.dir(), questions);
    dialog->show();

    EXPECT_EQ(dialog->size(), twipsSize(c.designedTwips.width() - DialogFrameWidthTwips,
                                        c.designedTwips.height() - DialogFrameHeightTwips));
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    const Qt::WindowFlags flags = dialog->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), c.closeBox);
    expectControlsInside(*dialog);

    if (c.helpButton) {
        auto* help = dialog->findChild<QPushButton*>(QString::fromLatin1(c.helpButton));
        ASSERT_NE(help, nullptr);
        QTest::mouseClick(help, Qt::LeftButton);
        SCOPED_TRACE("with the help panel open");
        expectControlsInside(*dialog);
    }
    EXPECT_TRUE(questions.asked.empty());
    EXPECT_TRUE(questions.told.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Frames, TariffDialog,
    ::testing::Values(DialogCase{"Charges", &openCharges, QSize(6435, 4650), false, "Command3"},
                      DialogCase{"Isp", &openIsp, QSize(5955, 4650), false, "Command3"},
                      DialogCase{"GetBudget", &openBudget, QSize(3360, 2685), true, nullptr}),
    [](const ::testing::TestParamInfo<DialogCase>& info) { return info.param.name; });

} // namespace
} // namespace dialtaly
