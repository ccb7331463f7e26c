/*
 * Checks the general helpers of Utils: hashing, type names, logging, random picks, enum parsing,
 * collection copies, text dumps and small calculations. Most tests feed a table or literal inputs
 * to one helper and compare the exact result. The random ones share a fixture that seeds the
 * engine's generator, so their draws repeat from run to run. Where a test must know a draw in
 * advance, it seeds again, draws once itself and then lets the helper repeat that draw.
 */
#include "core/utility/Utils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/logging/QEVDebug.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"

namespace QEV::Testing {
// Sits in a named namespace so that its runtime type name has qualifiers for ShortTypeName to
// strip.
struct ParseFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// Gives Inner a type name with template arguments in the middle. With std::vector<int> as T, those
// arguments contain "::" and angle brackets of their own, which must not confuse the shortening.
template <class T>
struct Outer {
    struct Inner : std::logic_error {
        Inner()
            : std::logic_error("inner")
        {
        }
    };
};
} // namespace QEV::Testing

namespace {

using QEV::Utils;
using QEV::Utility::QEVDebug;

TEST(Utils, Md5SumOfKnownTexts)
{
    struct Case {
        std::string text;
        const char* digest;
    };
    // The lengths sit around the 64-byte block of MD5. Padding needs one marker byte and eight
    // length bytes, so 55 characters still fit in one block (55 + 1 + 8 = 64), 56 spill into a
    // second, and 64 fill one block and leave the padding to the next. The Cyrillic row has
    // characters of more than one byte, so the hash has to run over bytes and not letters.
    const Case cases[] {
        { "", "d41d8cd98f00b204e9800998ecf8427e" },
        { "abc", "900150983cd24fb0d6963f7d28e17f72" },
        { "The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6" },
        { std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65" },
        { std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218" },
        { std::string(64, 'a'), "014842d480b571495a4a0363793f7367" },
        { "12345678901234567890123456789012345678901234567890123456789012345678901234567890",
            "57edf4a22be3c955ac49da2e2107b67a" },
        { "Привет, мир", "464899b4b50fc966ad2753ca039e7378" },
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.text.size());
        EXPECT_EQ(Utils::Md5Sum(item.text), item.digest);
    }
}

TEST(Utils, ShortTypeNameDropsNamespacesAndTemplateArguments)
{
    EXPECT_EQ(Utils::ShortTypeName(std::runtime_error("x")), "runtime_error");
    EXPECT_EQ(Utils::ShortTypeName(QEV::Testing::ParseFailure("x")), "ParseFailure");
    EXPECT_EQ(Utils::ShortTypeName(QEV::Testing::Outer<std::vector<int>>::Inner()), "Inner");
    EXPECT_EQ(Utils::ShortTypeName(typeid(std::vector<std::string>)), "vector");
    // Through a base reference the name must come from the object's dynamic type. Binding to a
    // const reference keeps the temporary alive until the end of the test.
    const std::exception& base = QEV::Testing::ParseFailure("x");
    EXPECT_EQ(Utils::ShortTypeName(base), "ParseFailure");
}

TEST(Utils, LogExceptionWritesPrefixTypeAndMessage)
{
    Engine::LogCapture log;
    Utils::LogException(QEV::Testing::ParseFailure("bad header"), "Loader");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Exception);
    EXPECT_EQ(log.Lines()[0].text, "Loader ParseFailure - bad header");
}

TEST(Utils, PlatformAndBundleComeFromTheApplication)
{
    Engine::Application::SetPlatform(Engine::RuntimePlatform::IOS);
    Engine::Application::SetIdentifier("com.example.bus");
    EXPECT_EQ(Utils::GetTargetPlatform(), Engine::RuntimePlatform::IOS);
    // Asks for Android while the platform is iOS: the identifier is still the application's one.
    EXPECT_EQ(Utils::GetApplicationBundle(Engine::RuntimePlatform::Android), "com.example.bus");
    EXPECT_FALSE(Utils::isEditor());
    // These settings belong to the whole process. The checks above are EXPECTs, which do not end
    // the test, so this line is reached even when one of them fails.
    Engine::Application::Reset();
}

// A suite of its own, because googletest does not allow TEST and TEST_F to share a suite name.
class UtilsRandomTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Random::Seed(7); }
};

