#pragma once
// JavaLocale: the fake of "java/util/Locale". What it answers:
//  - static "getDefault" → the device's default locale (a settable device setting: language code
//    and country, "en" / "US" until set);
//  - static fields "US" (en, US), "ENGLISH" (en), "UK" (en, GB), "ROOT" (no language);
//  - on a locale object: "getLanguage", "getCountry", "toString" ("de_DE") and
//    "getDisplayLanguage" with a locale argument: the English name of the language ("German").
//    Display names are known in English only, so the argument's language does not change the
//    answer; an unknown code answers the code itself, as Java does.
// The device setting is for the main thread (tests and the executable set it before use).
#include "platform/android/JavaClass.h"

#include <string>
#include <string_view>

namespace Android {

class JavaLocale final : public JavaClass {
public:
    static constexpr const char* className = "java/util/Locale";

    JavaLocale();

    // The device's locale: an ISO 639 language code ("de") and an optional country ("DE").
    static void SetDefault(std::string language, std::string country = {});
    static const std::string& DefaultLanguage();
    static const std::string& DefaultCountry();
    // Back to "en" / "US" (the bridge's reset calls it).
    static void ResetDefault();

    // The English name of a language code; the code itself when unknown, empty for none.
    static std::string EnglishDisplayName(std::string_view languageCode);

    JavaValue CallStatic(std::string_view method, std::span<const JavaValue> arguments) override;
    JavaValue GetStatic(std::string_view field) override;
    std::shared_ptr<JavaObject> New(std::span<const JavaValue> arguments) override;
};

// One locale object.
class JavaLocaleObject final : public JavaObject {
public:
    JavaLocaleObject(std::string language, std::string country);

    JavaValue Call(std::string_view method, std::span<const JavaValue> arguments) override;

    const std::string& language() const { return _language; }
    const std::string& country() const { return _country; }

private:
    std::string _language;
    std::string _country;
};

} // namespace Android
