// What the voice builder is asked to speak for Japanese, and the readings check that holds Open
// JTalk's reading of each text against its kana: the normalising that lets only differences of
// sound through, the decisions file and every kind of fault the check reports.

#include <gtest/gtest.h>

#include "tools/phrasetools/ReadingCheck.h"
#include "tools/phrasetools/SpeechList.h"
#include "tools/phrasetools/Utf.h"

namespace {

const char* const kSources = R"(major: Basic
sub: Greetings

@1
en: Hello.
ja: こんにちは。
kana: こんにちは。

@2
en: What is this?
ja: これは何ですか？
kana: これはなんですか？

@3
en: Spicy.
ja: 辛い
kana: からい

@4
en: What does it mean?
ja: どういう意味ですか？
kana: どういういみですか？
)";

const char* const kDecisions = R"(# decisions
@2
ja: これは何ですか？
reads: コレワナニデス’カ？
speak: これはなんですか？
why: 何ですか is なんですか.

@3
ja: 辛い
reads: ツライ
speak: kana
why: a menu word: spicy.

@4
ja: どういう意味ですか？
reads: ドーユウイミデスカ？
speak: ja
why: ドーユー is how どういう is said.
)";

class ReadingCheckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::vector<SourceError> errors;
        // Resolve runs only if parsing succeeded.
        ASSERT_TRUE(ParseFile("01-basic.txt", kSources, m_sources, errors) && Resolve(m_sources, errors));
        ASSERT_TRUE(ParseReadingDecisions("ja-readings.txt", kDecisions, m_decisions, errors));
    }

    // `readings` stands in for the ja.readings file the voice build writes: ID, written reading
    // and spoken reading, separated by tabs.
    std::vector<std::string> Check(const std::string& readings) const
    {
        std::vector<std::string> lines;
        for (const LintFinding& finding :
             CheckJapaneseReadings(m_sources, "ja.readings", readings, "ja-readings.txt", m_decisions))
            lines.push_back(FormatFinding(finding));
        return lines;
    }

    PhraseSources m_sources;
    ReadingDecisions m_decisions;
};

// What the build writes when the analyser reads each text as recorded and the spoken texts
// as their kana.
const std::string kGoodReadings = "1\tコンニチワ、\tコンニチワ、\n"
                                  "2\tコレワナニデス’カ？\tコレワナンデス’カ？\n"
                                  "3\tツライ\tカライ\n"
                                  "4\tドーユウイミデス’カ？\tドーユウイミデス’カ？\n";

}  // namespace

TEST(ReadingNormaliseTest, OnlyDifferencesOfSoundRemain)
{
    struct Case {
        std::u16string a, b;
        bool same;
    };
    const Case cases[] = {
        {u"とうきょうへいきます。", u"トーキョーエイキマス’、", true},   // long vowels, particle へ, marks
        {u"コーヒーをおねがいします。", u"こおひいおおねがいします", true},  // ー and を
        {u"えいがはすきですか？", u"エーガワスキデスカ", true},          // ei, particle は
        {u"あずける", u"アヅケル", true},                                // ず and づ sound alike
        {u"からい", u"ツライ", false},
        {u"なんですか", u"ナニデスカ", false},
        {u"いっぱく", u"イチハク", false},
        {u"げりとめ", u"ゲリドメ", false},                                // a missing voicing mark
        {u"シムカード", u"エスアイエムカード", false},
    };
    // The two texts are the same sound exactly when their normalised forms are equal.
    for (const Case& c : cases)
        EXPECT_EQ(NormaliseReading(c.a) == NormaliseReading(c.b), c.same) << Utf::Encode(c.a) << " / " << Utf::Encode(c.b);
}

TEST_F(ReadingCheckTest, SpeechListSpeaksTheWrittenTextUnlessADecisionSaysOtherwise)
{
    // When the spoken text differs from the written one, a line holds the spoken text and then the
    // written text. @3's "kana" speaks からい, and @4's "ja" leaves its written text alone.
    EXPECT_EQ(BuildSpeechList(m_sources, BookKind::Japanese, m_decisions),
              "1\tこんにちは。\n"
              "2\tこれはなんですか？\tこれは何ですか？\n"
              "3\tからい\t辛い\n"
              "4\tどういう意味ですか？\n");
    EXPECT_EQ(BuildSpeechList(m_sources, BookKind::Japanese), "1\tこんにちは。\n2\tこれは何ですか？\n3\t辛い\n4\tどういう意味ですか？\n");
}

TEST_F(ReadingCheckTest, AgreeingReadingsAndRecordedDecisionsPass)
{
    // Every phrase agrees or is covered by a decision whose recorded reading still holds, so there
    // are no findings.
    EXPECT_EQ(Check(kGoodReadings), std::vector<std::string>{});
}

