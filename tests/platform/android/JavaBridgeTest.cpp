// The Java bridge: the registry of fake classes by name, the references it counts, and the
// built-in java/util/Locale with its device setting.
#include "platform/android/JavaBridge.h"
#include "platform/android/JavaLocale.h"
#include "platform/android/JavaRef.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace Android;

namespace {

class JavaBridgeTest : public EngineTest { };

// A plug-in's fake class: one static method that counts its calls.
class CounterClass final : public JavaClass {
public:
    explicit CounterClass(std::string name, int64_t step)
        : JavaClass(std::move(name))
        , _step(step)
    {
    }
    JavaValue CallStatic(std::string_view method, std::span<const JavaValue> arguments) override
    {
        // Only next without arguments is answered here; any other call goes on to the base class.
        // The step is added before the answer, so a step of 1 gives 1, then 2.
        if (method == "next" && arguments.empty())
            return _count += _step;
        return JavaClass::CallStatic(method, arguments);
    }

private:
    // Differs between two registrations, so an answer tells which instance gave it.
    int64_t _step;
    // Belongs to the instance, so a class registered in place of another counts from zero.
    int64_t _count { 0 };
};

// Runs the call and returns the text of the Java exception it raises. A call that succeeds gives
// "no exception", which matches none of the expected texts; exceptions of other types pass through
// and fail the test.
std::string ErrorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const JavaException& error) {
        return error.what();
    }
    return "no exception";
}

TEST_F(JavaBridgeTest, TheDeviceLocaleAnswersItsEnglishDisplayLanguage)
{
    // One device setting and the name expected for its language. The "DE", "de" row shows that the
    // case of the codes does not matter.
    struct Case {
        const char* language;
        const char* country;
        const char* display;
    };
    const Case cases[] = {
        { "en", "US", "English" },
        { "DE", "de", "German" },
        { "ru", "", "Russian" },
        { "uk", "UA", "Ukrainian" },
        { "tlh", "", "tlh" }, // unknown to the table: the code, as Java answers
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        JavaLocale::SetDefault(c.language, c.country);
        JavaRef localeClass = JavaRef::ForClass("java/util/Locale");
        JavaRef device = JavaRef::ForObject(localeClass.CallStatic("getDefault"));
        JavaRef us = JavaRef::ForObject(localeClass.GetStatic("US"));
        // The US locale is passed as the language to answer in, so the names are English whatever
        // the device is set to.
        EXPECT_EQ(JavaString(device.Call("getDisplayLanguage", { us.value() })), c.display);
        // The US constant does not follow the device setting.
        EXPECT_EQ(JavaString(us.Call("toString")), "en_US");
    }
    // The loop leaves the device set to "tlh", so these defaults can only come from the reset.
    Engine::Reset();
    EXPECT_EQ(JavaLocale::DefaultLanguage(), "en");
    EXPECT_EQ(JavaLocale::DefaultCountry(), "US");
}

TEST_F(JavaBridgeTest, UnknownClassesMembersAndReleasedReferencesRaiseJavaErrors)
{
    EXPECT_EQ(ErrorOf([] { JavaRef::ForClass("com/example/Missing"); }),
        "java.lang.ClassNotFoundException: com/example/Missing");
    JavaRef localeClass = JavaRef::ForClass(JavaLocale::className);
    EXPECT_EQ(ErrorOf([&] { localeClass.CallStatic("getAvailableLocales"); }),
        "java.lang.NoSuchMethodError: java/util/Locale.getAvailableLocales");
    EXPECT_EQ(ErrorOf([&] { localeClass.GetStatic("MARS"); }), "java.lang.NoSuchFieldError: java/util/Locale.MARS");
    // Only the exception's name is looked for here, so the rest of the message may change.
    EXPECT_NE(ErrorOf([&] { JavaRef::ForObject(JavaValue {}); }).find("NullPointerException"), std::string::npos);
    JavaRef device = JavaRef::ForObject(localeClass.CallStatic("getDefault"));
    // A string where a locale object belongs is refused like a null.
    EXPECT_NE(ErrorOf([&] { device.Call("getDisplayLanguage", { std::string("en") }); }).find("NullPointerException"),
        std::string::npos);
    // Releasing makes the reference unusable: a method that worked a few lines above now raises an
    // error.
    localeClass.Release();
    EXPECT_NE(ErrorOf([&] { localeClass.CallStatic("getDefault"); }).find("IllegalStateException"), std::string::npos);
}

TEST_F(JavaBridgeTest, PluginClassesRegisterByNameReplaceAndGoAtReset)
{
    JavaBridge::RegisterClass(std::make_shared<CounterClass>("com/qev/Counter", 1));
    {
        JavaRef counter = JavaRef::ForClass("com/qev/Counter");
        EXPECT_EQ(std::get<int64_t>(counter.CallStatic("next")), 1);
        EXPECT_EQ(std::get<int64_t>(counter.CallStatic("next")), 2);
    }
    JavaBridge::RegisterClass(std::make_shared<CounterClass>("com/qev/Counter", 10));
    // Ten proves that a new instance answers: the old one would have given 3, and a count carried
    // over would have given 12.
    EXPECT_EQ(std::get<int64_t>(JavaRef::ForClass("com/qev/Counter").CallStatic("next")), 10);

    Engine::Reset();
    EXPECT_EQ(JavaBridge::FindClass("com/qev/Counter"), nullptr);
    // The reset removes plug-in classes but leaves the built-in locale class registered.
    EXPECT_NE(JavaBridge::FindClass(JavaLocale::className), nullptr);
}

TEST_F(JavaBridgeTest, ReferencesAreCountedUntilReleased)
{
    ASSERT_EQ(JavaBridge::OpenReferences(), 0u);
    JavaRef localeClass = JavaRef::ForClass(JavaLocale::className);
    JavaRef device = JavaRef::ForObject(localeClass.CallStatic("getDefault"));
    // The class and the object count as one reference each.
    EXPECT_EQ(JavaBridge::OpenReferences(), 2u);
    // Moving hands the reference over, so the count stays at two.
    JavaRef moved = std::move(device);
    EXPECT_EQ(JavaBridge::OpenReferences(), 2u);
    moved.Release();
    // A second release does nothing; the counts below would otherwise show two released.
    moved.Release();
    EXPECT_EQ(JavaBridge::OpenReferences(), 1u);
    EXPECT_EQ(JavaBridge::ReleasedReferences(), 1u);
    // Assigning an empty reference releases the one held before.
    localeClass = JavaRef();
    EXPECT_EQ(JavaBridge::OpenReferences(), 0u);
}

} // namespace