TEST_F(UtilsRandomTest, ShuffleThisReachesEveryPermutation)
{
    std::set<std::vector<int>> seen;
    // Three elements have 3! = 6 orders, so 300 runs give an even shuffle about 50 of each.
    // Sorting each result first proves that no element was lost or doubled.
    for (int run = 0; run < 300; ++run) {
        std::vector<int> list { 1, 2, 3 };
        Utils::ShuffleThis(list);
        std::vector<int> sorted = list;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, (std::vector<int> { 1, 2, 3 }));
        seen.insert(list);
    }
    EXPECT_EQ(seen.size(), 6u); // a shuffle that never leaves an element in place would give 2
}

TEST_F(UtilsRandomTest, ShuffleCopiesOnlyWhenAsked)
{
    // Twenty distinct elements make it practically impossible that a shuffle returns the original
    // order, which the EXPECT_NE checks depend on.
    std::vector<int> original(20);
    for (int i = 0; i < 20; ++i)
        original[i] = i;
    std::vector<int> list = original;
    std::vector<int> copy = Utils::Shuffle(list, true);
    EXPECT_EQ(list, original);
    EXPECT_NE(copy, original);
    // With false the list itself is shuffled, and the result has that same new order.
    std::vector<int> same = Utils::Shuffle(list, false);
    EXPECT_NE(list, original);
    EXPECT_EQ(same, list);

    std::vector<int> one { 5 };
    Utils::ShuffleThis(one);
    EXPECT_EQ(one, std::vector<int> { 5 });
    std::vector<int> none;
    Utils::ShuffleThis(none);
    EXPECT_TRUE(none.empty());
}

TEST_F(UtilsRandomTest, GetRandomIndexWalksForwardFromARandomStart)
{
    const std::vector<int> list { 10, 11, 12, 13, 14 };
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        Engine::Random::Seed(seed);
        // Learns the start index by making the draw itself. Seeding again before each call below
        // makes the helper draw the same number.
        int start = Engine::Random::Range(0, 5);

        Engine::Random::Seed(seed);
        // When the predicate accepts nothing, the answer is the start index and no error, so a
        // caller cannot tell from the index alone that nothing matched.
        EXPECT_EQ(Utils::GetRandomIndex(list, [](int) { return false; }), start);

        // The first accepted index at or after the start, wrapping at the end.
        Engine::Random::Seed(seed);
        // Indices 1 and 3 are accepted. Starts 0 and 1 give 1, starts 2 and 3 give 3, and start 4
        // runs off the end and wraps round to 1.
        int expected = start <= 1 ? 1 : (start <= 3 ? 3 : 1);
        EXPECT_EQ(Utils::GetRandomIndex(list, [](int v) { return v == 11 || v == 13; }), expected);

        Engine::Random::Seed(seed);
        EXPECT_EQ(Utils::GetRandomElement(list, [](int v) { return v == 14; }), 14);
    }
}

TEST_F(UtilsRandomTest, EmptyListRaisesForEveryListForm)
{
    const std::vector<int> empty;
    // FAIL returns from this lambda only, so the remaining forms are still tried after one of them
    // raises nothing. An exception of another type is not caught here and fails the test.
    auto expectError = [](auto call) {
        try {
            call();
            FAIL() << "no error";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Get Random Element from empty list");
        }
    };
    expectError([&] { (void)Utils::GetRandomElement(empty); });
    expectError([&] { (void)Utils::GetRandomIndex(empty, [](int) { return true; }); });
    expectError([&] { (void)Utils::GetRandomElement(empty, [](int) { return true; }); });
}

// A container of children reached by index, as a transform is.
struct Children {
    // Points at values owned by the test, which must outlive the container.
    std::vector<const int*> children;
    std::size_t ChildCount() const { return children.size(); }
    // at() throws on a bad index, so an index outside the children shows up as an error and not as
    // a stray read.
    const int* GetChild(std::size_t index) const { return children.at(index); }
};

