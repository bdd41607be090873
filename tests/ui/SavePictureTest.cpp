// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SavePicture.h"

#include "CaseName.h"
#include "ScriptedQuestions.h"
#include "TempDataDir.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

// The program's data folder with a tariff in it, and another folder of the user's.
class SavePictureTest : public ::testing::Test {
protected:
    // Each test starts with exactly one file in own, TelCost.txt holding "tariff", so a test can
    // compare own.files() with that single name and notice a stray file. The 120 by 80 size is
    // what the saved image is measured against.
    SavePictureTest()
    {
        own.write(QStringLiteral("TelCost.txt"), "tariff");
        picture.resize(120, 80);
    }
    // Saves the label with a chooser that answers target at once, so no file dialog comes up. The
    // path of own goes along as the last value, which makes it the folder under protection. The
    // tests expect an empty string for a refusal and target itself for a saved picture.
    QString saveAs(const QString& target)
    {
        return savePictureAsPng(
            picture,
            [target](QWidget*, const QString&, const QString&, const QString&) { return target; },
            questions, {QStringLiteral("Chart"), QStringLiteral("chart.png"), own.dir().path()});
    }

    TempDataDir own;
    TempDataDir elsewhere;
    QLabel picture{QStringLiteral("A chart")};
    ScriptedQuestions questions;
};

// The target is a function and not a string because the rows are built before the fixture, whose
// temporary folders have no paths until a test runs.
struct OwnFileCase {
    const char* what;
    std::function<QString(const TempDataDir& own, const TempDataDir& elsewhere)> target;
};

// Failure messages name the rows.
using dialtaly::test::operator<<;

class OwnFile : public SavePictureTest, public ::testing::WithParamInterface<OwnFileCase> {};

TEST_P(OwnFile, IsNeverWrittenOver)
{
    const QString target = GetParam().target(own, elsewhere);
    EXPECT_TRUE(saveAs(target).isEmpty());
    EXPECT_EQ(own.read(QStringLiteral("TelCost.txt")), "tariff");
    // The folder's list must be unchanged as well: a refused save that left a half-written or
    // temporary file behind would fail here.
    EXPECT_EQ(own.files(), QStringList{QStringLiteral("TelCost.txt")});
    // Stops the test if nothing was told, since told[0] is read next.
    ASSERT_EQ(questions.told.size(), 1u);
    EXPECT_TRUE(questions.told[0].text.contains(u"one of Dialtaly's own files"));
    // The message repeats the path as it was chosen. For the link row that is the link's name, not
    // the file behind it.
    EXPECT_TRUE(questions.told[0].text.contains(target));
}

INSTANTIATE_TEST_SUITE_P(
    Targets, OwnFile,
    ::testing::Values(OwnFileCase{"its name",
                                  [](const TempDataDir& own, const TempDataDir&) {
                                      return own.path(QStringLiteral("TelCost.txt"));
                                  }},
                      OwnFileCase{"a path through the folder's parent",
                                  [](const TempDataDir& own, const TempDataDir&) {
                                      // Spells the same file differently: a folder /tmp/x gives
                                      // /tmp/x/../x/TelCost.txt, which does not equal the first
                                      // row's path as text.
                                      return own.path(QStringLiteral("../")) +
                                             QFileInfo(own.dir().path()).fileName() +
                                             QStringLiteral("/TelCost.txt");
                                  }},
                      OwnFileCase{"a link elsewhere to it",
                                  [](const TempDataDir& own, const TempDataDir& elsewhere) {
                                      const QString link =
                                          elsewhere.path(QStringLiteral("chart.png"));
                                      // QFile::link takes the existing file first and the new
                                      // link's name second. The name returned lies in the other
                                      // folder, so nothing but following the link shows that it
                                      // leads to TelCost.txt.
                                      QFile::link(own.path(QStringLiteral("TelCost.txt")), link);
                                      return link;
                                  }}),
    test::caseNames);

TEST_F(SavePictureTest, WritesThePictureElsewhereAndSaysWhere)
{
    // One target is new and one exists already. The text "old" is no image, so the size check
    // below passes for old.png only if the picture has replaced it.
    elsewhere.write(QStringLiteral("old.png"), "old");
    for (const QString& name : {QStringLiteral("chart.png"), QStringLiteral("old.png")}) {
        const QString target = elsewhere.path(name);
        EXPECT_EQ(saveAs(target), target);
        EXPECT_EQ(QImage(target).size(), picture.size());
        ASSERT_FALSE(questions.told.empty());
        // The told messages pile up over both rounds, hence back(). A second save that told
        // nothing would leave chart.png as the newest path here and fail against old.png.
        EXPECT_EQ(questions.told.back().copyable, target);
        EXPECT_TRUE(questions.told.back().information);
    }
    EXPECT_EQ(own.read(QStringLiteral("TelCost.txt")), "tariff");
}

// A link to no file is replaced by the picture, at the name the user chose, wherever it
// pointed: into the data folder, at a file the program has yet to make, or nowhere at all.
struct LinkNowhereCase {
    const char* what;
    // Gives the link's destination, worked out once the fixture's own folder exists.
    std::function<QString(const TempDataDir& own)> pointsAt;
};

class LinkNowhere : public SavePictureTest,
                    public ::testing::WithParamInterface<LinkNowhereCase> {};

TEST_P(LinkNowhere, IsReplacedByThePicture)
{
    const QString link = elsewhere.path(QStringLiteral("chart.png"));
    const QString pointsAt = GetParam().pointsAt(own);
    // Without the link the save would be an ordinary one to a free name, and the checks below
    // would pass without testing anything.
    ASSERT_TRUE(QFile::link(pointsAt, link));

    EXPECT_EQ(saveAs(link), link);
    const QFileInfo saved(link);
    // isSymLink looks at the name itself and not at what it points to, so this tells a replaced
    // link from one that was written through.
    EXPECT_FALSE(saved.isSymLink());
    EXPECT_EQ(QImage(link).size(), picture.size());
    // Writing through the link would have made a file at this path.
    EXPECT_FALSE(QFileInfo::exists(pointsAt));
    EXPECT_EQ(own.files(), QStringList{QStringLiteral("TelCost.txt")});
    ASSERT_EQ(questions.told.size(), 1u);
    EXPECT_EQ(questions.told[0].copyable, link);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, LinkNowhere,
    ::testing::Values(LinkNowhereCase{"a file of the data folder yet to be made",
                                      [](const TempDataDir& own) {
                                          // The folder exists here, so a write through the link
                                          // could succeed and leave a false autosave.txt. In the
                                          // next row the folder is absent and such a write could
                                          // not succeed.
                                          return own.path(QStringLiteral("autosave.txt"));
                                      }},
                      LinkNowhereCase{"a folder that is not there",
                                      [](const TempDataDir& own) {
                                          return own.path(QStringLiteral("gone/chart.png"));
                                      }}),
    test::caseNames);

} // namespace
