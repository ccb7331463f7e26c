/*
 * Fakes Java's locale class on top of one device default, which starts as en and US. The static
 * calls, fields and constructor make locale objects, and each object keeps its own copy of the two
 * codes, so a later SetDefault does not change it. Codes from outside are folded to a lower-case
 * language and an upper-case country on the way in. A name or argument count that is not handled
 * goes to the base class, which throws the Java error.
 */
#include "platform/android/JavaLocale.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace Android {

namespace {

struct DeviceLocale {
    std::string language { "en" };
    std::string country { "US" };
};

// Made on first use, so it is ready even for a caller that runs during static initialisation.
DeviceLocale& Device()
{
    static DeviceLocale device;
    return device;
}

// Both views point at string literals, so the texts last as long as the process.
struct LanguageName {
    std::string_view code;
    std::string_view english;
};

// The English display names of the languages the system may meet.
constexpr LanguageName kNames[] {
    { "af", "Afrikaans" }, { "ar", "Arabic" }, { "be", "Belarusian" }, { "bg", "Bulgarian" },
    { "ca", "Catalan" }, { "cs", "Czech" }, { "da", "Danish" }, { "de", "German" }, { "el", "Greek" },
    { "en", "English" }, { "es", "Spanish" }, { "et", "Estonian" }, { "eu", "Basque" },
    { "fi", "Finnish" }, { "fil", "Filipino" }, { "fo", "Faroese" }, { "fr", "French" },
    { "he", "Hebrew" }, { "hi", "Hindi" }, { "hr", "Croatian" }, { "hu", "Hungarian" },
    { "id", "Indonesian" }, { "in", "Indonesian" }, { "is", "Icelandic" }, { "it", "Italian" },
    { "iw", "Hebrew" }, { "ja", "Japanese" }, { "kk", "Kazakh" }, { "ko", "Korean" },
    { "lt", "Lithuanian" }, { "lv", "Latvian" }, { "nb", "Norwegian Bokmål" }, { "nl", "Dutch" },
    { "no", "Norwegian" }, { "pl", "Polish" }, { "pt", "Portuguese" }, { "ro", "Romanian" },
    { "ru", "Russian" }, { "sh", "Serbo-Croatian" }, { "sk", "Slovak" }, { "sl", "Slovenian" },
    { "sr", "Serbian" }, { "sv", "Swedish" }, { "th", "Thai" }, { "tl", "Tagalog" },
    { "tr", "Turkish" }, { "uk", "Ukrainian" }, { "vi", "Vietnamese" }, { "zh", "Chinese" },
};

std::string Lower(std::string_view text)
{
    std::string lower(text);
    // Takes each byte as unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a signed char can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return lower;
}

std::string Upper(std::string_view text)
{
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return upper;
}

// Stores the codes as given, so callers must pass them with their case already folded.
std::shared_ptr<JavaObject> MakeLocale(std::string language, std::string country)
{
    return std::make_shared<JavaLocaleObject>(std::move(language), std::move(country));
}

std::string TextArgument(std::span<const JavaValue> arguments, size_t index)
{
    // A missing argument reads as empty, which lets New accept a language without a country. An
    // argument that is present but not a string throws instead of being converted.
    if (index >= arguments.size())
        return {};
    if (const auto* text = std::get_if<std::string>(&arguments[index]))
        return *text;
    throw JavaException("java.lang.IllegalArgumentException: argument " + std::to_string(index) + " is not a String");
}

} // namespace

JavaLocale::JavaLocale()
    : JavaClass(className)
{
}

void JavaLocale::SetDefault(std::string language, std::string country)
{
    // Folding here keeps later comparisons and toString uniform: EN and gb are stored as en and
    // GB.
    Device().language = Lower(language);
    Device().country = Upper(country);
}

const std::string& JavaLocale::DefaultLanguage() { return Device().language; }

const std::string& JavaLocale::DefaultCountry() { return Device().country; }

void JavaLocale::ResetDefault() { Device() = DeviceLocale {}; }

// Searches the table for the whole code and falls back to the lower-cased code itself. DE gives
// German, while de-AT is not shortened to de and comes back as de-at.
std::string JavaLocale::EnglishDisplayName(std::string_view languageCode)
{
    std::string code = Lower(languageCode);
    for (const LanguageName& entry : kNames) {
        if (entry.code == code)
            return std::string(entry.english);
    }
    return code;
}

JavaValue JavaLocale::CallStatic(std::string_view method, std::span<const JavaValue> arguments)
{
    // The argument count is part of the match, as in Java's overloads: getDefault with an argument
    // ends in NoSuchMethodError.
    if (method == "getDefault" && arguments.empty())
        return MakeLocale(Device().language, Device().country);
    return JavaClass::CallStatic(method, arguments);
}

JavaValue JavaLocale::GetStatic(std::string_view field)
{
    if (field == "US")
        return MakeLocale("en", "US");
    if (field == "UK")
        return MakeLocale("en", "GB");
    // A language without a country, so its toString gives en where the US locale gives en_US.
    if (field == "ENGLISH")
        return MakeLocale("en", "");
    if (field == "ROOT")
        return MakeLocale("", "");
    return JavaClass::GetStatic(field);
}

std::shared_ptr<JavaObject> JavaLocale::New(std::span<const JavaValue> arguments)
{
    // Only one or two arguments are accepted; other counts get the base class's constructor error.
    if (arguments.empty() || arguments.size() > 2)
        return JavaClass::New(arguments);
    // PT and br make pt and BR; PT alone makes pt with an empty country.
    return MakeLocale(Lower(TextArgument(arguments, 0)), Upper(TextArgument(arguments, 1)));
}

JavaLocaleObject::JavaLocaleObject(std::string language, std::string country)
    : JavaObject(JavaLocale::className)
    , _language(std::move(language))
    , _country(std::move(country))
{
}

JavaValue JavaLocaleObject::Call(std::string_view method, std::span<const JavaValue> arguments)
{
    if (method == "getLanguage" && arguments.empty())
        return _language;
    if (method == "getCountry" && arguments.empty())
        return _country;
    // The separator appears only with a country: pt and BR give pt_BR, pt alone gives pt.
    if (method == "toString" && arguments.empty())
        return _country.empty() ? _language : _language + "_" + _country;
    // The optional locale argument is checked but does not choose the language of the answer,
    // which comes from the English table either way.
    if (method == "getDisplayLanguage" && arguments.size() <= 1) {
        if (arguments.size() == 1) {
            const auto* locale = std::get_if<std::shared_ptr<JavaObject>>(&arguments[0]);
            // The order matters: the value must hold an object, and the pointer must not be null,
            // before className can be read.
            if (!locale || !*locale || (*locale)->className() != JavaLocale::className)
                throw JavaException("java.lang.NullPointerException: getDisplayLanguage needs a java.util.Locale");
        }
        return JavaLocale::EnglishDisplayName(_language);
    }
    return JavaObject::Call(method, arguments);
}

} // namespace Android