TEST_F(UtilsRandomTest, GetRandomElementOfChildrenAnswersTheFirstNonNullSelection)
{
    int a = 1, b = 2, c = 3;
    Children container { { &a, &b, &c } };
    // The selector both filters and supplies the result: null means "try another child". Only b is
    // even, so each run must end at &b whatever child it starts from.
    auto evenOnly = [](const int* child) { return *child % 2 == 0 ? child : nullptr; };
    for (int run = 0; run < 10; ++run)
        EXPECT_EQ(Utils::GetRandomElement(container, evenOnly), &b);
    // The return type is spelled out because a bare nullptr would be deduced as std::nullptr_t,
    // not as a pointer to a child.
    EXPECT_EQ(Utils::GetRandomElement(container, [](const int*) -> const int* { return nullptr; }), nullptr);
    // Unlike the list forms, a container without children answers null and does not raise.
    EXPECT_EQ(Utils::GetRandomElement(Children {}, evenOnly), nullptr);
}

TEST_F(UtilsRandomTest, RandomPicksCoverTheirRange)
{
    std::set<QEVDebug> channels;
    std::set<bool> bools;
    std::set<int> elements;
    const std::array<int, 3> list { 4, 5, 6 };
    for (int run = 0; run < 200; ++run) {
        channels.insert(Utils::GetRandomEnum<QEVDebug>());
        bools.insert(Utils::RandomBool());
        elements.insert(Utils::GetRandomElement(list));
    }
    EXPECT_EQ(channels.size(), 7u);
    // The number 5 must never come out, so a pick from an unbroken range of numbers would not do.
    EXPECT_EQ(channels.count(static_cast<QEVDebug>(5)), 0u);
    EXPECT_EQ(bools.size(), 2u);
    EXPECT_EQ(elements, (std::set<int> { 4, 5, 6 }));
}

TEST(Utils, ToEnumMatchesNamesIgnoringCase)
{
    struct Case {
        const char* text;
        QEVDebug expected;
    };
    // Audio is the fallback and none of the texts names it, so an Audio result can only mean "no
    // match". Numbers are not accepted in place of names, and a space inside a name breaks the
    // match.
    const Case cases[] {
        { "SceneLoader", QEVDebug::SceneLoader },
        { "sceneloader", QEVDebug::SceneLoader },
        { "ads", QEVDebug::ADS },
        { "Localization", QEVDebug::Localization },
        { "Nothing", QEVDebug::Audio },
        { "", QEVDebug::Audio },
        { "6", QEVDebug::Audio },
        { "Scene Loader", QEVDebug::Audio },
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.text);
        EXPECT_EQ(Utils::ToEnum(item.text, QEVDebug::Audio), item.expected);
    }
}

TEST(Utils, AddPutsTheValueNameIntoTheSet)
{
    std::unordered_set<std::string> scenes;
    Utils::Add(scenes, QEVDebug::SceneLoader);
    // Adding the same value again leaves a single entry.
    Utils::Add(scenes, QEVDebug::SceneLoader);
    Utils::Add(scenes, QEVDebug::Game);
    EXPECT_EQ(scenes, (std::unordered_set<std::string> { "SceneLoader", "Game" }));
}

TEST(Utils, ArrayCopies)
{
    const std::vector<std::string> abc { "a", "b", "c" };
    EXPECT_EQ(Utils::CopyAndAddToEnd(std::vector<std::string> {}, "x"), std::vector<std::string> { "x" });
    EXPECT_EQ(Utils::CopyAndAddToEnd(abc, "d"), (std::vector<std::string> { "a", "b", "c", "d" }));
    EXPECT_EQ(Utils::CopyAndRemoveAt(abc, 1), (std::vector<std::string> { "a", "c" }));
    // An index outside the list, here the size itself and then -1, gives an unchanged copy and no
    // error.
    EXPECT_EQ(Utils::CopyAndRemoveAt(abc, 3), abc);
    EXPECT_EQ(Utils::CopyAndRemoveAt(abc, -1), abc);
    EXPECT_EQ(Utils::CopyAndRemoveAt(std::vector<int> {}, 0), std::vector<int> {});
}

