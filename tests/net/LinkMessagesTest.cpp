// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/LinkMessages.h"
#include "CaseName.h"
#include "NetlinkBuffer.h"
#include "net/LinkTracker.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

// ---- reading datagrams -----------------------------------------------------------------

struct ParseCase {
    const char* name;
    QByteArray datagram;
    // What each message read is: its kind, interface index, name and up-ness.
    std::vector<std::tuple<LinkMessage::Kind, int, QByteArray, bool>> expected;
};

// Failure messages name the rows.
using dialtaly::test::operator<<;

using Kind = LinkMessage::Kind;

// The message is taken by value, so the caller's bytes stay as they were. nlmsg_len is the first
// field of nlmsghdr, so the first four bytes are overwritten; the message must hold at least that
// many.
QByteArray withLength(QByteArray message, quint32 length)
{
    std::memcpy(message.data(), &length, sizeof length);
    return message;
}

// The name attribute's rta_len set beyond the message.
QByteArray attributeBeyondTheMessage()
{
    QByteArray bytes = upLink(3, "ppp0");
    // The name's rtattr begins at offset 32, after 16 bytes of nlmsghdr and 16 of ifinfomsg, and
    // rta_len is its first field.
    const qsizetype at = NLMSG_LENGTH(sizeof(ifinfomsg));
    // The message is 52 bytes long, so 20 remain from this attribute on and 200 runs past them.
    // nlmsg_len is left true: only the attribute is out of range.
    const unsigned short length = 200;
    std::memcpy(bytes.data() + at, &length, sizeof length);
    return bytes;
}

// An operational state of down or dormant decides by itself, even with both flags set;
// IF_OPER_UNKNOWN or a missing state attribute leaves it to the flags, and then IFF_UP without
// IFF_RUNNING is not up. An impossible nlmsg_len ends the datagram, since the next message cannot
// be found without it, while a message of another type or too short for an ifinfomsg is passed
// over and the one after it is still read.
std::vector<ParseCase> parseCases()
{
    const quint32 upRunning = IFF_UP | IFF_RUNNING;
    return {
        {"OperationalStateUp", upLink(3, "ppp0"), {{Kind::NewLink, 3, "ppp0", true}}},
        {"OperationalStateDown", downLink(3, "ppp0"), {{Kind::NewLink, 3, "ppp0", false}}},
        {"DownThoughFlagsSayRunning",
         newLink(3, "ppp0", IF_OPER_DOWN, upRunning),
         {{Kind::NewLink, 3, "ppp0", false}}},
        {"DormantIsNotUp",
         newLink(3, "wwan0", IF_OPER_DORMANT, upRunning),
         {{Kind::NewLink, 3, "wwan0", false}}},
        {"UnknownStateUpAndRunning",
         newLink(3, "ppp0", IF_OPER_UNKNOWN, upRunning),
         {{Kind::NewLink, 3, "ppp0", true}}},
        {"UnknownStateUpNotRunning",
         newLink(3, "ppp0", IF_OPER_UNKNOWN, IFF_UP),
         {{Kind::NewLink, 3, "ppp0", false}}},
        {"NoStateAttributeUpAndRunning",
         linkMessage(RTM_NEWLINK, 3, upRunning, nameAttribute("ppp0")),
         {{Kind::NewLink, 3, "ppp0", true}}},
        {"Deleted", delLink(3, "ppp0"), {{Kind::DelLink, 3, "ppp0", false}}},
        {"SeveralInOneDatagram",
         upLink(1, "lo") + downLink(2, "eth0") + upLink(3, "ppp0"),
         {{Kind::NewLink, 1, "lo", true},
          {Kind::NewLink, 2, "eth0", false},
          {Kind::NewLink, 3, "ppp0", true}}},
        {"AnswerEnds",
         upLink(3, "ppp0", 7, 99) + done(7, 99),
         {{Kind::NewLink, 3, "ppp0", true}, {Kind::Done, 0, "", false}}},
        {"ErrorAnswer", error(7, 99, -16), {{Kind::Error, 0, "", false}}},
        {"OtherMessageTypesPassedOver",
         message(RTM_NEWADDR, QByteArray(16, '\0')) + upLink(3, "ppp0"),
         {{Kind::NewLink, 3, "ppp0", true}}},
        {"LinkMessageTooShortForItsHeaderIsPassedOver",
         withLength(message(RTM_NEWLINK, QByteArray(8, '\0')), NLMSG_LENGTH(8)) + delLink(4, "x"),
         {{Kind::DelLink, 4, "x", false}}},
        {"LengthBeyondTheDatagramEndsIt", withLength(upLink(3, "ppp0"), 4096), {}},
        {"LengthShorterThanAHeaderEndsIt", withLength(upLink(3, "ppp0"), 8), {}},
        {"AttributeBeyondTheMessageIsNotRead",
         attributeBeyondTheMessage(),
         {{Kind::NewLink, 3, "", true}}},
        {"NameWithoutItsNulStopsAtTheAttribute",
         linkMessage(RTM_NEWLINK, 3, upRunning, attribute(IFLA_IFNAME, "wwan")),
         {{Kind::NewLink, 3, "wwan", true}}},
        {"Empty", QByteArray(), {}},
        {"ShorterThanAHeader", QByteArray(10, '\x7f'), {}},
    };
}

