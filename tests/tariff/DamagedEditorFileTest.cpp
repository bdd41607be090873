// SPDX-License-Identifier: GPL-3.0-or-later
// The tariff and plan editors opened on a file that cannot be read: each asks, naming the
// file, whether to replace it with the defaults, and then writes and shows them, or leaves
// every file as it was and does not open.
#include "tariff/Charges.h"
#include "tariff/Isp.h"
#include "tariff/TariffFiles.h"
#include "tariff/TariffStore.h"

#include "CaseName.h"
#include "Locales.h"
#include "ScriptedQuestions.h"
#include "TempDataDir.h"

#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

// One editor: its file, how the defaults are written, and boxes that show them.
struct Editor {
    QString fileName;
    IoResult (*writeDefaults)(const DataDir& dir);
    // Makes the editor and loads it; false when it is not to be shown.
    bool (*open)(const DataDir& dir, Questions& questions, std::unique_ptr<QDialog>& editor);
    std::vector<std::pair<const char*, const char*>> defaultBoxes; // object name, text
};

template <typename Dialog>
bool openEditor(const DataDir& dir, Questions& questions, std::unique_ptr<QDialog>& editor)
{
    auto dialog = std::make_unique<Dialog>(dir, questions, british());
    const bool loaded = dialog->load();
    editor = std::move(dialog);
    return loaded;
}

const Editor ChargesEditor{TelephoneTariffFileName,
                           &TariffFiles::WriteDefaultTelephoneTariff,
                           &openEditor<Charges>,
                           {{"Text1(1)", "0800"}, {"Text1(7)", "3.95"}}};
const Editor IspEditor{
    IspPlanFileName, &TariffFiles::WriteDefaultIspPlan, &openEditor<ISP>, {{"Text2(3)", "1.85"}}};

struct DamagedCase {
    const char* name;
    const Editor* editor;
    const char* contents; // nullptr: no file at all
    bool replace;
};

// Failure messages name the rows.
using dialtaly::test::operator<<;

class DamagedEditorFile : public ::testing::TestWithParam<DamagedCase> {
protected:
    TempDataDir data;
    ScriptedQuestions questions;
};

TEST_P(DamagedEditorFile, IsOfferedForReplacement)
{
    const DamagedCase& entry = GetParam();
    const Editor& kind = *entry.editor;
    ASSERT_TRUE(kind.writeDefaults(data.dir()).ok());
    const QByteArray defaults = data.read(kind.fileName);
    if (entry.contents)
        data.write(kind.fileName, entry.contents);
    else
        ASSERT_TRUE(QFile::remove(data.path(kind.fileName)));
    const QStringList filesBefore = data.files();
    questions.answer(entry.replace);

    std::unique_ptr<QDialog> editor;
    const bool opened = kind.open(data.dir(), questions, editor);

    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_TRUE(questions.asked[0].text.contains(data.path(kind.fileName)));
    EXPECT_EQ(opened, entry.replace);
    if (entry.replace) {
        EXPECT_EQ(data.read(kind.fileName), defaults);
        for (const auto& [box, text] : kind.defaultBoxes) {
            const auto* shown = editor->findChild<QLineEdit*>(QString::fromLatin1(box));
            ASSERT_NE(shown, nullptr) << box;
            EXPECT_EQ(shown->text(), QString::fromLatin1(text)) << box;
        }
    } else {
        EXPECT_EQ(data.files(), filesBefore);
        if (entry.contents) {
            EXPECT_EQ(data.read(kind.fileName), QByteArray(entry.contents));
        }
    }
}

const DamagedCase DamagedCases[] = {
    {"ChargesCutShortDeclined", &ChargesEditor, "5\r\n1,0\r\n", false},
    {"ChargesCutShortReplaced", &ChargesEditor, "5\r\n1,0\r\n", true},
    {"ChargesNotNumbersDeclined", &ChargesEditor, "five\r\n", false},
    {"ChargesMissingDeclined", &ChargesEditor, nullptr, false},
    {"ChargesMissingReplaced", &ChargesEditor, nullptr, true},
    {"IspCutShortDeclined", &IspEditor, "5,5\r\n", false},
    {"IspCutShortReplaced", &IspEditor, "5,5\r\n", true},
    {"IspNotNumbersDeclined", &IspEditor, "five,five\r\n", false},
    {"IspMissingDeclined", &IspEditor, nullptr, false},
    {"IspMissingReplaced", &IspEditor, nullptr, true},
};

INSTANTIATE_TEST_SUITE_P(Editors, DamagedEditorFile, ::testing::ValuesIn(DamagedCases),
                         test::caseNames);

} // namespace