TEST(Utils, ConvertToStringListsElementsAndEntries)
{
    EXPECT_EQ(Utils::ConvertToString(std::vector<std::string> { "a", "b" }), "Length = 2\n0:\ta\n1:\tb\n");
    EXPECT_EQ(Utils::ConvertToString(std::vector<int> {}), "Length = 0\n");
    std::map<std::string, int> prices { { "fuel", 3 }, { "wheel", 12 } };
    // For a map the key stands where a list shows the index. std::map iterates in key order, which
    // makes the text predictable.
    EXPECT_EQ(Utils::ConvertToString(prices), "Length = 2\nfuel:\t3\nwheel:\t12\n");
    // This form has no length line, and it numbers the entries and shows each as a bracketed pair.
    EXPECT_EQ(Utils::EnumerableToString(prices), "0:\t[fuel, 3]\n1:\t[wheel, 12]\n");
    EXPECT_EQ(Utils::EnumerableToString(std::vector<QEVDebug> { QEVDebug::ADS }), "0:\tADS\n");
    // std::vector<bool> hands out proxy objects instead of plain bools, and these too must print
    // as True and False.
    EXPECT_EQ(Utils::EnumerableToString(std::vector<bool> { true, false }), "0:\tTrue\n1:\tFalse\n");
}

TEST(Utils, UnencodeHtmlRemovesNumericReferences)
{
    struct Case {
        const char* text;
        const char* expected;
    };
    // A reference is "&#", digits and ";", and it is deleted, not decoded: "&#39;" leaves no
    // apostrophe behind. Without the semicolon the text stays. In "&&#1;#2;z", deleting "&#1;"
    // joins the rest into "&#2;z", which is again a reference and goes too, leaving "z". Named
    // references such as "&amp;" are kept.
    const Case cases[] {
        { "a&#39;b", "ab" },
        { "Kid&#39;s Bus", "Kids Bus" },
        { "a&#39b", "a&#39b" },
        { "&#1;&#2;x", "x" },
        { "x&#1;y&#2", "xy&#2" },
        { "&&#1;#2;z", "z" },
        { "a&amp;b", "a&amp;b" },
        { "", "" },
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.text);
        EXPECT_EQ(Utils::UnencodeHtml(item.text), item.expected);
    }
}

TEST(Utils, CalcMultiplierIsDistancePerDuration)
{
    EXPECT_FLOAT_EQ(Utils::CalcMultiplier(0.0f, 10.0f, 2.0f), 5.0f);
    // The distance has no sign, so moving from 10 to 0 gives the same 5 as moving from 0 to 10.
    EXPECT_FLOAT_EQ(Utils::CalcMultiplier(10.0f, 0.0f, 2.0f), 5.0f);
    // A zero duration answers 0 and does not divide.
    EXPECT_FLOAT_EQ(Utils::CalcMultiplier(1.0f, 4.0f, 0.0f), 0.0f);
    // The offset is (3, 4, 0) with length 5, and 5 / 2 = 2.5.
    EXPECT_FLOAT_EQ(Utils::CalcMultiplier(Engine::Vector3 { 1, 1, 0 }, Engine::Vector3 { 4, 5, 0 }, 2.0f), 2.5f);
    EXPECT_FLOAT_EQ(Utils::CalcMultiplier(Engine::Vector3 {}, Engine::Vector3 { 3, 4, 0 }, 0.0f), 0.0f);
}

TEST(Utils, CreateScriptableAssetGivesTheRecordDefaults)
{
    struct Record {
        int count { 3 };
        std::string name { "bus" };
    };
    // The values must come from the member initialisers of Record, since the call is given only a
    // path and a flag.
    Record record = Utils::CreateScriptableAsset<Record>("Assets/Record.asset", true);
    EXPECT_EQ(record.count, 3);
    EXPECT_EQ(record.name, "bus");
}

} // namespace