// GoogleTest registers the table's tests as Table/ParseDatagram, so the plain TESTs below can use
// the suite name ParseDatagram without sharing this fixture.
class ParseDatagram : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseDatagram, ReadsWhatIsWholeAndPassesOverTheRest)
{
    const ParseCase& row = GetParam();
    // Read in place and, one byte off the kernel's alignment, from a copy.
    QByteArray shifted = QByteArray(1, '\0') + row.datagram;
    // For the empty row the shifted copy is one byte long, and slicing that byte off gives an
    // empty view again.
    for (const QByteArrayView bytes :
         {QByteArrayView(row.datagram), QByteArrayView(shifted).sliced(1)}) {
        const std::vector<LinkMessage> read = parseLinkMessages(bytes);
        // This must stop the test on a mismatch: the loop below indexes the expected rows by the
        // place of the message read.
        ASSERT_EQ(read.size(), row.expected.size());
        for (size_t i = 0; i < read.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(read[i].kind, std::get<0>(row.expected[i]));
            EXPECT_EQ(read[i].index, std::get<1>(row.expected[i]));
            EXPECT_EQ(read[i].name, std::get<2>(row.expected[i]));
            // Done, Error and DelLink messages go through linkIsUp too, and must come out as not
            // up.
            EXPECT_EQ(linkIsUp(read[i]), std::get<3>(row.expected[i]));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ParseDatagram, ::testing::ValuesIn(parseCases()), test::caseNames);

TEST(ParseDatagram, AnswerKeepsItsNumberAndPort)
{
    // The two answers carry different numbers, so a header read twice from the same place would
    // show.
    const std::vector<LinkMessage> read = parseLinkMessages(done(7, 99) + error(8, 99, -16));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].sequence, 7u);
    EXPECT_EQ(read[0].port, 99u);
    EXPECT_EQ(read[1].sequence, 8u);
    EXPECT_EQ(read[1].error, -16);
}

// A datagram cut anywhere yields the messages before the cut and nothing of the cut one
// (run under AddressSanitizer, a read past the end shows too).
TEST(ParseDatagram, CutAtEveryByte)
{
    const QByteArray first = upLink(3, "ppp0");
    // The three messages take 52, 44 and 20 bytes, 116 in all.
    const QByteArray whole = first + delLink(3, "ppp0") + done(1, 2);
    for (qsizetype size = 0; size <= whole.size(); ++size) {
        SCOPED_TRACE(size);
        // Its own allocation, so that a read past it is a read past an allocation.
        const QByteArray cut(whole.constData(), size);
        const std::vector<LinkMessage> read = parseLinkMessages(cut);
        // A message counts only once its last byte is there: sizes 0 to 51 give none, 52 to 95
        // one, 96 to 115 two, and 116 all three. The padding after the last attribute lies within
        // nlmsg_len, so losing even that cuts the message.
        const size_t wholeMessages = size < first.size()                       ? 0
                                     : size < whole.size() - done(1, 2).size() ? 1
                                     : size < whole.size()                     ? 2
                                                                               : 3;
        EXPECT_EQ(read.size(), wholeMessages);
        if (!read.empty()) {
            EXPECT_TRUE(linkIsUp(read.front()));
        }
    }
}

// ---- following one interface -----------------------------------------------------------

constexpr quint32 Port = 4242;

struct TrackCase {
    const char* name;
    // Datagrams in turn; the request for every link goes out with number 1 before them.
    std::vector<QByteArray> datagrams;
    // This and the list of changes need one entry for each datagram, as the test indexes both by
    // the datagram's place without checking their sizes.
    std::vector<bool> upAfter; // the followed link's state after each datagram
    std::vector<int> changes;  // how many changes each datagram made
};