TEST_F(ReadingCheckTest, EachWayOfDisagreeingIsReportedAtItsPhraseOrDecision)
{
    struct Case {
        const char* what;
        std::string readings;
        std::string expected;
    };
    // Phrases 3 and 4 stay correct in every case, so each case changes only phrase 1 or 2.
    const std::string tail2 = "3\tツライ\tカライ\n4\tドーユウイミデス’カ？\tドーユウイミデス’カ？\n";
    const Case cases[] = {
        {"a disagreement without a decision",
         "1\tコンバンワ、\tコンバンワ、\n2\tコレワナニデス’カ？\tコレワナンデス’カ？\n" + tail2,
         "01-basic.txt:4: phrase @1: Open JTalk reads \"こんにちは。\" as \"コンバンワ、\" but the kana is "
         "\"こんにちは。\"; mend the kana, or record in ja-readings.txt why the analyser is wrong and what to speak"},
        {"a decision made for another analyser reading",
         "1\tコンニチワ、\tコンニチワ、\n2\tコレワドレデス’カ？\tコレワナンデス’カ？\n" + tail2,
         "ja-readings.txt:2: phrase @2: the decision was made for the analyser reading \"コレワナニデス’カ？\", "
         "it now reads \"コレワドレデス’カ？\"; decide again"},
        {"a spoken text that is not read as the kana",
         "1\tコンニチワ、\tコンニチワ、\n2\tコレワナニデス’カ？\tコレワナニデス’カ？\n" + tail2,
         "ja-readings.txt:2: phrase @2: the text spoken instead, \"これはなんですか？\", is read as "
         "\"コレワナニデス’カ？\", not as the kana \"これはなんですか？\""},
        {"a decision no longer needed",
         "1\tコンニチワ、\tコンニチワ、\n2\tコレワナンデス’カ？\tコレワナンデス’カ？\n" + tail2,
         "ja-readings.txt:2: phrase @2: Open JTalk now reads \"これは何ですか？\" as its kana; the recorded "
         "decision is no longer needed, remove it"},
        {"a phrase the voice build has not analysed",
         "2\tコレワナニデス’カ？\tコレワナンデス’カ？\n" + tail2,
         "01-basic.txt:4: phrase @1: Open JTalk's reading is missing from ja.readings (build the Miravel voice)"},
        {"a broken line of the readings file", "1 コンニチワ\n" + kGoodReadings,
         "ja.readings:1: expected \"ID<TAB>written reading<TAB>spoken reading\""},
    };
    // Each case has to produce exactly its one finding and nothing more.
    for (const Case& c : cases)
        EXPECT_EQ(Check(c.readings), std::vector<std::string>{c.expected}) << c.what;
}

TEST_F(ReadingCheckTest, ADecisionForAnotherTextOrNoPhraseIsStale)
{
    std::vector<SourceError> errors;
    m_decisions.clear();
    ASSERT_TRUE(ParseReadingDecisions("ja-readings.txt",
                                      std::string(kDecisions) +
                                          "\n@9\nja: 何\nreads: ナニ\nspeak: なん\nwhy: no such phrase\n",
                                      m_decisions, errors));
    m_decisions[3].ja = u"辛いです";
    EXPECT_EQ(Check(kGoodReadings),
              (std::vector<std::string>{
                  "ja-readings.txt:8: phrase @3: the decision was made for \"辛いです\", the text is now \"辛い\"; decide again",
                  "ja-readings.txt:20: phrase @9: no Japanese phrase has this id"}));
}

TEST(ReadingDecisionsTest, MalformedRecordsAreErrorsWithTheirLine)
{
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"@1\nja: 何\nreads: ナニ\nspeak: なん\n", "f:1: decision @1 has no why: line"},
        {"ja: 何\n", "f:1: a line outside any @ID decision"},
        {"@x1\n", "f:1: \"@x1\" is not a phrase id"},
        {"@1\nja: 何\nja: 何\nreads: ナニ\nspeak: なん\nwhy: w\n", "f:3: \"ja\" given twice"},
        {"@1\nwho: me\nja: 何\nreads: ナニ\nspeak: なん\nwhy: w\n", "f:2: unknown key \"who\" (ja, reads, speak, why)"},
        {"@1\nja: 何\nreads: ナニ\nspeak: なん\nwhy: w\n@1\nja: 何\nreads: ナニ\nspeak: なん\nwhy: w\n",
         "f:6: decision @1 repeats (first at line 1)"},
        {"@1\nja 何\n", "f:2: expected \"key: value\""},
    };
    for (const Case& c : cases) {
        ReadingDecisions decisions;
        std::vector<SourceError> errors;
        EXPECT_FALSE(ParseReadingDecisions("f", c.text, decisions, errors)) << c.text;
        // Only the first error is compared, so any errors that follow it do not affect the test.
        ASSERT_FALSE(errors.empty()) << c.text;
        EXPECT_EQ(FormatError(errors.front()), c.expected) << c.text;
    }
}
