// Text tables: the three formats with their damaged, truncated and empty forms, lookups by key,
// and the loads from the built-in resources with their fall-back.
#include "tests/core/localization/LocalizationTestSupport.h"

#include "core/localization/CSVReader.h"
#include "core/localization/LoadableLangText.h"
#include "core/localization/LocalizationText.h"

#include <gtest/gtest.h>

using namespace LocalizationTest;
using namespace QEV;
using namespace QEV::Localization;
using L = Languages;
using F = TextFormat;

namespace {

// Covers text tables from raw text to lookup. The first tests hand strings straight to the parser
// and the CSV reader; the later ones go through the manager, which loads a table from resource
// files, falls back to the main language when that fails and answers lookups by key. The manager
// remembers the language last asked for and ignores results for another one. Format and language
// list come from the shared settings, so a test that needs another format sets it before it loads.
class TextTableTest : public LocalizationFixture {
protected:
    void SetUp() override
    {
        LocalizationFixture::SetUp();
        SetAvailable({ L::English, L::Russian, L::German });
        Settings().locale_text_format = F::JsonSingleRoot;
    }
};

TEST_F(TextTableTest, TheThreeFormatsAndTheirBadForms)
{
    struct Case {
        const char* name;
        F format;
        std::string content;
        std::vector<LocalTextData> expected; // empty: the parse fails
    };
    const std::vector<LocalTextData> one { { "play", "Play" } };
    // Fifteen rows of a real format fail: six JSON, five XML and four CSV. That is the number of
    // log entries expected at the end; the "none" row fails as well but is not reported. The long
    // CSV row mixes three line endings, keeps the comma inside the quoted "Play, now", keeps 007
    // as written and drops the backslash after Next. Adding a failing row means raising the count.
    const Case cases[] = {
        { "JSON", F::JsonSingleRoot, R"({"data":[{"key":"play","text":"Play","extra":1}],"more":true})", one },
        { "JSON several roots", F::JsonSeveralRoot, R"({"data":[{"key":"play","text":"Play"}]})", one },
        { "JSON truncated", F::JsonSingleRoot, R"({"data":[{"key":"play","te)", {} },
        { "JSON damaged", F::JsonSingleRoot, "<html>502 Bad Gateway</html>", {} },
        { "JSON without data", F::JsonSingleRoot, R"({"error":"quota"})", {} },
        { "JSON with no records", F::JsonSingleRoot, R"({"data":[]})", {} },
        { "JSON data not an array", F::JsonSingleRoot, R"({"data":"x"})", {} },
        { "JSON empty", F::JsonSingleRoot, "", {} },
        { "XML", F::XmlSingleRoot,
            R"(<?xml version="1.0" encoding="utf-8"?><LocalizationText><data><String key="play" text="Play"/></data></LocalizationText>)", one },
        { "XML escapes", F::XmlSeveralRoot,
            R"(<LocalizationText><data><String key="a&amp;b" text="&lt;&#1048;&gt;"/></data></LocalizationText>)",
            { { "a&b", "<И>" } } },
        { "XML truncated", F::XmlSingleRoot, R"(<LocalizationText><data><String key="play" text="Pl)", {} },
        { "XML damaged", F::XmlSingleRoot, R"({"data":[]})", {} },
        { "XML other root", F::XmlSingleRoot, R"(<Other><data><String key="a" text="b"/></data></Other>)", {} },
        { "XML with no records", F::XmlSingleRoot, "<LocalizationText><data/></LocalizationText>", {} },
        { "XML empty", F::XmlSingleRoot, "", {} },
        { "CSV", F::Obsolete, "Keys,English,Russian\r\nplay,\"Play, now\",Играть\n\"007\",007,x\rnext,Next\\,y",
            { { "play", "Play, now" }, { "007", "007" }, { "next", "Next" } } },
        { "CSV without the column", F::Obsolete, "Keys,Russian\nplay,Играть", {} },
        { "CSV header only", F::Obsolete, "Keys,English", {} },
        { "CSV open quote (truncated)", F::Obsolete, "Keys,English\nplay,\"Pla", {} },
        { "CSV empty", F::Obsolete, "", {} },
        { "none", F::none, R"({"data":[{"key":"play","text":"Play"}]})", {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh for each row, so a table from an earlier success cannot pass for the result of
        // this one.
        std::shared_ptr<LocalizationText> table;
        // The last argument picks the text column of a CSV table. A header with only Keys and
        // Russian therefore fails for "English", although its rows are well formed.
        bool parsed = LocalizationText::TryParse(c.content, c.format, table, "English");
        EXPECT_EQ(parsed, !c.expected.empty());
        if (parsed) {
            ASSERT_NE(table, nullptr);
            EXPECT_EQ(table->data, c.expected);
        } else {
            EXPECT_EQ(table, nullptr);
        }
    }
    // Every failure of a real format is reported.
    EXPECT_EQ(log.Count("LocalizationText: could not read the", Engine::LogLevel::Exception), 15u);
}

TEST_F(TextTableTest, XmlEntitiesOfADocumentTypeAreNotResolved)
{
    // The file really exists at the address the entity names, so a parser that followed it would
    // bring its content into the text.
    WriteResource("secret.txt", "SECRET");
    std::string content = "<?xml version=\"1.0\"?><!DOCTYPE t [<!ENTITY x SYSTEM \"file://"
        + Engine::Resources::Root() + "/secret.txt\">]>"
          "<LocalizationText><data><String key=\"k\" text=\"&x;\"/></data></LocalizationText>";
    std::shared_ptr<LocalizationText> table;
    // Both outcomes are accepted: the parser may refuse the document or read it, as long as the
    // file's content does not turn up.
    if (LocalizationText::TryParse(content, F::XmlSingleRoot, table, "English")) {
        EXPECT_EQ(table->data.at(0).text.find("SECRET"), std::string::npos);
    }
}

TEST_F(TextTableTest, CsvReaderTypesItsFieldsAndKeepsTheirText)
{
    // Three data rows go in and two come out, because the row whose first field is empty is
    // skipped. That makes the short row "b,x" the one at index 1.
    auto rows = CSVReader::Read("Keys,N,F\n\"a\",007,1.50\n,skipped,1\nb,x");
    ASSERT_EQ(rows.size(), 2u);
    // The typed value loses the leading zeros and the text beside it keeps them, which is how the
    // table above can return "007" unchanged.
    EXPECT_EQ(std::get<int>(rows[0]["N"].value), 7);
    EXPECT_EQ(rows[0]["N"].text, "007");
    EXPECT_FLOAT_EQ(std::get<float>(rows[0]["F"].value), 1.5f);
    EXPECT_EQ(std::get<std::string>(rows[0]["Keys"].value), "a");
    // A row with fewer fields than the header has no entry for the missing column, so callers have
    // to look before they read it.
    EXPECT_EQ(rows[1].count("F"), 0u);
}

TEST_F(TextTableTest, LookupsByKey)
{
    // Before any table: the default, with the early error unless the format is none.
    EXPECT_EQ(LocalizationManager::GetString("play"), "####");
    EXPECT_TRUE(log.Contains("You try to get the string [play] early. Resources are still being analyzed."));
    Settings().locale_text_format = F::none;
    // The lookup above has already logged one such error, so the test compares counts instead of
    // searching the log.
    size_t errors = log.Count("early", Engine::LogLevel::Error);
    EXPECT_EQ(LocalizationManager::GetString("play", "Go"), "Go");
    EXPECT_EQ(log.Count("early", Engine::LogLevel::Error), errors);

    auto table = std::make_shared<LocalizationText>();
    // The same key twice: the first record is the one a lookup returns.
    table->data = { { "play", "Play" }, { "play", "Second" } };
    LocalizationManager::SetLocalizationText(table);
    EXPECT_EQ(LocalizationManager::GetString("play"), "Play");
    EXPECT_EQ(LocalizationManager::GetString("Play"), "####"); // keys are case-sensitive, no error
    EXPECT_FALSE(log.Contains("does not exist"));
    EXPECT_EQ(LocalizationManager::GetString("missing", "Default"), "Default");
    EXPECT_FALSE(log.Contains("does not exist"));
    // An empty default counts as no default: the placeholder is returned and the missing key is
    // logged. The lookups above had a default that was not empty, and stayed silent.
    EXPECT_EQ(LocalizationManager::GetString("missing", ""), "####");
    EXPECT_TRUE(log.Contains("Text with key 'missing'  does not exist ."));
}

TEST_F(TextTableTest, TablesLoadFromTheResourcesInTheirFormat)
{
    WriteResource("LanguageText/Textenglish.json", JsonTable("play", "Play"));
    // Same language and key as the JSON file but another text, so the string returned tells which
    // of the two files was read.
    WriteResource("LanguageText/Textenglish.xml",
        R"x(<LocalizationText><data><String key="play" text="Play (XML)"/></data></LocalizationText>)x");
    LocalizationManager::InitLanguageText(L::English);
    EXPECT_EQ(LocalizationManager::GetString("play"), "Play");
    EXPECT_EQ(LocalizationManager::loaded_text_lang(), L::English);

    // Drops the JSON table, so the next lookup can be answered only by what is loaded after the
    // format changes.
    LocalizationManager::Reset();
    Settings().locale_text_format = F::XmlSeveralRoot;
    LocalizationManager::InitLanguageText(L::English);
    EXPECT_EQ(LocalizationManager::GetString("play"), "Play (XML)");
}

TEST_F(TextTableTest, AFailedLanguageFallsBackToTheMainLanguageOnce)
{
    WriteResource("LanguageText/Textenglish.json", JsonTable("play", "Play"));
    WriteResource("LanguageText/Textgerman.json", R"({"data":[{"key":"play","text":"Spie)"); // truncated
    // German is available but its file is cut off in the middle of a string; the parse fails and
    // English, first in the list, is loaded in its place.
    LocalizationManager::InitLanguageText(L::German);
    EXPECT_TRUE(log.Contains("Text file for German not found !"));
    EXPECT_EQ(LocalizationManager::GetString("play"), "Play");
    EXPECT_EQ(LocalizationManager::loaded_text_lang(), L::English);

    // The main language failing only warns; the table in force stays.
    LocalizationManager::Reset();
    // With its file gone the main language fails too, and there is nothing further to fall back
    // to.
    std::filesystem::remove(std::filesystem::path(Engine::Resources::Root()) / "LanguageText/Textenglish.json");
    LocalizationManager::InitLanguageText(L::English);
    // Exactly one message shows that the failed main language is not tried again as its own
    // fall-back, which would go round without end.
    EXPECT_EQ(log.Count("Text file for English not found !"), 1u);
    EXPECT_EQ(LocalizationManager::localization_text(), nullptr);
}

TEST_F(TextTableTest, ALateTableOfAnEarlierLanguageDoesNotReplaceTheNewerOne)
{
    WriteResource("LanguageText/Textenglish.json", JsonTable("play", "Play"));
    LocalizationManager::InitLanguageText(L::English);
    ASSERT_EQ(LocalizationManager::GetString("play"), "Play");

    // A Russian table whose load was started before English was asked for arrives now.
    auto late = std::make_shared<LocalizationText>();
    late->data = { { "play", "Играть" } };
    // The handler is called directly, as a finished load would do it. The table is good and marked
    // successful, so only its language, Russian while English was asked for last, can be the
    // reason to ignore it.
    LocalizationManager::ResultLoadTextHandler(late, true, L::Russian);
    EXPECT_EQ(LocalizationManager::GetString("play"), "Play");
    EXPECT_EQ(LocalizationManager::loaded_text_lang(), L::English);
    // Nor does its failure start a fall-back.
    LocalizationManager::ResultLoadTextHandler(nullptr, false, L::Russian);
    EXPECT_FALSE(log.Contains("Text file for Russian not found !"));
}

TEST_F(TextTableTest, TheCsvFormatAndNoneAreRefusedByTheLoader)
{
    for (F format : { F::Obsolete, F::none }) {
        bool called = false;
        auto loadable = std::make_shared<LoadableLangText>(Settings().localized_text_path, format,
            [&](std::shared_ptr<LocalizationText>, bool, L::Language) { called = true; }, L::English);
        // The constructor already drops the callback for these two formats, so the refusal shows
        // before a load is started.
        EXPECT_EQ(loadable->onDone, nullptr);
        // Loading is still allowed and must end as done, so that code waiting for it does not
        // hang. The short run gives a stray callback the time to show itself.
        loadable->LoadAsync();
        RunFor(0.1f);
        EXPECT_TRUE(loadable->isDone());
        EXPECT_FALSE(called);
    }
    EXPECT_TRUE(log.Contains("LoadableLangText are not supported text format Obsolete"));
    EXPECT_TRUE(log.Contains("LoadableLangText are not supported text format none"));
}

TEST_F(TextTableTest, TheGameShipsATableForEachOfItsLanguages)
{
    // Replaces the fixture's temporary folder with the real resources. The source folder is taken
    // from the environment, or the working directory is used when the variable is not set.
    Engine::Resources::SetRoot(std::string(std::getenv("DORLOBUS_SOURCE_DIR") ? std::getenv("DORLOBUS_SOURCE_DIR") : ".")
        + "/game/resources");
    for (L::Language lang : std::vector<L::Language> { L::English, L::Russian }) {
        SCOPED_TRACE(EnumNames::ToString(lang));
        LocalizationManager::InitLanguageText(lang);
        // Needed besides the lookup: if the Russian table were broken, the fall-back to English
        // would still find the key and the next check would pass.
        EXPECT_EQ(LocalizationManager::loaded_text_lang(), lang);
        EXPECT_NE(LocalizationManager::GetString("play_btn"), "####");
    }
}

} // namespace