// Messages with number 1 and Port belong to the answer; those built with the defaults, 0 and 0,
// are news. An interface the answer leaves out is down once the answer ends, but news that came
// meanwhile stands: in "NewsDuringTheAnswerIsKept" ppp0 comes up between lo and the end, so the
// changes are 0, 1, 0. The name must match whole ("ppp00" is another interface), and an up message
// giving index 5 a new name takes the followed link down.
std::vector<TrackCase> trackCases()
{
    return {
        {"UpInTheAnswer",
         {upLink(1, "lo", 1, Port) + upLink(5, "ppp0", 1, Port), done(1, Port)},
         {true, true},
         {1, 0}},
        {"MissingFromTheAnswerIsDown",
         {upLink(1, "lo", 1, Port) + upLink(2, "ppp1", 1, Port) + done(1, Port)},
         {false},
         {0}},
        {"OtherInterfacesChangeNothing",
         {upLink(5, "ppp0", 1, Port) + done(1, Port), downLink(6, "ppp1"), delLink(7, "wwan0"),
          downLink(1, "ppp00")},
         {true, true, true, true},
         {1, 0, 0, 0}},
        {"NewsUpThenDown",
         {done(1, Port), upLink(5, "ppp0"), downLink(5, "ppp0"), upLink(5, "ppp0")},
         {false, true, false, true},
         {0, 1, 1, 1}},
        {"DeletedIsDown",
         {upLink(5, "ppp0", 1, Port) + done(1, Port), delLink(5, "ppp0")},
         {true, false},
         {1, 1}},
        {"RenamedAwayIsDown",
         {upLink(5, "ppp0", 1, Port) + done(1, Port), upLink(5, "modem")},
         {true, false},
         {1, 1}},
        {"AnotherRenamedToTheNameIsFollowed",
         {done(1, Port), upLink(8, "ppp0"), delLink(5, "old")},
         {false, true, true},
         {0, 1, 0}},
        {"NewsDuringTheAnswerIsKept",
         {upLink(1, "lo", 1, Port), upLink(5, "ppp0"), done(1, Port)},
         {false, true, true},
         {0, 1, 0}},
        {"AnotherRequestsEndIsNotOurs",
         {upLink(5, "ppp0"), done(2, Port), done(1, Port + 1), downLink(5, "ppp0")},
         {true, true, true, false},
         {1, 0, 0, 1}},
        {"RepeatedNewsIsNoChange",
         {upLink(5, "ppp0"), upLink(5, "ppp0"), delLink(5, "ppp0"), delLink(5, "ppp0")},
         {true, true, false, false},
         {1, 0, 1, 0}},
    };
}

class TrackLink : public ::testing::TestWithParam<TrackCase> {};

TEST_P(TrackLink, StateFollowsTheNamedInterfaceOnly)
{
    const TrackCase& row = GetParam();
    LinkTracker tracker;
    tracker.follow("ppp0");
    // The request is noted before the first datagram, so that done(1, Port) can be known as the
    // end of its answer.
    tracker.asked(1, Port);
    for (size_t i = 0; i < row.datagrams.size(); ++i) {
        SCOPED_TRACE(i);
        // Changes are summed over all messages of one datagram, while the state is compared only
        // after the last of them.
        int changes = 0;
        for (const LinkMessage& message : parseLinkMessages(row.datagrams[i]))
            changes += tracker.take(message).changed ? 1 : 0;
        EXPECT_EQ(tracker.isUp(), row.upAfter[i]);
        EXPECT_EQ(changes, row.changes[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, TrackLink, ::testing::ValuesIn(trackCases()), test::caseNames);

TEST(TrackLink, OnlyOurAnswersEndTheRequest)
{
    LinkTracker tracker;
    tracker.follow("ppp0");
    tracker.asked(3, Port);
    // The right port with another request's number ends nothing. Each datagram here holds one
    // whole message, which front() relies on.
    EXPECT_FALSE(tracker.take(parseLinkMessages(done(2, Port)).front()).answered);
    EXPECT_TRUE(tracker.asking());
    // An error with our number and port ends the request just as a Done would.
    EXPECT_TRUE(tracker.take(parseLinkMessages(error(3, Port, -16)).front()).answered);
    EXPECT_FALSE(tracker.asking());
}

// No request is made here: news alone is enough to bring the followed link up.
TEST(TrackLink, FollowingAnotherNameStartsDown)
{
    LinkTracker tracker;
    tracker.follow("ppp0");
    tracker.take(parseLinkMessages(upLink(5, "ppp0")).front());
    // Were the link not up here, finding it down after the change of name would prove nothing.
    ASSERT_TRUE(tracker.isUp());
    tracker.follow("wwan0");
    EXPECT_FALSE(tracker.isUp());
    // The old interface's index no longer counts.
    EXPECT_FALSE(tracker.take(parseLinkMessages(delLink(5, "ppp0")).front()).changed);
    EXPECT_TRUE(tracker.take(parseLinkMessages(upLink(9, "wwan0")).front()).changed);
}

} // namespace
